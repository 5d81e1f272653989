#pragma once
// A panel laid out for a reader at one end of the arena (a shared screen's two players sit at
// its short ends), turned back upright for the one player who holds the screen, as on a phone
// in an online match. Canvas coordinates: pixels, y up.

#include "host/core/vec.hpp"

namespace host {
class Object;
}  // namespace host

namespace backends::sdl {

/// Quarter turns, anticlockwise on the canvas, that bring `panel` upright: 1 when its first
/// turned label faces the left end, -1 when it faces the right end, 0 when none is turned.
int QuarterTurnsUpright(const host::Object& panel);
/// Moves the rectangle `centre`/`size` (canvas pixels) of an object inside a panel by the
/// panel's turn of `quarterTurns` (1, -1 or 0) about `pivot`, the panel's centre: the centre
/// turns about it and the width and height swap.
void TurnAbout(host::Vec2 pivot, int quarterTurns, host::Vec2& centre, host::Vec2& size);

}  // namespace backends::sdl
