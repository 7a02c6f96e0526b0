/*
 * Answers each prompt from one of four queues filled in advance by the chainable builders, and
 * records every prompt in shown before answering. Open and save dialogs draw from the same queue,
 * so paths must be scripted in the order in which those dialogs appear. A prompt with no scripted
 * answer fails the test without stopping it.
 */
#include "ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace cashvane::test {

namespace {

template <typename T> T next(std::deque<T>& script, const Shown& shown, T whenMissing)
{
    // ADD_FAILURE does not stop the test, which goes on with whenMissing as the answer.
    if (script.empty()) {
        ADD_FAILURE() << "unexpected " << shown.kind.toStdString() << " \""
                      << shown.title.toStdString() << "\": " << shown.text.toStdString();
        return whenMissing;
    }
    T value = script.front();
    script.pop_front();
    return value;
}

} // namespace

ScriptedPrompts& ScriptedPrompts::answer(Answer answer)
{
    answers_.push_back(answer);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::type(const QString& text)
{
    texts_.push_back(text);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::choose(const QString& path)
{
    paths_.push_back(path);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::chooseColumns(std::optional<CsvColumnChoice> choice)
{
    columns_.push_back(choice);
    return *this;
}

Answer ScriptedPrompts::message(Tone, const QString& title, const QString& text, Buttons buttons)
{
    shown.push_back({ "message", title, text, {} });
    // With no scripted answer, a message with only an Ok button gets Ok, and any other set of
    // buttons gets Cancel.
    return next(answers_, shown.back(), buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel);
}

QString ScriptedPrompts::inputText(const QString& title, const QString& prompt, const QString&)
{
    shown.push_back({ "input", title, prompt, {} });
    return next(texts_, shown.back(), QString());
}

QString ScriptedPrompts::openFileName(
    const QString& title, const QString& initialPath, const QString& filter)
{
    shown.push_back({ "open", title, initialPath, filter });
    return next(paths_, shown.back(), QString());
}

QString ScriptedPrompts::saveFileName(
    const QString& title, const QString& initialPath, const QString& filter)
{
    shown.push_back({ "save", title, initialPath, filter });
    return next(paths_, shown.back(), QString());
}

std::optional<CsvColumnChoice> ScriptedPrompts::chooseCsvColumns(
    const QString& path, const CsvQuestion& question)
{
    shown.push_back({ "columns", QStringLiteral("Choose the Columns"), path, {} });
    // The whole question is kept, in order, so a test can check what the column choice offered.
    csvQuestions.push_back(question);
    return next(columns_, shown.back(), std::optional<CsvColumnChoice>());
}

bool ScriptedPrompts::allAnswersUsed() const
{
    // True only when all four queues are empty, which lets a test catch answers that were scripted
    // but never asked for.
    return answers_.empty() && texts_.empty() && paths_.empty() && columns_.empty();
}

} // namespace cashvane::test
