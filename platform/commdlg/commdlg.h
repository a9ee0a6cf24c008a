// The common dialogs: Open and Save As with GetFileTitle, Print, and the error they leave behind.
#pragma once

#include "commdlg/extended_error.h"
#include "commdlg/file_dialogs.h"
#include "commdlg/print_dialogs.h"
