#include "host/scene/type_registry.hpp"

namespace host {

const FieldInfo* ComponentType::FindField(std::string_view field) const {
    for (const auto& f : fields) {
        if (f.name == field) {
            return &f;
        }
    }
    return nullptr;
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    const auto it = components_.find(name);
    return it == components_.end() ? nullptr : it->second.get();
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    const auto it = componentsByType_.find(type);
    return it == componentsByType_.end() ? nullptr : it->second;
}

const RecordType* TypeRegistry::FindRecord(std::type_index type) const {
    const auto it = records_.find(type);
    return it == records_.end() ? nullptr : &it->second;
}

const EnumType* TypeRegistry::FindEnum(std::type_index type) const {
    const auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : &it->second;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : components_) {
        names.push_back(name);
    }
    return names;
}

}  // namespace host
