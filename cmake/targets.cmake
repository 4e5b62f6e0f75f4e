# The few kinds of target this project has. Each takes every .cpp file below its folder.

# One precompiled header serves all targets. It holds no header of ours, so our edits never rebuild it.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(movra_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(movra_precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
    <map> <memory> <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
    <utility> <variant> <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>
    <nlohmann/json_fwd.hpp>)

add_custom_target(threaded_tests)
add_custom_target(benchmarks)

# Adds those of the named folders that have a CMakeLists.txt and do not belong to a game that is left out.
function(movra_add_folders)
    foreach(folder IN LISTS ARGN)
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt AND NOT folder IN_LIST MOVRA_LEFT_OUT_GAMES)
            add_subdirectory(${folder})
        endif()
    endforeach()
endfunction()

# Adds every folder directly below this one that has a CMakeLists.txt.
function(movra_add_all_folders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt$" "")
    movra_add_folders(${lists})
endfunction()

function(_movra_sources target)
    set(sources ${ARGN})
    if(NOT sources)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PRIVATE fmt::fmt)
    target_precompile_headers(${target} REUSE_FROM movra_precompiled)
endfunction()

# movra_library(name [USES ours...] [PRIVATE third-party...] [SOURCES files...])
function(movra_library name)
    cmake_parse_arguments(arg "" "" "USES;PRIVATE;SOURCES" ${ARGN})
    add_library(${name} STATIC)
    _movra_sources(${name} ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
endfunction()

# movra_program(name [USES libraries...] [SOURCES files...])
function(movra_program name)
    cmake_parse_arguments(arg "" "" "USES;SOURCES" ${ARGN})
    add_executable(${name})
    _movra_sources(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# movra_test(name [THREADED] [DRAWS] [USES libraries...] [SOURCES files...])
# Every test case runs in a process of its own. THREADED ones also run under the thread sanitizer. DRAWS
# ones test what the renderer draws, which the 64-bit ARM build leaves out: under qemu, the software
# OpenGL ES driver cannot be trusted with 3D. Each test has one label: its name, threaded or draws.
include(GoogleTest)
function(movra_test name)
    cmake_parse_arguments(arg "THREADED;DRAWS" "" "USES;SOURCES" ${ARGN})
    movra_program(${name} USES ${arg_USES} GTest::gmock GTest::gtest_main SOURCES ${arg_SOURCES})
    set(labels ${name})
    if(arg_THREADED)
        set(labels threaded)
        add_dependencies(threaded_tests ${name})
    elseif(arg_DRAWS)
        set(labels draws)
    endif()
    gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        NO_PRETTY_VALUES PROPERTIES LABELS ${labels})
endfunction()

# movra_benchmark(name [USES libraries...] [SOURCES files...]); `./check bench` runs every bin/bench_*.
function(movra_benchmark name)
    cmake_parse_arguments(arg "" "" "USES;SOURCES" ${ARGN})
    movra_program(bench_${name} USES ${arg_USES} benchmark::benchmark_main SOURCES ${arg_SOURCES})
    add_dependencies(benchmarks bench_${name})
endfunction()
