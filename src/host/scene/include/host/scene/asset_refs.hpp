#pragma once
// Names of sprites, sound clips and video clips as scene data gives them, and templates:
// objects described in a scene file that are copied at run time.

#include <memory>
#include <string>

namespace host {

struct ObjectSpec;
struct SceneSpec;

/// A sprite by name; empty means none.
struct SpriteRef {
    std::string name;
    bool operator==(const SpriteRef&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

/// A sound clip by name; empty means none.
struct AudioClipRef {
    std::string name;
    bool operator==(const AudioClipRef&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

/// A video clip by name; empty means none.
struct VideoClipRef {
    std::string name;
    bool operator==(const VideoClipRef&) const = default;
    explicit operator bool() const { return !name.empty(); }
};

/// A template of the scene file, copied with `Engine::Instantiate`; empty when not set.
struct TemplateRef {
    std::string name;
    std::shared_ptr<const SceneSpec> scene;  ///< keeps the parsed file alive
    const ObjectSpec* spec = nullptr;        ///< the template inside `scene`
    explicit operator bool() const { return spec != nullptr; }
};

}  // namespace host
