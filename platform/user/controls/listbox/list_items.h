// The items of a list box (and of a combo box's list): their texts and data, sorted or in the
// order given, and the searches by prefix and by whole text, which ignore case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "types.h"

namespace controls {

struct ListItem {
  std::string text;
  LPARAM data = 0;
};

class ListItems {
 public:
  explicit ListItems(bool sorted = false) : sorted_(sorted) {}
  void SetSorted(bool sorted) { sorted_ = sorted; }

  int Count() const { return static_cast<int>(items_.size()); }
  bool Valid(int index) const { return index >= 0 && index < Count(); }
  const ListItem& At(int index) const { return items_[static_cast<std::size_t>(index)]; }
  ListItem& At(int index) { return items_[static_cast<std::size_t>(index)]; }

  // Returns the index the text went to: its sorted place (after equal texts) when sorted,
  // else the end.
  int Add(std::string_view text);
  // Inserts at `index` (-1: the end); -1 when the index is beyond the end.
  int Insert(int index, std::string_view text);
  bool Remove(int index);
  void Clear() { items_.clear(); }

  // The first item after `after` (-1: from the start), going round, whose text starts with
  // `prefix` (FindPrefix) or is `text` (FindExact); -1 when none is.
  int FindPrefix(int after, std::string_view prefix) const;
  int FindExact(int after, std::string_view text) const;

 private:
  template <typename Match>
  int FindFrom(int after, Match match) const;

  bool sorted_;
  std::vector<ListItem> items_;
};

// Compares as the list orders: without regard to case.
int CompareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace controls
