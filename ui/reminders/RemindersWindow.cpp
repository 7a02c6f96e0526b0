/*
 * Builds the Reminders dialog from what the settings file holds when it opens, and on OK writes
 * the shown settings back before closing. The bill-days list's index is the number of days, so the
 * stored billDays is used directly as the index and read back the same way. A failed write shows
 * an error through Prompts and leaves the window open with the user's choice intact.
 */
#include "RemindersWindow.h"

#include "reminders/ReminderSettingsFile.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"
#include "ui/controls/WindowSpacing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace cashvane {

namespace {

namespace id = control::reminders;

// "Off", "1 day", "2 days" .. "14 days": item d stands for d days.
void fillDayChoices(QComboBox& list)
{
    // Index 0 is "Off" and index d is d days, so the list holds kMostBillDays + 1 items.
    list.addItem(QStringLiteral("Off"));
    list.addItem(QStringLiteral("1 day"));
    for (int days = 2; days <= kMostBillDays; ++days)
        list.addItem(QStringLiteral("%1 days").arg(days));
}

} // namespace

RemindersWindow::RemindersWindow(const QString& settingsFile, Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , settingsFile_(settingsFile)
    , prompts_(prompts)
{
    setObjectName(QStringLiteral("reminders"));
    setWindowTitle(QStringLiteral("Reminders"));
    // Before any control exists, so each is built and sized in it.
    setFont(layoutFont());
    // When opened with show(), it does not block the other windows.
    setModal(false);
    // The file is read once here, so the window shows the settings as they stood when it opened.
    buildControls(readReminderSettings(settingsFile_));
    // Fixed at the size its controls ask for, after they all exist, so it cannot be resized.
    setFixedSize(sizeHint());
}

// The bills' caption and choice, the accounts' box, then OK and Cancel: the
// order Tab takes.
void RemindersWindow::buildControls(const ReminderSettings& settings)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    column->setSpacing(kControlSpacing);

    auto* caption = new QLabel(QStringLiteral("Notify of &bills due in the next:"), this);
    caption->setObjectName(controlName(id::kBillDaysLabel));
    billDays_ = new QComboBox(this);
    billDays_->setObjectName(controlName(id::kBillDays));
    billDays_->setAccessibleName(QStringLiteral("Notify of bills due in the next"));
    fillDayChoices(*billDays_);
    // The day count is used directly as the index, matching fillDayChoices' layout, where 0 means
    // off.
    billDays_->setCurrentIndex(settings.billDays);
    caption->setBuddy(billDays_);
    auto* bills = new QHBoxLayout;
    bills->addWidget(caption);
    bills->addWidget(billDays_);
    bills->addStretch();
    column->addLayout(bills);

    overLimit_ = addCheckBox(this, id::kOverLimit, {},
        QStringLiteral("&Warn of an account going over its limit within 4 weeks"));
    overLimit_->setChecked(settings.overLimit);
    column->addWidget(overLimit_);

    QPushButton* ok = addButton(this, id::kOk, {}, QStringLiteral("&OK"));
    ok->setDefault(true);
    ok->setMinimumWidth(kLeastButtonWidth);
    // Connected to the overriding accept, so OK saves before the window closes.
    connect(ok, &QPushButton::clicked, this, &RemindersWindow::accept);
    QPushButton* cancel = addButton(this, id::kCancel, {}, QStringLiteral("&Cancel"));
    cancel->setMinimumWidth(kLeastButtonWidth);
    connect(cancel, &QPushButton::clicked, this, &RemindersWindow::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok);
    closing->addWidget(cancel);
    column->addSpacing(kControlSpacing);
    column->addLayout(closing);
}

ReminderSettings RemindersWindow::shown() const
{
    // The index comes back as the day count, so "Off" gives 0.
    return { billDays_->currentIndex(), overLimit_->isChecked() };
}

// A file that cannot be written leaves the window open, so the choice is not
// lost without a word.
void RemindersWindow::accept()
{
    // The base accept runs only after a successful write; returning early keeps the window and its
    // choice on screen.
    if (!writeReminderSettings(settingsFile_, shown())) {
        prompts_.message(Tone::Error, QStringLiteral("Error"),
            QStringLiteral("The reminder settings could not be saved to...\n%1").arg(settingsFile_),
            Buttons::Ok);
        return;
    }
    QDialog::accept();
}

} // namespace cashvane
