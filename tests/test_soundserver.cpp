// The verdict sound when the sound server goes away and comes back. The test
// runs a private PulseAudio server of its own, so that it can stop it.
#include "helpers/SinkRecorder.h"
#include "sound/MediaPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sndfile.h>
#include <vector>

class TestSoundServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsAgainWhenTheServerIsBack();

private:
    bool StartServer();
    void StopServer();
    // Plays the open sound and waits for it to end; true when it was heard.
    bool PlayHeard(TMediaPlayer& player);

    QTemporaryDir m_folder;
    QProcess m_server;
    QString m_sound;
};

void TestSoundServer::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        QSKIP("pulseaudio is not installed (Debian package pulseaudio; scripts/setup.sh test).");
    QVERIFY(m_folder.isValid());
    // Before the multimedia layer first looks for a server.
    qputenv("PULSE_SERVER",
            QFile::encodeName(QStringLiteral("unix:") + m_folder.filePath("native")));
    QVERIFY(StartServer());
    const QString unavailable = SinkRecorder::Unavailable();
    if (!unavailable.isEmpty())
        QSKIP(qPrintable(unavailable));

    m_sound = m_folder.filePath(QStringLiteral("j1.wav"));
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(QFile::encodeName(m_sound).constData(), SFM_WRITE, &info);
    QVERIFY(file != nullptr);
    std::vector<short> samples(2000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(static_cast<int>(i % 16) * 1000 - 8000);
    QCOMPARE(sf_writef_short(file, samples.data(), sf_count_t(samples.size())),
             sf_count_t(samples.size()));
    sf_close(file);
}

void TestSoundServer::cleanupTestCase()
{
    StopServer();
}

bool TestSoundServer::StartServer()
{
    const QString home = m_folder.filePath(QStringLiteral("home"));
    const QString runtime = m_folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disable-shm=yes"),
         QStringLiteral("--log-target=file:%1").arg(m_folder.filePath(QStringLiteral("log"))),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
             .arg(m_folder.filePath(QStringLiteral("native"))),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=stevnaro_test")});
    if (!m_server.waitForStarted(5000))
        return false;
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
            pactl.exitCode() == 0)
            return true;
        QTest::qWait(100);
    }
    return false;
}

void TestSoundServer::StopServer()
{
    m_server.terminate();
    m_server.waitForFinished(5000);
}

bool TestSoundServer::PlayHeard(TMediaPlayer& player)
{
    SinkRecorder recorder;
    if (!recorder.Start())
        return false;
    player.Play();
    const bool started = player.Error() == 0 && player.IsPlaying();
    if (started && !QTest::qWaitFor([&player] { return !player.IsPlaying(); }, 5000))
        return false;
    return started && SinkRecorder::Sounds(recorder.Stop(), 60).size() == 1;
}

void TestSoundServer::playsAgainWhenTheServerIsBack()
{
    TMediaPlayer player;
    player.SetFileName(m_sound);
    player.Open();
    QVERIFY(PlayHeard(player));

    // The server restarts at once: the multimedia layer tries once to
    // reconnect, three seconds after it lost the server, and gives up for
    // good if the server is not back by then.
    QElapsedTimer away;
    away.start();
    StopServer();
    // Qt 6.4 waits for ever on a stream that fails while it connects, which
    // happens when a play starts in the moment between the server's exit and
    // the multimedia layer's own thread seeing the connection close. The
    // play here stands for a verdict after the server is gone, so it comes
    // once that thread has seen it.
    QTest::qWait(300);
    player.Play();
    QVERIFY(StartServer());
    const qint64 awayMs = away.elapsed();
    // The play without a server neither hung nor kept a stream.
    QTRY_VERIFY_WITH_TIMEOUT(!player.IsPlaying(), 5000);
    if (awayMs > 2500)
        QSKIP(qPrintable(QStringLiteral("The server took %1 ms to come back, too long for the "
                                        "multimedia layer's one reconnection after 3 s.")
                             .arg(awayMs)));
    // From the reconnection on, every play is heard again.
    QTRY_VERIFY_WITH_TIMEOUT(PlayHeard(player), 20000);
    for (int play = 0; play < 3; ++play)
        QVERIFY(PlayHeard(player));
}

QTEST_GUILESS_MAIN(TestSoundServer)
#include "test_soundserver.moc"
