// Answers message boxes and directory dialogs in advance and records what
// was asked, for as long as the recorder lives.
#pragma once

#include "support/ui/MessageBox.h"

#include <QList>
#include <QStringList>

class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    // Answers for the next boxes, in order; once used up, a box gets its
    // default button (or Ok).
    void queueAnswer(QMessageBox::StandardButton answer);
    // Answers for the next directory dialogs; once used up, Cancel.
    void queueDirectory(const QString& folder);

    QList<MessageBoxRequest> boxes;
    QStringList directoryStarts;

private:
    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_directories;
};
