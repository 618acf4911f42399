#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace tesmar {

// Geometry is 32-bit signed arithmetic that refuses to wrap: each result is formed in 64 bits
// and must fit back into 32.
inline std::int32_t Narrow(std::int64_t value)
{
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::overflow_error("32-bit geometry overflow");
    return static_cast<std::int32_t>(value);
}

inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t{a} + b); }
inline std::int32_t CheckedSub(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t{a} - b); }
inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b) { return Narrow(std::int64_t{a} * b); }

// The nearest whole number, ties to even (nearbyint in the default rounding mode): how the
// geometry rounds whatever it computes in floating point.
inline std::int32_t CheckedRound(long double value)
{
    const long double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw std::range_error("geometry outside the 32-bit range");
    return static_cast<std::int32_t>(rounded);
}

}  // namespace tesmar
