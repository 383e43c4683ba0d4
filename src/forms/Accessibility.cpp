// The accessible interfaces behind announcements and hidden decoration.
#include "forms/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace
{
// Gives screen readers spoken announcements and keeps decoration out of their sight.
// HideFromScreenReaders marks a widget with a dynamic property; Factory, installed on first use,
// gives a plain panel with a marked child a container that skips it, and gives TAnnouncer a
// notification interface. Announce then speaks by renaming the widget and sending an event.
const char* const HiddenProperty = "stevnaroHiddenFromScreenReaders";

bool IsHidden(const QObject* object)
{
    return object != nullptr && object->property(HiddenProperty).toBool();
}

// A container that lists its children without the hidden ones.
class TFilteredContainer : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    // Count, child and index all come from Listed, so they number the children alike.
    int childCount() const override { return static_cast<int>(Listed().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> listed = Listed();
        return index >= 0 && index < listed.size() ? listed[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The cast only matches the list's element type; the pointer is compared, not used. A
        // hidden child gives -1.
        return static_cast<int>(Listed().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* found = QAccessibleWidget::childAt(x, y);
        return found != nullptr && IsHidden(found->object()) ? nullptr : found;
    }

private:
    QList<QAccessibleInterface*> Listed() const
    {
        QList<QAccessibleInterface*> listed;
        // The base class is named explicitly here and below; the overrides call Listed and would
        // recurse without end.
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child != nullptr && !IsHidden(child->object()))
                listed.append(child);
        }
        return listed;
    }
};

bool HasHiddenChild(const QObject* object)
{
    for (const QObject* child : object->children()) {
        if (IsHidden(child))
            return true;
    }
    return false;
}

QAccessibleInterface* Factory(const QString& key, QObject* object)
{
    if (!object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (key == QLatin1String("TAnnouncer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Plain panels only: other classes keep the interfaces Qt gives them.
    if (key == QLatin1String("QWidget") && widget->metaObject() == &QWidget::staticMetaObject &&
        HasHiddenChild(widget))
        return new TFilteredContainer(widget);
    return nullptr;
}

void InstallFactory()
{
    // A static local is initialized once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent)
{
    InstallFactory();
    setObjectName(QStringLiteral("Announcer"));
    // Nothing to see: it exists for the accessibility tree alone.
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void TAnnouncer::Announce(const QString& text)
{
    // The name is set before the event goes out, so a reader that responds finds the new text.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

// Mark a widget before its parent's interface is first requested: Factory looks for hidden
// children only then, and Qt keeps the interface it gets.
void HideFromScreenReaders(QWidget* widget)
{
    InstallFactory();
    widget->setProperty(HiddenProperty, true);
}
