// Start-up makes what the first window shows and leaves the rest for later:
// the dialogs, the verdict's face and the sound layer come when first
// needed, and the first window looks as it did when everything came at once.
#include "app/StartUp.h"
#include "desktop/RawImage.h"
#include "forms/Fabout.h"
#include "forms/Forms.h"
#include "forms/HelpRequest.h"
#include "forms/TIndstilDlg.h"
#include "forms/TMapLabel.h"
#include "forms/TStatDlg.h"
#include "forms/TStevnaroForm.h"
#include "forms/TStopDlg.h"
#include "helpers/ModalAnswer.h"
#include "sound/MediaPlayer.h"
#include "sound/SoundLoader.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

namespace
{
// Read during static initialisation, before main, so the variable has to be in the environment
// when the process starts. Both the committed pictures and the shipped sounds are looked up below
// this folder.
const QString SourceDir = qEnvironmentVariable("STEVNARO_SOURCE_DIR");
const QString VerdictFontFile = QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf");

// Whether a library whose file name starts with name is mapped into this process.
bool Mapped(const QByteArray& name)
{
    // The kernel lists each mapped file with its full path here. If the list can't be opened the
    // answer is false, the same as for a library that is not loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    // The slash ties the match to the start of a file name: "libsndfile" is found in a path ending
    // "/libsndfile.so.1", but would not be found in the middle of another library's name.
    return maps.readAll().contains('/' + name);
}

QImage Picture(const QString& name)
{
    // QImage's equality also looks at the pixel format, so both sides of a comparison are brought
    // to this one first. An unreadable file gives a null image, which stays null through the
    // conversion.
    return QImage(SourceDir + QStringLiteral("/resources/") + name)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Whether the main window's "&Hjælp" shows the style's help picture.
bool HelpIconIsTheStyles()
{
    // QIcon has no equality operator, so the two icons are compared as rendered pixels at the
    // button's icon size. The null check comes first because two empty icons would render to equal
    // null images.
    const QPushButton& button = *StevnaroForm->BitBtn1;
    const QIcon expected = button.style()->standardIcon(QStyle::SP_DialogHelpButton);
    return !button.icon().isNull() && button.icon().pixmap(button.iconSize()).toImage() ==
                                          expected.pixmap(button.iconSize()).toImage();
}

// Builds a raw picture: three 32-bit fields in the machine's own byte order, 12 bytes in all, then
// filler pixels. The pixel count is given apart from the dimensions so that a row can make them
// disagree. Raw(3, 2, rgb, 24) is 36 bytes long.
QByteArray Raw(quint32 width, quint32 height, quint32 format, qsizetype pixelBytes)
{
    QByteArray bytes;
    for (const quint32 field : {width, height, format})
        bytes.append(reinterpret_cast<const char*>(&field), sizeof field);
    bytes.append(pixelBytes, '\x7f');
    return bytes;
}
} // namespace

// Qt Test runs the slots in the order declared here, and that order matters: a library stays
// mapped for later tests once a sound has loaded it. The tests that expect no sound layer
// therefore stand before those that open a player. The forms, in contrast, are made anew for each
// test and data row.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The sounds that ship, found as the launcher finds them.
        m_previousFolder = QDir::currentPath();
        // The tests name sounds without a folder, as in "j1.wav", so the working folder decides
        // where they are found. cleanupTestCase puts the previous one back.
        QVERIFY(QDir::setCurrent(SourceDir + QStringLiteral("/sounds")));
        SoundFolderRight.clear();
        SoundFolderWrong.clear();
        // Smooth scaling wakes the global pool's threads. Left idle they end
        // only at exit, racing the leak check there under load; ended at
        // once after their work, none is still half torn down then.
        QThreadPool::globalInstance()->setExpiryTimeout(0);
        // Done once for what start-up sets up for the whole process. Its forms go at once, since
        // init makes a set of its own at a fixed screen size.
        StartProgram();
        DestroyForms();
    }
    void cleanupTestCase() { QDir::setCurrent(m_previousFolder); }

    void init()
    {
        // A given screen size, not the real one, keeps the layout the same on each machine. This
        // one is wide enough for the map at its full 603 pixels.
        CreateForms(QRect(0, 0, 1280, 1024));
        // With sound on, the answer clicked in verdictFaceAtTheFirstVerdict could load the sound
        // layer before soundLayerAtTheFirstSound checks that it is still absent.
        StevnaroForm->Lyd1->setChecked(false);
        StevnaroForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(StevnaroForm));
    }
    void cleanup()
    {
        DestroyForms();
        // Undoes the folder set by missingSoundLayerIsLikeNoDevice, whose temporary directory has
        // already been deleted by the time this runs.
        SetSoundPluginFolders({});
    }

    // Runs first, while nothing has been used.
    void firstWindowOnly()
    {
        // init has created and shown the main window by now, so null here means that neither step
        // made a dialog.
        QCOMPARE(IndstilDlg, nullptr);
        QCOMPARE(StatDlg, nullptr);
        QCOMPARE(StopDlg, nullptr);
        QCOMPARE(AboutBox, nullptr);
        QCOMPARE(HelpViewerWindow(), nullptr);
        QVERIFY(!Mapped("libpulse-simple"));
        QVERIFY(!Mapped("libsndfile"));
    }

    void picturesAsCommitted()
    {
        // Set once the window has first been drawn.
        QTRY_VERIFY(HelpIconIsTheStyles());
        const QImage map = StevnaroForm->Image1->pixmap().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(map.size(), QSize(603, 307));
        QVERIFY(map == Picture(QStringLiteral("worldmap.png")));
        // QIcon may return a smaller pixmap than asked for but does not enlarge one, so the
        // comparison also fails if the icon holds only a smaller picture.
        const QImage icon = QApplication::windowIcon().pixmap(QSize(80, 60)).toImage();
        QVERIFY(icon.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                Picture(QStringLiteral("stevnaro-icon.png")));
    }

    // Drawn as the picture at its own size, smoothly scaled on a narrow screen.
    void mapDrawnAsItsPicture_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("its own size") << QSize(603, 307);
        QTest::newRow("narrow screen") << QSize(384, 307);
    }
    void mapDrawnAsItsPicture()
    {
        QFETCH(QSize, size);
        QLabel& map = *StevnaroForm->Image1;
        map.resize(size);
        // Only the width shrinks on a narrow screen, hence the ignored aspect ratio. For the row
        // at 603 by 307, scaling to the same size changes nothing, so that row expects the
        // picture's own pixels.
        const QImage expected = map.pixmap()
                                    .toImage()
                                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage drawn =
            map.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), size);
        QVERIFY(drawn == expected);
    }

    // On a narrow screen the first paint shows the map smoothly scaled.
    void mapScaledOnANarrowScreen()
    {
        // The wide forms from init have to go before a second set is made; cleanup then destroys
        // the narrow set.
        DestroyForms();
        CreateForms(QRect(0, 0, 800, 600));
        StevnaroForm->show();
        QVERIFY(QTest::qWaitForWindowExposed(StevnaroForm));
        QLabel& map = *StevnaroForm->Image1;
        QCOMPARE(map.size(), QSize(352, 307));
        const QImage expected =
            map.pixmap()
                .toImage()
                .scaled(map.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY(map.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
                expected);
    }

    void verdictFaceAtTheFirstVerdict()
    {
        if (!QFile::exists(VerdictFontFile))
            QSKIP("fonts-wine is not installed");
        // Whether plus is the right answer doesn't matter, as only the face of the verdict is
        // checked.
        QTest::mouseClick(StevnaroForm->BtPlus, Qt::LeftButton);
        QVERIFY(StevnaroForm->Label3->isVisible());
        // QFontInfo tells which font was really chosen, where QFont would just repeat the family
        // asked for. A substitute therefore fails here.
        const QFontInfo face(StevnaroForm->Label3->font());
        QCOMPARE(face.family(), QStringLiteral("Tahoma"));
        QVERIFY(face.bold());
    }

    void dialogMadeOnFirstUseAndKept_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Tilpas opgavetyper") << "Opgavetyper1"
                                            << "TIndstilDlg";
        QTest::newRow("Statistik") << "Statistik1"
                                   << "TStatDlg";
        QTest::newRow("Exit") << "Luk1"
                              << "TStopDlg";
        QTest::newRow("Om Stevnaro") << "OmStevnaro1"
                                     << "TAboutBox";
    }
    void dialogMadeOnFirstUseAndKept()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        auto* action = StevnaroForm->findChild<QAction*>(command);
        QVERIFY(action != nullptr);
        QList<QDialog*> shown;
        for (int use = 0; use < 2; ++use) {
            // Set up before the trigger, because the modal dialog holds up trigger() until
            // something closes it.
            AnswerNextModal([&](QDialog* modal) {
                shown.append(modal);
                modal->reject();
            });
            action->trigger();
        }
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.first() != nullptr);
        QCOMPARE(QString::fromLatin1(shown.first()->metaObject()->className()), dialog);
        // The same pointer both times shows that the second use reopened the first dialog instead
        // of making another.
        QCOMPARE(shown.last(), shown.first());
    }

    void soundLayerAtTheFirstSound()
    {
        QVERIFY(!Mapped("libpulse-simple"));
        TMediaPlayer player;
        player.SetFileName(QStringLiteral("j1.wav"));
        // Opening is enough to load both libraries; nothing is played.
        player.Open();
        QCOMPARE(player.Error(), 0);
        QVERIFY(Mapped("libpulse-simple"));
        QVERIFY(Mapped("libsndfile"));
    }

    // Without its plugin the program goes on as on a machine without sound.
    void missingSoundLayerIsLikeNoDevice_data()
    {
        QTest::addColumn<QByteArray>("pluginBytes");
        QTest::newRow("no plugin") << QByteArray();
        QTest::newRow("not a library") << QByteArray("Dette er ikke et lydmodul.\n");
    }
    void missingSoundLayerIsLikeNoDevice()
    {
        QFETCH(QByteArray, pluginBytes);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The row with no bytes leaves the folder empty. The other writes a text file under the
        // plugin's name, and the end of the block closes it, so its bytes are on disk before the
        // player looks.
        if (!pluginBytes.isEmpty()) {
            QFile fake(folder.filePath(SoundPluginFileName()));
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write(pluginBytes);
        }
        // Has to come before Open, which is where the sound layer gets loaded.
        SetSoundPluginFolders({folder.path()});
        TMediaPlayer player;
        player.SetFileName(QStringLiteral("n1.wav"));
        player.Open();
        player.Play();
        QCOMPARE(player.Error(), int(TMediaPlayer::ErrorNoDevice));

        // The whole sound step after a verdict shows nothing either.
        StevnaroForm->Lyd1->setChecked(true);
        QTest::mouseClick(StevnaroForm->BtMinus, Qt::LeftButton);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // The form's own player reports the missing device, so the click did reach the sound step
        // and was not merely silent.
        QCOMPARE(StevnaroForm->MediaPlayer1->Error(), int(TMediaPlayer::ErrorNoDevice));
    }

    void rawPicture_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        const quint32 rgb = QImage::Format_RGB32;
        // RGB32 takes 4 bytes a pixel, so 3 by 2 needs exactly 24. A refused picture is a null
        // image, whose size is 0 by 0.
        QTest::newRow("whole") << Raw(3, 2, rgb, 24) << QSize(3, 2);
        QTest::newRow("empty") << QByteArray() << QSize(0, 0);
        QTest::newRow("header cut") << Raw(3, 2, rgb, 0).left(7) << QSize(0, 0);
        QTest::newRow("pixels cut") << Raw(3, 2, rgb, 23) << QSize(0, 0);
        QTest::newRow("bytes over") << Raw(3, 2, rgb, 25) << QSize(0, 0);
        QTest::newRow("no width") << Raw(0, 2, rgb, 0) << QSize(0, 0);
        // 70000 * 1 * 4 is 280000, so the byte count fits and only the length of the side can be
        // the reason for refusal.
        QTest::newRow("side too long") << Raw(70000, 1, rgb, 280000) << QSize(0, 0);
        // 2^31 * 2^31 * 4 is 2^64, which wraps to 0 in 64 bits and would then agree with the zero
        // pixel bytes given.
        QTest::newRow("sizes overflow") << Raw(0x80000000u, 0x80000000u, rgb, 0) << QSize(0, 0);
        // Complete at one byte a pixel, 4 * 2 = 8, so it is the format that is refused.
        QTest::newRow("8-bit format") << Raw(4, 2, QImage::Format_Grayscale8, 8) << QSize(0, 0);
        QTest::newRow("unknown format") << Raw(3, 2, 9999, 24) << QSize(0, 0);
    }
    void rawPicture()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QCOMPARE(ImageFromRawBytes(bytes).size(), size);
    }

    void rawPictureKeepsEveryPixel()
    {
        const QImage icon = Picture(QStringLiteral("stevnaro-icon.png"));
        // Without this, a picture that failed to load could pass as null equal to null.
        QVERIFY(!icon.isNull());
        QCOMPARE(ImageFromRawBytes(RawImageBytes(icon)), icon);
    }

private:
    QString m_previousFolder;
};

QTEST_MAIN(TestStartUp)
#include "test_startup.moc"
