#pragma once
// The names of an enum's values, written once in one table that every reader of names uses:
// scene files (through `TypeRegistry::AddEnum`), the input script reader and the log.
//
//   inline constexpr host::EnumName<Key> kKeyNames[] = {{"left", Key::Left}, ...};

#include <span>
#include <string>
#include <string_view>

namespace host {

/// One enumerator and its name as files write it.
template <class E>
struct EnumName {
    std::string_view name;  ///< as files write it
    E value;                ///< the enumerator
};

/// The value named `name` in `table`, or null.
template <class E>
constexpr const E* ValueNamed(std::span<const EnumName<E>> table, std::string_view name) {
    for (const auto& entry : table) {
        if (entry.name == name) {
            return &entry.value;
        }
    }
    return nullptr;
}

/// The name of `value` in `table`, or `fallback` when the table has none.
template <class E>
constexpr std::string_view NameOf(std::span<const EnumName<E>> table, E value,
                                  std::string_view fallback = {}) {
    for (const auto& entry : table) {
        if (entry.value == value) {
            return entry.name;
        }
    }
    return fallback;
}

/// Every name of `table` for a message: "a, b or c".
template <class E>
std::string NameList(std::span<const EnumName<E>> table) {
    std::string list;
    for (std::size_t i = 0; i < table.size(); ++i) {
        list += (i == 0 ? "" : (i + 1 == table.size() ? " or " : ", "));
        list += table[i].name;
    }
    return list;
}

}  // namespace host
