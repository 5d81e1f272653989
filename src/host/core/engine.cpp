#include "host/core/engine.hpp"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/object_assembly.hpp"
#include "host/core/simulation.hpp"
#include "host/scene/object_path.hpp"
#include "host/scene/scene_error.hpp"
#include "host/scene/scene_loader.hpp"
#include "host/scene/scene_spec.hpp"
#include "host/scene/type_registry.hpp"

namespace host {

struct Engine::ComponentSlot {
    Component* component = nullptr;
    std::weak_ptr<Object> object;
};

struct Engine::RoutineSlot {
    Routine::Handle handle;
    std::weak_ptr<Object> owner;
    std::string ownerName;
    long startFrame = 0;
    double resumeAt = 0.0;
    bool done = false;
};

Engine::Engine(EngineConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      screenWidth_(config_.screenWidth),
      screenHeight_(config_.screenHeight) {
    assert(config_.types != nullptr && "an engine needs a type registry");
    sceneCache_ = config_.parsedScenes;
    log_.AddSink([this](std::string_view line) { Trace(TraceKind::Log, line); });
}

Engine::~Engine() {
    for (auto& r : routines_) {
        if (r.handle) {
            r.handle.destroy();
        }
    }
    routines_.clear();
    // Children before parents, newest first, so that nothing points at a freed object.
    while (!objects_.empty()) {
        objects_.pop_back();
    }
}

// --- the frame loop ---------------------------------------------------------------------------

void Engine::Step(FrameInput input) {
    struct FrameScope {
        bool& flag;
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
        FrameScope(const FrameScope&) = delete;
        FrameScope& operator=(const FrameScope&) = delete;
    } scope(inFrame_);
    using Phase = FrameTimer::Phase;
    {
        const FrameTimer::Scope timed(timer_, Phase::Input);
        const std::vector<UiAction> actions = std::move(input.actions);
        input.actions.clear();
        input_.BeginFrame(std::move(input), static_cast<int>(actions.size()));
        ApplyUiActions(actions);
    }
    // A held world still starts what was added (a panel shown by a tap) but does not move.
    const bool held = worldHeld_;
    if (!held) {
        const FrameTimer::Scope timed(timer_, Phase::Physics);
        if (simulation_) {
            simulation_->Step(kDeltaTime);
        }
    }
    if (!held) {
        const FrameTimer::Scope timed(timer_, Phase::Contacts);
        if (simulation_) {
            DeliverContacts();
        }
    }
    {
        const FrameTimer::Scope timed(timer_, Phase::Start);
        RunStarts();
    }
    if (!held) {
        const FrameTimer::Scope timed(timer_, Phase::Update);
        RunUpdates();
    }
    if (!held) {
        const FrameTimer::Scope timed(timer_, Phase::Routines);
        RunRoutines();
    }
    {
        const FrameTimer::Scope timed(timer_, Phase::EndOfFrame);
        EndOfFrame();
        kept_.Flush();
        if (!debugLines_.empty()) {
            const double now = Time();
            std::erase_if(debugLines_, [now](const DebugLine& l) { return l.until <= now; });
        }
    }
    timer_.CountFrame();
    ++frame_;
    if (!held) {
        ++playedFrames_;
    }
}

template <class F>
void Engine::Guard(Component& c, std::string_view what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        ReportError(c.TypeName() + "." + std::string(what) + " on " + c.GetObject().name, e);
    }
}

namespace {

// Hands one UI action to one component through its hook; the control that owns the hook
// decides what the action means.
void Deliver(Component& c, const UiAction& a) {
    switch (a.kind) {
        case UiAction::Kind::Click:
            c.OnClick();
            break;
        case UiAction::Kind::Text:
            c.OnTextTyped(a.text, a.submit);
            break;
        case UiAction::Kind::Slider:
            c.OnSliderSet(a.value);
            break;
        case UiAction::Kind::PointerEnter:
            c.OnPointerEnter();
            break;
        case UiAction::Kind::PointerExit:
            c.OnPointerExit();
            break;
        case UiAction::Kind::PointerDown:
            c.OnPointerDown();
            break;
        case UiAction::Kind::PointerUp:
            c.OnPointerUp();
            break;
    }
}

std::string_view HookName(UiAction::Kind kind) {
    switch (kind) {
        case UiAction::Kind::Click:
            return "OnClick";
        case UiAction::Kind::Text:
            return "OnTextTyped";
        case UiAction::Kind::Slider:
            return "OnSliderSet";
        default:
            return "pointer event";
    }
}

}  // namespace

void Engine::ApplyUiActions(const std::vector<UiAction>& actions) {
    std::vector<Component*> targets;
    for (const UiAction& a : actions) {
        Object* target = a.target.Get();
        if (target == nullptr) {
            continue;
        }
        if (a.kind == UiAction::Kind::PointerUp) {
            input_.SetPrimaryButtonHeld(false);
        }
        // A pointer whose finger holds something in the world drives no control; it may still
        // leave one, so that a control it pressed before the capture lets go. Typing is not the
        // pointer's.
        const bool pointerMade =
            a.kind != UiAction::Kind::Text && a.kind != UiAction::Kind::PointerExit;
        if (pointerMade && input_.PointerCaptured()) {
            continue;
        }
        if (a.kind == UiAction::Kind::PointerDown) {
            input_.SetPrimaryButtonHeld(true);
        }
        // A handler may add components, so the list is copied first.
        targets.clear();
        for (const auto& c : target->Components()) {
            targets.push_back(c.get());
        }
        for (Component* c : targets) {
            Guard(*c, HookName(a.kind), [&] { Deliver(*c, a); });
        }
    }
}

void Engine::DeliverContacts() {
    // Objects are freed only at the end of the frame, so both sides of every contact of this
    // step are alive here. A contact is one event that both sides hear, even when the first
    // side's handler destroys one of them. An object destroyed by an earlier contact has left
    // the world, though: its later contacts of the step are not delivered, so an element used
    // up by one contact (crafted, exploded) does not act again in the next.
    //
    // A contact neither side heard when the step found it is passed over without reading
    // either object (most of a crowd listens to nothing), unless a handler of an earlier
    // contact has added a listener since: then the objects themselves are asked.
    const long listenersBefore = contactListenersAdded_;
    for (const Simulation::Contact& contact : simulation_->TakeContacts()) {
        if (!contact.heard && contactListenersAdded_ == listenersBefore) {
            continue;
        }
        if (!contact.a->hearsContacts_ && !contact.b->hearsContacts_) {
            continue;
        }
        if (contact.a->IsDestroyRequested() || contact.b->IsDestroyRequested()) {
            continue;
        }
        for (const auto& [self, other] :
             {std::pair{contact.a, contact.b}, std::pair{contact.b, contact.a}}) {
            // By index and up to the count at the start: a handler may add listeners, which
            // hear from the next contact on.
            const std::vector<Component*>& listeners = self->contactListeners_;
            const std::size_t n = listeners.size();
            for (std::size_t i = 0; i < n; ++i) {
                Component* c = listeners[i];
                if (c->enabled) {
                    // A plain reference: clang 14 cannot capture a structured binding.
                    Object& touched = *other;
                    Guard(*c, "OnCollisionEnter2D", [&] { c->OnCollisionEnter2D(touched); });
                }
            }
        }
    }
}

void Engine::RunStarts() {
    // Components waiting for their object to be shown stay pending for good; they are looked
    // at again only once something new came or something was shown.
    if (!startsDue_) {
        return;
    }
    startsDue_ = false;
    // Unless something was shown, the waiting ones at the front cannot start: only what came
    // after them is looked at (hidden panels wait for good, and a match adds objects every
    // few frames). The list keeps its order either way.
    const std::size_t from = waitingStarts_;
    std::vector<ComponentSlot> due(pendingStarts_.begin() + static_cast<std::ptrdiff_t>(from),
                                   pendingStarts_.end());
    pendingStarts_.resize(from);
    for (const ComponentSlot& slot : due) {
        const auto object = slot.object.lock();
        if (!object || object->IsDestroyRequested()) {
            continue;
        }
        if (!object->ActiveInHierarchy()) {
            // Starts when its object is first shown; still at the front unless a Start has
            // added a component meanwhile.
            if (waitingStarts_ == pendingStarts_.size()) {
                ++waitingStarts_;
            }
            pendingStarts_.push_back(slot);
            continue;
        }
        slot.component->started_ = true;
        Guard(*slot.component, "Start", [&] { slot.component->Start(); });
    }
}

void Engine::RunUpdates() {
    // Objects are freed only at the end of the frame and their updaters dropped then, so every
    // entry is alive; by index, since an Update may add components.
    inUpdates_ = true;
    bool anyIdle = false;
    const std::size_t n = updaters_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (!c->updating_) {
            anyIdle = true;
            continue;
        }
        if (!c->started_ || !c->enabled || !c->GetObject().ActiveInHierarchy()) {
            continue;
        }
        Guard(*c, "Update", [&] { c->Update(); });
    }
    inUpdates_ = false;
    if (anyIdle) {
        std::erase_if(updaters_, [](Component* c) {
            if (c->updating_) {
                return false;
            }
            c->listed_ = false;
            return true;
        });
    }
    // Outside the update phase nothing joins `woken_`, so it can be walked as it is.
    for (Component* c : woken_) {
        c->listed_ = false;
        if (c->updating_) {
            ListUpdater(*c);
        }
    }
    woken_.clear();
}

void Engine::SetUpdating(Component& component, bool on) {
    component.updating_ = on;
    if (!on || component.listed_ || !component.overridesUpdate_) {
        return;  // an idle one still listed leaves the list after the update phase
    }
    if (inUpdates_) {
        // Inserting now would shift the entries the update phase is walking.
        component.listed_ = true;
        woken_.push_back(&component);
        return;
    }
    ListUpdater(component);
}

void Engine::ListUpdater(Component& component) {
    const auto at = std::lower_bound(
        updaters_.begin(), updaters_.end(), component.updateOrder_,
        [](const Component* c, std::uint64_t order) { return c->updateOrder_ < order; });
    updaters_.insert(at, &component);
    component.listed_ = true;
}

void Engine::StartRoutine(Component& owner, Routine routine) {
    RoutineSlot slot;
    slot.handle = routine.Release();
    slot.owner = owner.GetObject().weak_from_this();
    slot.ownerName = owner.TypeName() + " on " + owner.GetObject().name;
    slot.handle.resume();  // up to the first wait
    auto& promise = slot.handle.promise();
    if (slot.handle.done()) {
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                ReportError("a routine of " + slot.ownerName, e);
            }
        }
        slot.handle.destroy();
        return;
    }
    slot.startFrame = frame_;
    slot.resumeAt = promise.waitsForFrame ? Time() : Time() + promise.waitSeconds;
    routines_.push_back(slot);
}

void Engine::RunRoutines() {
    if (routines_.empty()) {
        return;
    }
    const std::size_t n = routines_.size();
    const double now = Time();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineSlot& r = routines_[i];
        if (r.done) {
            continue;
        }
        if (r.owner.expired()) {
            r.done = true;
            continue;
        }
        // A tiny tolerance so that 240 frames of 1/60 s count as 4 seconds.
        if (r.startFrame >= frame_ || now + 1e-9 < r.resumeAt) {
            continue;
        }
        Routine::Handle h = r.handle;
        h.resume();
        RoutineSlot& again = routines_[i];  // resuming may have started routines
        if (h.done()) {
            if (h.promise().error) {
                try {
                    std::rethrow_exception(h.promise().error);
                } catch (const std::exception& e) {
                    ReportError("a routine of " + again.ownerName, e);
                }
            }
            again.done = true;
        } else {
            again.startFrame = frame_;
            again.resumeAt = h.promise().waitsForFrame ? now : now + h.promise().waitSeconds;
        }
    }
    for (auto& r : routines_) {
        if (r.done && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineSlot& r) { return r.done; }),
                    routines_.end());
}

void Engine::EndOfFrame() {
    FlushDestroys();
    if (requestedScene_ < 0) {
        return;
    }
    const int index = requestedScene_;
    requestedScene_ = -1;
    std::shared_ptr<const SceneSpec> spec;
    try {
        spec = SpecForIndex(index);
    } catch (const std::exception& e) {
        ReportError("loading scene " + std::to_string(index), e);
        return;
    }
    UnloadForSceneChange();
    FlushDestroys();
    BuildScene(spec, index);
    FlushDestroys();
}

void Engine::FlushDestroys() {
    if (!destroysPending_) {
        return;
    }
    destroysPending_ = false;
    // Routines of dying objects end first, so that their frames never see freed components.
    for (auto& r : routines_) {
        const auto owner = r.owner.lock();
        if (owner && owner->IsDestroyRequested()) {
            r.handle.destroy();
            r.handle = {};
            r.done = true;
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineSlot& r) { return r.done && !r.handle; }),
                    routines_.end());
    for (auto& o : objects_) {
        if (o->IsDestroyRequested() && o->parent_ != nullptr && !o->parent_->IsDestroyRequested()) {
            o->CountMovesHeardAbove(-o->MovesHeardHere());
            auto& siblings = o->parent_->children_;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), o.get()), siblings.end());
            o->parent_ = nullptr;
        }
    }
    updaters_.erase(
        std::remove_if(updaters_.begin(), updaters_.end(),
                       [](const Component* c) { return c->GetObject().IsDestroyRequested(); }),
        updaters_.end());
    // Newest first, so children (always newer than their parents) go before them.
    std::vector<std::shared_ptr<Object>> dying;
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) {
        if ((*it)->IsDestroyRequested()) {
            dying.push_back(*it);
        }
    }
    objects_.erase(
        std::remove_if(objects_.begin(), objects_.end(),
                       [](const std::shared_ptr<Object>& o) { return o->IsDestroyRequested(); }),
        objects_.end());
    // One at a time in that order: `clear()` leaves the order to the standard library, and the
    // order bodies leave the physics world in decides its proxy ids and so its contacts' order.
    for (auto& o : dying) {
        o.reset();
    }
    auto dead = [](const ComponentSlot& s) { return s.object.expired(); };
    waitingStarts_ -= static_cast<std::size_t>(
        std::count_if(pendingStarts_.begin(),
                      pendingStarts_.begin() + static_cast<std::ptrdiff_t>(waitingStarts_), dead));
    pendingStarts_.erase(std::remove_if(pendingStarts_.begin(), pendingStarts_.end(), dead),
                         pendingStarts_.end());
}

// --- scenes -----------------------------------------------------------------------------------

std::shared_ptr<const SceneSpec> Engine::SpecForIndex(int index) {
    if (index < 0 || index >= static_cast<int>(config_.buildList.size())) {
        throw SceneError("there is no scene " + std::to_string(index) +
                         " in the build list (it has " + std::to_string(config_.buildList.size()) +
                         " scenes)");
    }
    auto it = sceneCache_.find(index);
    if (it == sceneCache_.end()) {
        it = sceneCache_
                 .emplace(index, ParseSceneFile(config_.buildList[static_cast<std::size_t>(index)]))
                 .first;
    }
    return it->second;
}

bool Engine::ReadSceneAhead(int index) {
    try {
        SpecForIndex(index);
        return true;
    } catch (const std::exception&) {
        return false;  // its load says what is wrong
    }
}

std::shared_ptr<const SceneSpec> Engine::ParseSceneFile(const std::string& path) const {
    return host::ParseSceneFile(path, *config_.types, config_.assets);
}

void Engine::LoadSceneNow(int index) {
    if (inFrame_) {
        // Replacing the objects while the frame walks them would free the caller itself.
        throw std::logic_error("LoadSceneNow(" + std::to_string(index) +
                               ") was called inside a frame; use LoadScene(" +
                               std::to_string(index) + "), which loads at the end of the frame");
    }
    const auto spec = SpecForIndex(index);
    UnloadForSceneChange();
    FlushDestroys();
    BuildScene(spec, index);
    FlushDestroys();
}

void Engine::LoadSceneFileNow(const std::string& path) {
    if (inFrame_) {
        throw std::logic_error(
            "LoadSceneFileNow was called inside a frame; scenes change "
            "during play with LoadScene, at the end of the frame");
    }
    const auto spec = ParseSceneFile(path);
    UnloadForSceneChange();
    FlushDestroys();
    BuildScene(spec, -1);
    FlushDestroys();
}

void Engine::LoadScene(int index) {
    requestedScene_ = index;
}

void Engine::UnloadForSceneChange() {
    // What held the world leaves with its scene.
    worldHeld_ = false;
    for (auto& o : objects_) {
        if (o->parent_ == nullptr && !o->SurvivesSceneLoads()) {
            Destroy(*o);
        }
    }
}

void Engine::BuildScene(const std::shared_ptr<const SceneSpec>& spec, int index) {
    activeScene_ = index;
    Trace(TraceKind::Scene, std::to_string(index));
    BuildSceneObjects(*this, spec);
}

// --- objects ----------------------------------------------------------------------------------

Object& Engine::CreateObject(std::string name, Object* parent) {
    auto object = std::make_shared<Object>(*this, nextId_++, std::move(name));
    objects_.push_back(object);
    if (parent != nullptr) {
        object->parent_ = parent;
        parent->children_.push_back(object.get());
        object->NotifyActiveChanged();  // under a hidden parent it starts hidden
    }
    return *object;
}

Object& Engine::Instantiate(const TemplateRef& templ, Vec3 position) {
    if (!templ) {
        throw NullReferenceError(
            "cannot copy a template that is not set; name one in the scene file");
    }
    return BuildTemplate(*this, templ.scene, *templ.spec, position);
}

void Engine::Destroy(Object& object) {
    if (object.destroyRequested_) {
        return;
    }
    object.destroyRequested_ = true;
    destroysPending_ = true;
    for (Object* child : object.children_) {
        Destroy(*child);
    }
}

void Engine::DontDestroyOnLoad(Object& object) {
    Object* root = &object;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    root->surviveLoads_ = true;
}

Object* Engine::Find(std::string_view path) const {
    const auto slash = path.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_) {
            if (!o->destroyRequested_ && o->name == path) {
                return o.get();
            }
        }
        return nullptr;
    }
    const std::string_view rootName = path.substr(0, slash);
    Object* current = nullptr;
    for (const auto& o : objects_) {
        if (!o->destroyRequested_ && o->parent_ == nullptr && o->name == rootName) {
            current = o.get();
            break;
        }
    }
    std::string_view rest = path.substr(slash + 1);
    while (current != nullptr && !rest.empty()) {
        const auto next = rest.find('/');
        current = current->FindChild(rest.substr(0, next));
        rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
    }
    return current;
}

std::vector<Object*> Engine::Objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) {
        out.push_back(o.get());
    }
    return out;
}

void Engine::RegisterComponent(Component& component, bool awakeNow) {
    if (component.overridesContact_) {
        ++contactListenersAdded_;
    }
    if (component.overridesUpdate_) {
        component.updateOrder_ = nextUpdateOrder_++;
        if (component.updating_) {
            updaters_.push_back(&component);
            component.listed_ = true;
        }
    }
    pendingStarts_.push_back({&component, component.GetObject().weak_from_this()});
    startsDue_ = true;
    if (awakeNow) {
        RunAwakeOf(component);
    }
}

void Engine::RunAwakeOf(Component& component) {
    Guard(component, "Awake", [&] { component.Awake(); });
}

void RunAwake(Component& component) {
    component.GetEngine().RunAwakeOf(component);
}

// --- services ---------------------------------------------------------------------------------

void Engine::SetSimulation(std::unique_ptr<Simulation> simulation) {
    simulation_ = std::move(simulation);
}

void Engine::Vibrate(int milliseconds) {
    if (haptics_ != nullptr && vibrationOn_ && milliseconds > 0) {
        haptics_->Vibrate(milliseconds);
    }
}

void Engine::SetAudioDevice(AudioDevice* device) {
    audio_ = device != nullptr ? device : &silent_;
}

void Engine::SetAudioMix(const AudioMix& mix) {
    audioMix_ = mix;
    for (Object* o : Objects()) {
        for (const auto& c : o->Components()) {
            c->OnAudioMixChanged();
        }
    }
}

Random Engine::RandomStream(std::uint64_t stream) const {
    // An odd multiplier spreads neighbouring stream numbers; the source's own seeding mixes
    // the rest.
    return Random(config_.seed ^ (stream * 0xD1B54A32D192ED03ull));
}

Vec2 Engine::ScreenSize() const {
    return {static_cast<float>(screenWidth_), static_cast<float>(screenHeight_)};
}

void Engine::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void Engine::SetTraceSink(std::function<void(TraceKind, std::string_view)> sink) {
    traceSink_ = std::move(sink);
}

void Engine::Trace(TraceKind kind, std::string_view text) {
    if (traceSink_) {
        traceSink_(kind, text);
    }
}

void Engine::ReportError(std::string_view where, const std::exception& e) {
    // Names and messages may quote what a file held: the line stays one line of valid text.
    log_.Log(Printable("Error in " + std::string(where) + ": " + e.what()));
}

void Engine::DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds) {
    debugLines_.push_back({from, to, color, Time() + seconds});
}

}  // namespace host
