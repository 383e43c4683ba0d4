// Child processes that a test starts end with the test, also when CTest
// kills it at its timeout and no destructor runs.
#pragma once

class QProcess;

// The process started next by process gets SIGTERM when the test dies.
void EndWithParent(QProcess& process);
