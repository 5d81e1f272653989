#pragma once
// A method that scene data can bind to an event, and the value an event hands it.

#include <functional>
#include <string>
#include <variant>

namespace host {

class Component;

/// The value a UI event hands a bound method.
using MethodArg = std::variant<std::monostate, float, int, bool, std::string>;

struct MethodInfo {
    enum class Arg { None, Float, Int, Bool, String };
    Arg arg = Arg::None;  ///< what the method takes
    std::function<void(Component& target, const MethodArg& value)> call;
};

}  // namespace host
