#pragma once
// A game in a window as state plus a per-frame call, so that whoever owns the loop drives it:
// a plain loop on the desktop, the browser's animation frames on the web (which must get
// control back after every frame). Each display frame takes the window's events, plays the
// game frames due since the last one (fixed 1/60 s steps), draws and presents. While the
// window is hidden (minimised, another app, a locked phone) the game pauses: no steps, no
// drawing, the sound held; shown again it goes on where it was.

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/kept_file.hpp"
#include "app/online_session.hpp"
#include "backends/replay/game_run.hpp"
#include "backends/sdl/page_field.hpp"
#include "backends/sdl/page_haptics.hpp"
#include "backends/sdl/scene_renderer.hpp"
#include "backends/sdl/sdl_audio.hpp"
#include "backends/sdl/sdl_input.hpp"
#include "backends/sdl/window.hpp"

namespace app {

/// Exit code when no window can be opened.
inline constexpr int kExitNoWindow = 3;

class WindowRun {
  public:
    // The page's helper (a worker with its own copy of the game, in the browser, which gives
    // the game no threads) draws the sprites and makes the sound clips, so that no frame waits.
    /// What a helper is asked to make: a sprite (`kind` "sprite") or a clip ("clip") by name,
    /// and how soon (0: a frame leaves it out now, 1: the scene on screen or sound soon, 2:
    /// later); the lowest first.
    using HelperAsk = std::function<void(std::string_view kind, const std::string& name, int need)>;

    /// Loads the start scene as `cl` asks and opens the window and the sound; trace to `out`,
    /// errors to `err`. A failure is written at once and makes the first `Frame` return false.
    /// With a `helper`, it makes the sprites and clips (the start scene's are asked for before
    /// the window opens, so that they are drawn meanwhile); without one they are made here.
    WindowRun(const CommandLine& cl, std::ostream& out, std::ostream& err, HelperAsk helper = {});
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    /// One display frame; false once the run is over (closed, a stop condition, an error).
    bool Frame();
    /// The process exit code; call once `Frame` returned false.
    int Finish();

    /// True while the window is hidden or the page stands in portrait, and the game waits.
    bool Paused() const { return paused_; }
    /// The page turned to portrait (`true`, it asks to turn the device back) or landscape: the
    /// game waits while it is in portrait, as while it is hidden.
    void SetPortrait(bool portrait);
    /// The number (3, 2, 1) of the countdown before a match starts (not the menu's demo nor an
    /// online match) or goes on after a pause; 0 when none shows.
    int CountdownShown() const;
    /// Game frames played so far.
    long GameFrame() const;
    /// Display frames drawn so far (the first one is the first picture).
    long DrawnFrames() const { return drawn_; }
    /// Mixer channels sounding now (playing and not held).
    int SoundingChannels() const;
    /// The page's text box sent `text` for the shown field (see `backends::sdl::PageField`);
    /// `submit` confirms it. Taken into the next game frame.
    void PageFieldText(const std::string& text, bool submit);
    /// The level of the music (`music`) or the effects in percent, 0 while muted.
    int SoundPercent(bool music) const;

    // Online play: the page carries the relay's messages (see app/online_session.hpp).
    /// Where the online match's messages for the relay go.
    void SetOnlineSend(OnlineSession::Send send) { onlineSend_ = std::move(send); }
    /// Starts (or, after a reconnect, replays and goes on with) the online match of the
    /// relay's start message, in a fresh arena; false, with the reason in `OnlineProblem`,
    /// when the message cannot be played.
    bool StartOnline(std::string_view startJson);
    /// The other phone's touches of `frame`; a code that cannot be played ends the match
    /// (see `OnlineProblem`).
    void OnlineReceive(long frame, std::string code);
    /// Ends the online match here (forfeit, desync, the player left) and opens the menu.
    void EndOnline();
    /// True while an online match runs and has not ended here.
    bool OnlinePlaying() const { return online_.has_value() && !online_->Over(); }
    /// Milliseconds the online match has waited for the other phone's touches (0 while it
    /// plays).
    long OnlineWaitingMs() const;
    /// The player paused the online match (`held`) or goes on: while held this phone plays no
    /// frame and so sends no touches, and the other phone's match stands still within the
    /// input delay, as while a page is hidden. Both matches stay the same: nothing is skipped.
    void SetOnlineHeld(bool held);
    /// The player opened (`shown`) or closed the recipes in the online match: they show on
    /// this phone's half in this phone's picture only, and the match goes on (the scene both
    /// phones step is not changed, so the two stay alike; the page keeps the touches on them
    /// from the game).
    /// `coveredTop` is how far down from the window's top (window pixels) the page's own
    /// buttons reach: the recipes are drawn under them, their bottom edge kept.
    void SetOnlineRecipes(bool shown, float coveredTop = 0.0f);
    /// The page's online lobby is open over the menu (`open`) or closed: while it is open the
    /// menu is not idle, and its demo does not start behind it.
    void SetLobbyOpen(bool open);
    /// Why the online match could not go on, or empty.
    const std::string& OnlineProblem() const { return onlineProblem_; }
    /// The balance the menu shows, as the relay's set-up ("{\"Health\":3,...}"), once the
    /// player asked to play online; empty otherwise. Asking again takes a new request.
    std::string TakeOnlineRequest();
    /// Text lines the last picture cut short with "…" (0 before the first).
    int CutTextLines() const { return renderer_ ? renderer_->CutTextLines() : 0; }
    /// The texts the last picture showed, one a line (empty before the first).
    const std::string& ShownText() const {
        static const std::string kNone;
        return renderer_ ? renderer_->ShownText() : kNone;
    }
    /// The arena's elements and its two goals where the screen shows them, one a line: the
    /// element's kind or the goal's name, then its centre in the game's 1920 × 1080 canvas
    /// pixels, y up ("fire 812 430", "GoalP2 1800 540"); empty outside the arena. Where a
    /// finger aims to take an element or to hit a cauldron.
    std::string ArenaPieces();
    /// The helper's pixels of sprite `name`; false when refused (no such sprite, already drawn,
    /// or not width × height pixels).
    bool SpriteMade(std::string_view name, host::Bitmap pixels);
    /// The helper's mono samples of clip `name`; false when refused.
    bool ClipMade(std::string_view name, std::vector<std::int16_t> mono);
    /// The helper has stopped: what it did not make is made here, as without one.
    void HelperStopped();

    /// Reads ahead the next scene file of the build list not read yet, one a call, once a picture
    /// is shown: the scene the game loads next (the opening's menu) then starts without reading
    /// its file in that frame. Call between frames, where the thread would wait: in the browser
    /// after the frame's picture went to the compositor.
    void ReadAhead();

    /// Longest time between two pictures shown within the first 3 s after the first one,
    /// milliseconds (0 before the second picture): what a player sees as a freeze at start.
    double LongestStartGapMs() const { return longestGapMs_; }
    /// Of that longest gap, the milliseconds the game's thread spent in the game: its frames
    /// and taking the helper's sprites and clips (not its sleeps). The rest is the browser's
    /// or the display's.
    double LongestStartGapBusyMs() const { return longestGapBusyMs_; }

  private:
    static int WatchWindow(void* self, SDL_Event* event);
    void UpdatePause();
    // Starts the 3-2-1: the match stands still and its sound waits.
    void StartCountdown();
    // True when the frame just played started a match or let a paused one go on; notes what
    // it saw for the next call.
    bool CountdownDue();
    bool ScreenshotFrame();
    bool PlayFrame();
    // Sleeps `ms` inside a frame, not counted as the game's work.
    void Rest(Uint32 ms);
    int PlayOnlineFrames();
    void StopOnline(const std::string& problem);
    // Notes a picture presented at `now` (performance counter) for the longest gap.
    void NoteShown(Uint64 now);
    // True while the scene on screen is new and the sprites of its UI images (the frames of
    // its buttons and panels) are still being made, at most `kWholeWaitSeconds` from `now`
    // (performance counter): its first picture waits for them, so that no menu shows its
    // labels without their buttons. The world's sprites show as they come, a frame or a few
    // later; waiting for them too put the first picture of a cold start 0.4-0.9 s later.
    bool SceneWaits(Uint64 now);
    // A display frame spent waiting: textures made of what has arrived, no time played.
    void WaitForSprites();

    const CommandLine cl_;
    std::ostream& out_;
    std::ostream& err_;
    std::optional<int> exit_;  // set when the run ended outside the game run itself
    std::optional<backends::sdl::Window> window_;
    std::unique_ptr<backends::sdl::SdlAudio> audio_;
    backends::sdl::PageHaptics haptics_;  // the page's vibration (nothing on the desktop)
    std::unique_ptr<KeptFile> kept_;      // outlives the run, which writes to it
    std::unique_ptr<backends::replay::GameRun> run_;
    std::unique_ptr<backends::sdl::SceneRenderer> renderer_;
    std::unique_ptr<backends::sdl::SdlInput> input_;
    backends::sdl::PageField pageField_;
    long drawn_ = 0;  // display frames drawn
    double accumulator_ = 0.0;
    Uint64 start_ = 0;
    Uint64 last_ = 0;
    bool paused_ = false;
    bool hidden_ = false;        // the window (the page) is hidden
    bool portrait_ = false;      // the page stands in portrait
    bool countingDown_ = false;  // a match waits for its 3-2-1 after a pause
    Uint64 countdownFrom_ = 0;
    int shownScene_ = -1;        // the scene of the last frame played, for a match's start
    bool worldWasHeld_ = false;  // the game held its world in the last frame played
    bool resumed_ = false;       // shown again since the last frame: the time away is not played
    std::optional<int> wholeScene_;  // the scene last shown whole (none before the first)
    Uint64 waitFrom_ = 0;            // when the scene on screen began to wait for its sprites
    Uint64 firstShown_ = 0;          // when the first picture was presented
    Uint64 lastShown_ = 0;           // when the latest picture was presented
    double longestGapMs_ = 0.0;
    double longestGapBusyMs_ = 0.0;  // the game's own part of it
    Uint64 busy_ = 0;                // ticks spent in Frame(), SpriteMade() and ClipMade()
    Uint64 rested_ = 0;              // ticks of those slept (Rest)
    Uint64 frameBegan_ = 0;          // when the frame under way began
    Uint64 busyAtShown_ = 0;         // busy_ - rested_ when the latest picture was presented
    long readAheadAt_ = 0;           // the picture after which a scene was last read ahead
    int nextAhead_ = 0;              // the build index read ahead next
    host::EngineConfig config_;      // what each run's engine is made from (its seed aside)
    std::optional<OnlineSession> online_;
    OnlineSession::Send onlineSend_;
    std::string onlineProblem_;
    Uint64 waitingSince_ = 0;       // performance counter when the online match began to wait
    bool onlineHeld_ = false;       // the player paused the online match
    bool onlineRecipes_ = false;    // the player reads the recipes in the online match
    float onlineBarBottom_ = 0.0f;  // window pixels down to the page bar's bottom edge
    HelperAsk helper_;              // the page's helper, while it makes sprites and clips
};

}  // namespace app
