# Compiler flags by flavour, and the precompiled header that goes with each set of flags.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "Build with clang 19 or later (cmake --preset dev): "
                      "g++ 12 frees temporaries inside co_await twice.")
endif()

set(CRICKET_FLAVOUR dev CACHE STRING "dev, release or asan")

# Rules of play compare 32-bit floats exactly, so nothing may be fused or reordered.
set(common_flags -std=gnu++20 -g1 -pthread -ffp-contract=off -D_GLIBCXX_ASSERTIONS)

# HOT code runs for every vertex or frame. COLD code is the bulk of the tree, where build time matters more.
if(CRICKET_FLAVOUR STREQUAL "release")
  # NDEBUG drops the JSON library's checks of its own values, a tenth of the server's thread under a crowd.
  # The standard library's checks stay: they cost little, and catch an index out of range before it does harm.
  set(HOT_flags ${common_flags} -O2 -DNDEBUG)
  set(COLD_flags ${common_flags} -O1 -DNDEBUG)
elseif(CRICKET_FLAVOUR STREQUAL "asan")
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # The counters guide the fuzzers, and cost the other programs next to nothing.
  set(coverage -fsanitize-coverage=inline-8bit-counters,pc-table)
  set(HOT_flags ${common_flags} -O1 ${sanitizers} ${coverage})
  set(COLD_flags ${common_flags} -O0 ${sanitizers} ${coverage})
  add_link_options(${sanitizers})
else()
  set(HOT_flags ${common_flags} -O1)
  set(COLD_flags ${common_flags} -O0)
endif()

# libstdc++ 12 trips the deprecation warning in its own stable_sort.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -pthread)
set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

# CMake's own precompiled header lies inside the build folder, which defeats ccache across checkouts. This one
# lies outside, keyed by its text, the flags and the package versions.
set(pch_source ${CMAKE_SOURCE_DIR}/cmake/pch.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch_source})
file(READ ${pch_source} pch_text)
execute_process(
  COMMAND dpkg-query -W clang-19 libstdc++-12-dev libc6-dev linux-libc-dev libglm-dev libfmt-dev nlohmann-json3-dev
  OUTPUT_VARIABLE pch_versions ERROR_QUIET)

foreach(heat HOT COLD)
  string(SHA1 pch_key "${pch_text}${${heat}_flags}${pch_versions}")
  set(pch_dir $ENV{HOME}/.cache/cricket-build/${pch_key})
  file(LOCK ${pch_dir} DIRECTORY)
  if(NOT EXISTS ${pch_dir}/pch.pch)
    file(WRITE ${pch_dir}/pch.h "${pch_text}")
    execute_process(
      COMMAND ${CMAKE_CXX_COMPILER} ${${heat}_flags} -Xclang -fno-pch-timestamp -fpch-instantiate-templates
              -x c++-header pch.h -o pch.pch
      WORKING_DIRECTORY ${pch_dir} COMMAND_ERROR_IS_FATAL ANY)
  endif()
  file(LOCK ${pch_dir} DIRECTORY RELEASE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${pch_dir}/pch.pch)
  list(APPEND ${heat}_flags "SHELL:-include-pch ${pch_dir}/pch.pch")
endforeach()
