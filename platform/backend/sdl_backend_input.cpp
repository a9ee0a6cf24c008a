// SDL's events as host events: keys with their virtual-key codes and typed text, the mouse
// relative to the host window, and what the host does to its windows.
#include "backend/sdl_backend.h"

#include <algorithm>

#include "backend/keys.h"
#include "backend/sdl_geometry.h"
#include "backend/sdl_keys.h"
#include "backend/sdl_x11.h"
#include "backend/us_keyboard.h"

namespace host {

namespace {

// Text that the keyboard types; the control characters a host may send along are USER's to make.
std::string PrintableText(const char* utf8) {
  std::string text;
  for (const char* c = utf8; *c != '\0'; ++c) {
    if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F) text += *c;
  }
  return text;
}

// The keys for which SDL types no text, though on the platform they type a character.
bool TypesControlCharacter(UINT vk) { return vk == VK_RETURN || vk == VK_TAB || vk == VK_BACK || vk == VK_ESCAPE; }

}  // namespace

std::optional<Event> SdlBackend::NextEvent(int timeoutMs) {
  const Uint32 start = SDL_GetTicks();
  for (;;) {
    if (!pending_.empty()) {
      Event event = std::move(pending_.front());
      pending_.pop_front();
      return event;
    }
    SDL_Event sdlEvent;
    if (SDL_PollEvent(&sdlEvent)) {
      Translate(sdlEvent);
      continue;
    }
    if (timeoutMs == 0) return std::nullopt;
    if (idleHandler_) {
      idleHandler_();
      if (!pending_.empty()) continue;
    }
    if (timeoutMs < 0) {
      WaitForInput(-1);
      continue;
    }
    const Uint32 waited = SDL_GetTicks() - start;
    if (waited >= static_cast<Uint32>(timeoutMs)) return std::nullopt;
    WaitForInput(static_cast<int>(timeoutMs - waited));
  }
}

void SdlBackend::WaitForInput(int timeoutMs) {
  // Events queued after SDL's last look at the host (by the backend's own calls) are input too.
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  const auto hosted =
      std::find_if(windows_.begin(), windows_.end(), [](const ShownWindow& w) { return w.host != nullptr; });
  if (hosted != windows_.end() && WaitForX11Input(hosted->host.get(), timeoutMs)) return;
  SDL_Event sdlEvent;
  if (SDL_WaitEventTimeout(&sdlEvent, timeoutMs)) Translate(sdlEvent);
}

void SdlBackend::Translate(const SDL_Event& sdlEvent) {
  switch (sdlEvent.type) {
    case SDL_QUIT:
      pending_.push_back(EventOf(EventKind::Quit));
      break;
    case SDL_WINDOWEVENT:
      TranslateWindowEvent(sdlEvent.window);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(sdlEvent.key);
      break;
    case SDL_TEXTINPUT:
      AddText(sdlEvent.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (const ShownWindow* window = FindBySdlId(sdlEvent.motion.windowID)) {
        Event event = EventOf(EventKind::MouseMove, window->id);
        event.x = sdlEvent.motion.x;
        event.y = sdlEvent.motion.y;
        event.button = static_cast<int>(sdlEvent.motion.state & (SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK));
        pending_.push_back(scale_.FromHost(std::move(event)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const ShownWindow* window = FindBySdlId(sdlEvent.button.windowID);
      if (window == nullptr || sdlEvent.button.button > SDL_BUTTON_RIGHT) break;
      const bool down = sdlEvent.type == SDL_MOUSEBUTTONDOWN;
      Event event = EventOf(down ? EventKind::MouseDown : EventKind::MouseUp, window->id);
      event.x = sdlEvent.button.x;
      event.y = sdlEvent.button.y;
      event.button = sdlEvent.button.button;
      // SDL counts on (3 for a triple click); the platform knows single and double clicks, and
      // takes a third click as the first of a new pair.
      event.clicks = down && sdlEvent.button.clicks % 2 == 0 ? 2 : 1;
      pending_.push_back(scale_.FromHost(std::move(event)));
      break;
    }
    case SDL_MOUSEWHEEL:
      if (const ShownWindow* window = FindBySdlId(sdlEvent.wheel.windowID)) {
        Event event = EventOf(EventKind::Wheel, window->id);
        SDL_GetMouseState(&event.x, &event.y);
        // A "natural" scrolling setting flips what SDL reports; the platform wants the turn.
        const int direction = sdlEvent.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        event.wheelX = sdlEvent.wheel.x * direction;
        event.wheelY = sdlEvent.wheel.y * direction;
        event.modifiers = ModifiersOfSdl(SDL_GetModState());
        pending_.push_back(scale_.FromHost(std::move(event)));
      }
      break;
    default:
      break;
  }
}

void SdlBackend::TranslateWindowEvent(const SDL_WindowEvent& windowEvent) {
  ShownWindow* window = FindBySdlId(windowEvent.windowID);
  if (window == nullptr) return;
  const HostWindowId id = window->id;
  switch (windowEvent.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      // Sizes the platform set itself come back too; only the host's own changes are news.
      const SDL_Rect place = HostRect(window->rect);
      if (windowEvent.data1 != place.w || windowEvent.data2 != place.h) {
        Event event = EventOf(EventKind::Resize, id);
        event.width = scale_.SizeFromHost(windowEvent.data1);
        event.height = scale_.SizeFromHost(windowEvent.data2);
        window->rect.right = window->rect.left + event.width;
        window->rect.bottom = window->rect.top + event.height;
        pending_.push_back(std::move(event));
      }
      // Either way SDL gives the window a new, blank surface the next time it is asked for one,
      // freeing the one the platform may draw in, which the platform then no longer does; it
      // presents the window on the new one. A surface taken since, at this size, is the new one.
      if (window->lentFrame != nullptr &&
          (window->lentFrame->w != windowEvent.data1 || window->lentFrame->h != windowEvent.data2)) {
        Reclaim(*window);
      }
      pending_.push_back(EventOf(EventKind::Expose, id));
      break;
    }
    case SDL_WINDOWEVENT_MOVED: {
      const int x = scale_.FromHost(windowEvent.data1);
      const int y = scale_.FromHost(windowEvent.data2);
      if (x == window->rect.left && y == window->rect.top) break;
      window->rect = Offset(window->rect, x - window->rect.left, y - window->rect.top);
      Event event = EventOf(EventKind::Move, id);
      event.x = x;
      event.y = y;
      pending_.push_back(std::move(event));
      break;
    }
    case SDL_WINDOWEVENT_CLOSE:
      pending_.push_back(EventOf(EventKind::Close, id));
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      pending_.push_back(EventOf(EventKind::FocusGained, id));
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      pending_.push_back(EventOf(EventKind::FocusLost, id));
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      ShowArea(*window, RECT{0, 0, KeptWidth(window->rect), KeptHeight(window->rect)});
      pending_.push_back(EventOf(EventKind::Expose, id));
      break;
    default:
      break;
  }
}

void SdlBackend::TranslateKey(const SDL_KeyboardEvent& key) {
  const auto vk = VirtualKeyOfSdl(key.keysym.sym, key.keysym.mod);
  if (!vk) return;
  const bool down = key.type == SDL_KEYDOWN;
  Event event = EventOf(down ? EventKind::KeyDown : EventKind::KeyUp);
  event.vk = *vk;
  event.repeat = key.repeat != 0;
  event.modifiers = ModifiersOfSdl(key.keysym.mod);
  if (down) {
    // SDL sends the text a key types right after the key; the two belong together. With Ctrl
    // the text is dropped: USER makes the control character.
    std::string typed;
    SDL_Event next;
    if (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_TEXTINPUT) {
      SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_TEXTINPUT, SDL_TEXTINPUT);
      typed = PrintableText(next.text.text);
    }
    if (!event.modifiers.ctrl) {
      event.text = TypesControlCharacter(*vk) ? std::string(1, *CharacterOfKey(*vk, event.modifiers.shift)) : typed;
    }
  }
  pending_.push_back(std::move(event));
}

void SdlBackend::AddText(const char* utf8) {
  std::string text = PrintableText(utf8);
  if (text.empty()) return;
  Event event = EventOf(EventKind::Text);
  event.text = std::move(text);
  pending_.push_back(std::move(event));
}

}  // namespace host
