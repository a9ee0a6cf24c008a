// The drive table as the rest of the kernel reads it. Drive numbers are 0 = A.
#pragma once

#include <filesystem>
#include <optional>

namespace kernel {

inline constexpr int kDriveCount = 26;

// The drive's folder as the table holds it, until the table next changes.
const std::optional<std::filesystem::path>& DriveDirectory(int drive);

// Whether a drive's symbolic links may lead out of its folder.
enum class DriveLinks { StayInside, MayLeave };
DriveLinks LinksOfDrive(int drive);
char DriveLetter(int drive);
// The drive number of a letter in either case, or nullopt.
std::optional<int> DriveNumber(char letter);

}  // namespace kernel
