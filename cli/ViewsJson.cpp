/*
 * Turns one recalculation result into a JSON object with one key per view. Small helpers convert
 * each kind of value: texts to strings, colours to triples, and rows, tree items, report fields
 * and chart slices to arrays or objects.
 */
#include "ViewsJson.h"

namespace cashvane::cli {

namespace {

Json text(const QString& value)
{
    // The Qt string goes out as a standard string in UTF-8.
    return value.toStdString();
}

Json colour(const QColor& value)
{
    // Only red, green and blue are written; the alpha channel is dropped.
    return Json::array({ value.red(), value.green(), value.blue() });
}

Json row(const ListRow& cells)
{
    Json array = Json::array();
    for (const QString& cell : cells)
        array.push_back(text(cell));
    return array;
}

Json treeItem(const TreeItem& item)
{
    return { { "depth", item.depth }, { "text", text(item.text) },
        { "colour", item.colour ? colour(*item.colour) : Json(nullptr) } };
}

Json colouredRow(const ColouredRow& value)
{
    // Only the cells and background are written; the row's weekEnding and week values stay out of
    // the JSON.
    return { { "cells", row(value.cells) }, { "background", colour(value.background) } };
}

Json reportField(const ReportField& field)
{
    return { { "line", field.line }, { "column", field.column }, { "text", text(field.text) } };
}

Json chartSlice(const ChartSlice& slice)
{
    return { { "value", slice.value }, { "label", text(slice.label) },
        { "colour", colour(slice.colour) } };
}

} // namespace

Json viewsToJson(const RecalculationResult& r)
{
    return {
        { "profileNameLabel", text(r.profileNameLabel) },
        { "dateLabel", text(r.dateLabel) },
        { "history", jsonArrayOf(r.history, row) },
        { "summaryTree", jsonArrayOf(r.summaryTree, treeItem) },
        { "expenseTotals", jsonArrayOf(r.expenseTotals, row) },
        { "outlook", jsonArrayOf(r.outlook, colouredRow) },
        { "income", jsonArrayOf(r.income, row) },
        { "expenses", jsonArrayOf(r.expenses, row) },
        { "banking", jsonArrayOf(r.banking, row) },
        { "projection", jsonArrayOf(r.projection, colouredRow) },
        { "reportFields", jsonArrayOf(r.reportFields, reportField) },
        { "chartSlices", jsonArrayOf(r.chartSlices, chartSlice) },
    };
}

} // namespace cashvane::cli
