#pragma once
// The match score: each player's damage with its health image, and the end of the match when a
// damage reaches `Health` of the balance record (winner record, banner, fanfare, scene 2 four
// seconds later).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/routine.hpp"
#include "host/scene/asset_refs.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerScore : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerScore> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the arena scene needs one";

    host::Ref<host::Image> uiImageP1;     ///< player 1's health image
    host::Ref<host::Image> uiImageP2;     ///< player 2's health image
    host::Ref<host::Object> banner;       ///< the match-end banner, hidden until the end
    std::vector<host::SpriteRef> images;  ///< health sprites, unhurt first, empty last
    host::Ref<host::TextLabel> tmp;       ///< the banner's text

    /// Claims `Instance`.
    void Awake() override;
    /// Shows the first (unhurt) sprite on both health images.
    void Start() override;

    /// Player 1's damage (hits on "GoalP1").
    std::int32_t DamageP1() const { return _damageP1; }
    /// Stores player 1's damage, shows its sprite and ends the match once it reaches `Health`;
    /// ignored after the match has ended.
    void SetDamageP1(std::int32_t value);
    /// Player 2's damage (hits on "GoalP2").
    std::int32_t DamageP2() const { return _damageP2; }
    /// The same as `SetDamageP1` for player 2.
    void SetDamageP2(std::int32_t value);
    /// True once the match has ended; damage is frozen from then on.
    bool GameFinished() const { return gameFinished; }

    /// Ends a single match with the banner `text`.
    void EnableBanner(std::string text);
    /// Ends a tournament match with the banner `text` (the same steps).
    void TournamentWin(std::string text);

    static void Describe(host::TypeDescription<ManagerScore>& d);

  private:
    void UpdateDamage(bool playerOne, std::int32_t value);
    void ShowSprite(const host::Ref<host::Image>& image, std::int32_t damage, std::int32_t health);
    void EndMatch(std::string text);
    host::Routine SwitchScene(int scene);

    bool gameFinished = false;
    std::int32_t _damageP1 = 0;
    std::int32_t _damageP2 = 0;
};

}  // namespace cauldron
