#pragma once
// A scene file after parsing and checking: objects and templates with their components'
// field values, ready to be built without further errors.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/core/vec.hpp"

namespace host {

struct ComponentType;
class FieldValues;  // the component's values as parsed; opened only by the scene-file room

struct ComponentSpec {
    const ComponentType* type = nullptr;
    /// The entry's fields, without "type"; the loader completes them while it checks the file.
    std::shared_ptr<FieldValues> fields;
    std::string path;  ///< JSON path, for messages
};

struct ObjectSpec {
    std::string name;
    std::string tag = "Untagged";
    Vec3 position;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    bool active = true;
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    std::string path;  ///< JSON path, for messages
};

struct SceneSpec {
    std::string file;  ///< file name as shown in messages
    std::vector<ObjectSpec> objects;
    std::map<std::string, ObjectSpec, std::less<>> templates;
};

}  // namespace host
