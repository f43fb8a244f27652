# Shared build rules: warnings, one shared library per folder, its tests.
set(TALVO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

function(talvo_target_defaults target)
  target_compile_options(${target} PRIVATE ${TALVO_WARNINGS})
  target_compile_definitions(${target} PRIVATE TALVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# When a target's files change, moc must look again: its timestamp alone would keep the old
# list, and a new Qt class would then link without its moc code.
function(talvo_refresh_autogen target files)
  string(SHA1 files_hash "${files}")
  if(NOT files_hash STREQUAL "${TALVO_FILES_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(TALVO_FILES_${target} "${files_hash}" CACHE INTERNAL "")
  endif()
endfunction()

# talvo_add_library(<name> DEPS <libs...> [SOURCES <files...>] [EXCLUDE <files...>]): every
# .cpp/.h in the current folder (not tests/) but the EXCLUDE ones, or only the SOURCES (names
# in the current folder). A part of a folder that a second program links without the rest
# (the store terminal) is a library of its own, made with SOURCES, and EXCLUDEd from the rest.
function(talvo_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA;SOURCES;EXCLUDE" ${ARGN})
  if(ARG_SOURCES)
    list(TRANSFORM ARG_SOURCES PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE srcs)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  endif()
  if(ARG_EXCLUDE)
    list(TRANSFORM ARG_EXCLUDE PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM srcs ${ARG_EXCLUDE})
  endif()
  add_library(${name} SHARED ${srcs} ${ARG_EXTRA})
  talvo_refresh_autogen(${name} "${srcs}")
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  talvo_target_defaults(${name})
endfunction()

# talvo_add_tests(<name> DEPS <libs...> [TIMEOUT <s>]): one test program from tests/*.cpp, each
# case a ctest entry; TIMEOUT for programs whose cases start servers and other programs.
function(talvo_add_tests name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  talvo_refresh_autogen(${name} "${srcs}")
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} talvo_testing GTest::gtest)
  talvo_target_defaults(${name})
  add_dependencies(${name} template_db)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT})
endfunction()
