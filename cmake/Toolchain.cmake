# Compiler settings, and the two functions that turn folders into targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

add_compile_options(-Wall -Wextra -Werror
    -Wno-missing-field-initializers  # Tables name only the fields that differ from the defaults.
    -Wno-range-loop-construct        # Small vectors are meant to be copied.
    -Wno-restrict)                   # GCC 12 sees overlaps in plain string concatenation.
# No fused multiply-add: one seed gives one result on every processor.
add_compile_options(-ffp-contract=off -fno-math-errno)

if(CORVANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Paths are cached relative to the checkout's parent, so several checkouts share one cache.
    cmake_path(GET PROJECT_SOURCE_DIR PARENT_PATH checkouts)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${checkouts} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(CORVANE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <span> <string> <string_view> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Writes one file for each folder that includes that folder's sources, and returns those files.
function(corvane_join_by_folder sources result)
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${source})
        cmake_path(GET path PARENT_PATH folder)
        string(REPLACE "/" "-" unit ${folder})
        list(APPEND units ${unit})
        string(APPEND lines-${unit} "#include \"${path}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES units)
    foreach(unit IN LISTS units)
        file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/units/${unit}.cpp CONTENT "${lines-${unit}}")
        list(APPEND files ${PROJECT_BINARY_DIR}/units/${unit}.cpp)
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

function(corvane_add_folders target)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(CORVANE_JOIN_FOLDERS)
        corvane_join_by_folder("${sources}" sources)
        target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
        # GCC takes an included source for a header, and objects to its file-local types.
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} PRIVATE ${CORVANE_COMMON_HEADERS})
endfunction()

# A static library of every source file in the given folders.
function(corvane_library target)
    add_library(${target} STATIC)
    corvane_add_folders(${target} ${ARGN})
endfunction()

# An executable of every source file in the given folders.
function(corvane_program target)
    add_executable(${target})
    corvane_add_folders(${target} ${ARGN})
endfunction()
