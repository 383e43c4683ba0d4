// A private PulseAudio server with one null sink, on a socket of its own in a
// given folder, that a test can stop and start again. The server is the
// test's child and ends with it, also when the test is killed.
#pragma once

#include <QProcess>
#include <QString>

class PulseServer
{
public:
    // Empty when pulseaudio and its tools are installed; otherwise the
    // reason, for a skip message.
    static QString Unavailable();

    explicit PulseServer(const QString& folder);
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // The value for PULSE_SERVER that reaches this server.
    QString Address() const;
    // Starts the server and returns once it answers; false when it does not
    // within a deadline that holds on a busy machine.
    bool Start();
    // Stops the server and returns once it has gone.
    void Stop();

private:
    QString m_folder;
    QProcess m_server;
};
