// SPDX-License-Identifier: MIT
// The refresh rate that VARDOLIN_REFRESH_HZ puts in the place of the screen's.
#include "window/refresh_override.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/safe_text.h"

namespace vardolin {

namespace {

bool Digits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::optional<double> PlainDecimal(std::string_view text) {
    const std::size_t point = text.find('.');
    if (!Digits(text.substr(0, point))) return std::nullopt;
    if (point != std::string_view::npos && !Digits(text.substr(point + 1))) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ForcedRefreshRate() {
    const char* forced = std::getenv("VARDOLIN_REFRESH_HZ");
    if (!forced || !*forced) return std::nullopt;
    if (const std::optional<double> rate = PlainDecimal(forced)) return rate;
    // The rate is read at every game's first pass; the same fault is said the first time only.
    static std::string said;
    if (said != forced) {
        said = forced;
        std::fprintf(stderr,
                     "vardolin: VARDOLIN_REFRESH_HZ: \"%s\" is not a plain decimal number of "
                     "hertz; the screen's own rate is used\n",
                     SafeText(forced).c_str());
    }
    return std::nullopt;
}

}  // namespace vardolin
