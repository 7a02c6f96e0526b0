#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTreeWidget;
class QWidget;

// The kinds of control the program's windows are built from. Each is placed
// at a fixed position in its parent and named "control-<id>", so the dispatch,
// the tests and desktop tools can find it; the parent owns it, and the order
// of the calls is the order Tab moves through the controls. What the
// controls show is filled in elsewhere.
namespace cashvane {

QString controlName(int id);

struct Column {
    QString heading;
    int width = 0;
};

enum class Selection { Single, Multiple };
enum class Border { None, Sunken };

// A frame with a caption; the controls drawn over it are its siblings.
QGroupBox* addGroupBox(QWidget* parent, int id, QRect geometry, const QString& caption);

QTabWidget* addTabPanel(QWidget* parent, int id, QRect geometry, const QStringList& pages);

// The page widget of a tab panel, on which that page's controls are placed.
QWidget* panelPage(QTabWidget* panel, int page);

// One line of text in a sunken border: centred in the main window, from the
// left in the entry windows.
QLabel* addLabel(
    QWidget* parent, int id, QRect geometry, const QString& text, Qt::Alignment alignment);

// The plain caption of the control that follows it, which takes its access
// key (QLabel::setBuddy).
QLabel* addCaption(QWidget* parent, int id, QRect geometry, const QString& text);

// A picture drawn from its top-left corner.
QLabel* addPicture(QWidget* parent, int id, QRect geometry, const QImage& picture, Border border);

QTreeWidget* addTree(QWidget* parent, int id, QRect geometry);

// A list in report layout: headings, whole-row selection, grid lines. The
// selection stays in force but is not highlighted while the list has no focus.
QTableWidget* addList(QWidget* parent, int id, QRect geometry, const std::vector<Column>& columns,
    Selection selection);

// The record number the first selected row of a list shows (row r shows
// record r + 1), or 0 when no row is selected.
int selectedRecord(const QTableWidget& list);

QPushButton* addButton(QWidget* parent, int id, QRect geometry, const QString& caption);

// The quick report: editable rich text that scrolls both ways, on a white
// page in any palette.
QTextEdit* addReportView(QWidget* parent, int id, QRect geometry);

QLineEdit* addTextField(QWidget* parent, int id, QRect geometry, const QString& text);
// A drop-down list of fixed choices.
QComboBox* addChoiceList(QWidget* parent, int id, QRect geometry);
QCheckBox* addCheckBox(QWidget* parent, int id, QRect geometry, const QString& caption);

} // namespace cashvane
