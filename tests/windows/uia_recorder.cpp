// SPDX-License-Identifier: MIT
// A stand-in for Windows' UIAutomationCore.dll, for the Windows tests alone.
//
// Windows screen readers (NVDA, JAWS, Narrator) hear a program through UI
// Automation, whose core is this DLL. Wine has no screen reader, and Wine's
// own UIAutomationCore lacks the notification event, so a test cannot hear
// what a blind user on Windows would. This one stands for the core with a
// screen reader listening: it exports the functions that Qt looks up,
// answers that a client listens, and writes down each thing the program
// raises, with the element's name and value as a screen reader would read
// them, one line each, to C:\uia-record.txt:
//   root NAME                        the program handed over its window's element
//   event ID NAME = VALUE            an automation event (20005: the focus moved)
//   property ID NAME = VALUE         a property change (30047: a range value)
//   notification NAME = TEXT         a notification event: words to speak
// It goes into a test prefix's system32, with WINEDLLOVERRIDES=uiautomationcore=n;
// never into a Wine prefix of the user's.
#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <string>

// The two value patterns' own interfaces, as far as a reader of values needs
// them. Outside the anonymous namespace: there GCC would take them for
// classes that nothing implements, and call their methods nowhere.
struct ValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR* value) = 0;
};
constexpr IID ValueProviderId = {
    0xc7935180, 0x6fb3, 0x4201, {0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb, 0xf6, 0x4a}};
struct RangeValueProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(double value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(double* value) = 0;
};
constexpr IID RangeValueProviderId = {
    0x36dc7aef, 0x33e6, 0x4691, {0xaf, 0xe1, 0x2b, 0xe7, 0x27, 0x4b, 0x3d, 0x33}};

namespace {

constexpr PROPERTYID NamePropertyId = 30005;
constexpr PATTERNID ValuePatternId = 10002;
constexpr PATTERNID RangeValuePatternId = 10003;

// Opened anew for each line, so that a test reads every line as it comes.
void Record(const std::string& line) {
    if (FILE* record = _wfopen(L"C:\\uia-record.txt", L"ab")) {
        std::fprintf(record, "%s\n", line.c_str());
        std::fclose(record);
    }
}

std::string Utf8(const wchar_t* text) {
    if (!text || !*text) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(size - 1));
    return utf8;
}

std::string Text(const VARIANT& value) {
    switch (value.vt) {
        case VT_BSTR:
            return Utf8(value.bstrVal);
        case VT_I4:
            return std::to_string(value.lVal);
        case VT_R8:
            return std::to_string(static_cast<long long>(value.dblVal));
        case VT_BOOL:
            return value.boolVal ? "true" : "false";
        default:
            return {};
    }
}

std::string Name(IRawElementProviderSimple* element) {
    VARIANT name;
    VariantInit(&name);
    if (!element || FAILED(element->GetPropertyValue(NamePropertyId, &name))) {
        return {};
    }
    std::string text = Text(name);
    VariantClear(&name);
    return text;
}

// The value as a screen reader reads it: through the element's value pattern.
std::string Value(IRawElementProviderSimple* element) {
    IUnknown* pattern = nullptr;
    std::string text;
    if (element && SUCCEEDED(element->GetPatternProvider(ValuePatternId, &pattern)) && pattern) {
        ValueProvider* values = nullptr;
        BSTR value = nullptr;
        if (SUCCEEDED(pattern->QueryInterface(ValueProviderId, reinterpret_cast<void**>(&values))) &&
            values) {
            if (SUCCEEDED(values->get_Value(&value))) {
                text = Utf8(value);
                SysFreeString(value);
            }
            values->Release();
        }
        pattern->Release();
    } else if (element && SUCCEEDED(element->GetPatternProvider(RangeValuePatternId, &pattern)) && pattern) {
        RangeValueProvider* values = nullptr;
        double value = 0;
        if (SUCCEEDED(pattern->QueryInterface(RangeValueProviderId, reinterpret_cast<void**>(&values))) &&
            values) {
            if (SUCCEEDED(values->get_Value(&value))) {
                text = std::to_string(static_cast<long long>(value));
            }
            values->Release();
        }
        pattern->Release();
    }
    return text;
}

}  // namespace

extern "C" {

__declspec(dllexport) LRESULT WINAPI
    UiaReturnRawElementProvider(HWND, WPARAM, LPARAM, IRawElementProviderSimple* element) {
    Record("root " + Name(element));
    return 0;
}

__declspec(dllexport) HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** provider) {
    if (provider) {
        *provider = nullptr;
    }
    return E_NOTIMPL;
}

__declspec(dllexport) HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id) {
    Record("event " + std::to_string(id) + " " + Name(element) + " = " + Value(element));
    return S_OK;
}

__declspec(dllexport) HRESULT WINAPI
    UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element, PROPERTYID id, VARIANT,
                                           VARIANT newValue) {
    Record("property " + std::to_string(id) + " " + Name(element) + " = " + Text(newValue));
    return S_OK;
}

// The kind and processing are Qt's fixed ones (other, important, most recent).
__declspec(dllexport) HRESULT WINAPI
    UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int, int, BSTR text, BSTR) {
    Record("notification " + Name(element) + " = " + Utf8(text));
    return S_OK;
}

// As if a screen reader listened all along.
__declspec(dllexport) BOOL WINAPI UiaClientsAreListening() {
    return TRUE;
}

}  // extern "C"
