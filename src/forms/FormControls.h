// Makes the named controls the forms are built from, and their small
// two-state button pictures.
#pragma once

#include <QIcon>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

class QColor;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QWidget;

// A button with its component name at its design place.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& caption, const QIcon& icon = QIcon());

// A plain-text label with its component name; an empty size leaves it
// sized to its text.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry,
                  const QString& text = QString());

// A plain-text label with its component name, for a layout to place.
QLabel* MakeLabel(QWidget* parent, const QString& name);

// The "Gennemregning" box of a work window; worked is set to its label,
// LbGennemregning: wrapped, selectable and set at the top left.
QGroupBox* MakeWorkedBox(QWidget* parent, QLabel*& worked);

// A label's text in the given colour.
void SetLabelColour(QLabel* label, const QColor& colour);

// Visible text and accessible name together, so a screen reader reads what
// is shown; an empty label is hidden, so it reads as nothing at all.
void SetShownText(QLabel* label, const QString& text);

// Sets a label's text and sizes the label to it.
void SetCaption(QLabel* label, const QString& text);

// A button picture drawn twice on a transparent square: once for the normal
// look, once for the disabled one (enabled false).
QIcon TwoStateIcon(int size, const std::function<void(QPainter&, bool enabled)>& paint);

// The course typed in a field, or none when its text is not a course. A
// text as long as the field holds may have lost its end to the field's limit
// (a paste is cut to fit), so it is no course either.
std::optional<int> TypedCourse(const QLineEdit& field);
