// PrintDlg: the Print dialog, its Setup dialog with the list of printers, and the printer DC
// it gives back, whose "PDF file" printer asks for its file when the document starts.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "commdlg/commdlg_state.h"
#include "commdlg/extended_error.h"
#include "commdlg/file_dialogs.h"
#include "commdlg/print_dialog_template.h"
#include "commdlg/print_dialogs.h"
#include "gdi/printer_dc.h"
#include "kernel/dos_path_resolver.h"
#include "print/printers.h"
#include "user/controls/controls.h"
#include "user/dialogs/dialog_create.h"
#include "user/dialogs/dialogs.h"
#include "user/dialogs/modal_loop.h"
#include "user/message_box.h"
#include "user/user.h"

namespace commdlg {
namespace {

// The message in AcceptPrint spells this limit out as text, so the two must change together.
constexpr UINT kMostCopies = 999;
// Any one of these flags makes RecordError fail the call before a dialog is created.
constexpr DWORD kUnsupportedTemplates = PD_ENABLEPRINTTEMPLATE | PD_ENABLESETUPTEMPLATE |
                                        PD_ENABLEPRINTTEMPLATEHANDLE | PD_ENABLESETUPTEMPLATEHANDLE;
// Cleared together before the user's choice is stored; neither bit set means all pages, as
// PD_ALLPAGES is 0.
constexpr DWORD kRangeFlags = PD_SELECTION | PD_PAGENUMS;

// What the two dialogs share while they run.
struct Choice {
  // The caller's own record: AcceptPrint writes the user's choices straight into it.
  PRINTDLG& pd;
  std::vector<print::Printer> printers;
  // Index into `printers`. 0 is also the default printer, so "default" and "the first one" cannot
  // be told apart later.
  std::size_t printer = 0;
};

// Two entries exist while Setup is open over Print, both pointing to the one Choice. The pointers
// are borrowed from PrintDlg's stack, so RunDialog must take an entry out before PrintDlg returns.
struct RunningPrintDialogs {
  std::vector<std::pair<HWND, Choice*>> dialogs;
};

RunningPrintDialogs& Running() { return Commdlg().printDialogs.Get<RunningPrintDialogs>(); }

// Null for a message that arrives before WM_INITDIALOG has registered the window; the dialog
// procedures then answer FALSE.
Choice* FindRunning(HWND dialog) {
  for (const auto& [window, choice] : Running().dialogs) {
    if (window == dialog) return choice;
  }
  return nullptr;
}

// Returns -1 when the dialog cannot be created, otherwise the value given to EndDialog. The Choice
// travels as the creation parameter and comes back in WM_INITDIALOG's lParam.
int RunDialog(const resources::Dialog& declaration, HWND owner, DialogProc procedure, Choice& choice) {
  const HWND dialog =
      dialogs::CreateHidden(choice.pd.hInstance, declaration, owner, procedure, reinterpret_cast<LPARAM>(&choice));
  if (dialog == HWND{}) return -1;
  const int result = dialogs::RunModal(dialog, dialogs::KeptAway::Owner);
  // Erased by window, so closing Setup leaves the entry of the Print dialog beneath it in place.
  std::erase_if(Running().dialogs, [dialog](const auto& entry) { return entry.first == dialog; });
  return result;
}

// The dialog's choice, registered on WM_INITDIALOG.
Choice* ChoiceOf(HWND dialog, UINT message, LPARAM lParam) {
  // Registering comes before the lookup so that WM_INITDIALOG itself already finds its choice.
  if (message == WM_INITDIALOG) Running().dialogs.emplace_back(dialog, reinterpret_cast<Choice*>(lParam));
  return FindRunning(dialog);
}

// Changes the shared choice only on OK, so Cancel keeps the printer chosen before.
BOOL SetupProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Choice* choice = ChoiceOf(dialog, message, lParam);
  if (choice == nullptr) return FALSE;
  const HWND list = GetDlgItem(dialog, kPrinterList);
  if (message == WM_INITDIALOG) {
    // front() relies on PrintDlg having turned away an empty printer list.
    SetDlgItemText(dialog, kDefaultPrinterName, ("(currently " + choice->printers.front().name + ")").c_str());
    // Names are added in the order of `printers`, and the template's combo box has no sorting
    // style, so a list index is also an index into `printers`.
    for (const print::Printer& printer : choice->printers) {
      SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.name.c_str()));
    }
    SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(choice->printer), 0);
    // Printer 0 is shown as the default, even when it was last picked through the list.
    CheckRadioButton(dialog, kDefaultPrinter, kSpecificPrinter, choice->printer == 0 ? kDefaultPrinter : kSpecificPrinter);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = static_cast<int>(wParam);
  // wParam carries only the id here; the notification code is in the high word of lParam. Picking
  // a printer also moves the radio button to "specific", as OK would otherwise ignore the list.
  if (id == kPrinterList && HIWORD(lParam) == CBN_SELCHANGE) {
    CheckRadioButton(dialog, kDefaultPrinter, kSpecificPrinter, kSpecificPrinter);
  } else if (id == IDOK) {
    const LRESULT selected = SendMessage(list, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL is negative when nothing is selected; the default printer is then used.
    const bool specific = IsDlgButtonChecked(dialog, kSpecificPrinter) && selected >= 0;
    choice->printer = specific ? static_cast<std::size_t>(selected) : 0;
    EndDialog(dialog, IDOK);
  } else if (id == IDCANCEL) {
    EndDialog(dialog, IDCANCEL);
  }
  return TRUE;
}

void ShowPrinter(HWND dialog, const Choice& choice) {
  SetDlgItemText(dialog, kPrinterName, choice.printers[choice.printer].name.c_str());
}

void InitializePrint(HWND dialog, Choice& choice) {
  const PRINTDLG& pd = choice.pd;
  ShowPrinter(dialog, choice);
  const bool pages = !(pd.Flags & PD_NOPAGENUMS);
  // The labels are disabled along with the two boxes and the radio button, so the whole page range
  // is greyed as one.
  for (int id : {kRangePages, kFromLabel, kFromPage, kToLabel, kToPage}) EnableWindow(GetDlgItem(dialog, id), pages);
  EnableWindow(GetDlgItem(dialog, kRangeSelection), !(pd.Flags & PD_NOSELECTION));
  // A range the program has disabled is not preselected. With both PD_SELECTION and PD_PAGENUMS
  // allowed and set, the later test wins and Pages is checked.
  int range = kRangeAll;
  if ((pd.Flags & PD_SELECTION) && !(pd.Flags & PD_NOSELECTION)) range = kRangeSelection;
  if ((pd.Flags & PD_PAGENUMS) && pages) range = kRangePages;
  CheckRadioButton(dialog, kRangeAll, kRangePages, range);
  if (pages) {
    SetDlgItemInt(dialog, kFromPage, pd.nFromPage, FALSE);
    SetDlgItemInt(dialog, kToPage, pd.nToPage, FALSE);
  }
  // A record left at its initial nCopies of 0 shows 1, and 2000 shows 999, so the box opens with a
  // value that AcceptPrint takes.
  SetDlgItemInt(dialog, kCopies, std::clamp<UINT>(pd.nCopies, 1, kMostCopies), FALSE);
  CheckDlgButton(dialog, kCollate, (pd.Flags & PD_COLLATE) ? 1 : 0);
}

// False, with the box refused and the dialog kept, when the copies are no number in range.
bool AcceptPrint(HWND dialog, Choice& choice) {
  BOOL translated = FALSE;
  const UINT copies = GetDlgItemInt(dialog, kCopies, &translated, FALSE);
  // `translated` tells a box that holds no number from one that holds 0. Nothing has been written
  // to the record yet, so a refusal leaves it as it was.
  if (!translated || copies < 1 || copies > kMostCopies) {
    MessageBox(dialog, "The Copies value must be between 1 and 999.", "Print", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, kCopies));
    // From 0 to -1 selects the whole text, so the next key typed replaces the refused value.
    SendDlgItemMessage(dialog, kCopies, EM_SETSEL, 0, MAKELONG(0, -1));
    return false;
  }
  PRINTDLG& pd = choice.pd;
  pd.nCopies = copies;
  pd.Flags = IsDlgButtonChecked(dialog, kCollate) ? (pd.Flags | PD_COLLATE) : (pd.Flags & ~PD_COLLATE);
  // Without this, a PD_PAGENUMS passed in by the program would survive the user's choice of All.
  pd.Flags &= ~kRangeFlags;
  if (IsDlgButtonChecked(dialog, kRangeSelection)) pd.Flags |= PD_SELECTION;
  // The page numbers are written only for Pages; for the other ranges the caller's values stay.
  if (IsDlgButtonChecked(dialog, kRangePages)) {
    pd.Flags |= PD_PAGENUMS;
    pd.nFromPage = GetDlgItemInt(dialog, kFromPage, nullptr, FALSE);
    pd.nToPage = GetDlgItemInt(dialog, kToPage, nullptr, FALSE);
  }
  return true;
}

BOOL PrintProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Choice* choice = ChoiceOf(dialog, message, lParam);
  if (choice == nullptr) return FALSE;
  if (message == WM_INITDIALOG) {
    InitializePrint(dialog, *choice);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (static_cast<int>(wParam)) {
    case IDOK:
      if (AcceptPrint(dialog, *choice)) EndDialog(dialog, IDOK);
      return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kSetupButton:
      // Setup works on the same Choice with this dialog as its owner, so after OK only the
      // printer's name needs to be redrawn.
      if (RunDialog(PrintSetupTemplate(), dialog, &SetupProcedure, *choice) == IDOK) ShowPrinter(dialog, *choice);
      return TRUE;
    default: return FALSE;
  }
}

// The file name a PDF of `title` is offered under: the title's last word without its
// extension, as a DOS name ("Markolet - ALGEBRA.MKL" gives "algebra.pdf").
std::string OfferedFileName(const std::string& title) {
  const std::size_t space = title.rfind(' ');
  std::string base;
  for (char c : title.substr(space == std::string::npos ? 0 : space + 1)) {
    if (c == '.') break;
    // Characters other than letters and digits are dropped and do not count towards the eight:
    // "My_Long-Report.txt" gives "mylongre.pdf". A title that leaves nothing, such as an empty
    // one, gives "document.pdf".
    if (std::isalnum(static_cast<unsigned char>(c)) && base.size() < 8) {
      base += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return (base.empty() ? std::string("document") : base) + ".pdf";
}

// The "PDF file" printer's question: a Save As dialog in the home drive.
std::optional<std::string> AskPdfFileName(const std::string& title) {
  // Zeroed because copy() writes no NUL; the offered name is ended by the zeros after it.
  char file[260] = {};
  const std::string offered = OfferedFileName(title);
  offered.copy(file, sizeof file - 1);
  OPENFILENAME ofn;
  ofn.hwndOwner = GetActiveWindow();
  // The literal's own closing NUL follows the written one and forms the empty string that ends the
  // filter list.
  ofn.lpstrFilter = "PDF Files (*.pdf)\0*.pdf\0";
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrInitialDir = "H:\\";
  ofn.lpstrTitle = "Print to PDF File";
  ofn.lpstrDefExt = "pdf";
  ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  // A cancelled dialog and a failed one both come back as no name.
  if (!GetSaveFileName(&ofn)) return std::nullopt;
  return kernel::HostPathFromDos(file);
}

DWORD RecordError(const PRINTDLG* pd) {
  if (pd == nullptr) return CDERR_INITIALIZATION;
  // The size is checked before Flags is read, since a record of another size may place its fields
  // elsewhere.
  if (pd->lStructSize != sizeof(PRINTDLG)) return CDERR_STRUCTSIZE;
  if (pd->Flags & kUnsupportedTemplates) return CDERR_NOTEMPLATE;
  if (pd->Flags & (PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK)) return CDERR_NOHOOK;
  return 0;
}

}  // namespace

}  // namespace commdlg

BOOL PrintDlg(PRINTDLG* pd) {
  using namespace commdlg;
  // Cleared first, so that FALSE with error 0 can mean Cancel.
  SetExtendedError(0);
  if (const DWORD error = RecordError(pd)) {
    SetExtendedError(error);
    return FALSE;
  }
  Choice choice{*pd, print::Printers(), 0};
  if (choice.printers.empty()) {
    SetExtendedError(PDERR_NODEVICES);
    return FALSE;
  }
  // With PD_RETURNDEFAULT no dialog runs and `choice.printer` stays 0, the first printer.
  if (!(pd->Flags & PD_RETURNDEFAULT)) {
    const bool setup = (pd->Flags & PD_PRINTSETUP) != 0;
    const int result = setup ? RunDialog(PrintSetupTemplate(), pd->hwndOwner, &SetupProcedure, choice)
                             : RunDialog(PrintDialogTemplate(), pd->hwndOwner, &PrintProcedure, choice);
    // Creation failure and Cancel both return FALSE; only the extended error tells them apart.
    if (result == -1) SetExtendedError(CDERR_DIALOGFAILURE);
    if (result != IDOK) return FALSE;
  }
  pd->hDevMode = 0;
  pd->hDevNames = 0;
  pd->hDC = 0;
  // PD_RETURNIC is served by the same printer DC as PD_RETURNDC. With neither flag hDC stays 0.
  if (pd->Flags & (PD_RETURNDC | PD_RETURNIC)) {
    pd->hDC = gdi::CreatePrinterDC(choice.printers[choice.printer], &AskPdfFileName);
    if (!pd->hDC) {
      SetExtendedError(PDERR_CREATEICFAILURE);
      return FALSE;
    }
  }
  return TRUE;
}
