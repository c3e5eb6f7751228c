// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The window's description rendered as the page's own markup and style, at
// build time, as the model's load step leaves it: the page shows its window,
// result included, with its first frame, and the program then takes over the
// elements as they are.
namespace ovinta::markup {

// A scroll bar's arrows are squares of its height; its thumb is this wide.
inline constexpr int ThumbWidthPixels = 16;

// The ids of the page's own elements; each control's is its design name.
// The markup writer writes them, and gives them to the start script; the
// program finds the elements by them.
inline constexpr std::string_view WindowId = "window";
inline constexpr std::string_view FailureId = "failure";       // why the program cannot run
inline constexpr std::string_view StatusId = "page-status";    // said once: ready, or failed
inline constexpr std::string_view SpokenResultId = "spoken-result";  // each new result in words

// The window's caption as the page's title.
std::string TitleMarkup();

// The window: its caption as the page's heading, then its elements in
// reading order, row by row, so that a screen reader's browse mode reads
// them as they are drawn. The design's Tab order is the program's to keep.
std::string WindowMarkup();

// Where the page says why the program cannot run, above the window.
std::string FailureMarkup();

// The regions screen readers hear the page's words through: whether it is
// ready or failed, and each new result.
std::string SpokenRegionsMarkup();

// The page's start script (start.js) as the page holds it, told the ids of
// the elements it works with.
std::string StartScriptMarkup(const std::string& script);

// The window's size, places and fonts, as style rules (the page's security
// policy allows no style in the markup itself).
std::string WindowStyle();

}  // namespace ovinta::markup
