#include "DialogTestSupport.h"
#include "ui/controls/Controls.h"

#include "ui/dialogs/DialogControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace cashvane::test {

namespace {

// qobject_cast gives null both when control() found nothing and when the widget is of another
// class, so a missing control is reported twice: once there and once here.
template <typename Control> Control* as(const QWidget& window, int id)
{
    auto* typed = qobject_cast<Control*>(control(window, id));
    EXPECT_NE(typed, nullptr) << "control " << id << " is not a "
                              << Control::staticMetaObject.className();
    return typed;
}

} // namespace

QWidget* control(const QWidget& window, int id)
{
    auto* found = window.findChild<QWidget*>(controlName(id));
    EXPECT_NE(found, nullptr) << "no control " << id;
    return found;
}

QString withoutAccessKey(const QString& caption)
{
    // An '&' followed by any character is dropped and that character kept, so "Sa&ve" shows
    // "Save", "A&&B" shows "A&B", and a trailing '&' stays.
    QString shown;
    for (qsizetype k = 0; k < caption.size(); ++k) {
        if (caption[k] == u'&' && k + 1 < caption.size())
            ++k;
        shown += caption[k];
    }
    return shown;
}

QString shownText(const QWidget& window, int id)
{
    // Group boxes and labels give their text as set, while button captions, check boxes included,
    // lose their access key. Every class tried here is checked before the QAbstractButton
    // fallback.
    QWidget* widget = control(window, id);
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return field->text();
    if (auto* list = qobject_cast<QComboBox*>(widget))
        return list->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return withoutAccessKey(button->text());
    // Also the result when control() found nothing, because qobject_cast of null is null.
    return QStringLiteral("<none>");
}

int selectedPosition(const QWidget& window, int id)
{
    const QComboBox* list = as<QComboBox>(window, id);
    // -2 keeps a missing or mistyped control apart from -1, which QComboBox gives when nothing is
    // selected.
    return list ? list->currentIndex() : -2;
}

bool isTicked(const QWidget& window, int id)
{
    const QCheckBox* box = as<QCheckBox>(window, id);
    return box && box->isChecked();
}

void setText(const QWidget& window, int id, const QString& text)
{
    if (QLineEdit* field = as<QLineEdit>(window, id))
        field->setText(text);
}

void selectPosition(const QWidget& window, int id, int position)
{
    if (QComboBox* list = as<QComboBox>(window, id))
        list->setCurrentIndex(position);
}

void tick(const QWidget& window, int id, bool ticked)
{
    if (QCheckBox* box = as<QCheckBox>(window, id))
        box->setChecked(ticked);
}

BankAccount namedAccount(const QString& name, const QString& bank)
{
    return { name, 2, bank, 100.0f, 50.0f };
}

Profile twoUnnamedAccounts()
{
    // Both accounts are default-constructed, so every field keeps its default value.
    Profile profile;
    profile.accounts.append({});
    profile.accounts.append({});
    return profile;
}

} // namespace cashvane::test
