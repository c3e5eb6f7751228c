#include "display_texts.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ovinta {

namespace {

// std::to_chars is specified to ignore the locale, unlike streams and printf.
void AppendDigits(std::string& text, std::int32_t value) {
    char digits[std::numeric_limits<std::int32_t>::digits10 + 2];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, written.ptr);
}

void AppendTwoDigits(std::string& text, std::int32_t value) {
    if (value < 10) {
        text += TwoDigitPattern.front();
    }
    AppendDigits(text, value);
}

std::int32_t NonNegative(std::int16_t seconds) {
    return seconds < 0 ? 0 : seconds;
}

}  // namespace

std::string FormatMinSec(std::int16_t seconds) {
    const std::int32_t total = NonNegative(seconds);
    std::string text;
    text.reserve(8);
    AppendTwoDigits(text, total / 60);
    text += MinSecSeparator;
    AppendTwoDigits(text, total % 60);
    return text;
}

std::string FormatSeconds(std::int16_t seconds) {
    std::string text;
    AppendTwoDigits(text, NonNegative(seconds));
    return text;
}

std::string FormatBitrate(double kbps) {
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    std::int32_t whole = 0;
    if (kbps >= largest) {
        whole = std::numeric_limits<std::int32_t>::max();
    } else if (kbps > 0.0) {  // false for NaN
        whole = static_cast<std::int32_t>(std::floor(kbps));
    }
    std::string text;
    text.reserve(16);
    AppendDigits(text, whole);
    text += BitrateUnit;
    return text;
}

}  // namespace ovinta
