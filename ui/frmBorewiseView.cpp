#include "ui/frmBorewiseView.h"

#include "form/frmBorewise.h"
#include "report/painter/ReportPainter.h"
#include "ui/DialogFont.h"
#include "ui/FrameBox.h"
#include "ui/NumericLineEdit.h"
#include "ui/OptionButtonWidget.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

namespace borewise::ui {

frmBorewiseView::frmBorewiseView(frmBorewise& form) : form_(form)
{
    setObjectName(QStringLiteral("frmBorewise"));
    setWindowTitle(FormCaption);
    setFont(DialogFontAt(8.25, false));
    CreateMenus();
    CreateRecentCases();
    CreateWidgets();
    SetTabOrder();
    WireEvents();
    // Fixed border: the client area as designed plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Refresh();
}

QWidget* frmBorewiseView::Widget(ControlId id) const
{
    return std::size_t(id) < Count ? entries_[std::size_t(id)].widget : nullptr;
}

QAction* frmBorewiseView::Action(ControlId id) const
{
    return std::size_t(id) < Count ? entries_[std::size_t(id)].action : nullptr;
}

frmBorewiseView::~frmBorewiseView() { disconnect(focusWatch_); }

void frmBorewiseView::CreateMenus()
{
    QMenu* menu = nullptr;
    for (const ControlDesign& d : WindowDesign()) {
        if (d.kind != Kind::Menu)
            continue;
        Entry& e = entries_[std::size_t(d.id)];
        e.design = &d;
        const bool hasItems = std::any_of(WindowDesign().begin(), WindowDesign().end(),
                                          [&d](const ControlDesign& item) { return item.parent == d.id; });
        if (d.parent == ControlId::None && hasItems) {
            menu = menuBar()->addMenu(d.caption);
            menu->setObjectName(QString::fromLatin1(d.name));
            e.action = menu->menuAction();
        } else {
            // A menu item, or a top-level item of the menu bar without items of its own.
            e.action = new QAction(d.caption, this);
            if (d.parent == ControlId::None)
                menuBar()->addAction(e.action);
            else if (menu)
                menu->addAction(e.action);
            if (!d.shortcut.isEmpty())
                e.action->setShortcut(QKeySequence(d.shortcut));
        }
        e.action->setObjectName(QString::fromLatin1(d.name));
    }
}

// The Recent Cases submenu lists the model's recent files each time it opens; the case files
// stand apart from printing.
void frmBorewiseView::CreateRecentCases()
{
    QAction* recent = Action(ControlId::mnuRecentCases);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("mnuRecentCasesList"));
    recent->setMenu(menu);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        menu->clear();
        const QStringList files = form_.caseFiles ? form_.caseFiles->RecentFiles() : QStringList();
        for (int i = 0; i < files.size(); ++i) {
            const QString path = files[i];
            QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
            connect(item, &QAction::triggered, this,
                    [this, path] { Run([this, path] { form_.mnuRecentCase_Click(path); }); });
        }
    });
    if (QMenu* file = Action(ControlId::mnuFile)->menu())
        file->insertSeparator(Action(ControlId::mnuPrint));
}

void frmBorewiseView::ShowCaseTitle()
{
    const QString title = form_.caseFiles ? form_.caseFiles->Title() : QString();
    const QString shown = title.isEmpty() ? FormCaption : title + QStringLiteral("[*]");
    if (windowTitle() != shown)
        setWindowTitle(shown);
    setWindowModified(!title.isEmpty() && form_.caseFiles->Modified());
}

void frmBorewiseView::CreateWidgets()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ToPixels(FormWidth), ToPixels(FormHeight));
    setCentralWidget(client);

    for (const ControlDesign& d : WindowDesign()) {
        Entry& e = entries_[std::size_t(d.id)];
        if (d.kind == Kind::Tab) {
            e.design = &d;
            tab_ = new QTabWidget(client);
            tab_->setObjectName(QString::fromLatin1(d.name));
            tab_->setGeometry(ToPixels(d.geometry));
            tab_->tabBar()->setFocusPolicy(Qt::NoFocus);
            page_ = new QWidget;
            page_->setObjectName(QStringLiteral("tabOrificePage"));
            tab_->addTab(page_, d.caption);
            e.widget = tab_;
        } else if (d.kind == Kind::Image) {
            e.design = &d;
            auto* image = new QLabel(client);
            image->setObjectName(QString::fromLatin1(d.name));
            image->setGeometry(ToPixels(d.geometry));
            image->setScaledContents(true);
            image->hide();  // holds the logo for the report; not shown on the window
            e.widget = image;
        }
    }

    // In design order, so that later controls lie over earlier ones (the nominal size mask
    // over its drop-down, the warnings over the entries they cover).
    for (const ControlDesign& d : DesignTable()) {
        Entry& e = entries_[std::size_t(d.id)];
        e.design = &d;
        e.widget = CreateWidget(d, Container(d.parent));
    }
}

QWidget* frmBorewiseView::Container(ControlId parent) const
{
    // The design places the page's controls relative to the tab control's outer edge, over
    // its one page, as children of the tab control itself.
    if (parent == ControlId::tabOrifice)
        return tab_;
    return Widget(parent);
}

QWidget* frmBorewiseView::CreateWidget(const ControlDesign& d, QWidget* parent)
{
    QWidget* w = nullptr;
    switch (d.kind) {
    case Kind::Frame:
        if (d.border == Border::None) {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(QFrame::NoFrame);
            w = frame;
        } else {
            w = new FrameBox(d.caption, parent);
        }
        break;
    case Kind::TextField:
        if (d.decoration) {
            auto* panel = new QFrame(parent);
            panel->setFrameShape(d.border == Border::None ? QFrame::NoFrame : QFrame::StyledPanel);
            panel->setFrameShadow(QFrame::Sunken);
            panel->setAttribute(Qt::WA_TransparentForMouseEvents);
            panel->setFocusPolicy(Qt::NoFocus);
            w = panel;
        } else {
            QLineEdit* edit = form_.IsNumericField(d.id) ? new NumericLineEdit(parent) : new QLineEdit(parent);
            edit->setToolTip(d.toolTip);
            w = edit;
        }
        break;
    case Kind::Label: {
        auto* label = new QLabel(d.caption, parent);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment((d.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        label->setIndent(0);
        label->setMargin(0);
        w = label;
        break;
    }
    case Kind::Option:
        w = new OptionButtonWidget(d.caption, parent);
        break;
    case Kind::Combo:
    case Kind::EditableCombo: {
        auto* combo = new QComboBox(parent);
        if (d.kind == Kind::EditableCombo) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
        }
        combo->setMaxVisibleItems(16);
        w = combo;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(d.caption, parent);
        button->setAutoDefault(false);
        w = button;
        break;
    }
    case Kind::Tab:
    case Kind::Image:
    case Kind::Menu:
        return nullptr;
    }
    w->setObjectName(QString::fromLatin1(d.name));
    w->setGeometry(ToPixels(d.geometry));
    w->setFont(DialogFontAt(d.fontSize, d.bold));
    if (!d.toolTip.isEmpty())
        w->setToolTip(d.toolTip);
    const QString name = AccessibleName(d.id);
    if (!name.isEmpty())
        w->setAccessibleName(name);
    if (d.tabIndex < 0 && d.kind != Kind::Label && d.kind != Kind::Frame)
        w->setFocusPolicy(Qt::NoFocus);
    return w;
}

void frmBorewiseView::SetTabOrder()
{
    std::vector<const ControlDesign*> order;
    for (const ControlDesign& d : DesignTable()) {
        if (d.tabIndex >= 0)
            order.push_back(&d);
    }
    std::sort(order.begin(), order.end(),
              [](const ControlDesign* a, const ControlDesign* b) { return a->tabIndex < b->tabIndex; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(Widget(order[i - 1]->id), Widget(order[i]->id));
}

void frmBorewiseView::Load()
{
    form_.Form_Load();
    logo_ = ReadPictureFile(form_.logoPath);
    if (auto* image = qobject_cast<QLabel*>(Widget(ControlId::imgTarvellLogo)))
        image->setPixmap(QPixmap::fromImage(logo_));
    Refresh();
    // Kept on the screen's available area: not under a panel, and reachable on a small screen.
    QPoint at(form_.formLeft / TwipsPerPixel, form_.formTop / TwipsPerPixel);
    if (const QScreen* onScreen = screen()) {
        const QRect area = onScreen->availableGeometry();
        at = QPoint(std::max(at.x(), area.left()), std::max(at.y(), area.top()));
    }
    move(at);
}

void frmBorewiseView::Activate()
{
    Run([this] { form_.Form_Activate(); });
    // The missing logo is told once, over the window, after the calculator is ready.
    if (logo_.isNull() && !form_.pictureNotices.Told(form_.logoPath))
        Run([this] { form_.LogoNotLoaded(); });
}

void frmBorewiseView::closeEvent(QCloseEvent* event)
{
    // The close box ends the program without the exit question; it returns only when the user
    // kept a case with unsaved changes open.
    form_.Form_Unload();
    event->ignore();
}

void frmBorewiseView::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !busy_)
        Activate();
}

}  // namespace borewise::ui
