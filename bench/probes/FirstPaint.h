// The common end of the start-up probes: show the main window, wait for its
// first paint, then tell the parent the peak memory so far.
#pragma once

class QWidget;

// Shows window, runs the event loop until it has been painted, and writes
// the process's peak resident size in KiB as one line to standard output.
// Returns false if no paint came within a few seconds.
bool ShowAndReportFirstPaint(QWidget& window);
