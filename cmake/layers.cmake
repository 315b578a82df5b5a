# Layers, programs and test programs. Sources are globbed, so adding a file touches no list.

# Every source under a folder but its main.cpp.
function(glob_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER found EXCLUDE REGEX "/main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# add_layer(NAME HOT|COLD [SEES layers...] [USES libraries...])
# Headers are reached through a link to the layer's own folder, so a layer cannot include what it does not see.
function(add_layer name heat)
  cmake_parse_arguments(arg "" "" "SEES;USES" ${ARGN})
  glob_sources(sources src/${name})
  add_library(${name} STATIC ${sources})
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/layers/${name})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${CMAKE_BINARY_DIR}/layers/${name}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/layers/${name})
  target_compile_options(${name} PRIVATE ${${heat}_flags})
  target_link_libraries(${name} PUBLIC ${arg_SEES} PRIVATE ${arg_USES})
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
  set_target_properties(${name} PROPERTIES LINK_LIBRARY_OVERRIDE "WHOLE_ARCHIVE,game")
endfunction()

# add_tests(NAME FOLDER libraries...): one program for a folder of tests/. ctest runs each case in its own process.
function(add_tests name folder)
  glob_sources(sources tests/${folder})
  add_program(${name} COLD SOURCES ${sources} USES ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(${name} TEST_PREFIX ${folder}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 600)
endfunction()

# check_includes(LAYERS...): building any of the layers first runs cmake/check_bands.sh over src/, which fails on
# an include that climbs with "..", or that points up the bands of the game or the folder orders of the match, with
# the file and the line. It runs again whenever a source file changes, and takes a fraction of a second.
function(check_includes)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.h ${CMAKE_SOURCE_DIR}/src/*.cpp)
  set(stamp ${CMAKE_BINARY_DIR}/includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND bash ${CMAKE_SOURCE_DIR}/cmake/check_bands.sh src
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/check_bands.sh
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    COMMENT "Checking the includes of src")
  add_custom_target(includes DEPENDS ${stamp})
  foreach(layer ${ARGN})
    add_dependencies(${layer} includes)
  endforeach()
endfunction()
