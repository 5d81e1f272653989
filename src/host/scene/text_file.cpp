#include "host/scene/text_file.hpp"

#include <sys/stat.h>
#include <cstdio>
#include <memory>

namespace host {

std::string ReadTextFile(const std::string& path, std::string& text) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return "cannot read the file " + path;
    }
    if (S_ISDIR(info.st_mode)) {
        return "cannot read " + path + ": it is a directory; name a file";
    }
    if (!S_ISREG(info.st_mode)) {
        return "cannot read " + path + ": it is not a regular file";
    }
    if (static_cast<unsigned long long>(info.st_size) > kMaxTextFileBytes) {
        return "cannot read " + path + ": it is larger than 64 MB";
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        return "cannot read the file " + path;
    }
    // The size is checked again while reading: the file may grow after the check above.
    text.clear();
    char buffer[1 << 16];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (text.size() + n > kMaxTextFileBytes) {
            return "cannot read " + path + ": it is larger than 64 MB";
        }
        text.append(buffer, n);
    }
    if (std::ferror(file.get()) != 0) {
        return "cannot read the file " + path + " (a read error)";
    }
    return {};
}

}  // namespace host
