/*
 * Checks the JSON form of a what-if. `scenarioToJson` and `scenarioBytes` write a Scenario,
 * `scenarioFromJson` reads a parsed document back, and `readScenarioFile` reads one from disk.
 * Each read gives a Result holding either the scenario or a one-line reason. Round trips compare
 * the scenario read with the one written, down to identical bytes on a second write. The
 * ScenarioFile fixture writes bytes into a fresh temporary directory and checks the shape of each
 * file refusal, and the kRefusals table pairs documents that are no what-if with the text that
 * refuses them. The limits exercised are 4 MiB per file, 200 items in a list, record numbers 1 to
 * 100 and 32-bit whole numbers.
 */
#include "engine/scenario/ScenarioJson.h"
#include "tests/support/CaseName.h"
#include "tests/support/ProfileBuilders.h"
#include "tests/support/ScenarioPlaces.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <ostream>
#include <string>

namespace cashvane {

// A failing comparison shows the what-if as its JSON form writes it.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenarioBytes(scenario).toStdString();
}

namespace {

using F = FrequencyCode;

using test::expense;
using test::income;

// A change's values hold only the fields it names, and it names them in the
// order of kChangeableEntryFields: the JSON form keeps nothing else, so only
// such a change reads back equal.
Scenario everyKind()
{
    // Each of the changeable fields gets a value other than its default, and the change below
    // names all of kChangeableEntryFields, so every one of them is written and must read back
    // unchanged.
    RecurringEntry every;
    every.amount = 1234.56f;
    every.frequency = F::Fortnightly;
    every.startDay = 2;
    every.startMonth = 3;
    every.startYear = 2012;
    every.endDay = 4;
    every.endMonth = 5;
    every.endYear = 2013;
    every.noEndDate = 1;
    every.bankIndex = 2;
    every.paidInCash = 1;

    // Extremes the JSON numbers must carry exactly: the largest finite float, the lowest 32-bit
    // start year, a negative bank index and a frequency cast from the highest 32-bit value. The
    // round trip below shows that none of them is refused.
    RecurringEntry largest;
    largest.amount = std::numeric_limits<float>::max();
    RecurringEntry outOfTheWay;
    outOfTheWay.startYear = std::numeric_limits<std::int32_t>::min();
    outOfTheWay.bankIndex = -1;
    outOfTheWay.frequency = static_cast<F>(std::numeric_limits<std::int32_t>::max());

    // The custom title mixes an accented letter, a symbol inside the Basic Multilingual Plane and
    // one beyond it that QString stores as a surrogate pair, so the text must survive UTF-8
    // writing and reading.
    RecurringEntry car;
    car.title = "Car Loan";
    car.customTitle = QStringLiteral("Café loan — \u2603 and \U0001F697");
    car.useCustom = 1;
    car.frequency = F::Monthly;
    car.startDay = 28;
    car.startMonth = 2;
    car.startYear = 2011;
    car.endDay = 31;
    car.endMonth = 12;
    car.endYear = 2015;
    car.bankIndex = 1;
    car.amount = 0.1f;
    // The smallest positive subnormal float here and the negative of the largest float below: the
    // decimal written must read back as the same float.
    RecurringEntry windfall;
    windfall.title = "Other..";
    windfall.frequency = F::OneOff;
    windfall.amount = std::numeric_limits<float>::denorm_min();
    RecurringEntry debt;
    debt.amount = -std::numeric_limits<float>::max();
    debt.paidInCash = 1;

    Scenario scenario;
    // Leave-outs keep their order and their duplicates, as income(1) appears twice. expense(100)
    // is the highest record number the reader takes. No profile is involved, so nothing is checked
    // against a list's length.
    scenario.leaveOut = { expense(3), income(1), expense(100), income(1) };
    // The last change names no field, so only its list and index are written, and its default
    // values read back equal.
    scenario.changes = {
        { income(2), every, { kChangeableEntryFields.begin(), kChangeableEntryFields.end() } },
        { expense(1), largest, { "amount" } },
        { income(1), outOfTheWay, { "frequency", "startYear", "bankIndex" } },
        { expense(4), {}, {} },
    };
    // A default-constructed addition is still written whole, with empty titles and zero fields.
    scenario.additions = {
        { ListKind::Expenses, car },
        { ListKind::Incomes, windfall },
        { ListKind::Expenses, debt },
        { ListKind::Incomes, {} },
    };
    return scenario;
}

TEST(ScenarioJson, EveryKindOfMemberMakesTheRoundTrip)
{
    const Scenario scenario = everyKind();
    // First through the in-memory Json value, then below through the bytes that go to files.
    const Result<Scenario> fromJson = scenarioFromJson(scenarioToJson(scenario));
    ASSERT_TRUE(fromJson.ok()) << fromJson.reason().toStdString();
    EXPECT_EQ(fromJson.value(), scenario);

    const QByteArray bytes = scenarioBytes(scenario);
    // The byte form ends with a newline after the closing brace.
    EXPECT_TRUE(bytes.endsWith("}\n"));
    const Result<Scenario> fromBytes = scenarioFromJson(Json::parse(bytes.begin(), bytes.end()));
    ASSERT_TRUE(fromBytes.ok()) << fromBytes.reason().toStdString();
    EXPECT_EQ(fromBytes.value(), scenario);
    // Writing the scenario read back gives identical bytes, so each scenario has one spelling.
    EXPECT_EQ(scenarioBytes(fromBytes.value()), bytes);
}

TEST(ScenarioJson, AnEmptyScenarioMakesTheRoundTrip)
{
    const Result<Scenario> read = scenarioFromJson(scenarioToJson(Scenario {}));
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_TRUE(read.value().isEmpty());
    // Even an empty what-if writes all three members, in the order leave_out, change, add.
    EXPECT_EQ(scenarioToJson(Scenario {}).dump(), R"({"leave_out":[],"change":[],"add":[]})");
}

TEST(ScenarioJson, EveryMemberMayBeLeftOut)
{
    // Each absent member reads as an empty list, whether all, some or none of them are present.
    for (const char* text : { "{}", R"({"leave_out": []})", R"({"change": [], "add": []})" }) {
        const Result<Scenario> read = scenarioFromJson(Json::parse(text));
        ASSERT_TRUE(read.ok()) << text << ": " << read.reason().toStdString();
        EXPECT_EQ(read.value(), Scenario {}) << text;
    }
}

TEST(ScenarioJson, TheFormWritesAChangesFieldsAloneAndAnAdditionWhole)
{
    RecurringEntry values;
    values.amount = 2500.0f;
    values.startDay = 9; // not named by the change, so not written
    RecurringEntry loan;
    loan.title = "Car Loan";
    loan.amount = 320.0f;
    loan.frequency = F::Monthly;
    // The aggregate's members are in the order leave-outs, changes, additions.
    const Scenario scenario { { expense(3) }, { { income(1), values, { "amount" } } },
        { { ListKind::Expenses, loan } } };
    const Json json = scenarioToJson(scenario);
    EXPECT_EQ(json["leave_out"].dump(), R"([{"list":"expenses","index":3}])");
    // Only the named amount follows list and index. The float 2500 is written with a fractional
    // part, as 2500.0.
    EXPECT_EQ(json["change"].dump(), R"([{"list":"incomes","index":1,"amount":2500.0}])");
    // An addition writes every field in a fixed order, defaults included, and F::Monthly appears
    // as the number 4.
    EXPECT_EQ(json["add"].dump(),
        R"([{"list":"expenses","title":"Car Loan","useCustom":0,"customTitle":"",)"
        R"("frequency":4,"startDay":0,"startMonth":0,"startYear":0,"endDay":0,"endMonth":0,)"
        R"("endYear":0,"noEndDate":0,"bankIndex":0,"paidInCash":0,"amount":320.0}])");
}

// The example of ScenarioJson.h; an addition's missing members read as empty
// texts and zeros, and a change names the fields it holds, in the order of
// kChangeableEntryFields whatever the document's order.
TEST(ScenarioJson, TheHeadersExampleReads)
{
    // The second change lists paidInCash before startDay and index before list, so the order of
    // members in the document is not what sets the field order read.
    const Json json = Json::parse(R"(
        { "leave_out": [ { "list": "expenses", "index": 3 } ],
          "change":    [ { "list": "incomes", "index": 1, "amount": 2500 },
                         { "paidInCash": 1, "startDay": 7, "index": 2, "list": "expenses" } ],
          "add":       [ { "list": "expenses", "title": "Car Loan", "amount": 320,
                           "frequency": 4 } ] })");
    RecurringEntry wages;
    wages.amount = 2500.0f;
    RecurringEntry moved;
    moved.startDay = 7;
    moved.paidInCash = 1;
    RecurringEntry loan;
    loan.title = "Car Loan";
    loan.amount = 320.0f;
    loan.frequency = F::Monthly;
    // The integer 2500 in the document reads as the float 2500.0, and the second change's fields
    // come out as startDay then paidInCash.
    const Scenario expected { { expense(3) },
        { { income(1), wages, { "amount" } }, { expense(2), moved, { "startDay", "paidInCash" } } },
        { { ListKind::Expenses, loan } } };
    const Result<Scenario> read = scenarioFromJson(json);
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_EQ(read.value(), expected);
}

TEST(ScenarioJson, AmountsReadAsTheProfilesDo)
{
    struct Case {
        const char* json;
        float amount;
    };
    // 3.4028235e38 is the shortest decimal that rounds to FLT_MAX, and 1e-45 rounds to the
    // smallest subnormal, about 1.4e-45. 0.1 must land on the nearest float, not on a neighbour.
    const Case cases[] = {
        { "2500", 2500.0f },
        { "-12.5", -12.5f },
        { "0.1", 0.1f },
        { "3.4028235e38", FLT_MAX },
        { "1e-45", std::numeric_limits<float>::denorm_min() },
    };
    for (const Case& c : cases) {
        // Each case is spliced in as the amount of a single change of incomes number 1.
        const std::string text
            = std::string(R"({"change": [{"list": "incomes", "index": 1, "amount": )") + c.json
            + "}]}";
        const Result<Scenario> read = scenarioFromJson(Json::parse(text));
        ASSERT_TRUE(read.ok()) << c.json << ": " << read.reason().toStdString();
        ASSERT_EQ(read.value().changes.size(), 1u);
        EXPECT_TRUE(sameAmount(read.value().changes[0].values.amount, c.amount)) << c.json;
    }
}

// Reasons from scenarioFromJson carry no path; readScenarioFile puts the quoted path in front, as
// RefusedWithOneLine checks.
TEST(ScenarioJson, AReadRefusalNamesNoFile)
{
    const Result<Scenario> notAnObject = scenarioFromJson(Json::array());
    ASSERT_FALSE(notAnObject.ok());
    EXPECT_EQ(notAnObject.reason(), "the what-if is not an object");
    const Result<Scenario> noIndex
        = scenarioFromJson(Json::parse(R"({"leave_out": [{"list": "incomes"}]})"));
    ASSERT_FALSE(noIndex.ok());
    // The list member is present, so the refusal is about the missing index alone.
    EXPECT_EQ(noIndex.reason(), "leave_out[0].index is missing");
}

// Each test gets its own QTemporaryDir, which removes its directory when the fixture is destroyed.
// Tests assert isValid first, because creating the directory can fail.
class ScenarioFile : public testing::Test {
protected:
    QString pathOf(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // Calls with the default name reuse one path, so a second write in a test targets the same
    // file.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("what-if.json"))
    {
        const QString path = pathOf(name);
        test::writeBytes(path, bytes);
        return path;
    }

    // The refusal of reading the file at `path`, checked to be one line and
    // to leave no scenario.
    static QString refusalOf(const QString& path)
    {
        // EXPECT is used rather than ASSERT, because gtest's ASSERT macros can only return from
        // void functions. A file that is wrongly accepted yields an empty string, so the caller's
        // own comparison fails too.
        const Result<Scenario> read = readScenarioFile(path);
        EXPECT_FALSE(read.ok());
        if (read.ok())
            return {};
        EXPECT_FALSE(read.reason().isEmpty());
        EXPECT_FALSE(read.reason().contains(u'\n')) << read.reason().toStdString();
        EXPECT_FALSE(read.reason().contains(u'\r')) << read.reason().toStdString();
        return read.reason();
    }

    QTemporaryDir dir_;
};

TEST_F(ScenarioFile, AWrittenScenarioReadsBack)
{
    ASSERT_TRUE(dir_.isValid());
    const QString path = write(scenarioBytes(everyKind()));
    const Result<Scenario> read = readScenarioFile(path);
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_EQ(read.value(), everyKind());
}

// The bounded reader takes 4 MiB, and no more.
TEST_F(ScenarioFile, AFileAtTheLimitIsReadAndOneByteMoreIsRefused)
{
    // 4 × 1024 × 1024 = 4194304 bytes. 4194302 spaces followed by "{}" make exactly that many, and
    // leading whitespace is valid JSON, so the file reads as an empty what-if.
    ASSERT_TRUE(dir_.isValid());
    constexpr qsizetype kLimit = 4 * 1024 * 1024;
    const QByteArray atTheLimit = QByteArray(kLimit - 2, ' ') + "{}";
    const Result<Scenario> read = readScenarioFile(write(atTheLimit));
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_TRUE(read.value().isEmpty());

    // One trailing space makes 4194305 bytes that would still parse, so only the size can be what
    // refuses it.
    const QString path = write(atTheLimit + " ");
    EXPECT_EQ(refusalOf(path), QStringLiteral("\"%1\" is far larger than any what-if").arg(path));
}

TEST_F(ScenarioFile, AMissingFileOrAFolderIsRefused)
{
    ASSERT_TRUE(dir_.isValid());
    const QString missing = pathOf("absent.json");
    // The reason begins with the quoted path and carries further text after the colon, which the
    // length check below confirms.
    const QString said = refusalOf(missing);
    EXPECT_TRUE(said.startsWith(QStringLiteral("cannot read \"%1\": ").arg(missing)))
        << said.toStdString();
    EXPECT_GT(said.size(), QStringLiteral("cannot read \"%1\": ").arg(missing).size());

    // A directory named like a JSON file is refused with the same prefix.
    QDir(dir_.path()).mkdir("folder.json");
    const QString folder = pathOf("folder.json");
    EXPECT_TRUE(refusalOf(folder).startsWith(QStringLiteral("cannot read \"%1\": ").arg(folder)));
}

// A document that is no what-if. Refusals of the document's own members
// read `"PATH": says`; those of the JSON itself say it cannot be read and
// what the parser found.
struct RefusalCase {
    const char* name;
    QByteArray json;
    const char* says;
    // Set for refusals made by the JSON parser. For these, only the prefix "PATH" is not a what-if
    // file: and the ending in says are checked, not the whole line.
    bool syntax = false;

    // Lets gtest name the parameter by its case name in failure messages.
    friend void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }
};

// Joins count copies of item with commas inside brackets: listOf(2, "1") gives "[1,1]", and a
// count of 0 gives "[]".
QByteArray listOf(int count, const QByteArray& item)
{
    QByteArray list = "[";
    for (int k = 0; k < count; ++k)
        list += (k == 0 ? "" : ",") + item;
    return list + "]";
}

// Positions are 1-based line and column. In {"add": [],} the closing brace is the 12th character,
// where a member name was due after the comma. 1e39 lies beyond FLT_MAX and is refused by the
// parser, whereas NaN and the infinities, written as texts, pass the parser and are refused by the
// what-if reader. 2147483648 is 2^31, one past the largest 32-bit int, and 4294967296 is 2^32.
// Even 18446744073709551615 reaches the 32-bit check. An index of 1.0 is refused although its
// value is whole.
const RefusalCase kRefusals[] = {
    // The JSON itself.
    { "Empty", "", "it is empty", true },
    { "Unfinished", R"({ "leave_out": [ )", "it stops being JSON at line 1, column 17", true },
    { "UnfinishedOverLines", "{\n  \"add\": [\n    {\"list\": \"incomes\"\n",
        "it stops being JSON at line 3, column 23", true },
    { "TrailingComma", R"({"add": [],})", "it stops being JSON at line 1, column 12", true },
    { "SingleQuotes", "{'add': []}", "it stops being JSON at line 1, column 2", true },
    { "RandomBytes", "\x8a\x01zq\xff\n\x02", "it stops being JSON at line 1, column 1", true },
    { "AmountBeyondSinglePrecision",
        R"({"change": [{"list": "incomes", "index": 1, "amount": 1e39}]})",
        "number overflow parsing '1e39'", true },
    // The document.
    { "AList", "[]", "the what-if is not an object" },
    { "ANumber", "42", "the what-if is not an object" },
    { "AText", R"("leave_out")", "the what-if is not an object" },
    { "Null", "null", "the what-if is not an object" },
    { "UnknownMember", R"({"leave_out": [], "changes": []})",
        "\"changes\" is not a part of the what-if" },
    // A name holding a line break is written with its escape, on one line.
    { "UnknownMemberWithALineBreak", R"({"leave\nout": []})",
        R"("leave\nout" is not a part of the what-if)" },
    { "UnknownMemberOfAnItemWithALineBreak",
        R"({"change": [{"list": "incomes", "index": 1, "am\r\nount": 1}]})",
        R"("am\r\nount" is not a part of change[0])" },
    { "LeaveOutNotAList", R"({"leave_out": {"list": "incomes", "index": 1}})",
        "leave_out is not a list" },
    { "ChangeNotAList", R"({"change": null})", "change is not a list" },
    { "ItemNotAnObject", R"({"add": [{"list": "incomes"}, 7]})", "add[1] is not an object" },
    { "TooManyItems", "{\"leave_out\": " + listOf(201, R"({"list": "incomes", "index": 1})") + "}",
        "leave_out holds 201 items; it can hold at most 200" },
    // The list.
    { "ListUnknown", R"({"leave_out": [{"list": "accounts", "index": 1}]})",
        "leave_out[0].list is \"accounts\", not \"incomes\" or \"expenses\"" },
    { "ListCapitalised", R"({"change": [{"list": "Incomes", "index": 1}]})",
        "change[0].list is \"Incomes\", not \"incomes\" or \"expenses\"" },
    { "ListEmpty", R"({"add": [{"list": "incomes"}, {"list": ""}]})",
        "add[1].list is \"\", not \"incomes\" or \"expenses\"" },
    { "ListMissing", R"({"change": [{"index": 1, "amount": 5}]})", "change[0].list is missing" },
    { "ListMissingFromAnAddition", R"({"add": [{"title": "Rent"}]})", "add[0].list is missing" },
    { "ListNotAText", R"({"leave_out": [{"list": 1, "index": 1}]})",
        "leave_out[0].list is not a text" },
    { "ListWithALineBreak", R"({"leave_out": [{"list": "incomes\n", "index": 1}]})",
        "leave_out[0].list holds a line break or a NUL character, which no text of a profile "
        "can hold" },
    // The index.
    { "IndexMissing", R"({"leave_out": [{"list": "incomes"}]})", "leave_out[0].index is missing" },
    { "IndexAFraction", R"({"leave_out": [{"list": "incomes", "index": 1.5}]})",
        "leave_out[0].index is not a whole number" },
    { "IndexWrittenAsAFraction", R"({"change": [{"list": "incomes", "index": 1.0}]})",
        "change[0].index is not a whole number" },
    { "IndexAText", R"({"leave_out": [{"list": "incomes", "index": "1"}]})",
        "leave_out[0].index is not a whole number" },
    { "IndexNull", R"({"leave_out": [{"list": "incomes", "index": null}]})",
        "leave_out[0].index is not a whole number" },
    { "IndexPast32Bits", R"({"leave_out": [{"list": "incomes", "index": 2147483648}]})",
        "leave_out[0].index does not fit in 32 bits" },
    { "IndexBelow32Bits", R"({"change": [{"list": "expenses", "index": -2147483649}]})",
        "change[0].index does not fit in 32 bits" },
    { "IndexPast64Bits", R"({"leave_out": [{"list": "incomes", "index": 18446744073709551615}]})",
        "leave_out[0].index does not fit in 32 bits" },
    { "IndexZero", R"({"leave_out": [{"list": "incomes", "index": 0}]})",
        "leave_out[0].index is 0, not a record number from 1 to 100" },
    { "IndexNegative", R"({"change": [{"list": "expenses", "index": -3}]})",
        "change[0].index is -3, not a record number from 1 to 100" },
    { "IndexPastAHundred", R"({"leave_out": [{"list": "expenses", "index": 101}]})",
        "leave_out[0].index is 101, not a record number from 1 to 100" },
    // The members of an item.
    { "ATitleInAChange", R"({"change": [{"list": "incomes", "index": 1, "title": "Rent"}]})",
        "\"title\" is not a part of change[0]" },
    { "UseCustomInAChange", R"({"change": [{"list": "incomes", "index": 1, "useCustom": 1}]})",
        "\"useCustom\" is not a part of change[0]" },
    { "AMisspeltFieldInAChange", R"({"change": [{"list": "incomes", "index": 1, "Amount": 1}]})",
        "\"Amount\" is not a part of change[0]" },
    { "AFieldInALeaveOut", R"({"leave_out": [{"list": "incomes", "index": 1, "amount": 1}]})",
        "\"amount\" is not a part of leave_out[0]" },
    { "AnIndexInAnAddition", R"({"add": [{"list": "incomes", "index": 1}]})",
        "\"index\" is not a part of add[0]" },
    // Amounts, as the profile's JSON reads them.
    { "AmountAText", R"({"change": [{"list": "incomes", "index": 1, "amount": "12"}]})",
        "change[0].amount is not a number, \"NaN\", \"Infinity\" or \"-Infinity\"" },
    { "AmountLowerCaseNan", R"({"add": [{"list": "incomes", "amount": "nan"}]})",
        "add[0].amount is not a number, \"NaN\", \"Infinity\" or \"-Infinity\"" },
    { "AmountNull", R"({"change": [{"list": "incomes", "index": 1, "amount": null}]})",
        "change[0].amount is not a number, \"NaN\", \"Infinity\" or \"-Infinity\"" },
    { "AmountTrue", R"({"add": [{"list": "expenses", "amount": true}]})",
        "add[0].amount is not a number, \"NaN\", \"Infinity\" or \"-Infinity\"" },
    // A profile may hold an amount that is no number; a what-if may not.
    { "AmountNaN", R"({"change": [{"list": "incomes", "index": 1, "amount": "NaN"}]})",
        "change[0].amount is \"NaN\"; a what-if takes only amounts that are numbers" },
    { "AmountInfinity",
        R"({"add": [{"list": "incomes"}, {"list": "incomes", "amount": "Infinity"}]})",
        "add[1].amount is \"Infinity\"; a what-if takes only amounts that are numbers" },
    { "AmountMinusInfinity", R"({"add": [{"list": "expenses", "amount": "-Infinity"}]})",
        "add[0].amount is \"-Infinity\"; a what-if takes only amounts that are numbers" },
    // Other fields.
    { "FrequencyAText", R"({"change": [{"list": "incomes", "index": 1, "frequency": "weekly"}]})",
        "change[0].frequency is not a whole number" },
    { "StartYearPast32Bits", R"({"add": [{"list": "incomes", "startYear": 4294967296}]})",
        "add[0].startYear does not fit in 32 bits" },
    { "TitleANumber", R"({"add": [{"list": "expenses", "title": 5}]})",
        "add[0].title is not a text" },
    { "CustomTitleNull", R"({"add": [{"list": "expenses", "customTitle": null}]})",
        "add[0].customTitle is not a text" },
    { "TitleWithALineBreak", R"({"add": [{"list": "expenses", "title": "two\nlines"}]})",
        "add[0].title holds a line break or a NUL character, which no text of a profile can "
        "hold" },
    { "TitleWithANul", R"({"add": [{"list": "expenses", "customTitle": "a\u0000b"}]})",
        "add[0].customTitle holds a line break or a NUL character, which no text of a profile "
        "can hold" },
};

// Combines ScenarioFile's temporary directory with one RefusalCase for each instance.
class ScenarioFileRefusals : public ScenarioFile,
                             public testing::WithParamInterface<RefusalCase> { };

TEST_P(ScenarioFileRefusals, RefusedWithOneLine)
{
    ASSERT_TRUE(dir_.isValid());
    const RefusalCase& c = GetParam();
    const QString path = write(c.json);
    const QString said = refusalOf(path);
    // For parser refusals only the prefix and the ending are fixed; for the document's own
    // refusals the whole line "PATH": says is fixed.
    if (c.syntax) {
        EXPECT_TRUE(said.startsWith(QStringLiteral("\"%1\" is not a what-if file: ").arg(path)))
            << said.toStdString();
        EXPECT_TRUE(said.endsWith(QString::fromUtf8(c.says))) << said.toStdString();
    } else {
        EXPECT_EQ(said, QStringLiteral("\"%1\": %2").arg(path, QString::fromUtf8(c.says)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ScenarioDocuments, ScenarioFileRefusals, testing::ValuesIn(kRefusals), test::CaseName());

TEST_F(ScenarioFile, TwoHundredItemsAreRead)
{
    ASSERT_TRUE(dir_.isValid());
    // Two hundred copies of the highest record number: the item limit is inclusive, and duplicates
    // are kept rather than merged.
    const QByteArray json
        = "{\"leave_out\": " + listOf(200, R"({"list": "expenses", "index": 100})") + "}";
    const Result<Scenario> read = readScenarioFile(write(json));
    ASSERT_TRUE(read.ok()) << read.reason().toStdString();
    EXPECT_EQ(read.value().leaveOut, std::vector<EntryPlace>(200, expense(100)));
}

} // namespace
} // namespace cashvane
