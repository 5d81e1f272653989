#pragma once
// The names of the sprites, sound clips and video clips a build has, so that scene files can be
// checked against them at load. The assets layer implements it; backends draw and play them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class AssetCatalogue {
  public:
    virtual ~AssetCatalogue() = default;
    /// True when a sprite of this exact name exists.
    virtual bool HasSprite(std::string_view name) const = 0;
    /// True when a sound clip of this exact name exists.
    virtual bool HasSound(std::string_view name) const = 0;
    /// Length in seconds of the video clip of this name, or nothing when there is none.
    virtual std::optional<float> VideoLength(std::string_view name) const = 0;
    /// Every sprite name, for error messages that list what exists.
    virtual std::vector<std::string> SpriteNames() const = 0;
    /// Every sound clip name.
    virtual std::vector<std::string> SoundNames() const = 0;
    /// Every video clip name.
    virtual std::vector<std::string> VideoNames() const = 0;
};

}  // namespace host
