#pragma once
// The root of a screen-space user interface. Objects below it are laid out in canvas pixels
// of a 1920 × 1080 reference screen (origin bottom-left, y up); backends scale it to the window.

#include "host/core/component.hpp"

namespace host {

template <class C>
class TypeDescription;

class Canvas : public Component {
  public:
    int sortingOrder = 0;  ///< canvases with larger values are drawn on top
    static constexpr float kReferenceWidth = 1920.0f;   ///< canvas pixels
    static constexpr float kReferenceHeight = 1080.0f;  ///< canvas pixels
    static void Describe(TypeDescription<Canvas>& d);
};

}  // namespace host
