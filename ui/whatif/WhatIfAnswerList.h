#pragma once

#include <QListWidget>

// The What If window's answer for the accounts: one line for each account
// the what-if moves over or back within its limit, and one for the rest.
namespace cashvane::whatif {

class AnswerList final : public QListWidget {
public:
    using QListWidget::QListWidget;

    // Seven lines without a scroll bar, the accounts of most profiles; when
    // the window is short of room, three.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int heightFor(int lines) const;
};

} // namespace cashvane::whatif
