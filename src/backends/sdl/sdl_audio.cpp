#include "backends/sdl/sdl_audio.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace backends::sdl {

namespace {

constexpr int kRate = 44100;
constexpr int kStartChannels = 32;
constexpr int kMaxChannels = 128;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

#ifdef __EMSCRIPTEN__
// A page has no sound libraries below SDL printing complaints.
struct QuietErrors {};
#else
// While it lives, the process's error stream goes nowhere. The sound libraries below SDL
// (ALSA above all) print pages of their own complaints on a machine without a sound card,
// where the player needs one line: SDL's error, which is kept and reported instead.
class QuietErrors {
  public:
    QuietErrors() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        if (null >= 0) {
            close(null);
        }
    }
    ~QuietErrors() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

  private:
    int saved_ = -1;
};
#endif

}  // namespace

SdlAudio::SdlAudio(const host::AssetProvider& assets) : assets_(assets) {
    {
        [[maybe_unused]] const QuietErrors quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error_ = std::string("no audio: ") + SDL_GetError();
            return;
        }
        // Allowed changes 0: SDL converts to our format, so the clips can be handed over as
        // made.
        if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            error_ = std::string("no audio output: ") + Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return;
        }
    }
    open_ = true;
    Mix_AllocateChannels(kStartChannels);
    owner_.assign(kStartChannels, 0);
    looping_.assign(kStartChannels, false);
    for (const std::string& name : assets.SoundNames()) {
        auto clip = std::make_unique<Clip>();
        clip->name = name;
        byName_.emplace(name, clip.get());
        clips_.push_back(std::move(clip));
    }
    // Synthesis takes longer than the first frame; it must not hold the first frame back. The
    // browser build has no threads: there each clip is made when it is first played.
#ifndef __EMSCRIPTEN__
    worker_ = std::thread([this] {
        for (const auto& clip : clips_) {
            if (!clip->claimed.exchange(true)) {
                Make(*clip);
            }
        }
    });
#endif
}

void SdlAudio::Make(Clip& clip) const {
    Store(clip, assets_.Synthesize(clip.name).samples);
}

void SdlAudio::Store(Clip& clip, const std::vector<std::int16_t>& mono) {
    // Mono clips become interleaved stereo at the output rate.
    std::vector<std::int16_t> stereo(mono.size() * 2u);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        stereo[2 * i] = mono[i];
        stereo[2 * i + 1] = mono[i];
    }
    clip.made.set_value(std::move(stereo));
}

void SdlAudio::MakeElsewhere(const std::function<void(const std::string&)>& ask) {
    if (!open_) {
        return;  // silent: nothing will be played
    }
    for (const auto& clip : clips_) {
        if (!clip->claimed) {
            ask(clip->name);
        }
    }
}

bool SdlAudio::Deliver(std::string_view name, std::vector<std::int16_t> mono) {
    const auto it = byName_.find(name);
    if (it == byName_.end() || it->second->claimed.exchange(true)) {
        return false;
    }
    Store(*it->second, mono);
    return true;
}

Mix_Chunk* SdlAudio::ChunkOf(Clip& clip) {
    if (clip.chunk) {
        return clip.chunk.get();
    }
    if (!clip.claimed.exchange(true)) {
        Make(clip);  // asked for before the worker got to it
    }
    const std::vector<std::int16_t>& stereo = clip.samples.get();
    const Uint32 bytes = static_cast<Uint32>(stereo.size() * sizeof(std::int16_t));
    // The mixer frees a chunk's buffer with SDL_free, so the buffer comes from SDL_malloc.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    if (buffer == nullptr) {
        return nullptr;
    }
    std::memcpy(buffer, stereo.data(), bytes);
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(buffer, bytes);
    if (chunk == nullptr) {
        SDL_free(buffer);
        return nullptr;
    }
    chunk->allocated = 1;
    clip.chunk.reset(chunk);
    return chunk;
}

void SdlAudio::WaitForClips() {
    // Clips the worker skipped were claimed by a `Play`, which made them before it returned.
    if (worker_.joinable()) {
        worker_.join();
    }
}

SdlAudio::~SdlAudio() {
    WaitForClips();
    if (open_) {
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SdlAudio::FreeChannel() {
    const int count = static_cast<int>(owner_.size());
    for (int ch = 0; ch < count; ++ch) {
        if (Mix_Playing(ch) == 0) {
            return ch;
        }
    }
    if (count >= kMaxChannels) {
        return -1;  // a hundred sounds at once: the newest one is dropped
    }
    const int grown = std::min(count * 2, kMaxChannels);
    Mix_AllocateChannels(grown);
    owner_.resize(static_cast<std::size_t>(grown), 0);
    looping_.resize(static_cast<std::size_t>(grown), false);
    return count;
}

void SdlAudio::Play(int sourceId, std::string_view clip, float volume, bool loop) {
    if (!open_) {
        return;
    }
    const auto it = byName_.find(clip);
    if (it == byName_.end()) {
        return;
    }
    Mix_Chunk* chunk = ChunkOf(*it->second);
    if (chunk == nullptr) {
        return;
    }
    if (loop) {
        for (std::size_t ch = 0; ch < owner_.size(); ++ch) {
            if (owner_[ch] == sourceId && looping_[ch]) {
                Mix_HaltChannel(static_cast<int>(ch));
                looping_[ch] = false;
            }
        }
    }
    const int ch = FreeChannel();
    if (ch < 0) {
        return;
    }
    Mix_Volume(ch, MixVolume(volume));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) {
        return;
    }
    owner_[static_cast<std::size_t>(ch)] = sourceId;
    looping_[static_cast<std::size_t>(ch)] = loop;
}

void SdlAudio::Stop(int sourceId) {
    if (!open_) {
        return;
    }
    for (std::size_t ch = 0; ch < owner_.size(); ++ch) {
        if (owner_[ch] == sourceId) {
            Mix_HaltChannel(static_cast<int>(ch));
            owner_[ch] = 0;
            looping_[ch] = false;
        }
    }
}

void SdlAudio::SetVolume(int sourceId, float volume) {
    if (!open_) {
        return;
    }
    for (std::size_t ch = 0; ch < owner_.size(); ++ch) {
        if (owner_[ch] == sourceId && Mix_Playing(static_cast<int>(ch)) != 0) {
            Mix_Volume(static_cast<int>(ch), MixVolume(volume));
        }
    }
}

int SdlAudio::PlayingChannels() const {
    return open_ ? Mix_Playing(-1) : 0;
}

void SdlAudio::SetHeld(bool held) {
    if (!open_) {
        return;
    }
    if (held) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

int SdlAudio::SoundingChannels() const {
    if (!open_) {
        return 0;
    }
    int sounding = 0;
    const int count = static_cast<int>(owner_.size());
    for (int ch = 0; ch < count; ++ch) {
        if (Mix_Playing(ch) != 0 && Mix_Paused(ch) == 0) {
            ++sounding;
        }
    }
    return sounding;
}

}  // namespace backends::sdl
