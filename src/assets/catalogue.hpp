#pragma once
// Every sprite, sound clip and title sequence of the game, made from code at start-up. Sprites
// and sounds are made afresh on each call; the backend keeps what it needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/image.hpp"
#include "assets/sound_clip.hpp"
#include "assets/video_clip_info.hpp"
#include "host/scene/asset_catalogue.hpp"

namespace assets {

class Catalogue final : public host::AssetCatalogue {
  public:
    Catalogue();

    bool HasSprite(std::string_view name) const override;
    bool HasSound(std::string_view name) const override;
    std::optional<float> VideoLength(std::string_view name) const override;
    std::vector<std::string> SpriteNames() const override;
    std::vector<std::string> SoundNames() const override;
    std::vector<std::string> VideoNames() const override;

    /// Draws the sprite of this exact name; throws std::invalid_argument naming it when there is
    /// none.
    Image DrawSprite(std::string_view name) const;
    /// Synthesizes the sound clip of this exact name; throws std::invalid_argument naming it
    /// when there is none.
    SoundClip Synthesize(std::string_view name) const;
    /// The title sequence of this exact name, or null when there is none; lives as long as the
    /// catalogue.
    const VideoClipInfo* Video(std::string_view name) const;

  private:
    std::vector<VideoClipInfo> videos_;
};

}  // namespace assets
