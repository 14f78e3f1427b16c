#include "contours/BasisTables.h"

#include <cstddef>

namespace varn {
namespace {

constexpr int kPolynomial = 1;
// The original weights use this rounded third; the curves are made with it.
constexpr double kThird = 0.333333;

using RowsAt = std::array<double, 4> (*)(double t);

BasisTable Fill(int steps, RowsAt rows) {
  BasisTable table;
  table.steps = steps;
  for (int c = 1; c <= steps; ++c) {
    const double t = static_cast<double>(c) / steps;
    const std::array<double, 4> w = rows(t);
    for (std::size_t j = 0; j < 4; ++j) table.weight[j][static_cast<std::size_t>(c - 1)] = w[j];
  }
  return table;
}

// All columns but the last are those of `table` read backwards with the rows
// reversed; the last column is given.
BasisTable Mirror(const BasisTable& table, const std::array<double, 4>& last) {
  BasisTable mirrored;
  const auto steps = static_cast<std::size_t>(table.steps);
  mirrored.steps = table.steps;
  for (std::size_t j = 0; j < 4; ++j) {
    for (std::size_t c = 1; c < steps; ++c) {
      mirrored.weight[j][c - 1] = table.weight[3 - j][steps - c - 1];
    }
    mirrored.weight[j][steps - 1] = last[j];
  }
  return mirrored;
}

double Third(double t) {
  return (t * (t * (1 - t) + 1) + kThird) / 2;
}
double Cube(double t) {
  return t * t * t;
}

// Row 2 takes what the other three leave of one.
std::array<double, 4> Completed(double r1, double r3, double r4) {
  return {r1, 1 - r1 - r3 - r4, r3, r4};
}

std::array<double, 4> Uniform(double t) {
  return Completed(Cube(1 - t) / 6, Third(t), Cube(t) / 6);
}

std::array<double, 4> ClampedStart(double t) {
  return Completed(Cube(1 - t), t * t * (1.5 - 11 * t / 12), Cube(t) / 6);
}

std::array<double, 4> ClampedSecond(double t) {
  return Completed(Cube(1 - t) / 4, Third(t), Cube(t) / 6);
}

// Cubic Lagrange weights for the nodes -1, 0, 1, 2 at u.
std::array<double, 4> Lagrange(double u) {
  return {-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2, -(u + 1) * u * (u - 2) / 2,
          (u + 1) * u * (u - 1) / 6};
}

}  // namespace

BasisTables MakeBasisTables(int method, int steps) {
  BasisTables tables;
  if (method == kPolynomial) {
    tables.start = Fill(steps, [](double t) { return Lagrange(t - 1); });
    tables.interior = Fill(steps, Lagrange);
    tables.end = Fill(steps, [](double t) { return Lagrange(t + 1); });
    return tables;
  }
  tables.start = Fill(steps, ClampedStart);
  tables.second = Fill(steps, ClampedSecond);
  tables.interior = Fill(steps, Uniform);
  tables.secondLast = Mirror(tables.second, {0, 1.0 / 6, 7.0 / 12, 0.25});
  tables.end = Mirror(tables.start, {0, 0, 0, 1});
  for (int count = 1; count <= 6; ++count) {
    tables.uniform[static_cast<std::size_t>(count)] = Fill(count, Uniform);
  }
  return tables;
}

}  // namespace varn
