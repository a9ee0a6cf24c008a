// Names beside a document file for the steps of a safe save: the new image is written under
// the temporary name, and the old file waits under the backup name until the new one is in place.
#pragma once

constexpr int SIBLING_NAME_SIZE = 128;

struct SiblingNames {
  char temporary[SIBLING_NAME_SIZE];
  char backup[SIBLING_NAME_SIZE];
};

// Same directory and base name as `path`, with the extensions MK$ and MK~, which no user file
// is expected to carry. 0 when `path` names no file.
int MakeSiblingNames(const char* path, SiblingNames& names);
