#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/fault.h"
#include "base/real.h"

namespace ondrax {

inline std::size_t CheckedIndex(int index, std::size_t size) {
  const auto position = static_cast<std::size_t>(index);
  if (position >= size) Raise("index outside the table");
  return position;
}

// Cells 0..kLast, all zero at first. Any other index is a Fault.
template <int kLast, class Cell = Real>
class Table {
 public:
  Cell& operator[](int index) { return cells_[CheckedIndex(index, cells_.size())]; }
  const Cell& operator[](int index) const { return cells_[CheckedIndex(index, cells_.size())]; }

  void Fill(const Cell& value) { cells_.fill(value); }

  bool operator==(const Table&) const = default;

 private:
  std::array<Cell, kLast + 1> cells_{};
};

// A table that has no cells until it is sized.
template <class Cell = Real>
class DynamicTable {
 public:
  Cell& operator[](int index) { return cells_[CheckedIndex(index, cells_.size())]; }
  const Cell& operator[](int index) const { return cells_[CheckedIndex(index, cells_.size())]; }

  int last() const { return static_cast<int>(cells_.size()) - 1; }

  // Discards the content and leaves cells 0..last, all zero.
  void Size(int last) {
    if (last < 0) Raise("negative table size");
    cells_ = std::vector<Cell>(static_cast<std::size_t>(last) + 1);
  }

  bool operator==(const DynamicTable&) const = default;

 private:
  std::vector<Cell> cells_;
};

}  // namespace ondrax
