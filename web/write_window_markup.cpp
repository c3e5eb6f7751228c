// SPDX-License-Identifier: MIT
// Writes the page with the window and its style in it, for the page's build,
// as this machine's build paints the icons:
//   write_window_markup PAGE_TEMPLATE STYLE START PAGE
// The template holds "<!-- title -->" and "<!-- window -->" where the
// window's caption and the window go, "<!-- failure -->" and "<!-- spoken
// regions -->" where the page's own elements go, "<!-- style -->" and "<!-- start -->"
// where the style and the start script go, and 'style-digest' and
// 'script-digest' in its security policy, which then allows those two by
// their SHA-256 digests. In the page itself, they need no request of their
// own before the first frame.
#include "window_markup.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool Read(const char* path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return static_cast<bool>(file);
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file.flush());
}

// FIPS 180-4's SHA-256 of `text`.
std::array<std::uint8_t, 32> Sha256(const std::string& text) {
    constexpr std::array<std::uint32_t, 64> k{
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string message = text;
    const std::uint64_t bits = std::uint64_t{text.size()} * 8;
    message += static_cast<char>(0x80);
    while (message.size() % 64 != 56) {
        message += '\0';
    }
    for (int shift = 56; shift >= 0; shift -= 8) {
        message += static_cast<char>((bits >> shift) & 0xff);
    }
    const auto rotate = [](std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (std::size_t block = 0; block < message.size(); block += 64) {
        std::array<std::uint32_t, 64> w{};
        for (std::size_t i = 0; i < 16; ++i) {
            for (std::size_t byte = 0; byte < 4; ++byte) {
                w[i] = (w[i] << 8) | static_cast<std::uint8_t>(message[block + i * 4 + byte]);
            }
        }
        for (std::size_t i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotate(w[i - 15], 7) ^ rotate(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotate(w[i - 2], 17) ^ rotate(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::array<std::uint32_t, 8> v = h;
        for (std::size_t i = 0; i < 64; ++i) {
            const std::uint32_t s1 = rotate(v[4], 6) ^ rotate(v[4], 11) ^ rotate(v[4], 25);
            const std::uint32_t choice = (v[4] & v[5]) ^ (~v[4] & v[6]);
            const std::uint32_t t1 = v[7] + s1 + choice + k[i] + w[i];
            const std::uint32_t s0 = rotate(v[0], 2) ^ rotate(v[0], 13) ^ rotate(v[0], 22);
            const std::uint32_t majority = (v[0] & v[1]) ^ (v[0] & v[2]) ^ (v[1] & v[2]);
            v = {t1 + s0 + majority, v[0], v[1], v[2], v[3] + t1, v[4], v[5], v[6]};
        }
        for (std::size_t i = 0; i < 8; ++i) {
            h[i] += v[i];
        }
    }
    std::array<std::uint8_t, 32> digest{};
    for (std::size_t i = 0; i < 32; ++i) {
        digest[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    }
    return digest;
}

std::string Base64(const std::array<std::uint8_t, 32>& bytes) {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 |
                                    (i + 1 < bytes.size() ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (i + 2 < bytes.size() ? std::uint32_t{bytes[i + 2]} : 0);
        text += alphabet[(group >> 18) & 63];
        text += alphabet[(group >> 12) & 63];
        text += i + 1 < bytes.size() ? alphabet[(group >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? alphabet[group & 63] : '=';
    }
    return text;
}

bool Replace(std::string& page, const std::string& marker, const std::string& by) {
    const std::size_t at = page.find(marker);
    if (at == std::string::npos) {
        std::cerr << "write_window_markup: the page's template has no " << marker << "\n";
        return false;
    }
    page.replace(at, marker.size(), by);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: write_window_markup PAGE_TEMPLATE STYLE START PAGE\n";
        return 2;
    }
    std::string page, style, start;
    if (!Read(argv[1], page) || !Read(argv[2], style) || !Read(argv[3], start)) {
        std::cerr << "write_window_markup: cannot read " << argv[1] << ", " << argv[2] << " or " << argv[3] << "\n";
        return 1;
    }
    style += "\n/* The window's places and fonts. */\n" + ovinta::markup::WindowStyle();
    if (!Replace(page, "'style-digest'", "'sha256-" + Base64(Sha256(style)) + "'") ||
        !Replace(page, "<!-- style -->", "<style>" + style + "</style>") ||
        !Replace(page, "'script-digest'", "'sha256-" + Base64(Sha256(start)) + "'") ||
        !Replace(page, "<!-- start -->", ovinta::markup::StartScriptMarkup(start)) ||
        !Replace(page, "<!-- failure -->", ovinta::markup::FailureMarkup()) ||
        !Replace(page, "<!-- spoken regions -->", ovinta::markup::SpokenRegionsMarkup()) ||
        !Replace(page, "<!-- title -->", ovinta::markup::TitleMarkup()) ||
        !Replace(page, "<!-- window -->", ovinta::markup::WindowMarkup())) {
        return 1;
    }
    if (!Write(argv[4], page)) {
        std::cerr << "write_window_markup: cannot write " << argv[4] << "\n";
        return 1;
    }
    return 0;
}
