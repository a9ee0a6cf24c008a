#include "backend/sdl_beep.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace host {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kToneHz = 880;
constexpr int kToneMs = 60;
constexpr double kVolume = 0.25 * 32767;
// Beeps asked for faster than they sound are dropped rather than piled up.
constexpr Uint32 kMostQueuedBytes = kSampleRate * 2 * kToneMs / 1000 * 3;

std::vector<Sint16> Tone() {
  std::vector<Sint16> samples(kSampleRate * kToneMs / 1000);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A short fade at both ends keeps the tone from clicking.
    const double edge = std::min({1.0, static_cast<double>(i) / 200, static_cast<double>(samples.size() - i) / 200});
    samples[i] = static_cast<Sint16>(kVolume * edge * std::sin(2 * std::numbers::pi * kToneHz * i / kSampleRate));
  }
  return samples;
}

// Sound libraries report a machine without a sound card on standard error by themselves; the
// beep is a nicety, so its one attempt to find a device stays silent.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlBeep::~SdlBeep() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (tried_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlBeep::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  // Audio starts only at the first beep, so that programs that never beep never wait for it.
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) return false;
  tone_ = Tone();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeep::Play() {
  if (!Open() || SDL_GetQueuedAudioSize(device_) > kMostQueuedBytes) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
}

}  // namespace host
