// SPDX-License-Identifier: MIT
// Start-up time and peak memory of the whole program as a process, beside a
// bare QWidget of the same size, started alternately several times each.
//   startup_bench PROBE [RUNS]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

// Spawns the probe with its standard output on a pipe, reads until the probe has ended, and
// subtracts a clock reading taken before the spawn from the one the probe printed. StartOnce fills
// one Run per start; main gathers these per subject in rounds and prints medians, with the bare
// window as the base for ratios and differences. The subtraction works because both processes read
// CLOCK_MONOTONIC in nanoseconds.
extern char** environ;

namespace {

struct Run {
    double milliseconds;
    double peakMiB;
};

long long NowNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// From exec until the child reports its first paint; peak resident memory from the kernel.
bool StartOnce(const char* probe, const char* mode, Run& run) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* const arguments[] = {const_cast<char*>(probe), const_cast<char*>(mode), nullptr};

    const long long started = NowNanoseconds();
    pid_t child = 0;
    const int failed = posix_spawn(&child, probe, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end, or the read loop below would never see end of file
    // after the child exits.
    close(pipeFds[1]);
    if (failed != 0)
        return false;

    std::string output;
    char buffer[64];
    for (ssize_t got; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, size_t(got));
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    // Waiting for this one child reaps it and gives its own usage, not a sum or maximum over
    // earlier starts.
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    if (output.empty())
        return false;
    // atoll stops at the newline. A printed 5250000000 with a start at 5000000000 gives 250.0 ms.
    run.milliseconds = double(std::atoll(output.c_str()) - started) / 1e6;
    // Linux counts ru_maxrss in KiB, so 51200 becomes 50.0 MiB.
    run.peakMiB = double(usage.ru_maxrss) / 1024.0;
    return true;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    // An even count averages the two middle values: 10, 20, 30, 40 gives 25. The list must not be
    // empty, which main ensures with at least one run.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_bench PROBE [RUNS]\n");
        return 2;
    }
    // The final 0 keeps a platform the caller has already set; the children inherit the value
    // through environ.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;

    struct Subject {
        const char* mode;
        const char* title;
        std::vector<double> times, memory;
    };
    // The order matters: index 0 is the base of every comparison, and index 2 supplies the two
    // summary lines at the end.
    Subject subjects[] = {{"bare", "bare QWidget 180 x 263", {}, {}},
                          {"label", "the same with one QLabel", {}, {}},
                          {"ovinta", "Ovinta main window", {}, {}}};

    Run run{};  // a first start of each pays for cold caches; none of them counts
    for (Subject& subject : subjects)
        StartOnce(argv[1], subject.mode, run);

    for (int i = 0; i < runs; ++i) {
        for (Subject& subject : subjects) {
            if (!StartOnce(argv[1], subject.mode, run)) {
                std::fprintf(stderr, "a start of %s failed\n", subject.mode);
                return 1;
            }
            subject.times.push_back(run.milliseconds);
            subject.memory.push_back(run.peakMiB);
        }
    }
    const double bareTime = Median(subjects[0].times), bareMiB = Median(subjects[0].memory);
    std::printf("%-28s %10s %8s %12s %8s\n", "start-up (median)", "to paint", "ratio", "peak memory", "more");
    for (const Subject& subject : subjects) {
        const double time = Median(subject.times), memory = Median(subject.memory);
        std::printf("%-28s %7.1f ms %7.2fx %8.1f MiB %+6.1f MiB\n", subject.title, time, time / bareTime,
                    memory, memory - bareMiB);
    }
    std::printf("runs of each: %d, alternating\n", runs);
    std::printf("startup_ratio %.2f\nmemory_delta_mib %.1f\n", Median(subjects[2].times) / bareTime,
                Median(subjects[2].memory) - bareMiB);
    return 0;
}
