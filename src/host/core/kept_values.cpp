/*
 * Keeps numbers and texts by key in memory and passes them to a store. Attach brings the store and
 * the loaded values; reads look only at the map, edits mark it changed, and Flush hands over the
 * whole map if it is marked.
 */
#include "host/core/kept_values.hpp"

namespace host {

void KeptValues::Attach(KeptStore& store, KeptMap loaded) {
    store_ = &store;
    values_ = std::move(loaded);
    changed_ = false;
}

std::optional<double> KeptValues::Number(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<double>(it->second)) {
        return std::nullopt;
    }
    return std::get<double>(it->second);
}

std::optional<std::string> KeptValues::Text(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

void KeptValues::Set(const std::string& key, KeptValue value) {
    if (store_ == nullptr) {
        return;
    }
    // Setting an equal value leaves the mark alone, so it causes no save.
    auto [it, added] = values_.try_emplace(key, value);
    if (added || it->second != value) {
        it->second = std::move(value);
        changed_ = true;
    }
}

void KeptValues::Erase(const std::string& prefix) {
    // Sorted keys put those sharing a prefix side by side; an empty prefix erases every key.
    for (auto it = values_.lower_bound(prefix);
         it != values_.end() && it->first.starts_with(prefix);) {
        it = values_.erase(it);
        changed_ = true;
    }
}

void KeptValues::Flush() {
    if (store_ != nullptr && changed_) {
        changed_ = false;
        store_->Save(values_);
    }
}

}  // namespace host
