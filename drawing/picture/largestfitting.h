#pragma once

#include <optional>

// The one search behind every fitting decision, the largest size, the
// widest stretch or the longest cut: the largest of lowest, lowest + step,
// ..., highest for which fits holds, or nullopt when none does.
//
// It tries from highest down and takes the first that fits. Hinting rounds
// every glyph to whole pixels, so a text may fit at 90 % and not at 85 %:
// only the values themselves, not a halving, tell which is the largest. Most
// decisions are settled by the first value or two; cutting a long heading
// asks once for every character it drops.
template <class T, class Fits>
std::optional<T> LargestFitting(T lowest, T highest, T step, Fits&& fits) {
    if (highest < lowest)
        return std::nullopt;
    const long long steps = static_cast<long long>((highest - lowest) / step);
    for (long long k = steps; k >= 0; --k) {
        const T value = static_cast<T>(lowest + k * step);
        if (fits(value))
            return value;
    }
    return std::nullopt;
}
