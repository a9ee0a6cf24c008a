// The WIN.INI a Windows directory starts with, as Setup once wrote it: the documents that the
// platform's own programs open ([extensions], read by the shell's FindExecutable and
// ShellExecute). A WIN.INI that exists is never touched, whatever it holds.
#pragma once

#include <filesystem>

namespace kernel {

// Puts the default WIN.INI into `windowsFolder` when it has none. Several processes starting at
// once all see either no file or the whole one.
void PlaceDefaultWinIni(const std::filesystem::path& windowsFolder);

}  // namespace kernel
