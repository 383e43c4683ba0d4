// A crafted settings file read as the kept switches: reading never breaks
// on it, and what was read, written back into that file as the program
// does, reads back the same.
#include "Require.h"
#include "progress/KeptSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace
{
bool Same(const KeptSettings& a, const KeptSettings& b)
{
    return a.sound == b.sound && a.sketch == b.sketch && a.types == b.types &&
           a.adaptive == b.adaptive && a.typed == b.typed;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static int run = 0;
    // A new name each run: the settings layer keeps files it has read.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("%1.ini").arg(++run));
    QFile file(path);
    Require(file.open(QIODevice::WriteOnly), "the crafted file can be made");
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    file.close();

    const std::optional<KeptSettings> read = ReadKeptSettings(path);
    // A file the settings layer cannot parse is not written over; one it
    // wrote must read back as written.
    if (read && WriteKeptSettings(path, *read)) {
        const std::optional<KeptSettings> again = ReadKeptSettings(path);
        Require(again && Same(*again, *read), "ReadKeptSettings: reads back what was written");
    }
    QFile::remove(path);
    return 0;
}
