#include "elements/register_elements.hpp"

#include "elements/element_controller.hpp"
#include "elements/manager_recipe.hpp"
#include "elements/recipe.hpp"
#include "host/scene/type_registry.hpp"

namespace cauldron {

void RegisterElementsTypes(host::TypeRegistry& types) {
    using Kind = Recipe::Elements;
    types.AddEnum<Kind>("Elements", {{"fire", Kind::fire},
                                     {"water", Kind::water},
                                     {"earth", Kind::earth},
                                     {"death", Kind::death},
                                     {"shield", Kind::shield},
                                     {"shit", Kind::shit},
                                     {"energy", Kind::energy},
                                     {"ice", Kind::ice},
                                     {"air", Kind::air},
                                     {"none", Kind::none}});
    types.AddRecord<Recipe>("Recipe", [](host::TypeDescription<Recipe>& d) {
        d.Field("input", &Recipe::input).Required();
        d.Field("output", &Recipe::output).Required();
    });
    types.Add<ElementController>("ElementController");
    types.Add<ManagerRecipe>("ManagerRecipe");
}

}  // namespace cauldron
