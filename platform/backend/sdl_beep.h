// MessageBeep on a desktop: a short tone through the first audio device that opens.
#pragma once

#include <SDL.h>

#include <vector>

namespace host {

class SdlBeep {
 public:
  SdlBeep() = default;
  ~SdlBeep();
  SdlBeep(const SdlBeep&) = delete;
  SdlBeep& operator=(const SdlBeep&) = delete;

  // Queues the tone and returns at once; does nothing where no audio device opens.
  void Play();

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  std::vector<Sint16> tone_;
  bool tried_ = false;
};

}  // namespace host
