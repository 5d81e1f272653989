/*
 * Makes MultipleTouch and PlayerInput known to the type registry, each under its own class name.
 */
#include "input/register_input.hpp"

#include "host/scene/type_registry.hpp"
#include "input/multiple_touch.hpp"
#include "input/player_input.hpp"

namespace cauldron {

void RegisterInputTypes(host::TypeRegistry& types) {
    types.Add<MultipleTouch>("MultipleTouch");
    types.Add<PlayerInput>("PlayerInput");
}

}  // namespace cauldron
