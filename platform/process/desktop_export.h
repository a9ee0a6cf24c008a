// What a program shows of itself to the host's desktop, written out on request (the process
// flag --export-desktop DIR) so that Program Manager can put it on the desktop without running
// the program as itself: its icons and the kinds of document it opens.
#pragma once

#include <filesystem>
#include <string>

namespace host {

// Writes into `folder` (which must exist) icon-0.png, icon-1.png, ... for the program's icons
// in the order declared, with their transparency, and "types": one line for each document
// type it declares, the MIME type, the file-name pattern and the description (UTF-8),
// separated by tabs. For one of the platform's own programs (`platformProgram`, its name as
// registered; empty for this executable's) the icon it shows, if any, and no types. False when
// a file cannot be written.
bool ExportDesktopFiles(const std::filesystem::path& folder, const std::string& platformProgram);

}  // namespace host
