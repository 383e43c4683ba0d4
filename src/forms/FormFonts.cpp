// Adds the metric-compatible faces to the application's fonts and picks a
// scalable face where a bitmap face cannot scale.
#include "forms/FormFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <fontconfig/fontconfig.h>
#include <future>

namespace
{
std::future<void> FontSetUp;

// fonts-wine ships Tahoma and System outside fontconfig's search path;
// without them the verdict's substitute face is too wide for the picture
// area. Its MS Sans Serif holds bitmap sizes only, so fontconfig's
// substitute serves better there.
void LoadWineFont(const char* file)
{
    const QString path = QStringLiteral("/usr/share/wine/fonts/") + QLatin1String(file);
    if (QFile::exists(path))
        QFontDatabase::addApplicationFont(path);
}
} // namespace

void BeginFontSetUp()
{
    // fontconfig's first use parses its XML configuration and scans the font
    // folders' caches: a third of the start-up. It is safe on any thread, and
    // Qt later finds the configuration ready instead of building another.
    FontSetUp = std::async(std::launch::async, [] { FcInit(); });
}

void LoadFormFonts()
{
    if (FontSetUp.valid())
        FontSetUp.get();
    LoadWineFont("system.ttf");
}

void LoadVerdictFont()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    LoadWineFont("tahomabd.ttf");
}

QFont FormFont(const QString& family, int pixelSize, bool bold)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    const QFontInfo resolved(font);
    if (qGuiApp->devicePixelRatio() != 1.0 &&
        !QFontDatabase::isSmoothlyScalable(resolved.family(), resolved.styleName())) {
        font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    }
    return font;
}
