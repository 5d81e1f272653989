#pragma once
// A panel laid out for a reader at one end of the arena (a shared screen's two players sit at
// its short ends), turned back upright for the one player who holds the screen, as on a phone
// in an online match, under whatever the page shows over the top of the picture. Canvas
// coordinates: pixels, y up.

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

/// Canvas pixels left between something covering the top of the screen and a panel under it.
inline constexpr float kUprightGap = 8.0f;

/// Where a panel shown upright is drawn: turned about its centre and, where something covers
/// the top of the screen (the page's own buttons over the picture), shrunk into the space under
/// it with its bottom edge where it was, so that its close button stays where it is found.
struct UprightFit {
    host::Vec2 pivot;      ///< the panel's centre as laid out, canvas pixels (y up)
    int quarterTurns = 0;  ///< as `QuarterTurnsUpright` gives
    host::Vec2 anchor;     ///< where the pivot is drawn, canvas pixels
    float scale = 1.0f;    ///< drawn size ÷ laid-out size, above 0 and at most 1
    /// Moves the rectangle `centre`/`size` (canvas pixels) of an object inside the panel to
    /// where it is drawn.
    void Place(host::Vec2& centre, host::Vec2& size) const;
};

/// The fit of `panel` upright, its top `kUprightGap` under the `coveredTop` canvas pixels at
/// the top of the screen that something else covers (0: nothing; at most half the screen).
UprightFit FitUpright(const host::Object& panel, float coveredTop);

}  // namespace backends::sdl
