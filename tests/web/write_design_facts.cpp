// SPDX-License-Identifier: MIT
// Writes what the page's tests take from the design, as JSON, at the build
// of those tests:
//   write_design_facts FILE
// {"window": [WIDTH, HEIGHT], "repeatDelayMs": MS,
//  "nonTextContrast": RATIO, "visibleEdgeContrast": RATIO,
//  "controls": [{"name": NAME, "place": [LEFT, TOP, WIDTH, HEIGHT], "toolTip": TEXT}, ...]}
// What the page must show (the window's size, each control's place in CSS
// pixels from the window's top-left corner, its tool-tip: "" for none, null
// for any) comes from the tests' own hand-written table, which the window
// tests check too, never from the model's description that the page is
// built from: else a wrong place there would pass. The timings and bounds
// that the tests wait for or measure by are the model's, handed over.
#include "colour_contrast.h"
#include "design_places.h"
#include "window_behaviour.h"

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

std::string Numbers(const DesignRect& place) {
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
    std::ostringstream facts;
    facts << "{\"window\": [" << DesignWindowWidth << ", " << DesignWindowHeight << "],\n"
          << " \"repeatDelayMs\": " << behaviour::RepeatDelayMs << ",\n"
          << " \"nonTextContrast\": " << NonTextContrast << ",\n"
          << " \"visibleEdgeContrast\": " << VisibleEdgeContrast << ",\n"
          << " \"controls\": [";
    const char* separator = "\n";
    for (const DesignPlace& control : DesignPlaces) {
        facts << separator << "  {\"name\": " << Quoted(control.name)
              << ", \"place\": " << Numbers(control.place)
              << ", \"toolTip\": " << (control.toolTip ? Quoted(control.toolTip) : std::string("null"))
              << "}";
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
