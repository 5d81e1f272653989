#include "elements/register_elements.hpp"

#include "elements/element_controller.hpp"
#include "elements/manager_recipe.hpp"
#include "elements/recipe.hpp"
#include "host/scene/type_registry.hpp"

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
