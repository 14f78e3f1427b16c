/*
 * Converts doubles to and from a 6-byte real: one biased exponent byte, then 40 significand bits
 * whose leading one is implied, with the sign in the top bit of the last byte. Split rounds the
 * value to 40 bits with ties to even, and Join rebuilds a double from those parts. Rounding,
 * encoding and decoding all share Split and Join.
 */
#include "base/Real48.h"

#include <cmath>
#include <stdexcept>

#include "base/ArithmeticError.h"
#include "base/Numbers.h"

namespace varn {
namespace {

constexpr int kSignificandBits = 40;
constexpr int kBias = 129;

struct Parts {
  bool negative = false;
  int exponent = 0;               // biased; 0 means zero
  std::uint64_t significand = 0;  // 40 bits with the leading one, 0 for zero
};

Parts Split(double value) {
  if (!std::isfinite(value)) throw ArithmeticError("6-byte real: not a finite number");
  Parts parts;
  parts.negative = std::signbit(value);
  if (value == 0.0) return parts;
  int k = 0;
  const double m = std::frexp(std::fabs(value), &k);  // |value| = m * 2^k, m in [0.5, 1)
  double scaled = RoundHalfEven(std::ldexp(m, kSignificandBits));
  // Rounding can carry m*2^40 up to 2^40, one bit too many, so it becomes 2^39 and the exponent
  // rises by one.
  if (scaled == std::ldexp(1.0, kSignificandBits)) {
    scaled = std::ldexp(1.0, kSignificandBits - 1);
    ++k;
  }
  // 1.0 has m 0.5 and k 1, so the biased exponent is 129 and the significand 2^39, stored as the
  // bytes 129,0,0,0,0,0.
  const int biased = k - 1 + kBias;
  // Magnitudes below 2^-128 become zero, with no sign, rather than raising an error.
  if (biased < 1) return Parts{parts.negative, 0, 0};
  if (biased > 255) throw ArithmeticError("6-byte real: overflow");
  parts.exponent = biased;
  parts.significand = static_cast<std::uint64_t>(scaled);
  return parts;
}

double Join(const Parts& parts) {
  if (parts.exponent == 0) return 0.0;
  const double magnitude = std::ldexp(static_cast<double>(parts.significand),
                                      parts.exponent - kBias + 1 - kSignificandBits);
  return parts.negative ? -magnitude : magnitude;
}

}  // namespace

double RoundToReal48(double value) {
  return Join(Split(value));
}

Real48Bytes EncodeReal48(double value) {
  const Parts parts = Split(value);
  Real48Bytes bytes{};
  // Zero, of either sign, is all zero bytes.
  if (parts.exponent == 0) return bytes;
  bytes[0] = static_cast<std::uint8_t>(parts.exponent);
  std::uint64_t tail = parts.significand & ((std::uint64_t{1} << (kSignificandBits - 1)) - 1);
  if (parts.negative) tail |= std::uint64_t{1} << (kSignificandBits - 1);
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<std::uint8_t>(tail >> (8 * i));
  return bytes;
}

double DecodeReal48(const Real48Bytes& bytes) {
  Parts parts;
  // An exponent byte of 0 reads as zero, whatever the other five bytes hold.
  parts.exponent = bytes[0];
  std::uint64_t tail = 0;
  for (int i = 0; i < 5; ++i) tail |= std::uint64_t{bytes[1 + i]} << (8 * i);
  parts.negative = (tail >> (kSignificandBits - 1)) & 1;
  parts.significand = (tail & ((std::uint64_t{1} << (kSignificandBits - 1)) - 1)) |
                      (std::uint64_t{1} << (kSignificandBits - 1));
  return Join(parts);
}

}  // namespace varn
