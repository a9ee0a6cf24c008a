/*
 * Holds the resources a program declares and finds them by name, number or string id. Registration
 * objects put declarations into one list and take their own out again when destroyed. The typed
 * Find functions search that list directly, while FindResource also gives the declaration a 16-bit
 * handle that LoadResource and LockResource turn back into its address. Those addresses are kept
 * in several places, so a declaration must not move while it is registered.
 */
#include <algorithm>
#include <charconv>
#include <list>
#include <string_view>

#include "kernel/ansi_case.h"
#include "user/resources.h"
#include "user/user_state.h"

namespace resources {
namespace {

// The program image's declarations, registered by static objects before any platform runs and
// kept for the whole run: the one state outside the platform object.
std::list<Resource>& Registered() {
  // A local static is built on first use, so registrations in other source files work whatever
  // order static objects start in. A list keeps the addresses of its elements when others come or
  // go, which the stored pointers depend on.
  static std::list<Resource> resources;
  return resources;
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return kernel::AnsiToUpper(x) == kernel::AnsiToUpper(y); });
}

// "#12" names resource 12, as it does in a resource script.
std::optional<WORD> NumberOf(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  const std::string_view text(name);
  // "#" alone, "#12a" and "#70000", which does not fit a WORD, are no numbers and count as plain
  // text names.
  if (text.size() < 2 || text[0] != '#') return std::nullopt;
  WORD number = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// When two declarations of a kind share a name, the one registered first is found.
template <class Kind>
const Kind* FindNamed(LPCSTR name) {
  if (name == nullptr) return nullptr;
  for (const Resource& resource : Registered()) {
    const Kind* candidate = std::get_if<Kind>(&resource);
    if (candidate != nullptr && candidate->name.Matches(name)) return candidate;
  }
  return nullptr;
}

template <class Kind>
std::vector<const Kind*> AllOf() {
  std::vector<const Kind*> all;
  for (const Resource& resource : Registered())
    if (const Kind* declared = std::get_if<Kind>(&resource)) all.push_back(declared);
  return all;
}

// Finds the table by the id of a string in it, not by a name of the table.
const StringTable* TableHolding(UINT id) {
  for (const Resource& resource : Registered()) {
    if (const auto* table = std::get_if<StringTable>(&resource)) {
      for (const StringEntry& entry : table->entries) {
        if (entry.id == id) return table;
      }
    }
  }
  return nullptr;
}

// A found resource is named by the place of its declaration in this list, the same value
// for FindResource and LoadResource; the list only grows, as declarations last for the run.
constexpr WORD kFirstResourceHandle = 0x5F00;
// Handles run from 0x5F00 to 0x5FFF.
constexpr std::size_t kMaxFoundResources = 0x100;

using FoundList = std::vector<const void*>;

FoundList& FoundResources() { return user::User().foundResources.Get<FoundList>(); }

// Only compares addresses and never reads through `declaration`, which may belong to a resource
// already removed. The visit is needed because the stored address is that of the object inside the
// variant.
bool StillRegistered(const void* declaration) {
  return std::ranges::any_of(Registered(), [declaration](const Resource& resource) {
    return std::visit([declaration](const auto& held) { return &held == declaration; }, resource);
  });
}

HRSRC HandleOfFound(const void* declaration) {
  std::vector<const void*>& found = FoundResources();
  auto place = std::ranges::find(found, declaration);
  // A declaration found before keeps its handle, even when the list is full; only a new one is
  // then refused with 0.
  if (place == found.end()) {
    if (found.size() == kMaxFoundResources) return 0;
    place = found.insert(found.end(), declaration);
  }
  return static_cast<HRSRC>(kFirstResourceHandle + (place - found.begin()));
}

const void* FoundDeclaration(HANDLE handle) {
  const auto value = static_cast<WORD>(handle);
  if (value < kFirstResourceHandle) return nullptr;
  const std::size_t index = value - kFirstResourceHandle;
  if (index >= FoundResources().size()) return nullptr;
  const void* declaration = FoundResources()[index];
  // Entries stay in the found list after their declaration is unregistered, so each use checks
  // again and such a handle gives null.
  return StillRegistered(declaration) ? declaration : nullptr;
}

// The cases are the numbers of the RT_* names. Both icon types lead to the same declaration, and a
// string needs a numeric name such as "#12".
const void* FindOfType(LPCSTR name, WORD type) {
  switch (type) {
    case 4: return FindMenu(name);
    case 5: return FindDialog(name);
    case 9: return FindAccelerators(name);
    case 3:
    case 14: return FindIcon(name);
    case 6: {
      const std::optional<WORD> number = NumberOf(name);
      return number ? TableHolding(*number) : nullptr;
    }
    default: return nullptr;
  }
}

}  // namespace

ResourceName::ResourceName(const char* name) {
  // A name is held either as a number or as text, so "#12" and 12 become the same name.
  if (const std::optional<WORD> number = NumberOf(name)) {
    number_ = *number;
  } else {
    text_ = name;
  }
}

ResourceName::ResourceName(int number) : number_(static_cast<WORD>(number)) {}

bool ResourceName::Matches(LPCSTR name) const {
  // An empty text_ marks a numbered name. Numbers match only numbers, and texts match only texts,
  // ignoring case.
  if (const std::optional<WORD> number = NumberOf(name)) return text_.empty() && number_ == *number;
  return !text_.empty() && SameTextIgnoringCase(text_, name);
}

MenuItem Item(std::string text, UINT id, UINT flags) { return {std::move(text), id, flags, {}}; }

MenuItem Popup(std::string text, std::vector<MenuItem> items, UINT flags) {
  // MF_POPUP is added here, so callers pass only further flags; Build relies on it to go into the
  // items.
  return {std::move(text), 0, static_cast<UINT>(flags | MF_POPUP), std::move(items)};
}

MenuItem Separator() { return {"", 0, MF_SEPARATOR, {}}; }

Registration::Registration(std::initializer_list<Resource> resources) {
  for (const Resource& resource : resources) {
    // Remembers the address of the copy in the list, which is how the destructor recognises its
    // own entries even when another registration holds equal ones.
    registered_.push_back(&Registered().emplace_back(resource));
  }
}

Registration::~Registration() {
  Registered().remove_if([this](const Resource& resource) {
    return std::ranges::find(registered_, &resource) != registered_.end();
  });
}

const Menu* FindMenu(LPCSTR name) { return FindNamed<Menu>(name); }
const Accelerators* FindAccelerators(LPCSTR name) { return FindNamed<Accelerators>(name); }
const Dialog* FindDialog(LPCSTR name) { return FindNamed<Dialog>(name); }
const Icon* FindIcon(LPCSTR name) { return FindNamed<Icon>(name); }

std::vector<const Icon*> DeclaredIcons() { return AllOf<Icon>(); }
std::vector<const DocumentType*> DeclaredDocumentTypes() { return AllOf<DocumentType>(); }

const std::string* FindString(UINT id) {
  const StringTable* table = TableHolding(id);
  if (table == nullptr) return nullptr;
  // The search cannot fail, because TableHolding returns only a table that contains `id`.
  return &std::ranges::find(table->entries, id, &StringEntry::id)->text;
}

}  // namespace resources

HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type) {
  // Only numeric types are accepted; a type given as text finds nothing.
  if (instance == 0 || name == nullptr || type == nullptr || !IS_INTRESOURCE(type)) return 0;
  const void* found = resources::FindOfType(name, static_cast<WORD>(reinterpret_cast<std::uintptr_t>(type)));
  return found != nullptr ? resources::HandleOfFound(found) : 0;
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
  // The loaded handle is the found handle itself, passed on only while its declaration is
  // registered.
  return resources::FoundDeclaration(resource) != nullptr ? resource : 0;
}

void* LockResource(HGLOBAL resource) {
  return const_cast<void*>(resources::FoundDeclaration(resource));
}

// Declarations are never discarded; FALSE says the handle was a resource, as Windows does.
BOOL FreeResource(HGLOBAL resource) { return resources::FoundDeclaration(resource) != nullptr ? FALSE : TRUE; }
