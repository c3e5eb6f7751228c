// SPDX-License-Identifier: MIT
#include "fill_bitrate.h"

#include <algorithm>

namespace ovinta {

BitrateResult ComputeFillBitrate(BitrateInput input) noexcept {
    const std::int32_t cdSeconds =
        std::clamp(input.cdSeconds, CdSecondsRange.minimum, CdSecondsRange.maximum);
    const std::int32_t mpgSeconds =
        std::clamp(input.mpgSeconds, MpgSecondsRange.minimum, MpgSecondsRange.maximum);
    const std::int32_t tracks = (input.audio1 != 0 ? 1 : 0) + (input.audio2 != 0 ? 1 : 0);
    const std::int32_t rateCode = std::clamp(input.rateCode, 7, 16);

    // Each rate-code unit of each track takes one whole sector per second of stream.
    const std::int32_t audioSectors = tracks * rateCode * mpgSeconds;
    const std::int32_t videoSectors = cdSeconds * SectorsPerSecond - audioSectors;
    // Up to ten billion: beyond 32 bits, but exact in a double.
    const double videoBits = static_cast<double>(static_cast<std::int64_t>(videoSectors) * BitsPerSector);

    // Rounded down after one division: below 10^7, a quotient whose denominator
    // is at most 7.2 * 10^6 lies at least 1.4 * 10^-7 from the next whole
    // number, far more than a double's rounding error, so truncation gives the
    // floor of the exact quotient.
    const auto rate = static_cast<std::int32_t>(videoBits / (1000.0 * mpgSeconds));
    const std::int32_t ceiling = RateCeiling - RateCodeUnit * tracks * rateCode;
    return {static_cast<double>(std::min(rate, ceiling)), rate > ceiling};
}

}  // namespace ovinta
