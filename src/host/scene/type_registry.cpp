/*
 * Answers lookups over the registered types and lists them for other code. The finders search by
 * name or C++ type and return null for an unknown key instead of adding an entry. Their pointers
 * refer to objects the registry owns, so callers must not delete them.
 */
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

// Walks the map in key order, so the names come out sorted without a sort here.
std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& [name, type] : components_) {
        names.push_back(name);
    }
    return names;
}

std::vector<const ComponentType*> TypeRegistry::Components() const {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : components_) {
        types.push_back(type.get());
    }
    return types;
}

// Lists numeric fields that state no range, as owner and field joined by a dot: an unranged number
// "speed" in record "Entry" gives "Entry.speed". Components come first, by name; records follow in
// `std::type_index` order, which is not alphabetical. An empty list means every numeric field
// states one.
std::vector<std::string> TypeRegistry::FieldsWithoutRange() const {
    std::vector<std::string> missing;
    const auto check = [&](const std::string& owner, const std::vector<FieldInfo>& fields) {
        for (const auto& f : fields) {
            const bool numeric = f.shape == FieldInfo::Shape::Number ||
                                 f.shape == FieldInfo::Shape::Whole ||
                                 f.shape == FieldInfo::Shape::Numbers;
            if (numeric && !f.range.stated) {
                missing.push_back(owner + "." + f.name);
            }
        }
    };
    for (const auto& [name, type] : components_) {
        check(name, type->fields);
    }
    for (const auto& [index, record] : records_) {
        check(record.name, record.fields);
    }
    return missing;
}

}  // namespace host
