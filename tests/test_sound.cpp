// Sound feedback: the media player on its own, finding and listing the sound
// folder, drawing a file, and the whole sound step after a verdict.
#include "forms/VerdictSound.h"
#include "helpers/BoxRecorder.h"
#include "sound/MediaPlayer.h"
#include "support/Random.h"
#include "support/UStringL.h"
#include "support/ui/Ufiles.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <QtMultimedia/QAudioDevice>
#include <QtMultimedia/QMediaDevices>
#include <cstdio>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const QString Separator = QDir::separator();
const QString RightMask = QStringLiteral("j*.wav");
const QString WrongMask = QStringLiteral("n*.wav");

// How a fixture entry is made.
enum class Entry {
    Wave,            // half a second of 16-bit mono at 8000 Hz
    Subfolder,       // a directory
    Empty,           // zero bytes
    Text,            // a line of text
    CutHeader,       // a wave cut off inside its header
    NoChannels,      // a wave whose header claims zero channels
    OneHertz,        // a wave whose header claims 1 Hz, so it lasts for hours
    SixtySeconds,    // exactly as long as allowed
    SixtyOneSeconds, // one frame longer than allowed
    Pipe,            // a named pipe with no writer
};

void WriteWave(const QString& path, sf_count_t frames, int rate)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY2(file != nullptr, sf_strerror(nullptr));
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(static_cast<int>(i % 16) * 1000 - 8000);
    QCOMPARE(sf_writef_short(file, samples.data(), frames), frames);
    sf_close(file);
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray WaveBytes(const QString& scratchPath)
{
    WriteWave(scratchPath, 4000, 8000);
    QFile file(scratchPath);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray bytes = file.readAll();
    file.close();
    QFile::remove(scratchPath);
    return bytes;
}

// Overwrites a little-endian field of the format chunk.
template <typename T> QByteArray PatchFormat(QByteArray wave, int offsetInChunk, T value)
{
    const qsizetype chunk = wave.indexOf("fmt ");
    qToLittleEndian(value, wave.data() + chunk + 8 + offsetInChunk);
    return wave;
}

void MakeEntry(const QString& path, Entry kind)
{
    const QString scratch = path + QStringLiteral(".scratch");
    switch (kind) {
    case Entry::Wave:
        WriteWave(path, 4000, 8000);
        break;
    case Entry::Subfolder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Entry::Empty:
        WriteBytes(path, QByteArray());
        break;
    case Entry::Text:
        WriteBytes(path, "Dette er ikke en lydfil.\n");
        break;
    case Entry::CutHeader:
        WriteBytes(path, WaveBytes(scratch).left(30));
        break;
    case Entry::NoChannels:
        WriteBytes(path, PatchFormat<quint16>(WaveBytes(scratch), 2, 0));
        break;
    case Entry::OneHertz:
        WriteBytes(path, PatchFormat<quint32>(WaveBytes(scratch), 4, 1));
        break;
    case Entry::SixtySeconds:
        WriteWave(path, 60 * 1000, 1000);
        break;
    case Entry::SixtyOneSeconds:
        WriteWave(path, 60 * 1000 + 1, 1000);
        break;
    case Entry::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    }
}

// A fresh folder with the given entries, as a native path without a
// trailing separator.
QString MakeFolder(const QTemporaryDir& root, const QString& name,
                   const QList<std::pair<QString, Entry>>& entries)
{
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    for (const auto& [entryName, kind] : entries)
        MakeEntry(folder + QStringLiteral("/") + entryName, kind);
    return QDir::toNativeSeparators(folder);
}

QString MissingFolderText(const QString& folder)
{
    return QStringLiteral("Bibliotek ´%1´ ikke fundet. Angiv hvor det findes.").arg(folder);
}

bool HasOutputDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}
} // namespace

class TestSound : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openAcceptsPlayableWaves_data();
    void openAcceptsPlayableWaves();
    void openRaisesLayerError_data();
    void openRaisesLayerError();
    void openClosesWhatWasOpen();
    void playWithoutDeviceOnlyRecords();
    void shippedSoundsAreShortMonoWaves_data();
    void shippedSoundsAreShortMonoWaves();

    void listFilesMatchesMask_data();
    void listFilesMatchesMask();
    void listFilesStartsFromCurrentFolder();
    void checkFolderAddsSeparatorOnce_data();
    void checkFolderAddsSeparatorOnce();
    void checkFolderAsksForMissingFolder();
    void randomListItemReseedsFromClock();

    void soundOffLooksAtNothing();
    void singleMatchingFileIsAlwaysOpened();
    void noMatchingFileIsSilent();
    void deletedFolderIsAskedForAndRemembered();
    void cancelStartsOverFromCurrentFolder();
    void unplayableEntryShowsErrorDialog_data();
    void unplayableEntryShowsErrorDialog();
    void nonUtf8NameIsLeftOut();
    void noOutputDeviceIsSilent();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_startFolder;
    QAction m_soundSwitch;
};

void TestSound::initTestCase()
{
    m_startFolder = QDir::currentPath();
    m_soundSwitch.setCheckable(true);
}

void TestSound::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_soundSwitch.setChecked(true);
}

void TestSound::cleanup()
{
    QDir::setCurrent(m_startFolder);
    m_root.reset();
}

void TestSound::openAcceptsPlayableWaves_data()
{
    QTest::addColumn<Entry>("kind");
    QTest::addRow("half a second") << Entry::Wave;
    QTest::addRow("exactly sixty seconds") << Entry::SixtySeconds;
}

void TestSound::openAcceptsPlayableWaves()
{
    QFETCH(Entry, kind);
    const QString path = m_root->filePath(QStringLiteral("j1.wav"));
    MakeEntry(path, kind);
    TMediaPlayer player;
    player.SetFileName(path);
    player.Open();
    QCOMPARE(player.Error(), 0);
    QCOMPARE(player.FileName(), path);
}

void TestSound::openRaisesLayerError_data()
{
    QTest::addColumn<Entry>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    const QString unrecognised = QStringLiteral("Format not recognised.");
    const QString tooLong = QStringLiteral("Lydfilen varer over 60 sekunder.");
    QTest::addRow("subfolder") << Entry::Subfolder << 1 << unrecognised;
    QTest::addRow("zero bytes") << Entry::Empty << 1 << unrecognised;
    QTest::addRow("text") << Entry::Text << 1 << unrecognised;
    QTest::addRow("named pipe") << Entry::Pipe << 1 << unrecognised;
    QTest::addRow("header cut short")
        << Entry::CutHeader << 71 << QStringLiteral("Error in WAV file. No 'data' chunk marker.");
    QTest::addRow("header claims no channels")
        << Entry::NoChannels << 32 << QStringLiteral("Channel count is zero.");
    QTest::addRow("header claims 1 Hz") << Entry::OneHertz << TMediaPlayer::ErrorTooLong << tooLong;
    QTest::addRow("one frame over sixty seconds")
        << Entry::SixtyOneSeconds << TMediaPlayer::ErrorTooLong << tooLong;
}

void TestSound::openRaisesLayerError()
{
    QFETCH(Entry, kind);
    QFETCH(int, code);
    QFETCH(QString, text);
    const QString path = m_root->filePath(QStringLiteral("j1.wav"));
    MakeEntry(path, kind);
    TMediaPlayer player;
    player.SetFileName(path);
    int raisedCode = 0;
    QString raisedText;
    try {
        player.Open();
    } catch (const EMediaPlayerError& error) {
        raisedCode = error.Code();
        raisedText = QString::fromStdString(error.what());
    }
    QCOMPARE(raisedCode, code);
    QCOMPARE(raisedText, text);
    QCOMPARE(player.Error(), code);
    QCOMPARE(player.ErrorMessage(), text);
}

void TestSound::openClosesWhatWasOpen()
{
    const QString valid = m_root->filePath(QStringLiteral("j1.wav"));
    MakeEntry(valid, Entry::Wave);
    TMediaPlayer player;
    player.SetFileName(valid);
    player.Open();
    player.SetFileName(m_root->filePath(QStringLiteral("missing.wav")));
    QVERIFY_THROWS_EXCEPTION(EMediaPlayerError, player.Open());
    QCOMPARE(player.Error(), SF_ERR_SYSTEM);
    QCOMPARE(player.ErrorMessage(), QStringLiteral("System error."));

    // The earlier sound went with the failed open: there is nothing to play.
    player.Play();
    QCOMPARE(player.Error(), TMediaPlayer::ErrorNotOpen);

    player.SetFileName(valid);
    player.Open();
    QCOMPARE(player.Error(), 0);
}

void TestSound::playWithoutDeviceOnlyRecords()
{
    if (HasOutputDevice())
        QSKIP("This machine has an audio output device.");
    const QString path = m_root->filePath(QStringLiteral("j1.wav"));
    MakeEntry(path, Entry::Wave);
    TMediaPlayer player;
    player.SetFileName(path);
    player.Open();
    player.Play();
    QCOMPARE(player.Error(), TMediaPlayer::ErrorNoDevice);
    QVERIFY(!player.ErrorMessage().isEmpty());
    player.Play();
    QCOMPARE(player.Error(), TMediaPlayer::ErrorNoDevice);
}

void TestSound::shippedSoundsAreShortMonoWaves_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addRow("right") << RightMask;
    QTest::addRow("wrong") << WrongMask;
}

void TestSound::shippedSoundsAreShortMonoWaves()
{
    QFETCH(QString, mask);
    const QByteArray source = qgetenv("STEVNARO_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("STEVNARO_SOURCE_DIR is not set.");
    BoxRecorder recorder;
    QString folder = QDir::toNativeSeparators(QString::fromLocal8Bit(source) + "/sounds");
    QStringList names;
    ListFiles(folder, mask, names);
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY2(names.size() >= 2, qPrintable(names.join(',')));
    for (const QString& name : names) {
        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(folder + name).constData(), SFM_READ, &info);
        QVERIFY2(file != nullptr, qPrintable(name));
        sf_close(file);
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        QVERIFY2(info.frames * 2 < info.samplerate * 3, qPrintable(name));
        TMediaPlayer player;
        player.SetFileName(folder + name);
        player.Open();
        QCOMPARE(player.Error(), 0);
    }
}

void TestSound::listFilesMatchesMask_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QStringList>("listed");

    QTest::addRow("letter case ignored")
        << QStringList{"j1.wav", "J2.WAV", "n1.wav", "j3.wavx", "xj.wav"} << QStringList{}
        << RightMask << QStringList{"J2.WAV", "j1.wav"};
    QTest::addRow("subfolder listed like a file")
        << QStringList{"n1.wav"} << QStringList{"j1.wav", "sounds"} << RightMask
        << QStringList{"j1.wav"};
    QTest::addRow("hidden entry listed")
        << QStringList{".n1.wav", "n2.wav", "j1.wav"} << QStringList{} << QStringLiteral("*.wav")
        << QStringList{".n1.wav", "j1.wav", "n2.wav"};
    QTest::addRow("nothing matches")
        << QStringList{"n1.wav", "readme.txt"} << QStringList{} << RightMask << QStringList{};
    QTest::addRow("empty mask is *.*") << QStringList{"a.wav", "b", "c.txt"} << QStringList{"d.e"}
                                       << QString() << QStringList{"a.wav", "c.txt", "d.e"};
}

void TestSound::listFilesMatchesMask()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, mask);
    QFETCH(QStringList, listed);

    QList<std::pair<QString, Entry>> entries;
    for (const QString& name : files)
        entries.append({name, Entry::Empty});
    for (const QString& name : folders)
        entries.append({name, Entry::Subfolder});
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), entries);

    BoxRecorder recorder;
    QString variable = folder;
    QStringList list{QStringLiteral("kept")};
    ListFiles(variable, mask, list);

    QCOMPARE(variable, folder + Separator);
    QCOMPARE(list.takeFirst(), QStringLiteral("kept"));
    list.sort(Qt::CaseSensitive);
    QCOMPARE(list, listed);
    QVERIFY(recorder.boxes.isEmpty());
}

void TestSound::listFilesStartsFromCurrentFolder()
{
    const QString folder =
        MakeFolder(*m_root, QStringLiteral("current"), {{QStringLiteral("j1.wav"), Entry::Empty}});
    QVERIFY(QDir::setCurrent(folder));
    BoxRecorder recorder;
    QString variable;
    QStringList list;
    ListFiles(variable, RightMask, list);
    QCOMPARE(variable, QDir::toNativeSeparators(QDir::currentPath()) + Separator);
    QCOMPARE(list, QStringList{QStringLiteral("j1.wav")});
}

void TestSound::checkFolderAddsSeparatorOnce_data()
{
    QTest::addColumn<bool>("withSeparator");
    QTest::addRow("without separator") << false;
    QTest::addRow("with separator") << true;
}

void TestSound::checkFolderAddsSeparatorOnce()
{
    QFETCH(bool, withSeparator);
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), {});
    BoxRecorder recorder;
    QCOMPARE(CheckFolder(withSeparator ? folder + Separator : folder), folder + Separator);
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(recorder.directoryStarts.isEmpty());
}

void TestSound::checkFolderAsksForMissingFolder()
{
    const QString missing = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("gone")));
    const QString fileNotFolder = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("f")));
    MakeEntry(fileNotFolder, Entry::Empty);
    const QString unchecked = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("also")));

    BoxRecorder recorder;
    recorder.queueDirectory(unchecked);
    // The chosen folder is taken as it is, even though it does not exist.
    QCOMPARE(CheckFolder(missing), unchecked + Separator);
    QCOMPARE(CheckFolder(fileNotFolder), QString());

    QCOMPARE(recorder.boxes.size(), 2);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes[0].text, MissingFolderText(missing + Separator));
    QCOMPARE(recorder.boxes[1].text, MissingFolderText(fileNotFolder + Separator));
    QCOMPARE(recorder.directoryStarts,
             (QStringList{missing + Separator, fileNotFolder + Separator}));
}

void TestSound::randomListItemReseedsFromClock()
{
    QStringList items;
    for (int i = 0; i < 1000; ++i)
        items.append(QString::number(i));

    // The draw must be the one a generator seeded with some millisecond of
    // the call would make, whatever seed was set before.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SeedRandom(12345);
        const int before = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        const QString drawn = RandomListItem(items);
        const int after = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        if (after < before)
            continue;
        QStringList possible;
        for (int seed = before; seed <= after; ++seed) {
            SeedRandom(static_cast<std::uint32_t>(seed));
            possible.append(items.at(Random(1000)));
        }
        QVERIFY2(possible.contains(drawn), qPrintable(drawn));

        SeedRandom(12345);
        const int emptyBefore = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        QCOMPARE(RandomListItem({}), QString());
        const int next = Random(1000000);
        const int emptyAfter = QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay();
        if (emptyAfter < emptyBefore)
            continue;
        QList<int> possibleNext;
        for (int seed = emptyBefore; seed <= emptyAfter; ++seed) {
            SeedRandom(static_cast<std::uint32_t>(seed));
            possibleNext.append(Random(1000000));
        }
        QVERIFY(possibleNext.contains(next));
        return;
    }
    QFAIL("The clock passed midnight on every attempt.");
}

void TestSound::soundOffLooksAtNothing()
{
    m_soundSwitch.setChecked(false);
    const QString missing = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("gone")));
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = missing;
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(variable, missing);
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(recorder.directoryStarts.isEmpty());
    QCOMPARE(player.FileName(), QString());
}

void TestSound::singleMatchingFileIsAlwaysOpened()
{
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"),
                                      {{QStringLiteral("j1.wav"), Entry::Wave},
                                       {QStringLiteral("n1.wav"), Entry::Wave},
                                       {QStringLiteral("x.wav"), Entry::Wave}});
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = folder;
    for (int verdict = 0; verdict < 5; ++verdict) {
        player.SetFileName(QString());
        PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
        QCOMPARE(variable, folder + Separator);
        QCOMPARE(player.FileName(), folder + Separator + QStringLiteral("j1.wav"));
    }
    QVERIFY(recorder.boxes.isEmpty());
}

void TestSound::noMatchingFileIsSilent()
{
    const QString folder = MakeFolder(
        *m_root, QStringLiteral("sounds"),
        {{QStringLiteral("n1.wav"), Entry::Wave}, {QStringLiteral("readme.txt"), Entry::Text}});
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = folder;
    for (int verdict = 0; verdict < 3; ++verdict) {
        PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
        QCOMPARE(variable, folder + Separator);
    }
    QCOMPARE(player.FileName(), QString());
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(recorder.directoryStarts.isEmpty());
}

void TestSound::deletedFolderIsAskedForAndRemembered()
{
    const QString first =
        MakeFolder(*m_root, QStringLiteral("first"), {{QStringLiteral("j1.wav"), Entry::Wave}});
    const QString chosen =
        MakeFolder(*m_root, QStringLiteral("chosen"), {{QStringLiteral("j2.wav"), Entry::Wave}});
    const QString wrongFolder =
        MakeFolder(*m_root, QStringLiteral("wrong"), {{QStringLiteral("n1.wav"), Entry::Wave}});
    BoxRecorder recorder;
    TMediaPlayer player;
    QString rightVariable = first;
    QString wrongVariable = wrongFolder;

    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    PlayVerdictSound(&m_soundSwitch, wrongVariable, WrongMask, player);
    QVERIFY(recorder.boxes.isEmpty());

    QVERIFY(QDir(first).removeRecursively());
    recorder.queueDirectory(chosen);
    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes[0].text, MissingFolderText(first + Separator));
    QCOMPARE(recorder.directoryStarts, QStringList{first + Separator});
    QCOMPARE(rightVariable, chosen + Separator);
    QCOMPARE(player.FileName(), chosen + Separator + QStringLiteral("j2.wav"));

    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    PlayVerdictSound(&m_soundSwitch, wrongVariable, WrongMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.directoryStarts.size(), 1);
    QCOMPARE(rightVariable, chosen + Separator);
    QCOMPARE(wrongVariable, wrongFolder + Separator);
    QCOMPARE(player.FileName(), wrongFolder + Separator + QStringLiteral("n1.wav"));
}

void TestSound::cancelStartsOverFromCurrentFolder()
{
    const QString missing = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("gone")));
    const QString current =
        MakeFolder(*m_root, QStringLiteral("current"), {{QStringLiteral("j1.wav"), Entry::Wave}});
    QVERIFY(QDir::setCurrent(current));
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = missing;

    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.directoryStarts, QStringList{missing + Separator});
    QCOMPARE(variable, QString());
    QCOMPARE(player.FileName(), QString());

    const QString currentFolder = QDir::toNativeSeparators(QDir::currentPath()) + Separator;
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(variable, currentFolder);
    QCOMPARE(player.FileName(), currentFolder + QStringLiteral("j1.wav"));
}

void TestSound::unplayableEntryShowsErrorDialog_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Entry>("kind");
    QTest::addColumn<QString>("text");

    QTest::addRow("subfolder") << QStringLiteral("j1.wav") << Entry::Subfolder
                               << QStringLiteral("ErrorCode: 1\r\nFormat not recognised.");
    QTest::addRow("zero bytes") << QStringLiteral("j2.wav") << Entry::Empty
                                << QStringLiteral("ErrorCode: 1\r\nFormat not recognised.");
    QTest::addRow("text in upper-case name")
        << QStringLiteral("j3.WAV") << Entry::Text
        << QStringLiteral("ErrorCode: 1\r\nFormat not recognised.");
    QTest::addRow("truncated wave")
        << QStringLiteral("j4.wav") << Entry::CutHeader
        << QStringLiteral("ErrorCode: 71\r\nError in WAV file. No 'data' chunk marker.");
}

void TestSound::unplayableEntryShowsErrorDialog()
{
    QFETCH(QString, name);
    QFETCH(Entry, kind);
    QFETCH(QString, text);
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), {{name, kind}});
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = folder;

    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);

    QCOMPARE(player.FileName(), folder + Separator + name);
    QCOMPARE(variable, folder + Separator);
    QCOMPARE(recorder.boxes.size(), 1);
    const MessageBoxRequest& box = recorder.boxes[0];
    QCOMPARE(box.caption, QStringLiteral("Fejl"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, text);
}

void TestSound::nonUtf8NameIsLeftOut()
{
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), {});
    const QString valid = folder + QStringLiteral("/valid");
    MakeEntry(valid, Entry::Wave);
    const QByteArray oddName = QFile::encodeName(folder) + QByteArray("/j\xff\xfe.wav");
    QCOMPARE(::rename(QFile::encodeName(valid).constData(), oddName.constData()), 0);
    // Qt cannot name this file, so it cannot remove it either.
    const auto removeOddFile = qScopeGuard([&oddName] { ::unlink(oddName.constData()); });

    // The listing leaves out a name it cannot represent as text.
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = folder;
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(player.FileName(), QString());
    QVERIFY(recorder.boxes.isEmpty());

    MakeEntry(folder + QStringLiteral("/j1.wav"), Entry::Wave);
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(player.FileName(), folder + Separator + QStringLiteral("j1.wav"));
    QVERIFY(recorder.boxes.isEmpty());
}

void TestSound::noOutputDeviceIsSilent()
{
    if (HasOutputDevice())
        QSKIP("This machine has an audio output device.");
    const QString folder =
        MakeFolder(*m_root, QStringLiteral("sounds"), {{QStringLiteral("n1.wav"), Entry::Wave}});
    BoxRecorder recorder;
    TMediaPlayer player;
    QString variable = folder;
    PlayVerdictSound(&m_soundSwitch, variable, WrongMask, player);
    QCOMPARE(player.FileName(), folder + Separator + QStringLiteral("n1.wav"));
    QCOMPARE(player.Error(), TMediaPlayer::ErrorNoDevice);
    QVERIFY(recorder.boxes.isEmpty());
}

QTEST_MAIN(TestSound)
#include "test_sound.moc"
