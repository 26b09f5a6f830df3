# Everything comes from the system; scripts/packages.sh lists the Debian packages.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

# Bullet in double precision: in single, contacts with shapes as large as the city are noisy.
pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet-float64 openal freetype2 fontconfig cairo sqlite3 libcurl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
add_library(Recast INTERFACE IMPORTED)
target_include_directories(Recast INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(Recast INTERFACE ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
