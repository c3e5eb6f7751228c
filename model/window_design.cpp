// SPDX-License-Identifier: MIT
#include "window_design.h"

#include "display_texts.h"

namespace ovinta::design {

std::string_view ResultDescription(const BitrateResult& result) {
    return result.overLimit ? "Obergrenze: ersetzt die errechnete, zu hohe Video-Bitrate"
                            : "Errechnete Video-Bitrate";
}

std::string ResultAnnouncement(const BitrateResult& result) {
    const std::string text = FormatBitrate(result.kbps);
    return result.overLimit ? "Obergrenze " + text + " statt der zu hohen errechneten Video-Bitrate"
                            : "Video-Bitrate " + text;
}

}  // namespace ovinta::design
