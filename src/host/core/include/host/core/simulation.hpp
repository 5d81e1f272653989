#pragma once
// What the frame loop needs of physics: one step per frame and the contacts that began in it.
// The physics room implements it (`PhysicsWorld`), so the core steps physics without knowing
// the physics library.

#include <vector>

namespace host {

class Object;
class StateRecord;

class Simulation {
  public:
    Simulation() = default;
    virtual ~Simulation() = default;
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    /// One begin-contact between two objects' colliders; the objects live at least until the
    /// end of the frame of the step (the engine frees objects only then).
    struct Contact {
        Object* a;
        Object* b;
        /// Either side heard contacts (`Object::HearsContacts`) when the step found it.
        bool heard;
    };

    /// Advances the world by `seconds` and moves every moving body's object along; contacts of
    /// an earlier step that were not taken are dropped.
    virtual void Step(float seconds) = 0;
    /// The contacts that began during the last step, in the order they began; taking them
    /// again gives none. The list lasts until the next step or take (its storage is reused).
    virtual const std::vector<Contact>& TakeContacts() = 0;
    /// Adds the simulation's state to `record` (see `StateHash`): between frames only.
    virtual void RecordState(StateRecord& record) const = 0;
    /// `object` no longer reads its place from its body (it was moved, re-parented or given a
    /// move listener below it): the step copies the place to it again from now on.
    virtual void StoppedFollowing(Object& object) = 0;
    /// `object` has just been given its first contact listener: its contacts are heard from
    /// the next step on.
    virtual void StartedHearingContacts(Object& object) = 0;
};

}  // namespace host
