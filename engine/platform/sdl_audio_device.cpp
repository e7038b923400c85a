#include "engine/platform/sdl_audio_device.h"

#include <SDL.h>

#include <string>
#include <utility>

#include "engine/audio/voice_table.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// 42.7 ms at the mix rate: a sound still starts well within what a tap's answer may take, and
// the audio thread wakes 23 times a second rather than 47 while the music plays at rest.
constexpr int kBufferFrames = 2048;

void PullMix(void* user, Uint8* stream, int len) {
    auto* table = static_cast<VoiceTable*>(user);
    table->Mix(reinterpret_cast<float*>(stream),
               len / static_cast<int>(sizeof(float) * kMixChannels));
}

}  // namespace

std::optional<SdlAudioDevice> SdlAudioDevice::Open(const AudioMixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("Audio disabled: ") + SDL_GetError());
        return std::nullopt;
    }
    std::shared_ptr<VoiceTable> table = mixer.table();
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = kBufferFrames;
    want.callback = PullMix;
    want.userdata = table.get();
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts to whatever the hardware wants behind the callback.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        LogWarning(std::string("Audio disabled: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::nullopt;
    }
    // A sound that ends or a track that fails wakes the frame loop from its wait for events.
    table->SetWake([] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);
    });
    SDL_PauseAudioDevice(id, 0);
    return SdlAudioDevice(id, std::move(table), have.samples);
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, std::shared_ptr<VoiceTable> table,
                               int bufferFrames)
    : id_(id), table_(std::move(table)), bufferFrames_(bufferFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
    Close();
}

SdlAudioDevice::SdlAudioDevice(SdlAudioDevice&& other) noexcept
    : id_(std::exchange(other.id_, 0)),
      table_(std::move(other.table_)),
      bufferFrames_(other.bufferFrames_) {}

SdlAudioDevice& SdlAudioDevice::operator=(SdlAudioDevice&& other) noexcept {
    if (this != &other) {
        Close();
        id_ = std::exchange(other.id_, 0);
        table_ = std::move(other.table_);
        bufferFrames_ = other.bufferFrames_;
    }
    return *this;
}

void SdlAudioDevice::Close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);  // waits for a running callback to return
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    id_ = 0;
    table_->SetWake(nullptr);
    table_.reset();
}

}  // namespace engine
