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
    // thread; Qt later finds the configuration ready. What the pair buys is
    // time on the clock, when a second core is free to overlap fontconfig's
    // set-up with making the application object: the first paint under X
    // came 4 ms sooner (103 against 107 ms), for 6 ms more processor time
    // over all threads (103 against 97 ms) and 4-5 ms less on the main
    // thread (Release, two runs of 30 alternating launches, load 1.8).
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
