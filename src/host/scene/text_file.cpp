#include "host/scene/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "host/scene/object_path.hpp"

namespace host {

namespace {

/// Closes a file descriptor when it goes out of scope.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }

  private:
    int fd_;
};

std::string OpenReason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "no such file";
        case EACCES:
        case EPERM:
            return "permission denied";
        default:
            return std::strerror(error);
    }
}

}  // namespace

std::string ReadTextFile(const std::string& path, std::string& text, std::string_view hint) {
    const std::string head = "cannot read " + Shortened(path, 200) + ": ";
    // Opened without blocking, then asked what it is: a pipe would otherwise hang the open, and
    // checking the path before opening it could see another file than the one read.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        const int error = errno;
        return head + OpenReason(error) + (hint.empty() ? "" : " (" + std::string(hint) + ")");
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return head + std::strerror(errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return head + "it is a directory; name a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return head + "it is not a regular file";
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxTextFileBytes) {
        return head + "it is larger than 64 MB";
    }
    // The size is checked again while reading: the file may grow after the check above.
    text.clear();
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            text.clear();
            return head + "a read error (" + std::strerror(errno) + ")";
        }
        if (n == 0) {
            break;
        }
        if (text.size() + static_cast<std::size_t>(n) > kMaxTextFileBytes) {
            text.clear();
            return head + "it is larger than 64 MB";
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

}  // namespace host
