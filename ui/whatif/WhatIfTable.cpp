#include "WhatIfTable.h"

#include "model/Choices.h"
#include "model/Money.h"
#include "ui/controls/Controls.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace cashvane::whatif {

namespace {

const QString kDateFormat = QStringLiteral("dd / MM / yyyy");
const QString kNoDate = QStringLiteral("--");
// Before any date the entry windows offer, so it cannot be a real end date.
const QDate kNoDateValue(1900, 1, 1);
// How many rows the table shows before it scrolls.
constexpr int kShownRows = 11;
// The date a date field opened at.
const char* const kOpenedAt = "openedAt";

QString amountCellText(float amount)
{
    return moneyText(amount);
}

QString startCellText(const RecurringEntry& entry)
{
    return dateCellText(entry.startDay, entry.startMonth, entry.startYear);
}

// The cell texts of the editable columns, by column.
QString editableText(const RecurringEntry& entry, int column)
{
    switch (column) {
    case kFrequency:
        return frequencyCellText(entry.frequency);
    case kAmount:
        return amountCellText(entry.amount);
    case kStart:
        return startCellText(entry);
    case kEnd:
        return endCellText(entry);
    default:
        return {};
    }
}

QTableWidgetItem* fixedItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* includedItem(bool included)
{
    auto* item = new QTableWidgetItem();
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(included ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(QStringLiteral("Included in the what-if"));
    return item;
}

// Bold, and a tip with what the profile holds, when the what-if changes it;
// a row left out has its texts struck through.
QTableWidgetItem* editableItem(const RowView& view, int column)
{
    const QString text = editableText(view.entry, column);
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    const QString was = editableText(view.original, column);
    QFont font = item->font();
    if (!view.added && text != was) {
        font.setBold(true);
        item->setToolTip(QStringLiteral("Changed; the profile has %1").arg(was));
    }
    font.setStrikeOut(!view.included);
    item->setFont(font);
    return item;
}

// A date as the cell shows it ("02 / 12 / 2030") or as a person types it
// ("2/12/2030").
QDate cellDate(const QString& text)
{
    QString compact = text;
    compact.remove(u' ');
    return QDate::fromString(compact, QStringLiteral("d/M/yyyy"));
}

QDateEdit* newDateField(QWidget* parent, bool mayHaveNoDate)
{
    auto* field = new QDateEdit(parent);
    field->setDisplayFormat(kDateFormat);
    // The cell is its frame, as for the table's other editors; a frame
    // inside it would take the room of the year's last figures.
    field->setFrame(false);
    if (mayHaveNoDate) {
        field->setMinimumDate(kNoDateValue);
        field->setSpecialValueText(kNoDate);
        field->setToolTip(QStringLiteral("The earliest date, shown as --, is no end date"));
    }
    return field;
}

// The texts a column is made for beyond those it holds now: every
// frequency, an addition's list, an amount of five figures with a sign.
QStringList textsMadeFor(int column)
{
    switch (column) {
    case kList:
        return { QStringLiteral("New Income"), QStringLiteral("New Expense") };
    case kFrequency: {
        QStringList texts;
        for (const FrequencyChoice& choice : frequencyChoices())
            texts << choice.text;
        return texts;
    }
    case kAmount:
        return { QStringLiteral("-99999.99") };
    default:
        return {};
    }
}

// The width a cell needs for a text, set bold as a changed cell is: the item
// delegate's margin on each side and the grid line.
int cellWidth(const QTableWidget& table, const QString& text)
{
    QFont bold = table.font();
    bold.setBold(true);
    const int margin
        = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    return QFontMetrics(bold).horizontalAdvance(text) + 2 * margin + (table.showGrid() ? 1 : 0);
}

// The date field takes the cell's room: the whole date and its arrows.
int dateFieldWidth(const QTableWidget& table)
{
    const std::unique_ptr<QDateEdit> field(newDateField(nullptr, true));
    field->setFont(table.font());
    return field->sizeHint().width() + (table.showGrid() ? 1 : 0);
}

// What the column holds and its heading, then what it is made for.
int columnWidth(QTableWidget& table, int column)
{
    table.resizeColumnToContents(column);
    int width = table.columnWidth(column);
    for (const QString& text : textsMadeFor(column))
        width = std::max(width, cellWidth(table, text));
    if (column == kStart || column == kEnd)
        width = std::max(width, dateFieldWidth(table));
    return width;
}

} // namespace

QString frequencyCellText(FrequencyCode frequency)
{
    return frequencyChoices()[static_cast<std::size_t>(positionOfFrequency(frequency))].text;
}

QString dateCellText(int day, int month, int year)
{
    const QDate date(year, month, day);
    if (date.isValid())
        return date.toString(kDateFormat);
    // A stored date that is no real date is shown as it is stored.
    return QStringLiteral("%1 / %2 / %3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year);
}

QString endCellText(const RecurringEntry& entry)
{
    if (entry.noEndDate == 1)
        return kNoDate;
    return dateCellText(entry.endDay, entry.endMonth, entry.endYear);
}

void setUpTable(QTableWidget& table, QDate today)
{
    table.setSelectionBehavior(QAbstractItemView::SelectItems);
    table.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::SelectedClicked | QAbstractItemView::AnyKeyPressed);
    table.setItemDelegateForColumn(kFrequency, new FrequencyDelegate(&table));
    table.setItemDelegateForColumn(kStart, new DateDelegate(false, today, &table));
    table.setItemDelegateForColumn(kEnd, new DateDelegate(true, today, &table));
    fitTable(table);
}

namespace {

// The table is as wide as its columns, with room for the scroll bar whether
// it shows or not, so that a row more or less never narrows the columns.
void keepColumnsWhole(QTableWidget& table)
{
    int width = 0;
    for (int column = 0; column < kColumnCount; ++column)
        width += table.columnWidth(column);
    const int frame = 2 * table.frameWidth();
    table.setMinimumWidth(width + frame + table.verticalScrollBar()->sizeHint().width());
}

} // namespace

void fitTable(QTableWidget& table)
{
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 4);
    for (int column = 0; column < kColumnCount; ++column)
        table.setColumnWidth(column, columnWidth(table, column));
    keepColumnsWhole(table);
    const int frame = 2 * table.frameWidth();
    table.setFixedHeight(table.horizontalHeader()->sizeHint().height()
        + kShownRows * table.verticalHeader()->defaultSectionSize() + frame);
}

void widenToFit(QTableWidget& table, int row)
{
    bool widened = false;
    for (int column = 0; column < kColumnCount; ++column) {
        const QTableWidgetItem* item = table.item(row, column);
        if (!item)
            continue;
        const int grid = table.showGrid() ? 1 : 0;
        const int needed
            = std::max(table.sizeHintForIndex(table.model()->index(row, column)).width() + grid,
                cellWidth(table, item->text()));
        if (needed > table.columnWidth(column)) {
            table.setColumnWidth(column, needed);
            widened = true;
        }
    }
    if (widened)
        keepColumnsWhole(table);
}

void showRow(QTableWidget& table, int row, const RowView& view)
{
    table.setItem(row, kIncluded, includedItem(view.included));
    table.setItem(row, kList, fixedItem(view.list));
    QTableWidgetItem* name = fixedItem(entryName(view.entry));
    QFont font = name->font();
    font.setBold(view.added);
    font.setStrikeOut(!view.included);
    name->setFont(font);
    if (view.added)
        name->setToolTip(QStringLiteral("Added by the what-if"));
    table.setItem(row, kName, name);
    for (const int column : { kFrequency, kAmount, kStart, kEnd })
        table.setItem(row, column, editableItem(view, column));
}

RecurringEntry withCell(const RecurringEntry& entry, int column, const QString& text)
{
    RecurringEntry changed = entry;
    const QDate date = cellDate(text);
    switch (column) {
    case kFrequency:
        for (const FrequencyChoice& choice : frequencyChoices()) {
            if (choice.text == text)
                changed.frequency = choice.code;
        }
        break;
    case kAmount:
        changed.amount = parseAmount(text.trimmed());
        break;
    case kStart:
        if (date.isValid()) {
            changed.startDay = date.day();
            changed.startMonth = date.month();
            changed.startYear = date.year();
        }
        break;
    case kEnd:
        if (text == kNoDate) {
            changed.noEndDate = 1;
        } else if (date.isValid()) {
            changed.noEndDate = 0;
            changed.endDay = date.day();
            changed.endMonth = date.month();
            changed.endYear = date.year();
        }
        break;
    default:
        break;
    }
    return changed;
}

QWidget* FrequencyDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* list = new QComboBox(parent);
    for (const FrequencyChoice& choice : frequencyChoices())
        list->addItem(choice.text);
    return list;
}

void FrequencyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* list = static_cast<QComboBox*>(editor);
    list->setCurrentIndex(list->findText(index.data().toString()));
}

void FrequencyDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QComboBox*>(editor)->currentText());
}

DateDelegate::DateDelegate(bool mayHaveNoDate, QDate today, QObject* parent)
    : QStyledItemDelegate(parent)
    , mayHaveNoDate_(mayHaveNoDate)
    , today_(today)
{
}

QWidget* DateDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    return newDateField(parent, mayHaveNoDate_);
}

// A cell without an end date opens at the entry's start, where an end is
// most likely picked, not at the earliest date that stands for none.
void DateDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* field = static_cast<QDateEdit*>(editor);
    const QString text = index.data().toString();
    QDate date = cellDate(text);
    if (text == kNoDate)
        date = cellDate(index.siblingAtColumn(kStart).data().toString());
    field->setDate(date.isValid() ? date : today_);
    field->setProperty(kOpenedAt, field->date());
}

// A field left at the date it opened at leaves the cell as it was: opening
// the date field on "--" and leaving it gives the entry no end date.
void DateDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QDate date = static_cast<QDateEdit*>(editor)->date();
    if (date == editor->property(kOpenedAt).toDate())
        return;
    const bool none = mayHaveNoDate_ && date == kNoDateValue;
    model->setData(index, none ? kNoDate : date.toString(kDateFormat));
}

} // namespace cashvane::whatif
