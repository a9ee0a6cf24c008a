// The help viewer's topic pane: draws the laid-out topic, scrolls it, and follows its jumps by
// mouse, or by Tab to a jump and Enter, as in the help windows of Windows 3.1.
#include <algorithm>

#include "gdi/gdi.h"
#include "shell/help_viewer_state.h"
#include "user/controls/controls.h"
#include "user/register_class_once.h"
#include "user/resources.h"
#include "user/user.h"

namespace shell {
namespace {

constexpr int kScrollBarId = 1;
constexpr COLORREF kJumpColour = RGB(0, 128, 0);

// The two faces a topic is drawn in, made for one paint or one layout.
class TopicFonts {
 public:
  TopicFonts()
      : plain_(CreateFont(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Helv")),
        bold_(CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Helv")) {}
  // Each user releases its DC, by ReleaseDC or EndPaint, before its TopicFonts goes out of scope,
  // so that no font is deleted while it is still selected into a DC in use.
  ~TopicFonts() {
    DeleteObject((HGDIOBJ)plain_);
    DeleteObject((HGDIOBJ)bold_);
  }
  // A copy would delete the same two font handles a second time.
  TopicFonts(const TopicFonts&) = delete;
  TopicFonts& operator=(const TopicFonts&) = delete;

  HFONT Of(bool bold) const { return bold ? bold_ : plain_; }

 private:
  HFONT plain_;
  HFONT bold_;
};

int LineHeight(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  return metrics.tmHeight + metrics.tmExternalLeading;
}

// The client area without the strip on the right where the scroll bar stands. The strip is kept
// free even when the bar is disabled, so the wrapping width does not depend on the topic's length.
// In a pane narrower than the bar the width is 0, not negative.
RECT TextArea(HWND pane) {
  RECT area;
  GetClientRect(pane, &area);
  area.right = std::max<int>(area.left, area.right - GetSystemMetrics(SM_CXVSCROLL));
  return area;
}

int PageHeight(HWND pane) {
  const RECT area = TextArea(pane);
  return area.bottom - area.top;
}

// The largest allowed scrollTop: a topic 500 high in a pane 200 high can scroll to 300, and one
// that fits stays at 0.
int LongestScroll(HWND pane) { return std::max(0, HelpViewer().layout.height - PageHeight(pane)); }

// Callers may pass any position, even a negative one, since it is clamped here. When the clamped
// position is the current one, nothing is repainted.
void ScrollTo(HWND pane, int top) {
  HelpViewerState& viewer = HelpViewer();
  top = std::clamp(top, 0, LongestScroll(pane));
  if (top == viewer.scrollTop) return;
  viewer.scrollTop = top;
  SetScrollPos(GetDlgItem(pane, kScrollBarId), SB_CTL, top, TRUE);
  const RECT area = TextArea(pane);
  InvalidateRect(pane, &area, TRUE);
}

// Measures the plain face, as RefreshTopicPane does for the layout, so one step moves the text by
// exactly one laid-out line.
int LineStep(HWND pane) {
  const HDC dc = GetDC(pane);
  const TopicFonts fonts;
  SelectObject(dc, (HGDIOBJ)fonts.Of(false));
  const int step = LineHeight(dc);
  ReleaseDC(pane, dc);
  return step;
}

void Scroll(HWND pane, WORD code, int thumb) {
  const int top = HelpViewer().scrollTop;
  // A page is one line short of the pane, so that a line of the old view stays visible: with a
  // pane of 200 and lines of 16 it is 184. A very low pane still moves by a whole line.
  const int page = std::max(PageHeight(pane) - LineStep(pane), LineStep(pane));
  switch (code) {
    case SB_LINEUP: ScrollTo(pane, top - LineStep(pane)); break;
    case SB_LINEDOWN: ScrollTo(pane, top + LineStep(pane)); break;
    case SB_PAGEUP: ScrollTo(pane, top - page); break;
    case SB_PAGEDOWN: ScrollTo(pane, top + page); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: ScrollTo(pane, thumb); break;
    case SB_TOP: ScrollTo(pane, 0); break;
    case SB_BOTTOM: ScrollTo(pane, LongestScroll(pane)); break;
    default: break;
  }
}

// Tab moves to the next jump (Shift+Tab the previous one), round from the last to the first,
// and scrolls it into view.
void FocusNextLink(HWND pane, bool backwards) {
  HelpViewerState& viewer = HelpViewer();
  const std::size_t count = viewer.layout.links.size();
  if (count == 0) return;
  std::size_t next;
  if (!viewer.focusedLink) next = backwards ? count - 1 : 0;
  else next = (*viewer.focusedLink + (backwards ? count - 1 : 1)) % count;
  viewer.focusedLink = next;
  const HelpLink& link = viewer.layout.links[next];
  // A jump above the view is brought to its top edge and one below to its bottom edge; one already
  // in view causes no scrolling.
  if (link.top < viewer.scrollTop) ScrollTo(pane, link.top);
  else if (link.bottom > viewer.scrollTop + PageHeight(pane)) ScrollTo(pane, link.bottom - PageHeight(pane));
  // Needed even when nothing scrolled, because the focus frame has to leave the old jump and
  // appear on the new one.
  InvalidateRect(pane, nullptr, TRUE);
}

// A jump names a context number, which the file turns into a topic index; a number it does not
// know does nothing. GoToTopic replaces the layout, so `link` must not be used after it.
void FollowLink(std::size_t link) {
  HelpViewerState& viewer = HelpViewer();
  if (const auto topic = viewer.file.FindContext(viewer.layout.links[link].context)) GoToTopic(*topic);
}

std::optional<std::size_t> LinkAt(int x, int y) {
  const HelpViewerState& viewer = HelpViewer();
  // The click is in pane coordinates and the pieces are in topic coordinates: at scrollTop 100, a
  // click at y 10 is looked up at 110.
  y += viewer.scrollTop;
  for (const HelpPiece& piece : viewer.layout.pieces) {
    const HelpLink* link = piece.link ? &viewer.layout.links[*piece.link] : nullptr;
    if (link && x >= piece.x && x < piece.x + piece.width && y >= piece.y && y < piece.y + link->bottom - link->top) {
      return piece.link;
    }
  }
  return std::nullopt;
}

void Paint(HWND pane) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(pane, &paint);
  const HelpViewerState& viewer = HelpViewer();
  const TopicFonts fonts;
  SelectObject(dc, (HGDIOBJ)fonts.Of(false));
  // Measured while the plain face is selected, to match the line height of the layout; the loop
  // below changes the font from piece to piece.
  const int lineHeight = LineHeight(dc);
  const RECT area = TextArea(pane);
  SetBkMode(dc, TRANSPARENT);
  for (const HelpPiece& piece : viewer.layout.pieces) {
    const int y = piece.y - viewer.scrollTop;
    // Pieces wholly above or below the part to repaint are skipped. One that is partly visible is
    // still drawn.
    if (y + lineHeight < paint.rcPaint.top || y > paint.rcPaint.bottom || y > area.bottom) continue;
    SelectObject(dc, (HGDIOBJ)fonts.Of(piece.bold));
    SetTextColor(dc, piece.link ? kJumpColour : GetSysColor(COLOR_WINDOWTEXT));
    TextOut(dc, piece.x, y, piece.text.c_str(), static_cast<int>(piece.text.size()));
    if (piece.link) {
      // A jump is underlined in its own colour.
      const HPEN pen = CreatePen(PS_SOLID, 1, kJumpColour);
      const HGDIOBJ previous = SelectObject(dc, (HGDIOBJ)pen);
      MoveTo(dc, piece.x, y + lineHeight - 2);
      LineTo(dc, piece.x + piece.width, y + lineHeight - 2);
      // The pen must be out of the DC before it is deleted.
      SelectObject(dc, previous);
      DeleteObject((HGDIOBJ)pen);
      // A jump wrapped over several lines gets a frame round each of its pieces. The frame depends
      // on the keyboard focus, which is why WM_SETFOCUS and WM_KILLFOCUS repaint the pane.
      if (viewer.focusedLink == piece.link && GetFocus() == pane) {
        const RECT focus{piece.x - 1, y, piece.x + piece.width + 1, y + lineHeight};
        DrawFocusRect(dc, &focus);
      }
    }
  }
  EndPaint(pane, &paint);
}

LRESULT KeyDown(HWND pane, WPARAM key) {
  HelpViewerState& viewer = HelpViewer();
  switch (key) {
    case VK_TAB: FocusNextLink(pane, GetKeyState(VK_SHIFT) < 0); break;
    case VK_RETURN:
      if (viewer.focusedLink) FollowLink(*viewer.focusedLink);
      break;
    case VK_UP: Scroll(pane, SB_LINEUP, 0); break;
    case VK_DOWN: Scroll(pane, SB_LINEDOWN, 0); break;
    case VK_PRIOR: Scroll(pane, SB_PAGEUP, 0); break;
    case VK_NEXT: Scroll(pane, SB_PAGEDOWN, 0); break;
    case VK_HOME: Scroll(pane, SB_TOP, 0); break;
    case VK_END: Scroll(pane, SB_BOTTOM, 0); break;
    default: return DefWindowProc(pane, WM_KEYDOWN, key, 0);
  }
  return 0;
}

LRESULT TopicPaneProcedure(HWND pane, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      // Returning -1 makes the creation of the pane fail, and OpenFrame then destroys the frame
      // too.
      return CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 0, 0, pane, (HMENU)kScrollBarId, 0,
                          nullptr) == 0 ? -1 : 0;
    case WM_SIZE: {
      const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
      MoveWindow(GetDlgItem(pane, kScrollBarId), std::max(0, LOWORD(lParam) - barWidth), 0, barWidth, HIWORD(lParam), TRUE);
      // A new width wraps the words differently, so the topic is laid out again. For a WM_SIZE
      // that arrives while the pane is still being created, RefreshTopicPane returns at once, as
      // viewer.pane is not set yet.
      RefreshTopicPane(true);
      return 0;
    }
    case WM_PAINT:
      Paint(pane);
      return 0;
    case WM_VSCROLL:
      // In the 16-bit form of WM_VSCROLL, wParam is the scroll code and the low word of lParam the
      // thumb's position, which Scroll uses for the two thumb codes only.
      Scroll(pane, static_cast<WORD>(wParam), LOWORD(lParam));
      return 0;
    case WM_KEYDOWN:
      return KeyDown(pane, wParam);
    case WM_LBUTTONDOWN:
      SetFocus(pane);
      if (const auto link = LinkAt(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)))) FollowLink(*link);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(pane, nullptr, TRUE);
      return 0;
    case WM_GETDLGCODE:
      // Claims Tab, Enter and the arrows for KeyDown, where a dialog's keyboard handling would
      // otherwise use them to move between controls.
      return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTTAB;
    case WM_CHAR:
    case WM_SYSCHAR:
      // The button bar's letters work from the text too, with or without Alt.
      return SendMessage(GetParent(pane), WM_SYSCHAR, wParam, lParam);
    default:
      return DefWindowProc(pane, message, wParam, lParam);
  }
}

}  // namespace

bool RegisterTopicPaneClass() {
  WNDCLASS paneClass{};
  paneClass.lpfnWndProc = TopicPaneProcedure;
  paneClass.hCursor = LoadCursor(0, IDC_ARROW);
  // A system colour serves as a brush when given as its index plus one, since 0 means no brush.
  paneClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
  paneClass.lpszClassName = kTopicPaneClass;
  return user::RegisterClassOnce(paneClass);
}

// `viewer.topic` must be a valid index into the file's topics, as it is used here unchecked. It is
// called after each change of topic or file and when the pane's size changes.
void RefreshTopicPane(bool keepPlace) {
  HelpViewerState& viewer = HelpViewer();
  if (viewer.pane == 0) return;
  const HDC dc = GetDC(viewer.pane);
  const TopicFonts fonts;
  SelectObject(dc, (HGDIOBJ)fonts.Of(false));
  const int lineHeight = LineHeight(dc);
  // Selects the face before measuring, because bold words are wider. It draws on the DC and the
  // fonts by reference, so both must last until LayOutTopic returns.
  const MeasureText measure = [&](std::string_view text, bool bold) {
    SelectObject(dc, (HGDIOBJ)fonts.Of(bold));
    SIZE size{};
    GetTextExtentPoint(dc, text.data(), static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };
  const RECT area = TextArea(viewer.pane);
  viewer.layout = LayOutTopic(viewer.file.topics[viewer.topic], area.right - area.left, lineHeight, measure);
  ReleaseDC(viewer.pane, dc);
  // Follows the new layout, because LongestScroll reads its height: a wider pane can make the
  // topic shorter and the old place lie past its end.
  viewer.scrollTop = keepPlace ? std::min(viewer.scrollTop, LongestScroll(viewer.pane)) : 0;
  if (!keepPlace) viewer.focusedLink.reset();
  // An empty optional compares less than any number, so this resets only an index that lies past
  // the last jump.
  if (viewer.focusedLink >= viewer.layout.links.size()) viewer.focusedLink.reset();
  const HWND bar = GetDlgItem(viewer.pane, kScrollBarId);
  // Windows hides a bar whose range has equal ends. The range is therefore at least 0 to 1, and a
  // topic that fits gets a visible but disabled bar.
  SetScrollRange(bar, SB_CTL, 0, std::max(1, LongestScroll(viewer.pane)), FALSE);
  SetScrollPos(bar, SB_CTL, viewer.scrollTop, TRUE);
  EnableWindow(bar, LongestScroll(viewer.pane) > 0);
  InvalidateRect(viewer.pane, nullptr, TRUE);
}

}  // namespace shell
