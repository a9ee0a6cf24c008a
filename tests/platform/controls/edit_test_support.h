// What the edit control tests share: a program with one edit control, and reading its text
// and selection back.
#pragma once

#include <string>

#include "control_test_program.h"
#include "win16.h"

namespace controls_test {

inline constexpr int kEditId = 3;

struct Selection {
  int start = 0;
  int end = 0;
  bool operator==(const Selection&) const = default;
};

inline void PrintTo(const Selection& selection, std::ostream* out) {
  *out << "(" << selection.start << ", " << selection.end << ")";
}

inline std::string TextOf(HWND window) {
  char buffer[512] = {};
  GetWindowText(window, buffer, sizeof buffer);
  return buffer;
}

inline Selection SelectionOf(HWND edit) {
  const LRESULT selection = SendMessage(edit, EM_GETSEL, 0, 0);
  return Selection{LOWORD(selection), HIWORD(selection)};
}

// The width of `text` in the system font, which the controls of these tests show.
inline int WidthOf(HWND edit, const std::string& text) {
  const HDC dc = GetDC(edit);
  const int width = LOWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
  ReleaseDC(edit, dc);
  return width;
}

inline void Load(HWND edit, const std::string& text, int anchor, int caret) {
  SetWindowText(edit, text.c_str());
  SendMessage(edit, EM_SETSEL, 0, MAKELONG(static_cast<WORD>(anchor), static_cast<WORD>(caret)));
}

// A program with one edit control of `style` (besides WS_CHILD | WS_VISIBLE) at (10, 10),
// 200 x `height`, with the focus.
class EditProgram {
 public:
  explicit EditProgram(DWORD style, int height = 20)
      : program_([this, style, height](HWND parent) {
          edit_ = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | style, 10, 10, 200, height, parent,
                               static_cast<HMENU>(kEditId), 0, nullptr);
          SetFocus(edit_);
        }) {
    program_.Forget();
  }

  HWND edit() const { return edit_; }
  ControlTestProgram& program() { return program_; }
  host::ProgramDriver& driver() { return program_.driver(); }

 private:
  HWND edit_ = 0;
  ControlTestProgram program_;
};

}  // namespace controls_test
