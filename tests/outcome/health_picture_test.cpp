// The heart's picture for a damage out of the configured health, over the scene's eleven
// pictures: full at no damage, a step of the health per hit, empty exactly at the loss.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outcome/health_picture.hpp"

namespace {

using cauldron::HealthPicture;

TEST(HealthPicture, DrainsInStepsOfTheHealthAndIsEmptyExactlyAtTheLoss) {
    const struct {
        int health;
        std::vector<int> pictures;  // picture for damage 0, 1, ..., health
    } cases[] = {
        {1, {0, 10}},
        {2, {0, 5, 10}},
        {3, {0, 4, 7, 10}},
        {5, {0, 2, 4, 6, 8, 10}},
        {7, {0, 2, 3, 5, 6, 8, 9, 10}},
        {10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // More health than pictures: hits share pictures, none but the last is empty.
        {12, {0, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 10}},
    };
    for (const auto& c : cases) {
        for (int damage = 0; damage <= c.health; ++damage) {
            EXPECT_EQ(HealthPicture(damage, c.health, 11),
                      c.pictures[static_cast<std::size_t>(damage)])
                << "health " << c.health << ", damage " << damage;
        }
    }
}

TEST(HealthPicture, OutsideTheUsualRange) {
    const struct {
        const char* what;
        int damage, health, pictures, picture;
    } cases[] = {
        {"a strike past the health is the empty heart", 9, 5, 11, 10},
        {"negative damage is the full heart", -2, 5, 11, 0},
        {"health 0 loses at the first hit on the first picture", 1, 0, 11, 0},
        {"a long health just below the loss", 999, 1000, 11, 9},
        {"one picture is all there is", 3, 5, 1, 0},
        {"two pictures: full until the loss", 4, 5, 2, 0},
        {"two pictures at the loss", 5, 5, 2, 1},
        {"the largest health and damage do not overflow", 2147483646, 2147483647, 11, 9},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HealthPicture(c.damage, c.health, c.pictures), c.picture) << c.what;
    }
}

}  // namespace
