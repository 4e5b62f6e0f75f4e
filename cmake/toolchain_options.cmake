# Language level, warnings, sanitizers and the tools that keep builds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Assertions stay on in every build: a wrong score costs more than a comparison.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
# g++ 12 reports impossible overlaps and bounds inside std::string and std::vector when it optimises.
add_compile_options(-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow -Wno-maybe-uninitialized)
# Fused multiply-add would make one seed play differently on different processors.
add_compile_options(-ffp-contract=off)
add_link_options(-pthread)
add_compile_definitions(FMT_SHARED GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

set(MOVRA_SANITIZERS "" CACHE STRING "Value for -fsanitize=, or empty")
if(MOVRA_SANITIZERS)
    add_compile_options(-fsanitize=${MOVRA_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${MOVRA_SANITIZERS})
    # Asio fences its handlers, which the thread sanitizer cannot follow; its mutexes it can.
    if(MOVRA_SANITIZERS MATCHES "thread")
        add_compile_options(-Wno-tsan)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

# The cross compiler finds only its own binutils' linker.
find_program(MOLD mold)
if(MOLD AND NOT CMAKE_CROSSCOMPILING)
    # Like the GNU linker, keep start-up, exit and cold code in sections of their own: the static constructors
    # that every program runs before main then touch far fewer pages of its code.
    add_link_options(-fuse-ld=mold -Wl,-z,keep-text-section-prefix)
endif()
