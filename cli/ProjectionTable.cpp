#include "ProjectionTable.h"

namespace cashvane::cli {

namespace {

// The date the row's label shows, taken from the engine's value rather than
// read back from the two-digit year of the label.
QString isoDate(const CalendarDate& date)
{
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'));
}

// A projection list row is: number, label, income, expenditure, balance and
// accumulated balance; the label gives way to the ISO date.
QStringList projectionRecord(const ColouredRow& row)
{
    QStringList fields = row.cells;
    fields[1] = isoDate(row.weekEnding);
    return fields;
}

} // namespace

const QStringList& projectionColumns()
{
    static const QStringList columns = { QStringLiteral("week"), QStringLiteral("week_ending"),
        QStringLiteral("income"), QStringLiteral("expenditure"), QStringLiteral("balance"),
        QStringLiteral("accumulated_balance") };
    return columns;
}

QByteArray csvRecord(const QStringList& fields)
{
    QByteArray record;
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (f > 0)
            record += ',';
        QByteArray bytes = fields[f].toUtf8();
        if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\r')
            || bytes.contains('\n'))
            bytes = '"' + bytes.replace("\"", "\"\"") + '"';
        record += bytes;
    }
    return record + "\r\n";
}

QByteArray projectionCsv(const std::vector<ColouredRow>& rows)
{
    QByteArray csv = csvRecord(projectionColumns());
    for (const ColouredRow& row : rows)
        csv += csvRecord(projectionRecord(row));
    return csv;
}

Json projectionJson(const std::vector<ColouredRow>& rows)
{
    const QStringList& columns = projectionColumns();
    Json array = Json::array();
    for (const ColouredRow& row : rows) {
        const QStringList fields = projectionRecord(row);
        Json week = Json::object();
        week[columns[0].toStdString()] = fields[0].toInt();
        for (qsizetype c = 1; c < columns.size(); ++c)
            week[columns[c].toStdString()] = fields[c].toStdString();
        array.push_back(std::move(week));
    }
    return array;
}

} // namespace cashvane::cli
