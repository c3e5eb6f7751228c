// SPDX-License-Identifier: MIT
// What a user feels of a program on a real X server, measured from outside it
// with the server's own records (the DAMAGE extension): the time from exec to
// the first frame the server holds for the program's window, the peak resident
// memory, and one drag step of the stream-length thumb, from the pointer
// motion (XTEST) to the repaint of the result.
//   display_bench first-paint RUNS NAME=COMMAND [NAME=COMMAND...]
//   display_bench drag STEPS COMMAND
// A COMMAND is split at spaces; the subjects start in turn, RUNS times each.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Windows come and go; a request about one that has just gone is no failure.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

class Server {
  public:
    Server() : display(XOpenDisplay(nullptr)) {
        if (!display) {
            const char* name = std::getenv("DISPLAY");
            std::fprintf(stderr, "display_bench: cannot open the X display %s\n", name ? name : "(none)");
            std::exit(2);
        }
        if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
            std::fprintf(stderr, "display_bench: the X server has no DAMAGE extension\n");
            std::exit(2);
        }
        XSetErrorHandler(IgnoreError);
        // Every new top-level window shows up as a child of the root.
        XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    }
    ~Server() { XCloseDisplay(display); }

    // Waits for the next damage to a window that was created after the call
    // began; with `within`, only for damage that touches that rectangle of it.
    // Gives the damaged window, or 0 when `seconds` passed first.
    Window NextDamage(double seconds, const XRectangle* within = nullptr) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < deadline) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == CreateNotify && !event.xcreatewindow.override_redirect) {
                    XDamageCreate(display, event.xcreatewindow.window, XDamageReportRawRectangles);
                } else if (event.type == damageEvent + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    if (!within || Overlap(damage.area, *within)) {
                        return damage.drawable;
                    }
                }
            }
            pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
            poll(&descriptor, 1, 5);
        }
        return 0;
    }

    void Drain() {
        XSync(display, False);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }

    Display* const display;

  private:
    static bool Overlap(const XRectangle& a, const XRectangle& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }
    int damageEvent = 0, damageError = 0;
};

std::vector<std::string> Words(const std::string& command) {
    std::istringstream stream(command);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

pid_t Start(const std::string& command) {
    std::vector<std::string> words = Words(command);
    std::vector<char*> arguments;
    for (std::string& word : words) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? 0 : child;
}

// Ends the program and gives its peak resident memory in MiB.
double Stop(pid_t child) {
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

int FirstPaint(int runs, char** subjects, int count) {
    struct Subject {
        std::string name, command;
        std::vector<double> times, memory;
    };
    std::vector<Subject> all;
    for (int i = 0; i < count; ++i) {
        const std::string subject = subjects[i];
        const size_t equals = subject.find('=');
        all.push_back({subject.substr(0, equals), subject.substr(equals + 1), {}, {}});
    }
    Server server;
    // A first start of each pays for cold caches; it does not count.
    for (int run = -1; run < runs; ++run) {
        for (Subject& subject : all) {
            server.Drain();
            const auto started = Clock::now();
            const pid_t child = Start(subject.command);
            if (!child || !server.NextDamage(20)) {
                std::fprintf(stderr, "display_bench: %s showed nothing\n", subject.name.c_str());
                return 1;
            }
            double milliseconds = MillisecondsSince(started);
            // The first frame is whole once the window has fallen quiet: a
            // toolkit that paints its background first and its content after
            // has shown the content only then.
            while (server.NextDamage(0.1)) {
                milliseconds = MillisecondsSince(started);
            }
            const double peak = Stop(child);
            if (run >= 0) {
                subject.times.push_back(milliseconds);
                subject.memory.push_back(peak);
            }
        }
    }
    for (const Subject& subject : all) {
        std::printf("first_paint %s %.1f %.1f\n", subject.name.c_str(), Median(subject.times),
                    Median(subject.memory));
    }
    return 0;
}

// The stream-length scroll bar and the result label, in the window's pixels.
constexpr int ThumbX = 8 + 161 / 2, ThumbY = 86 + 10;
constexpr XRectangle ResultLabel{48, 224, 121, 25};

int Drag(int steps, const char* command) {
    Server server;
    const pid_t child = Start(command);
    const Window window = child ? server.NextDamage(20) : 0;
    if (!window) {
        std::fprintf(stderr, "display_bench: the window did not appear\n");
        return 1;
    }
    usleep(300 * 1000);  // let it settle: the drag starts from a still window
    int originX = 0, originY = 0;
    Window ignored = 0;
    XTranslateCoordinates(server.display, window, DefaultRootWindow(server.display), 0, 0, &originX, &originY,
                          &ignored);
    XTestFakeMotionEvent(server.display, -1, originX + ThumbX, originY + ThumbY, CurrentTime);
    XTestFakeButtonEvent(server.display, 1, True, CurrentTime);
    server.Drain();
    usleep(100 * 1000);
    server.Drain();

    // A pixel right and back again: every pixel of the thumb is about a
    // minute of stream, so each step changes the result.
    std::vector<double> times;
    int missed = 0;
    for (int step = 0; step < 2 * steps; ++step) {
        const int x = originX + ThumbX + (step < steps ? step + 1 : 2 * steps - step - 1);
        server.Drain();
        const auto moved = Clock::now();
        XTestFakeMotionEvent(server.display, -1, x, originY + ThumbY, CurrentTime);
        XFlush(server.display);
        if (server.NextDamage(0.2, &ResultLabel) == window) {
            times.push_back(MillisecondsSince(moved) * 1000.0);
        } else {
            ++missed;
        }
    }
    XTestFakeButtonEvent(server.display, 1, False, CurrentTime);
    XFlush(server.display);
    Stop(child);
    if (times.empty()) {
        std::fprintf(stderr, "display_bench: no drag step repainted the result\n");
        return 1;
    }
    std::printf("drag_step_us %.0f %.0f %zu %d\n", Median(times), *std::max_element(times.begin(), times.end()),
                times.size(), missed);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc >= 4 && std::strcmp(argv[1], "first-paint") == 0) {
        return FirstPaint(std::max(1, std::atoi(argv[2])), argv + 3, argc - 3);
    }
    if (argc >= 4 && std::strcmp(argv[1], "drag") == 0) {
        return Drag(std::max(1, std::atoi(argv[2])), argv[3]);
    }
    std::fprintf(stderr, "usage: display_bench first-paint RUNS NAME=COMMAND...\n"
                         "       display_bench drag STEPS COMMAND\n");
    return 2;
}
