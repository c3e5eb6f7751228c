// SPDX-License-Identifier: MIT
#include "fill_bitrate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iostream>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace ovinta {
namespace {

// Holds ComputeFillBitrate to literal figures for chosen inputs, to the ends of its input ranges,
// and to a sweep over the ranges themselves. The last two take what they expect from ExpectedFill,
// which works in 64-bit integers and does not clamp, so an input beyond its range is judged by the
// figure of the range's end. The sweep shares its discs among threads and counts mismatches
// instead of asserting on each input. The table of audio rates is checked on its own.
struct FillCase {
    BitrateInput input;
    double kbps;
    bool overLimit;
    const char* shows;
};

// cdSeconds, mpgSeconds, audio1, audio2, rateCode -> kbps, overLimit
const FillCase FillCases[] = {
    {{4800, 3600, 1, 1, 8}, 1561, false, "start-up values, 1561.728 rounded down"},
    {{4800, 3600, 0, 0, 8}, 1859, false, "no audio"},
    {{4800, 3600, 0, 0, 16}, 1859, false, "no audio, rate code has no effect"},
    {{4800, 3600, 1, 0, 8}, 1710, false, "first track only"},
    {{4800, 3600, 0, 1, 8}, 1710, false, "second track only gives the same"},
    {{4800, 3600, 1, 1, 7}, 1598, false, "two tracks at 7"},
    {{4800, 3600, 1, 0, 14}, 1598, false, "equal one track at 14"},
    {{4800, 3600, 1, 1, 16}, 1264, false, "both tracks at the highest rate"},
    {{4800, 1800, 1, 1, 8}, 2344, true, "the ceiling replaces the figure"},
    {{4800, 2532, 1, 1, 8}, 2344, true, "longest stream still over the limit"},
    {{4800, 2533, 1, 1, 8}, 2344, false, "raw rate equal to the ceiling is not over"},
    {{4000, 2144, 0, 0, 8}, 2600, true, "over by one"},
    {{4000, 2145, 0, 0, 8}, 2600, false, "2600.28 is rounded down before the comparison"},
    {{4000, 2324, 0, 0, 8}, 2400, false, "a whole quotient is not lowered"},
    {{7200, 1, 0, 0, 8}, 2600, true, "largest raw rate, video bits beyond 32 bits"},
    {{7200, 1, 1, 1, 16}, 2088, true, "lowest ceiling"},
    {{4000, 7200, 1, 1, 16}, 179, false, "smallest result of all"},
    {{7200, 7200, 0, 0, 8}, 1394, false, "1394.4 rounded down"},
};

// The expected figures are whole numbers, which a double holds exactly, so they are compared
// without a tolerance. EXPECT lets the remaining rows run after a failure, and the trace names the
// row that failed.
TEST(FillBitrate, GivesTheDesignedFigureForEachCaseThatMatters) {
    for (const FillCase& row : FillCases) {
        SCOPED_TRACE(row.shows);
        const BitrateResult result = ComputeFillBitrate(row.input);
        EXPECT_EQ(result.kbps, row.kbps);
        EXPECT_EQ(result.overLimit, row.overLimit);
    }
}

// An exact integer formulation written apart from the model's own steps.
BitrateResult ExpectedFill(std::int64_t cd, std::int64_t mpg, std::int64_t tracks, std::int64_t code) {
    const std::int64_t units = tracks * code;
    // Everything is multiplied before the one division, so rounding happens once. 4800, 3600 and
    // 16 units give 302400 * 18592 / 3600000 = 1561.728, cut to 1561. Within the ranges the
    // bracket stays positive (at least 300000 - 32 * 7200 = 69600), so cutting is rounding down.
    // The product can pass 32 bits: 540000 * 18592 for a stream of 1 s.
    const std::int64_t raw = (75 * cd - units * mpg) * 18592 / (1000 * mpg);
    const std::int64_t ceiling = 2600 - 16 * units;
    // The rounded rate is compared, and strictly: for 4800, 2533 and 16 units, 2344.9 has become
    // 2344, which equals the ceiling 2600 - 256 and is not over it.
    return raw > ceiling ? BitrateResult{double(ceiling), true} : BitrateResult{double(raw), false};
}

// Adds the audio flags as numbers, so they must be 0 or 1 here; 5 and -2 would count as three
// tracks.
BitrateResult ExpectedFill(const BitrateInput& input) {
    return ExpectedFill(input.cdSeconds, input.mpgSeconds, input.audio1 + input.audio2, input.rateCode);
}

bool SameResult(const BitrateResult& a, const BitrateResult& b) {
    return a.kbps == b.kbps && a.overLimit == b.overLimit;
}

// Each input outside its range gives the figure of the end it lies beyond.
// The rest of each row is chosen so that moving that end by one changes the
// figure: `across` lies one past the end, on the side the row guards, and
// gives another figure than the end itself. Nothing tells a stream of 1 s
// from one of 2 s (every stream under 2145 s meets the ceiling): that end
// only keeps the division defined, and the window's range, which it shares,
// pins it.
TEST(FillBitrate, ClampsInputsOutsideTheControlsRangesToTheirEnds) {
    struct Clamped {
        BitrateInput outside;
        BitrateInput end;
        std::optional<BitrateInput> across;
        const char* shows;
    };
    // The stream lengths matter to the last second. In "disc 1 s short" a second of disc adds only
    // 0.39 to the rate, yet takes it from 1251.9 at 4000 to 1252.2 at 4001, so the rounded figure
    // changes.
    const Clamped cases[] = {
        {{32000, 3801, 1, 1, 8}, {7200, 3801, 1, 1, 8}, {{7201, 3801, 1, 1, 8}}, "disc far beyond"},
        {{7201, 3799, 1, 1, 8}, {7200, 3799, 1, 1, 8}, {{7199, 3799, 1, 1, 8}}, "disc 1 s beyond"},
        {{-1, 3602, 1, 1, 8}, {4000, 3602, 1, 1, 8}, {{3999, 3602, 1, 1, 8}}, "negative disc"},
        {{3999, 3600, 1, 1, 8}, {4000, 3600, 1, 1, 8}, {{4001, 3600, 1, 1, 8}}, "disc 1 s short"},
        {{4800, 32767, 1, 1, 8}, {4800, 7200, 1, 1, 8}, {{4800, 7201, 1, 1, 8}}, "stream far beyond"},
        {{4804, 7201, 1, 1, 8}, {4804, 7200, 1, 1, 8}, {{4804, 7199, 1, 1, 8}}, "stream 1 s beyond"},
        {{4800, 0, 1, 1, 8}, {4800, 1, 1, 1, 8}, std::nullopt, "empty stream: no division by 0"},
        {{4800, -5, 1, 1, 8}, {4800, 1, 1, 1, 8}, std::nullopt, "negative stream"},
        {{4800, 3600, 1, 1, 1000}, {4800, 3600, 1, 1, 16}, {{4800, 3600, 1, 1, 17}}, "code far above"},
        {{4800, 3600, 1, 1, 17}, {4800, 3600, 1, 1, 16}, {{4800, 3600, 1, 1, 15}}, "code 1 above"},
        {{4800, 3600, 1, 1, -1000}, {4800, 3600, 1, 1, 7}, {{4800, 3600, 1, 1, 6}}, "code far below"},
        {{4800, 3600, 1, 1, 6}, {4800, 3600, 1, 1, 7}, {{4800, 3600, 1, 1, 8}}, "code 1 below"},
        {{4800, 3600, 5, -2, 8}, {4800, 3600, 1, 1, 8}, std::nullopt, "any non-zero flag: a track"},
    };
    for (const Clamped& row : cases) {
        SCOPED_TRACE(row.shows);
        // Taken from the end, never from the outside input: ExpectedFill would divide by zero for
        // a stream of 0 s.
        const BitrateResult expected = ExpectedFill(row.end);
        for (const BitrateInput& input : {row.outside, row.end}) {
            const BitrateResult result = ComputeFillBitrate(input);
            EXPECT_EQ(result.kbps, expected.kbps);
            EXPECT_EQ(result.overLimit, expected.overLimit);
        }
        // Checks the row itself, not ComputeFillBitrate: if both sides of the end gave one figure,
        // the row would pass with a wrong end.
        if (row.across) {
            EXPECT_FALSE(SameResult(ExpectedFill(*row.across), expected))
                << "the row would not see its end move";
        }
    }
}

TEST(AudioRateTable, ListsTheSixRatesInOrderWithTextsThatMatchTheirCodes) {
    const std::int32_t codes[] = {7, 8, 10, 12, 14, 16};
    // Must stop the test on failure, since the loop indexes codes by the table's size.
    ASSERT_EQ(AudioRateTable.size(), std::size(codes));
    for (std::size_t row = 0; row < AudioRateTable.size(); ++row) {
        EXPECT_EQ(AudioRateTable[row].rateCode, codes[row]);
        EXPECT_EQ(AudioRateTable[row].displayText, std::to_string(codes[row] * RateCodeUnit) + " KBit/S");
    }
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
constexpr int StreamStep = 7;  // the instrumented build samples
#else
constexpr int StreamStep = 1;
#endif

// For a fixed disc, audio choice and code, a longer stream lowers the rate, so overLimit may
// change only once, from true to false. With 4800, both tracks and code 8 it holds up to 2532 s
// and is gone from 2533 s.
TEST(ExhaustiveDomain, EveryInputMatchesTheExactIntegerFormulationAndTheLimitHasOneThreshold) {
    constexpr std::int32_t codes[] = {7, 8, 10, 12, 14, 16};
    constexpr int firstDisc = 4000;
    constexpr int lastDisc = 7200;

    std::atomic<int> nextDisc{firstDisc};
    std::atomic<std::uint64_t> checked{0};
    std::atomic<std::uint64_t> mismatches{0};
    std::atomic<std::uint64_t> thresholdBreaks{0};

    auto work = [&] {
        std::uint64_t myChecked = 0, myMismatches = 0, myBreaks = 0;
        // The atomic increment hands each disc to exactly one thread, whatever their number; a
        // thread stops at the first number past lastDisc.
        for (int cd = nextDisc++; cd <= lastDisc; cd = nextDisc++) {
            for (int audio = 0; audio < 4; ++audio) {
                // The two bits of audio run through no track, the first, the second and both.
                const std::int16_t a1 = audio & 1, a2 = (audio >> 1) & 1;
                for (std::int32_t code : codes) {
                    bool seenWithinLimit = false;
                    for (int mpg = 1; mpg <= 7200; mpg += StreamStep) {
                        const BitrateInput input{std::int16_t(cd), std::int16_t(mpg), a1, a2, code};
                        const BitrateResult got = ComputeFillBitrate(input);
                        const BitrateResult want = ExpectedFill(cd, mpg, a1 + a2, code);
                        myMismatches += got.kbps != want.kbps || got.overLimit != want.overLimit;
                        // Counts a break if the shortest stream is within the limit, or if a
                        // stream is over it after a shorter one was within.
                        myBreaks += (mpg == 1 && !got.overLimit) || (seenWithinLimit && got.overLimit);
                        seenWithinLimit = seenWithinLimit || !got.overLimit;
                        ++myChecked;
                    }
                }
            }
        }
        // Totals are added once per thread, which keeps the inner loop free of shared writes.
        checked += myChecked;
        mismatches += myMismatches;
        thresholdBreaks += myBreaks;
    };

    // This thread works too; the others where the platform has threads
    // (WebAssembly without them refuses to start one).
    std::vector<std::thread> workers;
    // If a thread cannot start, those already running stay in the list and the shared counter
    // still covers every disc. A hardware_concurrency of 0, meaning unknown, starts none.
    try {
        while (workers.size() + 1 < std::thread::hardware_concurrency())
            workers.emplace_back(work);
    } catch (const std::system_error&) {
    }
    work();
    // The totals are complete only after the joins, as a worker adds its counts when it finishes.
    for (auto& worker : workers)
        worker.join();

    std::cout << "exhaustive check: " << checked << " inputs" << (StreamStep > 1 ? " (sampled)" : "") << ", "
              << mismatches << " mismatches, " << thresholdBreaks << " threshold breaks, " << workers.size() + 1
              << " threads\n";
    EXPECT_EQ(mismatches, 0u);
    EXPECT_EQ(thresholdBreaks, 0u);
    if (StreamStep == 1) {
        // Guards against a sweep that skipped inputs and so found no mismatch: 3201 discs from
        // 4000 to 7200, 7200 streams, 4 audio choices and 6 codes make 553132800.
        EXPECT_EQ(checked, 3201ull * 7200 * 4 * 6);
    }
}

}  // namespace
}  // namespace ovinta
