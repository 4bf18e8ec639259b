# Shared build helpers: one static library per subsystem folder, its ui/ companion,
# and one test executable per library.

find_package(PkgConfig REQUIRED)
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets PrintSupport)
pkg_check_modules(PXLIB REQUIRED IMPORTED_TARGET pxlib)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(ODBC REQUIRED IMPORTED_TARGET odbc)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-16)
find_package(pugixml REQUIRED)
find_library(SHAPELIB_LIBRARY NAMES shp REQUIRED)

set(CMAKE_AUTOMOC OFF)

# ccache and precompiled headers: ccache can reuse a compile that includes a
# precompiled header only when it ignores the time macros and the defines
# inside the header, and trusts headers written moments before the compile
# (a clean build writes every precompiled header anew). Paths below the
# project's root are hashed relative to it, so that a clone in another folder
# reuses what an earlier clone compiled.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(LHP_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true
      ${CMAKE_CXX_COMPILER_LAUNCHER})
  set(CMAKE_C_COMPILER_LAUNCHER ${LHP_CCACHE_LAUNCHER})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${LHP_CCACHE_LAUNCHER})
endif()

# The precompiled header of the test programs (see lhp_test).
set(LHP_TEST_PCH_HEADERS
    <gtest/gtest.h> "${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h"
    <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QSet> <QString>
    <QStringList> <QVariant>
    <cmath> <cstdint> <functional> <map> <memory> <set> <string> <vector>)

# The sanitizer tree is built at -O1, the level the sanitizers are made for
# (with the frame pointers kept, their stacks stay readable), and with line
# tables only: enough for the file and line of every frame of a report, at a
# fraction of the full debug information's compile and link time.
if(LHP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
                      -O1 -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# A faster linker where one is installed (scripts/setup installs mold).
include(CheckLinkerFlag)
foreach(linker IN ITEMS mold lld)
  check_linker_flag(CXX -fuse-ld=${linker} LHP_HAS_LINKER_${linker})
  if(LHP_HAS_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# Qt asks for position-independent code, and GCC then takes every function
# with external linkage as one the dynamic loader may replace: it neither
# inlines it nor lets it see what it calls, even inside one compile. Nothing
# of ours is replaced that way (the libraries are static, linked into the
# programs), so the optimised trees let the compiler see its own functions.
if(NOT LHP_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-fno-semantic-interposition)
endif()

# Version text of the program, set at build time.
set(LHP_VERSION_TEXT "${PROJECT_VERSION}" CACHE STRING "Version text of the program")

# The libraries and the test programs are compiled eight files at a time (a
# unity build: one compile of eight files parses their common headers once).
option(LHP_UNITY_BUILD "Compile the libraries and test programs eight files at a time" ON)

# lhp_library(<folder> [LINKS targets...] [UI_LINKS targets...] [AUTOMOC]
#             [SEPARATE files...])
# Builds <folder>/*.cpp (not ui/) into the static library <folder>, and
# <folder>/ui/*.cpp into <folder>_ui linked with QtWidgets. SEPARATE: files
# (relative to the folder, "ui/X.cpp" for the companion) compiled on their
# own, outside the unity build, because their file-local names clash with
# another file's.
function(lhp_library name)
  cmake_parse_arguments(ARG "AUTOMOC" "" "LINKS;UI_LINKS;SEPARATE" ${ARGN})
  if(ARG_SEPARATE)
    list(TRANSFORM ARG_SEPARATE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_source_files_properties(${ARG_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ${LHP_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 8)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(ARG_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  file(GLOB ui_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_srcs)
    add_library(${name}_ui STATIC ${ui_srcs})
    set_target_properties(${name}_ui PROPERTIES UNITY_BUILD ${LHP_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 8)
    target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${ARG_UI_LINKS})
    set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# lhp_test(<folder> [GUI] [SHARDS n] LINKS targets... [SEPARATE files...])
# Builds tests/<folder>/*.cpp into test_<folder> (a unity build as the
# libraries', SEPARATE as there) and registers it with CTest, run with every
# test twice in a shuffled order (--gtest_repeat=2 --gtest_shuffle), so that
# a test that depends on what another left behind, or that cannot run a
# second time in one process, fails. SHARDS: the tests are dealt out to so
# many CTest entries <folder>_1 ... <folder>_n (GoogleTest sharding), which
# CTest runs side by side; every process has its own temporary folders and
# servers. GUI: the program opens windows (LHP_GUI_TEST_MAIN) and links
# QtWidgets.
function(lhp_test name)
  cmake_parse_arguments(ARG "GUI" "SHARDS" "LINKS;SEPARATE" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${srcs})
  set_target_properties(test_${name} PROPERTIES UNITY_BUILD ${LHP_UNITY_BUILD} UNITY_BUILD_BATCH_SIZE 8)
  # A test fixture of a file's own namespace is a base of its tests' classes:
  # in one compile of several files GCC takes that for a header's doing.
  target_compile_options(test_${name} PRIVATE -Wno-subobject-linkage)
  # The test files themselves are compiled without optimisation in the
  # sanitizer tree: they run little code of their own (the libraries and
  # fixtures they call stay at -O1), and optimising their expanded assertions
  # doubled their compile time.
  if(LHP_SANITIZE)
    target_compile_options(test_${name} PRIVATE -O0)
  endif()
  if(ARG_SEPARATE)
    list(TRANSFORM ARG_SEPARATE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    set_source_files_properties(${ARG_SEPARATE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  target_link_libraries(test_${name} PRIVATE ${ARG_LINKS} lhp_test_support GTest::gtest GTest::gmock)
  if(ARG_GUI)
    target_link_libraries(test_${name} PRIVATE lhp_test_support_gui)
  endif()
  # GoogleTest, the printers of Qt values in failure messages and the common
  # Qt and standard headers, compiled once per test program. The printers
  # reach every test file through the precompiled header, or through a forced
  # include where precompiled headers are switched off.
  if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    target_compile_options(test_${name} PRIVATE -include ${CMAKE_SOURCE_DIR}/tests/support/QtPrinters.h)
  else()
    target_precompile_headers(test_${name} PRIVATE ${LHP_TEST_PCH_HEADERS})
  endif()
  set(env "QT_QPA_PLATFORM=offscreen;LHP_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  if(NOT ARG_SHARDS OR ARG_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND test_${name} --gtest_repeat=2 --gtest_shuffle)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 1800)
    return()
  endif()
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}_${number} COMMAND test_${name} --gtest_repeat=2 --gtest_shuffle)
    # The long programs' shards start first (a fresh tree has no timings).
    set_tests_properties(${name}_${number} PROPERTIES
      ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${shard}" TIMEOUT 1800 COST 100)
  endforeach()
endfunction()

# The program folder of the build tree: the program is built into it, and the
# Word templates it reads from its folder are packed there.
set(LHP_PROGRAM_DIR ${CMAKE_BINARY_DIR}/app)

# lhp_word_templates(<target> SOURCE <folder> OUTPUT <folder> [INSTALL <destination>])
# Packs every <folder>/<name>/document.xml, with the shared package parts of
# data/templates/package, into OUTPUT/<name>.docx; a changed document.xml or
# shared part packs again. <target> builds them all (with ALL).
function(lhp_word_templates target)
  cmake_parse_arguments(ARG "" "SOURCE;OUTPUT;INSTALL" "" ${ARGN})
  file(GLOB bodies CONFIGURE_DEPENDS ${ARG_SOURCE}/*/document.xml)
  file(GLOB_RECURSE shared_parts ${CMAKE_SOURCE_DIR}/data/templates/package/*)
  set(outputs "")
  foreach(body IN LISTS bodies)
    get_filename_component(folder ${body} DIRECTORY)
    get_filename_component(name ${folder} NAME)
    set(output ${ARG_OUTPUT}/${name}.docx)
    add_custom_command(OUTPUT ${output}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ARG_OUTPUT}
      COMMAND lhp-pack-template ${body} ${output}
      DEPENDS ${body} ${shared_parts} lhp-pack-template
      COMMENT "Packing the Word template ${name}.docx"
      VERBATIM)
    list(APPEND outputs ${output})
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  if(ARG_INSTALL AND outputs)
    install(FILES ${outputs} DESTINATION ${ARG_INSTALL})
  endif()
endfunction()
