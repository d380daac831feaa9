# The two kinds of target that most folders declare: a layer of the client, and a test program.

include(GoogleTest)

set(standard_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <numeric> <optional> <random> <ranges> <set> <span> <string> <string_view> <thread> <unordered_map> <variant>
    <vector>)
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(client_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(client_headers PRIVATE ${standard_headers})
add_library(test_headers OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(test_headers PRIVATE ${standard_headers} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

# gamehall_layer(<name> [NO_RECURSE] [USES <library>...])
# Compiles the sources below the current folder into libgamehall.so.
function(gamehall_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg NO_RECURSE "" USES)
    if(arg_NO_RECURSE)
        file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    else()
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM client_headers)
    target_link_libraries(gamehall_client PRIVATE ${name})
endfunction()

# gamehall_tests(<label> [LABEL <other>] [USES <library>...] [PROPERTIES <ctest property> <value>...])
# Builds the sources below the current folder into <label>_tests, whose tests carry that ctest label or the other.
function(gamehall_tests label)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" LABEL "USES;PROPERTIES")
    if(NOT arg_LABEL)
        set(arg_LABEL ${label})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${label}_tests ${sources})
    target_link_libraries(${label}_tests PRIVATE gamehall_client ${arg_USES} GTest::gmock GTest::gtest_main)
    target_precompile_headers(${label}_tests REUSE_FROM test_headers)
    add_dependencies(${label}_tests resources)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600 ${arg_PROPERTIES})
endfunction()
