/*
 * Each choice writes the sides, and for a level button the level too, into the shared
 * ContainerOpponent record and then calls Show, which repaints the panel from that record alone.
 * The component keeps no choice of its own, so a new way of choosing must also write the record
 * first and call Show after it. Without a record the writes are skipped and the panel is still
 * painted.
 */
#include "opponent/opponent_choice.hpp"

#include "host/scene/type_registry.hpp"
#include "shared/container_opponent.hpp"

namespace cauldron {

void OpponentChoice::Start() {
    Show();
}

void OpponentChoice::ChooseTwoPlayers() {
    if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
        // LevelP2 stays as it is, so a later ChooseComputer plays at the level chosen before.
        record->ComputerP1 = false;
        record->ComputerP2 = false;
    }
    Show();
}

void OpponentChoice::ChooseComputer() {
    if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
        record->ComputerP1 = false;
        record->ComputerP2 = true;
    }
    Show();
}

void OpponentChoice::ChooseEasy() {
    ChooseLevel(OpponentLevel::easy);
}

void OpponentChoice::ChooseNormal() {
    ChooseLevel(OpponentLevel::normal);
}

void OpponentChoice::ChooseHard() {
    ChooseLevel(OpponentLevel::hard);
}

void OpponentChoice::ChooseExpert() {
    ChooseLevel(OpponentLevel::expert);
}

void OpponentChoice::ChooseAdaptive() {
    ChooseLevel(OpponentLevel::adaptive);
}

// A level button also puts the computer on player 2, so it gives a full choice whatever was set
// before.
void OpponentChoice::ChooseLevel(OpponentLevel level) {
    if (ContainerOpponent* record = ContainerOpponent::Instance.Get()) {
        record->ComputerP1 = false;
        record->ComputerP2 = true;
        record->LevelP2 = level;
    }
    Show();
}

void OpponentChoice::Show() {
    const ContainerOpponent* record = ContainerOpponent::Instance.Get();
    const bool vsComputer = record != nullptr && record->ComputerP2;
    // With no record the panel falls back to two players, with normal tinted in the hidden level
    // row.
    const OpponentLevel level = record != nullptr ? record->LevelP2 : OpponentLevel::normal;
    const auto tint = [this](const host::Ref<host::Image>& image, bool chosen) {
        if (host::Image* i = image.Get()) {
            i->color = chosen ? chosenColor : otherColor;
        }
    };
    // With ComputerP2 set and LevelP2 at hard, computer and hard get chosenColor, the other five
    // get otherColor, and the level row shows.
    tint(twoPlayers, !vsComputer);
    tint(computer, vsComputer);
    tint(easy, level == OpponentLevel::easy);
    tint(normal, level == OpponentLevel::normal);
    tint(hard, level == OpponentLevel::hard);
    tint(expert, level == OpponentLevel::expert);
    tint(adaptive, level == OpponentLevel::adaptive);
    if (host::Object* row = levelRow.Get()) {
        row->SetActive(vsComputer);
    }
}

void OpponentChoice::Describe(host::TypeDescription<OpponentChoice>& d) {
    d.Field("twoPlayers", &OpponentChoice::twoPlayers).Required();
    d.Field("computer", &OpponentChoice::computer).Required();
    d.Field("easy", &OpponentChoice::easy).Required();
    d.Field("normal", &OpponentChoice::normal).Required();
    d.Field("hard", &OpponentChoice::hard).Required();
    d.Field("expert", &OpponentChoice::expert).Required();
    d.Field("adaptive", &OpponentChoice::adaptive).Required();
    d.Field("levelRow", &OpponentChoice::levelRow).Required();
    // The colours are not Required because the class gives them defaults; the references above
    // have none.
    d.Field("chosenColor", &OpponentChoice::chosenColor);
    d.Field("otherColor", &OpponentChoice::otherColor);
    d.Method("ChooseTwoPlayers", &OpponentChoice::ChooseTwoPlayers);
    d.Method("ChooseComputer", &OpponentChoice::ChooseComputer);
    d.Method("ChooseEasy", &OpponentChoice::ChooseEasy);
    d.Method("ChooseNormal", &OpponentChoice::ChooseNormal);
    d.Method("ChooseHard", &OpponentChoice::ChooseHard);
    d.Method("ChooseExpert", &OpponentChoice::ChooseExpert);
    d.Method("ChooseAdaptive", &OpponentChoice::ChooseAdaptive);
}

}  // namespace cauldron
