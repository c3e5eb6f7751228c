// SPDX-License-Identifier: MIT
// The cost of one calculation and of each text, over inputs spread across the
// whole domain, beside a floor measured in the same run.
#include "display_texts.h"
#include "fill_bitrate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t InputCount = 4096;  // a power of two, fits the L1/L2 caches

const std::vector<ovinta::BitrateInput>& Inputs() {
    static const std::vector<ovinta::BitrateInput> inputs = [] {
        std::mt19937 random(20261218);
        std::uniform_int_distribution<int> disc(4000, 7200), stream(1, 7200), flag(0, 1), row(0, 5);
        std::vector<ovinta::BitrateInput> made(InputCount);
        for (auto& input : made) {
            input = {std::int16_t(disc(random)), std::int16_t(stream(random)), std::int16_t(flag(random)),
                     std::int16_t(flag(random)), ovinta::AudioRateTable[std::size_t(row(random))].rateCode};
        }
        return made;
    }();
    return inputs;
}

const std::vector<double>& Results() {
    static const std::vector<double> results = [] {
        std::vector<double> made;
        for (const auto& input : Inputs())
            made.push_back(ovinta::ComputeFillBitrate(input).kbps);
        return made;
    }();
    return results;
}

// Runs `produce` on the next input of the spread at every iteration.
template <typename Produce>
void OverTheInputs(benchmark::State& state, Produce produce) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(produce(i++ & (InputCount - 1)));
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const auto& inputs = Inputs();
    const auto& results = Results();
    // The floors first: walking the inputs and touching every field, and the
    // standard library's own integer to string.
    benchmark::RegisterBenchmark("Floor_ReadInput", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) {
            const auto& input = inputs[i];
            return input.cdSeconds + input.mpgSeconds + input.audio1 + input.audio2 + input.rateCode;
        });
    });
    benchmark::RegisterBenchmark("ComputeFillBitrate", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) { return ovinta::ComputeFillBitrate(inputs[i]); });
    });
    benchmark::RegisterBenchmark("Floor_ToString", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) { return std::to_string(inputs[i].mpgSeconds); });
    });
    benchmark::RegisterBenchmark("FormatMinSec", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) { return ovinta::FormatMinSec(inputs[i].mpgSeconds); });
    });
    benchmark::RegisterBenchmark("FormatSeconds", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) { return ovinta::FormatSeconds(inputs[i].mpgSeconds); });
    });
    benchmark::RegisterBenchmark("FormatBitrate", [&](benchmark::State& state) {
        OverTheInputs(state, [&](std::size_t i) { return ovinta::FormatBitrate(results[i]); });
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
