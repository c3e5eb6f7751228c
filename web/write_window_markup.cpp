// SPDX-License-Identifier: MIT
// Writes the page with the window and its style in it, for the page's build,
// as this machine's build paints the icons:
//   write_window_markup PAGE_TEMPLATE STYLE START PAGE
// The template holds "<!-- title -->" and "<!-- window -->" where the
// window's caption and the window go, "<!-- failure -->" and "<!-- spoken
// regions -->" where the page's own elements go, "<!-- style -->" and "<!-- start -->"
// where the style and the start script go, and 'style-digest' and
// 'script-digest' in its security policy, which then allows those two by
// their SHA-256 digests. In the page itself, they need no request of their
// own before the first frame.
#include "window_markup.h"

#include <emscripten.h>

#include <array>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool Read(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return static_cast<bool>(file);
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

// A source of the page's security policy that allows an inline style or
// script by its SHA-256 digest. The digest is node's (OpenSSL's), as the
// writer runs under node at build time.
EM_JS(void, WriteCspSha256Source, (const char* text, std::size_t length, char* source, std::size_t size), {
    const digest = require('crypto').createHash('sha256').update(HEAPU8.subarray(text, text + length));
    stringToUTF8("'sha256-" + digest.digest('base64') + "'", source, size);
});

std::string CspSha256Source(const std::string& text) {
    // 'sha256-', 44 characters of Base64, the closing quote and the end.
    std::array<char, 54> source{};
    WriteCspSha256Source(text.data(), text.size(), source.data(), source.size());
    return source.data();
}

bool Replace(std::string& page, const std::string& marker, const std::string& by) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos) {
        std::cerr << "write_window_markup: the page's template has no " << marker << "\n";
        return false;
    }
    page.replace(at, marker.size(), by);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: write_window_markup PAGE_TEMPLATE STYLE START PAGE\n";
        return 2;
    }
    std::string page, style, start;
    if (!Read(argv[1], page) || !Read(argv[2], style) || !Read(argv[3], start)) {
        std::cerr << "write_window_markup: cannot read " << argv[1] << ", " << argv[2] << " or " << argv[3] << "\n";
        return 1;
    }
    style += "\n/* The window's places and fonts. */\n" + ovinta::markup::WindowStyle();
    if (!Replace(page, "'style-digest'", CspSha256Source(style)) ||
        !Replace(page, "<!-- style -->", "<style>" + style + "</style>") ||
        !Replace(page, "'script-digest'", CspSha256Source(start)) ||
        !Replace(page, "<!-- start -->", ovinta::markup::StartScriptMarkup(start)) ||
        !Replace(page, "<!-- failure -->", ovinta::markup::FailureMarkup()) ||
        !Replace(page, "<!-- spoken regions -->", ovinta::markup::SpokenRegionsMarkup()) ||
        !Replace(page, "<!-- title -->", ovinta::markup::TitleMarkup()) ||
        !Replace(page, "<!-- window -->", ovinta::markup::WindowMarkup())) {
        return 1;
    }
    if (!Write(argv[4], page)) {
        std::cerr << "write_window_markup: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
