#include "WhatIfWindow.h"

#include "WhatIfTable.h"

#include "engine/chart/BalanceChart.h"
#include "engine/scenario/ScenarioAnswer.h"
#include "engine/scenario/ScenarioJson.h"
#include "model/EditingCommands.h"
#include "model/ListKindNames.h"
#include "model/WholeFile.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/dialogs/DialogControls.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>

namespace cashvane {

namespace {

namespace id = control::whatif;

constexpr int kWidth = 700;
constexpr int kHeight = 684;
const QString kTitle = QStringLiteral("What If");
const QString kFilter = QStringLiteral("What-If Files | *.json");

bool sameRecords(const Profile& a, const Profile& b)
{
    return a.incomes == b.incomes && a.expenses == b.expenses && a.accounts == b.accounts;
}

bool sameListSizes(const Profile& a, const Profile& b)
{
    return a.incomeCount() == b.incomeCount() && a.expenseCount() == b.expenseCount();
}

QString listText(ListKind list, bool added)
{
    const QString name = namesOf(list).item;
    return added ? QStringLiteral("New ") + name : name;
}

} // namespace

WhatIfWindow::WhatIfWindow(const Profile& profile, CalendarTime now, Prompts& prompts,
    ChangeApplier& applier, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , prompts_(prompts)
    , applier_(applier)
    , now_(now)
    , draft_(profile)
    , today_(forecastCashflow(profile, now))
    , latest_(profile)
    , dialogs_(*this, prompts)
{
    setObjectName(QStringLiteral("what-if"));
    setWindowTitle(kTitle);
    setFixedSize(kWidth, kHeight);
    setModal(false);
    buildControls();
    fillTable();
    showAnswer();
}

WhatIfWindow::~WhatIfWindow() = default;

QPushButton* WhatIfWindow::button(int id, QRect geometry, const QString& caption)
{
    return addButton(this, id, geometry, caption);
}

void WhatIfWindow::buildControls()
{
    table_ = addList(this, id::kTable, { 8, 8, 684, 220 },
        { { "Included", 62 }, { "List", 84 }, { "Name", 150 }, { "Frequency", 96 },
            { "Amount", 76 }, { "Start", 100 }, { "End", 100 } },
        Selection::Single);
    table_->setAccessibleName(QStringLiteral("Income sources and expenses"));
    const CalendarDate today = dateOf(now_);
    whatif::setUpTable(*table_, QDate(today.year, today.month, today.day));
    connect(table_, &QTableWidget::itemChanged, this, &WhatIfWindow::cellChanged);

    QPushButton* add = button(id::kAdd, { 8, 234, 100, 28 }, QStringLiteral("&Add.."));
    auto* addMenu = new QMenu(add);
    addMenu->addAction(QStringLiteral("&Income.."), this, [this] { addEntry(ListKind::Incomes); });
    addMenu->addAction(
        QStringLiteral("&Expense.."), this, [this] { addEntry(ListKind::Expenses); });
    add->setMenu(addMenu);
    connect(button(id::kOpenScenario, { 452, 234, 116, 28 }, QStringLiteral("&Open Scenario..")),
        &QPushButton::clicked, this, &WhatIfWindow::openScenario);
    connect(button(id::kSaveScenario, { 576, 234, 116, 28 }, QStringLiteral("&Save Scenario..")),
        &QPushButton::clicked, this, &WhatIfWindow::saveScenario);

    notice_ = addLabel(this, id::kNotice, { 8, 268, 560, 26 },
        QStringLiteral("The profile has changed since this what-if was begun."),
        Qt::AlignLeft | Qt::AlignVCenter);
    startAgain_ = button(id::kStartAgain, { 576, 268, 116, 26 }, QStringLiteral("Start A&gain"));
    connect(startAgain_, &QPushButton::clicked, this, &WhatIfWindow::startAgainAsked);
    showOutdated(false);

    chart_ = addPicture(this, id::kChart, { 82, 300, 536, 226 }, QImage(), Border::None);
    lowestToday_ = addLabel(this, id::kLowestToday, { 8, 530, 684, 20 }, {}, Qt::AlignLeft);
    lowestWithChanges_
        = addLabel(this, id::kLowestWithChanges, { 8, 552, 684, 20 }, {}, Qt::AlignLeft);
    accounts_ = new QListWidget(this);
    accounts_->setObjectName(controlName(id::kAccounts));
    accounts_->setGeometry(8, 576, 684, 64);
    accounts_->setAccessibleName(QStringLiteral("First week over the limit"));

    apply_ = button(id::kApply, { 480, 648, 100, 28 }, QStringLiteral("A&pply"));
    connect(apply_, &QPushButton::clicked, this, &WhatIfWindow::apply);
    connect(button(id::kClose, { 592, 648, 100, 28 }, QStringLiteral("&Close")),
        &QPushButton::clicked, this, &WhatIfWindow::reject);
}

void WhatIfWindow::fillTable()
{
    filling_ = true;
    table_->setRowCount(entryRows() + static_cast<int>(draft_.additions().size()));
    for (int row = 0; row < table_->rowCount(); ++row)
        showRowOf(row);
    filling_ = false;
}

// The income sources come first, then the expenses, then the additions.
int WhatIfWindow::entryRows() const
{
    return recordCount(draft_.profile(), ListKind::Incomes)
        + recordCount(draft_.profile(), ListKind::Expenses);
}

std::optional<EntryPlace> WhatIfWindow::placeOfRow(int row) const
{
    const int incomes = recordCount(draft_.profile(), ListKind::Incomes);
    if (row < incomes)
        return EntryPlace { ListKind::Incomes, row + 1 };
    if (row < entryRows())
        return EntryPlace { ListKind::Expenses, row - incomes + 1 };
    return std::nullopt;
}

std::size_t WhatIfWindow::additionOfRow(int row) const
{
    return static_cast<std::size_t>(row - entryRows());
}

void WhatIfWindow::showRowOf(int row)
{
    const bool wasFilling = filling_;
    filling_ = true;
    whatif::RowView view;
    if (const std::optional<EntryPlace> place = placeOfRow(row)) {
        view.list = listText(place->list, false);
        view.entry = draft_.entry(*place);
        view.original = place->list == ListKind::Incomes
            ? draft_.profile().incomes.record(place->index)
            : draft_.profile().expenses.record(place->index);
        view.included = draft_.isIncluded(*place);
    } else {
        const auto& addition = draft_.additions().at(additionOfRow(row));
        view.list = listText(addition.addition.list, true);
        view.entry = addition.addition.entry;
        view.original = view.entry;
        view.included = addition.included;
        view.added = true;
    }
    whatif::showRow(*table_, row, view);
    filling_ = wasFilling;
}

void WhatIfWindow::cellChanged(QTableWidgetItem* item)
{
    if (filling_)
        return;
    const int row = item->row();
    if (item->column() == whatif::kIncluded) {
        const bool included = item->checkState() == Qt::Checked;
        if (const std::optional<EntryPlace> place = placeOfRow(row))
            draft_.setIncluded(*place, included);
        else
            draft_.setAdditionIncluded(additionOfRow(row), included);
    } else {
        entryCellChanged(row, item->column(), item->text());
    }
    showRowOf(row);
    showAnswer();
}

void WhatIfWindow::entryCellChanged(int row, int column, const QString& text)
{
    if (column == whatif::kAmount && !amountTextReadsWhole(prompts_, text))
        return;
    const std::optional<EntryPlace> place = placeOfRow(row);
    const RecurringEntry& was
        = place ? draft_.entry(*place) : draft_.additions().at(additionOfRow(row)).addition.entry;
    const RecurringEntry changed = whatif::withCell(was, column, text);
    if ((column == whatif::kStart || column == whatif::kEnd) && endsBeforeItStarts(changed)) {
        prompts_.message(Tone::Error, kTitle,
            QStringLiteral("The end date would come before the start date. Choose a later end "
                           "date, or an earlier start date first."),
            Buttons::Ok);
        return;
    }
    if (place)
        draft_.setEntry(*place, changed);
    else
        draft_.setAddition(additionOfRow(row), changed);
}

void WhatIfWindow::showAnswer()
{
    const Scenario scenario = draft_.scenario();
    apply_->setEnabled(!scenario.isEmpty());
    const Result<ScenarioAnswer> outcome = answerScenario(draft_.profile(), today_, scenario, now_);
    accounts_->clear();
    if (!outcome.ok()) {
        chart_->setPixmap(QPixmap::fromImage(drawBalanceChart(today_)));
        lowestToday_->setText(outcome.reason());
        lowestWithChanges_->clear();
        return;
    }
    const ScenarioAnswer& answer = outcome.value();
    chart_->setPixmap(QPixmap::fromImage(drawComparisonChart(today_, answer.withChanges)));
    lowestToday_->setText(answer.lowestToday);
    lowestWithChanges_->setText(answer.lowestWithChanges);
    for (const QString& line : answer.accountLines)
        accounts_->addItem(line);
}

void WhatIfWindow::addEntry(ListKind list)
{
    dialogs_.openEntry(list, DialogMode::Add, kNoRecord, draft_.profile(), dateOf(now_));
    const EntryWindow which
        = list == ListKind::Incomes ? EntryWindow::Incomes : EntryWindow::Expenses;
    if (QDialog* window = dialogs_.window(which))
        window->setWindowTitle(window->windowTitle() + QStringLiteral(" (What If)"));
}

bool WhatIfWindow::submitEntry(const EntrySubmission& submission)
{
    draft_.add(submission.kind, submission.entry);
    const int row = table_->rowCount();
    table_->setRowCount(row + 1);
    showRowOf(row);
    showAnswer();
    // The window comes back to the row just added, ready for its next edit,
    // not to the button after the table.
    table_->setCurrentCell(row, whatif::kAmount);
    table_->scrollToItem(table_->item(row, whatif::kAmount));
    table_->setFocus();
    return true;
}

void WhatIfWindow::saveScenario()
{
    const QString path = prompts_.saveFileName(
        QStringLiteral("Save Scenario"), QStringLiteral("what-if.json"), kFilter);
    if (path.isEmpty())
        return;
    const Result<void, WriteFailure> written
        = writeWholeFile(path, scenarioBytes(draft_.scenario()));
    if (!written.ok()) {
        prompts_.message(Tone::Error, QStringLiteral("Save Scenario"),
            QStringLiteral("The what-if could not be saved to \"%1\": %2")
                .arg(path, written.reason()),
            Buttons::Ok);
    }
}

void WhatIfWindow::openScenario()
{
    if (!discardAllowed())
        return;
    const QString path
        = prompts_.openFileName(QStringLiteral("Open Scenario"), QStringLiteral("*.json"), kFilter);
    if (path.isEmpty())
        return;
    const Result<Scenario> read = readScenarioFile(path);
    if (!read.ok()) {
        prompts_.message(Tone::Error, QStringLiteral("Open Scenario"), read.reason(), Buttons::Ok);
        return;
    }
    Result<ScenarioDraft> loaded = ScenarioDraft::fromScenario(latest_, read.value());
    if (!loaded.ok()) {
        prompts_.message(Tone::Error, QStringLiteral("Open Scenario"),
            QStringLiteral("\"%1\" does not fit this profile: %2").arg(path, loaded.reason()),
            Buttons::Ok);
        return;
    }
    setDraft(std::move(loaded).value());
}

void WhatIfWindow::setDraft(ScenarioDraft draft)
{
    const ScenarioDraft before = std::exchange(draft_, std::move(draft));
    today_ = forecastCashflow(draft_.profile(), now_);
    showOutdated(false);
    if (before.isEmpty() && draft_.isEmpty() && sameListSizes(before.profile(), draft_.profile()))
        showChangedRows(before.profile());
    else
        fillTable();
    showAnswer();
}

// A change in the main window while the what-if holds none changes a record
// or two of a full table: only their rows are shown afresh, which keeps
// following the profile within a frame.
void WhatIfWindow::showChangedRows(const Profile& shown)
{
    for (int row = 0; row < entryRows(); ++row) {
        const EntryPlace place = *placeOfRow(row);
        const auto& list = place.list == ListKind::Incomes ? &Profile::incomes : &Profile::expenses;
        if ((shown.*list).record(place.index) != (draft_.profile().*list).record(place.index))
            showRowOf(row);
    }
}

// The button throws the what-if's changes away, as Close does: not without
// asking.
void WhatIfWindow::startAgainAsked()
{
    if (discardAllowed())
        startAgain();
}

void WhatIfWindow::startAgain()
{
    setDraft(ScenarioDraft(latest_));
}

void WhatIfWindow::profileChanged(const Profile& profile)
{
    if (sameRecords(profile, latest_))
        return;
    latest_ = profile;
    if (sameRecords(profile, draft_.profile()))
        showOutdated(false);
    else if (draft_.isEmpty())
        startAgain();
    else
        showOutdated(true);
}

void WhatIfWindow::showOutdated(bool outdated)
{
    outdated_ = outdated;
    notice_->setVisible(outdated);
    startAgain_->setVisible(outdated);
}

void WhatIfWindow::apply()
{
    if (outdated_) {
        prompts_.message(Tone::Information, kTitle,
            QStringLiteral("This what-if was made for the profile as it was before its last "
                           "change. Start again to try your changes on the profile as it is now."),
            Buttons::Ok);
        return;
    }
    const Scenario scenario = draft_.scenario();
    if (scenario.isEmpty())
        return;
    const Result<ChangeList> made = scenarioChanges(draft_.profile(), scenario);
    if (!made.ok()) {
        prompts_.message(Tone::Error, kTitle, made.reason(), Buttons::Ok);
        return;
    }
    // The window closes first: applying changes the profile, which would
    // otherwise tell this window its what-if is out of date.
    dialogs_.closeAll();
    hide();
    applier_.applyChanges(made.value());
}

bool WhatIfWindow::discardAllowed()
{
    if (draft_.isEmpty())
        return true;
    return prompts_.message(Tone::Question, kTitle,
               QStringLiteral("Discard the changes of this what-if?"), Buttons::YesNo)
        == Answer::Yes;
}

void WhatIfWindow::reject()
{
    if (!discardAllowed())
        return;
    dialogs_.closeAll();
    QDialog::reject();
}

} // namespace cashvane
