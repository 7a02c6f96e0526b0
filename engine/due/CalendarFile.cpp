/*
 * Turns a due plan into iCalendar text using libical. A VCALENDAR root, owned by a unique_ptr
 * whose deleter frees it, receives one VEVENT per plan entry built by eventOf, paired by position
 * with the UIDs from eventUids, and each event may carry a display alarm. Components added to a
 * parent are freed with it, so only the root needs an owner. The finished tree is written to a
 * library-allocated string, which is copied into the returned bytes and then released.
 */
#include "CalendarFile.h"

#include "engine/due/DueTexts.h"
#include "engine/due/EventIds.h"
#include "engine/due/RepeatRule.h"

#include <libical/ical.h>

#include <memory>

namespace cashvane {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Starting from a null date rather than a null time marks the value as a date without a time of
// day, which is what makes the event all-day.
icaltimetype allDay(QDate date)
{
    icaltimetype time = icaltime_null_date();
    time.year = date.year();
    time.month = date.month();
    time.day = date.day();
    return time;
}

// Only whole seconds are kept. Setting the UTC zone makes libical write the stamp as a UTC time.
icaltimetype utcTime(const QDateTime& stamp)
{
    const QDateTime utc = stamp.toUTC();
    icaltimetype time = icaltime_null_time();
    time.year = utc.date().year();
    time.month = utc.date().month();
    time.day = utc.date().day();
    time.hour = utc.time().hour();
    time.minute = utc.time().minute();
    time.second = utc.time().second();
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

// A display alarm at midnight `days` days before the event's day.
icalcomponent* alarmBefore(int days, const QByteArray& summary)
{
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger {};
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    // The trigger is relative to the event's start at midnight, so 2 days gives a negative two-day
    // duration and fires at midnight two days earlier; 0 fires at the start itself.
    trigger.duration.is_neg = days > 0 ? 1 : 0;
    trigger.duration.days = static_cast<unsigned int>(days);
    icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm, icalproperty_new_description(summary.constData()));
    return alarm;
}

icalcomponent* eventOf(
    const DueEntry& entry, const QString& uid, const CalendarFileOptions& options)
{
    const QByteArray summary = paymentSummary(entry.payment).toUtf8();
    icalcomponent* event = icalcomponent_new_vevent();
    icalcomponent_add_property(event, icalproperty_new_uid(uid.toUtf8().constData()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(utcTime(options.stamp)));
    icalcomponent_add_property(event, icalproperty_new_dtstart(allDay(entry.schedule.start)));
    // The end date is exclusive, so ending on the next day makes the event cover exactly its start
    // date.
    icalcomponent_add_property(
        event, icalproperty_new_dtend(allDay(entry.schedule.start.addDays(1))));
    const QString rule = repeatRule(entry.schedule);
    // A one-off schedule yields an empty rule, and the event then has no RRULE and happens once.
    if (!rule.isEmpty())
        icalcomponent_add_property(event,
            icalproperty_new_rrule(icalrecurrencetype_from_string(rule.toLatin1().constData())));
    icalcomponent_add_property(event, icalproperty_new_summary(summary.constData()));
    icalcomponent_add_property(event,
        icalproperty_new_description(paymentAccountText(entry.payment).toUtf8().constData()));
    // Free time: a bill takes none of the day.
    icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (options.alarmDaysBefore)
        icalcomponent_add_component(event, alarmBefore(*options.alarmDaysBefore, summary));
    return event;
}

} // namespace

QByteArray calendarFile(const DuePlan& plan, const CalendarFileOptions& options)
{
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Orbelin//Cashvane//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    // X-WR-CALNAME is a non-standard extension property, added only when a name is given.
    if (!options.calendarName.isEmpty()) {
        icalproperty* name = icalproperty_new_x(options.calendarName.toUtf8().constData());
        icalproperty_set_x_name(name, "X-WR-CALNAME");
        icalcomponent_add_property(calendar.get(), name);
    }
    const std::vector<QString> uids = eventUids(plan);
    // uids[k] belongs to entries[k], which relies on eventUids giving one UID per entry in plan
    // order.
    for (std::size_t k = 0; k < plan.entries.size(); ++k)
        icalcomponent_add_component(calendar.get(), eventOf(plan.entries[k], uids[k], options));
    // The _r variant hands back a buffer the caller owns, so it is copied into the QByteArray
    // before it is freed.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace cashvane
