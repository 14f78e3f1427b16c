#pragma once
// Arrays of millions of records filled in one go (a TIN's triangles, a
// project's points, what a load works out per triangle). Faulting in their
// memory a 4 KiB page at a time cost an open of a million-triangle TIN about
// a third of its time; the kernel is asked to back them with 2 MiB pages.

#include <cstddef>
#include <vector>

namespace varn {

// Advice only: where the kernel cannot or will not, nothing changes. Only
// the whole 2 MiB pages inside the range are advised, so memory around it
// that other allocations share keeps its pages.
void AdviseLargePages(const void* data, std::size_t bytes);

// Room for `count` records, with the advice given before any is written.
template <class T>
void ReserveLarge(std::vector<T>& records, std::size_t count) {
  records.reserve(count);
  AdviseLargePages(records.data(), records.capacity() * sizeof(T));
}

}  // namespace varn
