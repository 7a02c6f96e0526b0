#pragma once

#include "FoundTable.h"
#include "ImportActions.h"

#include "engine/import/ImportDraft.h"
#include "ui/prompts/Prompts.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QVBoxLayout;

// The Import Statement window: what a bank statement proposes for the plan,
// what the plan expected that the bank never saw, and the bank's balance
// beside the plan's, with what the ticked changes would do to the forecast.
// Nothing changes until Apply, which hands the change list to the commands
// as one Undo step; Try in What If hands the additions on to be adjusted
// there. Cancel (and Escape) asks first only when a row was edited by hand.
namespace cashvane {

class ForecastAnswer;

class ImportWindow final : public QDialog {
public:
    // `fileName` names the statement in the window, as the user knows it.
    ImportWindow(ImportDraft draft, const QString& fileName, Prompts& prompts,
        ImportActions& actions, QWidget* parent);
    ~ImportWindow() override;

    const ImportDraft& draft() const { return draft_; }

    // The buttons and the account choice.
    void apply();
    void tryInWhatIf();
    void reject() override;
    void chooseAccount(int account);

private:
    void closeEvent(QCloseEvent* event) override;
    void buildControls(const QString& summary);
    QVBoxLayout* buildFound();
    QWidget* buildCheck();
    QHBoxLayout* buildButtons();
    QPushButton* button(int id, const QString& caption, const QString& tip);
    std::vector<QString> inPlanNames() const;
    void fillFound();
    void fitTables();
    void foundCellChanged(QTableWidgetItem* item);
    void amountTyped(std::size_t series, const QString& text);
    void showCheck();
    void showBalance();
    void showMissing();
    void showAnswer();
    QString accountName() const;

    ImportDraft draft_;
    Prompts& prompts_;
    ImportActions& actions_;
    std::vector<importing::RowSource> sources_;
    bool filling_ = false;

    QTableWidget* found_ = nullptr;
    QComboBox* account_ = nullptr;
    QLabel* balance_ = nullptr;
    QTableWidget* missing_ = nullptr;
    QLabel* noneMissing_ = nullptr;
    QCheckBox* takeBalance_ = nullptr;
    ForecastAnswer* answer_ = nullptr;
    QPushButton* apply_ = nullptr;
    QPushButton* tryInWhatIf_ = nullptr;
};

} // namespace cashvane
