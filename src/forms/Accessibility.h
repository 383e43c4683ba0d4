// What a screen reader hears without exploring: announcements, and the
// decoration it never reads.
#pragma once

#include <QWidget>

// Says a text to screen readers at once, the same text again too. A
// changed label that lacks the focus is not spoken, so the text goes out
// on an object of the notification role that shows itself for each text:
// that is the event screen readers speak.
class TAnnouncer : public QWidget
{
    Q_OBJECT
public:
    explicit TAnnouncer(QWidget* parent);

    void Announce(const QString& text);
};

// Leaves the widget out of the accessibility tree: its parent no longer
// lists it. For drawing that carries no meaning, like a row of hyphens.
void HideFromScreenReaders(QWidget* widget);
