// The About box: its texts, fonts, colours and places, and how it closes.
#include "forms/Fabout.h"
#include "helpers/ImagePixels.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Compares a freshly built About box with literal texts, sizes, fonts and positions, then closes
// it by mouse and by keyboard. Qt Test calls init before a test function's data row and cleanup
// after it, so a box shown or closed by one row is gone before the next. Rows come from the slot
// with the same name plus _data, and the fetched control names are looked up as Qt object names.
// The box is the only state the tests share.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void form();
    void texts();
    void addressLines_data();
    void addressLines();
    void fonts_data();
    void fonts();
    void places_data();
    void places();
    void closing_data();
    void closing();

private:
    // Owned by the fixture: init allocates it without a parent, so nothing else deletes it before
    // cleanup does.
    TAboutBox* m_box = nullptr;
};

void TestAbout::init()
{
    m_box = new TAboutBox();
}

// Qt Test runs this after a failed row too, so a check that returns early does not leak the box.
void TestAbout::cleanup()
{
    delete m_box;
    m_box = nullptr;
}

void TestAbout::form()
{
    QCOMPARE(m_box->windowTitle(), QStringLiteral("Om Stevnaro"));
    QCOMPARE(m_box->size(), QSize(345, 254));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(m_box->minimumSize(), m_box->maximumSize());
    QCOMPARE(m_box->Panel1->frameShadow(), QFrame::Sunken);
    QVERIFY(m_box->OKButton->isDefault());
    QVERIFY(!m_box->OKButton->icon().isNull());
    // The picture is 80 by 60 but its label is 65 by 57 (see places_data), so the scaled contents
    // checked next are what make it fit.
    QCOMPARE(m_box->ProgramIcon->pixmap().size(), QSize(80, 60));
    QVERIFY(m_box->ProgramIcon->hasScaledContents());
}

void TestAbout::texts()
{
    QCOMPARE(m_box->ProductName->text(), QStringLiteral("Stevnaro"));
    QCOMPARE(m_box->Version->text(), QStringLiteral("Version 1.2"));
    QCOMPARE(m_box->Copyright->text(), QStringLiteral("Copyright © 2026 Stevnaro-udviklerne"));
    QCOMPARE(m_box->OKButton->text(), QStringLiteral("OK"));
    // The lines show what the build was given, and nothing made up.
    QCOMPARE(m_box->Label1->text(), HomePageLine(QStringLiteral(STEVNARO_HOMEPAGE)));
    QCOMPARE(m_box->Label2->text(), EmailLine(QStringLiteral(STEVNARO_EMAIL)));
    const QString comments = m_box->Comments->text();
    QVERIFY(comments.contains(QStringLiteral("freeware")));
    QVERIFY(comments.contains(QStringLiteral("NASA Visible Earth")));
    // The trailing space is part of the expected text; trimming the string would fail here.
    QVERIFY(comments.endsWith(QLatin1Char(' ')));
    QVERIFY(m_box->Comments->wordWrap());
}

void TestAbout::addressLines_data()
{
    QTest::addColumn<QString>("homePage");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("homePageLine");
    QTest::addColumn<QString>("emailLine");
    QTest::addRow("no addresses") << ""
                                  << ""
                                  << ""
                                  << "";
    // The run of spaces after "E-mail:" is compared exactly, so a change in the padding fails this
    // row.
    QTest::addRow("both") << "https://stevnaro.dk"
                          << "post@stevnaro.dk"
                          << "Hjemmeside: https://stevnaro.dk"
                          << "E-mail:           post@stevnaro.dk";
    QTest::addRow("home page only") << "https://stevnaro.dk"
                                    << ""
                                    << "Hjemmeside: https://stevnaro.dk"
                                    << "";
}

void TestAbout::addressLines()
{
    QFETCH(QString, homePage);
    QFETCH(QString, email);
    // QTEST compares the value with the current row's column of the given name, so the expected
    // lines need no QFETCH.
    QTEST(HomePageLine(homePage), "homePageLine");
    QTEST(EmailLine(email), "emailLine");
}

void TestAbout::fonts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("color");
    const QColor black(0, 0, 0);
    QTest::newRow("product name") << "ProductName"
                                  << "Arial" << 24 << true << QColor(0, 128, 128);
    QTest::newRow("version") << "Version"
                             << "MS Sans Serif" << 11 << true << black;
    QTest::newRow("comments") << "Comments"
                              << "MS Sans Serif" << 11 << true << QColor(128, 0, 128);
    // This label's colour is read from the application palette when the rows are built, so the row
    // follows the desktop theme instead of a fixed value.
    QTest::newRow("copyright, form font")
        << "Copyright"
        << "System" << 13 << false << QApplication::palette().color(QPalette::WindowText);
}

void TestAbout::fonts()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QColor, color);
    // The lookup goes by object name and gives null when a control lacks it, which is why the
    // pointer is checked before use.
    auto* label = m_box->findChild<QLabel*>(control);
    QVERIFY(label);
    QCOMPARE(label->font().family(), family);
    // pixelSize() is -1 for a font set in points, so this also demands that the size was set in
    // pixels.
    QCOMPARE(label->font().pixelSize(), pixelSize);
    QCOMPARE(label->font().bold(), bold);
    // Judged on screen: the text must really be drawn in its colour.
    m_box->show();
    QVERIFY(HasPixel(label->grab().toImage(), color));
}

void TestAbout::places_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QSize>("size");
    // Self-sizing labels are checked by their corner alone (empty size).
    QTest::newRow("panel") << "Panel1" << QPoint(8, 8) << QSize(329, 201);
    QTest::newRow("ok button") << "OKButton" << QPoint(127, 218) << QSize(77, 27);
    QTest::newRow("picture") << "ProgramIcon" << QPoint(8, 8) << QSize(65, 57);
    QTest::newRow("comments") << "Comments" << QPoint(8, 152) << QSize(309, 39);
    QTest::newRow("product name") << "ProductName" << QPoint(88, 16) << QSize();
    QTest::newRow("version") << "Version" << QPoint(88, 48) << QSize();
    QTest::newRow("home page") << "Label1" << QPoint(8, 112) << QSize();
    QTest::newRow("e-mail") << "Label2" << QPoint(8, 128) << QSize();
}

void TestAbout::places()
{
    QFETCH(QString, control);
    QFETCH(QPoint, corner);
    QFETCH(QSize, size);
    auto* widget = m_box->findChild<QWidget*>(control);
    QVERIFY(widget);
    // pos() is relative to the parent widget, so moving a control to another parent changes the
    // expected corner.
    QCOMPARE(widget->pos(), corner);
    // A default QSize is -1 by -1 and therefore invalid, which skips the size check for the
    // self-sizing labels.
    if (size.isValid())
        QCOMPARE(widget->size(), size);
}

void TestAbout::closing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("result");
    // Key 0: a click on the OK button.
    QTest::newRow("OK clicked") << 0 << 1;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1;
    // Escape must give the cancel result, whereas Enter must give the same 1 as a click on the
    // button.
    QTest::newRow("Escape") << int(Qt::Key_Escape) << int(DialogResult::Cancel);
}

void TestAbout::closing()
{
    QFETCH(int, key);
    QFETCH(int, result);
    QSignalSpy finished(m_box, &QDialog::finished);
    QWidget* focused = nullptr;
    // Queued before the box opens, the lambda runs once the wait below processes events, when the
    // box is already on show. It reads the focus before acting, because afterwards the box is
    // closed. With m_box as context the call is dropped if the box is deleted first.
    QTimer::singleShot(0, m_box, [this, key, &focused] {
        focused = m_box->focusWidget();
        if (key == 0)
            m_box->OKButton->click();
        else
            QTest::keyClick(m_box, Qt::Key(key));
    });
    // open() returns at once, unlike exec(), so the test itself waits for the finished signal.
    m_box->open();
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), result);
    QVERIFY(!m_box->isVisible());
    // Checked last, since the lambda has filled in focused by the time the box has closed.
    QCOMPARE(focused, m_box->OKButton);
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
