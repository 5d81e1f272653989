#include "app/window_run.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/build_list.hpp"
#include "app/catch_up_audio.hpp"
#include "app/game_assets.hpp"
#include "app/game_config.hpp"
#include "app/match_setup.hpp"
#include "app/own_bands.hpp"
#include "app/run_options.hpp"
#include "assets/catalogue.hpp"
#include "backends/sdl/png_file.hpp"
#include "frontend/manager_balance.hpp"
#include "host/core/engine.hpp"
#include "host/core/object.hpp"
#include "host/render/camera.hpp"
#include "host/scene/text_file.hpp"
#include "online/manager_online.hpp"
#include "shared/container_balance.hpp"
#include "shared/container_opponent.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/manager_audio.hpp"

namespace app {

namespace {

constexpr double kStep = host::Engine::kDeltaTime;
// Seconds of the 3-2-1 before a match goes on.
constexpr double kCountdownSeconds = 3.0;
// At most this many game frames catch up after a stall; the rest of the backlog is dropped
// rather than making the game run in fast-forward.
constexpr int kMaxStepsPerDraw = 5;
// An online match that is behind catches up by at most this many frames a picture (a minute
// of play: a three-minute match replays in three pictures).
constexpr int kMaxCatchUpPerDraw = 3600;
// Seconds of each display frame spent drawing sprites ahead of need (in the browser, where no
// worker draws them) or making textures of what the worker drew: half a 60 Hz frame.
constexpr double kSpriteBudget = 0.008;
// Seconds after the first picture in which the longest gap between pictures is watched.
constexpr double kStartSeconds = 3.0;
// Longest a new scene's first picture waits for its UI's sprites still being made; then it
// shows without them (a helper that has stopped answering cannot hold the game).
constexpr double kWholeWaitSeconds = 1.0;

double Seconds(Uint64 counter) {
    return static_cast<double>(counter) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

WindowRun::WindowRun(const CommandLine& cl, std::ostream& out, std::ostream& err, HelperAsk helper)
    : cl_(cl), out_(out), err_(err), helper_(std::move(helper)) {
    const bool screenshot = cl.screenshot.has_value();
    std::optional<backends::replay::RunOptions> options = RunOptionsFrom(cl, err_);
    if (!options.has_value()) {
        exit_ = backends::replay::kRunBadInput;
        return;
    }
    if (screenshot) {
        // Found out now, not after the whole run has been played.
        if (const std::string why = host::CheckWritable(*cl.screenshot); !why.empty()) {
            err_ << "error: " << why << " (check the --screenshot path)\n";
            exit_ = backends::replay::kRunBadInput;
            return;
        }
    }
    // SIGINT and SIGTERM stop the run through the game run's own check (the trace is flushed,
    // no screenshot of a cut-short run is written), not as a player closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    backends::sdl::WindowOptions windowOptions;
    if (screenshot) {
        // The picture is the logical screen pixel for pixel, with no bars.
        windowOptions.width = 1920;
        windowOptions.height = 1080;
        windowOptions.vsync = false;
        // A screenshot needs no display and no GL: the software renderer draws it in memory.
        windowOptions.inMemory = true;
    }
    windowOptions.fullscreen = cl.fullscreen && !screenshot;

    const assets::Catalogue& catalogue = GameCatalogue();
    // The sound device outlives the engine, which sends to it until its last object is gone.
    audio_ = std::make_unique<backends::sdl::SdlAudio>(catalogue);
    if (!audio_->IsOpen()) {
        err_ << "cauldron-clash: " << audio_->Error() << "; the game plays without sound\n";
    }
    config_ = GameConfig(cl.seed);
    // A trace of a window run is read while the game plays, so each line is flushed.
    run_ =
        std::make_unique<backends::replay::GameRun>(config_, std::move(*options), out_, err_, true);
    run_->Engine().SetAudioDevice(audio_.get());
    run_->Engine().SetHapticDevice(&haptics_);
    // A screenshot is a pure function of its arguments, like a headless run: it keeps nothing.
    if (!screenshot && !cl.noSave) {
        if (const std::optional<std::string> path = KeptFilePath()) {
            kept_ = std::make_unique<KeptFile>(*path, err_);
            run_->Engine().Kept().Attach(*kept_, kept_->Load());
            cauldron::ManagerAudio::RestoreKeptMix(run_->Engine());
        }
    }
    run_->Start();
    if (helper_) {
        // Opening the window takes the longest part of a start in the browser (its WebGL
        // context): the helper draws what the first picture shows meanwhile.
        for (const std::string& name : backends::sdl::SceneSprites(run_->Engine())) {
            helper_("sprite", name, 1);
        }
    }
    try {
        window_.emplace(windowOptions);
    } catch (const backends::sdl::WindowError& e) {
        err_ << "cauldron-clash: " << e.what() << '\n';
        exit_ = kExitNoWindow;
        return;
    }
    renderer_ = std::make_unique<backends::sdl::SceneRenderer>(*window_, catalogue);
    input_ = std::make_unique<backends::sdl::SdlInput>(*window_);
    SDL_StartTextInput();
    // Hiding is seen as the event is raised, not at the next frame: a hidden page gets no
    // frames, and its sound must stop all the same.
    SDL_AddEventWatch(&WindowRun::WatchWindow, this);
    start_ = SDL_GetPerformanceCounter();
    last_ = start_;
}

WindowRun::~WindowRun() {
    if (window_.has_value()) {
        SDL_DelEventWatch(&WindowRun::WatchWindow, this);
    }
}

int WindowRun::WatchWindow(void* self, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) {
        auto* run = static_cast<WindowRun*>(self);
        switch (event->window.event) {
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
                run->hidden_ = true;
                run->UpdatePause();
                break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                run->hidden_ = false;
                run->UpdatePause();
                break;
            default:
                break;
        }
    }
    return 1;
}

void WindowRun::SetPortrait(bool portrait) {
    portrait_ = portrait;
    UpdatePause();
}

void WindowRun::UpdatePause() {
    const bool paused = hidden_ || portrait_;
    if (paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        audio_->SetHeld(true);
        countingDown_ = false;
        return;
    }
    resumed_ = true;
    // Back in a match, a 3-2-1 comes first, so that nobody loses a throw to the return; the
    // sound comes back with play. A match its players paused waits for their "Resume" first.
    if (run_ && run_->Engine().ActiveScene() == kArenaScene && !run_->Engine().WorldHeld()) {
        StartCountdown();
    } else {
        audio_->SetHeld(false);
    }
}

void WindowRun::StartCountdown() {
    countingDown_ = true;
    countdownFrom_ = SDL_GetPerformanceCounter();
    audio_->SetHeld(true);
}

bool WindowRun::CountdownDue() {
    host::Engine& engine = run_->Engine();
    const bool arena = engine.ActiveScene() == kArenaScene;
    const bool started = arena && shownScene_ != kArenaScene;
    const bool resumed = arena && worldWasHeld_ && !engine.WorldHeld();
    shownScene_ = engine.ActiveScene();
    worldWasHeld_ = engine.WorldHeld();
    if (OnlinePlaying()) {
        // Both phones start on the relay's word, and neither can pause the other.
        return false;
    }
    // Nobody plays the menu's demo, so nobody waits for it to start.
    const cauldron::ContainerOpponent* opponent = cauldron::ContainerOpponent::Instance.Get();
    const bool demo = opponent != nullptr && opponent->Demo;
    return (started && !demo) || resumed;
}

int WindowRun::CountdownShown() const {
    if (!countingDown_) {
        return 0;
    }
    const double left = kCountdownSeconds - Seconds(SDL_GetPerformanceCounter() - countdownFrom_);
    return left > 0.0 ? static_cast<int>(std::ceil(left)) : 0;
}

std::string WindowRun::ArenaPieces() {
    if (!run_ || !cauldron::ElementRegistry::Instance) {
        return "";
    }
    const host::Engine& engine = run_->Engine();
    const host::Camera* camera = host::Camera::Main(engine);
    if (camera == nullptr) {
        return "";
    }
    std::string lines;
    const auto add = [&](const std::string& name, const host::Object& o) {
        const host::Vec3 at = camera->WorldToScreenPoint(o.Position());
        lines += name + " " + std::to_string(std::lround(at.x)) + " " +
                 std::to_string(std::lround(at.y)) + "\n";
    };
    for (const auto& e : cauldron::ElementRegistry::Instance->elements) {
        const host::Object* o = e.Get();
        const auto* c = o != nullptr ? o->GetComponent<cauldron::ElementController>() : nullptr;
        if (c != nullptr) {
            add(cauldron::ElementName(c->Element()), *o);
        }
    }
    for (const char* goal : {"GoalP1", "GoalP2"}) {
        if (const host::Object* o = engine.Find(goal)) {
            add(goal, *o);
        }
    }
    return lines;
}

long WindowRun::GameFrame() const {
    return run_ ? run_->Engine().Frame() : 0;
}

int WindowRun::SoundingChannels() const {
    return audio_ ? audio_->SoundingChannels() : 0;
}

namespace {

// Adds the ticks from its making to its end to `total`.
class Counted {
  public:
    explicit Counted(Uint64& total, Uint64 began = SDL_GetPerformanceCounter())
        : total_(total), began_(began) {}
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { total_ += SDL_GetPerformanceCounter() - began_; }

  private:
    Uint64& total_;
    Uint64 began_;
};

}  // namespace

bool WindowRun::Frame() {
    frameBegan_ = SDL_GetPerformanceCounter();
    const Counted counted(busy_, frameBegan_);
    // A screenshot of --frames 0 is a picture of the scene as loaded: the run is over before
    // it plays a frame, and the picture is still to be drawn.
    if (exit_.has_value() || run_->CheckStop() || (run_->Over() && !cl_.screenshot.has_value()) ||
        input_->QuitRequested()) {
        return false;
    }
    try {
        return cl_.screenshot.has_value() ? ScreenshotFrame() : PlayFrame();
    } catch (const backends::sdl::PngError& e) {
        err_ << "error: " << e.what() << '\n';
        exit_ = backends::replay::kRunOutputLost;
        return false;
    } catch (const backends::sdl::WindowError& e) {
        err_ << "error: " << e.what() << '\n';
    }
    exit_ = 1;
    return false;
}

bool WindowRun::ScreenshotFrame() {
    // The whole run is played at once: nobody watches, and the picture is of its last frame.
    SDL_Event e;
    while (!run_->Over() && !input_->QuitRequested()) {
        while (SDL_PollEvent(&e) != 0) {
            if (e.type == SDL_QUIT) {
                input_->Handle(e, run_->Engine());
            }
        }
        run_->Step(input_->TakeFrame());
    }
    exit_ = run_->Finish(input_->QuitRequested());
    if (*exit_ == backends::replay::kRunBadInput || run_->StoppedBy() != 0) {
        // Nothing half-done: no picture of a run that bad input or a signal cut short.
        if (run_->StoppedBy() != 0) {
            err_ << "no screenshot written: the run did not reach its last frame\n";
        }
        return false;
    }
    {
        const host::FrameTimer::Scope timed(run_->Engine().Timer(), host::FrameTimer::Phase::Draw);
        renderer_->Draw(run_->Engine(), run_->Engine().Time());
    }
    backends::sdl::WritePng(*cl_.screenshot, window_->ReadPixels());
    SDL_RenderPresent(window_->Renderer());
    return false;
}

void WindowRun::NoteShown(Uint64 now) {
    const Uint64 busy = busy_ + (now - frameBegan_) - rested_;
    if (drawn_ == 1) {
        firstShown_ = now;
    } else if (Seconds(now - firstShown_) <= kStartSeconds &&
               Seconds(now - lastShown_) * 1000.0 > longestGapMs_) {
        longestGapMs_ = Seconds(now - lastShown_) * 1000.0;
        longestGapBusyMs_ = Seconds(busy - busyAtShown_) * 1000.0;
    }
    lastShown_ = now;
    busyAtShown_ = busy;
}

void WindowRun::ReadAhead() {
    // Not before the first picture, which must not wait, and one file after each picture.
    if (drawn_ < 2 || drawn_ == readAheadAt_ || !run_) {
        return;
    }
    host::Engine& engine = run_->Engine();
    const int scenes = static_cast<int>(engine.BuildList().size());
    // A bad file is tried once: its load says what is wrong.
    for (; nextAhead_ < scenes; ++nextAhead_) {
        if (!engine.SceneRead(nextAhead_)) {
            const Counted counted(busy_);
            readAheadAt_ = drawn_;
            engine.ReadSceneAhead(nextAhead_++);
            return;
        }
    }
}

void WindowRun::Rest(Uint32 ms) {
    const Counted slept(rested_);
    SDL_Delay(ms);
}

bool WindowRun::SceneWaits(Uint64 now) {
    host::Engine& engine = run_->Engine();
    // An online match keeps step with the other phone, which does not wait.
    if (wholeScene_ == engine.ActiveScene() || OnlinePlaying()) {
        return false;
    }
    if (waitFrom_ == 0) {
        waitFrom_ = now;
    }
    if (!renderer_->Sprites().Whole(backends::sdl::ImageSprites(engine)) &&
        Seconds(now - waitFrom_) < kWholeWaitSeconds) {
        return true;
    }
    wholeScene_ = engine.ActiveScene();
    waitFrom_ = 0;
    return false;
}

void WindowRun::WaitForSprites() {
    renderer_->Sprites().Pump(kSpriteBudget);
    resumed_ = true;
#ifndef __EMSCRIPTEN__
    // Nothing is presented, so no vsync paces the loop: the desktop's worker gets a step's
    // time instead of a spin. (The browser paces its animation frames itself.)
    Rest(static_cast<Uint32>(kStep * 1000.0));
#endif
}

bool WindowRun::PlayFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        input_->Handle(e, run_->Engine());
    }
    if (input_->QuitRequested()) {
        return false;
    }
    if (paused_) {
#ifndef __EMSCRIPTEN__
        // A hidden desktop window still gets frames: wait for the window to come back
        // instead of spinning.
        SDL_WaitEventTimeout(nullptr, 100);
#endif
        return true;
    }
    if (drawn_ == 0) {
        // Every sprite is drawn ahead of need, the start scene's first, so that neither the
        // first picture nor a craft later waits for one.
        if (helper_) {
            renderer_->Sprites().DrawElsewhere(
                [this](const std::string& name, backends::sdl::SpriteTextures::Need need) {
                    helper_("sprite", name, static_cast<int>(need));
                });
        }
        renderer_->Sprites().DrawAhead(backends::sdl::SceneSprites(run_->Engine()));
        if (helper_) {
            // After the start scene's sprites: the music starts with the menu.
            audio_->MakeElsewhere([this](const std::string& name) { helper_("clip", name, 1); });
        }
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    if (SceneWaits(now)) {
        // The picture before stays (before the first, the page's loading line) and the game
        // stands still, as while paused: the time waited is not played.
        WaitForSprites();
        return true;
    }
    if (countingDown_) {
        if (const int number = CountdownShown(); number > 0) {
            // The match stands still under the count; what fingers do meanwhile is dropped.
            input_->TakeFrame();
            // Online, one player holds this screen; otherwise two share it from its ends.
            renderer_->Draw(run_->Engine(), Seconds(now - start_), {}, {},
                            {.number = number, .bothEnds = !OnlinePlaying()});
            SDL_RenderPresent(window_->Renderer());
            ++drawn_;
            return true;
        }
        countingDown_ = false;
        audio_->SetHeld(false);
        resumed_ = true;
    }
    if (resumed_) {
        last_ = now;  // the time away is not played
        resumed_ = false;
    }
    double elapsed = std::min(Seconds(now - last_), 0.25);
    last_ = now;
    // A display at 60 Hz presents every 1/60 s give or take a little; counting that as exactly
    // one step keeps the game from stepping twice and then not at all.
    if (elapsed > kStep - 0.002 && elapsed < kStep + 0.002) {
        elapsed = kStep;
    }
    accumulator_ += elapsed;
    if (OnlinePlaying()) {
        PlayOnlineFrames();
    } else {
        int steps = 0;
        while (accumulator_ >= kStep && steps < kMaxStepsPerDraw) {
            accumulator_ -= kStep;
            ++steps;
            if (!run_->Step(input_->TakeFrame())) {
                break;
            }
            if (CountdownDue()) {
                // A match that starts, or that its players resume, counts 3-2-1 before play.
                StartCountdown();
                accumulator_ = 0.0;
                break;
            }
        }
        if (steps == kMaxStepsPerDraw) {
            accumulator_ = 0.0;
        }
    }
    if (SceneWaits(SDL_GetPerformanceCounter())) {
        // A scene these steps loaded waits for its sprites before its first picture.
        WaitForSprites();
        return true;
    }
    {
        const host::FrameTimer::Scope timed(run_->Engine().Timer(), host::FrameTimer::Phase::Draw);
        // Online, this phone's own bands follow the finger now, not a few frames later.
        const std::vector<backends::sdl::LineStandIn> bands =
            OnlinePlaying() ? OwnBands(*online_, input_->Held())
                            : std::vector<backends::sdl::LineStandIn>{};
        // The recipes this player reads, on their half, upright for them: in this picture only.
        std::vector<const host::Object*> recipes;
        if (OnlinePlaying() && onlineRecipes_) {
            const char* name = online_->Steps().Side() == 0 ? "RecipesP1" : "RecipesP2";
            if (const host::Object* panel = run_->Engine().Find(name)) {
                recipes.push_back(panel);
            }
        }
        // The page's bar covers the top of the window; in the canvas's pixels that depends on
        // the window's size now.
        const backends::sdl::Letterbox box = window_->CurrentLetterbox();
        const float covered =
            (onlineBarBottom_ * window_->OutputPerWindowPixel().y - box.offset.y) / box.scale;
        renderer_->Draw(run_->Engine(), Seconds(now - start_), bands, {recipes, covered});
        SDL_RenderPresent(window_->Renderer());
    }
    // Typing the page sent and no step has taken yet would be undone by the field's old text.
    if (!input_->HasPendingActions()) {
        pageField_.Offer(run_->Engine(), *window_);
    }
    ++drawn_;
    NoteShown(SDL_GetPerformanceCounter());
    // What is left of the frame's time goes to the sprites drawn ahead; not that of the first
    // frame, whose picture the browser shows only once the frame has returned.
    if (drawn_ > 1) {
        renderer_->Sprites().Pump(kSpriteBudget);
    }
    if (drawn_ == 1 && cl_.frameTimes) {
        // Start-up is measured from outside up to this line.
        err_ << "first frame shown" << std::endl;
    }
#ifndef __EMSCRIPTEN__
    if (!window_->HasVsync()) {
        // Without vsync, sleep until the next step is due instead of spinning. (The browser
        // paces its animation frames itself.)
        const double wait = kStep - accumulator_;
        if (wait > 0.001) {
            Rest(static_cast<Uint32>(wait * 1000.0));
        }
    }
#endif
    return !run_->Over();
}

bool WindowRun::SpriteMade(std::string_view name, host::Bitmap pixels) {
    const Counted counted(busy_);
    return renderer_ && renderer_->Sprites().Deliver(name, std::move(pixels));
}

bool WindowRun::ClipMade(std::string_view name, std::vector<std::int16_t> mono) {
    const Counted counted(busy_);
    return audio_ && audio_->Deliver(name, std::move(mono));
}

void WindowRun::HelperStopped() {
    helper_ = nullptr;
    if (renderer_) {
        renderer_->Sprites().DrawHere();
    }
}

int WindowRun::SoundPercent(bool music) const {
    if (!run_) {
        return 0;
    }
    const host::AudioMix& mix = run_->Engine().GetAudioMix();
    return static_cast<int>(
        std::lround(100.0f * mix.Gain(music ? host::AudioBus::Music : host::AudioBus::Effects)));
}

void WindowRun::PageFieldText(const std::string& text, bool submit) {
    if (input_ && run_) {
        input_->SetFieldText(run_->Engine(), text, submit);
        pageField_.Invalidate();
    }
}

int WindowRun::PlayOnlineFrames() {
    if (onlineHeld_) {
        // Paused: the time held is not played afterwards, and this is no wait for the other.
        accumulator_ = 0.0;
        waitingSince_ = 0;
        return 0;
    }
    const auto live = [this] { return input_->TakeFrame(); };
    int steps = 0;
    try {
        // Behind the other phone (after a reconnect, whose start replays the match from its
        // seed, or after this page stalled): catch up at full speed, a few seconds of game a
        // picture.
        {
            // Frames long past play without their sound effects; the device is this one again
            // however the catch-up ends.
            CatchUpAudio quiet(*audio_);
            host::Engine& engine = run_->Engine();
            const struct Restore {
                host::Engine& engine;
                host::AudioDevice* device;
                ~Restore() { engine.SetAudioDevice(device); }
            } restore{engine, audio_.get()};
            while (online_->Backlog() > 0 && steps < kMaxCatchUpPerDraw) {
                engine.SetAudioDevice(online_->Backlog() > kQuietBehindFrames
                                          ? static_cast<host::AudioDevice*>(&quiet)
                                          : audio_.get());
                if (!online_->Step(*run_, live)) {
                    break;
                }
                ++steps;
            }
        }
        if (steps > 0) {
            accumulator_ = 0.0;
        }
        while (accumulator_ >= kStep && steps < kMaxStepsPerDraw && OnlinePlaying()) {
            if (!online_->Step(*run_, live)) {
                break;
            }
            accumulator_ -= kStep;
            ++steps;
        }
    } catch (const LockstepError& e) {
        StopOnline(std::string("the other phone's touches cannot be played: ") + e.what());
        return steps;
    }
    // A frame is due and cannot run: the other phone's touches have not come. No backlog
    // builds up meanwhile; the match goes on at its own pace when they come.
    if (OnlinePlaying() && accumulator_ >= kStep) {
        if (waitingSince_ == 0) {
            waitingSince_ = SDL_GetPerformanceCounter();
        }
        accumulator_ = kStep;
    } else {
        waitingSince_ = 0;
    }
    return steps;
}

bool WindowRun::StartOnline(std::string_view startJson) {
    OnlineStart start;
    try {
        start = ParseOnlineStart(startJson);
    } catch (const OnlineStartError& e) {
        onlineProblem_ = e.what();
        return false;
    }
    backends::replay::RunOptions options;
    options.startScene = kArenaScene;
    options.trace = cl_.trace;
    options.stateHashEvery = cl_.stateHash;
    // The match's input is a script that grows as both phones' touches come in.
    options.input = backends::replay::InputScript{"online", {}};
    MatchSetup setup;
    setup.balance = start.balance;
    setup.online = true;
    setup.names = start.names;
    options.prepare = PrepareFor(setup);
    online_.reset();
    // The menu's game goes first: its managers' places are free for the arena's.
    run_.reset();
    host::EngineConfig config = config_;
    config.seed = start.seed;
    run_ =
        std::make_unique<backends::replay::GameRun>(config, std::move(options), out_, err_, true);
    run_->Engine().SetAudioDevice(audio_.get());
    run_->Engine().SetHapticDevice(&haptics_);
    if (kept_) {
        // The player's sound levels hold in an online match too. The kept balance the arena
        // reads is overwritten by the host's, field by field, before the first frame.
        run_->Engine().Kept().Attach(*kept_, kept_->Load());
        cauldron::ManagerAudio::RestoreKeptMix(run_->Engine());
    }
    try {
        online_.emplace(
            start, onlineSend_ ? onlineSend_ : [](const std::string&) {}, cl_.nudgeAt);
    } catch (const LockstepError& e) {
        onlineProblem_ = std::string("the match's input log cannot be played: ") + e.what();
        online_.reset();
        run_->Start();
        run_->Engine().LoadScene(0);
        return false;
    }
    run_->Start();
    pageField_.Invalidate();
    onlineProblem_.clear();
    waitingSince_ = 0;
    onlineHeld_ = false;  // a page that is still paused says so again
    onlineRecipes_ = false;
    accumulator_ = 0.0;
    return true;
}

void WindowRun::OnlineReceive(long frame, std::string code) {
    if (!OnlinePlaying()) {
        return;
    }
    try {
        online_->Receive(frame, std::move(code));
    } catch (const LockstepError& e) {
        StopOnline(std::string("the other phone's touches cannot be played: ") + e.what());
    }
}

void WindowRun::StopOnline(const std::string& problem) {
    onlineProblem_ = problem;
    err_ << "online: " << problem << std::endl;
    EndOnline();
}

void WindowRun::EndOnline() {
    const bool playing = OnlinePlaying();
    online_.reset();
    waitingSince_ = 0;
    onlineHeld_ = false;
    onlineRecipes_ = false;
    if (playing && run_) {
        run_->Engine().LoadScene(0);
    }
}

void WindowRun::SetLobbyOpen(bool open) {
    if (!run_) {
        return;
    }
    if (cauldron::ContainerOpponent* record = cauldron::ContainerOpponent::Instance.Get()) {
        record->DemoHeld = open;
    }
}

void WindowRun::SetOnlineHeld(bool held) {
    onlineHeld_ = held && OnlinePlaying();
}

void WindowRun::SetOnlineRecipes(bool shown, float coveredTop) {
    onlineRecipes_ = shown && OnlinePlaying();
    onlineBarBottom_ = coveredTop;
}

long WindowRun::OnlineWaitingMs() const {
    if (!OnlinePlaying() || waitingSince_ == 0) {
        return 0;
    }
    return static_cast<long>(Seconds(SDL_GetPerformanceCounter() - waitingSince_) * 1000.0);
}

std::string WindowRun::TakeOnlineRequest() {
    cauldron::ManagerOnline* online = cauldron::ManagerOnline::Instance.Get();
    if (online == nullptr || !online->TakeRequest()) {
        return "";
    }
    // The host plays the balance its menu shows.
    if (cauldron::ManagerBalance* balance = cauldron::ManagerBalance::Instance.Get()) {
        balance->CopyToRecord();
    }
    const cauldron::ContainerBalance* b = cauldron::ContainerBalance::Instance.Get();
    if (b == nullptr) {
        return "{}";
    }
    return "{\"MaxElements\":" + std::to_string(b->MaxElements) +
           ",\"Health\":" + std::to_string(b->Health) +
           ",\"SpawnStartFire\":" + std::to_string(b->SpawnStartFire) +
           ",\"SpawnStartWater\":" + std::to_string(b->SpawnStartWater) +
           ",\"SpawnStartEarth\":" + std::to_string(b->SpawnStartEarth) +
           ",\"SpawnRatioFire\":" + std::to_string(b->SpawnRatioFire) +
           ",\"SpawnRatioWater\":" + std::to_string(b->SpawnRatioWater) +
           ",\"SpawnRatioEarth\":" + std::to_string(b->SpawnRatioEarth) + "}";
}

int WindowRun::Finish() {
    if (exit_.has_value()) {
        return *exit_;
    }
    if (cl_.frameTimes && drawn_ > 1) {
        err_ << "longest gap between pictures in the first 3 s: " << longestGapMs_
             << " ms (the game worked " << longestGapBusyMs_ << " ms of it)\n";
        err_ << "renderer: " << window_->RendererName();
        if (!window_->WhySoftware().empty()) {
            err_ << " (" << window_->WhySoftware() << "; SDL_RENDER_DRIVER=opengl asks for GL)";
        }
        err_ << '\n';
    }
    return run_->Finish(input_->QuitRequested());
}

}  // namespace app
