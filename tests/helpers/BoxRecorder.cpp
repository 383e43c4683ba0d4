// Installs the box and directory handlers that answer from the queues and
// record every request.
#include "helpers/BoxRecorder.h"

#include "support/ui/DirectoryDialog.h"

// Puts lambdas in place of the real message boxes and directory dialogs, which log each request in
// a public list and answer it from a private queue. The lambdas hold this, so the destructor must
// hand back empty handlers before the queues go. Answers have to be queued before the box they are
// meant for opens.
BoxRecorder::BoxRecorder()
{
    SetMessageBoxHandler([this](const MessageBoxRequest& request) {
        boxes.append(request);
        if (!m_answers.isEmpty())
            return m_answers.takeFirst();
        return request.defaultButton != QMessageBox::NoButton ? request.defaultButton
                                                              : QMessageBox::Ok;
    });
    SetDirectoryDialogHandler([this](const QString& start) {
        directoryStarts.append(start);
        return m_directories.isEmpty() ? QString() : m_directories.takeFirst();
    });
}

BoxRecorder::~BoxRecorder()
{
    SetMessageBoxHandler({});
    SetDirectoryDialogHandler({});
}

void BoxRecorder::queueAnswer(QMessageBox::StandardButton answer)
{
    m_answers.append(answer);
}

void BoxRecorder::queueDirectory(const QString& folder)
{
    m_directories.append(folder);
}
