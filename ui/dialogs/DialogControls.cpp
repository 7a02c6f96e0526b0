/*
 * Builds the pieces every entry window shares: a fixed-size window centred on the primary screen,
 * field captions, Submit and Cancel buttons, a check that a typed amount is read exactly as
 * written, and the account and date choice lists. The account list follows one layout: item p
 * stands for account p + 1, and a trailing "--" means no account. fillAccountChoices creates that
 * layout, and chosenAccount, selectAccount and refillAccountChoices depend on it. Date lists map
 * positions to day 1, month 1 and kFirstYear.
 */
#include "DialogControls.h"

#include "ui/controls/Controls.h"
#include "ui/controls/LayoutFont.h"

#include "model/Choices.h"
#include "model/Money.h"

#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace cashvane {

void setUpWindow(QDialog& window, EntryWindow number, QSize clientSize, const QString& title)
{
    // The number comes from the enum, so EntryWindow::Expenses gives "window-2".
    window.setObjectName(QStringLiteral("window-%1").arg(static_cast<int>(number)));
    // With CustomizeWindowHint, only the listed hints show, so the title bar has no close,
    // minimise or maximise button.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::MSWindowsFixedSizeDialogHint);
    window.setWindowTitle(title);
    window.setFixedSize(clientSize);
    window.setFont(layoutFont());
    // primaryScreen can be null when there is no screen, and then the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame({}, clientSize);
        // A 384 by 392 window on a 1920 by 1040 available area centres at (959, 519), so its
        // top-left is (768, 324).
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

QLabel* addFieldLabel(QDialog& window, int id, QRect geometry, const QString& caption)
{
    return addLabel(&window, id, geometry, caption, Qt::AlignLeft | Qt::AlignVCenter);
}

QPushButton* addSubmitButton(QDialog& window, int id, QRect geometry)
{
    auto* button = addButton(&window, id, geometry, QStringLiteral("&Submit"));
    // As the default button, it is clicked by Enter.
    button->setDefault(true);
    return button;
}

QPushButton* addCancelButton(QDialog& window, int id, QRect geometry)
{
    auto* button = addButton(&window, id, geometry, QStringLiteral("&Cancel"));
    // reject hides the dialog and does not destroy it.
    QObject::connect(button, &QPushButton::clicked, &window, &QDialog::reject);
    return button;
}

bool amountTextReadsWhole(Prompts& prompts, const QString& typed)
{
    const QString trimmed = typed.trimmed();
    // The trimmed text is both the text checked and the text quoted back, together with the value
    // parseAmount would give it.
    if (isWholeAmount(trimmed))
        return true;
    prompts.message(Tone::Information, QStringLiteral("Check Amount"),
        QStringLiteral("\"%1\" would be read as %2. Type amounts with a point for decimals, "
                       "like 12.50.")
            .arg(trimmed, moneyText(parseAmount(trimmed))),
        Buttons::Ok);
    return false;
}

bool amountReadsWhole(Prompts& prompts, QLineEdit& field)
{
    if (amountTextReadsWhole(prompts, field.text()))
        return true;
    // The whole text is selected, so the next keystroke replaces the rejected amount.
    field.setFocus();
    field.selectAll();
    return false;
}

void selectPosition(QComboBox& list, int position)
{
    // Any position outside 0 to count - 1, such as a stored day of 0 giving -1, becomes -1, which
    // leaves the list with no selection.
    list.setCurrentIndex(position >= 0 && position < list.count() ? position : -1);
}

void fillAccountChoices(QComboBox& list, const Profile& profile)
{
    list.clear();
    // Accounts are numbered from 1, so account k goes in at position k - 1.
    for (int k = 1; k <= profile.bankCount(); ++k)
        list.addItem(accountLabel(profile.accounts.record(k), k));
    list.addItem(QStringLiteral("--"));
    // When there are no accounts, the first item is "--".
    list.setCurrentIndex(0);
}

// "--" is always the last item, so the accounts are the items before it.
int chosenAccount(const QComboBox& list)
{
    const int position = list.currentIndex();
    // With 3 accounts there are 4 items: position 2 gives account 3, while position 3 ("--") and
    // -1 both give kNoRecord.
    return position >= 0 && position < list.count() - 1 ? position + 1 : kNoRecord;
}

void selectAccount(QComboBox& list, int k)
{
    const int accounts = list.count() - 1;
    // With 3 accounts, k = 2 selects position 1, and any k outside 1 to 3 selects position 3, the
    // "--".
    list.setCurrentIndex(k >= 1 && k <= accounts ? k - 1 : accounts);
}

void refillAccountChoices(QComboBox& list, const Profile& profile, int removedAccount)
{
    // This is read before the refill, because fillAccountChoices always selects item 0.
    const bool noneSelected = list.currentIndex() < 0;
    int k = chosenAccount(list);
    // If account 2 was removed, a choice of 2 becomes "--", a choice of 4 becomes 3, and a choice
    // of 1 stays 1.
    if (removedAccount != kNoRecord && k == removedAccount)
        k = kNoRecord;
    else if (removedAccount != kNoRecord && k > removedAccount)
        --k;
    fillAccountChoices(list, profile);
    if (noneSelected)
        list.setCurrentIndex(-1);
    else
        selectAccount(list, k);
}

void fillDayChoices(QComboBox& list, CalendarDate today)
{
    // The list always holds 31 days, whatever the month. Today's day selects position day - 1.
    for (int day = 1; day <= 31; ++day)
        list.addItem(QString::number(day));
    selectPosition(list, today.day - 1);
}

void fillMonthChoices(QComboBox& list, CalendarDate today)
{
    list.addItems(monthNames());
    selectPosition(list, today.month - 1);
}

void fillYearChoices(QComboBox& list, CalendarDate today)
{
    for (int year = kFirstYear; year <= kLastYear; ++year)
        list.addItem(QString::number(year));
    // Today's year 2024 selects position 104, and a year outside kFirstYear to kLastYear leaves no
    // selection.
    selectPosition(list, today.year - kFirstYear);
}

} // namespace cashvane
