// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The window's description rendered as the page's own markup and style, at
// build time: the page shows its window, result included, with its first
// frame, and the program then takes over the elements as they are.
namespace ovinta::markup {

// A scroll bar's arrows are squares of its height; its thumb is this wide.
inline constexpr int ThumbWidthPixels = 16;

// The window's elements, in the order the browser's focus walks them.
std::string WindowMarkup();

// The window's places, fonts and sizes, as style rules (the page's security
// policy allows no style in the markup itself).
std::string WindowStyle();

}  // namespace ovinta::markup
