# Precompiled headers: what nearly every source of the game and of the tests includes (counted from the build's
# dependency log: the standard containers, glm through engine/math, the engine's object, component and scene
# headers; for the tests also GoogleTest and the test engine). Parsing those once instead of in each of several
# hundred sources is most of what a fresh build of the game and its tests spends. A source still includes what it
# uses; the headers here only come parsed. The engine's headers are named in quotes (the bracket form keeps them),
# so that they are found through the include roots as the sources find them, not as paths below this folder.

set(QUORVANE_GAME_PCH_HEADERS
  <functional> <memory> <string> <unordered_map> <vector>
  [["engine/core/Component.h"]] [["engine/core/Event.h"]] [["engine/core/GameObject.h"]] [["engine/core/Ref.h"]]
  [["engine/core/Transform.h"]] [["engine/serialize/Asset.h"]] [["engine/serialize/FieldType.h"]])

set(QUORVANE_TEST_PCH_HEADERS
  <functional> <memory> <string> <unordered_map> <vector> <fmt/format.h> <gtest/gtest.h>
  [["engine/core/Component.h"]] [["engine/core/GameObject.h"]] [["engine/core/Scene.h"]] [["engine/core/SceneManager.h"]]
  [["engine/core/Transform.h"]] [["engine/serialize/Asset.h"]] [["engine/testing/TestEngine.h"]])

# quorvane_precompile(<target> GAME|TEST|TEST_ALONE): the game's library or a test program gets its list. Test
# programs share one: the first one compiles it, the others reuse it, which needs the same flags and definitions;
# a test program built with a definition of its own (TEST_ALONE) compiles its own.
function(quorvane_precompile target kind)
  if(NOT QUORVANE_PCH)
    return()
  endif()
  if(kind STREQUAL "GAME")
    target_precompile_headers(${target} PRIVATE ${QUORVANE_GAME_PCH_HEADERS})
    return()
  endif()
  if(kind STREQUAL "TEST_ALONE")
    target_precompile_headers(${target} PRIVATE ${QUORVANE_TEST_PCH_HEADERS})
    return()
  endif()
  get_property(owner GLOBAL PROPERTY QUORVANE_TEST_PCH_OWNER)
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${QUORVANE_TEST_PCH_HEADERS})
    set_property(GLOBAL PROPERTY QUORVANE_TEST_PCH_OWNER ${target})
  endif()
endfunction()
