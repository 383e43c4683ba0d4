// Runs pulseaudio without its default script or any user configuration: only
// the native protocol on our socket and a null sink as the default sink.
#include "helpers/PulseServer.h"

#include "helpers/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

namespace
{
// Generous, for a server that starts while other builds keep both cores busy.
constexpr int StartMs = 30000;
// Stop may spend this time twice, once after terminate() and once after kill().
constexpr int StopMs = 10000;
} // namespace

QString PulseServer::Unavailable()
{
    for (const QString& tool :
         {QStringLiteral("pulseaudio"), QStringLiteral("pactl"), QStringLiteral("parec")}) {
        // The first tool missing decides the message; the rest are not looked for.
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed (scripts/setup.sh test).").arg(tool);
    }
    return QString();
}

PulseServer::PulseServer(const QString& folder) : m_folder(folder)
{
    // Set once here, the modifier stays with m_server and so covers every later Start as well.
    EndWithParent(m_server);
}

PulseServer::~PulseServer()
{
    Stop();
}

QString PulseServer::Address() const
{
    // Must be the same socket path that Start hands to the protocol module, or neither the tests
    // nor the readiness check in Start reach the server.
    return QStringLiteral("unix:") + QDir(m_folder).filePath(QStringLiteral("native"));
}

// Prepares private folders, launches the server and then asks it with pactl until it answers,
// because a running process need not have its socket open yet. After a false return the process
// may still be running; Stop or the destructor ends it.
bool PulseServer::Start()
{
    const QDir folder(m_folder);
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    // The XDG rules want a runtime directory that only its owner can use, which is mode 0700.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The server itself gets no client address; the pactl calls below get theirs in an environment
    // of their own.
    environment.remove(QStringLiteral("PULSE_SERVER"));
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_server.setStandardOutputFile(QProcess::nullDevice());
    // With --daemonize=no the server stays the very process that m_server started, so state(),
    // terminate() and the parent-death signal all apply to it. The negative idle time keeps it
    // from ending itself while no client is connected.
    m_server.start(
        QStringLiteral("pulseaudio"),
        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
         QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
         QStringLiteral("--disable-shm=yes"),
         QStringLiteral("--log-target=file:%1").arg(folder.filePath(QStringLiteral("log"))),
         QStringLiteral("-L"),
         QStringLiteral("module-native-protocol-unix socket=%1 auth-anonymous=1")
             .arg(folder.filePath(QStringLiteral("native"))),
         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=stevnaro_test")});
    if (!m_server.waitForStarted(StartMs))
        return false;
    QProcessEnvironment client = QProcessEnvironment::systemEnvironment();
    client.insert(QStringLiteral("PULSE_SERVER"), Address());
    return QTest::qWaitFor(
               [this, &client] {
                   // A server that has died ends the wait at once; the state check after the wait
                   // then turns this true into a false result.
                   if (m_server.state() != QProcess::Running)
                       return true;
                   QProcess pactl;
                   pactl.setProcessEnvironment(client);
                   pactl.start(QStringLiteral("pactl"), {QStringLiteral("info")});
                   return pactl.waitForFinished(StartMs) &&
                          pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0;
               },
               StartMs) &&
           m_server.state() == QProcess::Running;
}

void PulseServer::Stop()
{
    // Makes a call before Start or after an earlier Stop harmless, which the destructor relies on.
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(StopMs)) {
        // Reached only when the server has not followed the polite request within StopMs; the
        // second wait collects the killed process.
        m_server.kill();
        m_server.waitForFinished(StopMs);
    }
}
