#pragma once

#include "ui/prompts/Prompts.h"

// A benchmark asks nothing: every question is answered as Cancel, every
// file dialog left.
namespace cashvane::bench {

class UnaskedPrompts : public Prompts {
public:
    Answer message(Tone, const QString&, const QString&, Buttons) override
    {
        return Answer::Cancel;
    }
    QString inputText(const QString&, const QString&, const QString&) override { return {}; }
    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<CsvColumnChoice> chooseCsvColumns(const QString&, const CsvQuestion&) override
    {
        return std::nullopt;
    }
};

} // namespace cashvane::bench
