#include "app/lab_workers.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <thread>

#include <sched.h>
#include <unistd.h>

#include "backends/replay/stop_signal.hpp"

#if !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <sys/wait.h>
#define CC_LAB_WORKERS 1
#endif

namespace app {

int CoreCount() {
#if defined(__linux__)
    // The cores this process may run on: under `taskset` or in a container with a CPU set that
    // is fewer than the machine's, and a worker for each of those would crowd onto them.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max(1, CPU_COUNT(&allowed));
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

/// "lab: N of M matches played" on standard error, rewritten in place about twice a second,
/// when standard error is a terminal (a log file gets nothing).
class ProgressLine {
  public:
    explicit ProgressLine(std::size_t count) : count_(count), shown_(::isatty(2) == 1) {}
    ~ProgressLine() {
        if (shown_ && written_) {
            std::fputs("\n", stderr);
        }
    }
    void Show(std::size_t played, bool force = false) {
        if (!shown_) {
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!force && written_ && now - last_ < std::chrono::milliseconds(500)) {
            return;
        }
        last_ = now;
        written_ = true;
        std::fprintf(stderr, "\rlab: %zu of %zu matches played", played, count_);
        std::fflush(stderr);
    }

  private:
    std::size_t count_;
    bool shown_;
    bool written_ = false;
    std::chrono::steady_clock::time_point last_{};
};

void PlayHere(std::size_t from, std::size_t count, std::size_t resultSize,
              const std::function<void(std::size_t, void*)>& play, void* results,
              const std::atomic<unsigned char>* done, ProgressLine& progress) {
    std::size_t played = 0;
    for (std::size_t i = 0; i < count; ++i) {
        played += done != nullptr && done[i].load() != 0 ? 1 : 0;
    }
    for (std::size_t i = from; i < count; ++i) {
        // A stop signal ends the lab between matches: the figures are of those played.
        if (backends::replay::StopSignal() != 0) {
            return;
        }
        if (done == nullptr || done[i].load() == 0) {
            play(i, static_cast<unsigned char*>(results) + i * resultSize);
            progress.Show(++played);
        }
    }
}

}  // namespace

void PlayAcross(std::size_t count, int jobs, std::size_t resultSize,
                const std::function<void(std::size_t, void*)>& play, void* results) {
    [[maybe_unused]] const std::size_t workers =
        std::min(count, static_cast<std::size_t>(std::max(1, jobs)));
    ProgressLine progress(count);
#if defined(CC_LAB_WORKERS)
    if (workers > 1) {
        // The shared page: the next match to hand out, the stop mark, a played mark per match,
        // the results.
        static_assert(std::atomic<std::size_t>::is_always_lock_free);
        static_assert(std::atomic<unsigned char>::is_always_lock_free);
        const std::size_t stopAt = sizeof(std::atomic<std::size_t>);
        const std::size_t marksAt = stopAt + sizeof(std::atomic<std::size_t>);
        const std::size_t resultsAt = (marksAt + count + alignof(std::max_align_t) - 1) /
                                      alignof(std::max_align_t) * alignof(std::max_align_t);
        const std::size_t bytes = resultsAt + count * resultSize;
        void* shared =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared != MAP_FAILED) {
            auto* base = static_cast<unsigned char*>(shared);
            auto* next = new (base) std::atomic<std::size_t>(0);
            auto* stop = new (base + stopAt) std::atomic<unsigned char>(0);
            auto* done = reinterpret_cast<std::atomic<unsigned char>*>(base + marksAt);
            for (std::size_t i = 0; i < count; ++i) {
                new (done + i) std::atomic<unsigned char>(0);
            }
            unsigned char* table = base + resultsAt;
            // Whatever waits in this process's output buffers would otherwise be written again
            // by every worker.
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            std::vector<pid_t> children;
            for (std::size_t w = 0; w < workers; ++w) {
                const pid_t pid = fork();
                if (pid == 0) {
                    int code = 0;
                    try {
                        // SIGINT from a terminal reaches every worker; SIGTERM reaches the
                        // lab alone, which raises the stop mark.
                        for (std::size_t i = next->fetch_add(1);
                             i < count && stop->load() == 0 && backends::replay::StopSignal() == 0;
                             i = next->fetch_add(1)) {
                            play(i, table + i * resultSize);
                            done[i].store(1);
                        }
                    } catch (...) {
                        code = 1;  // the match is played again here, where its error shows
                    }
                    // No exit handlers and no flushing: the worker's copy of this process's
                    // state is not its own to tidy.
                    _exit(code);
                }
                if (pid > 0) {
                    children.push_back(pid);
                }
            }
            // Waited for by looking every 20 ms, so that a stop signal is passed on and the
            // progress line moves while the workers play.
            std::size_t running = children.size();
            while (running > 0) {
                for (pid_t& pid : children) {
                    int status = 0;
                    if (pid > 0 && waitpid(pid, &status, WNOHANG) != 0) {
                        pid = 0;  // ended (or not ours to wait for)
                        --running;
                    }
                }
                if (backends::replay::StopSignal() != 0) {
                    stop->store(1);
                }
                std::size_t played = 0;
                for (std::size_t i = 0; i < count; ++i) {
                    played += done[i].load() != 0 ? 1 : 0;
                }
                progress.Show(played);
                if (running > 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            }
            for (std::size_t i = 0; i < count; ++i) {
                if (done[i].load() != 0) {
                    std::memcpy(static_cast<unsigned char*>(results) + i * resultSize,
                                table + i * resultSize, resultSize);
                }
            }
            PlayHere(0, count, resultSize, play, results, done, progress);
            munmap(shared, bytes);
            return;
        }
    }
#endif
    PlayHere(0, count, resultSize, play, results, nullptr, progress);
}

}  // namespace app
