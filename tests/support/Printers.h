#pragma once

#include <QColor>
#include <QString>

#include <ostream>

// Failure messages show texts and colours as they read, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& colour, std::ostream* out)
{
    *out << '(' << colour.red() << ", " << colour.green() << ", " << colour.blue() << ')';
}
