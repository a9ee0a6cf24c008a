// A modal dialog of 20 controls, from DialogBox to its first painted frame: the template read,
// the font and its dialog units, the window and its controls made, WM_INITDIALOG, the paint
// and the frame handed to the backend.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "process/program_driver.h"
#include "win16.h"

namespace {

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

std::vector<resources::DialogControl> TwentyControls() {
  std::vector<resources::DialogControl> controls;
  for (int row = 0; row < 8; ++row) {
    const int y = 6 + row * 14;
    controls.push_back({"Field &" + std::to_string(row + 1) + ":", -1, "static", kChild | SS_LEFT, 6, y + 2, 40, 8});
    if (row < 6) {
      controls.push_back({"text", 100 + row, "edit", kChild | WS_BORDER | WS_TABSTOP, 50, y, 80, 12});
    } else {
      const DWORD kind = row == 6 ? BS_AUTOCHECKBOX : BS_AUTORADIOBUTTON;
      controls.push_back({"Choice", 100 + row, "button", kChild | kind | WS_TABSTOP, 50, y, 60, 10});
    }
  }
  controls.push_back({"OK", IDOK, "button", kChild | BS_DEFPUSHBUTTON | WS_TABSTOP, 140, 6, 40, 14});
  controls.push_back({"Cancel", IDCANCEL, "button", kChild | BS_PUSHBUTTON | WS_TABSTOP, 140, 24, 40, 14});
  controls.push_back({"Options", -1, "button", kChild | BS_GROUPBOX, 136, 44, 48, 40});
  controls.push_back({"&Sorted", 120, "listbox", kChild | WS_BORDER | LBS_SORT | WS_TABSTOP, 140, 90, 40, 30});
  return controls;
}

const resources::Registration kTemplates{
    resources::Dialog{.name = "TWENTY", .x = 10, .y = 10, .width = 190, .height = 126,
                      .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                      .caption = "Twenty Controls", .fontSize = 8, .fontName = "Helv", .controls = TwentyControls()},
};

BOOL Accept(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) EndDialog(dialog, wParam);
  return message == WM_INITDIALOG || message == WM_COMMAND;
}

int OpenTheDialog(HINSTANCE, HINSTANCE, LPSTR, int) { return DialogBox(HINSTANCE{1}, "TWENTY", nullptr, Accept); }

void BM_ModalDialogOf20ControlsToItsFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    // The driver returns when the program waits with its queue empty: the dialog painted and
    // presented.
    auto driver = std::make_unique<host::ProgramDriver>(OpenTheDialog, "");
    state.PauseTiming();
    driver->Key(VK_ESCAPE);
    driver.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ModalDialogOf20ControlsToItsFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
