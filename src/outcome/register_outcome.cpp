#include "outcome/register_outcome.hpp"

#include "host/scene/type_registry.hpp"
#include "outcome/container_winner.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "outcome/video_manager.hpp"

namespace cauldron {

void RegisterOutcomeTypes(host::TypeRegistry& types) {
    types.AddEnum<ContainerWinner::Winner>("Winner", {{"PlayerA", ContainerWinner::Winner::PlayerA},
                                                      {"PlayerB", ContainerWinner::Winner::PlayerB},
                                                      {"None", ContainerWinner::Winner::None}});
    types.Add<ContainerWinner>("ContainerWinner");
    types.Add<ManagerColliders>("ManagerColliders");
    types.Add<ManagerScore>("ManagerScore");
    types.Add<VideoManager>("VideoManager");
}

}  // namespace cauldron
