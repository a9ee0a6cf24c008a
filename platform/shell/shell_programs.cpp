#include "shell/shell_programs.h"

#include <string>

#include "kernel/kernel.h"
#include "kernel/platform_programs.h"
#include "shell/help_viewer.h"
#include "shell/progman.h"
#include "shell/shell.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr char kHelpViewer[] = "WINHELP";

// WINHELP FILE shows the contents of the help file FILE, the first word of its command line,
// with no window that asked for it: the viewer stays until the user closes it. Without a file
// it shows how to use help. A file that cannot be shown gets the viewer's own message.
UINT StartHelpViewer(LPCSTR arguments, UINT show) {
  const std::string file = kernel::SplitCommandLine(arguments).program;
  if (file.empty()) WinHelp(0, nullptr, HELP_HELPONHELP, 0);
  else WinHelp(0, file.c_str(), HELP_CONTENTS, 0);
  if (HelpViewerWindow() != 0) ShowWindow(HelpViewerWindow(), static_cast<int>(show));
  return 33;
}

}  // namespace

void RegisterShellPrograms() {
  RegisterProgramManager();
  kernel::RegisterBuiltinProgram(kHelpViewer, StartHelpViewer);
}

HICON ShellProgramIcon(std::string_view name) { return name == kHelpViewer ? HelpViewerIcon() : HICON(0); }

}  // namespace shell
