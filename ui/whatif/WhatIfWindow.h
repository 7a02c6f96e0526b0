#pragma once

#include "engine/forecast/DailyForecast.h"
#include "engine/scenario/ScenarioDraft.h"
#include "model/ChangeList.h"
#include "model/Profile.h"
#include "ui/answer/ChangeApplier.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/dialogs/Submission.h"
#include "ui/prompts/Prompts.h"

#include <QDialog>

#include <optional>

class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;
class QWidget;

// The What If window: changes to the income sources and expenses tried
// against the forecast, beside the main window, without touching the
// profile. Every edit shows at once what the changes do to the total's
// lowest point and to each account's first day over its limit, over as many
// days as the Forecast page looks ahead. Apply hands the what-if's change
// list to the commands, which make it as one Undo step; Close (and Escape)
// throws it away, asking first when it holds changes.
namespace cashvane {

class ForecastAnswer;

class WhatIfWindow final : public QDialog, private SubmissionHandler {
public:
    // `now` dates the forecasts and the entry windows Add opens; the
    // forecasts look `days` ahead.
    WhatIfWindow(const Profile& profile, CalendarTime now, int days, Prompts& prompts,
        ChangeApplier& applier, QWidget* parent);
    ~WhatIfWindow() override;

    const ScenarioDraft& draft() const { return draft_; }
    // Whether the profile changed since the what-if was begun.
    bool isOutdated() const { return outdated_; }
    CalendarTime now() const { return now_; }
    int daysAhead() const { return days_; }
    // Looks `days` ahead from now on, as the Forecast page does after its
    // horizon is chosen again; the what-if is kept.
    void setDaysAhead(int days);

    // The profile as it is after a command: when its records are no longer
    // those the what-if was made for, the window says so and offers to
    // start again, or starts again at once when it holds no changes.
    void profileChanged(const Profile& profile);

    // The buttons.
    void addEntry(ListKind list);
    void openScenario();
    void saveScenario();
    void startAgain();
    // Begins again with a what-if made elsewhere, asking first when the
    // window holds changes; whether it did.
    bool startWith(const Scenario& scenario);
    // The Start Again button: asks before changes are thrown away.
    void startAgainAsked();
    void apply();
    void reject() override;

    const OpenDialogs& dialogs() const { return dialogs_; }

private:
    void changeEvent(QEvent* event) override;
    void buildControls();
    void buildTable(QVBoxLayout& column);
    void buildScenarioRow(QVBoxLayout& column);
    void buildNoticeRow(QVBoxLayout& column);
    void buildAnswer(QVBoxLayout& column);
    QPushButton* button(int id, const QString& caption);
    void fillTable();
    void showChangedRows(const Profile& shown);
    int entryRows() const;
    std::optional<EntryPlace> placeOfRow(int row) const;
    std::size_t additionOfRow(int row) const;
    void showRowOf(int row);
    void showAnswer();
    void cellChanged(QTableWidgetItem* item);
    void entryCellChanged(int row, int column, const QString& text);
    bool discardAllowed();
    void setDraft(ScenarioDraft draft);
    void showOutdated(bool outdated);

    bool submitEntry(const EntrySubmission& submission) override;
    bool submitAccount(const AccountSubmission&) override { return true; }
    bool submitTransaction(const TransactionSubmission&) override { return true; }

    Prompts& prompts_;
    ChangeApplier& applier_;
    CalendarTime now_;
    int days_;
    ScenarioDraft draft_;
    DailyForecast today_;
    Profile latest_; // the profile as it is now, for Start Again
    bool outdated_ = false;
    bool filling_ = false;
    OpenDialogs dialogs_;

    QTableWidget* table_ = nullptr;
    QWidget* notice_ = nullptr;
    QPushButton* startAgain_ = nullptr;
    ForecastAnswer* answer_ = nullptr;
    QPushButton* apply_ = nullptr;
};

} // namespace cashvane
