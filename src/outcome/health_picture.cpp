#include "outcome/health_picture.hpp"

#include <algorithm>

namespace cauldron {

int HealthPicture(std::int32_t damage, std::int32_t health, int pictures) {
    const std::int64_t last = std::max(pictures, 1) - 1;
    if (health <= 0) {
        // A match with no health to lose ends at the first hit on the first picture: the
        // picture of the health, which is 0.
        return 0;
    }
    if (damage >= health) {
        return static_cast<int>(last);
    }
    if (damage <= 0 || last == 0) {
        return 0;
    }
    // Below the health the last picture is never reached, even when the health is larger than
    // the list is long and several hits share a picture.
    const std::int64_t step = (static_cast<std::int64_t>(damage) * last + health - 1) / health;
    return static_cast<int>(std::min(step, last - 1));
}

}  // namespace cauldron
