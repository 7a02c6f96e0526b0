/*
 * Shows an ImportDraft, which holds all of the window's state: the found table, the chosen
 * account's balance check and missing payments, and the forecast with the ticked changes. Each
 * user action goes to the draft first: cell edits through foundCellChanged, the account through
 * chooseAccount, and the balance tick through its checkbox. The views are then redrawn from the
 * draft, with showCheck for the balance and missing payments and showAnswer for the forecast and
 * the two buttons' states. filling_ marks writes the window makes itself into the found table, so
 * the itemChanged they raise is not fed back into the draft. Apply and Try in What If hand the
 * result to ImportActions; Cancel and the close button go through reject.
 */
#include "ImportWindow.h"

#include "engine/import/ImportAmounts.h"
#include "model/Choices.h"
#include "model/Money.h"
#include "ui/answer/ForecastAnswer.h"
#include "ui/controls/ControlIds.h"
#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"
#include "ui/controls/WholeTextTips.h"
#include "ui/controls/WindowSpacing.h"
#include "ui/dialogs/DialogControls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace cashvane {

namespace {

namespace id = control::importing;

// In pixels, this is the most fitTables asks as the found table's minimum width; wider contents
// scroll sideways instead.
constexpr int kWidestFound = 760;
constexpr int kFoundRows = 12;
constexpr int kMissingRows = 6;
// The title doubles as the caption of every message and as the origin passed with applied changes.
const QString kTitle = kImportOrigin;

QString summaryText(const QString& fileName, const ImportedStatement& statement)
{
    // Exactly one line reads "1 transaction". The date range is added only when the first date is
    // valid, so a statement without dates shows just "name: N transactions".
    const QString lines = statement.lines.size() == 1
        ? QStringLiteral("1 transaction")
        : QStringLiteral("%1 transactions").arg(statement.lines.size());
    if (!statement.first.isValid())
        return QStringLiteral("%1: %2").arg(fileName, lines);
    return QStringLiteral("%1: %2 from %3 to %4")
        .arg(fileName, lines, importing::dateText(statement.first),
            importing::dateText(statement.last));
}

QString moneyOfCents(Cents cents)
{
    return moneyText(amountOfCents(cents));
}

QString balanceText(const BalanceCheck& check)
{
    const QString bank
        = QStringLiteral("The bank's balance on %1: %2.")
              .arg(importing::dateText(check.statementDate), moneyOfCents(check.statementBalance));
    // Without a plan balance or a difference, only the bank's sentence is shown, followed by the
    // note that the plan's is not a number.
    if (!check.planBalance || !check.difference)
        return bank + QStringLiteral(" The plan's balance is not a number.");
    return bank
        + QStringLiteral(" The plan's: %1. Difference: %2.")
              .arg(moneyOfCents(*check.planBalance), moneyOfCents(*check.difference));
}

QTableWidgetItem* shownItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

// sources_ is built from draft_ in the initialiser list, which works only because draft_ is
// declared before sources_ in the class.
ImportWindow::ImportWindow(ImportDraft draft, const QString& fileName, Prompts& prompts,
    ImportActions& actions, QWidget* parent)
    : QDialog(parent, Qt::Window)
    , draft_(std::move(draft))
    , prompts_(prompts)
    , actions_(actions)
    , sources_(importing::rowSources(draft_.findings()))
{
    setObjectName(QStringLiteral("import-statement"));
    setWindowTitle(kTitle);
    // Before any control exists, so each is built and sized in it.
    setFont(layoutFont());
    setWindowModality(Qt::ApplicationModal);
    // buildControls creates every widget the next calls dereference. fitTables comes after
    // fillFound because it adds up column widths sized to the filled contents, and showAnswer
    // comes after showCheck so the buttons see the balance tick as showBalance left it in the
    // draft.
    buildControls(summaryText(fileName, draft_.statement()));
    fillFound();
    fitTables();
    selectAccount(*account_, draft_.account());
    showCheck();
    showAnswer();
    resize(sizeHint());
}

ImportWindow::~ImportWindow() = default;

QPushButton* ImportWindow::button(int id, const QString& caption, const QString& tip)
{
    QPushButton* made = addButton(this, id, {}, caption);
    // The minimum width keeps the three buttons at least kLeastButtonWidth wide whatever their
    // caption.
    made->setMinimumWidth(kLeastButtonWidth);
    made->setToolTip(tip);
    return made;
}

// The statement's name and size over the two columns: on the left what was
// found and how it checks against the plan, on the right the answer; the
// buttons under both.
void ImportWindow::buildControls(const QString& summary)
{
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    window->setSpacing(kControlSpacing);
    window->addWidget(addLabel(this, id::kSummary, {}, summary, Qt::AlignLeft));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(2 * kControlSpacing);
    auto* left = buildFound();
    left->addWidget(buildCheck());
    columns->addLayout(left, 1);
    answer_ = new ForecastAnswer(
        { id::kChart, id::kLowestToday, id::kLowestWithChanges, id::kAccounts }, this);
    columns->addWidget(answer_);
    // A stretch factor of 1 gives the two columns all spare height, while the summary and the
    // buttons keep their own.
    window->addLayout(columns, 1);
    window->addLayout(buildButtons());
}

QVBoxLayout* ImportWindow::buildFound()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(kControlSpacing);
    QLabel* caption
        = addCaption(this, id::kFoundLabel, {}, QStringLiteral("&Found in the statement"));
    found_ = addList(this, id::kFound, {}, {}, Selection::Single);
    found_->setAccessibleName(QStringLiteral("Found in the statement"));
    importing::setUpFoundTable(*found_);
    showWholeTextsOnHover(*found_);
    caption->setBuddy(found_);
    // Every setItem or setText on this table raises itemChanged, which is why fills and redraws
    // set filling_.
    connect(found_, &QTableWidget::itemChanged, this, &ImportWindow::foundCellChanged);
    column->addWidget(caption);
    column->addWidget(found_, 1);
    return column;
}

QWidget* ImportWindow::buildCheck()
{
    QGroupBox* box
        = addGroupBox(this, id::kCheckBox, {}, QStringLiteral("Checked against the plan"));
    QLabel* accountCaption = addCaption(box, id::kAccountLabel, {}, QStringLiteral("Acc&ount:"));
    account_ = addChoiceList(box, id::kAccount, {});
    account_->setToolTip(
        QStringLiteral("The account the statement is of; its entries are charged to it"));
    fillAccountChoices(*account_, draft_.profile());
    accountCaption->setBuddy(account_);
    // QComboBox::activated fires only on a user's choice, so selectAccount inside chooseAccount
    // does not call this again.
    connect(
        account_, &QComboBox::activated, this, [this] { chooseAccount(chosenAccount(*account_)); });
    balance_ = addLabel(box, id::kBalance, {}, {}, Qt::AlignLeft);
    balance_->setWordWrap(true);
    QLabel* missingCaption = addCaption(
        box, id::kMissingLabel, {}, QStringLiteral("E&xpected but not in the statement"));
    missing_ = addList(
        box, id::kMissing, {}, { { "Name", 0 }, { "Amount", 0 }, { "Due", 0 } }, Selection::Single);
    missing_->setAccessibleName(QStringLiteral("Expected but not in the statement"));
    missing_->setToolTip(QStringLiteral("Payments of the plan due in the statement's days that "
                                        "no transaction within 4 days and 10% paid"));
    missing_->horizontalHeader()->setStretchLastSection(true);
    showWholeTextsOnHover(*missing_);
    missingCaption->setBuddy(missing_);
    noneMissing_ = addLabel(box, id::kNoneMissing, {}, {}, Qt::AlignLeft);
    takeBalance_ = addCheckBox(box, id::kTakeBalance, {}, {});
    takeBalance_->setToolTip(
        QStringLiteral("Apply also sets the account's balance in the plan to the bank's"));
    // toggled also fires on setChecked from code; showBalance blocks it while it resets the tick.
    connect(takeBalance_, &QCheckBox::toggled, this, [this](bool taken) {
        draft_.setBalanceTaken(taken);
        showAnswer();
    });

    auto* accountRow = new QHBoxLayout;
    accountRow->addWidget(accountCaption);
    accountRow->addWidget(account_, 1);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(kControlSpacing);
    column->addLayout(accountRow);
    column->addWidget(balance_);
    column->addWidget(missingCaption);
    column->addWidget(missing_);
    column->addWidget(noneMissing_);
    column->addWidget(takeBalance_);
    return box;
}

QHBoxLayout* ImportWindow::buildButtons()
{
    apply_ = button(id::kApply, QStringLiteral("&Apply"),
        QStringLiteral("Makes the ticked changes in the plan, as one step Undo takes back"));
    apply_->setDefault(true);
    connect(apply_, &QPushButton::clicked, this, &ImportWindow::apply);
    tryInWhatIf_ = button(id::kTryInWhatIf, QStringLiteral("Try in &What If"),
        QStringLiteral("Opens the What If window with the ticked entries, to adjust them there"));
    connect(tryInWhatIf_, &QPushButton::clicked, this, &ImportWindow::tryInWhatIf);
    QPushButton* cancel = button(id::kCancel, QStringLiteral("&Cancel"),
        QStringLiteral("Closes the window; the plan stays as it is"));
    connect(cancel, &QPushButton::clicked, this, &ImportWindow::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(apply_);
    row->addWidget(tryInWhatIf_);
    row->addWidget(cancel);
    return row;
}

// The names the plan's own entries are listed under, for "In the plan as".
std::vector<QString> ImportWindow::inPlanNames() const
{
    // One name per found series, empty where the series is not in the plan, keeps the index in
    // step with the draft's rows for fillFoundTable.
    std::vector<QString> names;
    for (const FoundSeries& series : draft_.findings().found) {
        QString name;
        if (series.inPlan) {
            const RecordList<RecurringEntry>& list = series.inPlan->list == ListKind::Incomes
                ? draft_.profile().incomes
                : draft_.profile().expenses;
            name = entryName(list.record(series.inPlan->index));
        }
        names.push_back(name);
    }
    return names;
}

void ImportWindow::fillFound()
{
    filling_ = true;
    importing::fillFoundTable(*found_, draft_.findings(), sources_, draft_.rows(), inPlanNames());
    filling_ = false;
}

// The found series show every column without scrolling sideways, as far as
// the window can be that wide, and twelve rows; the payments missing show six,
// as most statements miss fewer.
void ImportWindow::fitTables()
{
    // The height is the frame on both sides, plus the header's height, plus the given number of
    // default-height rows.
    const auto rowsHigh = [](const QTableWidget& table, int rows) {
        return 2 * table.frameWidth() + table.horizontalHeader()->sizeHint().height()
            + rows * table.verticalHeader()->defaultSectionSize();
    };
    found_->setMinimumHeight(rowsHigh(*found_, kFoundRows));
    // This is a maximum, so more than six missing payments scroll inside the table.
    missing_->setMaximumHeight(rowsHigh(*missing_, kMissingRows));
    // Room for the vertical scroll bar is always counted, shown or not. The sum is then capped, so
    // columns adding up to 900 still give a minimum of 760.
    int width = 2 * found_->frameWidth() + found_->verticalScrollBar()->sizeHint().width();
    if (found_->verticalHeader()->isVisible())
        width += found_->verticalHeader()->width();
    for (int column = 0; column < found_->columnCount(); ++column)
        width += found_->columnWidth(column);
    found_->setMinimumWidth(std::min(width, kWidestFound));
}

void ImportWindow::foundCellChanged(QTableWidgetItem* item)
{
    // Writes made by fillFound and by the redraw below are not user edits.
    if (filling_)
        return;
    const importing::RowSource& source = sources_.at(static_cast<std::size_t>(item->row()));
    // Spending rows have no cells the user can edit, and they have no ImportRow.
    if (source.kind != importing::RowSource::Kind::Series)
        return;
    const std::size_t series = source.index;
    switch (item->column()) {
    case importing::kTicked:
        draft_.setTicked(series, item->checkState() == Qt::Checked);
        break;
    case importing::kName:
        // A name that is empty once trimmed is ignored, and the redraw below puts the previous
        // name back in the cell.
        if (const QString name = item->text().trimmed(); !name.isEmpty())
            draft_.setName(series, name);
        break;
    case importing::kAmount:
        amountTyped(series, item->text());
        break;
    // Other columns are fixed, so nothing is redrawn for them.
    default:
        return;
    }
    // The row is redrawn from the draft, so an accepted edit shows as the draft holds it and a
    // refused one shows the old value again.
    filling_ = true;
    importing::showUserChoice(*found_, item->row(), draft_.rows().at(series));
    filling_ = false;
    showAnswer();
}

void ImportWindow::amountTyped(std::size_t series, const QString& text)
{
    // When this check fails, the draft keeps its amount, and the caller's redraw restores the old
    // amount in the cell.
    if (!amountTextReadsWhole(prompts_, text))
        return;
    const std::optional<Cents> cents = centsOfAmount(parseAmount(text.trimmed()));
    // An empty result from centsOfAmount is reported to the user as an amount too large.
    if (!cents) {
        prompts_.message(Tone::Error, QStringLiteral("Check Amount"),
            QStringLiteral("\"%1\" is too large for an amount. Type the amount of one payment.")
                .arg(text.trimmed()),
            Buttons::Ok);
        return;
    }
    draft_.setAmount(series, *cents);
}

void ImportWindow::chooseAccount(int account)
{
    draft_.setAccount(account);
    // The combo box is set here too, so a call from outside the window also shows the chosen
    // account.
    selectAccount(*account_, account);
    showCheck();
    showAnswer();
}

QString ImportWindow::accountName() const
{
    const int k = draft_.account();
    // Accounts are numbered from 1 to bankCount; any other number, kNoRecord included, gives "--".
    if (k < 1 || k > draft_.profile().bankCount())
        return QStringLiteral("--");
    return draft_.profile().accounts.record(k).accountName;
}

void ImportWindow::showCheck()
{
    showBalance();
    showMissing();
}

void ImportWindow::showBalance()
{
    const std::optional<BalanceCheck> check = draft_.balanceCheck();
    if (draft_.account() == kNoRecord)
        balance_->setText(QStringLiteral("Cash has no bank's balance to check against."));
    else if (!check)
        balance_->setText(
            QStringLiteral("The statement gives no closing balance to check against."));
    else
        balance_->setText(balanceText(*check));
    // The blocker stops setChecked from reaching the toggled handler while the tick is reset.
    const QSignalBlocker quiet(takeBalance_);
    // The tick survives only while a check exists. Writing the result back clears the draft's flag
    // as well, so moving to an account without a closing balance and back shows the tick unset.
    takeBalance_->setChecked(check && draft_.balanceTaken());
    draft_.setBalanceTaken(takeBalance_->isChecked());
    takeBalance_->setEnabled(check.has_value());
    takeBalance_->setText(check ? QStringLiteral("&Set the balance of %1 to %2")
                                      .arg(accountName(), moneyOfCents(check->statementBalance))
                                : QStringLiteral("&Set the balance to the bank's"));
}

void ImportWindow::showMissing()
{
    const std::vector<MissingPayment> missing = draft_.missingPayments();
    missing_->setRowCount(static_cast<int>(missing.size()));
    for (int row = 0; row < missing_->rowCount(); ++row) {
        const MissingPayment& payment = missing[static_cast<std::size_t>(row)];
        missing_->setItem(row, 0, shownItem(payment.name));
        auto* amount = shownItem(importing::amountCellText(payment.amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        missing_->setItem(row, 1, amount);
        missing_->setItem(row, 2, shownItem(importing::dateText(payment.due)));
    }
    missing_->resizeColumnsToContents();
    // Exactly one of the missing table and its "none missing" label is visible at a time.
    missing_->setVisible(!missing.empty());
    noneMissing_->setVisible(missing.empty());
    noneMissing_->setText(draft_.account() == kNoRecord
            ? QStringLiteral("Cash payments are not looked for in a bank's statement.")
            : QStringLiteral("Everything the plan expected in these days is in the statement."));
}

void ImportWindow::showAnswer()
{
    const Scenario additions = draft_.additions();
    // Apply also makes a balance setting on its own, while What If takes entries only, so Try in
    // What If needs additions.
    apply_->setEnabled(!additions.isEmpty() || draft_.balanceSetting().has_value());
    tryInWhatIf_->setEnabled(!additions.isEmpty());
    answer_->show(draft_.today(), draft_.answer());
}

void ImportWindow::apply()
{
    const Result<ChangeList> made = draft_.changes();
    // A change list that cannot be made is reported with the draft's reason, and the window stays
    // open.
    if (!made.ok()) {
        prompts_.message(Tone::Error, kTitle, made.reason(), Buttons::Ok);
        return;
    }
    // An empty list closes nothing; the window stays as it is.
    if (made.value().empty())
        return;
    hide();
    actions_.applyChanges(made.value(), kImportOrigin);
    accept();
}

void ImportWindow::tryInWhatIf()
{
    const Scenario additions = draft_.additions();
    if (additions.isEmpty())
        return;
    // The note is shown but does not stop the hand-over: What If receives the additions without
    // the balance setting.
    if (draft_.balanceSetting()) {
        prompts_.message(Tone::Information, kTitle,
            QStringLiteral("The What If window tries entries only: the balance of %1 is left "
                           "as it is there.")
                .arg(accountName()),
            Buttons::Ok);
    }
    // The window closes only when What If took the additions; otherwise the draft stays here.
    if (actions_.tryInWhatIf(additions))
        accept();
}

// The program closes the window only when it is ending without questions,
// and then it asks none; the user's close button asks as Cancel does.
void ImportWindow::closeEvent(QCloseEvent* event)
{
    // A close from the window system goes through QDialog::closeEvent, which calls the overridden
    // reject, so it asks as Cancel does and keeps the window when refused. A close made by the
    // program skips reject's question.
    if (event->spontaneous()) {
        QDialog::closeEvent(event);
        return;
    }
    QDialog::reject();
    event->accept();
}

void ImportWindow::reject()
{
    // The question is asked only when the draft holds edits, and any answer but Yes keeps the
    // window open.
    if (draft_.isEdited()
        && prompts_.message(Tone::Question, kTitle,
               QStringLiteral("Discard what was changed in this import?"), Buttons::YesNo)
            != Answer::Yes)
        return;
    QDialog::reject();
}

} // namespace cashvane
