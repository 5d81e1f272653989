#include "elements/register_elements.hpp"

#include "elements/manager_recipe.hpp"
#include "host/scene/type_registry.hpp"
#include "shared/element_controller.hpp"
#include "shared/recipe.hpp"

namespace cauldron {

void RegisterElementsTypes(host::TypeRegistry& types) {
    types.AddEnum<Recipe::Elements>("Elements", kElementNames);
    types.AddRecord<Recipe>("Recipe", [](host::TypeDescription<Recipe>& d) {
        d.Field("input", &Recipe::input).Required();
        d.Field("output", &Recipe::output).Required();
    });
    types.Add<ElementController>("ElementController");
    types.Add<ManagerRecipe>("ManagerRecipe");
}

}  // namespace cauldron
