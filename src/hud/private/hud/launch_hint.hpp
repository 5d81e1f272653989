#pragma once
// The first match's lesson at one cauldron: a hand presses an element, pulls it back and lets
// go, beside a short line of text turned toward that side's player. Shown only while no match
// of this run has ended, and never on a side the computer plays; it fades after `showSeconds`
// or as soon as a person launches an element (the computer's launches do not count).

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class LaunchHint : public host::Component {
  public:
    bool playerOne = true;             ///< at player 1's cauldron (left), else player 2's
    host::Ref<host::Image> hand;       ///< the pressing hand; its fingertip is its centre
    host::Ref<host::Image> ball;       ///< the element it pulls, flying off when let go
    host::Ref<host::TextLabel> label;  ///< the words of the lesson
    host::Vec2 pull{-160.0f, 0.0f};    ///< the pull from the press point, canvas pixels
    float showSeconds = 6.0f;          ///< shown this long at most, seconds
    float fadeSeconds = 0.5f;          ///< length of the fade-out, seconds
    float cycleSeconds = 2.2f;         ///< one press, pull and release of the hand, seconds

    /// Hides the hint at once unless this is the run's first match and a person plays its side.
    void Start() override;
    /// Plays the hand's loop and fades the hint out when its time is up or a launch happened.
    void Update() override;

    static void Describe(host::TypeDescription<LaunchHint>& d);

  private:
    static bool PersonLaunched();
    void Pose(float alpha);

    float time_ = 0.0f;
    float fadeFrom_ = -1.0f;  // seconds at which the fade began, below 0 before it
    host::Vec3 handHome_;
    host::Vec3 ballHome_;
};

}  // namespace cauldron
