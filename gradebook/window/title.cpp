/*
 * Builds the window title and the file message boxes around one document name, with a substitute
 * while FileTitle is empty.
 */
#include "gradebook/window/title.h"

#include "gradebook/document/grade_book_file.h"
#include "gradebook/window/main_window.h"

namespace {

constexpr int MESSAGE_SIZE = 78;
// The fixed words alone take 68 characters, and a whole path joins the file title.
constexpr int KEPT_COPY_MESSAGE_SIZE = 200;

LPCSTR DocumentName() { return FileTitle[0] ? FileTitle : "(untitled)"; }

}  // namespace

void UpdateTitle() {
  char title[MESSAGE_SIZE];
  wsprintf(title, "%s - %s", "Markolet", DocumentName());
  SetWindowText(MainWindow, title);
}

// `format` with the name filled in must fit MESSAGE_SIZE, NUL included.
void ShowFileMessage(LPCSTR format) {
  char message[MESSAGE_SIZE];
  wsprintf(message, format, DocumentName());
  MessageBox(MainWindow, message, "Markolet", MB_ICONEXCLAMATION | MB_OK);
}

void ShowKeptCopyMessage(LPCSTR keptPath) {
  char message[KEPT_COPY_MESSAGE_SIZE];
  wsprintf(message, "The last save of %s did not finish. A complete copy of it is kept as %s.", DocumentName(),
           keptPath);
  MessageBox(MainWindow, message, "Markolet", MB_ICONEXCLAMATION | MB_OK);
}
