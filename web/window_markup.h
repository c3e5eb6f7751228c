// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window's description rendered as the page's own markup and style, at
// build time, as the model's load step leaves it: the page shows its window,
// result included, with its first frame, and the program then takes over the
// elements as they are.
namespace ovinta::markup {

// A scroll bar's arrows are squares of its height; its thumb is this wide.
inline constexpr int ThumbWidthPixels = 16;

// The window's caption as the page's title.
std::string TitleMarkup();

// The window: its caption as the page's heading, then its elements in
// reading order, row by row, so that a screen reader's browse mode reads
// them as they are drawn. The design's Tab order is the program's to keep.
std::string WindowMarkup();

// The window's size, places and fonts, as style rules (the page's security
// policy allows no style in the markup itself).
std::string WindowStyle();

}  // namespace ovinta::markup
