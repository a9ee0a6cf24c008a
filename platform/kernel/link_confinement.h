// What a drive lets its symbolic links lead to. A drive's folder is a confinement: a link
// whose target, followed to its end, lies outside the folder (or leads nowhere) is not there
// for DOS, unless the drive's settings let its links out (kernel/drives.h). The whole host, Z:,
// has no outside.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "kernel/drive_table.h"

namespace kernel {

class LinkConfinement {
 public:
  // Links lead anywhere.
  LinkConfinement() = default;
  // Links must stay inside the folder of a drive whose settings do not let them out.
  static LinkConfinement OfDrive(int drive);

  // Whether DOS may see a host entry that lstat(2) described: no link, or one that leads inside.
  bool Admits(const std::filesystem::path& entry, const struct stat& linkInfo) const;
  bool Admits(const std::filesystem::path& entry) const;
  // Whether the file an open descriptor holds lies inside: the check after opening, for a
  // path whose links may have changed since it was looked up.
  bool Holds(int fd) const;

 private:
  struct Folder {
    std::filesystem::path root;                             // as the drive table has it
    mutable std::optional<std::filesystem::path> realRoot;  // found when first needed
  };

  explicit LinkConfinement(std::filesystem::path root)
      : folder_(std::make_shared<const Folder>(Folder{std::move(root), std::nullopt})) {}
  bool Inside(const std::filesystem::path& real) const;

  // Shared by the copies, which the kept directories and the targets resolved through them are.
  std::shared_ptr<const Folder> folder_;
};

}  // namespace kernel
