// Standard buttons speak Danish once the translation is installed.
#include "forms/Translation.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>

// Checks, row by row, that buttons in a QDialogButtonBox built after the installation carry Danish
// captions.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void standardButtonsAreDanish_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("caption");
        QTest::addRow("yes") << int(QDialogButtonBox::Yes) << "&Ja";
        QTest::addRow("no") << int(QDialogButtonBox::No) << "&Nej";
        QTest::addRow("cancel") << int(QDialogButtonBox::Cancel) << "Annuller";
    }
    void standardButtonsAreDanish()
    {
        QFETCH(int, button);
        // The function-local static installs once, on the first row, and later rows reuse the
        // result. It has to run before the box is built, since the captions are looked up when the
        // buttons are made.
        static const bool installed = InstallDanishTranslation();
        QVERIFY(installed);
        QDialogButtonBox box(static_cast<QDialogButtonBox::StandardButton>(button));
        QTEST(box.buttons().first()->text(), "caption");
    }
};

QTEST_MAIN(TestTranslation)
#include "test_translation.moc"
