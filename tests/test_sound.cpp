// Sound feedback: the media player on its own, finding and listing the sound
// folder, drawing a file, and the whole sound step after a verdict.
#include "forms/VerdictSound.h"
#include "helpers/BoxRecorder.h"
#include "helpers/FixedClock.h"
#include "helpers/ScriptedRandom.h"
#include "helpers/ScriptedSound.h"
#include "helpers/SinkRecorder.h"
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
#include <QTimeZone>
#include <QtEndian>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// Expected paths are built with this rather than a literal slash, because the folder code under
// test hands back native paths.
const QString Separator = QDir::separator();
// Files starting with j are the sounds for a right verdict and files starting with n those for a
// wrong one. Both kinds can share a folder, so the mask alone keeps them apart.
const QString RightMask = QStringLiteral("j*.wav");
const QString WrongMask = QStringLiteral("n*.wav");
// A deadline for a play to be heard that holds on a loaded two-core machine.
constexpr int HeardMs = 20000;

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
    LargestSize,     // 4 channels at 48 kHz that decode to exactly the size cap
    OverSize,        // the same with one frame more
    ManyChannels,    // a small FLAC of 8 channels at 655,350 Hz, over the cap
    SparseHuge,      // a sparse 1 GiB wave whose header claims 256 channels
};

// Writes a real sound file through libsndfile. The Qt Test checks in here return only from this
// helper, so after a failure the calling test runs on with a missing or incomplete file. They also
// require a function that returns void.
void WriteWave(const QString& path, sf_count_t frames, int rate, int channels = 1,
               int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    QVERIFY2(file != nullptr, sf_strerror(nullptr));
    // The samples are interleaved, so the buffer holds one value per channel for each frame:
    // 60,000 frames of mono need 60,000 values, while 4 channels need four times the frame count.
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    // A sawtooth that climbs from -8000 to 7000 and repeats after 16 samples. In mono at 8000 Hz
    // that is a 500 Hz tone, loud enough to stand out from silence when a test records it.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(static_cast<int>(i % 16) * 1000 - 8000);
    // This call counts frames and not single samples, so the channel count must not be multiplied
    // in here.
    QCOMPARE(sf_writef_short(file, samples.data(), frames), frames);
    sf_close(file);
}

// Creates the file, or empties an existing one, and writes the bytes. The file is closed when the
// function returns, so a caller can reopen or resize it straight away.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Gives the bytes of a valid half-second wave as raw material for damaged ones. The wave goes
// through a scratch file, which is removed again so that the fixture folder holds only the entry
// asked for. Since this returns a value, it cannot use the void-only check macros and reports a
// failed read as an empty array.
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
    // The chunk starts with a four-byte name and a four-byte length, so its fields begin 8 bytes
    // after the name. Offset 2 within them is the channel count, 4 the sample rate, 8 the bytes
    // per second and 12 the bytes per frame. The wave passed in must contain the chunk.
    const qsizetype chunk = wave.indexOf("fmt ");
    // The type of the value decides how many bytes are overwritten, which is why callers spell out
    // quint16 or quint32. The array came in by value, so the caller's bytes stay as they were.
    qToLittleEndian(value, wave.data() + chunk + 8 + offsetInChunk);
    return wave;
}

// Creates one entry of the given kind at the path, whose parent folder must exist already. The
// damaged waves start from valid bytes and differ only in the fields patched or the length cut, so
// a test knows which defect the player met.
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
        // A plain wave has 12 bytes of file header and then the format chunk, whose fields start
        // at byte 20. Thirty bytes therefore end in the middle of those fields, before any data
        // chunk.
        WriteBytes(path, WaveBytes(scratch).left(30));
        break;
    case Entry::NoChannels:
        WriteBytes(path, PatchFormat<quint16>(WaveBytes(scratch), 2, 0));
        break;
    case Entry::OneHertz:
        // Only the rate is changed. The 4000 frames are still there, but at 1 Hz they would take
        // 4000 seconds, far over the limit of 60.
        WriteBytes(path, PatchFormat<quint32>(WaveBytes(scratch), 4, 1));
        break;
    case Entry::SixtySeconds:
        WriteWave(path, 60 * 1000, 1000);
        break;
    case Entry::SixtyOneSeconds:
        // At 1000 Hz one extra frame makes 60.001 seconds, the smallest step over the limit at
        // this rate. The low rate also keeps the file small.
        WriteWave(path, 60 * 1000 + 1, 1000);
        break;
    case Entry::Pipe:
        // An ordinary open for reading waits until somebody opens the pipe for writing, which
        // nobody does here. A player that opened it that way would hang the test instead of
        // failing it.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Entry::LargestSize:
        // The cap counts samples over all channels, so it is divided by the 4 channels to get
        // frames.
        WriteWave(path, TMediaPlayer::MaximumSamples / 4, 48000, 4);
        break;
    case Entry::OverSize:
        WriteWave(path, TMediaPlayer::MaximumSamples / 4 + 1, 48000, 4);
        break;
    case Entry::ManyChannels:
        // Two seconds of sound: 1,310,700 frames times 8 channels is 10,485,600 samples. FLAC
        // packs the repeating pattern tightly, so the size on disk says little about how much
        // would have to be decoded.
        WriteWave(path, 2 * 655350, 655350, 8, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        break;
    case Entry::SparseHuge: {
        // Computed in 64 bits and narrowed to the 32-bit header fields only after the header
        // length has been taken off.
        constexpr qint64 Size = qint64(1) << 30;
        // The first 44 bytes are the complete header of a plain PCM wave: 12 for the file header,
        // 24 for the format chunk and 8 for the start of the data chunk. The real samples are
        // dropped.
        QByteArray wave = PatchFormat<quint16>(WaveBytes(scratch).left(44), 2, 256);
        wave = PatchFormat<quint32>(wave, 4, 48000);
        // The rate, the bytes per second and the bytes per frame are made to agree with the 256
        // channels. At 24,576,000 bytes per second the claimed data lasts about 44 seconds, so the
        // file stays under the time limit and has to be turned down for its size.
        wave = PatchFormat<quint32>(wave, 8, 256 * 48000 * 2);
        wave = PatchFormat<quint16>(wave, 12, 256 * 2);
        // Both length fields leave out what comes before their own content: the one at byte 4
        // skips the first 8 bytes of the file, and the one at byte 40 skips the whole 44-byte
        // header.
        qToLittleEndian(quint32(Size - 8), wave.data() + 4);
        qToLittleEndian(quint32(Size - 44), wave.data() + 40);
        WriteBytes(path, wave);
        QFile file(path);
        // Growing the file leaves a hole that reads as zeros, so on a file system with sparse
        // files it takes up almost no disk space.
        QVERIFY(file.resize(Size));
        break;
    }
    }
}

// A fresh folder with the given entries, as a native path without a
// trailing separator.
QString MakeFolder(const QTemporaryDir& root, const QString& name,
                   const QList<std::pair<QString, Entry>>& entries)
{
    // The name may contain several levels, such as prefix/bin. The call below creates the missing
    // parents as well.
    const QString folder = root.filePath(name);
    QDir().mkpath(folder);
    for (const auto& [entryName, kind] : entries)
        MakeEntry(folder + QStringLiteral("/") + entryName, kind);
    return QDir::toNativeSeparators(folder);
}

// The text expected in the error box. Pass the folder with its trailing separator, because the
// code under test adds that before it checks the folder and shows the message.
QString MissingFolderText(const QString& folder)
{
    return QStringLiteral("Bibliotek ´%1´ ikke fundet. Angiv hvor det findes.").arg(folder);
}
} // namespace

// Qt Test runs the private slots as tests, with init and cleanup around each data row. Folders and
// the scripted output are therefore new for every row, and folder names can be reused freely.
// Tests about decoding use a player with its default output, while tests about the verdict step
// mostly hand it the scripted one and read back the calls it received.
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
    void everyPlayReachesTheSink();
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
    void deletedCurrentFolderIsAskedForEveryTime();
    void startFolderFallsBackToInstalledSounds_data();
    void startFolderFallsBackToInstalledSounds();
    void unplayableEntryShowsErrorDialog_data();
    void unplayableEntryShowsErrorDialog();
    void nonUtf8NameIsLeftOut();
    void playOutcomeIsOnlyRecorded_data();
    void playOutcomeIsOnlyRecorded();
    void nextVerdictCutsTheSoundShort();

private:
    // The temporary folder that holds a test's fixtures. It is deleted with its contents when the
    // pointer is reset.
    std::unique_ptr<QTemporaryDir> m_root;
    // The output behind the players of the tests that do not listen.
    std::unique_ptr<ScriptedSound> m_sound;
    // The folder the test program was started in, which cleanup returns to.
    QString m_startFolder;
    // Stands in for the menu item that turns sound on and off. It lives as long as the test
    // object, so init has to switch it on again after a test that turned it off.
    QAction m_soundSwitch;
};

void TestSound::initTestCase()
{
    m_startFolder = QDir::currentPath();
    // An action can only be checked once it is checkable, so without this the switch would never
    // count as on.
    m_soundSwitch.setCheckable(true);
}

void TestSound::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_sound = std::make_unique<ScriptedSound>();
    m_soundSwitch.setChecked(true);
}

void TestSound::cleanup()
{
    // Some tests make a fixture folder the current one. Leaving it before the root is deleted
    // keeps the next test from starting in a folder that no longer exists.
    QDir::setCurrent(m_startFolder);
    m_root.reset();
    // The players are local to the test functions and are gone by now, so the output they point to
    // outlives them.
    m_sound.reset();
}

// The last two rows sit exactly on a limit, and their partners one frame longer are in the error
// table below. Together they pin both limits as inclusive.
void TestSound::openAcceptsPlayableWaves_data()
{
    QTest::addColumn<Entry>("kind");
    QTest::addRow("half a second") << Entry::Wave;
    QTest::addRow("exactly sixty seconds") << Entry::SixtySeconds;
    QTest::addRow("exactly the size cap") << Entry::LargestSize;
}

void TestSound::openAcceptsPlayableWaves()
{
    QFETCH(Entry, kind);
    const QString path = m_root->filePath(QStringLiteral("j1.wav"));
    MakeEntry(path, kind);
    // No output is given, because the test only opens the file and plays nothing.
    TMediaPlayer player;
    player.SetFileName(path);
    player.Open();
    QCOMPARE(player.Error(), 0);
    QCOMPARE(player.FileName(), path);
}

// Each row gives a kind of file with the code and text it must raise. Small codes with English
// text come from libsndfile, while the Danish texts belong to the player's own limits. The numbers
// 32 and 71 are libsndfile's own and written out as they are, so they depend on the library the
// tests are linked with.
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
    const QString tooLarge = QStringLiteral("Lydfilen fylder for meget til at blive afspillet.");
    QTest::addRow("one frame over the size cap")
        << Entry::OverSize << TMediaPlayer::ErrorTooLarge << tooLarge;
    QTest::addRow("8 channels at 655,350 Hz")
        << Entry::ManyChannels << TMediaPlayer::ErrorTooLarge << tooLarge;
    QTest::addRow("sparse 1 GiB claiming 256 channels")
        << Entry::SparseHuge << TMediaPlayer::ErrorTooLarge << tooLarge;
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
    // Zero means no error and the rows all expect some error, so an Open that does not throw fails
    // the comparison below.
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
    // The exception is not the only record: the player keeps the same code and text, and callers
    // can ask for them after the exception has been handled.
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
    // No such file is created, so the open fails in the operating system and not in the decoder.
    player.SetFileName(m_root->filePath(QStringLiteral("missing.wav")));
    QVERIFY_THROWS_EXCEPTION(EMediaPlayerError, player.Open());
    QCOMPARE(player.Error(), SF_ERR_SYSTEM);
    QCOMPARE(player.ErrorMessage(), QStringLiteral("System error."));

    // The earlier sound went with the failed open: there is nothing to play.
    player.Play();
    QCOMPARE(player.Error(), TMediaPlayer::ErrorNotOpen);

    // A good open clears the error left by the failed one, so the same player can be used again.
    player.SetFileName(valid);
    player.Open();
    QCOMPARE(player.Error(), 0);
}

// Plays through the real sound server and records what arrives at the sink, to show that none of
// twenty plays is lost, doubled or cut off. It is skipped on a machine where no sink can be
// recorded.
void TestSound::everyPlayReachesTheSink()
{
    const QString unavailable = SinkRecorder::Unavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    // A quarter of a second, so that twenty plays stay short; each heard
    // sound is followed by this much silence before the next play.
    const QString path = m_root->filePath(QStringLiteral("j1.wav"));
    // 2000 frames at 8000 Hz last 250 ms.
    WriteWave(path, 2000, 8000);
    // This much silence separates two sounds in the recording. A shorter pause does not split a
    // sound, and two plays closer together than this would be counted as one.
    constexpr int GapMs = 300;
    SinkRecorder recorder;
    // Recording has to be running before the first play, or its start would be missing from the
    // count.
    QVERIFY(recorder.Start());
    TMediaPlayer player;
    player.SetFileName(path);
    for (int play = 1; play <= 20; ++play) {
        // The file is opened afresh for each play, which is also how the verdict step uses the
        // player.
        player.Open();
        player.Play();
        QCOMPARE(player.Error(), 0);
        QVERIFY(player.IsPlaying());
        // The number passed is the running total since the recording began, not the sounds of this
        // round. A lost play therefore fails in the round where it happens.
        QVERIFY2(recorder.WaitForSounds(play, GapMs, HeardMs),
                 qPrintable(QStringLiteral("play %1 was not heard").arg(play)));
        // Once the sound has been heard, its stream is gone from the server.
        QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), HeardMs);
        QCOMPARE(player.Error(), 0);
        QCOMPARE(SinkRecorder::PlayingStreams(), 0);
    }
    // Each play reached the sink once and whole: about 250 ms, less what the
    // silence threshold trims at its ends, more where a busy machine let the
    // stream run dry for a moment.
    const QList<int> sounds = SinkRecorder::Sounds(recorder.Stop(), GapMs);
    // A doubled or split sound would give more than 20 here, and merged or missing ones fewer.
    QCOMPARE(sounds.size(), 20);
    for (const int milliseconds : sounds)
        QVERIFY2(milliseconds >= 200 && milliseconds <= 1000,
                 qPrintable(QString::number(milliseconds)));
}

void TestSound::shippedSoundsAreShortMonoWaves_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addRow("right") << RightMask;
    QTest::addRow("wrong") << WrongMask;
}

// Checks the sounds that come with the program and not a fixture, so it needs the source folder
// from the environment and is skipped without it.
void TestSound::shippedSoundsAreShortMonoWaves()
{
    QFETCH(QString, mask);
    const QByteArray source = qgetenv("STEVNARO_SOURCE_DIR");
    if (source.isEmpty())
        QSKIP("STEVNARO_SOURCE_DIR is not set.");
    BoxRecorder recorder;
    QString folder = QDir::toNativeSeparators(QString::fromLocal8Bit(source) + "/sounds");
    QStringList names;
    // The call adds the trailing separator to folder, which is what lets folder + name below form
    // a complete path.
    ListFiles(folder, mask, names);
    QVERIFY(recorder.boxes.isEmpty());
    // With fewer than two files per mask the random draw would have nothing to choose between.
    QVERIFY2(names.size() >= 2, qPrintable(names.join(',')));
    for (const QString& name : names) {
        SF_INFO info{};
        SNDFILE* file = sf_open(QFile::encodeName(folder + name).constData(), SFM_READ, &info);
        QVERIFY2(file != nullptr, qPrintable(name));
        sf_close(file);
        QCOMPARE(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        QCOMPARE(info.channels, 1);
        // Shorter than one and a half seconds, written without division so that nothing is
        // rounded. At 8000 Hz, 11,999 frames pass because 23,998 is below 24,000, and 12,000
        // frames fail.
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

    // The mask covers the whole name: j3.wavx fails at its end and xj.wav at its start. The
    // expected lists are in case-sensitive order, where J comes before j.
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
    // The default mask asks for a dot in the name, so b is left out while the folder d.e is
    // listed.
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
    // The entry already in the list shows that new names are appended after it and that the list
    // is not cleared first.
    QStringList list{QStringLiteral("kept")};
    ListFiles(variable, mask, list);

    QCOMPARE(variable, folder + Separator);
    QCOMPARE(list.takeFirst(), QStringLiteral("kept"));
    // Sorting takes the order in which the file system returns names out of the comparison.
    list.sort(Qt::CaseSensitive);
    QCOMPARE(list, listed);
    QVERIFY(recorder.boxes.isEmpty());
}

void TestSound::listFilesStartsFromCurrentFolder()
{
    // An empty variable stands for the current folder, and the call must write the folder it used
    // back into that variable.
    const QString folder =
        MakeFolder(*m_root, QStringLiteral("current"), {{QStringLiteral("j1.wav"), Entry::Empty}});
    QVERIFY(QDir::setCurrent(folder));
    BoxRecorder recorder;
    QString variable;
    QStringList list;
    ListFiles(variable, RightMask, list);
    // The expected value is read back from the system, which may spell the path differently from
    // the one that was set if there is a symbolic link in it.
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
    // Both rows must give the same result, so a path that already ends in a separator does not get
    // a second one.
    QCOMPARE(CheckFolder(withSeparator ? folder + Separator : folder), folder + Separator);
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(recorder.directoryStarts.isEmpty());
}

void TestSound::checkFolderAsksForMissingFolder()
{
    const QString missing = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("gone")));
    const QString fileNotFolder = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("f")));
    // A path that exists but is a plain file has to count as a missing folder too.
    MakeEntry(fileNotFolder, Entry::Empty);
    const QString unchecked = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("also")));

    BoxRecorder recorder;
    // Only one answer is queued. The second request finds none and acts like a cancelled dialog,
    // which is why CheckFolder then returns an empty string.
    recorder.queueDirectory(unchecked);
    // The chosen folder is taken as it is, even though it does not exist.
    QCOMPARE(CheckFolder(missing), unchecked + Separator);
    QCOMPARE(CheckFolder(fileNotFolder), QString());

    // One box for each call. A check of the chosen folder would have brought up a third, since
    // that folder does not exist either.
    QCOMPARE(recorder.boxes.size(), 2);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes[0].icon, QMessageBox::Critical);
    QCOMPARE(recorder.boxes[0].text, MissingFolderText(missing + Separator));
    QCOMPARE(recorder.boxes[1].text, MissingFolderText(fileNotFolder + Separator));
    // The folder dialog opens at the path that was not found, with its separator added.
    QCOMPARE(recorder.directoryStarts,
             (QStringList{missing + Separator, fileNotFolder + Separator}));
}

void TestSound::randomListItemReseedsFromClock()
{
    // Each item is the text of its own index, so the result 417 proves that the scripted draw was
    // used as the index without any shift.
    QStringList items;
    for (int i = 0; i < 1000; ++i)
        items.append(QString::number(i));
    // 12:34:56.789 UTC, read by a clock that gives local summer time.
    const FixedClock clock(
        QDateTime(QDate(2026, 7, 1), QTime(14, 34, 56, 789), QTimeZone(2 * 3600)));

    // Whatever seed came before, the item is drawn right after a seed from
    // the clock (12:34:56.789 UTC is 45296789 ms), with one draw over the
    // whole list.
    ScriptedRandom random({417});
    SeedRandom(12345);
    QCOMPARE(RandomListItem(items), QStringLiteral("417"));
    QCOMPARE(random.calls, (QStringList{"seed 12345", "seed 45296789", "draw 1000"}));

    // An empty list seeds again and draws nothing.
    random.calls.clear();
    QCOMPARE(RandomListItem({}), QString());
    QCOMPARE(random.calls, QStringList{"seed 45296789"});
}

void TestSound::soundOffLooksAtNothing()
{
    m_soundSwitch.setChecked(false);
    // A missing folder is used on purpose: if the step looked at it while the sound is off, an
    // error box would appear and the variable would change.
    const QString missing = QDir::toNativeSeparators(m_root->filePath(QStringLiteral("gone")));
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
    QString variable = missing;
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(variable, missing);
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(recorder.directoryStarts.isEmpty());
    QCOMPARE(player.FileName(), QString());
    QVERIFY(m_sound->calls.isEmpty());
}

void TestSound::singleMatchingFileIsAlwaysOpened()
{
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"),
                                      {{QStringLiteral("j1.wav"), Entry::Wave},
                                       {QStringLiteral("n1.wav"), Entry::Wave},
                                       {QStringLiteral("x.wav"), Entry::Wave}});
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
    QString variable = folder;
    for (int verdict = 0; verdict < 5; ++verdict) {
        // The name is cleared before each round, so a name left from the round before cannot make
        // the check pass.
        player.SetFileName(QString());
        PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
        // The first round adds the separator and the later ones start from a path that has it, so
        // this also shows that it is not added again.
        QCOMPARE(variable, folder + Separator);
        QCOMPARE(player.FileName(), folder + Separator + QStringLiteral("j1.wav"));
    }
    QVERIFY(recorder.boxes.isEmpty());
}

// A folder without a matching file is a normal case and not an error. The step opens nothing and
// shows nothing, but still stores the folder with its separator.
void TestSound::noMatchingFileIsSilent()
{
    const QString folder = MakeFolder(
        *m_root, QStringLiteral("sounds"),
        {{QStringLiteral("n1.wav"), Entry::Wave}, {QStringLiteral("readme.txt"), Entry::Text}});
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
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
    TMediaPlayer player(m_sound.get());
    // The two verdicts keep their folders in separate variables, so a new choice for one must
    // leave the other alone.
    QString rightVariable = first;
    QString wrongVariable = wrongFolder;

    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    PlayVerdictSound(&m_soundSwitch, wrongVariable, WrongMask, player);
    QVERIFY(recorder.boxes.isEmpty());

    QVERIFY(QDir(first).removeRecursively());
    // The answer must be queued before the step runs, because the dialog is asked for and answered
    // inside that call.
    recorder.queueDirectory(chosen);
    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Fejl"));
    QCOMPARE(recorder.boxes[0].text, MissingFolderText(first + Separator));
    QCOMPARE(recorder.directoryStarts, QStringList{first + Separator});
    QCOMPARE(rightVariable, chosen + Separator);
    QCOMPARE(player.FileName(), chosen + Separator + QStringLiteral("j2.wav"));

    // The chosen folder was stored in the variable, so neither of these verdicts asks again and
    // the counts stay at one.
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
    TMediaPlayer player(m_sound.get());
    QString variable = missing;

    // No folder is queued, so the dialog counts as cancelled. The variable is emptied and this
    // verdict has no sound.
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.directoryStarts, QStringList{missing + Separator});
    QCOMPARE(variable, QString());
    QCOMPARE(player.FileName(), QString());

    const QString currentFolder = QDir::toNativeSeparators(QDir::currentPath()) + Separator;
    // The emptied variable now means the current folder, so the next verdict finds its sound there
    // without asking.
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(variable, currentFolder);
    QCOMPARE(player.FileName(), currentFolder + QStringLiteral("j1.wav"));
}

void TestSound::deletedCurrentFolderIsAskedForEveryTime()
{
    const QString start =
        MakeFolder(*m_root, QStringLiteral("start"), {{QStringLiteral("j1.wav"), Entry::Wave}});
    QVERIFY(QDir::setCurrent(start));
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
    QString variable;
    // This first verdict runs while the folder still exists, so its path is known before the
    // system can no longer give one.
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(player.FileName(), start + Separator + QStringLiteral("j1.wav"));

    // The system has no path for a deleted current folder; the folder is
    // reported missing at every verdict, never swapped for the root.
    QVERIFY(QDir(start).removeRecursively());
    player.SetFileName(QString());
    // In the first round the variable still holds the deleted folder. The cancelled dialog empties
    // it, so the later rounds start from the current folder and must arrive at the same missing
    // path. Counting from 1 makes the round equal to the number of boxes so far.
    for (int verdict = 1; verdict <= 3; ++verdict) {
        PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
        QCOMPARE(recorder.boxes.size(), verdict);
        QCOMPARE(recorder.boxes.last().text, MissingFolderText(start + Separator));
        QCOMPARE(recorder.directoryStarts.last(), start + Separator);
        QCOMPARE(variable, QString());
        QCOMPARE(player.FileName(), QString());
    }
}

// The installed folder is chosen in one case only: the current folder exists, holds neither right
// nor wrong sounds, and the installed one has some. A deleted current folder is kept, so that the
// user is told about it at the first verdict.
void TestSound::startFolderFallsBackToInstalledSounds_data()
{
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("currentExists");
    QTest::addColumn<bool>("installedChosen");

    const QStringList none;
    const QStringList sounds{QStringLiteral("j1.wav"), QStringLiteral("n1.wav")};
    QTest::addRow("right sounds here") << QStringList{"J1.WAV"} << sounds << true << false;
    QTest::addRow("wrong sounds here") << QStringList{"n1.wav"} << sounds << true << false;
    QTest::addRow("no sounds here") << QStringList{"x.wav"} << sounds << true << true;
    QTest::addRow("none here or installed") << none << none << true << false;
    QTest::addRow("current folder deleted") << none << sounds << false << false;
}

void TestSound::startFolderFallsBackToInstalledSounds()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, installed);
    QFETCH(bool, currentExists);
    QFETCH(bool, installedChosen);

    QList<std::pair<QString, Entry>> currentEntries;
    for (const QString& name : current)
        currentEntries.append({name, Entry::Empty});
    QList<std::pair<QString, Entry>> installedEntries;
    for (const QString& name : installed)
        installedEntries.append({name, Entry::Empty});
    const QString here = MakeFolder(*m_root, QStringLiteral("here"), currentEntries);
    // The installed sounds are looked for relative to the program's own folder: from prefix/bin up
    // one level and then down into share/stevnaro/sounds.
    const QString sounds =
        MakeFolder(*m_root, QStringLiteral("prefix/share/stevnaro/sounds"), installedEntries);
    const QString program = MakeFolder(*m_root, QStringLiteral("prefix/bin"), {});
    QVERIFY(QDir::setCurrent(here));
    // Known before it goes, as the program's start folder is.
    QCOMPARE(CurrentFolder(), here);
    if (!currentExists)
        QVERIFY(QDir(here).removeRecursively());

    // The result has no trailing separator. That is added later, when the folder is checked.
    QCOMPARE(SoundStartFolder(program), installedChosen ? sounds : here);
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
    // The bad file is the only one that matches the mask, so the random draw cannot pick anything
    // else.
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), {{name, kind}});
    BoxRecorder recorder;
    // The default output is used here because the error has to come from really decoding the file.
    TMediaPlayer player;
    QString variable = folder;

    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);

    // The failed open leaves both the file name and the folder in place, so the next verdict tries
    // the same folder again.
    QCOMPARE(player.FileName(), folder + Separator + name);
    QCOMPARE(variable, folder + Separator);
    QCOMPARE(recorder.boxes.size(), 1);
    const MessageBoxRequest& box = recorder.boxes[0];
    QCOMPARE(box.caption, QStringLiteral("Fejl"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.text, text);
}

// A file name on Linux is a row of bytes and need not be valid text. The test shows that such a
// name is passed over quietly and does not disturb the files beside it.
void TestSound::nonUtf8NameIsLeftOut()
{
    const QString folder = MakeFolder(*m_root, QStringLiteral("sounds"), {});
    const QString valid = folder + QStringLiteral("/valid");
    MakeEntry(valid, Entry::Wave);
    // The bytes ff and fe cannot occur in UTF-8. The file is made under a plain name and then
    // renamed by the system call, because a QString could not carry this name.
    const QByteArray oddName = QFile::encodeName(folder) + QByteArray("/j\xff\xfe.wav");
    QCOMPARE(::rename(QFile::encodeName(valid).constData(), oddName.constData()), 0);
    // Qt cannot name this file, so it cannot remove it either.
    const auto removeOddFile = qScopeGuard([&oddName] { ::unlink(oddName.constData()); });

    // The listing leaves out a name it cannot represent as text.
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
    QString variable = folder;
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(player.FileName(), QString());
    QVERIFY(recorder.boxes.isEmpty());

    // With a readable name added, the same folder gives a sound again, so the silence above came
    // from the name alone.
    MakeEntry(folder + QStringLiteral("/j1.wav"), Entry::Wave);
    PlayVerdictSound(&m_soundSwitch, variable, RightMask, player);
    QCOMPARE(player.FileName(), folder + Separator + QStringLiteral("j1.wav"));
    QVERIFY(recorder.boxes.isEmpty());
}

// A play can fail at two moments: refusedAtStart is reported by the call to play itself, and
// endCode arrives later, when a play that did start comes to its end. Zero means no failure at
// that moment.
void TestSound::playOutcomeIsOnlyRecorded_data()
{
    QTest::addColumn<int>("refusedAtStart");
    QTest::addColumn<int>("endCode");

    QTest::addRow("heard to its end") << 0 << 0;
    QTest::addRow("no device known at start") << int(TMediaPlayer::ErrorNoDevice) << 0;
    QTest::addRow("no server to connect to") << 0 << int(TMediaPlayer::ErrorNoDevice);
    QTest::addRow("format refused") << 0 << int(TMediaPlayer::ErrorFormatRefused);
    QTest::addRow("sink refused at start") << int(TMediaPlayer::ErrorSinkRefused) << 0;
    QTest::addRow("sink refused while starting") << 0 << int(TMediaPlayer::ErrorSinkRefused);
    QTest::addRow("server gone mid-play") << 0 << int(TMediaPlayer::ErrorPlaybackBroken);
}

// Whatever the output does, the verdict step shows nothing, the player keeps
// the reason, and the next verdict sounds again.
void TestSound::playOutcomeIsOnlyRecorded()
{
    QFETCH(int, refusedAtStart);
    QFETCH(int, endCode);
    // An empty file is enough, because the scripted output notes the open without decoding
    // anything. With the default output this file would raise a format error.
    const QString folder =
        MakeFolder(*m_root, QStringLiteral("sounds"), {{QStringLiteral("n1.wav"), Entry::Empty}});
    BoxRecorder recorder;
    TMediaPlayer player(m_sound.get());
    QString variable = folder;
    if (refusedAtStart != 0)
        m_sound->RefuseNextPlay(refusedAtStart);

    PlayVerdictSound(&m_soundSwitch, variable, WrongMask, player);
    // There is no close in this list, as nothing was open before the first verdict.
    QCOMPARE(m_sound->calls, (QStringList{"open n1.wav", "play"}));
    QCOMPARE(player.Error(), refusedAtStart);
    QCOMPARE(player.IsPlaying(), refusedAtStart == 0);
    if (refusedAtStart != 0) {
        QCOMPARE(player.ErrorMessage(), ScriptedSound::Text(refusedAtStart));
        // A play that was refused never started, so there is none to end and the call reports
        // false.
        QVERIFY(!m_sound->EndPlay(0));
    } else {
        QVERIFY(m_sound->EndPlay(endCode));
        QCOMPARE(player.Error(), endCode);
        QCOMPARE(player.ErrorMessage(), ScriptedSound::Text(endCode));
        QVERIFY(!player.IsPlaying());
    }
    QVERIFY(recorder.boxes.isEmpty());

    m_sound->calls.clear();
    PlayVerdictSound(&m_soundSwitch, variable, WrongMask, player);
    // The earlier sound stays open after it has ended or been refused, and it is closed only when
    // the next one is opened. The refusal applied to a single play, so this one starts.
    QCOMPARE(m_sound->calls, (QStringList{"close", "open n1.wav", "play"}));
    QCOMPARE(player.Error(), 0);
    QVERIFY(player.IsPlaying());
    QVERIFY(m_sound->EndPlay(0));
    QCOMPARE(player.Error(), 0);
    QVERIFY(!player.IsPlaying());
    QVERIFY(recorder.boxes.isEmpty());
}

void TestSound::nextVerdictCutsTheSoundShort()
{
    const QString folder = MakeFolder(
        *m_root, QStringLiteral("sounds"),
        {{QStringLiteral("j1.wav"), Entry::Empty}, {QStringLiteral("n1.wav"), Entry::Empty}});
    TMediaPlayer player(m_sound.get());
    // Both variables begin at the same folder, and only the masks make the two verdicts pick
    // different files.
    QString rightVariable = folder;
    QString wrongVariable = folder;
    PlayVerdictSound(&m_soundSwitch, rightVariable, RightMask, player);
    QVERIFY(player.IsPlaying());
    PlayVerdictSound(&m_soundSwitch, wrongVariable, WrongMask, player);
    // The first play is never ended by the script, so the close in the middle reaches a sound that
    // is still playing. It has to come before the second open, or the two sounds would overlap.
    QCOMPARE(m_sound->calls, (QStringList{"open j1.wav", "play", "close", "open n1.wav", "play"}));
    QVERIFY(player.IsPlaying());
    QVERIFY(m_sound->EndPlay(0));
    QVERIFY(!player.IsPlaying());
}

// Creates the application object and then runs the slots of the class. The moc output is included
// below because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSound)
#include "test_sound.moc"
