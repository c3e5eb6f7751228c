// SPDX-License-Identifier: MIT
// Writes the page and its style with the window in them, for the page's
// build, as this machine's build writes the icons:
//   write_window_markup PAGE_TEMPLATE PAGE STYLE_TEMPLATE STYLE
// The page's template holds the line "<!-- window -->" where the window goes.
#include "window_markup.h"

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

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: write_window_markup PAGE_TEMPLATE PAGE STYLE_TEMPLATE STYLE\n";
        return 2;
    }
    std::string page, style;
    if (!Read(argv[1], page) || !Read(argv[3], style)) {
        std::cerr << "write_window_markup: cannot read " << argv[1] << " or " << argv[3] << "\n";
        return 1;
    }
    const std::string marker = "<!-- window -->";
    const std::size_t at = page.find(marker);
    if (at == std::string::npos) {
        std::cerr << "write_window_markup: " << argv[1] << " has no line " << marker << "\n";
        return 1;
    }
    page.replace(at, marker.size(), ovinta::markup::WindowMarkup());
    if (!Write(argv[2], page) || !Write(argv[4], style + "\n/* The window's places and fonts. */\n" +
                                                  ovinta::markup::WindowStyle())) {
        std::cerr << "write_window_markup: cannot write " << argv[2] << " or " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
