// SPDX-License-Identifier: MIT
#include "fill_bitrate.h"

#include <algorithm>

namespace ovinta {

namespace {

// One unsigned compare per field, on 32 bits: 16-bit compares with immediates
// stall the decoder on common x86 cores.
constexpr bool InRange(std::int32_t value, std::int32_t low, std::int32_t high) {
    return static_cast<std::uint32_t>(value - low) <= static_cast<std::uint32_t>(high - low);
}

constexpr bool WithinTheControlsRanges(const BitrateInput& input) {
    // Evaluated whole, without short-circuit branches.
    return InRange(input.cdSeconds, 4000, 7200) & InRange(input.mpgSeconds, 1, 7200) &
           InRange(input.audio1, 0, 1) & InRange(input.audio2, 0, 1) & InRange(input.rateCode, 7, 16);
}

inline BitrateResult FillWithinRanges(const BitrateInput& input) noexcept {
    // Each rate-code unit of each track takes one whole sector per second of stream.
    const std::int32_t audioUnits = (input.audio1 + input.audio2) * input.rateCode;
    const std::int32_t audioSectors = audioUnits * input.mpgSeconds;
    const std::int32_t discSectors = input.cdSeconds * SectorsPerSecond;
    const std::int32_t videoSectors = discSectors - audioSectors;
    // Up to ten billion: beyond 32 bits, but exact in a double.
    const double videoBits = static_cast<double>(static_cast<std::int64_t>(videoSectors) * BitsPerSector);

    // One division: below 10^7, a quotient whose denominator is at most 7.2 * 10^6
    // lies at least 1.4 * 10^-7 from the next whole number, far more than the
    // rounding error of a double, so rounding it down matches the exact quotient.
    const double quotient = videoBits / (1000.0 * input.mpgSeconds);
    const auto rawRate = static_cast<std::int32_t>(quotient);  // positive: truncation rounds down
    const std::int32_t videoCeiling = RateCeiling - RateCodeUnit * audioUnits;

    // std::min compiles to a conditional move; a branch would be mispredicted,
    // since across the domain the limit is hit at random.
    return {static_cast<double>(std::min(rawRate, videoCeiling)), rawRate > videoCeiling};
}

// Out of line and reached by a jump: the window never needs it, and the
// common path keeps no stack frame.
[[gnu::noinline, gnu::cold]] BitrateResult FillClampedToTheControlsRanges(BitrateInput input) noexcept {
    input.cdSeconds = std::clamp<std::int16_t>(input.cdSeconds, 4000, 7200);
    input.mpgSeconds = std::clamp<std::int16_t>(input.mpgSeconds, 1, 7200);
    input.audio1 = input.audio1 != 0 ? 1 : 0;
    input.audio2 = input.audio2 != 0 ? 1 : 0;
    input.rateCode = std::clamp(input.rateCode, 7, 16);
    return FillWithinRanges(input);
}

}  // namespace

BitrateResult ComputeFillBitrate(BitrateInput input) noexcept {
    if (!WithinTheControlsRanges(input)) {
        return FillClampedToTheControlsRanges(input);
    }
    return FillWithinRanges(input);
}

}  // namespace ovinta
