// The real main window set up for the answer cycle as a student drills:
// sound on, the sketch panel shown, the window painted. The current folder
// is an empty one of its own, so the sound step lists a folder on every
// verdict while decoding and the audio device, which depend on the file and
// the machine, stay out. Settings and history go to a home of its own.
#pragma once

#include "forms/TStevnaroForm.h"

#include <QString>
#include <QTemporaryDir>

class AnswerCycleWindow
{
public:
    // remembering: "Husk min fremgang" switched on before the first answer.
    explicit AnswerCycleWindow(bool remembering = false);
    ~AnswerCycleWindow();
    AnswerCycleWindow(const AnswerCycleWindow&) = delete;
    AnswerCycleWindow& operator=(const AnswerCycleWindow&) = delete;

    // False when the empty folder could not be made current.
    bool IsReady() const { return m_ready; }
    TStevnaroForm& Form() { return *StevnaroForm; }
    // "&Ny", then the plus button, each click's paints processed as a user
    // would wait for them.
    void Cycle();
    // Whether the window shows an answered exercise with sound on and the
    // sketch panel visible.
    bool ShowsAnAnswer() const;

private:
    QTemporaryDir m_home;
    QString m_previousFolder;
    bool m_ready = false;
};
