// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ovinta {

// CD sectors per second of playing time.
inline constexpr std::int32_t SectorsPerSecond = 75;
// Payload bits of one Mode 2 Form 2 sector: 2324 bytes.
inline constexpr std::int32_t BitsPerSector = 2324 * 8;
// Ceiling in kbit/s for the video plus the audio tracks in use.
inline constexpr std::int32_t RateCeiling = 2600;
// kbit/s per unit of rate code.
inline constexpr std::int32_t RateCodeUnit = 16;

// The durations the window's scroll bars span, in seconds.
struct SecondsRange {
    std::int16_t minimum, maximum;
};
inline constexpr SecondsRange CdSecondsRange{4000, 7200};
inline constexpr SecondsRange MpgSecondsRange{1, 7200};

struct BitrateInput {
    std::int16_t cdSeconds = 4800;   // CdSecondsRange
    std::int16_t mpgSeconds = 3600;  // MpgSecondsRange
    std::int16_t audio1 = 1;         // 0 or 1
    std::int16_t audio2 = 1;         // 0 or 1
    std::int32_t rateCode = 8;       // 7, 8, 10, 12, 14 or 16
};

struct BitrateResult {
    double kbps = 0.0;  // always a whole number, 179..2600 within the ranges
    bool overLimit = false;
};

struct AudioRate {
    std::string_view displayText;
    std::int32_t rateCode;
};

inline constexpr std::array<AudioRate, 6> AudioRateTable{{
    {"112 KBit/S", 7},
    {"128 KBit/S", 8},
    {"160 KBit/S", 10},
    {"192 KBit/S", 12},
    {"224 KBit/S", 14},
    {"256 KBit/S", 16},
}};

// The video bitrate in kbit/s that fills the disc, rounded down and capped at
// RateCeiling less the audio tracks in use.
//
// Inputs outside their ranges are first clamped into them (cdSeconds to
// CdSecondsRange, mpgSeconds to MpgSecondsRange, rateCode to 7..16, and any
// non-zero audio flag counts as 1), so every input gives a result within
// 179..2600 and the arithmetic can neither divide by zero nor overflow.
BitrateResult ComputeFillBitrate(BitrateInput input) noexcept;

}  // namespace ovinta
