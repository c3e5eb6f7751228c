// SPDX-License-Identifier: MIT
// The desktop program's answers for every input, for the check of the page's
// own WebAssembly module against them (tests/web/exhaustive_check.js, which
// prints the same lines from the page's module):
//   results DIGEST COUNT   the fill bitrates and ceiling flags of every input
//   minsec S TEXT, seconds S TEXT, bitrate K TEXT   every text
#include "display_texts.h"
#include "fill_bitrate.h"

#include <cstdint>
#include <cstdio>

int main() {
    using namespace ovinta;
    // FNV-1a over kbps * 2 + flag of each input, in the check's order.
    std::uint32_t digest = 2166136261u;
    std::uint64_t count = 0;
    for (int cd = 4000; cd <= 7200; ++cd) {
        for (int audio = 0; audio < 4; ++audio) {
            for (const AudioRate& rate : AudioRateTable) {
                for (int mpg = 1; mpg <= 7200; ++mpg) {
                    const BitrateResult result =
                        ComputeFillBitrate({std::int16_t(cd), std::int16_t(mpg), std::int16_t(audio & 1),
                                            std::int16_t(audio >> 1), rate.rateCode});
                    const auto answer =
                        static_cast<std::uint32_t>(result.kbps) * 2u + (result.overLimit ? 1u : 0u);
                    digest = (digest ^ answer) * 16777619u;
                    ++count;
                }
            }
        }
    }
    std::printf("results %08x %llu\n", digest, static_cast<unsigned long long>(count));
    for (int seconds = 1; seconds <= 7200; ++seconds) {
        std::printf("minsec %d %s\n", seconds, FormatMinSec(std::int16_t(seconds)).c_str());
        std::printf("seconds %d %s\n", seconds, FormatSeconds(std::int16_t(seconds)).c_str());
    }
    for (int kbps = 0; kbps <= 2600; ++kbps) {
        std::printf("bitrate %d %s\n", kbps, FormatBitrate(kbps).c_str());
    }
}
