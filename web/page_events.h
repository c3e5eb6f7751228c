// SPDX-License-Identifier: MIT
#pragma once

#include <emscripten/val.h>

#include <string>

// How the page's program hears the browser's events: a listener is one of
// the program's bound functions (page_window.cpp), called with its first
// arguments and then the event.
namespace ovinta::page {

inline emscripten::val BoundListener(const char* function, int first = 0, int second = 0) {
    return emscripten::val::module_property(function).call<emscripten::val>("bind", emscripten::val::null(), first,
                                                                            second);
}

inline void Listen(const emscripten::val& target, const char* event, const emscripten::val& listener,
                   bool passive = true) {
    emscripten::val options = emscripten::val::object();
    options.set("passive", passive);
    target.call<void>("addEventListener", std::string(event), listener, options);
}

inline bool HasModifierKey(const emscripten::val& event) {
    return event["altKey"].as<bool>() || event["ctrlKey"].as<bool>() || event["metaKey"].as<bool>();
}

}  // namespace ovinta::page
