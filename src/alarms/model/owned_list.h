#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace quintrelo {

// The alarm objects' lists: each append grows the list by one and hands the
// item over to it; the list frees its items when it is cleared or freed. Its
// high index is Count() - 1, so -1 while it is empty.
template <typename T>
class TOwnedList {
 public:
  void Add(std::unique_ptr<T> item) { items_.push_back(std::move(item)); }
  void Clear() { items_.clear(); }

  std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
  std::int32_t High() const { return Count() - 1; }

  // Index must lie within 0 .. High().
  T& operator[](std::int32_t index) { return *items_[static_cast<std::size_t>(index)]; }
  const T& operator[](std::int32_t index) const { return *items_[static_cast<std::size_t>(index)]; }

 private:
  std::vector<std::unique_ptr<T>> items_;
};

}  // namespace quintrelo
