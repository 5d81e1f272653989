#pragma once
// The single-match panel's choice of opponent: two people, or one person against the computer
// at a level. Each button writes the choice into `ContainerOpponent` (the computer then plays
// player 2, on the right) and tints the buttons so the current choice stands out; the panel
// shows the record's choice whenever the menu opens, so it holds for the run.

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/ui/image.hpp"
#include "shared/opponent_level.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class OpponentChoice : public host::Component {
  public:
    host::Ref<host::Image> twoPlayers;  ///< the "2 players" button's image
    host::Ref<host::Image> computer;    ///< the "Against the computer" button's image
    host::Ref<host::Image> easy;        ///< the "Easy" button's image
    host::Ref<host::Image> normal;      ///< the "Normal" button's image
    host::Ref<host::Image> hard;        ///< the "Hard" button's image
    host::Ref<host::Image> expert;      ///< the "Expert" button's image
    host::Ref<host::Image> adaptive;    ///< the "Adaptive" button's image
    host::Ref<host::Object> levelRow;   ///< the level buttons, shown only against the computer
    host::Color chosenColor{1.0f, 0.8f, 0.35f, 1.0f};  ///< tint of the chosen buttons
    host::Color otherColor{0.5f, 0.5f, 0.6f, 1.0f};    ///< tint of the others

    /// Shows the record's choice.
    void Start() override;

    /// Two people play: the computer plays neither side.
    void ChooseTwoPlayers();
    /// One person plays player 1 against the computer as player 2.
    void ChooseComputer();
    /// Against the computer at easy.
    void ChooseEasy();
    /// Against the computer at normal.
    void ChooseNormal();
    /// Against the computer at hard.
    void ChooseHard();
    /// Against the computer at expert.
    void ChooseExpert();
    /// Against the computer that moves along the ladder to keep the matches close.
    void ChooseAdaptive();

    static void Describe(host::TypeDescription<OpponentChoice>& d);

  private:
    void ChooseLevel(OpponentLevel level);
    void Show();
};

}  // namespace cauldron
