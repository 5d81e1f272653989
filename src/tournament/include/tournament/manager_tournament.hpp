#pragma once
// The tournament set-up panel: asks for the size (four or eight), then for each participant's
// unique name in turn, and hands the entry-order list to the progression when it is complete.
// A refused name says why under the field, and ready names fill the rest of the roster at once
// (a table of friends on one phone need not type eight names).

#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/component.hpp"
#include "host/core/object.hpp"
#include "host/core/ref.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/text_label.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerTournament : public host::Component {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerTournament> Instance;
    /// Where a scene needs one, for the error of `host::Required` when it has none.
    static constexpr std::string_view kNeeded = "the menu scene needs one";

    host::Ref<host::TextLabel> DescriptionText;  ///< the prompt above the controls
    host::Ref<host::Object> ButtonFour;          ///< carries the four-player button
    host::Ref<host::Object> ButtonEight;         ///< carries the eight-player button
    host::Ref<host::InputField> NameInput;       ///< where names are typed
    host::Ref<host::TextLabel> RefusalText;      ///< why the last name was refused; may be null
    std::int32_t playerIter = 1;                 ///< 1-based number of the participant asked for
    std::int32_t listIter = 0;                   ///< list position the next accepted name receives

    /// Most characters (UTF-8 code points) in a name: what the bracket's labels and the
    /// match-end banner show whole.
    static constexpr int kMaxNameLength = 12;

    /// Claims `Instance` (a duplicate destroys its object).
    void Awake() override;
    /// Binds the size buttons to `SetPlayerFour` and `SetPlayerEight`.
    void Start() override;

    /// Chooses a four-player tournament and asks for the first name.
    void SetPlayerFour();
    /// Chooses an eight-player tournament and asks for the first name.
    void SetPlayerEight();
    /// Takes the typed name. An empty, already entered or too long name is refused: the
    /// refusal says why, the field is emptied and keeps the focus. The last name hands over
    /// to the progression and shows the bracket.
    void NameAdded();
    /// Fills every place still open with a ready name ("Player 1", "Player 2", ... skipping
    /// names already taken), after the typed name if the field holds one; completes the set-up.
    void FillReadyNames();
    /// True when a participant entered so far has exactly this name (case-sensitive).
    bool IsNameInList(const std::string& name) const;

    /// Hides the size buttons, shows the name field and asks for participant 1.
    void SwitchToNameInput();
    /// Empties the name field and puts the keyboard focus in it.
    void FocusInputNames();
    /// Back to the size choice: buttons shown, field hidden, "How many players?", counters 1/0.
    void Reset();

    static void Describe(host::TypeDescription<ManagerTournament>& d);

  private:
    void SetPlayerAmount(std::int32_t amount);
    void Refuse(const std::string& why);
};

}  // namespace cauldron
