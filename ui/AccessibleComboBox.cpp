#include "ui/AccessibleComboBox.h"

#include "ui/AccessibleRoles.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace borewise::ui {

namespace {

// The current row of a drop-down that is not editable, as the read-only text it shows: Orca
// speaks a drop-down's value from its text child (an editable drop-down has its line edit
// there), and an event of that text says what the new value is when the row changes.
class ComboText : public AccessiblePart, public QAccessibleTextInterface {
public:
    ComboText(QComboBox* combo, QAccessibleInterface* parent) : AccessiblePart(combo, parent) { }

    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QString text(QAccessible::Text t) const override
    {
        if (!widget())
            return QString();
        return t == QAccessible::Name ? Combo()->accessibleName() : t == QAccessible::Value ? Shown() : QString();
    }
    QAccessible::State state() const override
    {
        // Editable in the screen reader's sense of a drop-down's text part, so that it reads the
        // row from it; read-only to the user.
        QAccessible::State s;
        s.editable = true;
        s.readOnly = true;
        s.invisible = !widget() || !Combo()->isVisible();
        s.disabled = !widget() || !Combo()->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // The text, read only: one line, the caret at its start.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int start, int end) const override { return Shown().mid(start, end < 0 ? -1 : end - start); }
    int characterCount() const override { return int(Shown().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return QString();
    }

    QString Shown() const { return widget() ? Combo()->currentText() : QString(); }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        if (!combo->isEditable()) {
            text_ = new ComboText(combo, this);
            QAccessible::registerAccessibleInterface(text_);
            shown_ = combo->currentText();
            // The user's row changes (the window refreshes its lists with signals blocked, so
            // that shown_ may be older than the row shown): the text child tells the new row,
            // before Qt's own value event makes Orca read it.
            changed_ = QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this] { TellNewRow(); });
        }
    }
    ~AccessibleComboBox() override
    {
        QObject::disconnect(changed_);
        if (text_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text_));
    }

    QString text(QAccessible::Text t) const override
    {
        // An unnamed box showing "psi" answers "psi" as both name and value; with an accessible
        // name set, only the value is the shown text.
        if (t == QAccessible::Value || (t == QAccessible::Name && combo()->accessibleName().isEmpty()))
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view()->isVisible();
        s.collapsed = !s.expanded;
        s.editable = combo()->isEditable();
        return s;
    }

    // The list of rows, then the text part: the line edit of an editable drop-down, the shown
    // row of the others.
    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1)
            return combo()->isEditable() ? QAccessible::queryAccessibleInterface(combo()->lineEdit()) : text_;
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i) {
            if (this->child(i) == child)
                return i;
        }
        return -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        // Both actions toggle the list: they close it when it is open and open it otherwise.
        if (action == showMenuAction() || action == pressAction())
            combo()->isVisible() && combo()->view()->isVisible() ? combo()->hidePopup() : combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    void TellNewRow()
    {
        // Told even when it reads as the row last told: the window may have shown another
        // row since, without a signal.
        const QString now = combo()->currentText();
        if (!text_)
            return;
        QAccessibleTextUpdateEvent event(text_, 0, shown_, now);
        shown_ = now;
        QAccessible::updateAccessibility(&event);
    }

    ComboText* text_ = nullptr;
    QString shown_;
    QMetaObject::Connection changed_;
};

QAccessibleInterface* ComboFactory(const QString& key, QObject* object)
{
    // Qt asks with the object's class name and then those of its base classes, so a subclass of
    // QComboBox also arrives here under this key. Returning null passes the request on to the next
    // factory.
    if (key == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleComboBox()
{
    // The factory installed last is asked first, before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(ComboFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace borewise::ui
