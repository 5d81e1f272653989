#pragma once
// What one side of the arena shows of its own state: the hits its cauldron can still take
// beside its heart, the player's name under the cauldron in a tournament ("Computer (Normal)"
// where the computer plays), and a hit that cannot be missed (a burst at the cauldron, a short
// shake of it, the heart jumping, the phone's vibration outside the demo). Sits on the
// side's heart; it only reads the score, so it changes nothing of the match.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/scene/asset_refs.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class SideDisplay : public host::Component {
  public:
    bool playerOne = true;                ///< player 1's side (its goal takes `DamageP1`), else 2
    host::Ref<host::Object> cauldron;     ///< the side's goal; the hit burst is copied there
    host::Ref<host::Object> look;         ///< the goal's picture, shaken on a hit (not its body)
    host::Ref<host::TextLabel> hitsLeft;  ///< shows the hits left before the side loses
    /// The player's name; its object shows in tournaments and on the computer's side.
    host::Ref<host::TextLabel> nameLabel;
    host::TemplateRef hitBurst;   ///< copied at the cauldron on every hit; may be empty
    float hitSeconds = 0.45f;     ///< length of the shake and the heart's jump, seconds
    float shakeDistance = 0.14f;  ///< largest sideways offset of the shake, world units
    float heartJump = 0.35f;      ///< the heart grows by this share at a hit's start
    int hitVibration = 80;        ///< a hit vibrates the phone this long, ms (0: not at all)

    /// Fills the name (a tournament's, or the computer's) and the hits left, before the first
    /// frame.
    void Start() override;
    /// Follows the side's damage; a rise starts the hit's burst, shake, heart jump and
    /// vibration.
    void Update() override;

    static void Describe(host::TypeDescription<SideDisplay>& d);

  private:
    std::int32_t Damage() const;
    void ShowHitsLeft(std::int32_t damage);
    void Animate();

    std::int32_t shownDamage_ = 0;
    float hitTime_ = -1.0f;  // seconds since the last hit, below 0 when none is animating
    host::Vec3 lookHome_;
    host::Vec3 heartScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace cauldron
