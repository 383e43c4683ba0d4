// The verdict sound when the sound server is not there, goes away and comes
// back. The test runs a private PulseAudio server of its own, so that it can
// stop and start it, and hears each play in what reached the server's sink.
#include "helpers/PulseServer.h"
#include "helpers/SinkRecorder.h"
#include "sound/MediaPlayer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <vector>

namespace
{
// Deadlines that hold on a loaded two-core machine: a play is heard, and a
// play without a server has ended, well within them.
constexpr int HeardMs = 20000;
constexpr int EndedMs = 20000;
// The outage the program must outlast, far beyond the one reconnection some
// sound layers try.
constexpr int OutageMs = 10000;
// Between verdicts during the outage.
constexpr int VerdictPauseMs = 1000;

bool WriteSound(const QString& path, int frames)
{
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (file == nullptr)
        return false;
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(static_cast<int>(i % 16) * 1000 - 8000);
    const bool written = sf_writef_short(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}
} // namespace

class TestSoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // First, so that the process's first sound finds no server.
    void heardOnceTheServerStartsLate();
    void heardAgainAfterALongOutage();
    void serverGoneMidPlayEndsThePlay();

private:
    // Plays the open sound; true once the sink has had it and its stream has
    // gone again.
    bool PlayHeard(TMediaPlayer& player);
    // Plays the open sound with no server; true once the play has ended
    // with nothing but the recorded code.
    bool PlayUnheard(TMediaPlayer& player);

    QTemporaryDir m_folder;
    std::unique_ptr<PulseServer> m_server;
    QString m_shortSound;
    QString m_longSound;
};

void TestSoundServer::initTestCase()
{
    const QString unavailable = PulseServer::Unavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));
    QVERIFY(m_folder.isValid());
    m_server = std::make_unique<PulseServer>(m_folder.path());
    // Before anything looks for a server.
    qputenv("PULSE_SERVER", QFile::encodeName(m_server->Address()));
    m_shortSound = m_folder.filePath(QStringLiteral("j1.wav"));
    QVERIFY(WriteSound(m_shortSound, 2000));
    m_longSound = m_folder.filePath(QStringLiteral("j2.wav"));
    QVERIFY(WriteSound(m_longSound, 8000 * 5));
}

void TestSoundServer::cleanup()
{
    m_server->Stop();
}

bool TestSoundServer::PlayHeard(TMediaPlayer& player)
{
    SinkRecorder recorder;
    if (!recorder.Start())
        return false;
    player.Play();
    if (player.Error() != 0 || !player.IsPlaying())
        return false;
    return recorder.WaitForSounds(1, 100, HeardMs) &&
           QTest::qWaitFor([&player] { return !player.IsPlaying(); }, EndedMs) &&
           player.Error() == 0 && SinkRecorder::PlayingStreams() == 0;
}

bool TestSoundServer::PlayUnheard(TMediaPlayer& player)
{
    player.Play();
    return QTest::qWaitFor([&player] { return !player.IsPlaying(); }, EndedMs) &&
           player.Error() == TMediaPlayer::ErrorNoDevice;
}

void TestSoundServer::heardOnceTheServerStartsLate()
{
    TMediaPlayer player;
    player.SetFileName(m_shortSound);
    player.Open();
    QVERIFY(PlayUnheard(player));
    QVERIFY(PlayUnheard(player));

    QVERIFY(m_server->Start());
    QVERIFY(PlayHeard(player));
    QVERIFY(PlayHeard(player));
}

void TestSoundServer::heardAgainAfterALongOutage()
{
    QVERIFY(m_server->Start());
    TMediaPlayer player;
    player.SetFileName(m_shortSound);
    player.Open();
    QVERIFY(PlayHeard(player));

    m_server->Stop();
    QElapsedTimer away;
    away.start();
    // Verdicts go on meanwhile; none of them hangs or keeps a stream.
    for (qint64 verdictAt = 0; verdictAt < OutageMs; verdictAt += VerdictPauseMs) {
        QVERIFY(QTest::qWaitFor([&] { return away.elapsed() >= verdictAt; }, OutageMs));
        QVERIFY(PlayUnheard(player));
    }
    QVERIFY(QTest::qWaitFor([&away] { return away.elapsed() >= OutageMs; }, OutageMs));

    QVERIFY(m_server->Start());
    QVERIFY(PlayHeard(player));
    QVERIFY(PlayHeard(player));
}

void TestSoundServer::serverGoneMidPlayEndsThePlay()
{
    QVERIFY(m_server->Start());
    TMediaPlayer player;
    player.SetFileName(m_longSound);
    player.Open();
    SinkRecorder recorder;
    QVERIFY(recorder.Start());
    player.Play();
    QCOMPARE(player.Error(), 0);
    QVERIFY(recorder.WaitForSoundToBegin(HeardMs));

    m_server->Stop();
    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), EndedMs);
    QCOMPARE(player.Error(), TMediaPlayer::ErrorPlaybackBroken);

    QVERIFY(m_server->Start());
    player.SetFileName(m_shortSound);
    player.Open();
    QVERIFY(PlayHeard(player));
}

QTEST_GUILESS_MAIN(TestSoundServer)
#include "test_soundserver.moc"
