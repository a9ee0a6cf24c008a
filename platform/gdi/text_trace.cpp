/*
 * Keeps a switch and a list of drawn texts in the shared GDI state. Switching off keeps the
 * entries, and clearing keeps the switch. TextTrace hands out the live list, so a text drawn later
 * can invalidate references into it.
 */
#include "gdi/text_trace.h"

#include "gdi/gdi_state.h"
#include "gdi/text_output.h"

namespace gdi {
namespace {

struct Trace {
  bool enabled = false;
  std::vector<DrawnText> entries;
};

Trace& TheTrace() { return Gdi().textTrace.Get<Trace>(); }

}  // namespace

void EnableTextTrace(bool enabled) { TheTrace().enabled = enabled; }
bool TextTraceEnabled() { return TheTrace().enabled; }
const std::vector<DrawnText>& TextTrace() { return TheTrace().entries; }
void ClearTextTrace() { TheTrace().entries.clear(); }

void TraceText(const DeviceContext& dc, std::string_view text, POINT point, UINT align, RECT rect, UINT format,
               bool fromDrawText) {
  Trace& trace = TheTrace();
  if (!trace.enabled) return;
  trace.entries.push_back(DrawnText{dc.window, std::string(text), point.x, point.y, align, rect, format, fromDrawText});
}

}  // namespace gdi
