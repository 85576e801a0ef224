# Cross-building for 64-bit Windows on Debian with the mingw-w64 compilers of
# the posix thread model (std::thread needs it). Qt and ICU for Windows are
# found through CMAKE_PREFIX_PATH, which scripts/windows sets to its cache.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(WORTFANG_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${WORTFANG_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WORTFANG_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${WORTFANG_MINGW}-windres)

# Libraries and headers only from the target's folders, programs from the
# build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${WORTFANG_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
