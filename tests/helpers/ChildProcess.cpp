// A parent-death signal, set in the child between fork and exec.
#include "helpers/ChildProcess.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

void EndWithParent(QProcess& process)
{
    const pid_t parent = ::getpid();
    process.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have died before the signal was asked for.
        if (::getppid() != parent)
            ::_exit(1);
    });
}
