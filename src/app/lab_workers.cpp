#include "app/lab_workers.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <thread>

#if !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#define CC_LAB_WORKERS 1
#endif

namespace app {

int CoreCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

void PlayHere(std::size_t from, std::size_t count, std::size_t resultSize,
              const std::function<void(std::size_t, void*)>& play, void* results,
              const std::atomic<unsigned char>* done) {
    for (std::size_t i = from; i < count; ++i) {
        if (done == nullptr || done[i].load() == 0) {
            play(i, static_cast<unsigned char*>(results) + i * resultSize);
        }
    }
}

}  // namespace

void PlayAcross(std::size_t count, int jobs, std::size_t resultSize,
                const std::function<void(std::size_t, void*)>& play, void* results) {
    [[maybe_unused]] const std::size_t workers =
        std::min(count, static_cast<std::size_t>(std::max(1, jobs)));
#if defined(CC_LAB_WORKERS)
    if (workers > 1) {
        // The shared page: the next match to hand out, a played mark per match, the results.
        static_assert(std::atomic<std::size_t>::is_always_lock_free);
        static_assert(std::atomic<unsigned char>::is_always_lock_free);
        const std::size_t marksAt = sizeof(std::atomic<std::size_t>);
        const std::size_t resultsAt = (marksAt + count + alignof(std::max_align_t) - 1) /
                                      alignof(std::max_align_t) * alignof(std::max_align_t);
        const std::size_t bytes = resultsAt + count * resultSize;
        void* shared =
            mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (shared != MAP_FAILED) {
            auto* base = static_cast<unsigned char*>(shared);
            auto* next = new (base) std::atomic<std::size_t>(0);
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
                        for (std::size_t i = next->fetch_add(1); i < count;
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
            for (const pid_t pid : children) {
                int status = 0;
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }
            for (std::size_t i = 0; i < count; ++i) {
                if (done[i].load() != 0) {
                    std::memcpy(static_cast<unsigned char*>(results) + i * resultSize,
                                table + i * resultSize, resultSize);
                }
            }
            PlayHere(0, count, resultSize, play, results, done);
            munmap(shared, bytes);
            return;
        }
    }
#endif
    PlayHere(0, count, resultSize, play, results, nullptr);
}

}  // namespace app
