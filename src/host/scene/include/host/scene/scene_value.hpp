#pragma once
// One value of a parsed scene file as a field reader receives it. It is a handle that only the
// scene-file room opens (see field_codec.cpp), so that component descriptions compile without
// the JSON library.

namespace host {

class SceneValue {
  public:
    /// Wraps one node of the parsed file; made only by the scene-file room.
    explicit SceneValue(const void* node) : node_(node) {}
    /// The node, for the scene-file room's readers.
    const void* Node() const { return node_; }

  private:
    const void* node_;
};

}  // namespace host
