// SPDX-License-Identifier: MIT
// Writes what the page's tests take from the window's description, as JSON,
// at the build of those tests, so that they read the model's own figures:
//   write_design_facts FILE
// {"window": [WIDTH, HEIGHT], "repeatDelayMs": MS,
//  "controls": [{"name": NAME, "place": [LEFT, TOP, WIDTH, HEIGHT], "toolTip": TEXT}, ...]}
// Places in CSS pixels from the window's top-left corner; the controls in
// reading order; a tool-tip "" where the control has none.
#include "window_behaviour.h"
#include "window_design.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// A JSON string: UTF-8 passes as it is, quotes, backslashes and control
// characters escaped.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Numbers(const ovinta::design::Rect& place) {
    std::ostringstream numbers;
    numbers << "[" << place.left << ", " << place.top << ", " << place.width << ", " << place.height << "]";
    return numbers.str();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ovinta;
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_design_facts FILE\n");
        return 2;
    }
    const design::Rect window = design::ToPixels(design::ClientArea);
    std::ostringstream facts;
    facts << "{\"window\": [" << window.width << ", " << window.height << "],\n"
          << " \"repeatDelayMs\": " << behaviour::RepeatDelayMs << ",\n"
          << " \"controls\": [";
    const char* separator = "\n";
    for (const design::ControlDesign& control : design::Controls) {
        facts << separator << "  {\"name\": " << Quoted(control.name)
              << ", \"place\": " << Numbers(design::ToPixels(control.place))
              << ", \"toolTip\": " << Quoted(control.toolTip) << "}";
        separator = ",\n";
    }
    facts << "\n ]}\n";
    std::ofstream file(argv[1], std::ios::binary);
    file << facts.str();
    if (!file.flush()) {
        std::fprintf(stderr, "write_design_facts: cannot write %s\n", argv[1]);
        return 1;
    }
}
