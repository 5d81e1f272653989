// Every number a scene file can set has a stated range in its field's description, so that the
// loader can refuse what would break the physics or hang a loop.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_types.hpp"
#include "host/scene/type_registry.hpp"

namespace {

TEST(FieldRanges, EveryNumberFieldOfEveryGameTypeStatesItsRange) {
    const std::vector<std::string> missing = app::GameTypes().FieldsWithoutRange();
    std::string list;
    for (const auto& f : missing) {
        list += f + "\n";
    }
    EXPECT_TRUE(missing.empty()) << "number fields without a range:\n" << list;
}

}  // namespace
