/*
 * Carries out what a contact means for the match. Collision takes the midpoint of the two records,
 * asks FindContactRule for a rule and calls the effect of the same name, which in turn changes
 * damage, barriers or registered elements and adds sound and particles. Effects hold no state of
 * their own; they reach the other managers through host::Required at the moment of use and address
 * elements by the names in the records. The steps of an effect are not rolled back when one fails,
 * so their order decides what remains after an error.
 */
#include "elements/manager_recipe.hpp"

#include <stdexcept>
#include <string>

#include "elements/contact_rule.hpp"
#include "host/core/engine.hpp"
#include "host/core/singleton.hpp"
#include "host/scene/type_registry.hpp"
#include "outcome/manager_colliders.hpp"
#include "outcome/manager_score.hpp"
#include "shared/element_registry.hpp"
#include "shared/manager_audio.hpp"
#include "spawning/element_spawner.hpp"

namespace cauldron {

host::Ref<ManagerRecipe> ManagerRecipe::Instance;

namespace {

// Looks the sound manager up on each call. If that lookup fails, the error leaves the calling
// effect at this point, and the steps after the sound do not run.
void Play(const std::string& clip) {
    host::Required<ManagerAudio>().PlaySoundEffect(clip);
}

// Adds `amount` to the damage of the player whose goal `goal` is, through the property so the
// health display and the end of the match follow; what is no goal takes no damage.
void DamageGoal(const cauldron::Collision& goal, std::int32_t amount) {
    // Reads the current total and writes back the sum: with DamageP1 at 3 and an amount of 1,
    // SetDamageP1 receives 4.
    if (goal.GoalSide() == Side::player1) {
        ManagerScore& score = host::Required<ManagerScore>();
        score.SetDamageP1(score.DamageP1() + amount);
    } else if (goal.GoalSide() == Side::player2) {
        ManagerScore& score = host::Required<ManagerScore>();
        score.SetDamageP2(score.DamageP2() + amount);
    }
}

}  // namespace

// The strings are the field names used by scene descriptions, so renaming one here also means
// changing the scenes that set it. The Pe methods pass the same names to Burst, which puts them in
// its error text.
void ManagerRecipe::Describe(host::TypeDescription<ManagerRecipe>& d) {
    d.Field("recipes", &ManagerRecipe::recipes);
    d.Field("explosionDeath", &ManagerRecipe::explosionDeath);
    d.Field("explosionShit", &ManagerRecipe::explosionShit);
    d.Field("explosionSparkle", &ManagerRecipe::explosionSparkle);
    d.Field("explosionLightning", &ManagerRecipe::explosionLightning);
    d.Field("shieldRepel", &ManagerRecipe::shieldRepel);
    d.Field("snow", &ManagerRecipe::snow);
    d.Field("air", &ManagerRecipe::air);
    d.Field("lightning", &ManagerRecipe::lightning);
}

// The second claim is tried only if the first succeeds, and the recipes are checked only when both
// do, so an instance that fails to claim logs nothing about its list.
void ManagerRecipe::Awake() {
    if (host::ClaimSingleton(Instance, *this) &&
        host::ClaimSingleton<ContactRules>(ContactRules::Instance, *this)) {
        CheckRecipes();
    }
}

// Only reports: a faulty recipe stays in the list and loading goes on.
void ManagerRecipe::CheckRecipes() const {
    // Both faults would only show mid-match (a recipe that never matches, or a second craft
    // failing on destroyed elements), so the scene author hears of them at load.
    const std::string where = "ManagerRecipe on \"" + GetObject().name + "\": ";
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& r = recipes[i];
        if (r.input.size() < 2) {
            GetEngine().Log().Log(where + "recipes[" + std::to_string(i) + "] lists " +
                                  std::to_string(r.input.size()) +
                                  " input(s); a recipe needs two ingredients, so it never matches");
            // Skipping is required here, because the comparison below reads input[0] and input[1].
            continue;
        }
        // Looking only at earlier entries reports each clashing pair once and never compares a
        // recipe with itself. Three recipes for the same kinds give three lines: 0 with 1, 0 with
        // 2 and 1 with 2.
        for (std::size_t j = 0; j < i; ++j) {
            // RecipeMatches ignores order, so fire + water clashes with water + fire. It also
            // returns false for an earlier recipe with too few inputs, so recipes[j] needs no size
            // check here.
            if (RecipeMatches(recipes[j], r.input[0], r.input[1])) {
                GetEngine().Log().Log(where + "recipes[" + std::to_string(j) + "] and recipes[" +
                                      std::to_string(i) + "] both match " +
                                      ElementName(r.input[0]) + " + " + ElementName(r.input[1]) +
                                      "; keep one recipe per pair of kinds");
            }
        }
    }
}

host::Vec3 ManagerRecipe::GetColPos(const cauldron::Collision& col1,
                                    const cauldron::Collision& col2) {
    // The point halfway between both positions: x values of 2 and 6 give 2 + (6 - 2) * 0.5 = 4.
    return col1.Pos() + (col2.Pos() - col1.Pos()) * 0.5f;
}

void ManagerRecipe::Collision(const cauldron::Collision& col1, const cauldron::Collision& col2) {
    const host::Vec3 colPos = GetColPos(col1, col2);
    const ContactRule rule = FindContactRule(col1, col2);
    // An unmatched contact leaves before the try block, so it has no effect and writes no log
    // line.
    if (rule == ContactRule::none) {
        return;
    }
    try {
        switch (rule) {
            case ContactRule::Craft:
                Craft(col1, col2, colPos);
                break;
            case ContactRule::Death:
                Death(col1, col2, colPos);
                break;
            case ContactRule::IceWallCreate:
                IceWallCreate(col1);
                break;
            case ContactRule::IceWallCollision:
                IceWallCollision(colPos);
                break;
            case ContactRule::IceWallDestroy:
                IceWallDestroy(col1, col2, colPos);
                break;
            case ContactRule::ShieldActivate:
                ShieldActivate(col1, col2);
                break;
            case ContactRule::ShieldRepel:
                ShieldRepel(colPos);
                break;
            case ContactRule::ShieldDeactivate:
                ShieldDeactivate(col1, col2, colPos);
                break;
            case ContactRule::Shit:
                Shit(col1, col2, colPos);
                break;
            case ContactRule::Blow:
                Blow(col1);
                break;
            case ContactRule::EnergyCharge:
                EnergyCharge(col1, col2);
                break;
            case ContactRule::EnergyDamage:
                EnergyDamage(col1, col2, colPos);
                break;
            case ContactRule::CauldronSide:
                CauldronSide();
                break;
            case ContactRule::none:
                break;
        }
    } catch (const std::exception& e) {
        // The steps done so far stay done; the rule's line is not written. The context makes
        // the engine's error line say which contact and which effect stopped.
        throw std::runtime_error("the \"" + std::string(RuleLogLine(rule)) + "\" effect of \"" +
                                 col1.Name() + "\" (" + ElementName(col1.Element()) +
                                 ") touching \"" + col2.Name() + "\" stopped: " + e.what());
    }
    // Written only after the effect has returned normally, so this line in the log means that all
    // its steps ran.
    GetEngine().Log().Log(RuleLogLine(rule));
}

// If no recipe fits the pair, the loop does nothing and both elements stay, yet the contact still
// counts as handled: no later rule is tried and "Craft" is logged.
void ManagerRecipe::Craft(const cauldron::Collision& col1, const cauldron::Collision& col2,
                          host::Vec3 colPos) {
    // Every matching recipe crafts; the scene keeps one recipe per unordered pair.
    for (const Recipe& recipe : recipes) {
        if (!RecipeMatches(recipe, col1.Element(), col2.Element())) {
            continue;
        }
        // The product is spawned at the midpoint before the ingredients are destroyed. If the
        // burst or sound below fails, the product already exists and both ingredients remain.
        host::Required<ElementSpawner>().SpawnElement(colPos, static_cast<int>(recipe.output),
                                                      true);
        PeSparkle(colPos);
        Play("Sparkles");
        host::Required<ElementRegistry>().DestroyElement(col1.Name());
        host::Required<ElementRegistry>().DestroyElement(col2.Name());
    }
}

void ManagerRecipe::Death(const cauldron::Collision& col1, const cauldron::Collision& col2,
                          host::Vec3 colPos) {
    // Damage comes first, so it stands even if the burst or the sound fails; in that case the
    // death element is not destroyed.
    DamageGoal(col2, 1);
    PeDeath(colPos);
    Play("Explosion");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
}

// Runs only while the ice record shows an inactive effect; ice reported as active goes to the wall
// rules instead. The burst sits on the ice itself, not at the midpoint used by most other effects.
void ManagerRecipe::IceWallCreate(const cauldron::Collision& col1) {
    host::Required<ElementRegistry>().ActivateSpecialEffect(col1.Name());
    Play("Bounce_Ice");
    PeSnow(col1.Pos());
}

// Sound and snow only: neither the wall nor its partner is changed or destroyed.
void ManagerRecipe::IceWallCollision(host::Vec3 colPos) {
    Play("Bounce_Ice");
    PeSnow(colPos);
}

// Here col1 is the fired fire element and col2 the active ice; both are used up.
void ManagerRecipe::IceWallDestroy(const cauldron::Collision& col1, const cauldron::Collision& col2,
                                   host::Vec3 colPos) {
    PeIceBreak(colPos);
    Play("Breaking_Ice");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
    host::Required<ElementRegistry>().DestroyElement(col2.Name());
}

void ManagerRecipe::ShieldActivate(const cauldron::Collision& col1,
                                   const cauldron::Collision& col2) {
    // The flag passed to ActivateBarrier selects the player: true for player1, false for player2.
    // For a goal with neither side no barrier is raised, but the sound still plays and the shield
    // element is still used up.
    if (col2.GoalSide() == Side::player1) {
        host::Required<ManagerColliders>().ActivateBarrier(true);
    } else if (col2.GoalSide() == Side::player2) {
        host::Required<ManagerColliders>().ActivateBarrier(false);
    }
    Play("ShieldDeploy");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
}

void ManagerRecipe::ShieldRepel(host::Vec3 pos) {
    // The element bounces off the barrier under physics; only the sound belongs to the rule.
    (void)pos;
    Play("Bounce_Shield");
}

void ManagerRecipe::ShieldDeactivate(const cauldron::Collision& col1,
                                     const cauldron::Collision& col2, host::Vec3 colPos) {
    // The barrier is identified by its object name, not by GoalSide. Renaming "BarrierP1" or
    // "BarrierP2" in the scene without changing these strings would leave the barrier up while the
    // attacking element is still destroyed.
    if (col2.Name() == "BarrierP1") {
        host::Required<ManagerColliders>().DeactivateBarrier(true);
    } else if (col2.Name() == "BarrierP2") {
        host::Required<ManagerColliders>().DeactivateBarrier(false);
    }
    // Destroyed before the sound and the burst, unlike in most effects, so a missing template
    // cannot leave the element in play.
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
    Play("WoodCrack");
    PeShield(colPos);
}

void ManagerRecipe::Blow(const cauldron::Collision& col1) {
    // The push runs while the air element is still registered, so it counts itself.
    host::Required<ElementRegistry>().ActivateSpecialEffect(col1.Name());
    // Must follow ActivateSpecialEffect, which finds the element by name. The burst below takes
    // its position from the contact record, not from the registry.
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
    PeAir(col1.Pos());
    Play("Wind");
}

// Both elements go, whatever the kind of col2; the rule only asks that its tag is "Element".
void ManagerRecipe::Shit(const cauldron::Collision& col1, const cauldron::Collision& col2,
                         host::Vec3 colPos) {
    PeShit(colPos);
    Play("Splat");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
    host::Required<ElementRegistry>().DestroyElement(col2.Name());
}

// The roles are fixed by the rule: col2 is the energy that gains the charge, and col1 is the fired
// element spent on it. Since col1 may be energy too, mixing up the two names would destroy the
// wrong one.
void ManagerRecipe::EnergyCharge(const cauldron::Collision& col1, const cauldron::Collision& col2) {
    host::Required<ElementRegistry>().ModifySpecialEffect(col2.Name(), 1);
    host::Required<ElementRegistry>().ActivateSpecialEffect(col2.Name());
    PeLightning(col2.Pos());
    Play("Electric_Charge");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
}

// Damage equals the modifier in the record: a modifier of 3 takes a player from 5 to 8. Two bursts
// follow, so both explosionLightning and explosionDeath need a template, or the energy element is
// not destroyed.
void ManagerRecipe::EnergyDamage(const cauldron::Collision& col1, const cauldron::Collision& col2,
                                 host::Vec3 colPos) {
    // The charge as it stood when the contact was reported.
    DamageGoal(col2, col1.SpecialEffectModifier());
    PeLightningExplosion(colPos);
    PeDeath(colPos);
    Play("Electric_Explosion");
    host::Required<ElementRegistry>().DestroyElement(col1.Name());
}

// Only a sound: the goal takes no damage and the element stays in play.
void ManagerRecipe::CauldronSide() {
    Play("Bounce_Metal");
}

void ManagerRecipe::Burst(const host::TemplateRef& templ, std::string_view field,
                          host::Vec3 position) {
    // Checked at use, so an unset template shows up only when its effect first runs. Inside a
    // contact, Collision catches this error and adds the rule and both element names.
    if (!templ) {
        throw std::runtime_error("ManagerRecipe." + std::string(field) +
                                 " names no template; give it a burst template in the scene");
    }
    GetEngine().Instantiate(templ, position);
}

void ManagerRecipe::PeDeath(host::Vec3 position) {
    Burst(explosionDeath, "explosionDeath", position);
}

void ManagerRecipe::PeShit(host::Vec3 position) {
    Burst(explosionShit, "explosionShit", position);
}

void ManagerRecipe::PeSparkle(host::Vec3 position) {
    Burst(explosionSparkle, "explosionSparkle", position);
}

// The template is named shieldRepel, but it is shown when a barrier breaks; the ShieldRepel effect
// itself has no burst.
void ManagerRecipe::PeShield(host::Vec3 position) {
    Burst(shieldRepel, "shieldRepel", position);
}

void ManagerRecipe::PeSnow(host::Vec3 position) {
    Burst(snow, "snow", position);
}

void ManagerRecipe::PeAir(host::Vec3 position) {
    Burst(air, "air", position);
}

void ManagerRecipe::PeLightning(host::Vec3 position) {
    Burst(lightning, "lightning", position);
}

// Uses explosionLightning, the hit on a goal; the similarly named lightning template belongs to
// PeLightning and marks a charge.
void ManagerRecipe::PeLightningExplosion(host::Vec3 position) {
    Burst(explosionLightning, "explosionLightning", position);
}

void ManagerRecipe::PeIceBreak(host::Vec3 position) {
    // Breaking ice shows the same snow burst as freezing and bouncing.
    Burst(snow, "snow", position);
}

}  // namespace cauldron
