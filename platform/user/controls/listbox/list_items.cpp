/*
 * Keeps the texts of a list with their data, and places and finds them by a comparison that
 * ignores case. Add relies on the items being in CompareIgnoringCase order when the list is
 * sorted, while Insert puts a text where it is told. Both searches run through FindFrom and differ
 * in their match alone.
 */
#include "user/controls/listbox/list_items.h"

#include <algorithm>

#include "kernel/kernel.h"

namespace controls {
namespace {

char Lowered(char c) {
  AnsiLowerBuff(&c, 1);
  return c;
}

}  // namespace

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so that characters above 0x7F order after the ASCII ones.
    const auto left = static_cast<unsigned char>(Lowered(a[i]));
    const auto right = static_cast<unsigned char>(Lowered(b[i]));
    if (left != right) return left < right ? -1 : 1;
  }
  // When one text begins the other, the shorter comes first: "ab" before "abc".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int ListItems::Add(std::string_view text) {
  auto place = items_.end();
  if (sorted_) {
    place = std::upper_bound(
        items_.begin(), items_.end(), text,
        [](std::string_view t, const ListItem& item) { return CompareIgnoringCase(t, item.text) < 0; });
  }
  const auto inserted = items_.insert(place, ListItem{std::string(text), 0});
  return static_cast<int>(inserted - items_.begin());
}

int ListItems::Insert(int index, std::string_view text) {
  if (index == -1) index = Count();
  if (index < 0 || index > Count()) return -1;
  items_.insert(items_.begin() + index, ListItem{std::string(text), 0});
  return index;
}

bool ListItems::Remove(int index) {
  if (!Valid(index)) return false;
  items_.erase(items_.begin() + index);
  return true;
}

template <typename Match>
int ListItems::FindFrom(int after, Match match) const {
  const int count = Count();
  // An invalid `after`, such as -1, starts at item 0. With 3 items and `after` 2 the order is 0,
  // 1, 2, so the item at `after` is tried last.
  const int start = Valid(after) ? after + 1 : 0;
  for (int step = 0; step < count; ++step) {
    const int index = (start + step) % count;
    if (match(At(index).text)) return index;
  }
  return -1;
}

int ListItems::FindPrefix(int after, std::string_view prefix) const {
  return FindFrom(after, [prefix](std::string_view text) {
    return text.size() >= prefix.size() && CompareIgnoringCase(text.substr(0, prefix.size()), prefix) == 0;
  });
}

int ListItems::FindExact(int after, std::string_view text) const {
  return FindFrom(after, [text](std::string_view item) { return CompareIgnoringCase(item, text) == 0; });
}

}  // namespace controls
