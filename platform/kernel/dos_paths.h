// The DOS forms of host paths.
//
// Every host name has one DOS name in its directory, which it keeps while it exists: a valid
// 8.3 name stands for itself in upper case; any other name gets an alias (ALGEBR~1.MKL), kept in
// the directory's alias record once given. docs/files.md gives the rules.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kernel {

// The absolute DOS path (Windows-1252) of a host path (UTF-8, absolute or relative to the
// host's current directory), through the drive with the longest matching directory; a last
// component that does not exist yet is given when it is a valid 8.3 name.
std::optional<std::string> DosPathFromHost(std::string_view hostPathUtf8);

}  // namespace kernel
