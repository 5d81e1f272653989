# The browser build (configured with emcmake by scripts/web-build): the flags emscripten needs,
# the libraries' static target names, and the files packed beside the wasm.

# libc++ 13 has coroutines only as <experimental/coroutine>; web/include maps them into std.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/web/include")
add_compile_options(-Wno-deprecated-experimental-coroutine)
# Without exceptions emscripten drops every catch block, and bad input must be caught. These
# are WebAssembly's own exceptions (Chrome 95, Firefox 100, Safari 15.2 and later), not
# emscripten's JavaScript emulation, which sends every call inside a try block (each component
# callback) out to JavaScript and back; the wasm is also 8 % smaller.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# A phone downloads and compiles the whole module before its first picture: the game is built
# for size (-Oz: 1.134 -> 1.033 MB gzipped; link-time optimisation took only 1 KB more). The
# frames hardly notice: the engine's part is tens of microseconds, the drawing is WebGL's, and
# sprites and sounds are made off the page's thread.
string(REPLACE "-O3" "-Oz" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")

# In the browser the files live in emscripten's packed file system, not in the source tree.
set(CC_DATA_DIR "/data")
set(CC_FONT_FILE "/fonts/DejaVuSans.ttf")

# Static builds of SDL2_mixer and SDL2_ttf export only their -static target names.
foreach(lib SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib} AND TARGET ${lib}::${lib}-static)
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# Links the game as a page's script: .js, .wasm and .data (the scenes and the font).
# CC_WEB_FONT is the font file to pack (scripts/web-build may hand a smaller copy).
set(CC_WEB_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH "Font packed into the page's data")
function(cc_web_executable target)
  target_sources(${target} PRIVATE "${CMAKE_SOURCE_DIR}/web/no_iconv.cpp")
  # Sprites and sounds are drawn and synthesised by the assets library (in the page's helper
  # worker): their loops keep full speed, at next to nothing in the download.
  target_compile_options(cc_assets PRIVATE -O3)
  # A scene file is read on the page's thread when the scene starts: the menu's 150 KB took a
  # frame of 46 ms at -Oz and 30-43 ms at -O3 (a cold start, 4 cores at load 9), for 2 KB.
  target_compile_options(cc_host_core PRIVATE -O3)
  # CMake mangles the '$' of library names in -s settings; emcc reads them from a file intact.
  set(funcs "${CMAKE_BINARY_DIR}/web_library_funcs.txt")
  file(WRITE "${funcs}" "[\"$autoResumeAudioContext\",\"$dynCall\"]")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=[FS,ccall,UTF8ToString]
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}"
    # Only the page's helper worker calls these (src/app/page_helper.cpp): nothing in the game
    # pulls them out of the library.
    -Wl,--undefined=cc_helper_make
    # SHELL: keeps the repeated option from being merged into one.
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data/scenes@/data/scenes"
    "SHELL:--preload-file ${CC_WEB_FONT}@/fonts/DejaVuSans.ttf")
  # The packed files are no inputs ninja knows of: without this, a changed scene would leave
  # the page's .data as it was.
  file(GLOB packed CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/scenes/*.json")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${packed} "${CC_WEB_FONT}")
endfunction()
