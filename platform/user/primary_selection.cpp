/*
 * Passes the primary selection to and from the backend, converting the text each way and keeping
 * no copy.
 */
#include "user/primary_selection.h"

#include "text/conversion.h"
#include "user/user_backend.h"

namespace user {

void OfferPrimarySelection(std::string_view ansi) {
  Backend().SetPrimarySelectionText(text::HostTextFromWindows(ansi));
}

std::string PrimarySelectionText() { return text::WindowsTextFromHost(Backend().PrimarySelectionText()); }

}  // namespace user
