// Help: requests open the right topic, a missing help file is reported, and
// the help file's links and worked examples agree with the program's rule.
#include "exercise/CompassPoint.h"
#include "exercise/ExerciseGenerator.h"
#include "forms/Forms.h"
#include "forms/HelpRequest.h"
#include "forms/HelpViewer.h"
#include "forms/TStevnaroForm.h"
#include "helpers/BoxRecorder.h"
#include "helpers/HelpExamples.h"
#include "helpers/ImagePixels.h"
#include "support/Umath.h"

#include <QAction>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrlQuery>
#include <QtTest>

namespace
{
// The factor angle as the generators store it, from the text of the example.
int FactorAngle(ExerciseType type, const QString& factor, int correction)
{
    switch (FamilyOf(type)) {
    case ExerciseFamily::Current:
        return CompassPointToBearing(factor.toStdString());
    case ExerciseFamily::Leeway:
        // The example names where the wind comes from, but the state holds where it drives the
        // ship. A wind from 90 is stored as 270.
        return NormalizeAngle(CompassPointToBearing(factor.toStdString()) + 180);
    case ExerciseFamily::Variation:
    case ExerciseFamily::Deviation:
    case ExerciseFamily::None:
        break;
    }
    // East is positive and any other text negative, so a correction of 7 becomes 7 or −7.
    return factor == QStringLiteral("ø.") ? correction : -correction;
}

bool DocumentHasAnchor(const QTextDocument* document, const QString& anchor)
{
    // Anchor names are kept in the character format of the text they stand on, so every fragment
    // of every block has to be looked at.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(anchor))
                return true;
        }
    }
    return false;
}

QColor FamilyColor(ExerciseType type)
{
    // The colour expected for the factor's arrow in a sketch. Deviation leaves the switch and gets
    // the green at the end, while no family gives an invalid colour.
    switch (FamilyOf(type)) {
    case ExerciseFamily::Current:
        return QColor(0, 0, 255);
    case ExerciseFamily::Leeway:
        return QColor(255, 255, 255);
    case ExerciseFamily::Variation:
        return QColor(0, 0, 128);
    case ExerciseFamily::Deviation:
        break;
    case ExerciseFamily::None:
        return QColor();
    }
    return QColor(0, 128, 0);
}

} // namespace

// The help file's path and text are read once and shared by the tests. Each test may open the
// viewer or move the help file override, and cleanup() puts both back.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensTopic_data();
    void opensTopic();
    void navigatesBackForwardAndContents();
    void usableWhileAModalDialogRuns();
    void opensOverTheWindowThatAsked();
    void missingFileGivesOneErrorBox_data();
    void missingFileGivesOneErrorBox();
    void besideProgramComesBeforeCurrentFolder();

    void windowFitsTheScreen_data();
    void windowFitsTheScreen();
    void linksResolve();
    void menuTableListsEveryCommand();
    void linksStayInTheHelp_data();
    void linksStayInTheHelp();
    void loadsOnlyTheHelpFileAndFigures();
    void picturesOnlyFromTheHelpFolder_data();
    void picturesOnlyFromTheHelpFolder();
    void closesWithKeysAndButton_data();
    void closesWithKeysAndButton();
    void workedExamples_data();
    void workedExamples();
    void examplesCoverEveryType();

public slots:
    // QDesktopServices calls this by name, so the name and the QUrl parameter must match the
    // registration in linksStayInTheHelp(). It is a public slot because Qt Test runs private slots
    // as tests.
    void openedOnDesktop(const QUrl& url) { m_desktop.append(url.scheme()); }

private:
    QString m_helpFile;
    QString m_html;
    // Schemes of the addresses handed to the desktop, in order of arrival.
    QStringList m_desktop;
};

void TestHelp::initTestCase()
{
    m_helpFile = QDir(qEnvironmentVariable("STEVNARO_SOURCE_DIR"))
                     .filePath(QStringLiteral("resources/help/STEVNARO.HLP"));
    QFile file(m_helpFile);
    // A failure here ends the whole run, since Qt Test skips the remaining tests when
    // initTestCase() fails.
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(m_helpFile));
    m_html = QString::fromUtf8(file.readAll());
    SetHelpFileOverride(m_helpFile);
}

void TestHelp::cleanup()
{
    // Runs after each data row, also a failed one, so the next row starts with no help window and
    // no history from the last.
    DestroyHelpViewer();
    SetHelpFileOverride(m_helpFile);
}

void TestHelp::opensTopic_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("anchor");
    // Context 0 stands for the contents command.
    QTest::newRow("contents") << 0 << QStringLiteral("contents");
    QTest::newRow("usage, from the menu key") << 1 << QStringLiteral("1");
    QTest::newRow("usage") << 2 << QStringLiteral("2");
    QTest::newRow("current") << 4 << QStringLiteral("4");
    QTest::newRow("leeway") << 5 << QStringLiteral("5");
    QTest::newRow("variation") << 6 << QStringLiteral("6");
    QTest::newRow("deviation") << 7 << QStringLiteral("7");
    QTest::newRow("exercise types") << 9 << QStringLiteral("9");
    QTest::newRow("whole chain") << 15 << QStringLiteral("15");
    QTest::newRow("statistics") << 19 << QStringLiteral("19");
}

void TestHelp::opensTopic()
{
    QFETCH(int, context);
    QFETCH(QString, anchor);
    // In place before the request, so that a box raised during the call is caught.
    BoxRecorder recorder;
    if (context == 0)
        RequestHelpContents();
    else
        RequestHelpTopic(context);

    THelpViewer* viewer = HelpViewerWindow();
    QVERIFY(viewer);
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->CurrentAnchor(), anchor);
    // The current anchor is just a name. This shows that the loaded page really has a place by
    // that name.
    QVERIFY(DocumentHasAnchor(viewer->Browser->document(), anchor));
    QVERIFY(recorder.boxes.isEmpty());
}

void TestHelp::navigatesBackForwardAndContents()
{
    RequestHelpTopic(4);
    THelpViewer* viewer = HelpViewerWindow();
    RequestHelpTopic(6);
    // A second request reuses the open window, which is what builds up the history stepped through
    // below.
    QCOMPARE(HelpViewerWindow(), viewer);
    QCOMPARE(viewer->CurrentAnchor(), QStringLiteral("6"));
    // Topic 6 is the newest page, so there is nothing to go forward to until Back has been used.
    QVERIFY(!viewer->ForwardButton->isEnabled());

    viewer->BackButton->click();
    QCOMPARE(viewer->CurrentAnchor(), QStringLiteral("4"));
    QVERIFY(viewer->ForwardButton->isEnabled());
    viewer->ForwardButton->click();
    QCOMPARE(viewer->CurrentAnchor(), QStringLiteral("6"));
    viewer->ContentsButton->click();
    QCOMPARE(viewer->CurrentAnchor(), QStringLiteral("contents"));
}

// The exercise-type dialog asks for help while it runs modally; the help
// window must still take clicks, and stay open after the dialog closes.
void TestHelp::usableWhileAModalDialogRuns()
{
    RequestHelpTopic(4);
    QDialog dialog;
    QString anchorAfterClick;
    // exec() does not return until the dialog closes, so the steps are queued to run inside its
    // event loop.
    QTimer::singleShot(0, &dialog, [&] {
        RequestHelpTopic(9);
        THelpViewer* viewer = HelpViewerWindow();
        if (viewer && QTest::qWaitForWindowExposed(viewer)) {
            // The click is sent to the native window at a mapped position, so it passes the check
            // for modal blocking. Calling click() on the button would go round that check.
            const QPoint centre =
                viewer->BackButton->mapTo(viewer, viewer->BackButton->rect().center());
            QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, centre);
            // The history is 4 and then 9, so a click on Back that gets through leads to 4. If the
            // window never appears, the text stays empty and the comparison below fails.
            anchorAfterClick = viewer->CurrentAnchor();
        }
        // Reached whether or not the window appeared, otherwise exec() would never return.
        dialog.accept();
    });
    dialog.exec();

    QCOMPARE(anchorAfterClick, QStringLiteral("4"));
    QVERIFY(HelpViewerWindow()->isVisible());
}

void TestHelp::opensOverTheWindowThatAsked()
{
    // In the middle of the screen, so the help window fits over it whole.
    QWidget window;
    QRect place(QPoint(), QSize(700, 500));
    place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.setGeometry(place);
    window.show();
    window.activateWindow();
    // The help window is expected to belong to the window that was active when help was asked for,
    // so activation must be complete first.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    RequestHelpTopic(2);
    THelpViewer* viewer = HelpViewerWindow();
    QCOMPARE(viewer->parentWidget(), &window);
    // A widget with a parent is normally drawn inside it. The viewer has to stay a window of its
    // own.
    QVERIFY(viewer->isWindow());
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QPoint offset = viewer->frameGeometry().center() - window.frameGeometry().center();
    // Within a few pixels: the frame's centre rounds differently by platform.
    QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void TestHelp::missingFileGivesOneErrorBox_data()
{
    QTest::addColumn<int>("context");
    QTest::newRow("topic") << 4;
    QTest::newRow("contents") << 0;
}

void TestHelp::missingFileGivesOneErrorBox()
{
    QFETCH(int, context);
    QTemporaryDir folder;
    // The temporary folder is empty, so the path is well formed but no file is there.
    SetHelpFileOverride(folder.filePath(QStringLiteral("STEVNARO.HLP")));
    BoxRecorder recorder;
    if (context == 0)
        RequestHelpContents();
    else
        RequestHelpTopic(context);

    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes.first().caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes.first().icon, QMessageBox::Critical);
    QVERIFY(recorder.boxes.first().text.contains(QStringLiteral("STEVNARO.HLP")));
    // The error box comes instead of the help window, not together with an empty one.
    QVERIFY(!HelpViewerWindow());
}

void TestHelp::besideProgramComesBeforeCurrentFolder()
{
    // With no override, the search goes through its ordinary places.
    SetHelpFileOverride(QString());
    // A file found already would hide the two copies made below, and the order between them could
    // not be seen.
    if (!FindHelpFile().isEmpty())
        QSKIP("a help file is already beside the program or installed");
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    const QString inCurrent = QDir::current().filePath(QStringLiteral("STEVNARO.HLP"));
    const QString besideProgram =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("STEVNARO.HLP"));
    QVERIFY(QFile::copy(m_helpFile, inCurrent));
    // The first search has only the copy in the current folder to find. The second has both, so
    // its answer shows which place comes first.
    const QString foundInCurrent = FindHelpFile();
    QVERIFY(QFile::copy(m_helpFile, besideProgram));
    const QString foundBeside = FindHelpFile();
    // Tidied up before the comparisons, because a failing QCOMPARE leaves the function at once and
    // the copy and the changed folder would affect later tests.
    QFile::remove(besideProgram);
    QDir::setCurrent(previous);

    QCOMPARE(foundInCurrent, inCurrent);
    QCOMPARE(foundBeside, besideProgram);
}

void TestHelp::windowFitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("window");
    QTest::addRow("large screen") << QSize(1280, 1000) << QSize(720, 640);
    // The height is the screen's less 48: 570 − 48 = 522. The width less 16 would be 784, so the
    // limit of 720 applies.
    QTest::addRow("800 x 600") << QSize(800, 570) << QSize(720, 522);
    // Both sides are now limited by the screen: 640 − 16 = 624 and 450 − 48 = 402.
    QTest::addRow("640 x 480") << QSize(640, 450) << QSize(624, 402);
}

void TestHelp::windowFitsTheScreen()
{
    QFETCH(QSize, screen);
    QTEST(HelpWindowSize(screen), "window");
    // The window follows the screen it opens on.
    const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
    RequestHelpTopic(2);
    QCOMPARE(HelpViewerWindow()->size(), HelpWindowSize(available));
}

void TestHelp::linksResolve()
{
    THelpViewer viewer;
    viewer.ShowContents(m_helpFile);
    // Catches links within the page and captures the name after the number sign.
    static const QRegularExpression link(QStringLiteral("href=\"#([^\"]+)\""));
    int links = 0;
    for (const QRegularExpressionMatch& match : link.globalMatch(m_html)) {
        ++links;
        QVERIFY2(DocumentHasAnchor(viewer.Browser->document(), match.captured(1)),
                 qPrintable(match.captured(1)));
    }
    // Without this the test would pass if the pattern matched nothing.
    QVERIFY(links > 0);
}

// Every command of the main window's menus stands in the help's table as the
// menu shows it, with its keys.
void TestHelp::menuTableListsEveryCommand()
{
    const qsizetype start = m_html.indexOf(QStringLiteral("<h3>Menuerne</h3>"));
    QVERIFY(start >= 0);
    // Cut at the first table end after the heading, so a command named elsewhere in the help does
    // not count. simplified() turns line breaks and runs of spaces into single spaces, so the
    // file's layout does not matter.
    const QString table =
        m_html.mid(start, m_html.indexOf(QStringLiteral("</table>"), start) - start).simplified();
    CreateForms(QRect(0, 0, 1280, 1024));
    QStringList missing;
    for (const QAction* menu : StevnaroForm->menuBar()->actions()) {
        for (const QAction* command : menu->menu()->actions()) {
            if (command->isSeparator())
                continue;
            // The ampersand marks the access key in a menu text and is not shown to the user.
            QString entry = command->text().remove(QLatin1Char('&'));
            if (!command->shortcut().isEmpty())
                entry += QStringLiteral(" (%1)").arg(command->shortcut().toString());
            // The whole cell must match. A command X with the shortcut Ctrl+P needs a cell reading
            // "X (Ctrl+P)", and the name alone is not enough.
            if (!table.contains(QStringLiteral("<td>%1</td>").arg(entry)))
                missing.append(entry);
        }
    }
    // Missing entries are gathered and checked after the forms are gone, so one failure lists them
    // all and leaves no forms behind.
    DestroyForms();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestHelp::linksStayInTheHelp_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("anchor");
    // The schemes expected to reach the desktop. An empty list means that the link is dropped.
    QTest::addColumn<QStringList>("desktop");
    QTest::addRow("topic of the help file") << "#5"
                                            << "5" << QStringList();
    // Topic 4 is where the test starts, so an anchor of 4 means the viewer did not move.
    QTest::addRow("another local file") << "file:///etc/passwd"
                                        << "4" << QStringList();
    QTest::addRow("script") << "javascript:alert(1)"
                            << "4" << QStringList();
    QTest::addRow("web page") << "https://example.org/"
                              << "4" << QStringList{"https"};
    QTest::addRow("plain web page") << "http://example.org/"
                                    << "4" << QStringList{"http"};
    QTest::addRow("mail") << "mailto:elev@example.org"
                          << "4" << QStringList{"mailto"};
}

void TestHelp::linksStayInTheHelp()
{
    QFETCH(QString, link);
    m_desktop.clear();
    const QStringList schemes{"http", "https", "mailto", "javascript", "file"};
    // The handlers take the place of the real browser and mail program. The script and file
    // schemes are caught too, so that a link wrongly passed on is noticed.
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "openedOnDesktop");
    THelpViewer viewer;
    viewer.ShowTopic(m_helpFile, 4);
    // Sends the signal a click would give, without having to find the link on the page.
    emit viewer.Browser->anchorClicked(QUrl(link));
    // Removed before the checks, which may leave the function early. The handlers point at this
    // test object.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);

    QTEST(viewer.CurrentAnchor(), "anchor");
    // The page itself must still be the help file, also when the anchor is unchanged.
    QCOMPARE(viewer.Browser->source().toLocalFile(), m_helpFile);
    QTEST(m_desktop, "desktop");
}

void TestHelp::loadsOnlyTheHelpFileAndFigures()
{
    THelpViewer viewer;
    viewer.ShowTopic(m_helpFile, 4);
    const QUrl elsewhere = QUrl::fromLocalFile(QStringLiteral("/etc/passwd"));
    // An empty answer, not none: with none the document reads the file itself.
    const QVariant page = viewer.Browser->loadResource(QTextDocument::HtmlResource, elsewhere);
    // A null answer and an empty one differ here: empty means the request was dealt with and gave
    // no content.
    QVERIFY(!page.isNull());
    QVERIFY(page.toByteArray().isEmpty());
    // Numbers far outside a turn are brought within it before any sum.
    const QImage extreme =
        viewer.Browser
            ->loadResource(QTextDocument::ImageResource,
                           QUrl(QStringLiteral("sketch:type=4&course=-2147483648&factor=2147483647&"
                                               "right=-2147483648&answered=1")))
            .value<QImage>();
    // A picture of full size shows that the extreme numbers still led to a finished sketch.
    QCOMPARE(extreme.size(), QSize(200, 200));
}

void TestHelp::picturesOnlyFromTheHelpFolder_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shown");
    // HELP stands for the help file's folder, ELSEWHERE for a folder beside it.
    QTest::addRow("picture in the help folder") << "red.png" << true;
    QTest::addRow("picture in a folder below") << "figurer/red.png" << true;
    QTest::addRow("absolute path elsewhere") << "ELSEWHERE/red.png" << false;
    QTest::addRow("file address elsewhere") << "file://ELSEWHERE/red.png" << false;
    QTest::addRow("climbing out of the folder") << "../elsewhere/red.png" << false;
    // The path looks as if it stays in the help folder. Only following the link shows that it ends
    // outside.
    QTest::addRow("through a link out of the folder") << "out/red.png" << false;
    QTest::addRow("system file") << "file:///etc/passwd" << false;
}

// What the document draws, not only what the browser answers: the document
// falls back on reading an address itself.
void TestHelp::picturesOnlyFromTheHelpFolder()
{
    QFETCH(QString, source);
    QTemporaryDir root;
    QDir folder(root.path());
    QVERIFY(folder.mkpath(QStringLiteral("help/figurer")));
    QVERIFY(folder.mkpath(QStringLiteral("elsewhere")));
    QImage red(30, 30, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    // The same picture lies in all three places, so a picture that is not shown was held back and
    // not merely absent.
    for (const char* path : {"help/red.png", "help/figurer/red.png", "elsewhere/red.png"})
        QVERIFY(red.save(folder.filePath(path)));
    QVERIFY(QFile::link(folder.filePath(QStringLiteral("elsewhere")),
                        folder.filePath(QStringLiteral("help/out"))));
    // Must be done before the page is written, since the temporary folder's path is not known
    // until the test runs.
    source.replace(QStringLiteral("ELSEWHERE"), folder.filePath(QStringLiteral("elsewhere")));
    const QString helpFile = folder.filePath(QStringLiteral("help/STEVNARO.HLP"));
    QFile file(helpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body><h2><a name=\"1\"></a>Figur</h2>"
                              "<p><img src=\"%1\" width=\"30\" height=\"30\"></p></body></html>")
                   .arg(source)
                   .toUtf8());
    file.close();

    THelpViewer viewer;
    viewer.ShowTopic(helpFile, 1);
    QTextDocument* document = viewer.Browser->document();
    // Laid out as if shown, so the picture has its place.
    document->setTextWidth(400);
    // The heading and a picture 30 high need more than 30 together, so a lower height means the
    // page was not laid out.
    QVERIFY(document->size().height() > 30);
    // An image with no width or height cannot be painted on, hence at least one pixel each way.
    QImage drawn(document->size().toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    document->drawContents(&painter);
    painter.end();
    // Red comes from the picture, as the ground is white and the page sets no colours.
    QTEST(HasPixel(drawn, QColor(255, 0, 0)), "shown");
}

void TestHelp::closesWithKeysAndButton_data()
{
    QTest::addColumn<QKeySequence>("keys");
    QTest::addRow("Escape") << QKeySequence(Qt::Key_Escape);
    QTest::addRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
    // The empty key sequence tells the test to click the button.
    QTest::addRow("close button") << QKeySequence();
}

void TestHelp::closesWithKeysAndButton()
{
    QFETCH(QKeySequence, keys);
    RequestHelpTopic(2);
    THelpViewer* viewer = HelpViewerWindow();
    // Shortcuts work in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(viewer));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("Stevnaro – Hjælp"));
    if (keys.isEmpty())
        viewer->CloseButton->click();
    else
        QTest::keySequence(viewer->Browser, keys);
    // Keeps trying for a while, as the window may close after the event has been handled.
    QTRY_VERIFY(!viewer->isVisible());
}

void TestHelp::workedExamples_data()
{
    QTest::addColumn<ExampleData>("data");
    QTest::addColumn<QString>("body");
    const QList<WorkedExample> examples = WorkedExamples(m_html, QStringLiteral("example"));
    // An empty list would leave no rows, and the examples would go unchecked.
    QVERIFY(!examples.isEmpty());
    for (const WorkedExample& example : examples)
        QTest::addRow("type %s, course %s, %s %s", qPrintable(example.data.value("type")),
                      qPrintable(example.data.value("course")),
                      qPrintable(example.data.value("factor")),
                      qPrintable(example.data.value("correction")))
            << example.data << example.body;
}

void TestHelp::workedExamples()
{
    QFETCH(ExampleData, data);
    QFETCH(QString, body);
    ExerciseState state;
    state.FExerciseType = data.value("type").toUInt();
    state.FGivenCourse = data.value("course").toInt();
    state.FCorrection = data.value("correction").toInt();
    // Comes after the type and correction, which decide how the factor text is read.
    state.FFactorAngle = FactorAngle(state.FExerciseType, data.value("factor"), state.FCorrection);
    // The direction and answer come from the program's rule, so the help file is held against the
    // program and not against itself.
    SetRightAnswer(state,
                   MinusIsRight(state.FExerciseType, state.FGivenCourse, state.FFactorAngle));
    QCOMPARE(QString::number(state.FRightCourse), data.value("answer"));

    // The arithmetic and the result the reader sees.
    static const QRegularExpression calc(
        QStringLiteral("<span class=\"calc\">(\\d+)° ([+−]) (\\d+)°</span>"));
    const QRegularExpressionMatch sum = calc.match(body);
    QVERIFY(sum.hasMatch());
    QCOMPARE(sum.captured(1).toInt(), state.FGivenCourse);
    QCOMPARE(sum.captured(2) == QStringLiteral("−"), state.FMinusIsRight);
    QCOMPARE(sum.captured(3).toInt(), state.FCorrection);
    // The printed result is the final course, after any turn has been added or taken off, so it
    // can differ from the bare sum.
    QVERIFY(
        body.contains(QStringLiteral("<span class=\"answer\">%1°</span>").arg(state.FRightCourse)));

    // The figure is this exercise, answered, drawn by the sketch code.
    static const QRegularExpression figure(QStringLiteral("<img src=\"(sketch:[^\"]*)\""));
    const QRegularExpressionMatch image = figure.match(body);
    QVERIFY(image.hasMatch());
    // Ampersands are escaped in the page source and must be plain before the address is split.
    const QUrl url(image.captured(1).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
    // The address has no question mark, so everything after the scheme counts as path. The path is
    // then read as a list of keys and values.
    const QUrlQuery query(url.path());
    QCOMPARE(query.queryItemValue("type").toUInt(), state.FExerciseType);
    QCOMPARE(query.queryItemValue("course").toInt(), state.FGivenCourse);
    // The figure carries the stored angle, so for leeway it is the direction of drift and not the
    // wind's own bearing.
    QCOMPARE(query.queryItemValue("factor").toInt(), state.FFactorAngle);
    QCOMPARE(query.queryItemValue("right").toInt(), state.FRightCourse);
    QCOMPARE(query.queryItemValue("answered"), QStringLiteral("1"));

    // The viewer needs no page loaded, as the sketch is drawn from the numbers in the address
    // alone.
    THelpViewer viewer;
    const QImage rendered =
        viewer.Browser->loadResource(QTextDocument::ImageResource, url).value<QImage>();
    QCOMPARE(rendered.size(), QSize(200, 200));
    // A grey ground, on which the white leeway arrow shows.
    QCOMPARE(rendered.pixelColor(0, 199), QColor(192, 192, 192));
    QVERIFY(HasPixel(rendered, QColor(255, 0, 0)));
    // Ties the picture to its exercise: a sketch of another family would lack this colour.
    QVERIFY(HasPixel(rendered, FamilyColor(state.FExerciseType)));
}

void TestHelp::examplesCoverEveryType()
{
    QSet<QString> types;
    for (const WorkedExample& example : WorkedExamples(m_html, QStringLiteral("example")))
        types.insert(example.data.value("type"));
    // Types are numbered from 0 without gaps, so a type added to the count needs an example in the
    // help file.
    for (ExerciseType type = 0; type < ExerciseTypeCount; ++type)
        QVERIFY2(types.contains(QString::number(type)), qPrintable(QString::number(type)));
}

QTEST_MAIN(TestHelp)
#include "test_help.moc"
