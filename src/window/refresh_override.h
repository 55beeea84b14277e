// SPDX-License-Identifier: MIT
// The refresh rate that VARDOLIN_REFRESH_HZ puts in the place of the screen's, for tests and
// measurements.
#pragma once

#include <optional>
#include <string_view>

namespace vardolin {

// The rate VARDOLIN_REFRESH_HZ gives; nothing when it is unset or empty, or when it is not a plain
// decimal number, which is said on standard error once for each value.
std::optional<double> ForcedRefreshRate();

// "60", "59.94": digits, and at most one point with digits after it. No sign, no exponent, no
// hexadecimal, no spaces, and the same in every locale.
std::optional<double> PlainDecimal(std::string_view text);

}  // namespace vardolin
