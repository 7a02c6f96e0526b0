#pragma once

#include "statement/CsvQuestion.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

// "Choose the Columns": the first rows of a CSV file the program cannot read
// on its own, and the choice of which column holds the date, the amount (or
// the debit and the credit) and the payee, of the date order and of whether
// the first row is a header. It opens on the question's suggestion; OK is
// open once a date and an amount column are chosen, each column for one thing
// only. Whether the choice fits the rows is left to the reader, which says
// why where it does not.
namespace cashvane {

class CsvColumnsDialog final : public QDialog {
public:
    CsvColumnsDialog(const QString& path, const CsvQuestion& question, QWidget* parent = nullptr);

    // The choice as the window shows it now.
    CsvColumnChoice choice() const;

private:
    void buildControls(const QString& path);
    void showSuggestion(const CsvColumnChoice& suggested);
    void showHeaderRow();
    void updateOk();

    CsvQuestion question_;
    QTableWidget* rows_ = nullptr;
    QComboBox* date_ = nullptr;
    QComboBox* amount_ = nullptr;
    QComboBox* debit_ = nullptr;
    QComboBox* credit_ = nullptr;
    QComboBox* payee_ = nullptr;
    QComboBox* dateOrder_ = nullptr;
    QCheckBox* headerRow_ = nullptr;
    QLabel* repeated_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace cashvane
