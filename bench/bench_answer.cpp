// One answer cycle on the real main window: "&Ny", then an answer, with the
// sketch panel shown so that both sketch repaints happen, and the window's
// pending paints processed after each click as a user would wait for them.
#include "forms/FormFonts.h"
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{
// Sound stays on, but the current folder holds no sounds: the sound step
// runs its switch check and folder listing on every verdict, while decoding
// and the audio device, which depend on the file and the machine, stay out.
void AnswerCycle(benchmark::State& state)
{
    QTemporaryDir emptyFolder;
    const QString previous = QDir::currentPath();
    if (!emptyFolder.isValid() || !QDir::setCurrent(emptyFolder.path())) {
        state.SkipWithError("No empty folder for the sound step.");
        return;
    }
    SoundFolderRight.clear();
    SoundFolderWrong.clear();

    LoadFormFonts();
    CreateForms(QRect(0, 0, 1280, 1024));
    TStevnaroForm& form = *StevnaroForm;
    form.CheckBox1->click();
    form.show();
    QCoreApplication::processEvents();

    for (auto _ : state) {
        form.BtNy->click();
        QCoreApplication::processEvents();
        form.BtPlus->click();
        QCoreApplication::processEvents();
    }

    const bool cycled = form.Lyd1->isChecked() && form.Panel2->isVisible() &&
                        form.BtPlus->isHidden() && form.Label3->isVisible();
    DestroyForms();
    QDir::setCurrent(previous);
    if (!cycled)
        state.SkipWithError("The window did not go through the answer cycle.");
}
BENCHMARK(AnswerCycle)->Unit(benchmark::kMicrosecond);
} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
