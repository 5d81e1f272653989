#pragma once
// Draws a sprite centred on its object, scaled by the object's scale.

#include "host/core/component.hpp"
#include "host/core/vec.hpp"
#include "host/scene/asset_refs.hpp"

namespace host {

template <class C>
class TypeDescription;

class SpriteRenderer : public Component {
  public:
    SpriteRef sprite;       ///< what is drawn; empty draws nothing
    Color color;            ///< tint multiplied with the sprite
    Vec2 size{1.0f, 1.0f};  ///< width and height in world units before the object's scale
    int sortingOrder = 0;   ///< larger values are drawn on top

    static void Describe(TypeDescription<SpriteRenderer>& d);
};

}  // namespace host
