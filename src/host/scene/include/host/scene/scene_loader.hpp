#pragma once
// Scene files: parsing and checking a file completely before anything is created, and
// building objects from the checked description.
//
// A file is a JSON object: {"objects": [...], "templates": {"Name": {...}, ...}}. An object:
// {"name": "GoalP1", "tag": "Goal", "position": [x, y(, z)], "scale": [x, y(, z)],
//  "active": true, "components": [{"type": "BoxCollider2D", "size": [1, 2]}, ...],
//  "children": [...]}. A component entry holds its type and its fields by name.

#include <memory>
#include <string>

#include "host/core/vec.hpp"

namespace host {

class AssetCatalogue;
class Engine;
class Object;
class TypeRegistry;
struct ObjectSpec;
struct SceneSpec;

/// Deepest nesting of objects (a root object is level 1) a scene file may use.
inline constexpr int kMaxObjectDepth = 32;
/// Most objects (children and templates included) a scene file may hold; the component types
/// whose cost grows faster bound their own totals (`SceneTotal`: bodies, colliders, particles).
inline constexpr int kMaxSceneObjects = 4000;

/// Parses and checks scene text; `file` names it in messages. Throws `SceneError`.
std::shared_ptr<const SceneSpec> ParseScene(const std::string& file, const std::string& text,
                                            const TypeRegistry& types,
                                            const AssetCatalogue* assets);
/// Reads and parses a scene file from disk. Throws `SceneError`.
std::shared_ptr<const SceneSpec> ParseSceneFile(const std::string& path, const TypeRegistry& types,
                                                const AssetCatalogue* assets);

/// Creates every object of `scene`, sets their fields, then runs `Awake` of all components in
/// creation order.
void BuildSceneObjects(Engine& engine, const std::shared_ptr<const SceneSpec>& scene);
/// Creates a copy of template `templ` of `scene` as a root object at `position`, with `Awake`.
/// Its fields take the values the check read; references are looked up among live objects.
Object& BuildTemplate(Engine& engine, const std::shared_ptr<const SceneSpec>& scene,
                      const ObjectSpec& templ, Vec3 position);

}  // namespace host
