/*
 * Registers the component types of the outcome module under the text names given here; each name
 * is a separate string, so renaming a class does not change it.
 */
#include "outcome/register_outcome.hpp"

#include "host/scene/type_registry.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "outcome/side_display.hpp"
#include "outcome/video_manager.hpp"

namespace cauldron {

void RegisterOutcomeTypes(host::TypeRegistry& types) {
    types.Add<ManagerColliders>("ManagerColliders");
    types.Add<ManagerScore>("ManagerScore");
    types.Add<VideoManager>("VideoManager");
    types.Add<SideDisplay>("SideDisplay");
}

}  // namespace cauldron
