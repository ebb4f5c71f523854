#include "ui/AccessibleRoles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>

#include <algorithm>

namespace borewise::ui {

namespace {

constexpr const char* AnnouncedProperty = "borewiseAnnounced";
constexpr const char* OneTextProperty = "borewiseOneText";

// The labels of a window, top to bottom, as one text: the lines of a paragraph joined by
// blanks, paragraphs (a wider gap between lines) by a line break.
QString LabelsText(const QWidget& window)
{
    QList<QLabel*> labels = window.findChildren<QLabel*>();
    labels.removeIf([&](const QLabel* l) { return l->text().isEmpty() || !l->pixmap().isNull(); });
    std::stable_sort(labels.begin(), labels.end(), [&](const QLabel* a, const QLabel* b) {
        return a->mapTo(&window, QPoint()).y() < b->mapTo(&window, QPoint()).y();
    });
    int step = 0;
    for (int i = 1; i < labels.size(); ++i) {
        const int gap = labels[i]->mapTo(&window, QPoint()).y() - labels[i - 1]->mapTo(&window, QPoint()).y();
        step = step == 0 ? gap : std::min(step, gap);
    }
    QString text;
    for (int i = 0; i < labels.size(); ++i) {
        if (i > 0) {
            const int gap = labels[i]->mapTo(&window, QPoint()).y() - labels[i - 1]->mapTo(&window, QPoint()).y();
            text += gap > step + step / 2 ? u'\n' : u' ';
        }
        text += labels[i]->text().simplified();
    }
    return text;
}

// That text as the one text child of the window.
class OneText : public AccessiblePart {
public:
    using AccessiblePart::AccessiblePart;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && widget() ? LabelsText(*widget()) : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

// A dialog whose labels read as one text: that text first, then its other controls.
class OneTextDialog : public QAccessibleWidget {
public:
    explicit OneTextDialog(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog)
    {
        text_ = new OneText(dialog, this);
        QAccessible::registerAccessibleInterface(text_);
    }
    ~OneTextDialog() override { QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(text_)); }

    int childCount() const override { return int(Others().size()) + 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return text_;
        const QList<QWidget*> others = Others();
        return index > 0 && index <= others.size() ? QAccessible::queryAccessibleInterface(others[index - 1]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

private:
    // The controls that are not labels: what the user can do in the dialog.
    QList<QWidget*> Others() const
    {
        QList<QWidget*> others;
        for (QWidget* w : widget()->findChildren<QWidget*>())
            if (!qobject_cast<QLabel*>(w) && w->isVisibleTo(widget()) && w->focusPolicy() != Qt::NoFocus)
                others << w;
        return others;
    }

    OneText* text_ = nullptr;
};

// A message line: a notification named by what it says.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RoleFactory(const QString& key, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String("QDialog") && widget->property(OneTextProperty).toBool())
        return new OneTextDialog(widget);
    if (key == QLatin1String("QLabel") && widget->property(AnnouncedProperty).toBool())
        return new AccessibleMessage(static_cast<QLabel*>(widget));
    // A plain widget that is a window of its own (dialogs and the main window have their roles).
    if (key == QLatin1String("QWidget") && widget->windowType() == Qt::Window && !qobject_cast<QDialog*>(widget)
        && !qobject_cast<QMainWindow*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void MarkAnnounced(QWidget& label)
{
    label.setProperty(AnnouncedProperty, true);
    // An interface made before (as a plain label) is made again, as a notification.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&label);
        made && made->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Announce(QWidget& label, const QString& text)
{
    // setAccessibleName tells the new name itself; the notification then shows (again), unless
    // the line went empty: all is well, and nothing is to be said.
    label.setAccessibleName(text);
    if (const auto* line = qobject_cast<const QLabel*>(&label); !line || line->text().isEmpty())
        return;
    QAccessibleEvent shows(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shows);
}

void ReadLabelsAsOneText(QWidget& dialog)
{
    dialog.setProperty(OneTextProperty, true);
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&dialog);
        made && made->childCount() != 0 && made->child(0)->role() != QAccessible::StaticText)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void PutButtonsInScreenOrder(QWidget& window)
{
    QList<QWidget*> containers{&window};
    containers += window.findChildren<QWidget*>();
    for (QWidget* container : containers) {
        // Push buttons only: option buttons come in their groups' order already, and some stand
        // under an overlay that must stay on top.
        QList<QPushButton*> buttons = container->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
        if (buttons.size() < 2)
            continue;
        std::stable_sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        // raise() moves a widget to the end of its parent's children, the order screen readers
        // list them in; the buttons do not overlap, so nothing changes on screen.
        for (QPushButton* button : buttons)
            button->raise();
    }
}

}  // namespace borewise::ui
