#pragma once
// What field readers may ask of the scene being checked or built. Checking runs against the
// parsed file alone; building runs against the live objects just created.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "host/scene/asset_refs.hpp"

namespace host {

class AssetCatalogue;
class Component;
class Object;
class TypeRegistry;
struct ComponentType;
struct ObjectSpec;

class LoadContext {
  public:
    LoadContext(const TypeRegistry& types, const AssetCatalogue* assets, std::string file,
                bool building)
        : types_(types), assets_(assets), file_(std::move(file)), building_(building) {}
    virtual ~LoadContext() = default;

    /// The registry of component, record and enum types.
    const TypeRegistry& Types() const { return types_; }
    /// The asset names, or null when names are not checked.
    const AssetCatalogue* Assets() const { return assets_; }
    /// True while building live objects; false while only checking the file.
    bool Building() const { return building_; }
    /// Throws a `SceneError` naming the file, `path` and `what`.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

    /// Checking: why `objectPath` names no object of the scene (or, with `isA`, no object
    /// carrying a component that passes it); empty when it does.
    virtual std::string CheckObject(std::string_view objectPath,
                                    const std::function<bool(const Component&)>* isA) const = 0;
    /// Building: the live object at `objectPath`, or null.
    virtual Object* FindObject(std::string_view objectPath) const = 0;
    /// The template of this name in the scene file (empty when there is none).
    virtual TemplateRef FindTemplate(std::string_view name) const = 0;
    /// Checking: empty when the scene has a component of `type`, else why not.
    virtual std::string CheckComponentInScene(const ComponentType& type) const = 0;
    /// Building: the first component of `type` among the objects just built, or null.
    virtual Component* FirstComponentInScene(const ComponentType& type) const = 0;

  private:
    const TypeRegistry& types_;
    const AssetCatalogue* assets_;
    std::string file_;
    bool building_;
};

}  // namespace host
