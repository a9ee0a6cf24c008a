// Window classes: registration, lookup and the class data calls.
#include <algorithm>
#include <cstring>
#include <strings.h>

#include <string>

#include "kernel/atoms.h"
#include "user/extra_bytes.h"
#include "user/program_classes.h"
#include "user/register_class_once.h"
#include "user/user_init.h"
#include "user/user_state.h"
#include "user/window.h"

namespace user {
namespace {

// Class atoms live in the range Windows gives string atoms.
constexpr ATOM kFirstClassAtom = 0xC000;

// Classes stay in order of registration, which decides between several matches. They are shared
// with the windows made from them, so a record lives as long as either holds it.
struct ClassRegistry {
  std::vector<std::shared_ptr<WindowClass>> classes;
  // Only moves forward: the first class registered by name gets 0xC000, the next 0xC001, and
  // unregistering gives no atom back.
  ATOM nextAtom = kFirstClassAtom;
};

ClassRegistry& Registry() { return User().classes.Get<ClassRegistry>(); }

// Ignores case, so "Edit" matches "EDIT" but not "Edits". The sizes are compared first because
// strncasecmp looks at no more than a.size() characters.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// A class named by atom (MAKEINTATOM) travels in the name pointer.
std::shared_ptr<WindowClass> FindByAtom(LPCSTR name) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(name));
  for (const auto& windowClass : Registry().classes) {
    if (windowClass->atom == atom) return windowClass;
  }
  return nullptr;
}

// A class still in use by a window stays registered.
bool InUse(const std::shared_ptr<WindowClass>& windowClass) {
  // Compares records, not names, so a class of the same name under another instance does not
  // count. Every listed handle must still be found, as the result of Find is used unchecked.
  const auto windows = AllWindows();
  return std::any_of(windows.begin(), windows.end(),
                     [&](HWND handle) { return Find(handle)->windowClass == windowClass; });
}

// The pointer is borrowed from the window's share of the class; do not keep it across a call that
// may destroy the window.
WindowClass* ClassOf(HWND window) {
  Window* found = Find(window);
  return found == nullptr ? nullptr : found->windowClass.get();
}

}  // namespace

std::shared_ptr<WindowClass> LookupClass(LPCSTR name, HINSTANCE instance) {
  // Null has to be ruled out first: its high bits are zero too, so it would otherwise pass for an
  // atom.
  if (name == nullptr) return nullptr;
  if (IS_INTRESOURCE(name)) return FindByAtom(name);
  return FindClass(name, instance);
}

std::shared_ptr<WindowClass> FindClass(std::string_view name, HINSTANCE instance) {
  EnsureInitialised();
  // The caller's own class first, then one registered for everyone (global or built-in).
  std::shared_ptr<WindowClass> any;
  for (const auto& windowClass : Registry().classes) {
    if (!SameName(windowClass->name, name)) continue;
    if (windowClass->instance == instance) return windowClass;
    // The first match of any instance is kept as a fallback, and a later one replaces it only if
    // it is for everyone. For instance 5, with "Edit" registered privately by 7 and then by 0, the
    // class of 0 is returned.
    if (any == nullptr || windowClass->instance == 0 || (windowClass->style & CS_GLOBALCLASS)) any = windowClass;
  }
  return any;
}

}  // namespace user

using namespace user;

ATOM RegisterClass(const WNDCLASS* windowClass) {
  // Runs before an atom is taken, so built-in classes are registered ahead of the program's first.
  // Their own calls come back here and pass straight through, as the started flag is already set.
  EnsureInitialised();
  if (windowClass == nullptr || windowClass->lpszClassName == nullptr || windowClass->lpfnWndProc == nullptr ||
      windowClass->lpszClassName == MAKEINTATOM(0) || windowClass->cbClsExtra < 0 || windowClass->cbWndExtra < 0) {
    return 0;
  }
  auto& classes = Registry().classes;
  // A class named by an integer atom (MAKEINTATOM) is known by that atom, and by "#n" in text.
  const bool byAtom = IS_INTRESOURCE(windowClass->lpszClassName);
  const ATOM atom = byAtom ? static_cast<ATOM>(reinterpret_cast<std::uintptr_t>(windowClass->lpszClassName))
                           : Registry().nextAtom;
  // Atom 32770 gets the name "#32770", so a search by that text finds the class as well.
  const std::string name = byAtom ? "#" + std::to_string(atom) : std::string(windowClass->lpszClassName);
  // A name is taken only within one instance; two instances may each register "Main".
  const bool taken = std::any_of(classes.begin(), classes.end(), [&](const auto& existing) {
    return (SameName(existing->name, name) || (byAtom && existing->atom == atom)) &&
           existing->instance == windowClass->hInstance;
  });
  if (taken) return 0;
  // Counted after the check, so a refused registration uses up no atom.
  if (!byAtom) ++Registry().nextAtom;
  auto added = std::make_shared<WindowClass>();
  added->atom = atom;
  added->name = name;
  added->style = windowClass->style;
  added->procedure = windowClass->lpfnWndProc;
  added->instance = windowClass->hInstance;
  added->icon = windowClass->hIcon;
  added->cursor = windowClass->hCursor;
  added->background = windowClass->hbrBackground;
  // The caller's name may not outlive the call; an id travels as it is.
  if (windowClass->lpszMenuName != nullptr && !IS_INTRESOURCE(windowClass->lpszMenuName)) {
    added->menuNameText = windowClass->lpszMenuName;
    // Points into the record's own string, so a WindowClass must not be copied or moved: the
    // pointer would still refer to the old one.
    added->menuName = added->menuNameText.c_str();
  } else {
    added->menuName = windowClass->lpszMenuName;
  }
  added->windowExtraBytes = windowClass->cbWndExtra;
  // The class's own bytes start at zero; for windows only the size is noted above, as each Window
  // has its own extraBytes.
  added->extraBytes.assign(static_cast<std::size_t>(windowClass->cbClsExtra), 0);
  classes.push_back(added);
  return added->atom;
}

namespace user {

// The lookup may also find another instance's class through the fallback in FindClass; that counts
// as registered and nothing is added.
bool RegisterClassOnce(const WNDCLASS& windowClass) {
  WNDCLASS existing;
  return GetClassInfo(windowClass.hInstance, windowClass.lpszClassName, &existing) || RegisterClass(&windowClass) != 0;
}

}  // namespace user

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
  const auto windowClass = LookupClass(className, instance);
  // The instance is compared again because the lookup may have fallen back to a class that belongs
  // to someone else.
  if (windowClass == nullptr || windowClass->instance != instance || InUse(windowClass)) return FALSE;
  std::erase(Registry().classes, windowClass);
  return TRUE;
}

namespace user {

void UnregisterClassesOf(HINSTANCE instance) {
  std::erase_if(Registry().classes, [instance](const std::shared_ptr<WindowClass>& windowClass) {
    // Classes with living windows are passed over silently, so destroy the instance's windows
    // first if its classes are to go.
    return windowClass->instance == instance && !InUse(windowClass);
  });
}

}  // namespace user

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* windowClass) {
  const auto found = LookupClass(className, instance);
  if (found == nullptr || windowClass == nullptr) return FALSE;
  windowClass->style = found->style;
  windowClass->lpfnWndProc = found->procedure;
  windowClass->cbClsExtra = static_cast<int>(found->extraBytes.size());
  windowClass->cbWndExtra = found->windowExtraBytes;
  windowClass->hInstance = found->instance;
  windowClass->hIcon = found->icon;
  windowClass->hCursor = found->cursor;
  windowClass->hbrBackground = found->background;
  windowClass->lpszMenuName = found->menuName;
  // Name and menu name point into the class record and are good only while that record lives. A
  // class registered by atom reports its "#n" text.
  windowClass->lpszClassName = found->name.c_str();
  return TRUE;
}

int GetClassName(HWND window, LPSTR buffer, int bufferSize) {
  const WindowClass* windowClass = ClassOf(window);
  if (windowClass == nullptr || buffer == nullptr || bufferSize <= 0) return 0;
  // Leaves room for the terminator: "Button" with a bufferSize of 5 gives "Butt" and returns 4.
  const int length = std::min<int>(static_cast<int>(windowClass->name.size()), bufferSize - 1);
  std::memcpy(buffer, windowClass->name.data(), static_cast<std::size_t>(length));
  buffer[length] = '\0';
  return length;
}

WORD GetClassWord(HWND window, int index) {
  const WindowClass* windowClass = ClassOf(window);
  if (windowClass == nullptr) return 0;
  switch (index) {
    case GCW_HBRBACKGROUND: return static_cast<WORD>(windowClass->background);
    case GCW_HCURSOR: return static_cast<WORD>(windowClass->cursor);
    case GCW_HICON: return static_cast<WORD>(windowClass->icon);
    case GCW_HMODULE: return static_cast<WORD>(windowClass->instance);
    case GCW_CBWNDEXTRA: return static_cast<WORD>(windowClass->windowExtraBytes);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(windowClass->extraBytes.size());
    case GCW_STYLE: return windowClass->style;
    case GCW_ATOM: return windowClass->atom;
    default: break;
  }
  // The named indices are negative; other values are offsets into the class's extra bytes.
  return ReadExtra<WORD>(windowClass->extraBytes, index);
}

WORD SetClassWord(HWND window, int index, WORD value) {
  WindowClass* windowClass = ClassOf(window);
  if (windowClass == nullptr) return 0;
  // Read before the switch overwrites it. The record is shared, so a change shows for every window
  // of the class.
  const WORD previous = GetClassWord(window, index);
  switch (index) {
    case GCW_HBRBACKGROUND: windowClass->background = HBRUSH(value); return previous;
    case GCW_HCURSOR: windowClass->cursor = HCURSOR(value); return previous;
    case GCW_HICON: windowClass->icon = HICON(value); return previous;
    case GCW_STYLE: windowClass->style = value; return previous;
    default: break;
  }
  // The atom, module and size indices have no case above, so those fields are not changed here; a
  // failed write returns 0.
  return WriteExtra(windowClass->extraBytes, index, value) ? previous : 0;
}

LONG_PTR GetClassLong(HWND window, int index) {
  const WindowClass* windowClass = ClassOf(window);
  if (windowClass == nullptr) return 0;
  // Pointers need the full width of LONG_PTR, while the extra bytes are read as a LONG and
  // widened.
  if (index == GCL_WNDPROC) return reinterpret_cast<LONG_PTR>(windowClass->procedure);
  if (index == GCL_MENUNAME) return reinterpret_cast<LONG_PTR>(windowClass->menuName);
  return ReadExtra<LONG>(windowClass->extraBytes, index);
}

LONG_PTR SetClassLong(HWND window, int index, LONG_PTR value) {
  WindowClass* windowClass = ClassOf(window);
  if (windowClass == nullptr) return 0;
  const LONG_PTR previous = GetClassLong(window, index);
  if (index == GCL_WNDPROC) {
    // Changes the class record only; the procedure held in each existing Window stays as it is.
    windowClass->procedure = reinterpret_cast<WindowProc>(value);
    return previous;
  }
  if (index == GCL_MENUNAME) {
    // Unlike RegisterClass, this keeps the caller's pointer without copying the text, so the text
    // must outlast its use by the class.
    windowClass->menuName = reinterpret_cast<LPCSTR>(value);
    return previous;
  }
  return WriteExtra(windowClass->extraBytes, index, static_cast<LONG>(value)) ? previous : 0;
}
