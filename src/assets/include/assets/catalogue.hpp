#pragma once
// Every sprite, sound clip and title sequence of the game, made from code at start-up. Sprites
// and sounds are made afresh on each call; the backend keeps what it needs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/image.hpp"
#include "host/scene/asset_provider.hpp"

namespace assets {

class Catalogue final : public host::AssetProvider {
  public:
    Catalogue();

    bool HasSprite(std::string_view name) const override;
    bool HasSound(std::string_view name) const override;
    std::optional<float> VideoLength(std::string_view name) const override;
    std::vector<std::string> SpriteNames() const override;
    std::vector<std::string> SoundNames() const override;
    std::vector<std::string> VideoNames() const override;

    Image DrawSprite(std::string_view name) const override;
    host::SoundClip Synthesize(std::string_view name) const override;
    const host::VideoClipInfo* Video(std::string_view name) const override;

  private:
    std::vector<host::VideoClipInfo> videos_;
};

}  // namespace assets
