// SPDX-License-Identifier: MIT
// The model's answers as the page's own module gives them, for the check in
// node that compares every input with the desktop program's answers
// (tests/web/exhaustive_check.js).
#include "display_texts.h"
#include "fill_bitrate.h"

#include <emscripten/bind.h>
#include <emscripten/emscripten.h>

// The fill bitrate and the ceiling flag of one input, as kbps * 2 + flag: a
// plain export, cheap enough to be called for each of half a billion inputs.
extern "C" EMSCRIPTEN_KEEPALIVE int ovinta_fill_bitrate(int cd, int mpg, int audio1, int audio2,
                                                        int rateCode) {
    const ovinta::BitrateResult result = ovinta::ComputeFillBitrate(
        {static_cast<std::int16_t>(cd), static_cast<std::int16_t>(mpg), static_cast<std::int16_t>(audio1),
         static_cast<std::int16_t>(audio2), rateCode});
    return static_cast<int>(result.kbps) * 2 + (result.overLimit ? 1 : 0);
}

namespace {

std::string MinSec(int seconds) {
    return ovinta::FormatMinSec(static_cast<std::int16_t>(seconds));
}
std::string Seconds(int seconds) {
    return ovinta::FormatSeconds(static_cast<std::int16_t>(seconds));
}

}  // namespace

EMSCRIPTEN_BINDINGS(model_answers) {
    emscripten::function("formatMinSec", &MinSec);
    emscripten::function("formatSeconds", &Seconds);
    emscripten::function("formatBitrate", &ovinta::FormatBitrate);
}
