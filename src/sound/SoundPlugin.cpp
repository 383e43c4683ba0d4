// The sound plugin's root object: hands out one audio backend per player.
#include "sound/AudioBackend.h"

#include <QObject>

class TSoundPlugin : public QObject, public TSoundBackendFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TSoundBackendFactory_iid)
    Q_INTERFACES(TSoundBackendFactory)

public:
    std::unique_ptr<TSoundBackend> CreateBackend() override
    {
        return std::make_unique<TAudioBackend>();
    }
};

#include "SoundPlugin.moc"
