/*
 * Registers ManagerRecipe under the type name that scene files use for it.
 */
#include "elements/register_elements.hpp"

#include "elements/manager_recipe.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void RegisterElementsTypes(host::TypeRegistry& types) {
    types.Add<ManagerRecipe>("ManagerRecipe");
}

}  // namespace cauldron
