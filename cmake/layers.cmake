# Layers, programs and test programs. Sources are globbed, so adding a file touches no list.

# Every source under a folder but its main.cpp.
function(glob_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# add_layer(NAME HOT|COLD [BANDED] [SEES layers...] [USES libraries...])
# Headers are reached through a link to the layer's own folder, so a layer cannot include what it does not see.
# A BANDED layer's own sources include through the roots of their bands instead (band_roots); what uses the
# layer sees it whole.
function(add_layer name heat)
  cmake_parse_arguments(arg "BANDED" "" "SEES;USES" ${ARGN})
  glob_sources(sources src/${name})
  add_library(${name} STATIC ${sources})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/layers/${name})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${CMAKE_BINARY_DIR}/layers/${name}/${name} SYMBOLIC)
  if(arg_BANDED)
    target_include_directories(${name} INTERFACE ${CMAKE_BINARY_DIR}/layers/${name})
  else()
    target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/layers/${name})
  endif()
  target_compile_options(${name} PRIVATE ${${heat}_flags})
  target_link_libraries(${name} PUBLIC ${arg_SEES} PRIVATE ${arg_USES})
endfunction()

# add_part(NAME LAYER HOT|COLD FOLDERS folders... SEES libraries...): some folders of a banded layer built as a
# library of their own, which sees only what it names. The layer leaves their sources out and links the part, so
# a program that links the part alone links nothing else of the layer. Its sources include through the roots of
# their bands, as the layer's do, and what uses it sees the root of its top band (band_roots).
function(add_part name layer heat)
  cmake_parse_arguments(arg "" "" "FOLDERS;SEES" ${ARGN})
  set(sources)
  foreach(folder ${arg_FOLDERS})
    glob_sources(found src/${layer}/${folder})
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  # What uses the part sees the root of its top band.
  list(GET arg_FOLDERS -1 top)
  string(REPLACE "/" "_" top ${top})
  target_include_directories(${name} INTERFACE ${CMAKE_BINARY_DIR}/bands/${top})
  target_compile_options(${name} PRIVATE ${${heat}_flags})
  target_link_libraries(${name} PUBLIC ${arg_SEES})
  get_target_property(rest ${layer} SOURCES)
  list(REMOVE_ITEM rest ${sources})
  set_property(TARGET ${layer} PROPERTY SOURCES ${rest})
  target_link_libraries(${layer} PUBLIC ${name})
  add_dependencies(${name} includes)
endfunction()

# band_roots(LAYER BANDS...): the folders of a banded layer's bands, from the bottom; a sub-band is named by its
# path (match/play). Each band's sources include through a root of its own in the build tree, bands/NAME, which
# holds links to that band's folder and to those of the bands below it, at their paths, and to nothing else of the
# layer: an include that points up a band names no file there, and fails to compile. The include lines are the
# same as through the layer's whole root.
function(band_roots layer)
  set(below)
  foreach(band ${ARGN})
    list(APPEND below ${band})
    string(REPLACE "/" "_" key ${band})
    set(root ${CMAKE_BINARY_DIR}/bands/${key})
    foreach(folder ${below})
      cmake_path(GET folder PARENT_PATH parent)
      file(MAKE_DIRECTORY ${root}/${layer}/${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer}/${folder} ${root}/${layer}/${folder} SYMBOLIC)
    endforeach()
    glob_sources(sources src/${layer}/${band})
    set_source_files_properties(${sources} DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTIES INCLUDE_DIRECTORIES ${root})
  endforeach()
endfunction()

# add_program(NAME HOT|COLD SOURCES files... USES libraries...)
function(add_program name heat)
  cmake_parse_arguments(arg "" "" "SOURCES;USES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  target_compile_options(${name} PRIVATE ${${heat}_flags})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endfunction()

# Controllers register themselves and only layouts name them, so a program that loads screens keeps every object
# of the game.
function(keep_controllers name)
  set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,game,match_play,game_lower")
endfunction()

# add_tests(NAME FOLDER [PREFIX name] [EXCEPT folders...] USES libraries...): one program for a folder of tests/,
# but the folders below it that another program takes. ctest runs each case in its own process, named after the
# folder or the prefix.
function(add_tests name folder)
  cmake_parse_arguments(arg "" "PREFIX" "EXCEPT;USES" ${ARGN})
  glob_sources(sources tests/${folder})
  foreach(except ${arg_EXCEPT})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/tests/${except}/")
  endforeach()
  if(NOT arg_PREFIX)
    set(arg_PREFIX ${folder})
  endif()
  add_program(${name} COLD SOURCES ${sources} USES ${arg_USES} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} TEST_PREFIX ${arg_PREFIX}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endfunction()

# check_includes(LAYERS...): building any of the layers first runs cmake/check_bands.sh over src/ and tests/,
# which fails on an include that climbs with "..", or that points up the bands of the game or the folder orders of
# the match, with the file and the line. It runs again whenever a source file changes, and takes a second or two.
function(check_includes)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp
       ${CMAKE_SOURCE_DIR}/tests/*.h ${CMAKE_SOURCE_DIR}/tests/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check_bands.sh src tests
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/check_bands.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the includes of src and tests")
  add_custom_target(includes DEPENDS ${stamp})
  foreach(layer ${ARGN})
    add_dependencies(${layer} includes)
  endforeach()
endfunction()
