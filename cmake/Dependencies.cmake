# Every library the engine stands on, found once for all targets.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(Bullet REQUIRED)
find_package(SDL2 REQUIRED)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# ALSA, only to hand its messages to our log (SDL itself opens ALSA at run time).
pkg_check_modules(ALSA REQUIRED IMPORTED_TARGET alsa)
# ICU, for casing texts of any script (the maker's SDK texts).
find_package(ICU REQUIRED COMPONENTS uc)

# Bullet's config gives variables only; wrap them in one target.
add_library(quorvane_bullet INTERFACE)
target_include_directories(quorvane_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(quorvane_bullet INTERFACE BulletDynamics BulletCollision LinearMath)
target_link_directories(quorvane_bullet INTERFACE ${BULLET_LIBRARY_DIRS})

# Recast/Detour ship no CMake config on Debian.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIB Recast REQUIRED)
find_library(DETOUR_LIB Detour REQUIRED)
find_library(DETOUR_CROWD_LIB DetourCrowd REQUIRED)
find_library(DETOUR_TILECACHE_LIB DetourTileCache REQUIRED)
add_library(quorvane_recast INTERFACE)
target_include_directories(quorvane_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(quorvane_recast INTERFACE ${DETOUR_CROWD_LIB} ${DETOUR_TILECACHE_LIB} ${DETOUR_LIB} ${RECAST_LIB})

# Dear ImGui is a static library on Debian; its SDL2 and OpenGL3 backends come as sources we compile.
find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIB imgui REQUIRED)

# stb's headers, and Debian's library of their implementations (which Dear ImGui's font code also needs).
find_path(STB_INCLUDE_DIR stb_truetype.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIB stb REQUIRED)

if(QUORVANE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  # The web server that tests start on loopback (tests/support/LoopbackHttpServer.h sets its options).
  find_library(HTTPLIB_LIB cpp-httplib REQUIRED)
  find_package(OpenSSL REQUIRED)
endif()
if(QUORVANE_BENCH)
  find_package(benchmark REQUIRED)
endif()
