// SPDX-License-Identifier: MIT
#include "display_texts.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ovinta {

namespace {

// Room for the longest text: ten digits and the unit.
using TextBuffer = char[24];

// std::to_chars is specified to ignore the locale, unlike streams and printf.
char* WriteDigits(char* out, std::int32_t value) {
    return std::to_chars(out, out + std::numeric_limits<std::int32_t>::digits10 + 2, value).ptr;
}

char* WriteTwoDigits(char* out, std::int32_t value) {
    if (value < 10) {
        *out++ = TwoDigitPattern.front();
    }
    return WriteDigits(out, value);
}

char* WriteText(char* out, std::string_view text) {
    for (const char c : text) {
        *out++ = c;
    }
    return out;
}

std::int32_t NonNegative(std::int16_t seconds) {
    return seconds < 0 ? 0 : seconds;
}

}  // namespace

std::string FormatMinSec(std::int16_t seconds) {
    const std::int32_t total = NonNegative(seconds);
    TextBuffer text;
    char* end = WriteTwoDigits(text, total / 60);
    end = WriteText(end, MinSecSeparator);
    end = WriteTwoDigits(end, total % 60);
    return std::string(text, end);
}

std::string FormatSeconds(std::int16_t seconds) {
    TextBuffer text;
    return std::string(text, WriteTwoDigits(text, NonNegative(seconds)));
}

std::string FormatBitrate(double kbps) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    std::int32_t whole = 0;
    if (kbps >= largest) {
        whole = std::numeric_limits<std::int32_t>::max();
    } else if (kbps > 0.0) {                      // false for NaN
        whole = static_cast<std::int32_t>(kbps);  // truncating a positive number rounds it down
    }
    TextBuffer text;
    char* end = WriteDigits(text, whole);
    end = WriteText(end, BitrateUnit);
    return std::string(text, end);
}

}  // namespace ovinta
