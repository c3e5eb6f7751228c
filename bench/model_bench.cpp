// The cost of one calculation and of each text, over inputs spread across the
// whole domain, beside a floor measured in the same run.
#include "display_texts.h"
#include "fill_bitrate.h"

#include <benchmark/benchmark.h>

#include <charconv>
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

// Floor: walking the same inputs and touching every field.
void Floor_ReadInput(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& input = inputs[i++ & (InputCount - 1)];
        benchmark::DoNotOptimize(input.cdSeconds + input.mpgSeconds + input.audio1 + input.audio2 +
                                 input.rateCode);
    }
}
BENCHMARK(Floor_ReadInput);

// Floor: the one division any fill bitrate needs.
void Floor_OneDivision(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& input = inputs[i++ & (InputCount - 1)];
        benchmark::DoNotOptimize(double(input.cdSeconds) * 1394400.0 / (1000.0 * input.mpgSeconds));
    }
}
BENCHMARK(Floor_OneDivision);

void ComputeFillBitrate(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ovinta::ComputeFillBitrate(inputs[i++ & (InputCount - 1)]));
    }
}
BENCHMARK(ComputeFillBitrate);

// Floor for the texts: the standard library's own integer to string.
void Floor_ToString(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::to_string(inputs[i++ & (InputCount - 1)].mpgSeconds));
    }
}
BENCHMARK(Floor_ToString);

void FormatMinSec(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ovinta::FormatMinSec(inputs[i++ & (InputCount - 1)].mpgSeconds));
    }
}
BENCHMARK(FormatMinSec);

void FormatSeconds(benchmark::State& state) {
    const auto& inputs = Inputs();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ovinta::FormatSeconds(inputs[i++ & (InputCount - 1)].mpgSeconds));
    }
}
BENCHMARK(FormatSeconds);

void FormatBitrate(benchmark::State& state) {
    const auto& results = Results();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ovinta::FormatBitrate(results[i++ & (InputCount - 1)]));
    }
}
BENCHMARK(FormatBitrate);

}  // namespace

BENCHMARK_MAIN();
