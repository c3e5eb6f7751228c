// SPDX-License-Identifier: MIT
// What Windows itself knows of a program's top-level window, found by its
// caption: its client size in device pixels, where that lies on the screen,
// and which caption buttons it has. Closes it as its close button would, or
// asks it for its UI Automation element as a screen reader does when it
// starts.
//   window_probe TITLE [close|uia-root]
// Waits up to 90 seconds of the clock for the window (a Wine that starts
// beside many others on a busy machine takes its time); exits with 1 when
// none appears.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

// The object id by which a UI Automation client asks a window for its root
// element; MinGW's uiautomationcoreapi.h, which defines it, is C only.
constexpr LPARAM UiaRootObjectId = -25;

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_probe TITLE [close|uia-root]\n");
        return 2;
    }
    HWND window = nullptr;
    const ULONGLONG until = GetTickCount64() + 90000;
    while (!window && GetTickCount64() < until) {
        window = FindWindowW(nullptr, argv[1]);
        if (window && !IsWindowVisible(window))
            window = nullptr;
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::fprintf(stderr, "no window titled %ls\n", argv[1]);
        return 1;
    }
    if (argc > 2 && std::wcscmp(argv[2], L"close") == 0) {
        return PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
    }
    if (argc > 2 && std::wcscmp(argv[2], L"uia-root") == 0) {
        DWORD_PTR answer = 0;
        return SendMessageTimeoutW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(UiaRootObjectId), SMTO_NORMAL,
                                   20000, &answer)
                   ? 0
                   : 1;
    }

    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    std::printf("caption %ls\n", caption);
    std::printf("client %ldx%ld at %ld,%ld\n", client.right - client.left, client.bottom - client.top,
                origin.x, origin.y);
    std::printf("close box %s\n", (style & WS_SYSMENU) ? "yes" : "no");
    std::printf("minimize box %s\n", (style & WS_MINIMIZEBOX) ? "yes" : "no");
    std::printf("maximize box %s\n", (style & WS_MAXIMIZEBOX) ? "yes" : "no");
    std::printf("sizing border %s\n", (style & WS_THICKFRAME) ? "yes" : "no");
    return 0;
}
