/*
 * Checks the clipboard calls against a headless host: text conversion in both directions,
 * ownership of the memory blocks, the order of formats and the rule that one window at a time has
 * it open. Each test installs a fresh backend, and sets or reads data between OpenClipboard and
 * CloseClipboard.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "backend/headless_backend.h"
#include "kernel/memory.h"
#include "user/clipboard.h"

namespace {

class ServicesClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<host::HeadlessBackend>();
    // The pointer is taken before ownership moves to InstallBackend; the fixture only borrows it.
    host_ = backend.get();
    host::InstallBackend(std::move(backend));
  }

  static HGLOBAL TextBlock(const char* text) {
    // One byte more than the text, for the terminator strcpy writes. The block is unlocked before
    // it is returned, and once SetClipboardData accepts it, the clipboard frees it.
    const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(std::strlen(text) + 1));
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
  }

  static std::string TextOf(HANDLE block) {
    // The string copies the text while the block is still locked.
    const std::string text = static_cast<const char*>(GlobalLock(block));
    GlobalUnlock(block);
    return text;
  }

  host::HeadlessBackend* host_ = nullptr;
};

TEST_F(ServicesClipboard, TextGoesToTheHostAsUtf8WithLineFeeds) {
  ASSERT_TRUE(OpenClipboard(0));
  ASSERT_TRUE(EmptyClipboard());
  // In Windows-1252, E9 is an accented e and 80 the euro sign. They become two and three bytes of
  // UTF-8, and each CR LF becomes a single LF.
  const HGLOBAL block = TextBlock("Caf\xE9\r\n\x80 5\r\n");
  EXPECT_EQ(SetClipboardData(CF_TEXT, block), block);
  EXPECT_EQ(GetClipboardData(CF_TEXT), block) << "the program reads back its own block";
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(host_->ClipboardText(), "Caf\xC3\xA9\n\xE2\x82\xAC 5\n");
}

TEST_F(ServicesClipboard, HostTextArrivesAsWindows1252WithCrLf) {
  // The lone LF must gain a CR, while the CR LF already there must not get a second one.
  host_->SetClipboardText("Zwei\nZeilen \xC3\xBC\r\nund \xE2\x82\xAC");
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(CountClipboardFormats(), 1);
  ASSERT_TRUE(OpenClipboard(0));
  const HANDLE block = GetClipboardData(CF_TEXT);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(TextOf(block), "Zwei\r\nZeilen \xFC\r\nund \x80");
  EXPECT_EQ(GetClipboardData(CF_TEXT), block) << "asked again, the same block";
  EXPECT_EQ(GetClipboardOwner(), nullptr) << "another application owns it";
  CloseClipboard();

  host_->SetClipboardText("");
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT)) << "the host's clipboard was emptied";
}

TEST_F(ServicesClipboard, TheClipboardFreesTheBlocksItWasGiven) {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  const HGLOBAL first = TextBlock("first");
  const HGLOBAL second = TextBlock("second");
  SetClipboardData(CF_TEXT, first);
  SetClipboardData(CF_TEXT, second);
  // A size of 0 shows that the handle no longer names a block.
  EXPECT_EQ(GlobalSize(first), 0u) << "replaced, so freed";
  EXPECT_EQ(TextOf(GetClipboardData(CF_TEXT)), "second");
  EmptyClipboard();
  EXPECT_EQ(GlobalSize(second), 0u) << "emptied, so freed";
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_EQ(host_->ClipboardText(), "");
  CloseClipboard();
}

TEST_F(ServicesClipboard, FormatsAreListedInTheOrderTheyWereSet) {
  ASSERT_TRUE(OpenClipboard(0));
  EmptyClipboard();
  SetClipboardData(CF_TEXT, TextBlock("text"));
  SetClipboardData(CF_SYLK, TextBlock("ID;P"));
  EXPECT_EQ(CountClipboardFormats(), 2);
  // Passing 0 starts the list, each format leads to the next, and 0 comes back at the end.
  EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), CF_SYLK);
  EXPECT_EQ(EnumClipboardFormats(CF_SYLK), 0u);
  EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
  CloseClipboard();
}

TEST_F(ServicesClipboard, CallsNeedTheClipboardOpenAndOneOpenerAtATime) {
  EXPECT_FALSE(EmptyClipboard());
  EXPECT_EQ(SetClipboardData(CF_TEXT, TextBlock("x")), nullptr);
  EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);
  EXPECT_FALSE(CloseClipboard());

  // The test made no windows for these handles; it matters only that they differ.
  ASSERT_TRUE(OpenClipboard(HWND{0x1234}));
  EXPECT_FALSE(OpenClipboard(HWND{0x4321})) << "another window has it open";
  EXPECT_EQ(GetOpenClipboardWindow(), HWND{0x1234});
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(OpenClipboard(HWND{0x4321}));
  CloseClipboard();
}

}  // namespace
