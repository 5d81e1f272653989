#pragma once
// Plays the lab's matches on several cores. Each match is a whole engine of its own and the
// game's managers are process-wide, so the matches run in worker processes, not threads: each
// worker takes the next unplayed match from a counter they share and writes its result into a
// shared table at the match's own index. The table comes back in match order, whichever worker
// played what, so the figures are the same as with one worker byte for byte.

#include <cstddef>
#include <functional>
#include <type_traits>
#include <vector>

namespace app {

/// The cores this process may run on (at least 1; fewer than the machine's under `taskset` or
/// a container's CPU set): the lab's default number of workers.
int CoreCount();

/// Runs `play(i, out)` for every i below `count`, writing `resultSize` bytes at `out`, on up to
/// `jobs` worker processes; `results` (count × resultSize bytes) holds them in index order.
/// Without worker processes (one job, or a platform without them) the calls run here in order;
/// a match a worker did not finish (it crashed or was stopped) is played here afterwards.
void PlayAcross(std::size_t count, int jobs, std::size_t resultSize,
                const std::function<void(std::size_t, void*)>& play, void* results);

/// `PlayAcross` for a plain result type: the results in index order.
template <class Result>
std::vector<Result> PlayAcross(std::size_t count, int jobs,
                               const std::function<Result(std::size_t)>& play) {
    static_assert(std::is_trivially_copyable_v<Result>,
                  "a result crosses processes as bytes: keep it plain");
    std::vector<Result> results(count);
    PlayAcross(
        count, jobs, sizeof(Result),
        [&](std::size_t i, void* out) {
            const Result r = play(i);
            *static_cast<Result*>(out) = r;
        },
        results.data());
    return results;
}

}  // namespace app
