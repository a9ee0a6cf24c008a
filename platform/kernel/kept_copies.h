// Where a rewrite in place keeps its complete copy until the rewrite is on the disk: the folder
// KEPT of drive C: (the user's own data), one name per file, made of a hash of the file's host
// path and its DOS extension (C:\KEPT\1A2B3C4D.MKL), so that the copy of a file is found
// again from the file's name alone.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kernel {

struct KeptCopyPlace {
  std::filesystem::path host;
  std::string dosPath;
};

// `file` is a host path with every link followed, `dosName` its DOS name. Nullopt when C: is
// not mapped.
std::optional<KeptCopyPlace> KeptCopyOf(const std::filesystem::path& file, std::string_view dosName);

// The host folder of the kept copies, made (private to the user) when missing.
bool MakeKeptCopyFolder(const KeptCopyPlace& place);

}  // namespace kernel
