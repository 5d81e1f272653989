#include "app/build_list.hpp"

#include <cstdlib>

namespace app {

std::string DataDir() {
    // An installed or moved game points here at its data; a build from source needs nothing.
    const char* env = std::getenv("CC_DATA_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(CC_DATA_DIR);
}

std::vector<std::string> BuildList() {
    const std::string scenes = DataDir() + "/scenes/";
    return {scenes + "menu.json", scenes + "arena.json", scenes + "winner.json",
            scenes + "follower.json"};
}

}  // namespace app
