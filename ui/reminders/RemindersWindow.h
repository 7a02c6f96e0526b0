#pragma once

#include "engine/due/Reminders.h"
#include "ui/prompts/Prompts.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;

// The Reminders window: whether and how far ahead the desktop's
// notifications tell of the bills due, and whether they warn of an account
// going over its limit. OK keeps the settings in the settings file; Cancel
// (and Escape) leaves them as they were.
namespace cashvane {

class RemindersWindow final : public QDialog {
public:
    RemindersWindow(const QString& settingsFile, Prompts& prompts, QWidget* parent);

    // The settings as the window shows them now.
    ReminderSettings shown() const;

    void accept() override;

private:
    void buildControls(const ReminderSettings& settings);

    QString settingsFile_;
    Prompts& prompts_;
    QComboBox* billDays_ = nullptr;
    QCheckBox* overLimit_ = nullptr;
};

} // namespace cashvane
