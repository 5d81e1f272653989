#pragma once
// The recipes of the fanfares that crown a winner and of the two music loops.

#include "assets/synth.hpp"

namespace assets::sounds {

/// Rising C-major call ending on a held chord, about 2.5 s.
synth::Signal Fanfare1();
/// "Ta-ta-ta-taaa" in G major, about 2.5 s.
synth::Signal Fanfare2();
/// Triplet run in B-flat major ending on a bright chord, about 2.8 s.
synth::Signal Fanfare3();
/// Calm loop of the menu: pads and a plucked arpeggio over Am–F–C–G, 9.6 s.
synth::Signal MenuMusic();
/// Driving loop of the arena: bass, drums and a lead riff in D minor, 8 s.
synth::Signal ArenaMusic();

}  // namespace assets::sounds
