#pragma once

#include "model/Records.h"

#include <QDate>
#include <QString>
#include <QStyledItemDelegate>

class QTableWidget;

// The What If window's table: one row for every income source and expense,
// then one for each entry the what-if adds. A row holds an "Included" check,
// the list, the name, and the cells a what-if may change: frequency, amount,
// start date and end date, each edited in place. A cell the what-if changes
// is shown bold, its tip saying what it was.
namespace cashvane::whatif {

enum Column : int { kIncluded, kList, kName, kFrequency, kAmount, kStart, kEnd, kColumnCount };

// What one row shows.
struct RowView {
    QString list; // "Income", "Expense", "New Income", "New Expense"
    RecurringEntry entry; // the values with the what-if's changes
    RecurringEntry original; // the values the profile holds; the entry itself for an addition
    bool included = true;
    bool added = false;
};

// `today` is where a date field opens on a cell that holds no real date.
void setUpTable(QTableWidget& table, QDate today);
// Sizes the rows and columns for the table's font and the texts it holds,
// and the table for them: every text, and the date field, shows whole.
void fitTable(QTableWidget& table);
// As fitTable, for one row shown afresh: its columns widen where its texts
// need it and never narrow, which spares measuring every row after each
// edit and keeps the columns from jumping while the user types.
void widenToFit(QTableWidget& table, int row);
void showRow(QTableWidget& table, int row, const RowView& view);

// The entry with the value the cell in `column` shows now; nothing for a
// column that is not edited in place. Amount cells must read whole.
RecurringEntry withCell(const RecurringEntry& entry, int column, const QString& text);

// The texts the cells show.
QString frequencyCellText(FrequencyCode frequency);
QString dateCellText(int day, int month, int year);
QString endCellText(const RecurringEntry& entry);

// Frequencies are chosen from the program's list.
class FrequencyDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

// Dates are picked in a date field; the end date's earliest value stands for
// "no end date" and shows as "--". A date field left at the date it opened
// at changes nothing.
class DateDelegate final : public QStyledItemDelegate {
public:
    DateDelegate(bool mayHaveNoDate, QDate today, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    bool mayHaveNoDate_;
    QDate today_;
};

} // namespace cashvane::whatif
