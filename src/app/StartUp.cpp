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
    // thread; Qt later finds the configuration ready. Together they take
    // fontconfig's set-up (24 million instructions, as many as the bare Qt
    // window spends on it) off the main thread: the main thread's processor
    // time to the first painted window falls by 6-16 ms, the whole process's
    // moves by less than 6 ms either way (Release, three runs of 40
    // alternating launches under X at load 8-11). What they can buy is time on the clock, when a
    // second core is free to overlap it with making the application object.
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
