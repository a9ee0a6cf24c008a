// SDL, opened when the SDL backend is chosen, so that a run without a display (a headless
// program, every test of the platform) loads none of the many libraries SDL brings along. The
// platform calls SDL's functions by their names: each is defined in sdl_library.cpp to call
// SDL's own, found when the library was opened. A function of SDL the platform starts to use
// joins the list (the build names one missing).
#pragma once

#include <SDL.h>

#include <string>

namespace host {

// F(result, name, parameters, arguments) for each function of SDL the platform calls.
#define WIN16_SDL_FUNCTIONS(F) \
  F(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev)) \
  F(int, SDL_ConvertPixels, (int width, int height, Uint32 src_format, const void * src, int src_pitch, Uint32 dst_format, void * dst, int dst_pitch), (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch)) \
  F(SDL_Surface *, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format), (flags, width, height, depth, format)) \
  F(SDL_Surface *, SDL_CreateRGBSurfaceWithFormatFrom, (void *pixels, int width, int height, int depth, int pitch, Uint32 format), (pixels, width, height, depth, pitch, format)) \
  F(SDL_Cursor *, SDL_CreateSystemCursor, (SDL_SystemCursor id), (id)) \
  F(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags)) \
  F(void, SDL_DestroyWindow, (SDL_Window * window), (window)) \
  F(int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect * rect, Uint32 color), (dst, rect, color)) \
  F(void, SDL_FreeCursor, (SDL_Cursor * cursor), (cursor)) \
  F(void, SDL_FreeSurface, (SDL_Surface * surface), (surface)) \
  F(char *, SDL_GetClipboardText, (void), ()) \
  F(const char *, SDL_GetCurrentVideoDriver, (void), ()) \
  F(int, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect * rect), (displayIndex, rect)) \
  F(int, SDL_GetDisplayDPI, (int displayIndex, float * ddpi, float * hdpi, float * vdpi), (displayIndex, ddpi, hdpi, vdpi)) \
  F(const char *, SDL_GetError, (void), ()) \
  F(SDL_Keymod, SDL_GetModState, (void), ()) \
  F(Uint32, SDL_GetMouseState, (int *x, int *y), (x, y)) \
  F(char *, SDL_GetPrimarySelectionText, (void), ()) \
  F(Uint32, SDL_GetQueuedAudioSize, (SDL_AudioDeviceID dev), (dev)) \
  F(Uint32, SDL_GetTicks, (void), ()) \
  F(Uint32, SDL_GetWindowID, (SDL_Window * window), (window)) \
  F(void, SDL_GetWindowPosition, (SDL_Window * window, int *x, int *y), (window, x, y)) \
  F(void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h)) \
  F(SDL_Surface *, SDL_GetWindowSurface, (SDL_Window * window), (window)) \
  F(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo * info), (window, info)) \
  F(SDL_bool, SDL_HasEvents, (Uint32 minType, Uint32 maxType), (minType, maxType)) \
  F(int, SDL_Init, (Uint32 flags), (flags)) \
  F(int, SDL_InitSubSystem, (Uint32 flags), (flags)) \
  F(Uint32, SDL_MapRGB, (const SDL_PixelFormat * format, Uint8 r, Uint8 g, Uint8 b), (format, r, g, b)) \
  F(SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes)) \
  F(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on)) \
  F(int, SDL_PeepEvents, (SDL_Event * events, int numevents, SDL_eventaction action, Uint32 minType, Uint32 maxType), (events, numevents, action, minType, maxType)) \
  F(int, SDL_PollEvent, (SDL_Event * event), (event)) \
  F(int, SDL_QueueAudio, (SDL_AudioDeviceID dev, const void *data, Uint32 len), (dev, data, len)) \
  F(void, SDL_Quit, (void), ()) \
  F(void, SDL_QuitSubSystem, (Uint32 flags), (flags)) \
  F(void, SDL_RaiseWindow, (SDL_Window * window), (window)) \
  F(int, SDL_SetClipboardText, (const char *text), (text)) \
  F(void, SDL_SetCursor, (SDL_Cursor * cursor), (cursor)) \
  F(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value)) \
  F(int, SDL_SetPrimarySelectionText, (const char *text), (text)) \
  F(int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode blendMode), (surface, blendMode)) \
  F(void, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface * icon), (window, icon)) \
  F(void, SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h), (window, min_w, min_h)) \
  F(int, SDL_SetWindowModalFor, (SDL_Window * modal_window, SDL_Window * parent_window), (modal_window, parent_window)) \
  F(void, SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y)) \
  F(void, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h)) \
  F(void, SDL_SetWindowTitle, (SDL_Window * window, const char *title), (window, title)) \
  F(int, SDL_ShowCursor, (int toggle), (toggle)) \
  F(void, SDL_ShowWindow, (SDL_Window * window), (window)) \
  F(void, SDL_StartTextInput, (void), ()) \
  F(int, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect * rects, int numrects), (window, rects, numrects)) \
  F(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout)) \
  F(int, SDL_UpperBlit, (SDL_Surface * src, const SDL_Rect * srcrect, SDL_Surface * dst, SDL_Rect * dstrect), (src, srcrect, dst, dstrect)) \
  F(void, SDL_free, (void *mem), (mem))


// Opens SDL for the running platform before any of its functions is called; false, with the
// reason in `error`, when the host lacks the library or a function of it.
bool OpenSdlLibrary(std::string& error);

}  // namespace host
