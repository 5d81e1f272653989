#pragma once
// Sound through SDL2_mixer: the clips the assets provide are synthesized on a worker thread while
// the game starts (a clip asked for before the worker reached it is made at once by the one who
// asks; in the browser, which has no threads, the page's helper worker may make them instead,
// and a clip played before it came is made then), one-shots of a source overlap on free mixer
// channels, a source's loop replaces its previous loop, and a source's volume applies to all it
// plays.

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backends/sdl/sdl_handles.hpp"
#include "host/core/audio_device.hpp"
#include "host/scene/asset_provider.hpp"

namespace backends::sdl {

class SdlAudio final : public host::AudioDevice {
  public:
    /// Opens the audio output and starts making every clip; when no output can be opened the
    /// device stays silent and `Error` says why.
    explicit SdlAudio(const host::AssetProvider& assets);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(int sourceId, std::string_view clip, float volume, bool loop) override;
    void Stop(int sourceId) override;
    void SetVolume(int sourceId, float volume) override;

    /// Where there is no worker thread: the clips not made yet are made by someone else (the
    /// page's helper), told each name by `ask`, who hands the samples back through `Deliver`.
    void MakeElsewhere(const std::function<void(const std::string& name)>& ask);
    /// The mono samples of clip `name` at the output rate, made elsewhere; false (and nothing
    /// changes) when there is no such clip or it was made meanwhile.
    bool Deliver(std::string_view name, std::vector<std::int16_t> mono);
    /// Waits until every clip is made, so that no later `Play` waits for synthesis (tests
    /// that time sounds against each other).
    void WaitForClips();
    /// True when sound reaches an output.
    bool IsOpen() const { return open_; }
    /// Why there is no sound (empty when there is).
    const std::string& Error() const { return error_; }
    /// Number of mixer channels playing now (held ones included).
    int PlayingChannels() const;
    /// Holds every channel where it is (true) or lets them go on (false): the game's pause.
    void SetHeld(bool held);
    /// Number of mixer channels playing and not held.
    int SoundingChannels() const;

  private:
    // One clip: claimed by whoever makes it first (the worker or a `Play`), its interleaved
    // stereo samples promised to the others, its mixer chunk made on the main thread.
    struct Clip {
        std::string name;
        std::atomic<bool> claimed{false};
        std::promise<std::vector<std::int16_t>> made;
        std::shared_future<std::vector<std::int16_t>> samples{made.get_future().share()};
        ChunkHandle chunk;
    };
    int FreeChannel();
    void Make(Clip& clip) const;
    static void Store(Clip& clip, const std::vector<std::int16_t>& mono);
    Mix_Chunk* ChunkOf(Clip& clip);

    const host::AssetProvider& assets_;
    bool open_ = false;
    std::string error_;
    std::vector<std::unique_ptr<Clip>> clips_;
    std::map<std::string, Clip*, std::less<>> byName_;
    std::thread worker_;         // makes the clips nobody has asked for yet
    std::vector<int> owner_;     // source id per mixer channel (0: none)
    std::vector<bool> looping_;  // the channel plays its source's loop
};

}  // namespace backends::sdl
