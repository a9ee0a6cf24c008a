/*
 * Declares a small program's menu, keys, dialogs, icon and strings as C++ objects and checks what
 * the Windows resource calls hand back for them. The namespace-scope registration is built before
 * the tests run, and the tests reach it through lookups by instance, name and type. Menus and
 * icons are then changed, drawn and destroyed to show who owns them: a loaded menu is its caller's
 * own, a loaded icon is shared. Expected numbers are counted from the declarations, so the two
 * must change together.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gdi/gdi.h"
#include "user/resources.h"
#include "user/resources_icons.h"

namespace {

constexpr HINSTANCE kProgram{1};

// No test names this object; constructing it is what makes the resources findable. Lengths,
// positions and states below depend on it: "&Task Weight\tCtrl+W" counts 12 + 1 + 6 = 19
// characters, the tab being one.
const resources::Registration kResources{
    resources::Menu{"TestMenu", {
        resources::Popup("&File", {
            resources::Item("&New", 1),
            resources::Separator(),
            resources::Item("E&xit", 7, MF_GRAYED),
        }),
        resources::Popup("&Options", {
            resources::Item("&Task Weight\tCtrl+W", 14, MF_CHECKED),
        }),
    }},
    resources::Accelerators{"TESTKEYS", {{23, 14, FNOINVERT}, {20, 15}}},
    resources::Dialog{.name = 11, .width = 200, .height = 80, .caption = "Numbered",
                      .controls = {{"OK", 1, "button", 0, 10, 60, 40, 14}}},
    resources::Dialog{.name = "CATBOX", .caption = "Named"},
    resources::Dialog{.name = "\xC9L\xC8VES", .caption = "Accented"},
    resources::Icon{"SMILE", {{'k', RGB(0, 0, 0)}, {'y', RGB(255, 255, 0)}}, {
        ".yy.",
        "ykky",
        ".yy",
    }},
    resources::StringTable{{{317, "Copying %s"}, {433, "Install Error"}}},
};

// The size includes the terminating null, so size 5 leaves room for the four characters of "Copy"
// and size 11 just holds all ten of "Copying %s". The result is the number of characters copied,
// without the null.
TEST(ServicesResources, LoadStringCopiesAtMostSizeMinusOneCharacters) {
  struct Case {
    int size;
    const char* expected;
    int length;
  };
  for (const Case& c : {Case{1, "", 0}, Case{5, "Copy", 4}, Case{11, "Copying %s", 10},
                        Case{128, "Copying %s", 10}}) {
    // One byte more than the largest size tried, so that buffer[128] in the last case is still
    // inside the array.
    char buffer[129];
    // The filler makes a stray write visible: with size 5 the text and its null take bytes 0 to 4,
    // and byte 5 must still be 'x'.
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    EXPECT_EQ(LoadString(kProgram, 317, buffer, c.size), c.length) << c.size;
    EXPECT_STREQ(buffer, c.expected) << c.size;
    EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer of " << c.size;
  }
}

// Starting from "stale" shows that a failed load writes an empty text over the old one. A size of
// 0 has no room even for the null, so 0 comes back although string 317 exists.
TEST(ServicesResources, LoadStringOfAMissingIdGivesAnEmptyText) {
  char buffer[16] = "stale";
  EXPECT_EQ(LoadString(kProgram, 999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(LoadString(kProgram, 317, buffer, 0), 0);
  EXPECT_EQ(LoadString(0, 317, buffer, sizeof buffer), 0) << "instance 0 holds only the system's resources";
}

TEST(ServicesResources, NamesMatchWithoutRegardToCaseAndNumbersByMakeIntResource) {
  const struct {
    LPCSTR name;
    const char* caption;
  } cases[] = {{"catbox", "Named"}, {"CatBox", "Named"}, {MAKEINTRESOURCE(11), "Numbered"}, {"#11", "Numbered"}};
  for (const auto& c : cases) {
    const HRSRC found = FindResource(kProgram, c.name, RT_DIALOG);
    ASSERT_NE(found, nullptr) << c.caption;
    // The locked data is read as a resources::Dialog, not as a packed dialog template, so the cast
    // must match the type asked of FindResource.
    const auto* dialog = static_cast<const resources::Dialog*>(LockResource(LoadResource(kProgram, found)));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, c.caption);
  }
  EXPECT_EQ(FindResource(kProgram, "CATBOXES", RT_DIALOG), nullptr);
  EXPECT_EQ(FindResource(kProgram, "CATBOX", RT_MENU), nullptr) << "a name is found only with its type";
  EXPECT_EQ(FindResource(kProgram, "11", RT_DIALOG), nullptr) << "a number is named by MAKEINTRESOURCE or #";
  EXPECT_EQ(resources::FindDialog(MAKEINTRESOURCE(11))->controls.at(0).className, "button");
}

// The accented letters are 0xC9 and 0xC8 as capitals, 0xE9 and 0xE8 as small letters, so folding A
// to Z alone would miss the match. The escapes end where intended because the letters after them,
// L and V in either case, are not hex digits.
TEST(ServicesResources, NamesMatchWithoutRegardToCaseInWindows1252) {
  const HRSRC found = FindResource(kProgram, "\xE9l\xE8ves", RT_DIALOG);
  ASSERT_NE(found, nullptr);
  const auto* dialog = static_cast<const resources::Dialog*>(LockResource(LoadResource(kProgram, found)));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->caption, "Accented");
}

TEST(ServicesResources, LoadMenuBuildsTheDeclaredTree) {
  const HMENU menu = LoadMenu(kProgram, "testmenu");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  const HMENU file = GetSubMenu(menu, 0);
  const HMENU options = GetSubMenu(menu, 1);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 0), 1);
  EXPECT_EQ(GetMenuState(file, 1, MF_BYPOSITION), MF_SEPARATOR);
  // The count goes in the high byte and the flags in the low one: three items with MF_POPUP (0x10)
  // give 0x310.
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), (3u << 8) | MF_POPUP) << "a popup gives its item count";
  EXPECT_EQ(GetMenuItemID(menu, 0), 0xFFFF);

  char text[32];
  EXPECT_EQ(GetMenuString(menu, 14, text, sizeof text, MF_BYCOMMAND), 19) << "found below the menu bar";
  EXPECT_STREQ(text, "&Task Weight\tCtrl+W");
  EXPECT_EQ(GetMenuState(menu, 14, MF_BYCOMMAND), MF_CHECKED);
  EXPECT_EQ(GetMenuState(menu, 7, MF_BYCOMMAND), MF_GRAYED);

  // FindCommand reports the menu that directly holds the item, here the Options popup and the
  // position inside it, not a position on the bar.
  const auto place = menus::FindCommand(menu, 14);
  ASSERT_TRUE(place.has_value());
  EXPECT_EQ(place->menu, options);
  EXPECT_EQ(place->position, 0);
  EXPECT_FALSE(menus::FindCommand(menu, 99).has_value());

  EXPECT_NE(LoadMenu(kProgram, "TESTMENU"), menu) << "each load is a menu of its own";
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(IsMenu(file)) << "destroying a menu destroys its popups";
  EXPECT_EQ(GetMenuItemCount(menu), -1);
  EXPECT_EQ(LoadMenu(kProgram, "NOMENU"), nullptr);
}

// Each call returns just the group of flags it changes: item 14 starts out checked, yet
// EnableMenuItem answers MF_ENABLED for it.
TEST(ServicesResources, MenuItemStatesChangeAndReportTheirPreviousState) {
  const HMENU menu = LoadMenu(kProgram, "TestMenu");
  EXPECT_EQ(EnableMenuItem(menu, 14, MF_BYCOMMAND | MF_GRAYED), static_cast<int>(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(menu, 14, MF_BYCOMMAND | MF_ENABLED), static_cast<int>(MF_GRAYED));
  EXPECT_EQ(CheckMenuItem(menu, 14, MF_BYCOMMAND | MF_UNCHECKED), static_cast<int>(MF_CHECKED));
  EXPECT_EQ(GetMenuState(menu, 14, MF_BYCOMMAND), MF_ENABLED | MF_UNCHECKED);
  EXPECT_EQ(EnableMenuItem(menu, 1, MF_BYPOSITION | MF_DISABLED), static_cast<int>(MF_ENABLED)) << "a popup";
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYPOSITION) & 0xFF, MF_POPUP | MF_DISABLED);
  EXPECT_EQ(EnableMenuItem(menu, 99, MF_BYCOMMAND | MF_GRAYED), -1);
  EXPECT_EQ(GetMenuState(menu, 5, MF_BYPOSITION), 0xFFFF);
}

TEST(ServicesResources, MenusAreBuiltAndChangedItemByItem) {
  const HMENU bar = CreateMenu();
  const HMENU popup = CreatePopupMenu();
  ASSERT_TRUE(AppendMenu(popup, MF_STRING, 201, "&Insert"));
  ASSERT_TRUE(AppendMenu(popup, MF_STRING, 202, "&Delete"));
  // The popup becomes 201, separator, 202, which is why command 202 is looked for at position 2
  // below.
  ASSERT_TRUE(InsertMenu(popup, 202, MF_BYCOMMAND | MF_SEPARATOR, 0, nullptr)) << "before command 202";
  ASSERT_TRUE(AppendMenu(bar, MF_POPUP, static_cast<UINT>(popup), "&Student"));
  EXPECT_FALSE(AppendMenu(bar, MF_POPUP, 0x1234, "&Broken")) << "a popup must be a menu";
  EXPECT_EQ(GetMenuItemID(popup, 2), 202);
  // Called on the bar, yet it changes the item inside the popup, since a command is searched for
  // in the popups as well.
  EXPECT_TRUE(ModifyMenu(bar, 202, MF_BYCOMMAND | MF_GRAYED, 203, "&Remove"));
  EXPECT_EQ(GetMenuItemID(popup, 2), 203);
  EXPECT_EQ(GetMenuState(bar, 203, MF_BYCOMMAND), MF_GRAYED);
  EXPECT_TRUE(RemoveMenu(bar, 0, MF_BYPOSITION));
  EXPECT_TRUE(IsMenu(popup)) << "RemoveMenu keeps the popup";
  EXPECT_TRUE(AppendMenu(bar, MF_POPUP, static_cast<UINT>(popup), "&Student"));
  EXPECT_TRUE(DeleteMenu(bar, 0, MF_BYPOSITION));
  EXPECT_FALSE(IsMenu(popup)) << "DeleteMenu destroys it";
  EXPECT_EQ(GetMenuItemCount(bar), 0);
  EXPECT_FALSE(DeleteMenu(bar, 0, MF_BYPOSITION));
}

TEST(ServicesResources, AcceleratorTablesLoadByName) {
  EXPECT_NE(LoadAccelerators(kProgram, "TestKeys"), nullptr);
  EXPECT_EQ(LoadAccelerators(kProgram, "Missing"), nullptr);
  EXPECT_EQ(LoadAccelerators(0, "TestKeys"), nullptr);
}

// Rows are stored one after another, as wide as the longest, so pixel (x, y) is at y * 4 + x:
// index 5 is the second 'k' column's left neighbour in row 1, itself a 'k', and 11 is the missing
// fourth pixel of row 2.
TEST(ServicesResources, DeclaredIconKeepsItsPixelsAndTransparency) {
  const HICON icon = LoadIcon(kProgram, "smile");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(LoadIcon(kProgram, "SMILE"), icon) << "loading again shares the icon";
  const resources::IconImage* image = resources::IconPixels(icon);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 4);
  EXPECT_EQ(image->height, 3);
  EXPECT_FALSE(image->pixels[0].has_value());
  EXPECT_EQ(image->pixels[1], RGB(255, 255, 0));
  EXPECT_EQ(image->pixels[5], RGB(0, 0, 0));
  EXPECT_FALSE(image->pixels[11].has_value()) << "a short row is transparent where it ends";
  EXPECT_EQ(LoadIcon(kProgram, "FROWN"), nullptr);
}

// Drawn at (2, 1), so bitmap point (x, y) shows icon pixel (x - 2, y - 1): (3, 2) is the 'k' at
// (1, 1) and (5, 3) the missing end of the short row. The points (1, 2) and (2, 4) lie just
// outside the icon.
TEST(ServicesResources, DrawIconPaintsItsPixelsAndLeavesTransparentOnesAlone) {
  const HDC dc = CreateCompatibleDC(0);
  // In colour: a bitmap made for the memory DC itself would be monochrome.
  const HBITMAP bitmap = CreateBitmap(8, 8, 1, 24, nullptr);
  SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, 8, 8, WHITENESS);
  ASSERT_TRUE(DrawIcon(dc, 2, 1, LoadIcon(kProgram, "SMILE")));
  const struct {
    int x;
    int y;
    COLORREF color;
  } cases[] = {{2, 1, RGB(255, 255, 255)}, {3, 1, RGB(255, 255, 0)}, {3, 2, RGB(0, 0, 0)},
               {5, 3, RGB(255, 255, 255)}, {1, 2, RGB(255, 255, 255)}, {2, 4, RGB(255, 255, 255)}};
  for (const auto& c : cases) EXPECT_EQ(GetPixel(dc, c.x, c.y), c.color) << c.x << ", " << c.y;
  EXPECT_FALSE(DrawIcon(dc, 0, 0, HICON{0x1234}));
  // The DC goes first, as a bitmap cannot be deleted while it is selected into one.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

// A made icon of 3 by 2: rows of 16-bit words, colour where the mask is 0, transparent where
// it is 1 whatever the colour bits say.
TEST(ServicesResources, CreatedIconHasItsBitsAndIsFreedByItsMaker) {
  // The top three bits of a row's first byte matter: 010 makes the middle pixel of row 0
  // transparent, 101 the outer two of row 1.
  const BYTE mask[] = {0b01000000, 0, 0b10100000, 0};
  // Three pixels take 9 bytes, padded to 10 for whole words, with blue first: 0, 0, 255 is red.
  // The 9, 9, 9 sits under a set mask bit and must not show.
  const BYTE colors[] = {0, 0, 255, 9, 9, 9, 255, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0};
  const BYTE white[] = {0b10000000, 0, 0, 0};
  struct Case {
    const char* what;
    BYTE bitsPerPixel;
    const BYTE* colorBits;
    std::vector<std::optional<COLORREF>> pixels;
  };
  for (const Case& c : {Case{"in colour", 24, colors, {RGB(255, 0, 0), std::nullopt, RGB(0, 0, 255), std::nullopt,
                                                        RGB(0, 255, 0), std::nullopt}},
                        Case{"black and white", 1, white, {RGB(255, 255, 255), std::nullopt, RGB(0, 0, 0), std::nullopt,
                                                           RGB(0, 0, 0), std::nullopt}}}) {
    const HICON icon = CreateIcon(kProgram, 3, 2, 1, c.bitsPerPixel, mask, c.colorBits);
    const resources::IconImage* image = resources::IconPixels(icon);
    ASSERT_NE(image, nullptr) << c.what;
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->pixels, c.pixels) << c.what;
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(resources::IconPixels(icon), nullptr) << c.what;
    EXPECT_FALSE(DestroyIcon(icon));
  }
  EXPECT_EQ(CreateIcon(kProgram, 3, 2, 1, 8, mask, colors), nullptr);
  EXPECT_EQ(CreateIcon(kProgram, 3, 2, 1, 24, mask, nullptr), nullptr);
  EXPECT_EQ(CreateIcon(kProgram, 0, 2, 1, 24, mask, colors), nullptr);
  EXPECT_EQ(CreateIcon(kProgram, 257, 2, 1, 24, mask, colors), nullptr);
  const HICON loaded = LoadIcon(kProgram, "SMILE");
  // The call reports success for a shared icon too, so the pixels have to be looked at to see that
  // it is still there.
  EXPECT_TRUE(DestroyIcon(loaded));
  EXPECT_NE(resources::IconPixels(loaded), nullptr) << "a loaded icon is shared and stays";
}

TEST(ServicesResources, SystemIconsAndCursorsComeFromInstanceZero) {
  for (LPCSTR id : {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK}) {
    const HICON icon = LoadIcon(0, id);
    ASSERT_NE(icon, nullptr);
    const resources::IconImage* image = resources::IconPixels(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 32);
    EXPECT_FALSE(image->pixels.front().has_value()) << "the corner is transparent";
    // Row 16, column 16 of a 32 by 32 icon, at index 528.
    EXPECT_TRUE(image->pixels[16 * 32 + 16].has_value()) << "the shape covers the middle";
  }
  EXPECT_NE(LoadIcon(0, IDI_HAND), LoadIcon(0, IDI_QUESTION));
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(1)), nullptr);

  const HCURSOR arrow = LoadCursor(0, IDC_ARROW);
  EXPECT_NE(arrow, nullptr);
  EXPECT_EQ(LoadCursor(0, IDC_ARROW), arrow);
  EXPECT_NE(LoadCursor(0, IDC_WAIT), arrow);
  EXPECT_EQ(LoadCursor(0, MAKEINTRESOURCE(7)), nullptr);
  EXPECT_EQ(LoadCursor(kProgram, "NOCURSOR"), nullptr);
}

}  // namespace
