#include "ui/LinePane.h"

#include <QPaintEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace borewise::ui {

namespace {

// The plain text layout, told of a change inside one line as a change of that line alone (the
// base layout then lays out that block and repaints its rectangle, unless its height changed),
// and keeping each block's shaped glyphs for painting.
class LineLayout : public QPlainTextDocumentLayout {
public:
    explicit LineLayout(QTextDocument* document) : QPlainTextDocumentLayout(document), blocks_(document->blockCount())
    { }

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
        // The same number of blocks and the inserted text inside one block: neither the removed
        // nor the inserted text held a line break, so the change stayed in that block.
        const int blocks = doc->blockCount();
        const bool inOneBlock = blocks == blocks_ && first == last;
        blocks_ = blocks;
        if (inOneBlock)
            QPlainTextDocumentLayout::documentChanged(from, 0, qMax(charsAdded, 1));
        else
            QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    }

private:
    int blocks_;
};

}  // namespace

LinePane::LinePane(QWidget* parent) : QPlainTextEdit(parent)
{
    auto* lines = new QTextDocument(this);
    lines->setDocumentLayout(new LineLayout(lines));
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
            cursor.insertText(line);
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
