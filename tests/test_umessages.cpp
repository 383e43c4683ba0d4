// The support library's message boxes and the report routine.
#include "helpers/BoxRecorder.h"
#include "helpers/ModalAnswer.h"
#include "support/ui/UMessages.h"

#include <QLabel>
#include <QMetaEnum>
#include <QTest>

// Calls Report, ShowIdea and ShowError and checks which boxes come up, in what order and with what
// content. In most tests a BoxRecorder collects the requests and supplies queued answers, and
// DescribeAll turns them into text lines for comparison. The last test opens a real message box
// instead. The two global switches decide what is shown and can be changed by an answer, so init()
// sets both before each test.
class TestUMessages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reportShowsBoxes_data();
    void reportShowsBoxes();
    void ideaAnswer_data();
    void ideaAnswer();
    void ideasOffLeavesOnlyClosingError();
    void realBoxShowsTextAsText();
};

namespace
{
// Report ends with this error box in every row, whatever the kind and even with messages switched
// off.
const QString Closing = QStringLiteral("Programeringsfejl: GlReport ikke created");
// Two carriage returns set the question apart from the idea. The trailing space is part of the
// expected text.
const QString Question =
    QString(QChar(13)) + QChar(13) + QStringLiteral("Fortsæt med at vise idéer? ");

QString ButtonNames(QMessageBox::StandardButtons buttons)
{
    const QList<std::pair<QMessageBox::StandardButton, QString>> names = {
        {QMessageBox::Ok, "Ok"},
        {QMessageBox::Yes, "Yes"},
        {QMessageBox::No, "No"},
        {QMessageBox::Cancel, "Cancel"}};
    QStringList present;
    for (const auto& [button, name] : names) {
        if (buttons & button)
            present.append(name);
    }
    // Bits without a name are added as a hexadecimal number, so an unexpected button shows up in
    // the comparison instead of being dropped.
    const auto others = buttons.toInt() & ~(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No |
                                            QMessageBox::Cancel);
    if (others != 0)
        present.append(QString::number(others, 16));
    return present.join('|');
}

// One line per box, so a failing comparison shows the whole sequence.
QString Describe(const MessageBoxRequest& box)
{
    const auto icons = QMetaEnum::fromType<QMessageBox::Icon>();
    return QStringList{box.caption, QString::fromLatin1(icons.valueToKey(box.icon)),
                       ButtonNames(box.buttons), ButtonNames(box.defaultButton), box.text}
        .join(QStringLiteral(" / "));
}

QStringList DescribeAll(const QList<MessageBoxRequest>& boxes)
{
    QStringList lines;
    for (const MessageBoxRequest& box : boxes)
        lines.append(Describe(box));
    return lines;
}

QString ErrorBox(const QString& text)
{
    return QStringLiteral("Fejl / Critical / Ok / Ok / ") + text;
}
} // namespace

void TestUMessages::init()
{
    GlShowIdeas = true;
    GlShowMessages = true;
}

void TestUMessages::reportShowsBoxes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("showMessages");
    QTest::addColumn<QStringList>("expected");

    QTest::addRow("error: two error boxes, text first")
        << "Mappen findes ikke" << 16 << true
        << QStringList{ErrorBox("Mappen findes ikke"), ErrorBox(Closing)};
    // An empty text does not suppress the box.
    QTest::addRow("error with empty text")
        << "" << 16 << true << QStringList{ErrorBox(""), ErrorBox(Closing)};
    QTest::addRow("idea") << "Prøv skitsen" << 32 << true
                          << QStringList{"Idé / Information / Yes|No|Cancel / Yes / Prøv skitsen" +
                                             Question,
                                         ErrorBox(Closing)};
    QTest::addRow("info") << "Velkommen" << 64 << true
                          << QStringList{"Info / Information / Ok / Ok / Velkommen",
                                         ErrorBox(Closing)};
    // 40 is 32 + 8, so it contains the bit of the idea kind. The kind is matched as a whole number
    // and no idea box appears.
    QTest::addRow("kind 40: closing box alone")
        << "Ingen checkbox er checket" << 40 << true << QStringList{ErrorBox(Closing)};
    QTest::addRow("kind 0: closing box alone")
        << "x" << 0 << true << QStringList{ErrorBox(Closing)};
    QTest::addRow("messages off: closing box alone")
        << "Mappen findes ikke" << 16 << false << QStringList{ErrorBox(Closing)};
}

void TestUMessages::reportShowsBoxes()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(bool, showMessages);
    QFETCH(QStringList, expected);

    GlShowMessages = showMessages;
    // Has to exist before Report is called, in order to receive its boxes.
    BoxRecorder recorder;
    Report(text, static_cast<quint16>(kind));
    QCOMPARE(DescribeAll(recorder.boxes), expected);
}

void TestUMessages::ideaAnswer_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("ideasAfter");

    QTest::addRow("yes keeps ideas") << QMessageBox::Yes << true;
    QTest::addRow("cancel keeps ideas") << QMessageBox::Cancel << true;
    QTest::addRow("no turns ideas off") << QMessageBox::No << false;
}

// Shows two ideas in a row. The answer to the first decides whether the second gets a box.
void TestUMessages::ideaAnswer()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ideasAfter);

    BoxRecorder recorder;
    recorder.queueAnswer(answer);
    ShowIdea(QStringLiteral("Første idé"));
    ShowIdea(QStringLiteral("Anden idé"));

    QCOMPARE(GlShowIdeas, ideasAfter);
    // After No the second call adds nothing, so one box is recorded; otherwise there are two.
    QCOMPARE(recorder.boxes.size(), ideasAfter ? 2 : 1);
    QCOMPARE(recorder.boxes.first().text, QStringLiteral("Første idé") + Question);
}

void TestUMessages::ideasOffLeavesOnlyClosingError()
{
    BoxRecorder recorder;
    // The idea box comes first in Report, so it takes this answer and switches ideas off.
    recorder.queueAnswer(QMessageBox::No);
    Report(QStringLiteral("Første idé"), 32);
    // Drops the boxes of the first report, leaving only those of the second to compare.
    recorder.boxes.clear();

    Report(QStringLiteral("Anden idé"), 32);
    QCOMPARE(DescribeAll(recorder.boxes), QStringList{ErrorBox(Closing)});
}

void TestUMessages::realBoxShowsTextAsText()
{
    // A folder name that looks like markup is shown as typed, not in bold.
    const QString text = QStringLiteral("Bibliotek <b>lyde</b> findes ikke");
    QString shown;
    // Starts with a value the test does not accept, so the check fails if the label is never
    // found.
    Qt::TextFormat format = Qt::RichText;
    AnswerNextModal([&](QDialog* dialog) {
        // The object name Qt gives the text label inside a QMessageBox.
        const auto* label = dialog->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label) {
            shown = label->text();
            format = label->textFormat();
        }
        dialog->reject();
    });
    // Called after the handler is in place, since the box blocks until the handler rejects it.
    ShowError(text);
    QCOMPARE(shown, text);
    QCOMPARE(format, Qt::PlainText);
}

// The real box needs a full QApplication.
QTEST_MAIN(TestUMessages)
#include "test_umessages.moc"
