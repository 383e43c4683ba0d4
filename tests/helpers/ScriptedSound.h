// Stands in for the sound plugin: hands the player backends that decode
// nothing and whose plays end when the test says, as a real output's would,
// so that what the player and the verdict step do with every outcome is
// stated on any machine, with or without a sound server.
#pragma once

#include "sound/SoundBackend.h"

#include <QList>
#include <QStringList>

class ScriptedSoundBackend;

class ScriptedSound final : public TSoundBackendFactory
{
public:
    ScriptedSound() = default;
    ~ScriptedSound() override;
    ScriptedSound(const ScriptedSound&) = delete;
    ScriptedSound& operator=(const ScriptedSound&) = delete;

    std::unique_ptr<TSoundBackend> CreateBackend() override;

    // The next play is refused at once with code, as when the output is
    // known to be missing before anything starts.
    void RefuseNextPlay(int code);
    // Ends the play that sounds now as the output would: code 0 once it has
    // been heard to its end, else the reason it was cut short. False when no
    // play sounds.
    bool EndPlay(int code);
    // The text an end or a refusal with code comes with.
    static QString Text(int code);

    // Every call in order: "open <file name>", "play", "close".
    QStringList calls;

private:
    friend class ScriptedSoundBackend;

    QList<int> m_refusals;
    ScriptedSoundBackend* m_backend = nullptr;
};
