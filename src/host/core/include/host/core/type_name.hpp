#pragma once
// A C++ type's own name without its namespaces ("ManagerScore"), for errors about a type that
// has no object to ask (an empty handle, a missing manager).

#include <string>
#include <typeinfo>

namespace host {

/// The unqualified name of `type`: "ManagerScore" for cauldron::ManagerScore.
std::string ShortTypeName(const std::type_info& type);

}  // namespace host
