#include "host/scene/text_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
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

std::string WriteReason(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "its folder does not exist";
        case EACCES:
        case EPERM:
        case EROFS:
            return "its folder is not writable (permission denied)";
        case EISDIR:
            return "it is a directory; name a file";
        case ENOSPC:
            return "the disk is full";
        default:
            return std::strerror(error);
    }
}

/// The new file's name beside `path`: in the same folder, so that the rename stays on one file
/// system, and named after the process, so that two runs do not share it.
std::string TemporaryBeside(const std::string& path) {
    return path + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

std::string CheckWritable(const std::string& path) {
    const std::string head = "cannot write " + Shortened(path, 200) + ": ";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return head + "it is a directory; name a file";
    }
    const std::string probe = TemporaryBeside(path);
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        return head + WriteReason(errno);
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::string WriteFileWhole(const std::string& path, std::string_view bytes) {
    const std::string head = "cannot write " + Shortened(path, 200) + ": ";
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return head + "it is a directory; name a file";
    }
    const std::string temporary = TemporaryBeside(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return head + WriteReason(errno);
    }
    // Written, flushed to the disk and closed before the rename: a full disk shows in one of
    // these, and only a whole file takes the name.
    bool ok = WriteAll(fd, bytes);
    int error = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        ok = false;
        error = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return head + WriteReason(error);
    }
    return {};
}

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
