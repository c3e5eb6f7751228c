// SPDX-License-Identifier: MIT
#include "platform_choice.h"

#include <wayland-client.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace ovinta {

namespace {

// Decides before Qt starts whether to force the xcb plugin. The environment and arguments are read
// first, the compositor is asked only where the user chose no platform, and a verdict goes into
// QT_QPA_PLATFORM, which QApplication reads.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

bool PlatformArgument(int argc, char* argv[]) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "-platform" || argument == "--platform") {
            return true;
        }
    }
    return false;
}

// Called during the round trip, once for each announced global; data is the caller's bool, which
// is only ever set to true.
void NoteGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0) {
        *static_cast<bool*>(data) = true;
    }
}

void IgnoreRemoval(void*, wl_registry*, uint32_t) {}

// One round trip to the compositor named by WAYLAND_DISPLAY; false for frames
// where none answers.
bool AskCompositor(bool& serverSideFrames) {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        return false;
    }
    static const wl_registry_listener listener{NoteGlobal, IgnoreRemoval};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &serverSideFrames);
    // The globals arrive before the round trip's reply, so the flag is settled on return; -1 means
    // the connection failed.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered;
}

}  // namespace

// Wayland answering, DISPLAY set, no frames offered and no user's choice give xcb; changing any
// one gives nullptr.
const char* ChoosePlatform(const DesktopSession& session) {
    if (session.platformChosenByUser || !session.wayland || session.serverSideFrames || !session.xwayland) {
        return nullptr;
    }
    return "xcb";
}

DesktopSession ReadDesktopSession(int argc, char* argv[]) {
    DesktopSession session;
    session.platformChosenByUser = IsSet("QT_QPA_PLATFORM") || PlatformArgument(argc, argv);
    session.xwayland = IsSet("DISPLAY");
    if (!session.platformChosenByUser && IsSet("WAYLAND_DISPLAY")) {
        session.wayland = AskCompositor(session.serverSideFrames);
    }
    return session;
}

void ChoosePlatformBeforeStart(int argc, char* argv[]) {
    if (const char* platform = ChoosePlatform(ReadDesktopSession(argc, argv))) {
        // An empty QT_QPA_PLATFORM counts as unset, so it may exist here and has to be
        // overwritten.
        setenv("QT_QPA_PLATFORM", platform, 1);
    }
}

}  // namespace ovinta
