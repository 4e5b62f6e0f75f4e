# Builds for 64-bit ARM Linux with Debian's cross compiler, against the root that scripts/arm64-sysroot
# fills, and runs what it built under qemu. Tools of the build itself (Python, rsvg-convert) are this machine's.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(MOVRA_ARM64_ROOT ${CMAKE_CURRENT_LIST_DIR}/../build/arm64-root)
cmake_path(NORMAL_PATH MOVRA_ARM64_ROOT)
if(NOT EXISTS ${MOVRA_ARM64_ROOT}/usr/include)
    message(FATAL_ERROR "${MOVRA_ARM64_ROOT} is empty; run scripts/arm64-sysroot")
endif()
set(CMAKE_SYSROOT ${MOVRA_ARM64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${MOVRA_ARM64_ROOT})
set(ENV{PKG_CONFIG_LIBDIR}
    ${MOVRA_ARM64_ROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${MOVRA_ARM64_ROOT}/usr/share/pkgconfig)
unset(ENV{PKG_CONFIG_PATH})

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${MOVRA_ARM64_ROOT})
