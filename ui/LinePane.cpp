#include "ui/LinePane.h"

#include <QPaintEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace borewise::ui {

// The plain text layout, told of a line's text replaced inside its block as a change of that
// block alone (the base layout then lays out that block and repaints its rectangle, unless its
// height changed), and keeping each block's shaped glyphs for painting.
class LineLayout : public QPlainTextDocumentLayout {
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    // Set while ShowLines replaces the text of one block, up to but not including its line break.
    bool inPlace = false;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override
    {
        QTextDocument* doc = document();
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(qMax(from, from + charsAdded - 1));
        for (QTextBlock b = first; b.isValid(); b = b.next()) {
            b.layout()->setCacheEnabled(true);
            if (b == last)
                break;
        }
        if (inPlace && first == last)
            QPlainTextDocumentLayout::documentChanged(from, 0, qMax(charsAdded, 1));
        else
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }
};

LinePane::LinePane(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* lines = new QTextDocument(this);
    layout_ = new LineLayout(lines);
    lines->setDocumentLayout(layout_);
    setDocument(lines);
}

void LinePane::ShowLines(const QStringList& lines)
{
    QTextDocument* doc = document();
    if (doc->blockCount() != lines.size() || lines.isEmpty()) {
        const QString text = lines.join(u'\n');
        if (toPlainText() != text)
            setPlainText(text);
        return;
    }
    // One edit a line (not one edit block for all): each is a change inside its block.
    QTextCursor cursor(doc);
    QTextBlock block = doc->firstBlock();
    for (const QString& line : lines) {
        if (block.text() != line) {
            cursor.setPosition(block.position());
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
            layout_->inPlace = true;
            cursor.insertText(line);
            layout_->inPlace = false;
        }
        block = block.next();
    }
}

// The lines repainted after a key lie apart; the base paints every line across the region's
// bounding rectangle, so each of the region's rectangles is painted on its own.
void LinePane::paintEvent(QPaintEvent* event)
{
    const QRegion region = event->region();
    if (region.rectCount() <= 1) {
        QPlainTextEdit::paintEvent(event);
        return;
    }
    for (const QRect& r : region) {
        QPaintEvent part(r);
        QPlainTextEdit::paintEvent(&part);
    }
}

}  // namespace borewise::ui
