#include "input/multiple_touch.hpp"

#include <algorithm>
#include <stdexcept>

#include "host/core/engine.hpp"
#include "host/core/input.hpp"
#include "host/core/singleton.hpp"
#include "host/physics/physics_world.hpp"
#include "host/render/camera.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/element_controller.hpp"
#include "shared/element_registry.hpp"
#include "shared/manager_audio.hpp"
#include "shared/recipe.hpp"

namespace cauldron {

host::Ref<MultipleTouch> MultipleTouch::Instance;

namespace {

void PlaySound(const std::string& clip) {
    if (ManagerAudio* audio = ManagerAudio::Instance.Get()) {
        audio->PlaySoundEffect(clip);
    }
}

}  // namespace

void MultipleTouch::Awake() {
    if (!host::ClaimSingleton(Instance, *this)) {
        return;
    }
    // A gesture never outlives its element's place in the registry.
    host::Required<ElementRegistry>(
        "the touch loop takes elements from it, so it comes before the MultipleTouch")
        .Removed.AddListener(*this,
                             [this](const host::Object& element) { RemoveGesture(element); });
}

void MultipleTouch::Update() {
    ReleaseLostGestures();
    // A touch's world point is found only where it is used: most fingers of a busy frame hold
    // no element.
    for (const host::Touch& touch : GetEngine().GetInput().Touches()) {
        if (touch.phase == host::TouchPhase::Began) {
            TakeElement(touch.fingerId, WorldPoint(touch.position));
        } else if (touch.phase == host::TouchPhase::Moved) {
            if (FingerIdHasGesture(touch.fingerId)) {
                const std::shared_ptr<Gesture> gesture = FindGestureWithTouchId(touch.fingerId);
                const host::Vec3 world = WorldPoint(touch.position);
                gesture->SetPosLaunch(world);
                gesture->UpdateLineRenderer(world);
            }
        } else if (touch.phase == host::TouchPhase::Ended ||
                   touch.phase == host::TouchPhase::Canceled) {
            if (FingerIdHasGesture(touch.fingerId)) {
                Release(FindGestureWithTouchId(touch.fingerId), WorldPoint(touch.position));
            }
        }
    }
    for (const std::shared_ptr<Gesture>& gesture : gestures) {
        gesture->AttractToOrigin();
    }
}

bool MultipleTouch::OnFingersHalf(int fingerId, const host::Object& element) const {
    if (sideFingers <= 0) {
        return true;
    }
    return (fingerId < sideFingers) == (element.Position().x < 0.0f);
}

host::Object* MultipleTouch::ElementInReach(int fingerId, host::Vec3 world) const {
    // The earliest-placed free element in reach, not the nearest: list order decides.
    const ElementRegistry* registry = ElementRegistry::Instance.Get();
    if (registry == nullptr) {
        return nullptr;
    }
    // An element is a circle centred on it, so one in reach has a shape near the finger: the
    // physics world's broad phase names those without reading every element. Of them, only
    // elements in reach matter (an element without its controller keeps the tag, and the scan
    // below reports it), and a touch with none (empty ground, a goal, a wall) is done. Without
    // bodies every element is looked at.
    const auto* physics = dynamic_cast<const host::PhysicsWorld*>(GetEngine().GetSimulation());
    near_.clear();
    if (physics != nullptr) {
        physics->ObjectsNear(world.XY(), minDistance, near_);
        std::erase_if(near_, [&](const host::Object* o) {
            return o->tag != "Element" || host::Vec3::Distance(o->Position(), world) > minDistance;
        });
        if (near_.empty()) {
            return nullptr;
        }
    }
    const auto isNear = [&](const host::Object* o) {
        return physics == nullptr || std::find(near_.begin(), near_.end(), o) != near_.end();
    };
    for (const host::Ref<host::Object>& entry : registry->elements) {
        host::Object* candidate = entry.Get();
        if (candidate != nullptr && isNear(candidate) &&
            host::Vec3::Distance(candidate->Position(), world) <= minDistance &&
            OnFingersHalf(fingerId, *candidate) && !ElementHasGesture(*candidate)) {
            const ElementController& controller = ElementRegistry::ControllerOf(*candidate);
            // An ice wall cannot be taken, and the touch takes nothing else instead.
            if (controller.Element() == Recipe::Elements::ice && controller.SpecialEffectActive()) {
                return nullptr;
            }
            return candidate;
        }
    }
    return nullptr;
}

void MultipleTouch::TakeElement(int fingerId, host::Vec3 world) {
    // Only this touch can be refused; the frame's other touches are handled as usual.
    host::Object* found = ElementInReach(fingerId, world);
    if (found == nullptr) {
        return;
    }
    auto gesture = std::make_shared<Gesture>(fingerId, *found, world, world);
    gesture->lrElement->enabled = true;
    gesture->UpdateLineRenderer(world);
    gestures.push_back(gesture);
    // The finger is the element's now: should it also be the interface pointer (landing on
    // the hold-to-leave button, say), it drives no control until it lifts.
    GetEngine().GetInput().CaptureFinger(fingerId);
    PlaySound("Stretch");
}

void MultipleTouch::ReleaseLostGestures() {
    const host::Input& input = GetEngine().GetInput();
    const std::vector<std::shared_ptr<Gesture>> held = gestures;
    for (const std::shared_ptr<Gesture>& gesture : held) {
        const bool present =
            std::any_of(input.Touches().begin(), input.Touches().end(),
                        [&](const host::Touch& t) { return t.fingerId == gesture->touchId; });
        if (!present) {
            // Its finger vanished without an end or a cancel (a release the backend lost);
            // release it where the finger was last seen.
            Release(gesture, gesture->PosLaunch());
        }
    }
}

void MultipleTouch::Release(const std::shared_ptr<Gesture>& gesture, host::Vec3 worldPoint) {
    gesture->UpdateLineRenderer(worldPoint);
    gesture->lrElement->enabled = false;
    gesture->Launch();
    const bool energy = gesture->cElement->Element() == Recipe::Elements::energy;
    PlaySound(energy ? "Electric_Launch" : "Spring");
}

host::Vec3 MultipleTouch::WorldPoint(host::Vec2 screen) const {
    const host::Camera* camera = GetObject().GetComponent<host::Camera>();
    if (camera == nullptr) {
        throw std::runtime_error("MultipleTouch on \"" + GetObject().name +
                                 "\" needs a Camera on the same object to place touches; put "
                                 "it on the arena's camera object");
    }
    const host::Vec2 xy =
        camera->ScreenToWorldPoint({screen.x, screen.y, GetObject().Position().z}).XY();
    return {xy.x, xy.y, 0.0f};
}

BandLook MultipleTouch::LookOf(const host::LineRenderer& band, bool leftHalf) const {
    BandLook look{startWidth, endWidth, band.startColor, band.endColor};
    // The band takes the colour of the half where the pull began: whose shot it is shows.
    const host::Color side = leftHalf ? bandColorP1 : bandColorP2;
    if (side.a > 0.0f) {
        look.startColor = side;
        look.endColor = {side.r * 0.7f, side.g * 0.7f, side.b * 0.7f, side.a};
    }
    return look;
}

bool MultipleTouch::ElementHasGesture(const host::Object& element) const {
    return FindGestureWithElement(element) != nullptr;
}

bool MultipleTouch::FingerIdHasGesture(int fingerId) const {
    return FindGestureWithTouchId(fingerId) != nullptr;
}

std::shared_ptr<Gesture> MultipleTouch::FindGestureWithElement(const host::Object& element) const {
    for (const std::shared_ptr<Gesture>& gesture : gestures) {
        const host::Object* held = gesture->element.Get();
        if (held != nullptr && held->name == element.name) {
            return gesture;
        }
    }
    return nullptr;
}

std::shared_ptr<Gesture> MultipleTouch::FindGestureWithTouchId(int touchId) const {
    // The earliest gesture wins while a stale one shares the finger id.
    for (const std::shared_ptr<Gesture>& gesture : gestures) {
        if (gesture->touchId == touchId) {
            return gesture;
        }
    }
    return nullptr;
}

void MultipleTouch::RemoveGesture(const host::Object& element) {
    if (!ElementHasGesture(element)) {
        return;
    }
    const std::shared_ptr<Gesture> gesture = FindGestureWithElement(element);
    gestures.erase(std::find(gestures.begin(), gestures.end(), gesture));
}

void MultipleTouch::Describe(host::TypeDescription<MultipleTouch>& d) {
    d.Field("startWidth", &MultipleTouch::startWidth).Range(0.0, host::limits::kSize);
    d.Field("endWidth", &MultipleTouch::endWidth).Range(0.0, host::limits::kSize);
    d.Field("launchSpeedFactor", &MultipleTouch::launchSpeedFactor).Required().Range(0.0, 1000.0);
    d.Field("minDistance", &MultipleTouch::minDistance).Required().Range(0.0, host::limits::kSize);
    d.Field("bandColorP1", &MultipleTouch::bandColorP1);
    d.Field("bandColorP2", &MultipleTouch::bandColorP2);
}

}  // namespace cauldron
