#include "fill_bitrate.h"

#include <algorithm>
#include <cmath>

namespace ovinta {

namespace {

constexpr std::int32_t ClampTo(std::int32_t value, std::int32_t low, std::int32_t high) {
    return std::min(std::max(value, low), high);
}

}  // namespace

BitrateResult ComputeFillBitrate(BitrateInput input) noexcept {
    const std::int32_t cdSeconds = ClampTo(input.cdSeconds, 4000, 7200);
    const std::int32_t mpgSeconds = ClampTo(input.mpgSeconds, 1, 7200);
    const std::int32_t tracksInUse = (input.audio1 != 0 ? 1 : 0) + (input.audio2 != 0 ? 1 : 0);
    const std::int32_t rateCode = ClampTo(input.rateCode, 7, 16);

    // Each rate-code unit of each track takes one whole sector per second of stream.
    const std::int32_t audioUnits = tracksInUse * rateCode;
    const std::int32_t audioSectors = audioUnits * mpgSeconds;
    const std::int32_t discSectors = cdSeconds * SectorsPerSecond;
    const std::int32_t videoSectors = discSectors - audioSectors;
    // Up to ten billion: beyond 32 bits, but exact in a double.
    const double videoBits = static_cast<double>(static_cast<std::int64_t>(videoSectors) * BitsPerSector);

    const double rawRate = std::floor(videoBits / static_cast<double>(mpgSeconds) / 1000.0);
    const double videoCeiling = static_cast<double>(RateCeiling - RateCodeUnit * audioUnits);

    if (rawRate > videoCeiling) {
        return {videoCeiling, true};
    }
    return {rawRate, false};
}

}  // namespace ovinta
