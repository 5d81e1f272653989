#pragma once
// What a backend draws and plays: the content behind the names an `AssetCatalogue` lists. The
// game's assets implement it and the app hands it to the backend, so that a backend depends
// on the engine only and never on the game's art.

#include <string_view>

#include "host/scene/asset_catalogue.hpp"
#include "host/scene/bitmap.hpp"
#include "host/scene/sound_clip.hpp"
#include "host/scene/video_clip_info.hpp"

namespace host {

class AssetProvider : public AssetCatalogue {
  public:
    /// Draws the sprite of this exact name; throws std::invalid_argument naming it when there is
    /// none.
    virtual Bitmap DrawSprite(std::string_view name) const = 0;
    /// Synthesizes the sound clip of this exact name; throws std::invalid_argument naming it
    /// when there is none.
    virtual SoundClip Synthesize(std::string_view name) const = 0;
    /// The title sequence of this exact name, or null when there is none; lives as long as the
    /// provider.
    virtual const VideoClipInfo* Video(std::string_view name) const = 0;
};

}  // namespace host
