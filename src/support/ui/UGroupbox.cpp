// Random choice among the checked check boxes of a group box.
#include "support/ui/UGroupbox.h"

#include "support/Random.h"
#include "support/ui/UMessages.h"

#include <QCheckBox>
#include <QGroupBox>

namespace
{
// The group's direct child widgets in creation order.
QList<QWidget*> ChildWidgets(QGroupBox* group)
{
    // Picks a checked box in two passes over one list of children: the first counts the checked
    // boxes, the second walks to the one drawn. Hidden or disabled boxes count too, as only the
    // checked state is tested.
    return group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

bool IsCheckedBox(QWidget* widget)
{
    // The cast gives null for other kinds of widget, which then count as unchecked.
    const auto* box = qobject_cast<QCheckBox*>(widget);
    return box && box->isChecked();
}
} // namespace

void GetRandomCheckBoxInGroup(QGroupBox* group, QString& name)
{
    name.clear();
    const QList<QWidget*> children = ChildWidgets(group);
    int checkedCount = 0;
    for (QWidget* child : children) {
        if (IsCheckedBox(child))
            ++checkedCount;
    }
    if (checkedCount <= 0) {
        Report(QStringLiteral("Ingen checkbox er checket (UGroupbox.GetRandomCheckBoxInGroup)"),
               40);
        return;
    }
    const int chosen = Random(checkedCount);
    int seen = 0;
    for (QWidget* child : children) {
        if (IsCheckedBox(child))
            ++seen;
        // chosen starts at 0 and seen at 1: with three checked, a draw of 1 stops at the second.
        if (seen == chosen + 1) {
            name = child->objectName();
            return;
        }
    }
}
