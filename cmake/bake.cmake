# Baking turns the text sources in assets/ into what the game loads from <build>/assets.
#
# Each folder tools/bake/NAME with a CMakeLists.txt calls
#   add_baker(NAME [INPUTS globs under assets/...] [USES libraries...] [AFTER other bakers...])
# which builds its sources into `bake-NAME` and runs `bake-NAME SOURCE_ASSETS BAKED_ASSETS` whenever the program or
# an input changes. The target `assets-NAME` bakes that one; `assets` bakes them all.

set(baked_assets ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${baked_assets})

# These are read as they are written, so editing one needs no build at all.
foreach(folder layouts tables)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${baked_assets}/${folder} SYMBOLIC)
endforeach()

add_custom_target(assets ALL)

glob_sources(bake_common_sources tools/bake/common)
add_library(bake_common STATIC ${bake_common_sources})
target_compile_options(bake_common PRIVATE ${HOT_flags})
target_include_directories(bake_common PUBLIC ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(bake_common PUBLIC base)

function(add_baker name)
  cmake_parse_arguments(arg "" "" "INPUTS;USES;AFTER" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  add_program(bake-${name} HOT SOURCES ${sources} USES base bake_common ${arg_USES})
  target_include_directories(bake-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools)

  list(TRANSFORM arg_INPUTS PREPEND ${CMAKE_SOURCE_DIR}/assets/)
  if(arg_INPUTS)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
  endif()
  set(stamp ${CMAKE_BINARY_DIR}/baked-${name}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bake-${name} ${CMAKE_SOURCE_DIR}/assets ${baked_assets}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS bake-${name} ${inputs}
    COMMENT "Baking ${name}")
  add_custom_target(assets-${name} DEPENDS ${stamp})
  foreach(other ${arg_AFTER})
    add_dependencies(assets-${name} assets-${other})
  endforeach()
  add_dependencies(assets assets-${name})
endfunction()
