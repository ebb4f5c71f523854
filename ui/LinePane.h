#pragma once
// A read-only pane of lines (a multiLine text field) that a typed key rewrites in part: only the
// lines that changed are written, laid out again and repainted.
//
// QPlainTextEdit alone would lay out and paint far more: its document layout takes a change of
// n characters replaced by m as reaching n + m characters on, so a figure rewritten near the end
// of a line counts as a change to the next lines too, and every such change repaints the whole
// pane; a block's glyphs are shaped once for its layout and again each time it is painted; and a
// paint of several changed lines draws every line from the first to the last. The pane's own
// document layout keeps a change inside its line, each line keeps its glyphs until its text
// changes, and each changed area is painted on its own. What shows is the same to the pixel.

#include <QPlainTextEdit>
#include <QStringList>

namespace borewise::ui {

class LineLayout;

class LinePane : public QPlainTextEdit {
public:
    explicit LinePane(QWidget* parent = nullptr);

    // Shows `lines`, one a block: the blocks whose text differs are rewritten one by one when the
    // number of lines stays, the whole text otherwise.
    void ShowLines(const QStringList& lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineLayout* layout_;
};

}  // namespace borewise::ui
