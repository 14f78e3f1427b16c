// The point table is kept ascending by point number; these two operations
// rely on that order and restore it.

#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/Project.h"

namespace varn {

// The numbers are compared in place; only the record the search looked at
// last is copied into CurrentPoint, which is what callers may rely on.
int Project::FindPointInSlots(std::int32_t number, int count) {
  if (count <= 0) return -1;
  if (count > PointTable.Capacity()) throw std::out_of_range("point search past the table");
  const std::span<const PointRecord> slots = PointTable.Slots();
  const auto numberAt = [&](int i) { return slots[static_cast<std::size_t>(i - 1)].number; };
  const auto leave = [&](int i, int result) {
    CurrentPoint = slots[static_cast<std::size_t>(i - 1)];
    return result;
  };
  const std::int32_t firstNumber = numberAt(1);
  const std::int32_t lastNumber = numberAt(count);
  if (number < firstNumber || number > lastNumber) return leave(count, -1);
  if (number == firstNumber) return leave(1, 1);
  if (number == lastNumber) return leave(count, count);
  int low = 1;
  int high = count;
  int probed = count;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    probed = mid;
    const std::int32_t found = numberAt(mid);
    if (found < number) {
      low = mid;
    } else if (found > number) {
      high = mid;
    } else {
      return leave(mid, mid);
    }
  }
  return leave(probed, -1);
}

// Quicksort without recursion: after each partition the smaller part is
// sorted next and the larger one waits on a stack, so the stack never holds
// more than about log2(n) ranges whatever the input.
void Project::SortPointsByNumber(int first, int last) {
  if (first >= last) return;
  if (first < 1 || last > PointTable.Count()) {
    throw std::out_of_range("point sort range outside the table");
  }
  auto numberAt = [this](int i) { return PointTable.Load(i).number; };
  std::vector<std::pair<int, int>> pending;
  pending.emplace_back(first, last);
  while (!pending.empty()) {
    auto [left, right] = pending.back();
    pending.pop_back();
    while (left < right) {
      const std::int32_t pivot = numberAt((left + right) / 2);
      int i = left;
      int j = right;
      while (i <= j) {
        while (numberAt(i) < pivot) ++i;
        while (numberAt(j) > pivot) --j;
        if (i <= j) {
          const PointRecord temporary = PointTable.Load(i);
          PointTable.Put(i, PointTable.Load(j));
          PointTable.Put(j, temporary);
          ++i;
          --j;
        }
      }
      if (j - left < right - i) {
        if (i < right) pending.emplace_back(i, right);
        right = j;
      } else {
        if (left < j) pending.emplace_back(left, j);
        left = i;
      }
    }
  }
}

}  // namespace varn
