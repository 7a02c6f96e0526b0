/*
 * Keeps a ScenarioDraft of changes over a copy of the profile and shows it in a table whose rows
 * are the income records, then the expense records, then the draft's additions. Each cell edit
 * goes from cellChanged into the draft; the row is then shown again from the draft, and showAnswer
 * reforecasts it against today_, the forecast of the unchanged profile. latest_ follows the
 * profile the main window reports, and profileChanged compares records to decide whether to hide
 * the outdated notice, start again silently or show the notice. filling_ keeps the window's own
 * writes to cells from being handled as edits.
 */
#include "WhatIfWindow.h"

#include "WhatIfTable.h"

#include "engine/scenario/ScenarioAnswer.h"
#include "engine/scenario/ScenarioJson.h"
#include "model/EditingCommands.h"
#include "model/ListKindNames.h"
#include "model/WholeFile.h"
#include "ui/answer/ForecastAnswer.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"
#include "ui/controls/WindowSpacing.h"
#include "ui/dialogs/DialogControls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cashvane {

namespace {

namespace id = control::whatif;

const QString kTitle = QStringLiteral("What If");
const QString kFilter = QStringLiteral("What-If Files | *.json");

// Only these three lists are compared, so profileChanged and the outdated notice react to nothing
// else in a Profile.
bool sameRecords(const Profile& a, const Profile& b)
{
    return a.incomes == b.incomes && a.expenses == b.expenses && a.accounts == b.accounts;
}

// Equal counts mean every entry row still maps to the same list and index, which lets setDraft
// show only the changed rows instead of refilling the table.
bool sameListSizes(const Profile& a, const Profile& b)
{
    return a.incomeCount() == b.incomeCount() && a.expenseCount() == b.expenseCount();
}

// For an addition the list's item name gets "New " in front, so an added expense's row reads "New
// Expense" where a record's reads "Expense".
QString listText(ListKind list, bool added)
{
    const QString name = namesOf(list).item;
    return added ? QStringLiteral("New ") + name : name;
}

} // namespace

// today_ is computed from `profile` itself, the forecast with no changes; every answer compares
// the what-if against it.
WhatIfWindow::WhatIfWindow(const Profile& profile, CalendarTime now, int days, Prompts& prompts,
    ChangeApplier& applier, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , prompts_(prompts)
    , applier_(applier)
    , now_(now)
    , days_(days)
    , draft_(profile)
    , today_(forecastDays(profile, now, days))
    , latest_(profile)
    , dialogs_(*this, prompts)
{
    setObjectName(QStringLiteral("what-if"));
    setWindowTitle(kTitle);
    // Before any control exists, so each is built and sized in it.
    setFont(layoutFont());
    setModal(false);
    // The order matters: fillTable needs table_, and showAnswer needs apply_ and answer_, so the
    // controls come first. The window is sized last, after fitTable has sized the table.
    buildControls();
    fillTable();
    showAnswer();
    resize(sizeHint());
}

WhatIfWindow::~WhatIfWindow() = default;

QPushButton* WhatIfWindow::button(int id, const QString& caption)
{
    QPushButton* made = addButton(this, id, {}, caption);
    made->setMinimumWidth(kLeastButtonWidth);
    return made;
}

// From the top: the table under its caption, the buttons that change what
// it holds, the notice that the profile changed, the chart, the lowest
// points, the accounts' answer, and Apply and Close. The answer takes the
// room the notice leaves, and any the window is given besides.
void WhatIfWindow::buildControls()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    column->setSpacing(kControlSpacing);
    buildTable(*column);
    buildScenarioRow(*column);
    buildNoticeRow(*column);
    buildAnswer(*column);

    apply_ = button(id::kApply, QStringLiteral("A&pply"));
    connect(apply_, &QPushButton::clicked, this, &WhatIfWindow::apply);
    QPushButton* close = button(id::kClose, QStringLiteral("&Close"));
    connect(close, &QPushButton::clicked, this, &WhatIfWindow::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(apply_);
    closing->addWidget(close);
    column->addLayout(closing);
}

void WhatIfWindow::buildTable(QVBoxLayout& column)
{
    auto* caption = new QLabel(QStringLiteral("&Income sources and expenses"), this);
    caption->setObjectName(controlName(id::kTableLabel));
    table_ = addList(this, id::kTable, {},
        { { "Included", 0 }, { "List", 0 }, { "Name", 0 }, { "Frequency", 0 }, { "Amount", 0 },
            { "Start", 0 }, { "End", 0 } },
        Selection::Single);
    table_->setAccessibleName(QStringLiteral("Income sources and expenses"));
    caption->setBuddy(table_);
    // This date is where a date field opens on a cell that holds no real date, such as an end cell
    // showing "--".
    const CalendarDate today = dateOf(now_);
    whatif::setUpTable(*table_, QDate(today.year, today.month, today.day));
    // itemChanged fires for the window's own writes as well as the user's; cellChanged tells them
    // apart through filling_.
    connect(table_, &QTableWidget::itemChanged, this, &WhatIfWindow::cellChanged);
    column.addWidget(caption);
    column.addWidget(table_);
}

void WhatIfWindow::buildScenarioRow(QVBoxLayout& column)
{
    QPushButton* add = button(id::kAdd, QStringLiteral("&Add.."));
    auto* addMenu = new QMenu(add);
    addMenu->addAction(QStringLiteral("&Income.."), this, [this] { addEntry(ListKind::Incomes); });
    addMenu->addAction(
        QStringLiteral("&Expense.."), this, [this] { addEntry(ListKind::Expenses); });
    add->setMenu(addMenu);
    QPushButton* open = button(id::kOpenScenario, QStringLiteral("&Open Scenario.."));
    connect(open, &QPushButton::clicked, this, &WhatIfWindow::openScenario);
    QPushButton* save = button(id::kSaveScenario, QStringLiteral("&Save Scenario.."));
    connect(save, &QPushButton::clicked, this, &WhatIfWindow::saveScenario);
    auto* row = new QHBoxLayout;
    row->addWidget(add);
    row->addStretch();
    row->addWidget(open);
    row->addWidget(save);
    column.addLayout(row);
}

// Shown only while the what-if is out of date; hidden, it takes no room.
void WhatIfWindow::buildNoticeRow(QVBoxLayout& column)
{
    notice_ = addLabel(this, id::kNotice, {},
        QStringLiteral("The profile has changed since this what-if was begun."),
        Qt::AlignLeft | Qt::AlignVCenter);
    startAgain_ = button(id::kStartAgain, QStringLiteral("Start A&gain"));
    connect(startAgain_, &QPushButton::clicked, this, &WhatIfWindow::startAgainAsked);
    showOutdated(false);
    auto* row = new QHBoxLayout;
    row->addWidget(notice_, 1);
    row->addWidget(startAgain_);
    column.addLayout(row);
}

void WhatIfWindow::buildAnswer(QVBoxLayout& column)
{
    answer_ = new ForecastAnswer(
        { id::kChart, id::kLowestToday, id::kLowestWithChanges, id::kAccounts }, this);
    // The stretch of 1 gives the answer any height the other rows leave over.
    column.addWidget(answer_, 1);
}

void WhatIfWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Sizes come from the font, so the table is measured again whenever the window's font changes.
    if (event->type() == QEvent::FontChange && table_)
        whatif::fitTable(*table_);
}

void WhatIfWindow::fillTable()
{
    // While filling, showRowOf neither triggers cellChanged nor widens columns row by row;
    // fitTable measures every row once at the end.
    filling_ = true;
    // For example, 3 income sources, 2 expenses and 1 addition make 6 rows.
    table_->setRowCount(entryRows() + static_cast<int>(draft_.additions().size()));
    for (int row = 0; row < table_->rowCount(); ++row)
        showRowOf(row);
    filling_ = false;
    whatif::fitTable(*table_);
}

// The income sources come first, then the expenses, then the additions.
int WhatIfWindow::entryRows() const
{
    return recordCount(draft_.profile(), ListKind::Incomes)
        + recordCount(draft_.profile(), ListKind::Expenses);
}

// Indexes are 1-based within a list. With 3 incomes and 2 expenses, row 0 is income 1, row 3 is
// expense 1, and row 5 is nothing, meaning an addition.
std::optional<EntryPlace> WhatIfWindow::placeOfRow(int row) const
{
    const int incomes = recordCount(draft_.profile(), ListKind::Incomes);
    if (row < incomes)
        return EntryPlace { ListKind::Incomes, row + 1 };
    if (row < entryRows())
        return EntryPlace { ListKind::Expenses, row - incomes + 1 };
    return std::nullopt;
}

// Meaningful only for rows past the entry rows: with 5 entry rows, row 5 is addition 0.
std::size_t WhatIfWindow::additionOfRow(int row) const
{
    return static_cast<std::size_t>(row - entryRows());
}

void WhatIfWindow::showRowOf(int row)
{
    // The flag is saved and restored rather than cleared, so a call from fillTable leaves the
    // fill's suppression in place; only a row shown on its own is widened at once.
    const bool wasFilling = filling_;
    filling_ = true;
    whatif::RowView view;
    if (const std::optional<EntryPlace> place = placeOfRow(row)) {
        view.list = listText(place->list, false);
        view.entry = draft_.entry(*place);
        // The original comes from the draft's profile, not the draft's entry, so the table can
        // mark each cell the what-if changed.
        view.original = place->list == ListKind::Incomes
            ? draft_.profile().incomes.record(place->index)
            : draft_.profile().expenses.record(place->index);
        view.included = draft_.isIncluded(*place);
    } else {
        const auto& addition = draft_.additions().at(additionOfRow(row));
        view.list = listText(addition.addition.list, true);
        view.entry = addition.addition.entry;
        // An addition has nothing to differ from, so none of its cells is marked as changed.
        view.original = view.entry;
        view.included = addition.included;
        view.added = true;
    }
    whatif::showRow(*table_, row, view);
    filling_ = wasFilling;
    if (!filling_)
        whatif::widenToFit(*table_, row);
}

void WhatIfWindow::cellChanged(QTableWidgetItem* item)
{
    if (filling_)
        return;
    const int row = item->row();
    if (item->column() == whatif::kIncluded) {
        // The check toggles whether the row's record or addition counts in the scenario; it
        // changes no values.
        const bool included = item->checkState() == Qt::Checked;
        if (const std::optional<EntryPlace> place = placeOfRow(row))
            draft_.setIncluded(*place, included);
        else
            draft_.setAdditionIncluded(additionOfRow(row), included);
    } else {
        entryCellChanged(row, item->column(), item->text());
    }
    // The row is shown from the draft even after a rejected edit, which puts the cell back to the
    // value the draft still holds.
    showRowOf(row);
    showAnswer();
}

void WhatIfWindow::entryCellChanged(int row, int column, const QString& text)
{
    // An amount that does not read whole is dropped; the draft keeps its earlier amount.
    if (column == whatif::kAmount && !amountTextReadsWhole(prompts_, text))
        return;
    const std::optional<EntryPlace> place = placeOfRow(row);
    const RecurringEntry& was
        = place ? draft_.entry(*place) : draft_.additions().at(additionOfRow(row)).addition.entry;
    // `changed` is a copy, so writing it back through setEntry or setAddition does not alias
    // `was`.
    const RecurringEntry changed = whatif::withCell(was, column, text);
    // Only date edits can make the end precede the start, so only they are checked; the draft is
    // left as it was.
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
    // Apply is offered only when the scenario holds a change.
    apply_->setEnabled(!scenario.isEmpty());
    answer_->show(today_, answerScenario(draft_.profile(), today_, scenario, now_, days_));
}

void WhatIfWindow::addEntry(ListKind list)
{
    // The entry window opens in Add mode on no record, and its title gains " (What If)" to tell it
    // from the main window's.
    dialogs_.openEntry(list, DialogMode::Add, kNoRecord, draft_.profile(), dateOf(now_));
    const EntryWindow which
        = list == ListKind::Incomes ? EntryWindow::Incomes : EntryWindow::Expenses;
    if (QDialog* window = dialogs_.window(which))
        window->setWindowTitle(window->windowTitle() + QStringLiteral(" (What If)"));
}

bool WhatIfWindow::submitEntry(const EntrySubmission& submission)
{
    // Additions are the last rows, so the new one is appended after the current last row.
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
    // An empty path means the user chose no file.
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
    // Asking comes before the file prompt, so a refusal leaves the draft untouched without opening
    // any file dialog.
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
    // The draft is built on latest_, the profile as it is now, not on the profile the current
    // draft began from; a scenario naming records this profile lacks fails here.
    Result<ScenarioDraft> loaded = ScenarioDraft::fromScenario(latest_, read.value());
    if (!loaded.ok()) {
        prompts_.message(Tone::Error, QStringLiteral("Open Scenario"),
            QStringLiteral("\"%1\" does not fit this profile: %2").arg(path, loaded.reason()),
            Buttons::Ok);
        return;
    }
    setDraft(std::move(loaded).value());
}

bool WhatIfWindow::startWith(const Scenario& scenario)
{
    if (!discardAllowed())
        return false;
    Result<ScenarioDraft> made = ScenarioDraft::fromScenario(latest_, scenario);
    if (!made.ok()) {
        prompts_.message(Tone::Error, kTitle, made.reason(), Buttons::Ok);
        return false;
    }
    setDraft(std::move(made).value());
    return true;
}

void WhatIfWindow::setDraft(ScenarioDraft draft)
{
    // The old draft is kept only to compare against the new one.
    const ScenarioDraft before = std::exchange(draft_, std::move(draft));
    today_ = forecastDays(draft_.profile(), now_, days_);
    // Each new draft is built on latest_, so it is never out of date.
    showOutdated(false);
    // The fast path needs both drafts without changes and the same list sizes, so every row still
    // shows the same record; anything else, such as an addition, refills the table.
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
        // Every row below entryRows() maps to a record, so the optional always holds a value here.
        const EntryPlace place = *placeOfRow(row);
        // A pointer to member picks the income or the expense list, so one comparison serves both.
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

void WhatIfWindow::setDaysAhead(int days)
{
    // Asking again for the same horizon changes nothing and costs no new forecast.
    if (days == days_)
        return;
    days_ = days;
    // Only the baseline and the answer change; the draft and the table are kept.
    today_ = forecastDays(draft_.profile(), now_, days_);
    showAnswer();
}

void WhatIfWindow::profileChanged(const Profile& profile)
{
    // A profile whose records match those already known changes nothing, not even the notice.
    if (sameRecords(profile, latest_))
        return;
    latest_ = profile;
    // If the records came back to those the draft was made on, the what-if fits again and the
    // notice goes; an empty draft simply follows the profile; otherwise the user's changes are
    // kept and the notice shows.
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
    // An outdated what-if is not applied; the user is pointed to Start Again instead.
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
    // The change list is built against the draft's profile, the one the scenario was made on.
    const Result<ChangeList> made = scenarioChanges(draft_.profile(), scenario);
    if (!made.ok()) {
        prompts_.message(Tone::Error, kTitle, made.reason(), Buttons::Ok);
        return;
    }
    // The window closes first: applying changes the profile, which would
    // otherwise tell this window its what-if is out of date.
    dialogs_.closeAll();
    hide();
    applier_.applyChanges(made.value(), kTitle);
}

bool WhatIfWindow::discardAllowed()
{
    // A draft without changes has nothing to lose, so no question is asked.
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
    // Any entry windows Add opened are closed with the what-if.
    dialogs_.closeAll();
    QDialog::reject();
}

} // namespace cashvane
