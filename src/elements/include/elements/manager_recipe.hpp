#pragma once
// The arena's single place where a contact gets its meaning: the ordered rule table, the
// thirteen effects it runs, the recipe list and the particle bursts of those effects.

#include <string_view>
#include <vector>

#include "host/core/component.hpp"
#include "host/core/ref.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"
#include "shared/collision.hpp"
#include "shared/contact_rules.hpp"
#include "shared/recipe.hpp"

namespace host {
template <class C>
class TypeDescription;
}

namespace cauldron {

class ManagerRecipe : public ContactRules {
  public:
    /// The scene-wide singleton (claimed at creation).
    static host::Ref<ManagerRecipe> Instance;

    std::vector<Recipe> recipes;           ///< at most one recipe per unordered pair of kinds
    host::TemplateRef explosionDeath;      ///< burst of a death hit
    host::TemplateRef explosionShit;       ///< burst of a shit hit
    host::TemplateRef explosionSparkle;    ///< burst of a craft
    host::TemplateRef explosionLightning;  ///< burst of an energy hit on a goal
    host::TemplateRef shieldRepel;         ///< burst of a barrier being broken
    host::TemplateRef snow;                ///< snow burst of ice: freeze, bounce and break
    host::TemplateRef air;                 ///< burst of an air blow
    host::TemplateRef lightning;           ///< burst of an energy charge

    /// Claims `Instance` and `ContactRules::Instance` and logs recipes that cannot work (fewer than
    /// two inputs, or a second recipe for the same pair of kinds).
    void Awake() override;

    /// Decides what the contact of `col1` (the reporting element) with `col2` means: runs the
    /// first rule that holds, then logs its name. An error inside the effect ends the dispatch
    /// and is passed on with the rule and both names added.
    void Collision(const cauldron::Collision& col1, const cauldron::Collision& col2) override;

    /// Burst of a death hit at `position` (world units, z kept, no rotation).
    void PeDeath(host::Vec3 position);
    /// Burst of a shit hit at `position`.
    void PeShit(host::Vec3 position);
    /// Burst of a craft at `position`.
    void PeSparkle(host::Vec3 position);
    /// Burst of a broken barrier at `position`.
    void PeShield(host::Vec3 position);
    /// Snow burst of ice at `position`.
    void PeSnow(host::Vec3 position);
    /// Burst of an air blow at `position`.
    void PeAir(host::Vec3 position);
    /// Burst of an energy charge at `position`.
    void PeLightning(host::Vec3 position);
    /// Burst of an energy hit on a goal at `position`.
    void PeLightningExplosion(host::Vec3 position);
    /// Burst of breaking ice at `position` (the snow template).
    void PeIceBreak(host::Vec3 position);

    static void Describe(host::TypeDescription<ManagerRecipe>& d);

  private:
    void CheckRecipes() const;
    static host::Vec3 GetColPos(const cauldron::Collision& col1, const cauldron::Collision& col2);

    void Craft(const cauldron::Collision& col1, const cauldron::Collision& col2, host::Vec3 colPos);
    void Death(const cauldron::Collision& col1, const cauldron::Collision& col2, host::Vec3 colPos);
    void IceWallCreate(const cauldron::Collision& col1);
    void IceWallCollision(host::Vec3 colPos);
    void IceWallDestroy(const cauldron::Collision& col1, const cauldron::Collision& col2,
                        host::Vec3 colPos);
    void ShieldActivate(const cauldron::Collision& col1, const cauldron::Collision& col2);
    void ShieldRepel(host::Vec3 pos);
    void ShieldDeactivate(const cauldron::Collision& col1, const cauldron::Collision& col2,
                          host::Vec3 colPos);
    void Blow(const cauldron::Collision& col1);
    void Shit(const cauldron::Collision& col1, const cauldron::Collision& col2, host::Vec3 colPos);
    void EnergyCharge(const cauldron::Collision& col1, const cauldron::Collision& col2);
    void EnergyDamage(const cauldron::Collision& col1, const cauldron::Collision& col2,
                      host::Vec3 colPos);
    void CauldronSide();

    void Burst(const host::TemplateRef& templ, std::string_view field, host::Vec3 position);
};

}  // namespace cauldron
