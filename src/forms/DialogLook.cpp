// Font and palette that every dialog sets on itself at creation.
#include "forms/DialogLook.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

void ApplyDialogLook(QWidget* dialog)
{
    QFont dialogFont(QStringLiteral("MS Sans Serif"));
    dialogFont.setPixelSize(11);
    dialogFont.setBold(true);
    dialog->setFont(dialogFont);
    // Disabled texts keep the style's grey.
    QPalette dialogPalette = dialog->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText})
            dialogPalette.setColor(group, role, Qt::black);
    }
    dialog->setPalette(dialogPalette);
}
