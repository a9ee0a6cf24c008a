/*
 * Loads the installer's string resources and shows them in message boxes without owner. The box
 * functions load into buffers of their own and so leave TextScratch alone.
 */
#include "install/installer_texts.h"

#include "install/install_ids.h"
#include "install/installer_globals.h"

LPSTR LoadText(UINT id, LPSTR buffer) {
  // Texts loaded without a buffer share TextScratch, so each such load overwrites the text of the
  // one before.
  if (buffer == nullptr) buffer = TextScratch;
  if (LoadString(InstallerInstance, id, buffer, TEXT_SCRATCH_SIZE) == 0) buffer[0] = '\0';
  return buffer;
}

namespace {

int InstallErrorBox(UINT textId, UINT style) {
  char text[TEXT_SCRATCH_SIZE];
  char caption[TEXT_SCRATCH_SIZE];
  return MessageBox(0, LoadText(textId, text), LoadText(TEXT_INSTALL_ERROR, caption), MB_SYSTEMMODAL | style);
}

}  // namespace

BOOL ConfirmBox(UINT textId) {
  return InstallErrorBox(textId, MB_DEFBUTTON2 | MB_ICONEXCLAMATION | MB_YESNO) == IDYES;
}

void ErrorBox(UINT textId) { InstallErrorBox(textId, MB_ICONEXCLAMATION); }

void SetupMessage(UINT textId, UINT style) {
  char text[TEXT_SCRATCH_SIZE];
  MessageBox(0, LoadText(textId, text), SETUP_CAPTION, style);
}

void ShowWaitCursor() { SetCursor(LoadCursor(0, IDC_WAIT)); }
void ShowArrowCursor() { SetCursor(LoadCursor(0, IDC_ARROW)); }
