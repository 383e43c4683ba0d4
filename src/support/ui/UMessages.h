// The support library's standalone message boxes and the report routine
// that routes a message by its kind.
#pragma once

#include <QString>
#include <QtGlobal>

// While true, idea boxes are shown; the answer No in one turns them off.
extern bool GlShowIdeas;
// While true, Report shows a box for the kinds it knows.
extern bool GlShowMessages;
// Would say that a report list exists; none is ever created.
extern bool GlReportCreated;

constexpr quint16 ReportKindError = 16;
constexpr quint16 ReportKindIdea = 32;
constexpr quint16 ReportKindInfo = 64;

// A box captioned "Info" with the information icon and one OK button.
void ShowInfo(const QString& text);
// A box captioned "Fejl" with the error icon and one OK button.
void ShowError(const QString& text);
// Unless ideas are off, a box captioned "Idé" asking whether to go on
// showing ideas.
void ShowIdea(const QString& text);

// Shows text in the box of its kind (error, idea or info; no box for any
// other kind), then tells that the report list is missing.
void Report(const QString& text, quint16 kind);
