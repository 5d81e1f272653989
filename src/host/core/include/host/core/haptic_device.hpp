#pragma once
// Where the game's vibrations go: a phone's vibration motor (the browser's navigator.vibrate).
// A backend implements it; without one (the desktop, headless runs) a vibration is nothing.

namespace host {

class HapticDevice {
  public:
    virtual ~HapticDevice() = default;
    /// Vibrates for `milliseconds` (above 0), cutting short one still going.
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace host
