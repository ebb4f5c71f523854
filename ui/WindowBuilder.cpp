/*
 * Turns a table of control designs into Qt widgets, menu actions and a tab order, and paints
 * colours and pictures on them. The widgets and actions are kept in lists parallel to the table,
 * so one index finds a design and what was made from it. Parents are looked up among the entries
 * before a control, so the table must list a parent ahead of its children. Buddies and the tab
 * order are set once all widgets exist.
 */
#include "ui/WindowBuilder.h"

#include "report/painter/ReportPainter.h"
#include "ui/AccessibleComboBox.h"
#include "ui/AccessibleRoles.h"
#include "ui/DialogFont.h"
#include "ui/FrameBox.h"
#include "ui/LinePane.h"
#include "ui/NumericLineEdit.h"
#include "ui/OptionButtonWidget.h"
#include "ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cstring>
#include <span>

namespace borewise::ui {

namespace {

bool Named(const ControlDesign& d, const char* name) { return std::strcmp(d.name, name) == 0; }

// The index of the control `name` among the first `count` controls, or -1.
int IndexOf(const FormDesign& design, const char* name, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (Named(design.controls[i], name))
            return int(i);
    }
    return -1;
}

QWidget* CreateFrame(const FormDesign& window, const ControlDesign& d, QWidget* parent)
{
    QWidget* w = nullptr;
    if (d.border == Border::Standard) {
        w = new FrameBox(d.caption, parent);
    } else {
        auto* frame = new QFrame(parent);
        if (d.border == Border::Sunken)
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        else
            frame->setFrameShape(QFrame::NoFrame);
        w = frame;
    }
    // On a window with a background of its own, frames keep their colour (the face colour of
    // the platform, unless designed otherwise).
    if (window.back)
        Paint(*w, QPalette::Window, d.back, true);
    return w;
}

QWidget* CreateTextField(const ControlDesign& d, QWidget* parent)
{
    // A decoration is a panel to look at: clicks pass through to what lies beneath it, and it
    // cannot take the focus.
    if (d.decoration) {
        auto* panel = new QFrame(parent);
        panel->setFrameShape(d.border == Border::None ? QFrame::NoFrame : QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        panel->setFocusPolicy(Qt::NoFocus);
        return panel;
    }
    if (d.multiLine) {
        auto* pane = new LinePane(parent);
        pane->setReadOnly(true);
        pane->setTabChangesFocus(true);
        pane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // setReadOnly sets the interaction flags itself, without selection by keyboard, so these
        // flags have to be set after it.
        pane->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        pane->setUndoRedoEnabled(false);
        return pane;
    }
    if (d.numeric)
        return new NumericLineEdit(parent);
    auto* edit = new FieldLineEdit(parent);
    // A limit of 0 or less leaves Qt's own default length in place.
    if (d.maxLength > 0)
        edit->setMaxLength(d.maxLength);
    return edit;
}

QWidget* CreateLabel(const FormDesign& window, const ControlDesign& d, QWidget* parent)
{
    auto* label = new QLabel(d.caption, parent);
    // Captions are shown as written, even where they hold characters that could pass for markup.
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = d.align == Align::Right ? Qt::AlignRight : Qt::AlignLeft;
    if (window.wrapLabels || d.multiLine) {
        label->setWordWrap(true);
        label->setAlignment(across | Qt::AlignTop);
        label->setIndent(0);
        label->setMargin(0);
    } else {
        label->setAlignment(across | Qt::AlignVCenter);
    }
    label->setAutoFillBackground(!d.transparent);
    return label;
}

QWidget* CreateCombo(const ControlDesign& d, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    if (d.kind == Kind::EditableCombo) {
        combo->setEditable(true);
        // Pressing Enter on a typed value does not add it to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Without this, Qt completes typed text from the list: typing "1" could turn into "10"
        // when the list holds that.
        combo->setCompleter(nullptr);
    }
    combo->setMaxVisibleItems(16);
    return combo;
}

QWidget* CreateButton(const ControlDesign& d, QWidget* parent)
{
    auto* button = new QPushButton(d.caption, parent);
    // In a dialog every push button answers Enter unless told otherwise, before the first
    // showing; a window that wants a default button says so.
    button->setAutoDefault(false);
    button->setDefault(d.defaultButton);
    return button;
}

QWidget* CreateTab(const ControlDesign& d, QWidget* parent)
{
    auto* tab = new QTabWidget(parent);
    // The tab bar is no stop on the way through the controls with the Tab key.
    tab->tabBar()->setFocusPolicy(Qt::NoFocus);
    // Created without a parent, as addTab takes ownership of it.
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(d.name) + QStringLiteral("Page"));
    tab->addTab(page, d.caption);
    return tab;
}

QWidget* CreateImage(QWidget* parent)
{
    auto* image = new QLabel(parent);
    image->setAlignment(Qt::AlignCenter);
    return image;
}

QWidget* CreateWidget(const FormDesign& window, const ControlDesign& d, QWidget* parent)
{
    switch (d.kind) {
    case Kind::Frame: return CreateFrame(window, d, parent);
    case Kind::TextField: return CreateTextField(d, parent);
    case Kind::Label: return CreateLabel(window, d, parent);
    case Kind::Option: return new OptionButtonWidget(d.caption, parent);
    case Kind::Combo:
    case Kind::EditableCombo: return CreateCombo(d, parent);
    case Kind::Button: return CreateButton(d, parent);
    case Kind::Tab: return CreateTab(d, parent);
    case Kind::Image: return CreateImage(parent);
    // Menu entries are actions rather than widgets; CreateMenus makes them, and the widget loop
    // skips them.
    case Kind::Menu: return nullptr;
    }
    return nullptr;
}

bool TakesFocus(Kind kind)
{
    switch (kind) {
    case Kind::TextField:
    case Kind::Option:
    case Kind::Combo:
    case Kind::EditableCombo:
    case Kind::Button: return true;
    default: return false;
    }
}

void Place(const FormDesign& window, const ControlDesign& d, QWidget* w)
{
    w->setObjectName(QString::fromLatin1(d.name));
    w->setGeometry(ToPixels(d.geometry));
    // A bold window makes the font of each of its controls bold, whatever the control's own design
    // says.
    w->setFont(DesignFont(d.fontFamily, d.fontSize, d.bold || window.bold, d.italic));
    if (!d.toolTip.isEmpty())
        w->setToolTip(d.toolTip);
    // A negative tab index takes a control out of the Tab order and also keeps a click from giving
    // it the focus. Kinds that do not normally take the focus keep their policy.
    if (d.tabIndex < 0 && TakesFocus(d.kind))
        w->setFocusPolicy(Qt::NoFocus);
}

// A menu with items of its own becomes a menu of the bar (or a submenu); any other entry an
// action, on the bar or in its menu.
void CreateMenus(QMainWindow& window, const FormDesign& design, BuiltWindow& built)
{
    // Filled at the index of each entry that has items of its own, null elsewhere.
    std::vector<QMenu*> menus(design.controls.size(), nullptr);
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& d = design.controls[i];
        if (d.kind != Kind::Menu)
            continue;
        const int parent = *d.parent ? IndexOf(design, d.parent, i) : -1;
        // A parent that is a menu entry has its QMenu here already, because this entry is what
        // gave it items. An entry with no parent found goes on the bar.
        QMenu* into = parent >= 0 ? menus[std::size_t(parent)] : nullptr;
        // The whole table is searched, as the items of a menu come after it.
        const bool hasItems = std::any_of(design.controls.begin(), design.controls.end(),
                                          [&d](const ControlDesign& item) { return std::strcmp(item.parent, d.name) == 0; });
        QAction* action = nullptr;
        if (hasItems) {
            QMenu* menu = into ? into->addMenu(d.caption) : window.menuBar()->addMenu(d.caption);
            menu->setObjectName(QString::fromLatin1(d.name));
            menus[i] = menu;
            // A menu is represented by its own action, so that built.actions has an entry for
            // menus and plain items alike.
            action = menu->menuAction();
        } else {
            action = new QAction(d.caption, &window);
            // A line between groups; a menu shows none at its top or bottom.
            if (into && d.groupStart)
                into->addSeparator();
            if (into)
                into->addAction(action);
            else
                window.menuBar()->addAction(action);
            if (!d.shortcut.isEmpty())
                action->setShortcut(QKeySequence(d.shortcut));
        }
        action->setObjectName(QString::fromLatin1(d.name));
        built.actions[i] = action;
    }
}

void SetTabOrder(BuiltWindow& built)
{
    // Pairs of tab index and widget. Indexes 3, 1, 1 and -1 give the two controls with 1 in design
    // order, then the one with 3; the last is left out. Gaps in the numbering do no harm.
    std::vector<std::pair<int, QWidget*>> order;
    for (std::size_t i = 0; i < built.widgets.size(); ++i) {
        const int tab = built.design->controls[i].tabIndex;
        if (tab >= 0 && built.widgets[i])
            order.emplace_back(tab, built.widgets[i]);
    }
    // The sort must be stable, or controls with equal indexes could change places.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Each call puts the second widget right after the first, so the chain is built from front to
    // back.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    built.firstInTab = order.empty() ? nullptr : order.front().second;
}

}  // namespace

QWidget* BuiltWindow::Widget(const char* name) const
{
    const int i = IndexOf(*design, name, design->controls.size());
    // Null for an unknown name, and also for a menu entry, which is found in the table but has no
    // widget.
    return i < 0 ? nullptr : widgets[std::size_t(i)];
}

BuiltWindow BuildWindow(QWidget& window, const FormDesign& design)
{
    InstallAccessibleComboBox();
    InstallAccessibleRoles();
    BuiltWindow built;
    // Kept as a pointer, so the design must outlive the BuiltWindow; Widget still searches it by
    // name later.
    built.design = &design;
    built.widgets.assign(design.controls.size(), nullptr);
    built.actions.assign(design.controls.size(), nullptr);

    window.setObjectName(QString::fromLatin1(design.name));
    if (!design.caption.isEmpty())
        window.setWindowTitle(design.caption);
    window.setFont(DesignFont(nullptr, 8.25, design.bold));
    built.client = &window;
    auto* main = qobject_cast<QMainWindow*>(&window);
    // In a main window the controls lie on a central widget, clear of the menu bar. Any other
    // window is its own client, and menu entries in its design get no action.
    if (main) {
        built.client = new QWidget(main);
        built.client->setObjectName(QStringLiteral("client"));
        main->setCentralWidget(built.client);
        CreateMenus(*main, design, built);
    }
    // The designed size is that of the client, so a menu bar adds its height to a main window
    // rather than covering controls.
    built.client->setFixedSize(ToPixels(design.width), ToPixels(design.height));
    if (design.back)
        FillBackground(window, *design.back);

    // In design order, so that later controls lie over earlier ones. A tab control's controls
    // lie on the tab control itself, placed from its outer edge, over its one page.
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& d = design.controls[i];
        if (d.kind == Kind::Menu)
            continue;
        const int parent = *d.parent ? IndexOf(design, d.parent, i) : -1;
        // An empty parent name, or one not found among the earlier controls, puts the control on
        // the client. The result is null when the parent is a menu entry, which the assertion
        // below rules out.
        QWidget* container = parent >= 0 ? built.widgets[std::size_t(parent)] : built.client;
        Q_ASSERT(container);
        QWidget* w = CreateWidget(design, d, container);
        Place(design, d, w);
        built.widgets[i] = w;
    }
    // A label's access key gives the focus to its buddy.
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        if (const char* buddy = design.controls[i].buddy) {
            if (auto* label = qobject_cast<QLabel*>(built.widgets[i]))
                label->setBuddy(built.Widget(buddy));
        }
    }
    SetTabOrder(built);
    PutButtonsInScreenOrder(window);
    return built;
}

QColor ToQColor(Colour colour, QPalette::ColorRole faceRole)
{
    // Window and Face come from the application's palette and so follow the desktop's theme; the
    // other colours are fixed values. The face role matters for Face alone.
    if (colour == Colour::Window)
        return QApplication::palette().color(QPalette::Base);
    if (colour == Colour::Face)
        return QApplication::palette().color(faceRole);
    return ToQColor(ToRgb(colour));
}

QColor ToQColor(Rgb rgb)
{
    return QColor(rgb.r, rgb.g, rgb.b);
}

namespace {

// What is written in a widget's background role: text fields write in Text on Base, buttons in
// ButtonText on Button, and labels, frame captions and option captions (OptionButtonWidget) in
// WindowText.
std::span<const QPalette::ColorRole> TextRolesOn(QPalette::ColorRole role)
{
    static constexpr QPalette::ColorRole onBase[] = {QPalette::Text};
    static constexpr QPalette::ColorRole onButton[] = {QPalette::ButtonText, QPalette::WindowText};
    static constexpr QPalette::ColorRole onWindow[] = {QPalette::WindowText};
    if (role == QPalette::Base)
        return onBase;
    if (role == QPalette::Button)
        return onButton;
    // Any role other than Base and Button is treated as a window background.
    return onWindow;
}

// Paints `role` in `back` and the text on it in `ink` (the system's text colours where `ink` is
// invalid); disabled text keeps the system's disabled colour.
void SetColours(QWidget& widget, QPalette::ColorRole role, const QColor& back, const QColor& ink, bool withText,
                bool fill)
{
    const QPalette& system = QApplication::palette();
    QPalette palette = widget.palette();
    bool changed = palette.color(role) != back;
    if (changed)
        palette.setColor(role, back);
    // Without text the span is empty, and the text colours stay as they are.
    for (QPalette::ColorRole text : withText ? TextRolesOn(role) : std::span<const QPalette::ColorRole>{}) {
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            const QColor want = ink.isValid() && group != QPalette::Disabled ? ink : system.color(group, text);
            if (palette.color(group, text) != want) {
                palette.setColor(group, text, want);
                changed = true;
            }
        }
    }
    // Set only on a difference, so painting the same colours again causes no palette change and no
    // repaint for it.
    if (changed)
        widget.setPalette(palette);
    if (widget.autoFillBackground() != fill)
        widget.setAutoFillBackground(fill);
}

}  // namespace

// A colour of the system goes with the system's text colours, which also undoes the black ink of
// an earlier designed colour. A designed colour gets black ink, since the light text of a dark
// theme could be unreadable on it. The text is left alone when the background is neither filled
// nor Base: Paint with Window, Face and false changes the background role only, while Base with
// false still sets the text of a field.
void Paint(QWidget& widget, QPalette::ColorRole role, Colour colour, bool fill)
{
    const bool system = colour == Colour::Window || colour == Colour::Face;
    const QColor back = ToQColor(colour, role == QPalette::Base ? QPalette::Base : QPalette::Window);
    SetColours(widget, role, back, system ? QColor() : QColor(Qt::black), fill || role == QPalette::Base, fill);
}

void FillBackground(QWidget& widget, Rgb rgb)
{
    SetColours(widget, QPalette::Window, ToQColor(rgb), QColor(Qt::black), true, true);
}

void ShowPicture(QLabel& image, const QImage& picture)
{
    if (picture.isNull()) {
        image.clear();
        return;
    }
    const qreal ratio = image.devicePixelRatioF();
    QImage fitted = picture;
    // Compared in device pixels, and a picture is made smaller but not larger. For a label of 100
    // by 50 at ratio 2 the room is 200 by 100: a picture of 400 by 100 is scaled to 200 by 50,
    // while one of 150 by 80 stays as it is.
    if (picture.width() > image.width() * ratio || picture.height() > image.height() * ratio)
        fitted = picture.scaled(image.size() * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(fitted);
    // Tells Qt that the pixels are device pixels: the 200 by 50 picture then takes 100 by 25 on
    // the label. Without it the picture would be laid out at twice that size and cut off.
    pixmap.setDevicePixelRatio(ratio);
    image.setPixmap(pixmap);
}

QImage ReadPicture(const QString& path) { return ReadPictureFile(path); }

}  // namespace borewise::ui
