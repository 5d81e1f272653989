#include "host/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace host {

std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments may hold "::" too; only the namespaces before the type's own name go.
    const auto open = name.find('<');
    const auto cut = name.rfind("::", open);
    return cut == std::string::npos ? name : name.substr(cut + 2);
}

}  // namespace host
