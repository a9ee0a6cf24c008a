// The common dialogs: Open and Save As with GetFileTitle, and the error they leave behind.
#pragma once

#include "commdlg/extended_error.h"
#include "commdlg/file_dialogs.h"
