#include "AnswerList.h"

#include <QStyle>
#include <QStyleOptionViewItem>

namespace cashvane::answer {

namespace {

constexpr int kLines = 7;
constexpr int kLeastLines = 3;

} // namespace

QSize AnswerList::sizeHint() const
{
    return { QListWidget::sizeHint().width(), heightFor(kLines) };
}

QSize AnswerList::minimumSizeHint() const
{
    return { QListWidget::minimumSizeHint().width(), heightFor(kLeastLines) };
}

// A line is as high as the style makes an item of one line of text in the
// list's font.
int AnswerList::heightFor(int lines) const
{
    QStyleOptionViewItem line;
    initViewItemOption(&line);
    line.features |= QStyleOptionViewItem::HasDisplay;
    line.text = QStringLiteral("Everyday");
    const int lineHeight
        = style()->sizeFromContents(QStyle::CT_ItemViewItem, &line, QSize(), this).height();
    return lines * lineHeight + 2 * frameWidth();
}

} // namespace cashvane::answer
