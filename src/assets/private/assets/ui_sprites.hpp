#pragma once
// The menu's look: panels, buttons in their three states, the slider, the text field, the
// shade behind dialogs, a ring, and the logo. Panels, buttons, the track and the field are
// nine-slice images: their corners keep their size however large the control is.

#include "assets/image.hpp"

namespace assets {

/// Dark violet glass panel with a gold rim, 128 × 128, nine-slice.
Image DrawUiPanel();
/// Amber button, 256 × 96, nine-slice.
Image DrawUiButton();
/// The button pushed in: darker, its face lowered, 256 × 96, nine-slice.
Image DrawUiButtonPressed();
/// The button switched off: grey and flat, 256 × 96, nine-slice.
Image DrawUiButtonDisabled();
/// Sunken groove of a slider, 256 × 32, nine-slice.
Image DrawUiSliderTrack();
/// Round gold knob of a slider, 64 × 64.
Image DrawUiSliderHandle();
/// Light text field with a dark inset rim, 256 × 80, nine-slice.
Image DrawUiInput();
/// Translucent black, 16 × 16, to dim what lies behind a dialog.
Image DrawUiShade();
/// Thin bright ring, 128 × 128 (selection, touch marker).
Image DrawUiRing();
/// The teaching hint's hand: a finger pressing down, its tip at the centre.
Image DrawHintHand();
/// The game's emblem: a cauldron between water and earth with fire rising from it, 768 × 256.
Image DrawLogo();

}  // namespace assets
