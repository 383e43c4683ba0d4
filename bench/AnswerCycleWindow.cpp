// Makes the answer-cycle window and takes it down again.
#include "AnswerCycleWindow.h"

#include "forms/FormFonts.h"
#include "forms/Forms.h"
#include "forms/ProgressControl.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>

AnswerCycleWindow::AnswerCycleWindow(bool remembering) : m_previousFolder(QDir::currentPath())
{
    // Without a valid temporary folder, the current one stays as it was and m_ready is false, yet
    // the forms are still made.
    m_ready = m_home.isValid() && QDir::setCurrent(m_home.path());
    // Both variables are set before CreateForms, so any lookup of them while the forms are made
    // already finds m_home.
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    SoundFolderRight.clear();
    SoundFolderWrong.clear();
    LoadFormFonts();
    CreateForms(QRect(0, 0, 1280, 1024));
    if (remembering)
        Form().Progress()->HuskFremgang1->trigger();
    Form().CheckBox1->click();
    Form().show();
    QCoreApplication::processEvents();
}

AnswerCycleWindow::~AnswerCycleWindow()
{
    DestroyForms();
    // Members are destroyed after this body, so the process has left m_home before QTemporaryDir
    // removes it.
    QDir::setCurrent(m_previousFolder);
}

void AnswerCycleWindow::Cycle()
{
    Form().BtNy->click();
    QCoreApplication::processEvents();
    Form().BtPlus->click();
    QCoreApplication::processEvents();
}

bool AnswerCycleWindow::ShowsAnAnswer() const
{
    const TStevnaroForm& form = *StevnaroForm;
    // isVisible is false while a parent is hidden, so a window never shown fails here too.
    return form.Lyd1->isChecked() && form.Panel2->isVisible() && form.BtPlus->isHidden() &&
           form.Label3->isVisible();
}
