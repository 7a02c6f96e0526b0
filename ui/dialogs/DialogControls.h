#pragma once

#include "EntryWindow.h"
#include "model/Calendar.h"
#include "model/Profile.h"
#include "ui/prompts/Prompts.h"

#include <QRect>
#include <QSize>
#include <QString>

class QComboBox;
class QDialog;
class QLineEdit;
class QLabel;
class QPushButton;

// What the entry windows add to the controls every window is built from: the
// fixed-size window itself, the caption of a field, Submit and Cancel, and
// the account and date choice lists.
namespace cashvane {

// A fixed-size window with a title bar but no close, minimise or maximise
// box, owned by no other window and centred on the screen.
void setUpWindow(QDialog& window, EntryWindow number, QSize clientSize, const QString& title);

// The caption before a field, in a sunken border.
QLabel* addFieldLabel(QDialog& window, int id, QRect geometry, const QString& caption);
// The Submit button is the default one, so Enter submits; Escape cancels
// through the dialog itself.
QPushButton* addSubmitButton(QDialog& window, int id, QRect geometry);
QPushButton* addCancelButton(QDialog& window, int id, QRect geometry);

// Whether the amount typed in the field is read as it stands (isWholeAmount).
// When it is not, a "Check Amount" message says what it would become, and the
// field is selected for the amount to be typed again.
bool amountReadsWhole(Prompts& prompts, QLineEdit& field);
// The same for a typed text, trimmed of blanks, without a field to select.
bool amountTextReadsWhole(Prompts& prompts, const QString& typed);

// Selects a position; one outside the list leaves it without selection.
void selectPosition(QComboBox& list, int position);

// The labels of every account, then "--", with the first item selected.
// Position p stands for account p + 1 and "--" for no account.
void fillAccountChoices(QComboBox& list, const Profile& profile);
// The account the selected item stands for; kNoRecord for "--" or no
// selection.
int chosenAccount(const QComboBox& list);
// Selects account k, or "--" for any k that names no account.
void selectAccount(QComboBox& list, int k);
// Refills the list after the accounts changed, keeping the account that was
// chosen. removedAccount is the number of a removed account, or kNoRecord:
// its own choice becomes "--" and the accounts after it move down one number.
void refillAccountChoices(QComboBox& list, const Profile& profile, int removedAccount);

void fillDayChoices(QComboBox& list, CalendarDate today);
void fillMonthChoices(QComboBox& list, CalendarDate today);
void fillYearChoices(QComboBox& list, CalendarDate today);

inline constexpr int kFirstYear = 1920;
inline constexpr int kLastYear = 2050;

} // namespace cashvane
