#include "OneLineReason.h"
#include "ReadBack.h"
#include "engine/scenario/Scenario.h"
#include "engine/scenario/ScenarioJson.h"
#include "model/json/JsonFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

using namespace cashvane;

RecurringEntry entry(const char* title, FrequencyCode frequency, float amount)
{
    RecurringEntry made;
    made.title = QString::fromLatin1(title);
    made.frequency = frequency;
    made.startDay = 1;
    made.startMonth = 1;
    made.startYear = 2026;
    made.noEndDate = 1;
    made.bankIndex = 1;
    made.amount = amount;
    return made;
}

// Small enough that most places a scenario names are missing from it, and
// large enough that some are there to change and leave out.
const Profile& fixedProfile()
{
    static const Profile profile = [] {
        Profile made;
        made.profileName = QStringLiteral("Fuzz");
        made.incomes.append(entry("Wages / Salary", FrequencyCode::Monthly, 2350.0f));
        made.incomes.append(entry("Benefits", FrequencyCode::Fortnightly, 96.2f));
        made.incomes.append(entry("Other..", FrequencyCode::OneOff, 500.0f));
        made.expenses.append(entry("Rent", FrequencyCode::Monthly, 900.0f));
        made.expenses.append(entry("Groceries", FrequencyCode::Weekly, 85.5f));
        made.accounts.append(BankAccount {
            QStringLiteral("Current"), 0, QStringLiteral("High Street"), 1200.0f, 250.0f });
        return made;
    }();
    return profile;
}

long leftOutOf(const Scenario& scenario, ListKind list)
{
    std::vector<int> indexes;
    for (const EntryPlace& place : scenario.leaveOut) {
        if (place.list == list)
            indexes.push_back(place.index);
    }
    std::sort(indexes.begin(), indexes.end());
    return std::unique(indexes.begin(), indexes.end()) - indexes.begin();
}

long addedTo(const Scenario& scenario, ListKind list)
{
    return std::count_if(scenario.additions.begin(), scenario.additions.end(),
        [list](const ScenarioAddition& addition) { return addition.list == list; });
}

// Each entry left out once however often it is named, each addition appended.
bool countsAddUp(const Profile& before, const Profile& after, const Scenario& scenario)
{
    return after.incomeCount()
        == before.incomeCount() - leftOutOf(scenario, ListKind::Incomes)
            + addedTo(scenario, ListKind::Incomes)
        && after.expenseCount()
        == before.expenseCount() - leftOutOf(scenario, ListKind::Expenses)
            + addedTo(scenario, ListKind::Expenses)
        && after.accounts == before.accounts;
}

void checkApplied(const Scenario& scenario)
{
    const Result<Profile> outcome = previewScenario(fixedProfile(), scenario);
    if (!outcome.ok()) {
        if (!isOneLineReason(outcome.reason()))
            std::abort();
        return;
    }
    if (!countsAddUp(fixedProfile(), outcome.value(), scenario))
        std::abort();
}

} // namespace

// Feeds arbitrary bytes to the what-if reader, as a scenario file's bytes.
// Besides crashes and undefined behaviour it checks that a refusal always
// says why on one line, that whatever the reader accepts is written and read
// back unchanged, in bytes that a second write repeats, and that applying it
// to a profile either gives one or says why not.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const Result<Json> parsed = parseJson(bytes, QStringLiteral("input"));
    if (!parsed.ok()) {
        if (!isOneLineReason(parsed.reason()))
            std::abort();
        return 0;
    }
    const Result<Scenario> read = scenarioFromJson(parsed.value());
    if (!read.ok()) {
        if (!isOneLineReason(read.reason()))
            std::abort();
        return 0;
    }
    const QByteArray written = scenarioBytes(read.value());
    const std::optional<Scenario> again = readBack(written, QStringLiteral("written"),
        [](const Json& json) { return scenarioFromJson(json); });
    if (!again || !(*again == read.value()))
        std::abort();
    if (scenarioBytes(*again) != written)
        std::abort();
    checkApplied(read.value());
    return 0;
}
