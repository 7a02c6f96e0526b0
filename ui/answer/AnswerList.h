#pragma once

#include <QListWidget>

// The answer for the accounts: one line for each account the changes move
// over or back within its limit, one for the rest, and one for each entry
// the changes leave uncounted.
namespace cashvane::answer {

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

} // namespace cashvane::answer
