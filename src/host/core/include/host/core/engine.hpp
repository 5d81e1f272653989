#pragma once
// The engine: owns the scene objects, runs the frame loop, loads scenes, schedules timed
// routines and offers the services components use (time, input, random, log, physics, audio).
//
// One frame, in this order (`Step`):
//   1. input for the frame is taken (the backend's touches, then the synthetic touches that
//      components added during the last frame) and UI actions (clicks, typed text, sliders,
//      pointer events) are applied;
//   2. physics steps once (1/60 s); then the begin-contacts queued during the step are
//      delivered one at a time, each to both objects (first A with B, then B with A); a
//      contact of an object destroyed by an earlier contact of the step is dropped;
//   3. `Start` for components created since the last frame, in creation order (components
//      of hidden objects wait until their object is shown);
//   4. `Update` of every enabled component of an active object, in creation order;
//   5. timed routines that are due resume, in the order they were started;
//   6. end of frame: requested destructions (objects newest first, each one's components
//      first to last), then a requested scene load (and the destructions that load requests);
//   7. the backend renders (outside the engine).
// While the world is held (`SetWorldHeld`: the game paused) a frame runs 1, 3 and 6 only: the
// controls still take taps, and the world stands still.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/audio_device.hpp"
#include "host/core/audio_mix.hpp"
#include "host/core/debug_log.hpp"
#include "host/core/frame_timer.hpp"
#include "host/core/haptic_device.hpp"
#include "host/core/input.hpp"
#include "host/core/kept_values.hpp"
#include "host/core/random.hpp"
#include "host/core/routine.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

class AssetCatalogue;
class Component;
class Object;
class Simulation;
class TypeRegistry;
struct ObjectSpec;
struct SceneSpec;

/// Kinds of events a trace records.
enum class TraceKind { Log, Sound, Scene, Video };

struct EngineConfig {
    const TypeRegistry* types = nullptr;     ///< required: component types for scene files
    const AssetCatalogue* assets = nullptr;  ///< asset names scene files are checked against
    std::vector<std::string> buildList;      ///< scene file per build index
    /// Scenes already parsed, by build index: loading one of them reads no file (the lab
    /// parses the arena once, with its own field values, for thousands of matches).
    std::map<int, std::shared_ptr<const SceneSpec>> parsedScenes;
    std::uint64_t seed = 0;   ///< seed of the random source
    int screenWidth = 1920;   ///< pixels
    int screenHeight = 1080;  ///< pixels
};

class Engine {
  public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- the frame loop -------------------------------------------------------------------
    /// Runs one frame with the given input (see the order above).
    void Step(FrameInput input);
    /// Length of every frame in seconds (1/60).
    float DeltaTime() const { return kDeltaTime; }
    /// Game seconds at the current frame (frames played × 1/60; held frames do not count).
    double Time() const { return static_cast<double>(playedFrames_) * kDeltaTime; }
    /// Index of the current frame, counted from 0 (the first frame the start scene runs).
    long Frame() const { return frame_; }
    /// Per-phase wall time of the frames (off until enabled); the backend adds its input
    /// taking and drawing to it.
    FrameTimer& Timer() { return timer_; }
    /// Holds the world (`true`) or lets it go on: while held, each frame takes input, applies
    /// UI actions, starts new components and ends as usual (destructions, a scene load), but
    /// physics, contacts, `Update` and routines wait and game time stands still. A scene load
    /// lets go.
    void SetWorldHeld(bool held) { worldHeld_ = held; }
    /// True while the world is held.
    bool WorldHeld() const { return worldHeld_; }

    // --- scenes ---------------------------------------------------------------------------
    /// Loads build-list scene `index` at once (start-up); throws `SceneError` and keeps the
    /// current objects when the file is bad. Between frames only: inside one it throws
    /// `std::logic_error` (use `LoadScene`).
    void LoadSceneNow(int index);
    /// Loads a scene file that is not in the build list at once (tests, `--scene-file`);
    /// between frames only, as `LoadSceneNow`.
    void LoadSceneFileNow(const std::string& path);
    /// Requests build-list scene `index`; it is loaded at the end of the frame.
    void LoadScene(int index);
    /// Build index of the scene loaded last (-1 for a file outside the build list).
    int ActiveScene() const { return activeScene_; }
    /// Parses and checks a scene file without building it; throws `SceneError`.
    std::shared_ptr<const SceneSpec> ParseSceneFile(const std::string& path) const;
    /// The build list.
    const std::vector<std::string>& BuildList() const { return config_.buildList; }
    /// Reads build-list scene `index` now, ahead of its load, which then takes what was read;
    /// true when it was read before or now. False for a bad file or index, which its load
    /// reports as it would without reading ahead. (The menu's file takes tens of milliseconds in
    /// a phone's browser: a backend reads ahead where no picture waits for it.)
    bool ReadSceneAhead(int index);
    /// True when build-list scene `index` has been read (by a load or ahead of one).
    bool SceneRead(int index) const { return sceneCache_.contains(index); }

    // --- objects --------------------------------------------------------------------------
    /// Creates an empty object under `parent` (null: a root object) at its parent's position;
    /// its components are added with `AddComponent`.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    /// Copies a template at `position` (no rotation) as a new root object, with `Awake` for
    /// all its components; throws when the template is empty.
    Object& Instantiate(const TemplateRef& templ, Vec3 position);
    /// Requests destruction of `object` and its children at the end of the frame.
    void Destroy(Object& object);
    /// Marks a root object (with its children) to survive scene loads.
    void DontDestroyOnLoad(Object& object);
    /// The object at `path` ("A/B/C": root A, its child B, B's child C) or, for a bare name,
    /// the first object of that name; objects already marked for destruction are skipped.
    Object* Find(std::string_view path) const;
    /// Every live object in creation order (valid until the next structural change).
    std::vector<Object*> Objects() const;
    /// Calls `visit(Object&)` for every live object in creation order while it returns true:
    /// the walk of `Objects()` without its copy, for lookups made every frame. `visit` may not
    /// create or destroy objects.
    template <class Visit>
    void VisitObjects(Visit&& visit) const {
        for (const auto& o : objects_) {
            if (!visit(*o)) {
                return;
            }
        }
    }

    // --- services -------------------------------------------------------------------------
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Random& GetRandom() { return random_; }
    const Random& GetRandom() const { return random_; }
    /// A random source of its own, fixed by the run's seed and `stream`, for a component whose
    /// draws must leave the game's sequence as it is (the computer player): a match replayed
    /// from its seed and recorded touches without that component draws the same numbers.
    Random RandomStream(std::uint64_t stream) const;
    DebugLog& Log() { return log_; }
    /// The physics the frame stepped, or null before the first body made one.
    Simulation* GetSimulation() const { return simulation_.get(); }
    /// Hands the engine the physics it steps each frame (the physics room does, once).
    void SetSimulation(std::unique_ptr<Simulation> simulation);
    const TypeRegistry& Types() const { return *config_.types; }
    const AssetCatalogue* Assets() const { return config_.assets; }
    /// Sends audio to `device` from now on (the engine starts silent).
    void SetAudioDevice(AudioDevice* device);
    AudioDevice& Audio() { return *audio_; }
    /// The run's listening levels (they outlive scene loads).
    const AudioMix& GetAudioMix() const { return audioMix_; }
    /// Sends vibrations to `device` (not owned, outlives the engine's use) from now on; null:
    /// none (the engine starts without).
    void SetHapticDevice(HapticDevice* device) { haptics_ = device; }
    /// Vibrates the device for `milliseconds` while vibration is on; nothing without a device.
    void Vibrate(int milliseconds);
    /// Switches vibration on or off for the run (on at start).
    void SetVibrationOn(bool on) { vibrationOn_ = on; }
    /// True while vibration is on.
    bool VibrationOn() const { return vibrationOn_; }
    /// What the game keeps between runs; inert until a backend attaches a store.
    KeptValues& Kept() { return kept_; }
    /// Takes new levels and applies them at once to every audio source, playing or not.
    void SetAudioMix(const AudioMix& mix);
    /// Screen size in pixels, for camera conversions.
    Vec2 ScreenSize() const;
    /// Sets the screen size in pixels (the backend does, on resize).
    void SetScreenSize(int width, int height);
    /// Receives every trace event: log lines, sounds started, scenes loaded, videos started.
    void SetTraceSink(std::function<void(TraceKind, std::string_view)> sink);
    /// Reports a trace event (used by audio and video components).
    void Trace(TraceKind kind, std::string_view text);
    /// Writes an exception that ended a callback to the debug log.
    void ReportError(std::string_view where, const std::exception& e);

    /// A debug line (development views only).
    struct DebugLine {
        Vec3 from;
        Vec3 to;
        Color color;
        double until = 0.0;  ///< game seconds
    };
    /// Draws a debug line for `seconds`.
    void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds);
    /// Debug lines still showing.
    const std::vector<DebugLine>& DebugLines() const { return debugLines_; }

    static constexpr float kDeltaTime = 1.0f / 60.0f;
    /// Seconds by which a float sum of frame times may fall short of the whole seconds it makes
    /// (120 frames of 1/60 s add up to just under 2 s); timers compare with this slack.
    static constexpr float kFrameSumSlack = 1e-4f;

  private:
    // Components start their routines, and attached components register, through these.
    friend class Component;
    friend class Object;
    friend void AttachComponent(Object&, std::unique_ptr<Component>, bool);
    friend void RunAwake(Component& component);
    void StartRoutine(Component& owner, Routine routine);
    void RegisterComponent(Component& component, bool awakeNow);
    void SetUpdating(Component& component, bool on);
    void ListUpdater(Component& component);
    struct ComponentSlot;
    struct RoutineSlot;
    void DeliverContacts();
    void RunStarts();
    void RunUpdates();
    void RunRoutines();
    void EndOfFrame();
    void FlushDestroys();
    void ApplyUiActions(const std::vector<UiAction>& actions);
    void BuildScene(const std::shared_ptr<const SceneSpec>& spec, int index);
    std::shared_ptr<const SceneSpec> SpecForIndex(int index);
    void UnloadForSceneChange();
    template <class F>
    void Guard(Component& c, std::string_view what, F&& f);
    void RunAwakeOf(Component& component);

    EngineConfig config_;
    std::unique_ptr<Simulation> simulation_;  // declared before the objects: bodies die first
    std::vector<std::shared_ptr<Object>> objects_;
    // Components that override Update and are not idle (`SetUpdating`), in creation order;
    // those that went idle are dropped after the update phase, those woken go back in place.
    std::vector<Component*> updaters_;
    std::vector<Component*> woken_;   // woken during the update phase: listed after it
    long contactListenersAdded_ = 0;  // components that override the contact call, ever added
    std::uint64_t nextUpdateOrder_ = 0;
    bool inUpdates_ = false;
    std::vector<ComponentSlot> pendingStarts_;
    // How many at the front of `pendingStarts_` wait for their object to be shown (0 again
    // once an object is shown).
    std::size_t waitingStarts_ = 0;
    std::vector<RoutineSlot> routines_;
    Input input_;
    Random random_;
    DebugLog log_;
    FrameTimer timer_;
    SilentAudioDevice silent_;
    AudioDevice* audio_ = &silent_;
    AudioMix audioMix_;
    HapticDevice* haptics_ = nullptr;
    bool vibrationOn_ = true;
    KeptValues kept_;
    std::function<void(TraceKind, std::string_view)> traceSink_;
    std::vector<DebugLine> debugLines_;
    std::map<int, std::shared_ptr<const SceneSpec>> sceneCache_;
    int nextId_ = 1;
    long frame_ = 0;
    long playedFrames_ = 0;  // frames that were not held: game time
    bool worldHeld_ = false;
    int activeScene_ = -1;
    int requestedScene_ = -1;
    bool destroysPending_ = false;
    bool startsDue_ = false;  // a component was added or an object shown since the last starts
    bool inFrame_ = false;    // inside `Step`: objects must not be replaced at once
    int screenWidth_;
    int screenHeight_;
};

}  // namespace host
