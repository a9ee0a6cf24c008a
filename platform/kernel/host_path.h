// Host paths as the DOS view builds them: absolute, joined with '/', held as plain strings,
// since a path object splits itself into components at every copy and join, which for the
// few joins of a resolution cost more than the lookups they serve.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// The last component: what follows the last '/'.
inline std::string_view HostFileName(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// All but the last component; "/" for an entry of the root.
inline std::string_view HostDirectoryPart(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return path.substr(0, slash == 0 ? 1 : slash);
}

inline std::string HostParentPath(std::string_view path) { return std::string(HostDirectoryPart(path)); }

inline void AppendHostName(std::string& path, std::string_view name) {
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
}

inline std::string HostPathJoin(std::string_view directory, std::string_view name) {
  std::string joined;
  joined.reserve(directory.size() + 1 + name.size());
  joined = directory;
  AppendHostName(joined, name);
  return joined;
}

}  // namespace kernel
