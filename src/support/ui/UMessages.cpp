// Information, error and idea boxes, and the report routine.
#include "support/ui/UMessages.h"

#include "support/ui/MessageBox.h"

// Shows texts in boxes whose caption, icon and buttons depend on their kind, all through
// ShowMessageBox, so a handler set there answers these too. Report picks the box by kind. The
// flags here are global state: one silences ideas, another the box that Report picks.
bool GlShowIdeas = true;
bool GlShowMessages = true;
bool GlReportCreated = false;

void ShowInfo(const QString& text)
{
    ShowMessageBox(
        {QStringLiteral("Info"), text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok});
}

void ShowError(const QString& text)
{
    ShowMessageBox(
        {QStringLiteral("Fejl"), text, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok});
}

void ShowIdea(const QString& text)
{
    // Once ideas are off, the call returns without asking, so nothing in this function can turn
    // them on again.
    if (!GlShowIdeas)
        return;
    const QString message =
        text + QChar(13) + QChar(13) + QStringLiteral("Fortsæt med at vise idéer? ");
    const QMessageBox::StandardButton answer = ShowMessageBox(
        {QStringLiteral("Idé"), message, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
    // Only No stops later ideas; Yes and Cancel both leave the flag as it is.
    if (answer == QMessageBox::No)
        GlShowIdeas = false;
}

void Report(const QString& text, quint16 kind)
{
    if (GlShowMessages) {
        switch (kind) {
        case ReportKindError:
            ShowError(text);
            break;
        case ReportKindIdea:
            ShowIdea(text);
            break;
        case ReportKindInfo:
            ShowInfo(text);
            break;
        // An unknown kind gets no box of its own.
        default:
            break;
        }
    }
    // The report list is never created, so every report ends here.
    ShowError(QStringLiteral("Programeringsfejl: GlReport ikke created"));
}
