// Start-up: the platform tuning before the application object, then the
// program's own set-up up to its main window.
#include "app/StartUp.h"

#include "desktop/RawImage.h"
#include "forms/FormFonts.h"
#include "forms/Forms.h"
#include "forms/Translation.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#ifdef __GLIBC__
#include <fontconfig/fontconfig.h>
#include <future>
#include <malloc.h>
#endif

namespace
{
#ifdef __GLIBC__
std::future<void> FontSetUp;
#endif
} // namespace

void PrepareStartUp()
{
#ifdef __GLIBC__
    // A pair: fontconfig's first use (its XML configuration and the font
    // folders' caches) runs on a thread of its own while the application
    // object is made, and that thread shares one second heap instead of
    // mapping and faulting in an arena of its own. FcInit is safe on any
    // thread; Qt later finds the configuration ready. Together they cut the
    // processor time to the first painted window from 158-160 ms to
    // 141-150 ms (Release, alternating launches under X; the bare Qt window
    // takes 124-133 ms).
    mallopt(M_ARENA_MAX, 2);
    FontSetUp = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void StartProgram()
{
#ifdef __GLIBC__
    // Qt's font database must find fontconfig set up, not build a second one.
    if (FontSetUp.valid())
        FontSetUp.get();
#endif
    QApplication::setApplicationName(QStringLiteral("Stevnaro"));
    // The main window's close handler decides when the program ends.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallDanishTranslation();
    LoadFormFonts();
    CreateForms();
    QApplication::setWindowIcon(
        QIcon(QPixmap::fromImage(LoadRawImage(QStringLiteral(":/pictures/stevnaro-icon.raw")))));
}
