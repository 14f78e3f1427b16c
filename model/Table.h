#pragma once
// A 1-based table with an explicit count and a capacity. Slots up to the
// capacity exist; the count says how many of them belong to the table. Callers
// store a new record at count + 1 and then raise the count (Append does both),
// so storing and counting stay separate operations, as every reader and
// command of the family expects.

#include <algorithm>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace varn {

template <class T>
class Table {
 public:
  // A table without a growth step only changes size through Assign.
  explicit Table(int growthStep = 0) : growthStep_(growthStep) {}
  Table(const Table&) = default;
  Table(Table&&) = default;
  // A table given other records has changed like any other write: its
  // generation moves past both, never back to a value it had.
  Table& operator=(const Table& other) {
    Adopt(other, other.slots_);
    return *this;
  }
  Table& operator=(Table&& other) {
    Adopt(other, std::move(other.slots_));
    return *this;
  }

  int Count() const { return count_; }
  int Capacity() const { return static_cast<int>(slots_.size()); }
  int GrowthStep() const { return growthStep_; }
  // Moves on with every call that may change a record or the count (Edit
  // included, whether or not the caller writes), so that whoever keeps
  // something derived from the records can tell it is still current.
  std::uint64_t Generation() const { return generation_; }

  // Record i in place, for i in 1..count.
  const T& Load(int i) const { return slots_[CheckCounted(i)]; }
  T& Edit(int i) {
    const std::size_t slot = CheckCounted(i);
    ++generation_;
    return slots_[slot];
  }

  // Every counted record in place, for a pass that may change them all,
  // from several threads at once; the generation moves on here, once.
  std::span<T> EditRecords() {
    ++generation_;
    return std::span(slots_).first(static_cast<std::size_t>(count_));
  }

  // Slot i whether or not it is counted, for i in 1..capacity. Points that
  // the terrain model appends live past the project's count.
  const T& Slot(int i) const {
    if (i < 1 || i > Capacity()) throw std::out_of_range(RangeMessage("slot", i, Capacity()));
    return slots_[i - 1];
  }

  // Slot i, growing the capacity by one step first when i lies just past it.
  void Store(int i, T value) {
    if (i > Capacity()) Grow(i);
    Put(i, std::move(value));
  }
  // Slot i, for i in 1..capacity.
  void Put(int i, T value) {
    if (i < 1 || i > Capacity()) throw std::out_of_range(RangeMessage("slot", i, Capacity()));
    ++generation_;
    slots_[i - 1] = std::move(value);
  }
  void Append(T value) {
    Store(count_ + 1, std::move(value));
    ++count_;
  }
  void SetCount(int count) {
    if (count < 0 || count > Capacity()) {
      throw std::out_of_range(RangeMessage("count", count, Capacity()));
    }
    ++generation_;
    count_ = count;
  }

  // A table loaded whole: count and capacity become the number of records.
  void Assign(std::vector<T> records) {
    ++generation_;
    slots_ = std::move(records);
    count_ = Capacity();
  }
  // Count 0 and the slots released.
  void Clear() {
    ++generation_;
    slots_ = std::vector<T>();
    count_ = 0;
  }

  // Every slot up to the capacity, counted or not.
  std::span<const T> Slots() const { return slots_; }

  std::span<const T> Records() const {
    return std::span(slots_).first(static_cast<std::size_t>(count_));
  }

 private:
  // Not named "slots", which the toolkit's headers define away.
  template <class Records>
  void Adopt(const Table& other, Records&& records) {
    if (this == &other) {
      ++generation_;
      return;
    }
    generation_ = std::max(generation_, other.generation_) + 1;
    slots_ = std::forward<Records>(records);
    count_ = other.count_;
    growthStep_ = other.growthStep_;
  }

  static std::string RangeMessage(const char* what, int value, int limit) {
    return "table " + std::string(what) + " " + std::to_string(value) + " out of range (limit " +
           std::to_string(limit) + ")";
  }

  std::size_t CheckCounted(int i) const {
    if (i < 1 || i > count_) throw std::out_of_range(RangeMessage("index", i, count_));
    return static_cast<std::size_t>(i - 1);
  }

  void Grow(int i) {
    if (growthStep_ <= 0 || i > Capacity() + 1) {
      throw std::out_of_range(RangeMessage("store", i, Capacity()));
    }
    slots_.resize(slots_.size() + static_cast<std::size_t>(growthStep_));
  }

  std::vector<T> slots_;
  int count_ = 0;
  int growthStep_;
  std::uint64_t generation_ = 0;
};

}  // namespace varn
