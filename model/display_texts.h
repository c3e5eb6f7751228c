// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovinta {

inline constexpr std::string_view TwoDigitPattern = "00";
inline constexpr std::string_view MinSecSeparator = ":";
inline constexpr std::string_view BitrateUnit = " KBit/S";

// These texts are plain ASCII digits and never depend on a locale.

// Minutes and seconds, each at least two digits: 4800 gives "80:00",
// 7200 gives "120:00". A negative duration is written as 0.
std::string FormatMinSec(std::int16_t seconds);

// Seconds, at least two digits: 1 gives "01", 7200 gives "7200".
// A negative duration is written as 0.
std::string FormatSeconds(std::int16_t seconds);

// The bitrate with its unit: 1561 gives "1561 KBit/S". A fraction is
// dropped (rounded down); NaN and values below 0 are written as 0, values
// beyond 32 bits as 2147483647.
std::string FormatBitrate(double kbps);

}  // namespace ovinta
