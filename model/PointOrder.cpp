// The point table is kept ascending by point number; these two operations
// rely on that order and restore it.

#include <stdexcept>
#include <utility>
#include <vector>

#include "model/Project.h"

namespace varn {

int Project::FindPointInSlots(std::int32_t number, int count) {
  if (count <= 0) return -1;
  LoadPoint(1);
  const std::int32_t firstNumber = CurrentPoint.number;
  LoadPoint(count);
  const std::int32_t lastNumber = CurrentPoint.number;
  if (number < firstNumber || number > lastNumber) return -1;
  if (number == firstNumber) {
    LoadPoint(1);
    return 1;
  }
  if (number == lastNumber) {
    LoadPoint(count);
    return count;
  }
  int low = 1;
  int high = count;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    LoadPoint(mid);
    if (CurrentPoint.number < number) {
      low = mid;
    } else if (CurrentPoint.number > number) {
      high = mid;
    } else {
      return mid;
    }
  }
  return -1;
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
