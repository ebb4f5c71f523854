/*
 * Shows the guide page in a text browser and steers it through its text cursor, which both the
 * contents tree and the search move. The constructor loads the page, builds the tree from the
 * loaded document and only then connects the signals. Each tree entry carries its heading's
 * document position, which ShowHeading() turns back into a place in the text.
 */
#include "ui/frmUserGuideView.h"

#include "core/Platform.h"
#include "form/UserGuide.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace borewise::ui {

namespace {

// The contents entry's data: the position of its heading in the guide.
constexpr int HeadingPosition = Qt::UserRole;

}  // namespace

frmUserGuideView::frmUserGuideView(const QString& path, Platform& platform)
    : QWidget(nullptr, Qt::Window), path_(path), platform_(platform)
{
    setObjectName(QStringLiteral("frmUserGuide"));
    setWindowTitle(QString::fromLatin1(Caption));

    auto* lblFind = new QLabel(QStringLiteral("&Find:"), this);
    txtFind_ = new QLineEdit(this);
    txtFind_->setObjectName(QStringLiteral("txtFind"));
    txtFind_->setClearButtonEnabled(true);
    lblFind->setBuddy(txtFind_);
    auto* cmdFindNext = new QPushButton(QStringLiteral("Find &Next"), this);
    cmdFindNext->setObjectName(QStringLiteral("cmdFindNext"));
    lblFound_ = new QLabel(this);
    lblFound_->setObjectName(QStringLiteral("lblFound"));
    lblFound_->setAccessibleName(QStringLiteral("Search result"));

    tvwContents_ = new QTreeWidget(this);
    tvwContents_->setObjectName(QStringLiteral("tvwContents"));
    tvwContents_->setHeaderHidden(true);
    tvwContents_->setAccessibleName(QStringLiteral("Contents"));
    txtGuide_ = new QTextBrowser(this);
    txtGuide_->setObjectName(QStringLiteral("txtGuide"));
    txtGuide_->setAccessibleName(QStringLiteral("User guide"));
    // Links within the guide are followed here; links out of it go to the desktop.
    txtGuide_->setOpenExternalLinks(true);
    // Must come before FillContents(), which walks the loaded document; without it the tree would
    // stay empty.
    txtGuide_->setSource(QUrl::fromLocalFile(path_));
    auto* split = new QSplitter(this);
    split->addWidget(tvwContents_);
    split->addWidget(txtGuide_);
    // Stretch 1 for the guide against 0 for the contents: extra width goes to the text.
    split->setStretchFactor(1, 1);
    split->setSizes({190, 570});

    auto* cmdBrowser = new QPushButton(QStringLiteral("Open in &Browser"), this);
    cmdBrowser->setObjectName(QStringLiteral("cmdOpenInBrowser"));
    auto* cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));

    auto* find = new QHBoxLayout;
    find->addWidget(lblFind);
    find->addWidget(txtFind_, 1);
    find->addWidget(cmdFindNext);
    find->addWidget(lblFound_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdBrowser);
    buttons->addWidget(cmdClose);
    auto* all = new QVBoxLayout(this);
    all->addLayout(find);
    all->addWidget(split, 1);
    all->addLayout(buttons);
    resize(780, 560);

    FillContents();
    connect(tvwContents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { ShowHeading(item); });
    connect(txtFind_, &QLineEdit::returnPressed, this, [this] { Find(txtFind_->text()); });
    // textEdited fires only for the user's typing; it takes away a "Not found" that belonged to
    // the earlier text.
    connect(txtFind_, &QLineEdit::textEdited, lblFound_, &QLabel::clear);
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { Find(txtFind_->text()); });
    connect(cmdBrowser, &QPushButton::clicked, this, &frmUserGuideView::OpenInBrowser);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // The window owns each shortcut as its parent, and the keys work wherever the focus is within
    // the window.
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] {
        txtFind_->setFocus(Qt::ShortcutFocusReason);
        txtFind_->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { Find(txtFind_->text()); });
    shortcut(QKeySequence::FindPrevious, [this] { Find(txtFind_->text(), true); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    // The guide gets the focus last so that the arrow and page keys scroll it at once.
    txtGuide_->setFocus();
}

// One entry for the guide's start (h1) and each section (h2), and below a section one for each
// of its parts (h3).
void frmUserGuideView::FillContents()
{
    // The top-level entry that takes the next h3 headings; null until the first heading is met.
    QTreeWidgetItem* section = nullptr;
    for (QTextBlock block = txtGuide_->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Level 0 is ordinary text. Headings below h3 and blank ones get no entry.
        if (level < 1 || level > 3 || block.text().trimmed().isEmpty())
            continue;
        QTreeWidgetItem* item = level == 3 && section ? new QTreeWidgetItem(section)
                                                      : new QTreeWidgetItem(tvwContents_);
        item->setText(0, block.text().trimmed());
        item->setData(0, HeadingPosition, block.position());
        // The first entry serves as a parent too, whatever its level. The headings h1 Guide, h3
        // Intro, h2 Setup, h3 Ports give Intro below Guide and Ports below Setup.
        if (level == 2 || !section)
            section = item;
    }
    tvwContents_->expandAll();
}

void frmUserGuideView::ShowHeading(QTreeWidgetItem* item)
{
    // The tree signals a null item when no entry is current any more.
    if (!item)
        return;
    QTextDocument* guide = txtGuide_->document();
    const QTextBlock block = guide->findBlock(item->data(0, HeadingPosition).toInt());
    QTextCursor at(block);
    // Moving the caret also makes the next search start from this heading.
    txtGuide_->setTextCursor(at);
    // Setting the cursor scrolls just far enough to make it visible; this brings the heading to
    // the top, or as near as the end of the guide allows.
    txtGuide_->verticalScrollBar()->setValue(int(guide->documentLayout()->blockBoundingRect(block).top()));
}

// A hit stays selected and the next search goes on from that selection, so repeated calls step
// through the hits. With hits at 10 and 50 and the caret at 60, a forward search fails first, then
// restarts at 0 and selects 10. Case is ignored and parts of words match.
bool frmUserGuideView::Find(const QString& text, bool backwards)
{
    lblFound_->clear();
    // An empty search is no failure to report, so the label stays blank.
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (txtGuide_->find(text, flags))
        return true;
    // Once more from the other end of the guide.
    QTextCursor from(txtGuide_->document());
    if (!backwards)
        from.movePosition(QTextCursor::Start);
    else
        from.movePosition(QTextCursor::End);
    // A copy of the caret with its selection, taken before the wrap moves it.
    const QTextCursor caret = txtGuide_->textCursor();
    txtGuide_->setTextCursor(from);
    if (txtGuide_->find(text, flags))
        return true;
    // A failed search leaves the reader's place and selection as they were.
    txtGuide_->setTextCursor(caret);
    lblFound_->setText(QStringLiteral("Not found"));
    return false;
}

void frmUserGuideView::OpenInBrowser()
{
    // The box appears only when the platform reports failure; the guide window stays open either
    // way.
    if (!platform_.OpenDocument(path_))
        platform_.MessageBox(UserGuideNotShown(path_), QString::fromLatin1(Caption), MsgIcon::Information,
                             MsgButtons::Ok);
}

}  // namespace borewise::ui
