#include "ui/AccessibleRoles.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>

#include <algorithm>

namespace borewise::ui {

namespace {

constexpr const char* AnnouncedProperty = "borewiseAnnounced";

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
    // setAccessibleName tells the new name itself; the notification then shows (again).
    label.setAccessibleName(text);
    QAccessibleEvent shows(&label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shows);
}

void PutButtonsInScreenOrder(QWidget& window)
{
    QList<QWidget*> containers{&window};
    containers += window.findChildren<QWidget*>();
    for (QWidget* container : containers) {
        QList<QAbstractButton*> buttons = container->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
        if (buttons.size() < 2)
            continue;
        std::stable_sort(buttons.begin(), buttons.end(), [](const QWidget* a, const QWidget* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
        // raise() moves a widget to the end of its parent's children, the order screen readers
        // list them in; the buttons do not overlap, so nothing changes on screen.
        for (QAbstractButton* button : buttons)
            button->raise();
    }
}

}  // namespace borewise::ui
