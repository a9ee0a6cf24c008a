// How a program declares its resources. The programs have no resource compiler: each keeps a
// resources.cpp whose one static Registration lists its menus, accelerator tables, dialog
// templates, icons and strings as plain data, in the order and shape of a resource script:
//
//   const resources::Registration kResources{
//       resources::Menu{"MARKOLET", {
//           resources::Popup("&File", {
//               resources::Item("&New", 1),
//               resources::Separator(),
//               resources::Item("E&xit", 7),
//           }),
//       }},
//       resources::Accelerators{"MARKOLET", {{23, 14, FNOINVERT}, {20, 15}}},
//       resources::StringTable{{{317, "Copying %s"}, {319, "Setup is copying files..."}}},
//   };
//
// Names match without regard to case, as resource names do; a number names a resource that
// is looked up with MAKEINTRESOURCE.
#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "types.h"
#include "user/accelerators.h"
#include "user/resources_menu.h"

namespace resources {

class ResourceName {
 public:
  // A text, or a number passed through MAKEINTRESOURCE.
  ResourceName(const char* name);
  ResourceName(int number);

  // Whether `name` (a text or MAKEINTRESOURCE value, as the API receives it) names this one.
  bool Matches(LPCSTR name) const;

 private:
  std::string text_;
  WORD number_ = 0;
};

struct MenuItem {
  std::string text{};
  UINT id = 0;
  UINT flags = 0;               // MF_GRAYED, MF_CHECKED, MF_MENUBARBREAK, ...
  std::vector<MenuItem> items{};  // a popup's items (flags has MF_POPUP)
};

// MENUITEM "text", id [, flags]
MenuItem Item(std::string text, UINT id, UINT flags = 0);
// POPUP "text" { ... }
MenuItem Popup(std::string text, std::vector<MenuItem> items, UINT flags = 0);
// MENUITEM SEPARATOR
MenuItem Separator();

struct Menu {
  ResourceName name = 0;
  std::vector<MenuItem> items{};  // the menu bar
};

// key, command [, flags]: a character code, or with FVIRTKEY a virtual key.
struct Accelerator {
  WORD key = 0;
  WORD command = 0;
  BYTE flags = 0;
};

struct Accelerators {
  ResourceName name = 0;
  std::vector<Accelerator> entries{};
};

// CONTROL "text", id, "class", style, x, y, width, height (dialog units).
struct DialogControl {
  std::string text{};
  int id = 0;
  std::string className{};
  DWORD style = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// name DIALOG x, y, width, height; STYLE; CAPTION; FONT size, "face"; the controls.
struct Dialog {
  ResourceName name = 0;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  DWORD style = 0;
  std::string caption{};
  int fontSize = 0;      // 0: the system font
  std::string fontName{};
  std::vector<DialogControl> controls{};
};

struct IconColor {
  char key = ' ';
  COLORREF color = 0;
};

// A picture drawn in characters: each row is one line of pixels, each character one pixel
// coloured by its palette entry; a character missing from the palette is transparent.
struct Icon {
  ResourceName name = 0;
  std::vector<IconColor> palette{};
  std::vector<std::string> rows{};
};

struct StringEntry {
  UINT id = 0;
  std::string text{};  // Windows-1252
};

struct StringTable {
  std::vector<StringEntry> entries{};
};

// A kind of document the program opens when its file is named on the command line (our
// extension: no resource of Windows says this). The desktop offers the program for such files.
struct DocumentType {
  std::string mimeType{};     // "application/x-markolet": lower-case letters, digits, ".+-_"
  std::string pattern{};      // "*.mkl"
  std::string description{};  // Windows-1252
};

using Resource = std::variant<Menu, Accelerators, Dialog, Icon, StringTable, DocumentType>;

// Adds the resources to the program's set for as long as the object lives (a static object
// in the program's resources.cpp: for the whole run).
class Registration {
 public:
  Registration(std::initializer_list<Resource> resources);
  ~Registration();
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

 private:
  std::vector<const Resource*> registered_;
};

// The declarations as registered, for the modules that build on them (the dialog manager reads
// templates here); null when there is none of that name.
const Menu* FindMenu(LPCSTR name);
const Accelerators* FindAccelerators(LPCSTR name);
const Dialog* FindDialog(LPCSTR name);
const Icon* FindIcon(LPCSTR name);
// The text of string `id`, or null.
const std::string* FindString(UINT id);
// All the program's icons and document types, in the order declared.
std::vector<const Icon*> DeclaredIcons();
std::vector<const DocumentType*> DeclaredDocumentTypes();

}  // namespace resources
