#include "outcome/register_outcome.hpp"

#include "host/scene/type_registry.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "outcome/side_display.hpp"
#include "outcome/video_manager.hpp"
#include "shared/container_winner.hpp"

namespace cauldron {

void RegisterOutcomeTypes(host::TypeRegistry& types) {
    using Winner = ContainerWinner::Winner;
    static constexpr host::EnumName<Winner> kWinnerNames[] = {
        {"PlayerA", Winner::PlayerA}, {"PlayerB", Winner::PlayerB}, {"None", Winner::None}};
    types.AddEnum<Winner>("Winner", kWinnerNames);
    types.Add<ContainerWinner>("ContainerWinner");
    types.Add<ManagerColliders>("ManagerColliders");
    types.Add<ManagerScore>("ManagerScore");
    types.Add<VideoManager>("VideoManager");
    types.Add<SideDisplay>("SideDisplay");
}

}  // namespace cauldron
