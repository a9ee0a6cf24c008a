// A grade book file is the document image byte for byte (.mkl, no header).
#pragma once

#include "win16.h"

constexpr int FILE_PATH_SIZE = 80;
constexpr int FILE_TITLE_SIZE = 14;

// The document's file; both empty for an untitled document.
extern char FilePath[FILE_PATH_SIZE];
extern char FileTitle[FILE_TITLE_SIZE];

// Loads the file over `image` from its first byte. 1 loaded; 0 when the file cannot be opened,
// its length cannot be found or it is longer than `capacity` (the image is then untouched).
// A file shorter than the image leaves the rest of the image as the caller prepared it.
int ReadGradeBookFile(LPVOID image, UINT capacity, LPCSTR path);

// Writes `length` bytes of `image` as the whole file. 1 written, 0 not. At every moment the
// file's name holds the whole previous file or the whole new one, so a failed or interrupted
// save leaves it as it was; the file keeps its name, link, owner and permissions.
int WriteGradeBookFile(const void* image, UINT length, LPCSTR path);
