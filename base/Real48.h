#pragma once
// The family's programs hold some values (query coordinates of the triangle
// walk, interpolated elevations) in the 6-byte real of their compiler: an
// 8-bit exponent and a 40-bit significand (39 stored bits), no infinities, no
// denormals. Where the program relies on those values, it rounds its doubles
// through this type so results match to the last bit.

#include <array>
#include <cstdint>

#include "base/ArithmeticError.h"

namespace varn {

using Real48Bytes = std::array<std::uint8_t, 6>;

// The nearest value a 6-byte real can hold (ties to even). Magnitudes below
// the smallest normal (about 2.9e-39) become zero; above the largest (about
// 1.7e38), or NaN, are a range error (ArithmeticError).
double RoundToReal48(double value);

// The stored form: byte 0 the exponent biased by 129 (0 for zero), bytes 1..5
// the fraction, little-endian, with the sign in the top bit of byte 5.
Real48Bytes EncodeReal48(double value);
double DecodeReal48(const Real48Bytes& bytes);

}  // namespace varn
