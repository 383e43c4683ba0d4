// Start-up of the program next to a bare Qt main window: the time from
// starting the process to the first painted main window, and the peak
// memory at that point. Each run is a fresh child process.
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
struct ProbeRun {
    bool ok = false;
    double secondsToPaint = 0;
    double peakMiB = 0;
};

// Starts probe, stops the clock at its report line (written right after the
// first paint) and reads the peak resident size it reports.
ProbeRun RunProbe(const char* probe)
{
    ProbeRun run;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // Qt's warnings from every start would bury the report.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(probe), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, probe, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }

    std::string report;
    char buffer[64];
    bool stopped = false;
    for (;;) {
        const ssize_t count = read(pipeEnds[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        if (!stopped) {
            run.secondsToPaint =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            stopped = true;
        }
        report.append(buffer, static_cast<size_t>(count));
    }
    close(pipeEnds[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const long peakKiB = std::strtol(report.c_str(), nullptr, 10);
    run.ok = stopped && WIFEXITED(status) && WEXITSTATUS(status) == 0 && peakKiB > 0;
    run.peakMiB = static_cast<double>(peakKiB) / 1024.0;
    return run;
}

void StartUpToFirstPaint(benchmark::State& state)
{
    double formsSeconds = 0;
    double bareSeconds = 0;
    double formsMiB = 0;
    double bareMiB = 0;
    for (auto _ : state) {
        // Alternating the two keeps a busy moment of the machine from
        // landing on one side only.
        const ProbeRun bare = RunProbe(STARTUP_PROBE_BARE);
        const ProbeRun forms = RunProbe(STARTUP_PROBE_FORMS);
        if (!bare.ok || !forms.ok) {
            state.SkipWithError("A start-up probe failed.");
            return;
        }
        bareSeconds += bare.secondsToPaint;
        formsSeconds += forms.secondsToPaint;
        bareMiB += bare.peakMiB;
        formsMiB += forms.peakMiB;
        state.SetIterationTime(forms.secondsToPaint);
    }
    state.counters["forms_ms"] =
        benchmark::Counter(formsSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["bare_ms"] =
        benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = formsSeconds / bareSeconds;
    // Each probe reports its peak resident size at the first paint as well.
    const double runs = static_cast<double>(state.iterations());
    state.counters["forms_MiB"] = formsMiB / runs;
    state.counters["bare_MiB"] = bareMiB / runs;
    state.counters["extra_MiB"] = (formsMiB - bareMiB) / runs;
}
BENCHMARK(StartUpToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
