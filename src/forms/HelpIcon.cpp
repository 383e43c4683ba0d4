// The help icon's lookup beside the main window's construction.
#include "forms/HelpIcon.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>
#include <future>

namespace
{
std::future<QIcon> Prepared;
const QStyle* PreparedStyle = nullptr;
} // namespace

void PrepareHelpIcon()
{
    // Asking the icon theme for the picture first parses the theme's whole
    // index, a third of the start-up under X. The loader is set up here on
    // the main thread, so that the main window's own lookups while the
    // thread runs only read it.
    QIcon::themeName();
    const QStyle* style = QApplication::style();
    PreparedStyle = style;
    Prepared = std::async(std::launch::async,
                          [style] { return style->standardIcon(QStyle::SP_DialogHelpButton); });
}

QIcon HelpIcon(const QWidget& button)
{
    if (Prepared.valid()) {
        QIcon icon = Prepared.get();
        if (button.style() == PreparedStyle)
            return icon;
    }
    return button.style()->standardIcon(QStyle::SP_DialogHelpButton);
}
