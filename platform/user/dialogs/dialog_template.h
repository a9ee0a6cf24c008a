// Reading a dialog template: the declaration a program gives (resources::Dialog) checked and
// turned into what the dialog manager creates, before any window is made. Everything a Win16
// template could not hold is refused here, so that creating a dialog meets no surprise.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "types.h"
#include "user/resources_script.h"

namespace dialogs {

// Where a window stands, in dialog units (or in pixels once mapped).
struct UnitRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

struct ControlLayout {
  std::string className;
  std::string text;  // for an SS_ICON static, the icon's resource name
  WORD id = 0;
  DWORD style = 0;  // always WS_CHILD, never WS_POPUP
  UnitRect place;
};

struct DialogLayout {
  DWORD style = 0;  // the window style, DS_ bits included
  DWORD exStyle = 0;
  UnitRect place;
  std::string caption;
  std::string fontFace;  // empty: the system font
  int fontPoints = 0;
  std::vector<ControlLayout> controls;
};

struct TemplateReading {
  std::optional<DialogLayout> layout;
  std::string error;  // why there is none
};

TemplateReading ReadTemplate(const resources::Dialog& declaration);

}  // namespace dialogs
