#pragma once
// The recipes of the game's sound effects: short noise bursts, sweeps and struck tones.

#include "assets/synth.hpp"

namespace assets::sounds {

/// Rubber band pulled tight: a rising, creaking buzz.
synth::Signal Stretch();
/// Band let go: a wobbling twang that settles.
synth::Signal Spring();
/// An energy element let go: a falling electric zap.
synth::Signal ElectricLaunch();
/// Crafting: a quick rising chime of high notes.
synth::Signal Sparkles();
/// A death element hits a goal: a deep boom with a rumbling tail.
synth::Signal Explosion();
/// Something bounces off ice: a short glassy ping.
synth::Signal BounceIce();
/// An ice wall breaks: a shatter of pings over a hiss.
synth::Signal BreakingIce();
/// A barrier goes up: a rising whoosh that ends in a ring.
synth::Signal ShieldDeploy();
/// Something bounces off a barrier: a dull wooden knock.
synth::Signal BounceShield();
/// A barrier breaks: a splintering crack.
synth::Signal WoodCrack();
/// An air element blows: a swelling gust.
synth::Signal Wind();
/// A shit element hits: a wet splat.
synth::Signal Splat();
/// An energy element absorbs another: a rising hum.
synth::Signal ElectricCharge();
/// A charged energy element strikes a goal: a zap into a crackling blast.
synth::Signal ElectricExplosion();
/// Something hits a cauldron's side: a metallic clang.
synth::Signal BounceMetal();
/// A UI button: a short tick.
synth::Signal Click();
/// A new element appears in the arena: a soft low bubble pop.
synth::Signal Spawn();
/// Quarter `step` (0–3) of the hold-to-leave tone: played one after another every half second
/// while the button is held, they join into one tone rising two octaves over the hold.
synth::Signal HoldRise(int step);
/// `HoldRise` of a fixed step, for the recipe table.
template <int Step>
synth::Signal HoldRiseStep() {
    return HoldRise(Step);
}

}  // namespace assets::sounds
