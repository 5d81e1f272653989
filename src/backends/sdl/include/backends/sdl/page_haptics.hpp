#pragma once
// The page's vibration: navigator.vibrate where the browser has it (phones), nothing where it
// has not (desktop browsers, iOS). Off the browser build it does nothing.

#include "host/core/haptic_device.hpp"

namespace backends::sdl {

class PageHaptics final : public host::HapticDevice {
  public:
    /// Asks the page to vibrate for `milliseconds`.
    void Vibrate(int milliseconds) override;
};

}  // namespace backends::sdl
