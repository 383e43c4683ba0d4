// First paint detection and the report line for the start-up benchmark.
#include "FirstPaint.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>

namespace
{
class PaintWatcher : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// VmHWM of this process: the peak of its own address space since exec.
long PeakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}
} // namespace

bool ShowAndReportFirstPaint(QWidget& window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    const QDeadlineTimer deadline(10000);
    // The paint runs inside the update that processEvents delivers, so the
    // whole window is painted and flushed once it returns.
    while (!watcher.painted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    window.removeEventFilter(&watcher);
    if (!watcher.painted)
        return false;
    std::printf("%ld\n", PeakResidentKiB());
    std::fflush(stdout);
    return true;
}
