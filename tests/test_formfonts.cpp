// Form fonts at a high-DPI scale factor: every face the forms name is drawn
// by a scalable face, so text keeps its size and spacing.
#include "forms/Dialogs.h"
#include "forms/Fabout.h"
#include "forms/FormFonts.h"
#include "forms/Forms.h"
#include "forms/TStevnaroForm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

namespace
{
bool Scalable(const QFont& font)
{
    // A QFont is only a request. QFontInfo tells which face Qt really picked, and that face is the
    // one to check.
    const QFontInfo resolved(font);
    return QFontDatabase::isSmoothlyScalable(resolved.family(), resolved.styleName());
}
} // namespace

// Relies on the scale factor set in main() and on the fonts loaded once in initTestCase().
class TestFormFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Stops the run if the scale factor did not take effect, as the later checks would then
        // prove nothing about scaling.
        QCOMPARE(qGuiApp->devicePixelRatio(), 1.5);
        LoadFormFonts();
        LoadVerdictFont();
    }

    void designFacesScale_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addRow("the window's bitmap face") << "System" << 13;
        QTest::addRow("a scalable face") << "DejaVu Sans" << 13;
        QTest::addRow("the verdict") << "Tahoma" << 133;
    }
    void designFacesScale()
    {
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        const QFont font = FormFont(family, pixelSize);
        QVERIFY2(Scalable(font), qPrintable(QFontInfo(font).family()));
        // The size stays in logical pixels: 13 remains 13 here, and the ratio makes it 19.5 on the
        // device.
        QCOMPARE(font.pixelSize(), pixelSize);
    }

    void windowTextScales()
    {
        // The forms must exist before the widget list below reads their members.
        CreateForms(QRect(0, 0, 1280, 1024));
        const QList<const QWidget*> widgets{StevnaroForm->Label1, StevnaroForm->LbGivet,
                                            StevnaroForm->menuBar(), Created(AboutBox).Label1};
        for (const QWidget* widget : widgets)
            QVERIFY2(Scalable(widget->font()), qPrintable(widget->objectName()));
        DestroyForms();
    }
};

// Written out because QTEST_MAIN leaves no place to set the environment first.
int main(int argc, char* argv[])
{
    // The scale factor must be known before the application starts.
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication application(argc, argv);
    TestFormFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_formfonts.moc"
