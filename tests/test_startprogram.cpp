// The program as StartProgram leaves it for the user: Qt's own texts in
// Danish, its name and icon, the first exercise posed and counted, and the
// verdict in its face and colours as it appears on the screen.
#include "app/StartUp.h"
#include "forms/Forms.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "helpers/ModalAnswer.h"
#include "helpers/StevnaroFormProbe.h"
#include "support/ui/UMessages.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestStartProgram : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { StartProgram(); }
    void cleanupTestCase() { DestroyForms(); }

    // Before anything else changes the counters.
    void statisticsRightAfterStartUp()
    {
        QStringList lines;
        AnswerNextModal([&lines](QDialog* dialog) {
            lines = {StatDlg->LbNSpor->text(), StatDlg->LbNSvar->text(), StatDlg->LbNRigtig->text(),
                     StatDlg->LbVurd->text()};
            dialog->reject();
        });
        StevnaroForm->Statistik1->trigger();
        QCOMPARE(lines, QStringList(
                            {QStringLiteral("Du er blevet stillet 1 spørgsmål."),
                             QStringLiteral("Du har svaret på 0 af dem."),
                             QStringLiteral("Du har svaret rigtigt på 0 af de stillede spørgsmål."),
                             QStringLiteral("Så din karakter er nu : 00")}));
    }

    void messageBoxButtonsAreDanish()
    {
        QStringList captions;
        AnswerNextModal([&captions](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box) {
                dialog->reject();
                return;
            }
            for (QMessageBox::StandardButton button :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                captions << box->button(button)->text();
            box->button(QMessageBox::Cancel)->click();
        });
        ShowIdea(QStringLiteral("Brug tastaturet: + og - svarer."));
        QCOMPARE(captions, QStringList({QStringLiteral("&Ja"), QStringLiteral("&Nej"),
                                        QStringLiteral("Annuller")}));
        // Cancel leaves the ideas on.
        QVERIFY(GlShowIdeas);
    }

    void nameAndIcon()
    {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Stevnaro"));
        QVERIFY(!StevnaroForm->windowIcon().isNull());
        // The window's close handler, not the last closed window, ends the run.
        QVERIFY(!QApplication::quitOnLastWindowClosed());
    }

    // What the user sees, not what the palette says: the verdict's glyphs in
    // their colour on black, and nothing of the window's grey around them.
    void verdictPixels_data()
    {
        QTest::addColumn<bool>("answerRight");
        QTest::addColumn<QColor>("colour");
        QTest::addRow("right") << true << QColor(0, 128, 0);
        QTest::addRow("wrong") << false << QColor(255, 0, 0);
    }
    void verdictPixels()
    {
        QFETCH(bool, answerRight);
        QFETCH(QColor, colour);
        TStevnaroForm& form = *StevnaroForm;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.BtNy, Qt::LeftButton);
        const bool minusIsRight = StevnaroFormProbe::Exercise(form).FMinusIsRight;
        QTest::mouseClick(answerRight == minusIsRight ? form.BtMinus : form.BtPlus, Qt::LeftButton);

        // The designed face, not a wider substitute that overflows the picture.
        QCOMPARE(QFontInfo(form.Label3->font()).family(), QStringLiteral("Tahoma"));

        const QImage window = form.grab().toImage();
        const qreal ratio = window.devicePixelRatio();
        const QRect label(form.Label3->mapTo(&form, QPoint(0, 0)), form.Label3->size());
        const QRect pixels(label.topLeft() * ratio, label.size() * ratio);
        QVERIFY(!pixels.isEmpty());
        QVERIFY(window.rect().contains(pixels));
        int glyphPixels = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QColor pixel = window.pixelColor(x, y);
                if (pixel == colour)
                    ++glyphPixels;
                // Edges blend the text colour into black, channel by channel.
                const bool blend = pixel.red() <= colour.red() && pixel.green() <= colour.green() &&
                                   pixel.blue() <= colour.blue();
                QVERIFY2(blend,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(pixel.name()).arg(x).arg(y)));
            }
        }
        // Bold letters the height of the label fill far more than a
        // twentieth of it.
        QVERIFY2(glyphPixels > pixels.width() * pixels.height() / 20,
                 qPrintable(QString::number(glyphPixels)));
        QCOMPARE(window.pixelColor(pixels.topLeft()), QColor(Qt::black));
        // The shape around the label is black too.
        const QPoint shape = form.Shape1->mapTo(&form, QPoint(2, 2)) * ratio;
        QCOMPARE(window.pixelColor(shape), QColor(Qt::black));
    }
};

QTEST_MAIN(TestStartProgram)
#include "test_startprogram.moc"
