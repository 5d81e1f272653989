#include "input/register_input.hpp"

#include "host/type_registry.hpp"
#include "input/multiple_touch.hpp"

namespace cauldron {

void RegisterInputTypes(host::TypeRegistry& types) {
    types.Add<MultipleTouch>("MultipleTouch");
}

}  // namespace cauldron
