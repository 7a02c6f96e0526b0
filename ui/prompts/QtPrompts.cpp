#include "QtPrompts.h"

#include "CsvColumnsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

namespace cashvane {

namespace {

QMessageBox::Icon iconOf(Tone tone)
{
    switch (tone) {
    case Tone::Information:
        break;
    case Tone::Question:
        return QMessageBox::Question;
    case Tone::Error:
        return QMessageBox::Critical;
    }
    return QMessageBox::Information;
}

QMessageBox::StandardButtons buttonsOf(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok:
        break;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Closing a box by its frame or Escape counts as its most cautious answer.
Answer answerOf(int button, Buttons buttons)
{
    switch (button) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        break;
    }
    if (buttons == Buttons::YesNo)
        return Answer::No;
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

} // namespace

QString qtFileFilter(const QString& filter)
{
    QStringList qtFilters;
    for (const QString& one : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        const qsizetype bar = one.indexOf(QLatin1Char('|'));
        qtFilters.push_back(bar < 0 ? one.trimmed()
                                    : QStringLiteral("%1 (%2)").arg(
                                        one.left(bar).trimmed(), one.mid(bar + 1).trimmed()));
    }
    return qtFilters.join(QStringLiteral(";;"));
}

QString dialogStartPath(const QString& initialPath)
{
    const QFileInfo info(initialPath);
    if (info.fileName().contains(QLatin1Char('*')) || info.fileName().contains(QLatin1Char('?')))
        return info.path();
    return initialPath;
}

Answer QtPrompts::message(Tone tone, const QString& title, const QString& text, Buttons buttons)
{
    QMessageBox box(iconOf(tone), title, text, buttonsOf(buttons), parent_);
    return answerOf(box.exec(), buttons);
}

QString QtPrompts::inputText(const QString& title, const QString& prompt, const QString& initial)
{
    bool accepted = false;
    const QString text
        = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, initial, &accepted);
    return accepted ? text : QString();
}

// A name that does not exist yet opens too: it becomes a new, empty session
// file, written at the first save. So the dialog takes any name, and only
// its folder must exist. Qt's own dialog is used everywhere, because a
// desktop's native open dialog accepts existing files alone.
QString QtPrompts::openFileName(
    const QString& title, const QString& initialPath, const QString& filter)
{
    QFileDialog dialog(parent_, title, dialogStartPath(initialPath), qtFileFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    while (dialog.exec() == QDialog::Accepted) {
        const QString chosen = dialog.selectedFiles().value(0);
        const QFileInfo file(chosen);
        if (file.absoluteDir().exists())
            return chosen;
        QMessageBox::warning(&dialog, title,
            QStringLiteral("The folder \"%1\" does not exist.\nPlease choose a folder that exists.")
                .arg(QDir::toNativeSeparators(file.absolutePath())));
    }
    return {};
}

// The program asks its own questions about replacing a file, if any.
QString QtPrompts::saveFileName(
    const QString& title, const QString& initialPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent_, title, dialogStartPath(initialPath),
        qtFileFilter(filter), nullptr, QFileDialog::DontConfirmOverwrite);
}

std::optional<CsvColumnChoice> QtPrompts::chooseCsvColumns(
    const QString& path, const CsvQuestion& question)
{
    CsvColumnsDialog dialog(path, question, parent_);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

} // namespace cashvane
