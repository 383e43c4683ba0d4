// The window "Hele kæden": opened from the menu when first asked for,
// worked by keyboard alone, typed entries with the typed mode's grammar,
// marks and counts, the accessible names, and a sketch that reads.
#include "desktop/CoreTypes.h"
#include "exercise/ChainTexts.h"
#include "exercise/CourseInput.h"
#include "forms/Forms.h"
#include "forms/TChainForm.h"
#include "forms/TPaintBox.h"
#include "forms/TStevnaroForm.h"
#include "helpers/ImagePixels.h"
#include "helpers/StevnaroFormProbe.h"
#include "support/Random.h"
#include "support/Umath.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

// Drives the chain window through its public widgets and compares what it shows with answers
// computed from the chain it has posed. Answers builds a reply for each step, AsTexts turns the
// replies into text, and TypeAnswers sends them to whichever widget has focus, so those tests
// depend on open having put the focus in the first field. The ChainChecked signal and the labels
// then show the outcome. Tests share only m_form, which open creates and cleanup deletes. The
// declaration below lets ChainDirection travel as a column of test data.
Q_DECLARE_METATYPE(ChainDirection)

namespace
{
// The student's answers: right from each own previous value, except the
// slipped step, which is off by the slip.
QList<int> Answers(const Chain& chain, int slipStep, int slip)
{
    // The slipped value is stored and becomes the start of the next step, so the error is carried
    // on while the later steps remain right in themselves. A slipStep of -1 matches no index and
    // gives a chain without errors.
    QList<int> answers;
    int from = chain.givenCourse;
    const std::vector<ChainStep> steps = StepsOf(chain.direction);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The expected course comes from SolveStep itself, so these tests judge how the window
        // reads, marks and shows answers, not the course arithmetic.
        const int right = SolveStep(chain, steps[i], from).course;
        // Normalized after the slip is added, since right + slip may pass the end of the circle
        // and the typed text must be a course the field accepts.
        answers.append(NormalizeAngle(static_cast<int>(i) == slipStep ? right + slip : right));
        from = answers.last();
    }
    return answers;
}

// Types the answers as a student does: Tab between fields, Enter at the end.
void TypeAnswers(const QList<QString>& texts)
{
    // The focus widget is looked up again for each key press because Tab moves it. The tab order
    // must therefore run from field to field with nothing between. An empty text types nothing,
    // and the Tab or Enter still follows.
    for (int i = 0; i < texts.size(); ++i) {
        QTest::keyClicks(QApplication::focusWidget(), texts[i]);
        QTest::keyClick(QApplication::focusWidget(),
                        i + 1 < texts.size() ? Qt::Key_Tab : Qt::Key_Return);
    }
}

// WCAG contrast between two colours.
double Contrast(const QColor& one, const QColor& other)
{
    // Relative luminance: each channel is made linear before weighting, with a straight line for
    // very dark values and a power curve above. The weights add up to 1, so black gives 0 and
    // white gives 1.
    const auto luminance = [](const QColor& color) {
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
               0.0722 * linear(color.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    // The lighter colour goes on top, so the order of the arguments does not matter. The result
    // runs from 1 for equal luminance to 21 for black on white: 1.05 / 0.05.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The strongest contrast any pixel of the widget has with its corner,
// which shows the background.
double TextContrast(QWidget* widget)
{
    // The strongest pixel is used because smoothed glyph edges blend into the background and would
    // drag down an average. The corner pixel must be free of text, or the ratio is measured from
    // the wrong colour.
    const QImage image = widget->grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    double strongest = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, Contrast(image.pixelColor(x, y), background));
    }
    return strongest;
}

QList<QString> AsTexts(const QList<int>& answers)
{
    QList<QString> texts;
    for (int answer : answers)
        texts.append(QString::number(answer));
    return texts;
}
} // namespace

// Qt Test runs each private slot as a test, with init and cleanup around every data row. A slot
// ending in _data supplies the rows for the slot it is named after.
class TestChainForm : public QObject
{
    Q_OBJECT
private:
    // Owned by the test object and without a parent. It stays null in the menu test, where the
    // main form holds the window instead.
    TChainForm* m_form = nullptr;

    // Leaves an active window with the focus in the first field, which TypeAnswers needs. The
    // direction is chosen before the window is shown, so the chain read afterwards already has it.
    void open(ChainDirection direction)
    {
        m_form = new TChainForm;
        if (direction == ChainDirection::CompassToChart)
            m_form->RbTilSoekort->setChecked(true);
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QCOMPARE(QApplication::focusWidget(), m_form->EdKurs[0]);
    }

private slots:
    // Reseeding before every row keeps the random sequence independent of which tests ran earlier.
    void init() { SeedRandom(15); }
    // Runs after a failed test too, so no window is left to hold the focus in the next one.
    // Deleting null does nothing, which covers the menu test.
    void cleanup()
    {
        delete m_form;
        m_form = nullptr;
    }

    void openedFromTheTrainingMenu()
    {
        CreateForms(QRect(0, 0, 1280, 1024));
        TStevnaroForm& main = *StevnaroForm;
        QVERIFY(main.Traening1->menu()->actions().contains(main.HeleKaeden1));
        QCOMPARE(main.HeleKaeden1->text(), QStringLiteral("Hele &kæden..."));
        QCOMPARE(main.HeleKaeden1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
        // Not made at start-up.
        QVERIFY(!main.findChild<TChainForm*>());
        main.HeleKaeden1->trigger();
        auto* chain = main.findChild<TChainForm*>();
        QVERIFY(chain);
        QVERIFY(chain->isVisible());
        QCOMPARE(chain->windowTitle(), QStringLiteral("Hele kæden"));
        // The second trigger must find the window already made. One built per trigger would give
        // two children here.
        main.HeleKaeden1->trigger();
        QCOMPARE(main.findChildren<TChainForm*>().size(), 1);

        // A worked chain leaves the main window's counters alone.
        const int asked = StevnaroFormProbe::Asked(main);
        const int answered = StevnaroFormProbe::Answered(main);
        const int correct = StevnaroFormProbe::Correct(main);
        const QList<int> answers = Answers(chain->CurrentChain(), -1, 0);
        for (int i = 0; i < answers.size(); ++i)
            chain->EdKurs[i]->setText(QString::number(answers[i]));
        chain->BtRetClick();
        QCOMPARE(chain->LbKaeder->text(), QStringLiteral("Kæder: 1 rigtige af 1"));
        QCOMPARE(StevnaroFormProbe::Asked(main), asked);
        QCOMPARE(StevnaroFormProbe::Answered(main), answered);
        QCOMPARE(StevnaroFormProbe::Correct(main), correct);
        DestroyForms();
    }

    // The slip rows expect three right steps of four, not fewer, because a step is judged from the
    // student's own previous answer. The chain as a whole still counts as wrong.
    void keyboardOnly_data()
    {
        QTest::addColumn<ChainDirection>("direction");
        QTest::addColumn<int>("slipStep");
        QTest::addColumn<QString>("chains");
        QTest::addColumn<QString>("steps");
        const auto toCompass = ChainDirection::ChartToCompass;
        const auto toChart = ChainDirection::CompassToChart;
        QTest::addRow("to the compass, all right") << toCompass << -1 << "Kæder: 1 rigtige af 1"
                                                   << "Trin: 4 af 4";
        QTest::addRow("to the chart, all right") << toChart << -1 << "Kæder: 1 rigtige af 1"
                                                 << "Trin: 4 af 4";
        QTest::addRow("to the compass, a slip in the triangle")
            << toCompass << 0 << "Kæder: 0 rigtige af 1"
            << "Trin: 3 af 4";
        QTest::addRow("to the chart, a slip in the variation")
            << toChart << 1 << "Kæder: 0 rigtige af 1"
            << "Trin: 3 af 4";
    }
    void keyboardOnly()
    {
        QFETCH(ChainDirection, direction);
        QFETCH(int, slipStep);
        open(direction);
        // The spy must exist before the answers are typed, since the final Enter emits the signal.
        QSignalSpy checked(m_form, &TChainForm::ChainChecked);
        // Held as a copy, so the expected values stay tied to the chain that was answered.
        const Chain chain = m_form->CurrentChain();
        QCOMPARE(chain.direction, direction);
        const QList<int> answers = Answers(chain, slipStep, 3);
        TypeAnswers(AsTexts(answers));

        QTEST(m_form->LbKaeder->text(), "chains");
        QTEST(m_form->LbTrin->text(), "steps");
        QCOMPARE(checked.size(), 1);
        const auto result = checked.first().first().value<ChainResult>();
        QCOMPARE(result.steps.size(), std::size_t(4));
        const std::vector<ChainCourse> courses = CoursesToFind(direction);
        for (int i = 0; i < 4; ++i) {
            const ChainStepResult& step = result.steps[static_cast<std::size_t>(i)];
            QCOMPARE(step.answer, answers[i]);
            QCOMPARE(step.right, i != slipStep);
            QCOMPARE(m_form->LbMaerke[i]->text(), ToQt(MarkText(step)));
            QCOMPARE(
                m_form->LbMaerke[i]->accessibleName(),
                ToQt(ChainCourseName(courses[static_cast<std::size_t>(i)]) + ' ' + MarkText(step)));
            QCOMPARE(m_form->EdKurs[i]->accessibleName(),
                     ToQt(ChainCourseName(courses[static_cast<std::size_t>(i)])));
            QVERIFY(m_form->EdKurs[i]->isReadOnly());
        }
        // Subtracting the slip of 3 recovers the right course: a right 100 was typed as 103, and
        // the mark must name 100. The step after the slip has its own wording, so slipStep must be
        // below 3 for the index to stay within the four marks.
        if (slipStep >= 0) {
            QCOMPARE(m_form->LbMaerke[slipStep]->text(),
                     QStringLiteral("Forkert, rigtigt er %1")
                         .arg(ToQt(FormatCourse(NormalizeAngle(answers[slipStep] - 3)))));
            QCOMPARE(m_form->LbMaerke[slipStep + 1]->text(),
                     QStringLiteral("Rigtigt regnet videre fra dit svar"));
        }
        QVERIFY(m_form->LbGennemregning->text().contains(ToQt(WorkedChain(chain).back())));

        // Enter on "&Ny", where the check left the focus, poses the next chain.
        QCOMPARE(QApplication::focusWidget(), m_form->BtNy);
        QTest::keyClick(m_form->BtNy, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), m_form->EdKurs[0]);
        QVERIFY(m_form->EdKurs[0]->text().isEmpty());
        QVERIFY(!m_form->EdKurs[0]->isReadOnly());
        QVERIFY(m_form->LbGennemregning->text().isEmpty());
        // The tally must outlive the chain it came from: a new chain clears fields and working but
        // not the count.
        QTEST(m_form->LbKaeder->text(), "chains");
    }

    void unreadableEntryChecksNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addRow("letters") << "abc";
        QTest::addRow("empty") << "";
        QTest::addRow("decimal comma") << "12,5";
        QTest::addRow("beyond 360") << "400";
    }
    void unreadableEntryChecksNothing()
    {
        QFETCH(QString, entry);
        open(ChainDirection::ChartToCompass);
        QSignalSpy checked(m_form, &TChainForm::ChainChecked);
        const QList<int> answers = Answers(m_form->CurrentChain(), -1, 0);
        QList<QString> texts = AsTexts(answers);
        // The bad entry sits in the third field while Enter is pressed in the fourth, so the focus
        // check below proves that the window moved back to the faulty field.
        texts[2] = entry;
        TypeAnswers(texts);

        QCOMPARE(m_form->LbBesked->text(), ToQt(CourseInputMessage()));
        QCOMPARE(m_form->LbBesked->accessibleName(), ToQt(CourseInputMessage()));
        QCOMPARE(QApplication::focusWidget(), m_form->EdKurs[2]);
        QCOMPARE(m_form->EdKurs[2]->text(), entry);
        QCOMPARE(checked.size(), 0);
        // A refused entry is not an attempt: the total stays at 0, and even the good first field
        // gets no mark.
        QCOMPARE(m_form->LbKaeder->text(), QStringLiteral("Kæder: 0 rigtige af 0"));
        QVERIFY(m_form->LbMaerke[0]->text().isEmpty());

        // Mended, the chain checks and the message goes.
        m_form->EdKurs[2]->setText(QString::number(answers[2]));
        // The access key animates the click before it lands.
        QTest::keyClick(m_form->EdKurs[2], Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE(checked.size(), 1);
        QVERIFY(m_form->LbBesked->text().isEmpty());
        // An empty message is hidden, so a screen reader finds nothing there.
        QVERIFY(m_form->LbBesked->isHidden());
        QCOMPARE(m_form->LbTrin->text(), QStringLiteral("Trin: 4 af 4"));
    }

    // Checked as typed, never as what a field's limit left of it.
    void wholeEntryIsJudged_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("checks");
        QTest::addRow("more leading zeros than eight") << "0000000264" << true;
        QTest::addRow("pasted past the field's limit")
            << QString(32767, QLatin1Char('0')) + QStringLiteral("264") << false;
    }
    void wholeEntryIsJudged()
    {
        QFETCH(QString, entry);
        QFETCH(bool, checks);
        open(ChainDirection::ChartToCompass);
        QSignalSpy checked(m_form, &TChainForm::ChainChecked);
        const QList<int> answers = Answers(m_form->CurrentChain(), -1, 0);
        for (int i = 0; i < answers.size(); ++i) {
            if (i != 2)
                m_form->EdKurs[i]->setText(QString::number(answers[i]));
        }
        // As a paste arrives: cut to what the field holds.
        m_form->EdKurs[2]->insert(entry);
        m_form->BtRetClick();

        QCOMPARE(checked.size(), checks ? 1 : 0);
        if (checks) {
            // Only the reading of the entry is tested: 264 need not be the right answer to this
            // chain.
            QCOMPARE(checked.first().first().value<ChainResult>().steps[2].answer, 264);
        } else {
            QCOMPARE(m_form->LbBesked->text(), ToQt(CourseInputMessage()));
            QCOMPARE(QApplication::focusWidget(), m_form->EdKurs[2]);
        }
    }

    // Both marks read on the window's ground: at least 4.5:1.
    void marksReadOnTheWindow()
    {
        open(ChainDirection::ChartToCompass);
        // A slip in the first step yields both kinds of mark in one chain. The third mark is
        // compared, not the second, because the step after a slip carries the longer text.
        TypeAnswers(AsTexts(Answers(m_form->CurrentChain(), 0, 3)));
        QCOMPARE(m_form->LbMaerke[0]->text().left(7), QStringLiteral("Forkert"));
        QCOMPARE(m_form->LbMaerke[2]->text(), QStringLiteral("Rigtigt"));
        for (QLabel* mark : {m_form->LbMaerke[0], m_form->LbMaerke[2]}) {
            const double contrast = TextContrast(mark);
            QVERIFY2(
                contrast >= 4.5,
                qPrintable(QStringLiteral("%1: %2:1").arg(mark->text()).arg(contrast, 0, 'f', 2)));
        }
    }

    // The window with its frame stays within the screen's free area; the
    // panels stand side by side where they fit and are stacked where not,
    // and a checked chain (the longer worked text, from the compass) reads
    // without a sideways scroll bar, and without any where the area allows.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("stacked");
        QTest::addRow("1280×1024") << QRect(0, 0, 1280, 1024) << false;
        QTest::addRow("1366×768 less a 40-px panel") << QRect(0, 0, 1366, 728) << false;
        QTest::addRow("1366×768 less a panel at the top") << QRect(0, 40, 1366, 728) << false;
        QTest::addRow("800×600") << QRect(0, 0, 800, 600) << true;
        QTest::addRow("1280×1024 at scale 2") << QRect(0, 0, 640, 512) << true;
    }
    void fitsTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(bool, stacked);
        open(ChainDirection::CompassToChart);
        m_form->FitScreen(area);
        QCOMPARE(m_form->PanelsStacked(), stacked);
        auto* scroll = m_form->findChild<QScrollArea*>();
        // Ten chains in the same window, since the worked text differs from chain to chain and one
        // may fit where another does not.
        for (int chain = 0; chain < 10; ++chain) {
            TypeAnswers(AsTexts(Answers(m_form->CurrentChain(), -1, 0)));
            // Retried because resizing and layout may settle only after events have been
            // processed.
            QTRY_VERIFY2(area.contains(m_form->frameGeometry()),
                         qPrintable(QStringLiteral("%1,%2 %3×%4")
                                        .arg(m_form->frameGeometry().x())
                                        .arg(m_form->frameGeometry().y())
                                        .arg(m_form->frameGeometry().width())
                                        .arg(m_form->frameGeometry().height())));
            QTRY_COMPARE(scroll->widget()->width(), scroll->viewport()->width());
            QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
            // The label's place is mapped to viewport coordinates, where the visible width starts
            // at 0. QRect::right() is the last column inside the rectangle, so it must be strictly
            // less than the width.
            const QRect worked(m_form->LbGennemregning->mapTo(scroll->viewport(), QPoint(0, 0)),
                               m_form->LbGennemregning->size());
            QVERIFY(worked.right() < scroll->viewport()->width());
            QVERIFY(m_form->LbGennemregning->isVisible());
            QVERIFY(m_form->RbTilSoekort->isVisible());
            // In these rows stacking and the vertical scroll bar go together: side by side,
            // everything must fit in height.
            QCOMPARE(scroll->verticalScrollBar()->isVisible(), stacked);
            // Besides posing the next chain, this puts the focus back in the first field, where
            // the next round of typing begins.
            QTest::keyClick(m_form->BtNy, Qt::Key_Return);
        }
    }

    void directionChoiceGivesANewChain()
    {
        open(ChainDirection::ChartToCompass);
        QCOMPARE(m_form->LbKurs[0]->text(), QStringLiteral("Sejl.K.rv."));
        QTest::keyClick(m_form, Qt::Key_O, Qt::AltModifier);
        // Retried because a click by access key may land after the key press returns. The labels
        // are read only once the direction has changed.
        QTRY_COMPARE(m_form->CurrentChain().direction, ChainDirection::CompassToChart);
        QCOMPARE(m_form->LbKurs[0]->text(), QStringLiteral("St.K.mv."));
        QCOMPARE(m_form->LbKurs[3]->text(), QStringLiteral("Beh.K.rv."));
        const Chain& chain = m_form->CurrentChain();
        QCOMPARE(m_form->LbGivet[0]->accessibleName(),
                 QStringLiteral("St.K.dv. %1").arg(ToQt(FormatCourse(chain.givenCourse))));
        QVERIFY(m_form->LbGivet[3]->accessibleName().contains(ToQt(chain.windPoint)));
        QCOMPARE(m_form->EdKurs[0]->accessibleName(), QStringLiteral("St.K.mv."));
    }

    void sketchAppearsAfterChecking()
    {
        open(ChainDirection::ChartToCompass);
        const QImage before = m_form->PbSkitse->grab().toImage();
        // The two colours tested after the check must come from the drawing. Purple is shown to be
        // absent first, and the white pixel near the corner confirms that the ground was painted.
        QVERIFY(!HasPixel(before, QColor(128, 0, 128)));
        QCOMPARE(before.pixelColor(5, 5), QColor(Qt::white));

        TypeAnswers(AsTexts(Answers(m_form->CurrentChain(), -1, 0)));
        const QImage after = m_form->PbSkitse->grab().toImage();
        QCOMPARE(after.pixelColor(5, 5), QColor(Qt::white));
        QVERIFY(HasPixel(after, QColor(128, 0, 128)));
        QVERIFY(HasPixel(after, QColor(0, 0, 255)));
        QVERIFY(m_form->PbSkitse->accessibleDescription().contains(QStringLiteral("Beh.K.rv.")));
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestChainForm)
#include "test_chainform.moc"
