#pragma once
// A scene file that cannot be loaded: the message names the file, the JSON path and what was
// expected, e.g. `arena.json: objects[3].components[1].minDistance: expected a number, got "fast"`.

#include <stdexcept>

namespace host {

class SceneError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace host
