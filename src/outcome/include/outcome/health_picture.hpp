#pragma once
// Which of the health pictures a damage shows: the heart drains in steps of the configured
// health over the whole list, from the first picture (unhurt) to the last (empty), and is empty
// exactly when the damage reaches the health and the match is lost.

#include <cstdint>

namespace cauldron {

/// Index into a list of `pictures` health pictures (at least 1) for `damage` out of `health`:
/// 0 for no damage, the last index once `damage` reaches `health`, and below it a step of
/// `pictures` − 1 over `health` per point of damage, rounded up so that every hit shows. A
/// health of 0 (lost at the first hit) shows picture 0.
int HealthPicture(std::int32_t damage, std::int32_t health, int pictures);

}  // namespace cauldron
