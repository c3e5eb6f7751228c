// SPDX-License-Identifier: MIT
// What Windows reads of a program file's manifest before it starts it: the
// manifest resource (id 1) as Windows' own activation context parses it,
// one line each:
//   supportedOS {GUID}           each Windows version that it is written for
//   dpiAwareness VALUE           how it scales to a monitor
//   executionLevel asInvoker|highestAvailable|requireAdministrator
//   manifest_probe PROGRAM.exe
// Exits with 1 where the program has no manifest that Windows accepts.
#include <windows.h>

#include <cstdio>

// Windows 10's layout of what the activation context tells of the
// compatibility section; MinGW's headers still have an older one, without
// the version last tested.
struct CompatibilityElement {
    GUID id;
    ACTCTX_COMPATIBILITY_ELEMENT_TYPE type;
    ULONGLONG maxVersionTested;
};
struct CompatibilityInformation {
    DWORD elementCount;
    CompatibilityElement elements[8];
};

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: manifest_probe PROGRAM.exe\n");
        return 2;
    }
    ACTCTXW request{};
    request.cbSize = sizeof request;
    request.dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID;
    request.lpSource = argv[1];
    request.lpResourceName = MAKEINTRESOURCEW(1);  // CREATEPROCESS_MANIFEST_RESOURCE_ID
    HANDLE context = CreateActCtxW(&request);
    if (context == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "%ls has no manifest that Windows accepts (error %lu)\n", argv[1],
                     GetLastError());
        return 1;
    }

    CompatibilityInformation compatibility{};
    SIZE_T size = 0;
    if (QueryActCtxW(0, context, nullptr, CompatibilityInformationInActivationContext, &compatibility,
                     sizeof compatibility, &size)) {
        for (DWORD index = 0; index < compatibility.elementCount && index < 8; ++index) {
            const CompatibilityElement& element = compatibility.elements[index];
            if (element.type != ACTCTX_COMPATIBILITY_ELEMENT_TYPE_OS) {
                continue;
            }
            wchar_t id[64] = {};
            StringFromGUID2(element.id, id, 64);
            std::printf("supportedOS %ls\n", id);
        }
    }

    wchar_t awareness[64] = {};
    if (QueryActCtxSettingsW(0, context, L"http://schemas.microsoft.com/SMI/2016/WindowsSettings",
                             L"dpiAwareness", awareness, 64, &size)) {
        std::printf("dpiAwareness %ls\n", awareness);
    }

    ACTIVATION_CONTEXT_RUN_LEVEL_INFORMATION runLevel{};
    if (QueryActCtxW(0, context, nullptr, RunlevelInformationInActivationContext, &runLevel, sizeof runLevel,
                     &size)) {
        const char* const levels[] = {"unspecified", "asInvoker", "highestAvailable", "requireAdministrator"};
        if (runLevel.RunLevel >= 0 && runLevel.RunLevel < 4) {
            std::printf("executionLevel %s\n", levels[runLevel.RunLevel]);
        }
    }
    ReleaseActCtx(context);
    return 0;
}
