/*
 * Runs a small program that makes one file dialog call, and lets a test act on its windows and
 * read them. Ask fills in a shared static request, Start runs AskForAFile under a new driver, and
 * the program leaves its result and error in that same request. The dialog and its controls are
 * looked up afresh at each use, so no window handle is kept from one program to the next.
 */
#include "file_dialog_fixture.h"

#include <cstdlib>
#include <cstring>

namespace commdlg_test {
namespace {

// The entry point has no parameter for the request, so it reads the shared one.
int AskForAFile(HINSTANCE, HINSTANCE, LPSTR, int) {
  FileRequest& request = Request();
  if (request.withOwner) {
    request.ofn.hwndOwner = CreateWindow("static", "Grades", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 640, 480, HWND{},
                                         HMENU{}, HINSTANCE{}, nullptr);
  }
  request.result = request.save ? GetSaveFileName(&request.ofn) : GetOpenFileName(&request.ofn);
  request.error = CommDlgExtendedError();
  // Asked here, while the program is still running, because a test only looks after it has ended.
  if (request.withOwner) request.ownerEnabledAfter = IsWindowEnabled(request.ofn.hwndOwner);
  return 0;
}

std::string WindowText(HWND window) {
  char text[512] = "";
  GetWindowText(window, text, sizeof text);
  return text;
}

}  // namespace

FileRequest& Request() {
  static FileRequest request;
  return request;
}

void FileDialogs::SetUp() {
  // mkdtemp writes the final name over the X's, so this must be a writable array.
  char pattern[] = "/tmp/win16-filedlg-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  root_ = pattern;
  std::filesystem::create_directories(Home());
  ::setenv("HOME", Home().c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
  ::unsetenv("WIN16_DRIVES");
  ::unsetenv("WIN16_DRIVE_C");
  // Follows the environment changes, so that nothing it reads from them is stale.
  kernel::ResetDrives();
  Request() = FileRequest{};
}

void FileDialogs::TearDown() {
  // Ends the program before the directory it works in is deleted.
  driver_.reset();
  std::filesystem::remove_all(root_);
}

OPENFILENAME& FileDialogs::Ask(bool save, DWORD flags) {
  FileRequest& request = Request();
  // Clears the whole request, so a test must make its own changes after Ask and before Start. The
  // pointers set below aim into the static request and stay good after this returns.
  request = FileRequest{};
  request.save = save;
  OPENFILENAME& ofn = request.ofn;
  ofn.lpstrFilter = kGradeBookFilter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = request.file;
  ofn.nMaxFile = sizeof request.file;
  ofn.lpstrFileTitle = request.title;
  ofn.nMaxFileTitle = sizeof request.title;
  ofn.lpstrDefExt = "mkl";
  ofn.Flags = flags;
  return ofn;
}

void FileDialogs::Start() {
  driver_.reset();  // one program at a time: the one before ends with its backend
  // Assignment alone would build the new driver before destroying the old one, hence the separate
  // reset.
  driver_ = std::make_unique<host::ProgramDriver>(AskForAFile, "");
}

void FileDialogs::WriteHostFile(std::string_view relative, std::string_view contents) const {
  const auto path = Home() / relative;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << contents;
}

void FileDialogs::MakeHostDirectory(std::string_view relative) const {
  std::filesystem::create_directories(Home() / relative);
}

HWND FileDialogs::Dialog() const {
  const char* caption = Request().ofn.lpstrTitle ? Request().ofn.lpstrTitle : Request().save ? "Save As" : "Open";
  // The message boxes share the dialog's caption; the dialog is the one with a File Name box.
  for (HWND window = FindWindow("#32770", caption); window != HWND{}; window = GetWindow(window, GW_HWNDNEXT)) {
    if (GetDlgItem(window, commdlg::kFileNameEdit) != HWND{}) return window;
  }
  return HWND{};
}

HWND FileDialogs::MessageShowing() const {
  const HWND active = GetActiveWindow();
  // A message box is known by its text control and by being active in place of the dialog.
  const bool box = active != Dialog() && GetDlgItem(active, MESSAGE_BOX_TEXT_ID) != HWND{};
  return box ? active : HWND{};
}

std::string FileDialogs::MessageText() const { return WindowText(GetDlgItem(MessageShowing(), MESSAGE_BOX_TEXT_ID)); }

std::string FileDialogs::Text(int id) const { return WindowText(Item(id)); }

std::vector<std::string> FileDialogs::ListItems(int id) const {
  std::vector<std::string> items;
  const auto count = SendMessage(Item(id), LB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessage(Item(id), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

std::vector<std::string> FileDialogs::ComboItems(int id) const {
  std::vector<std::string> items;
  const auto count = SendMessage(Item(id), CB_GETCOUNT, 0, 0);
  for (int i = 0; i < count; ++i) {
    char text[256] = "";
    SendMessage(Item(id), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.emplace_back(text);
  }
  return items;
}

void FileDialogs::Enter(std::string_view name) {
  SetFocus(Item(commdlg::kFileNameEdit));
  // The low word is the start and the high word the end, so 0 to 0xFFFF selects the whole text and
  // typing replaces it.
  SendMessage(Item(commdlg::kFileNameEdit), EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
  Driver().Type(name);
  Driver().Key(VK_RETURN);
}

}  // namespace commdlg_test
