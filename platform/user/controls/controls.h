// The built-in controls as programs see them: styles, messages and notification codes of the
// "static", "button", "edit", "listbox", "combobox" and "scrollbar" classes with their 16-bit
// values (control messages are numbered from WM_USER, 0x0400), and the scroll bar functions.
#pragma once

#include "types.h"

// ---- Static ----------------------------------------------------------------------------------
inline constexpr DWORD SS_LEFT = 0x00;
inline constexpr DWORD SS_CENTER = 0x01;
inline constexpr DWORD SS_RIGHT = 0x02;
inline constexpr DWORD SS_ICON = 0x03;
inline constexpr DWORD SS_BLACKRECT = 0x04;
inline constexpr DWORD SS_GRAYRECT = 0x05;
inline constexpr DWORD SS_WHITERECT = 0x06;
inline constexpr DWORD SS_BLACKFRAME = 0x07;
inline constexpr DWORD SS_GRAYFRAME = 0x08;
inline constexpr DWORD SS_WHITEFRAME = 0x09;
inline constexpr DWORD SS_SIMPLE = 0x0B;
inline constexpr DWORD SS_LEFTNOWORDWRAP = 0x0C;
inline constexpr DWORD SS_NOPREFIX = 0x80;

inline constexpr UINT STM_SETICON = 0x0400;
inline constexpr UINT STM_GETICON = 0x0401;

// ---- Button ----------------------------------------------------------------------------------
inline constexpr DWORD BS_PUSHBUTTON = 0x00;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x01;
inline constexpr DWORD BS_CHECKBOX = 0x02;
inline constexpr DWORD BS_AUTOCHECKBOX = 0x03;
inline constexpr DWORD BS_RADIOBUTTON = 0x04;
inline constexpr DWORD BS_3STATE = 0x05;
inline constexpr DWORD BS_AUTO3STATE = 0x06;
inline constexpr DWORD BS_GROUPBOX = 0x07;
inline constexpr DWORD BS_AUTORADIOBUTTON = 0x09;
inline constexpr DWORD BS_LEFTTEXT = 0x20;

inline constexpr UINT BM_GETCHECK = 0x0400;
inline constexpr UINT BM_SETCHECK = 0x0401;
inline constexpr UINT BM_GETSTATE = 0x0402;
inline constexpr UINT BM_SETSTATE = 0x0403;
inline constexpr UINT BM_SETSTYLE = 0x0404;

// BM_GETSTATE: the check state in the low two bits, then these.
inline constexpr UINT BST_UNCHECKED = 0x0000;
inline constexpr UINT BST_CHECKED = 0x0001;
inline constexpr UINT BST_INDETERMINATE = 0x0002;
inline constexpr UINT BST_PUSHED = 0x0004;
inline constexpr UINT BST_FOCUS = 0x0008;

inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD BN_PAINT = 1;
inline constexpr WORD BN_HILITE = 2;
inline constexpr WORD BN_UNHILITE = 3;
inline constexpr WORD BN_DISABLE = 4;
inline constexpr WORD BN_DOUBLECLICKED = 5;

// ---- Edit ------------------------------------------------------------------------------------
inline constexpr DWORD ES_LEFT = 0x0000;
inline constexpr DWORD ES_CENTER = 0x0001;
inline constexpr DWORD ES_RIGHT = 0x0002;
inline constexpr DWORD ES_MULTILINE = 0x0004;
inline constexpr DWORD ES_UPPERCASE = 0x0008;
inline constexpr DWORD ES_LOWERCASE = 0x0010;
inline constexpr DWORD ES_PASSWORD = 0x0020;
inline constexpr DWORD ES_AUTOVSCROLL = 0x0040;
inline constexpr DWORD ES_AUTOHSCROLL = 0x0080;
inline constexpr DWORD ES_NOHIDESEL = 0x0100;
inline constexpr DWORD ES_OEMCONVERT = 0x0400;
inline constexpr DWORD ES_READONLY = 0x0800;
inline constexpr DWORD ES_WANTRETURN = 0x1000;

inline constexpr UINT EM_GETSEL = 0x0400;
inline constexpr UINT EM_SETSEL = 0x0401;
inline constexpr UINT EM_GETRECT = 0x0402;
inline constexpr UINT EM_LINESCROLL = 0x0406;
inline constexpr UINT EM_GETMODIFY = 0x0408;
inline constexpr UINT EM_SETMODIFY = 0x0409;
inline constexpr UINT EM_GETLINECOUNT = 0x040A;
inline constexpr UINT EM_LINEINDEX = 0x040B;
inline constexpr UINT EM_LINELENGTH = 0x0411;
inline constexpr UINT EM_REPLACESEL = 0x0412;
inline constexpr UINT EM_GETLINE = 0x0414;
inline constexpr UINT EM_LIMITTEXT = 0x0415;
inline constexpr UINT EM_CANUNDO = 0x0416;
inline constexpr UINT EM_UNDO = 0x0417;
inline constexpr UINT EM_LINEFROMCHAR = 0x0419;
inline constexpr UINT EM_SETPASSWORDCHAR = 0x041C;
inline constexpr UINT EM_EMPTYUNDOBUFFER = 0x041D;
inline constexpr UINT EM_GETFIRSTVISIBLELINE = 0x041E;
inline constexpr UINT EM_SETREADONLY = 0x041F;
inline constexpr UINT EM_GETPASSWORDCHAR = 0x0422;

inline constexpr WORD EN_SETFOCUS = 0x0100;
inline constexpr WORD EN_KILLFOCUS = 0x0200;
inline constexpr WORD EN_CHANGE = 0x0300;
inline constexpr WORD EN_UPDATE = 0x0400;
inline constexpr WORD EN_ERRSPACE = 0x0500;
inline constexpr WORD EN_MAXTEXT = 0x0501;
inline constexpr WORD EN_HSCROLL = 0x0601;
inline constexpr WORD EN_VSCROLL = 0x0602;

// ---- List box --------------------------------------------------------------------------------
inline constexpr DWORD LBS_NOTIFY = 0x0001;
inline constexpr DWORD LBS_SORT = 0x0002;
inline constexpr DWORD LBS_NOREDRAW = 0x0004;
inline constexpr DWORD LBS_HASSTRINGS = 0x0040;
inline constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
inline constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400;
inline constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
// LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER, spelled out so that this header stands alone.
inline constexpr DWORD LBS_STANDARD = 0x00A00003;

inline constexpr UINT LB_ADDSTRING = 0x0401;
inline constexpr UINT LB_INSERTSTRING = 0x0402;
inline constexpr UINT LB_DELETESTRING = 0x0403;
inline constexpr UINT LB_RESETCONTENT = 0x0405;
inline constexpr UINT LB_SETCURSEL = 0x0407;
inline constexpr UINT LB_GETCURSEL = 0x0409;
inline constexpr UINT LB_GETTEXT = 0x040A;
inline constexpr UINT LB_GETTEXTLEN = 0x040B;
inline constexpr UINT LB_GETCOUNT = 0x040C;
inline constexpr UINT LB_SELECTSTRING = 0x040D;
inline constexpr UINT LB_DIR = 0x040E;
inline constexpr UINT LB_GETTOPINDEX = 0x040F;
inline constexpr UINT LB_FINDSTRING = 0x0410;
inline constexpr UINT LB_SETTOPINDEX = 0x0418;
inline constexpr UINT LB_GETITEMRECT = 0x0419;
inline constexpr UINT LB_GETITEMDATA = 0x041A;
inline constexpr UINT LB_SETITEMDATA = 0x041B;
inline constexpr UINT LB_GETITEMHEIGHT = 0x0422;
inline constexpr UINT LB_FINDSTRINGEXACT = 0x0423;

inline constexpr LRESULT LB_OKAY = 0;
inline constexpr LRESULT LB_ERR = -1;
inline constexpr LRESULT LB_ERRSPACE = -2;

inline constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
inline constexpr WORD LBN_SELCHANGE = 1;
inline constexpr WORD LBN_DBLCLK = 2;
inline constexpr WORD LBN_SELCANCEL = 3;
inline constexpr WORD LBN_SETFOCUS = 4;
inline constexpr WORD LBN_KILLFOCUS = 5;

// LB_DIR, CB_DIR and DlgDirList: what the listing holds. Plain files are always listed unless
// DDL_EXCLUSIVE asks for the named kinds only.
inline constexpr UINT DDL_READWRITE = 0x0000;
inline constexpr UINT DDL_READONLY = 0x0001;
inline constexpr UINT DDL_HIDDEN = 0x0002;
inline constexpr UINT DDL_SYSTEM = 0x0004;
inline constexpr UINT DDL_DIRECTORY = 0x0010;
inline constexpr UINT DDL_ARCHIVE = 0x0020;
inline constexpr UINT DDL_POSTMSGS = 0x2000;
inline constexpr UINT DDL_DRIVES = 0x4000;
inline constexpr UINT DDL_EXCLUSIVE = 0x8000;

// Changes to the drive and directory `pathSpec` names (the whole of it when it names a
// directory), leaves only its file pattern in it ("*.*" when it had none; written only where
// it fits in place of the path, so ".." stays as it is), fills the list box
// `listBoxId` with LB_DIR and shows the current directory ("c:\data") in `staticPathId`
// (either id 0 for none). FALSE, with nothing changed, when the path names no directory.
int DlgDirList(HWND dialog, LPSTR pathSpec, int listBoxId, int staticPathId, UINT fileType);
int DlgDirListComboBox(HWND dialog, LPSTR pathSpec, int comboBoxId, int staticPathId, UINT fileType);
// The selected entry as a path: "c:" for "[-c-]", "name\" for "[name]", a file name as it is
// (with a "." when it has no extension). TRUE for a drive or directory; FALSE for a file or no
// selection. DlgDirSelect's buffer holds 128 bytes.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int listBoxId);
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int bufferSize, int listBoxId);
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int comboBoxId);
BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int bufferSize, int comboBoxId);

// ---- Combo box -------------------------------------------------------------------------------
inline constexpr DWORD CBS_SIMPLE = 0x0001;
inline constexpr DWORD CBS_DROPDOWN = 0x0002;
inline constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
inline constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
inline constexpr DWORD CBS_SORT = 0x0100;
inline constexpr DWORD CBS_HASSTRINGS = 0x0200;
inline constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;

inline constexpr UINT CB_GETEDITSEL = 0x0400;
inline constexpr UINT CB_LIMITTEXT = 0x0401;
inline constexpr UINT CB_SETEDITSEL = 0x0402;
inline constexpr UINT CB_ADDSTRING = 0x0403;
inline constexpr UINT CB_DELETESTRING = 0x0404;
inline constexpr UINT CB_DIR = 0x0405;
inline constexpr UINT CB_GETCOUNT = 0x0406;
inline constexpr UINT CB_GETCURSEL = 0x0407;
inline constexpr UINT CB_GETLBTEXT = 0x0408;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0409;
inline constexpr UINT CB_INSERTSTRING = 0x040A;
inline constexpr UINT CB_RESETCONTENT = 0x040B;
inline constexpr UINT CB_FINDSTRING = 0x040C;
inline constexpr UINT CB_SELECTSTRING = 0x040D;
inline constexpr UINT CB_SETCURSEL = 0x040E;
inline constexpr UINT CB_SHOWDROPDOWN = 0x040F;
inline constexpr UINT CB_GETITEMDATA = 0x0410;
inline constexpr UINT CB_SETITEMDATA = 0x0411;
inline constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0412;
inline constexpr UINT CB_GETITEMHEIGHT = 0x0414;
inline constexpr UINT CB_GETDROPPEDSTATE = 0x0417;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0418;

inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;
inline constexpr LRESULT CB_ERRSPACE = -2;

inline constexpr WORD CBN_ERRSPACE = static_cast<WORD>(-1);
inline constexpr WORD CBN_SELCHANGE = 1;
inline constexpr WORD CBN_DBLCLK = 2;
inline constexpr WORD CBN_SETFOCUS = 3;
inline constexpr WORD CBN_KILLFOCUS = 4;
inline constexpr WORD CBN_EDITCHANGE = 5;
inline constexpr WORD CBN_EDITUPDATE = 6;
inline constexpr WORD CBN_DROPDOWN = 7;
inline constexpr WORD CBN_CLOSEUP = 8;
inline constexpr WORD CBN_SELENDOK = 9;
inline constexpr WORD CBN_SELENDCANCEL = 10;

// ---- Scroll bar ------------------------------------------------------------------------------
inline constexpr DWORD SBS_HORZ = 0x0000;
inline constexpr DWORD SBS_VERT = 0x0001;

inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;
inline constexpr int SB_CTL = 2;
inline constexpr int SB_BOTH = 3;

inline constexpr WORD SB_LINEUP = 0;
inline constexpr WORD SB_LINELEFT = 0;
inline constexpr WORD SB_LINEDOWN = 1;
inline constexpr WORD SB_LINERIGHT = 1;
inline constexpr WORD SB_PAGEUP = 2;
inline constexpr WORD SB_PAGELEFT = 2;
inline constexpr WORD SB_PAGEDOWN = 3;
inline constexpr WORD SB_PAGERIGHT = 3;
inline constexpr WORD SB_THUMBPOSITION = 4;
inline constexpr WORD SB_THUMBTRACK = 5;
inline constexpr WORD SB_TOP = 6;
inline constexpr WORD SB_LEFT = 6;
inline constexpr WORD SB_BOTTOM = 7;
inline constexpr WORD SB_RIGHT = 7;
inline constexpr WORD SB_ENDSCROLL = 8;

// For `bar` SB_CTL, `window` is a "scrollbar" control. Positions are kept inside the range;
// SetScrollPos returns the previous position, 0 when the window is no scroll bar.
// Window scroll bars (SB_HORZ, SB_VERT) are not provided: the calls do nothing and return 0.
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);
void SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
void GetScrollRange(HWND window, int bar, int* minimum, int* maximum);
