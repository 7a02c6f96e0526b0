/*
 * Builds and fills the table of what a statement's recurring findings hold. rowSources fixes the
 * order of the rows, and fillFoundTable writes each row through showSeries or showSpending, then
 * greys the rows the user cannot add. A series row takes its tick, name and amount from the
 * caller's ImportRow list, which is indexed by the series' place in findings.found and not by
 * table row, so the sources vector is the only link from a row back to its series. setUpFoundTable
 * sets the column count and headings, so it has to run before any fill, and showUserChoice later
 * rewrites only the user's three cells of a filled row.
 */
#include "FoundTable.h"

#include "engine/recurring/CycleFit.h"
#include "model/Choices.h"
#include "statement/Amounts.h"
#include "ui/controls/ColourContrast.h"

#include <QHeaderView>
#include <QTableWidget>

namespace cashvane::importing {

namespace {

struct Heading {
    const char* text;
    const char* tip;
};

// setUpFoundTable reads entry k as the heading of column k, so the entries must keep the order of
// the Column enum.
constexpr Heading kHeadings[kColumnCount] = {
    { "Add", "Ticked rows are added to the plan by Apply" },
    { "Name", "The name the entry is listed under; double-click or F2 to change it" },
    { "Category", "The category the entry is filed under" },
    { "Cycle", "How often the payment recurs in the statement" },
    { "Amount",
        "The amount of one payment, the middle one where they differ; double-click or F2 to "
        "change it" },
    { "First seen", "The first payment of the series in the statement" },
    { "Times", "How many payments the statement holds" },
    { "In the plan", "The entry of the plan that already is this series" },
};

// Only the first character is raised, so "weekly" becomes "Weekly" and the rest keeps its case;
// empty text comes back unchanged.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Without ItemIsEditable, the table's edit triggers never open an editor on this cell, so
// double-click and typing do nothing here.
QTableWidgetItem* fixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* editedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    return item;
}

// The item is checkable but not editable, so its tick is the only thing the user can change in it.
QTableWidgetItem* tickItem(bool ticked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    return item;
}

QString listedCategory(const FoundSeries& series)
{
    // The title of the series' first entry is used, and "--" is shown when the series has no
    // entries.
    return series.entries.empty() ? QStringLiteral("--") : series.entries.front().title;
}

void showSeries(QTableWidget& table, int row, const FoundSeries& series, const ImportRow& user,
    const QString& inPlanName)
{
    // A series that canImport rejects gets a blank fixed cell in place of a tick, and its name and
    // amount are fixed, so nothing in its row can be changed.
    const bool importable = canImport(series);
    table.setItem(row, kTicked, importable ? tickItem(user.ticked) : fixedItem({}));
    // Name and amount come from the user's ImportRow and not from the series, so a refill keeps
    // what the user typed.
    table.setItem(row, kName, importable ? editedItem(user.name) : fixedItem(user.name));
    table.setItem(row, kCategory, fixedItem(listedCategory(series)));
    QString cycle = capitalised(cycleName(series.cycle));
    if (series.cycle == Cycle::Quarterly && importable)
        cycle += QStringLiteral(" (4 yearly entries)");
    table.setItem(row, kCycle, fixedItem(cycle));
    QTableWidgetItem* amount = importable ? editedItem(amountCellText(user.amount))
                                          : fixedItem(amountCellText(user.amount));
    // quieten fills only empty tooltips, so this tip survives when the row is greyed later.
    if (series.variable)
        amount->setToolTip(QStringLiteral("The payments differ; this is the middle one"));
    table.setItem(row, kAmount, amount);
    table.setItem(row, kFirstSeen, fixedItem(dateText(series.first)));
    table.setItem(row, kOccurrences, fixedItem(QString::number(series.occurrences)));
    // An ended series shows its last payment and an importable one in the plan shows the plan's
    // name; other rows leave the note empty.
    QString note;
    if (!importable)
        note = QStringLiteral("Ended after %1").arg(dateText(series.last));
    else if (series.inPlan)
        note = QStringLiteral("In the plan as %1").arg(inPlanName);
    table.setItem(row, kInPlan, fixedItem(note));
}

void showSpending(QTableWidget& table, int row, const RegularSpending& spending)
{
    table.setItem(row, kTicked, fixedItem({}));
    table.setItem(row, kName, fixedItem(spending.name));
    table.setItem(row, kCategory, fixedItem(QStringLiteral("--")));
    table.setItem(row, kCycle, fixedItem(QStringLiteral("No fixed day")));
    table.setItem(
        row, kAmount, fixedItem(QStringLiteral("%1 a week").arg(amountCellText(spending.perWeek))));
    table.setItem(row, kFirstSeen, fixedItem(dateText(spending.first)));
    table.setItem(row, kOccurrences, fixedItem(QString::number(spending.occurrences)));
    table.setItem(row, kInPlan, fixedItem(QStringLiteral("Spending, for information")));
}

// The rows for information read as quieter than the rest, and still read.
void quieten(QTableWidget& table, int row, const QString& tip)
{
    const QPalette palette = table.palette();
    // The grey is derived from the table's own text and base colours, so it follows whatever
    // palette the table has.
    const QColor quiet = quietShade(palette.color(QPalette::Text), palette.color(QPalette::Base));
    for (int column = 0; column < kColumnCount; ++column) {
        // Every cell of the row is assumed to exist, which holds because showSeries and
        // showSpending both set all kColumnCount columns first.
        QTableWidgetItem* item = table.item(row, column);
        item->setForeground(quiet);
        if (item->toolTip().isEmpty())
            item->setToolTip(tip);
    }
}

} // namespace

std::vector<RowSource> rowSources(const RecurringFindings& findings)
{
    std::vector<RowSource> sources;
    // There are two passes over found, importable series first, and each pass keeps the findings'
    // order. With found [A ended, B, C] and one spending S, the sources are Series 1, Series 2,
    // Series 0, Spending 0.
    for (const bool importable : { true, false }) {
        for (std::size_t k = 0; k < findings.found.size(); ++k) {
            if (canImport(findings.found[k]) == importable)
                sources.push_back({ RowSource::Kind::Series, k });
        }
    }
    for (std::size_t k = 0; k < findings.spending.size(); ++k)
        sources.push_back({ RowSource::Kind::Spending, k });
    return sources;
}

void setUpFoundTable(QTableWidget& table)
{
    table.setColumnCount(kColumnCount);
    for (int column = 0; column < kColumnCount; ++column) {
        auto* heading = new QTableWidgetItem(QString::fromUtf8(kHeadings[column].text));
        heading->setToolTip(QString::fromUtf8(kHeadings[column].tip));
        table.setHorizontalHeaderItem(column, heading);
    }
    // AnyKeyPressed lets typing on a selected editable cell start its editor; fixed cells still
    // refuse.
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    table.horizontalHeader()->setStretchLastSection(true);
}

void fillFoundTable(QTableWidget& table, const RecurringFindings& findings,
    const std::vector<RowSource>& sources, const std::vector<ImportRow>& rows,
    const std::vector<QString>& inPlanNames)
{
    table.setRowCount(static_cast<int>(sources.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        // The sources decide each row's content, and rows and inPlanNames are read at the series'
        // index, so both need one entry for each found series. at() throws when an index is out of
        // range.
        const RowSource& source = sources[static_cast<std::size_t>(row)];
        if (source.kind == RowSource::Kind::Spending) {
            showSpending(table, row, findings.spending.at(source.index));
            quieten(table, row,
                QStringLiteral("Payments with no fixed day or amount, for information: a plan "
                               "cannot hold them as an entry"));
            continue;
        }
        const FoundSeries& series = findings.found.at(source.index);
        showSeries(table, row, series, rows.at(source.index), inPlanNames.at(source.index));
        if (!canImport(series))
            quieten(table, row,
                QStringLiteral("This series has stopped, so it is not added; for information"));
    }
    table.resizeColumnsToContents();
}

void showUserChoice(QTableWidget& table, int row, const ImportRow& user)
{
    QTableWidgetItem* tick = table.item(row, kTicked);
    // The tick is rewritten only where the cell is checkable, so an ended series' blank cell stays
    // blank. These writes raise itemChanged, so the caller has to guard against treating them as
    // user edits.
    if (tick->flags() & Qt::ItemIsUserCheckable)
        tick->setCheckState(user.ticked ? Qt::Checked : Qt::Unchecked);
    table.item(row, kName)->setText(user.name);
    table.item(row, kAmount)->setText(amountCellText(user.amount));
}

QString amountCellText(Cents cents)
{
    return formatCents(cents);
}

QString dateText(QDate date)
{
    // An invalid date, such as an unset one, shows as "--".
    return date.isValid() ? date.toString(QStringLiteral("dd / MM / yyyy")) : QStringLiteral("--");
}

} // namespace cashvane::importing
