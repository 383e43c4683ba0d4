// The rows a student answers in, as the chain, own-task and swinging windows
// lay them out: a name, a field and a mark on each row, the message under
// them and the Ret and Ny buttons; and what Enter does in their fields.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QEvent;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;
class TAnnouncer;

// By the component names the course rows have in the chain and own-task
// windows.
struct TAnswerRows {
    QList<QLabel*> LbKurs;
    QList<QLineEdit*> EdKurs;
    QList<QLabel*> LbMaerke;
    QLabel* LbBesked = nullptr;
    QPushButton* BtRet = nullptr;
    QPushButton* BtNy = nullptr;
};

// The names of a row's label and field, numbered from 1 ("LbKurs1",
// "EdKurs1"), and the most a field holds; 0 leaves the field's own limit.
struct AnswerRowNames {
    const char* label;
    const char* field;
    int maxLength = 0;
};

// Fills grid in box from firstRow: count rows, the message under them and
// the buttons' row under that, which it returns for what stands beside the
// buttons. Every field's keys go to enterFilter first.
QHBoxLayout* CreateAnswerRows(TAnswerRows& rows, QWidget* box, QGridLayout* grid, int firstRow,
                              int count, const AnswerRowNames& names, QObject* enterFilter);

// Puts up the names of the rows a new task uses, empty fields and no
// marks; the rows past the names are hidden.
void ResetAnswerRows(TAnswerRows& rows, const QStringList& names);

// The values read from fields, in order. At the first field read cannot
// make sense of, the message goes up (and to the announcer, where given),
// that field takes the focus and nothing is returned; otherwise the
// message is cleared.
std::optional<std::vector<int>>
ReadAnswerFields(const QList<QLineEdit*>& fields,
                 const std::function<std::optional<int>(const QLineEdit&)>& read, QLabel* message,
                 const QString& text, TAnnouncer* announcer = nullptr);

// Shows a checked row's mark beside its field in the colour of a right or
// wrong answer and locks the field; screen readers hear the step's name
// with the mark, and the answer with the mark on the field.
void ShowRowMark(QLabel* label, QLineEdit* field, const QString& stepName, const QString& mark,
                 bool right, int answer);

// Tab goes down the fields, then through the widgets after them in turn.
void SetAnswerTabOrder(const QList<QLineEdit*>& fields, const QList<QWidget*>& after);

// Enter in one of the first used fields moves on to the next, and in the
// last one checks, until the answers are checked; it is used up either way,
// so it never reaches the button the check has just given the focus. True
// when the event was Enter in one of the fields.
bool EnterInAnswerField(const QList<QLineEdit*>& fields, qsizetype used, QObject* watched,
                        const QEvent* event, bool checked, const std::function<void()>& check);
