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
# (a clean build writes every precompiled header anew).
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(LHP_CCACHE_LAUNCHER ${CMAKE_COMMAND} -E env
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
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

if(LHP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

add_compile_options(-Wall -Wextra -Wno-unused-parameter)

# Version text of the program, set at build time.
set(LHP_VERSION_TEXT "${PROJECT_VERSION}" CACHE STRING "Version text of the program")

# lhp_library(<folder> [LINKS targets...] [UI_LINKS targets...] [AUTOMOC])
# Builds <folder>/*.cpp (not ui/) into the static library <folder>, and
# <folder>/ui/*.cpp into <folder>_ui linked with QtWidgets.
function(lhp_library name)
  cmake_parse_arguments(ARG "AUTOMOC" "" "LINKS;UI_LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  if(ARG_AUTOMOC)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
  endif()
  file(GLOB ui_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/ui/*.h)
  if(ui_srcs)
    add_library(${name}_ui STATIC ${ui_srcs})
    target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${ARG_UI_LINKS})
    set_target_properties(${name}_ui PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# lhp_test(<folder> [GUI] LINKS targets...)
# Builds tests/<folder>/*.cpp into test_<folder> and registers it with CTest
# twice: once as it stands, and once as <folder>_repeat, which runs every test
# twice in a shuffled order, so that a test that depends on what another left
# behind, or that cannot run a second time in one process, fails. GUI: the
# program opens windows (LHP_GUI_TEST_MAIN) and links QtWidgets.
function(lhp_test name)
  cmake_parse_arguments(ARG "GUI" "" "LINKS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${srcs})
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
  add_test(NAME ${name} COMMAND test_${name})
  add_test(NAME ${name}_repeat COMMAND test_${name} --gtest_repeat=2 --gtest_shuffle)
  # The two runs of one program never overlap: they share the fixtures'
  # servers and files. The store tests build a Paradox or SQLite store per
  # case under the sanitizers, which on a 2-core machine takes minutes.
  set_tests_properties(${name} ${name}_repeat PROPERTIES
    ENVIRONMENT "${env}" TIMEOUT 1800 RESOURCE_LOCK test_${name})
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
