// The page converts no text between character sets, yet SDL_mixer's WAV reader reads the ID3
// tags of music files through SDL_iconv, which brings in the C library's converter with its
// code page tables (about 130 KB of the download, the Chinese, Japanese and Korean ones). The
// game never loads a music file, and SDL's callers handle a conversion that cannot be opened,
// so the page's converter opens none: linked ahead of the C library's, these keep its tables out.

#include <cerrno>
#include <cstddef>

extern "C" {

using iconv_t = void*;

iconv_t iconv_open(const char* /*tocode*/, const char* /*fromcode*/) {
    errno = EINVAL;  // "the conversion is not supported"
    return reinterpret_cast<iconv_t>(-1);
}

std::size_t iconv(iconv_t /*cd*/, char** /*in*/, std::size_t* /*inLeft*/, char** /*out*/,
                  std::size_t* /*outLeft*/) {
    errno = EBADF;  // no descriptor was ever opened
    return static_cast<std::size_t>(-1);
}

int iconv_close(iconv_t /*cd*/) {
    errno = EBADF;
    return -1;
}
}
