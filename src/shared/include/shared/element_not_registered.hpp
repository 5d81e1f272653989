#pragma once
// The error of a registry operation given a name that no registered element bears.

#include <stdexcept>
#include <string>

namespace cauldron {

class ElementNotRegistered : public std::runtime_error {
  public:
    /// The error for the missing `elementName`.
    explicit ElementNotRegistered(const std::string& elementName)
        : std::runtime_error("no element named \"" + elementName +
                             "\" is in the element registry (it was destroyed already, or "
                             "never placed by the spawner)") {}
};

}  // namespace cauldron
