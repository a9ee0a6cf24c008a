/*
 * Two atom tables, one global and one local, serve two parallel sets of API functions through the
 * same class. A name is first tried as an integer atom, which is worked out from the name and
 * never enters a table; other names are looked up among the stored texts. Adding and deleting a
 * text move its reference count, so each successful add needs its own delete before the number is
 * free again.
 */
#include "kernel/atoms.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "kernel/ansi_case.h"
#include "kernel/kernel_state.h"

namespace kernel {
namespace {

constexpr ATOM kFirstTextAtom = 0xC000;
constexpr std::size_t kLongestName = 255;

struct AtomEntry {
  std::string name;
  int references = 0;
};

class AtomTable {
 public:
  ATOM Add(LPCSTR name) {
    if (const auto integer = IntegerAtom(name)) return *integer;
    const std::string_view text(name);
    if (text.empty() || text.size() > kLongestName) return 0;
    if (const auto found = Find(text)) {
      ++entries_[*found].references;
      return *found;
    }
    // The lowest free number is taken, so a deleted atom's number is given out again. ATOM is 16
    // bits wide, so the step past 0xFFFF wraps to 0 and ends the search when the table is full.
    for (ATOM atom = kFirstTextAtom; atom != 0; ++atom) {
      if (entries_.emplace(atom, AtomEntry{std::string(text), 1}).second) return atom;
    }
    return 0;
  }

  ATOM Delete(ATOM atom) {
    if (atom < kFirstTextAtom) return 0;
    const auto entry = entries_.find(atom);
    if (entry == entries_.end()) return atom;
    if (--entry->second.references == 0) entries_.erase(entry);
    return 0;
  }

  ATOM FindName(LPCSTR name) const {
    if (const auto integer = IntegerAtom(name)) return *integer;
    return Find(name).value_or(0);
  }

  UINT Name(ATOM atom, LPSTR buffer, int size) const {
    if (!buffer || size <= 0 || atom == 0) return 0;
    std::string name;
    if (atom < kFirstTextAtom) {
      name = "#" + std::to_string(atom);
    } else if (const auto entry = entries_.find(atom); entry != entries_.end()) {
      name = entry->second.name;
    } else {
      return 0;
    }
    // One byte is kept for the terminator: "#123" into a buffer of 4 gives "#12" and returns 3.
    const std::size_t length = std::min(name.size(), static_cast<std::size_t>(size - 1));
    name.copy(buffer, length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
  }

 private:
  // MAKEINTATOM values and texts "#123" name integer atoms.
  static std::optional<ATOM> IntegerAtom(LPCSTR name) {
    if (!name) return std::nullopt;
    const auto value = reinterpret_cast<std::uintptr_t>(name);
    if (value <= 0xFFFF) return value < kFirstTextAtom ? std::optional<ATOM>(static_cast<ATOM>(value)) : std::nullopt;
    if (name[0] != '#' || name[1] == '\0') return std::nullopt;
    unsigned number = 0;
    for (const char* digit = name + 1; *digit; ++digit) {
      // Testing the number before it grows keeps a long run of digits from overflowing, since it
      // stays below ten times 0xC000. "#123" runs through 1, 12 and 123.
      if (*digit < '0' || *digit > '9' || number >= kFirstTextAtom) return std::nullopt;
      number = number * 10 + static_cast<unsigned>(*digit - '0');
    }
    // "#0" and "#49152" are not integer atoms, so Add stores them as ordinary texts.
    if (number == 0 || number >= kFirstTextAtom) return std::nullopt;
    return static_cast<ATOM>(number);
  }

  std::optional<ATOM> Find(std::string_view name) const {
    // Upper case serves the comparison alone; the entry keeps the spelling of the first Add, and
    // Name returns that.
    const std::string wanted = AnsiUpperCopy(name);
    for (const auto& [atom, entry] : entries_) {
      if (AnsiUpperCopy(entry.name) == wanted) return atom;
    }
    return std::nullopt;
  }

  std::map<ATOM, AtomEntry> entries_;
};

struct AtomTables {
  AtomTable global;
  AtomTable local;
};

AtomTable& GlobalAtoms() { return Kernel().atoms.Get<AtomTables>().global; }
AtomTable& LocalAtoms() { return Kernel().atoms.Get<AtomTables>().local; }

}  // namespace
}  // namespace kernel

ATOM GlobalAddAtom(LPCSTR name) { return kernel::GlobalAtoms().Add(name); }
ATOM GlobalDeleteAtom(ATOM atom) { return kernel::GlobalAtoms().Delete(atom); }
ATOM GlobalFindAtom(LPCSTR name) { return kernel::GlobalAtoms().FindName(name); }
UINT GlobalGetAtomName(ATOM atom, LPSTR buffer, int size) { return kernel::GlobalAtoms().Name(atom, buffer, size); }

ATOM AddAtom(LPCSTR name) { return kernel::LocalAtoms().Add(name); }
ATOM DeleteAtom(ATOM atom) { return kernel::LocalAtoms().Delete(atom); }
ATOM FindAtom(LPCSTR name) { return kernel::LocalAtoms().FindName(name); }
UINT GetAtomName(ATOM atom, LPSTR buffer, int size) { return kernel::LocalAtoms().Name(atom, buffer, size); }
