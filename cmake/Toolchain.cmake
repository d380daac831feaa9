# Language level, warnings, sanitizers and the tools that speed a build up.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find the library and the resources beside themselves.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# Records are written with designated initialisers that leave defaulted members out.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# GCC 12 reports overlaps inside std::string's operator+ that cannot happen.
add_compile_options(-Wno-restrict)
add_compile_options(-fPIC -fno-semantic-interposition -pthread)
# Source paths in the programs (a failing test's file and line) are relative to the checkout, so that an object that
# the compiler cache shares between checkouts names the same file in each.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
add_link_options(-pthread)
# Some libraries bring these; a precompiled header is only usable where it saw the same macros.
add_compile_definitions(_DEFAULT_SOURCE _XOPEN_SOURCE=600 _REENTRANT)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/Classes)

set(GAMEHALL_SANITIZE "" CACHE STRING "What to pass to -fsanitize")
if(GAMEHALL_SANITIZE)
    add_compile_options(-fsanitize=${GAMEHALL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${GAMEHALL_SANITIZE})
endif()
# The leak check's suppressions and options, which every program of a build with AddressSanitizer links, the game's
# as well as the tests', so that a leak report from any of them is about our own memory.
add_library(leak_check INTERFACE)
if(GAMEHALL_SANITIZE MATCHES address)
    target_sources(leak_check INTERFACE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer/LeakCheck.cpp)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let checkouts in different folders share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
