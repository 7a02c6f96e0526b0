/*
 * Builds the window that shows the first rows of a CSV file split into columns and asks which
 * column holds the date, the amount or debit and credit, and the payee, plus the date order and
 * whether the first row is a header. The constructor builds every control, then fills it from the
 * question's suggestion. showHeaderRow relabels the table and every column list whenever the
 * header box changes. updateOk re-checks the choice after each change to a column list or the box,
 * and choice() reads the controls back, both for that check and for the caller.
 */
#include "CsvColumnsDialog.h"

#include "ui/controls/LayoutFont.h"
#include "ui/controls/WindowSpacing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace cashvane {

namespace {

// The data of each "--" item and what chosen() returns for a list with nothing selected, so -1
// means no column everywhere in the dialog.
constexpr int kNoColumn = -1;

// Both flags set asks for the columns and the order, askColumns alone asks for the columns, and
// every other case, including neither flag, gets the date-order text.
QString reasonText(const CsvQuestion& question)
{
    if (question.askColumns && question.askDateOrder)
        return QStringLiteral("The file does not say which column holds the date and which the "
                              "amount, nor the order of its dates. Please choose them.");
    if (question.askColumns)
        return QStringLiteral("The file does not say which column holds the date and which the "
                              "amount. Please choose them.");
    return QStringLiteral("Every date in the file reads both day first and month first. Please "
                          "choose their order.");
}

// The accessible name is the caption with its mnemonic '&' and its ':' removed, so "&Date:" reads
// as "Date". The buddy lets the caption's mnemonic move focus to the list.
QComboBox* addChoice(QWidget* parent, QFormLayout& form, const QString& name,
    const QString& caption, const QString& tip)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    list->setAccessibleName(QString(caption).remove(u'&').remove(u':'));
    auto* label = new QLabel(caption, parent);
    label->setBuddy(list);
    form.addRow(label, list);
    return list;
}

// findData gives -1 for a value no item carries, which leaves the list with no selection. The date
// list has no "--" item, so a suggested date of -1 shows as empty.
void select(QComboBox& list, int value)
{
    list.setCurrentIndex(list.findData(value));
}

// An empty selection and the "--" item both come out as kNoColumn.
int chosen(const QComboBox& list)
{
    return list.currentIndex() < 0 ? kNoColumn : list.currentData().toInt();
}

} // namespace

CsvColumnsDialog::CsvColumnsDialog(
    const QString& path, const CsvQuestion& question, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , question_(question)
{
    setObjectName(QStringLiteral("csvColumns"));
    setWindowTitle(QStringLiteral("Choose the Columns"));
    // Before any control exists, so each is built and sized in it.
    setFont(layoutFont());
    // Must run before showSuggestion, which selects among the items buildControls adds.
    buildControls(path);
    showSuggestion(question.suggested);
}

// The file and why it is asked about, its rows, the choices, then OK and
// Cancel: the order Tab takes.
void CsvColumnsDialog::buildControls(const QString& path)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kWindowMargin, kWindowMargin, kWindowMargin, kWindowMargin);
    column->setSpacing(kControlSpacing);

    auto* file = new QLabel(QFileInfo(path).fileName(), this);
    file->setObjectName(QStringLiteral("csvFile"));
    file->setToolTip(path);
    file->setTextFormat(Qt::PlainText);
    QFont bold = file->font();
    bold.setBold(true);
    file->setFont(bold);
    column->addWidget(file);
    auto* reason = new QLabel(reasonText(question_), this);
    reason->setWordWrap(true);
    column->addWidget(reason);

    rows_ = new QTableWidget(this);
    rows_->setObjectName(QStringLiteral("csvRows"));
    rows_->setToolTip(QStringLiteral("The first rows of the file, split into its columns"));
    rows_->setAccessibleName(QStringLiteral("First rows"));
    rows_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows_->setSelectionBehavior(QAbstractItemView::SelectColumns);
    rows_->setSelectionMode(QAbstractItemView::SingleSelection);
    rows_->setWordWrap(false);
    rows_->setColumnCount(question_.columnCount);
    auto* rowsCaption = new QLabel(QStringLiteral("First ro&ws:"), this);
    rowsCaption->setBuddy(rows_);
    column->addWidget(rowsCaption);
    column->addWidget(rows_, 1);

    auto* form = new QFormLayout;
    form->setSpacing(kControlSpacing);
    date_ = addChoice(this, *form, QStringLiteral("csvDate"), QStringLiteral("&Date:"),
        QStringLiteral("The column with the date each transaction was booked"));
    amount_ = addChoice(this, *form, QStringLiteral("csvAmount"), QStringLiteral("&Amount:"),
        QStringLiteral("The column with each amount, negative for money out; or choose a debit "
                       "and a credit column instead"));
    debit_ = addChoice(this, *form, QStringLiteral("csvDebit"), QStringLiteral("D&ebit:"),
        QStringLiteral("The column with the money paid out, where the file splits the amounts"));
    credit_ = addChoice(this, *form, QStringLiteral("csvCredit"), QStringLiteral("C&redit:"),
        QStringLiteral("The column with the money paid in, where the file splits the amounts"));
    payee_ = addChoice(this, *form, QStringLiteral("csvPayee"), QStringLiteral("&Payee:"),
        QStringLiteral("The column naming who was paid, or who paid"));
    // Only the optional lists get "--", and it goes first, so the user can never set the date list
    // back to no column.
    for (QComboBox* optional : { amount_, debit_, credit_, payee_ })
        optional->addItem(QStringLiteral("--"), kNoColumn);
    // Each column is added with empty text and its index as data. showHeaderRow supplies the text,
    // and findData finds the item by index whatever its text or position.
    for (int c = 0; c < question_.columnCount; ++c) {
        for (QComboBox* list : { date_, amount_, debit_, credit_, payee_ })
            list->addItem(QString(), c);
    }
    dateOrder_
        = addChoice(this, *form, QStringLiteral("csvDateOrder"), QStringLiteral("Date &order:"),
            QStringLiteral("The order of the day, the month and the year in the file's dates"));
    // Each item's data is the DateOrder value as an int, which choice() casts back.
    dateOrder_->addItem(
        QStringLiteral("Day / Month / Year"), static_cast<int>(DateOrder::DayMonthYear));
    dateOrder_->addItem(
        QStringLiteral("Month / Day / Year"), static_cast<int>(DateOrder::MonthDayYear));
    dateOrder_->addItem(QStringLiteral("Year-Month-Day"), static_cast<int>(DateOrder::Iso));
    headerRow_ = new QCheckBox(QStringLiteral("&First row is a header"), this);
    headerRow_->setObjectName(QStringLiteral("csvHeaderRow"));
    headerRow_->setToolTip(QStringLiteral(
        "Whether the first row names the columns rather than holding a transaction"));
    form->addRow(headerRow_);
    column->addLayout(form);
    repeated_ = new QLabel(this);
    repeated_->setObjectName(QStringLiteral("csvRepeated"));
    repeated_->setWordWrap(true);
    repeated_->setTextFormat(Qt::PlainText);
    // Kept in the layout while empty, so the window does not jump as it shows.
    repeated_->setMinimumHeight(repeated_->fontMetrics().height());
    column->addWidget(repeated_);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok"));
    ok_->setToolTip(QStringLiteral("Read the file with these columns"));
    ok_->setDefault(true);
    ok_->setMinimumWidth(kLeastButtonWidth);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Leave the file unread"));
    cancel->setMinimumWidth(kLeastButtonWidth);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(ok_);
    closing->addWidget(cancel);
    column->addSpacing(kControlSpacing);
    column->addLayout(closing);

    // Only the column lists and the header box rerun updateOk; changing the date order does not.
    for (QComboBox* list : { date_, amount_, debit_, credit_, payee_ })
        connect(list, &QComboBox::currentIndexChanged, this, &CsvColumnsDialog::updateOk);
    // After the names are shown again, as the message names the column.
    connect(headerRow_, &QCheckBox::toggled, this, &CsvColumnsDialog::showHeaderRow);
    connect(headerRow_, &QCheckBox::toggled, this, &CsvColumnsDialog::updateOk);
}

void CsvColumnsDialog::showSuggestion(const CsvColumnChoice& suggested)
{
    select(*date_, suggested.date);
    select(*amount_, suggested.amount);
    select(*debit_, suggested.debit);
    select(*credit_, suggested.credit);
    select(*payee_, suggested.payee);
    select(*dateOrder_, static_cast<int>(suggested.dateOrder));
    // setChecked emits toggled only when the state changes, so showHeaderRow is called directly to
    // label the table even when the box keeps its state.
    headerRow_->setChecked(suggested.headerRow);
    showHeaderRow();
    updateOk();
}

// With a header, its names head the table and the choices; without, the
// columns are numbered and the first row is a row like the others.
void CsvColumnsDialog::showHeaderRow()
{
    // A checked box with no first rows still numbers the columns, and it keeps the row count below
    // from going negative.
    const bool header = headerRow_->isChecked() && !question_.firstRows.empty();
    const QStringList names = header ? question_.firstRows.front() : QStringList();
    QStringList headings;
    for (int c = 0; c < question_.columnCount; ++c) {
        const QString name = names.value(c);
        // names.value(c) is empty past the header row's end, so a short or blank header falls back
        // to a number counted from 1; e.g. an empty third name gives "Column 3".
        headings.push_back(name.isEmpty() ? QStringLiteral("Column %1").arg(c + 1) : name);
    }
    rows_->setHorizontalHeaderLabels(headings);
    for (QComboBox* list : { date_, amount_, debit_, credit_, payee_ }) {
        for (int c = 0; c < question_.columnCount; ++c)
            list->setItemText(list->findData(c), headings[c]);
    }
    // With a header, the first row appears only as headings; e.g. 5 first rows give 4 table rows.
    const std::size_t skipped = header ? 1 : 0;
    rows_->setRowCount(static_cast<int>(question_.firstRows.size() - skipped));
    for (std::size_t r = skipped; r < question_.firstRows.size(); ++r) {
        const QStringList& fields = question_.firstRows[r];
        for (int c = 0; c < question_.columnCount; ++c)
            rows_->setItem(static_cast<int>(r - skipped), c, new QTableWidgetItem(fields.value(c)));
    }
    rows_->resizeColumnsToContents();
}

// A column chosen twice is said here, where it can be mended, rather than
// by the reader once the window has gone.
void CsvColumnsDialog::updateOk()
{
    // Any one of amount, debit or credit is enough, so a file with only a debit column can be
    // accepted.
    const bool amount = chosen(*amount_) >= 0 || chosen(*debit_) >= 0 || chosen(*credit_) >= 0;
    // The message names the repeated column by its text in the date list, which holds every
    // column, so findData always finds it there.
    const std::optional<RepeatedCsvColumn> repeated = repeatedCsvColumn(choice());
    repeated_->setText(repeated ? QStringLiteral("\"%1\" is chosen for both the %2 and the %3.")
                                      .arg(date_->itemText(date_->findData(repeated->column)),
                                          repeated->firstRole, repeated->secondRole)
                                : QString());
    // OK needs a date column, an amount-like column and no column used for two roles.
    ok_->setEnabled(chosen(*date_) >= 0 && amount && !repeated);
}

// Read fresh from the controls each time, so it reflects every edit up to the moment of the call.
CsvColumnChoice CsvColumnsDialog::choice() const
{
    CsvColumnChoice choice;
    choice.date = chosen(*date_);
    choice.amount = chosen(*amount_);
    choice.debit = chosen(*debit_);
    choice.credit = chosen(*credit_);
    choice.payee = chosen(*payee_);
    choice.headerRow = headerRow_->isChecked();
    choice.dateOrder = static_cast<DateOrder>(dateOrder_->currentData().toInt());
    return choice;
}

} // namespace cashvane
