# Shared build rules: warnings, one static library per folder, its tests.
set(TALVO_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

function(talvo_target_defaults target)
  target_compile_options(${target} PRIVATE ${TALVO_WARNINGS})
  target_compile_definitions(${target} PRIVATE TALVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# talvo_add_library(<name> DEPS <libs...>): every .cpp/.h in the current folder (not tests/).
function(talvo_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXTRA" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${srcs} ${ARG_EXTRA})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  talvo_target_defaults(${name})
endfunction()

# talvo_add_tests(<name> DEPS <libs...>): one test program from tests/*.cpp, each case a ctest entry.
function(talvo_add_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.h)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} talvo_testing GTest::gtest)
  talvo_target_defaults(${name})
  add_dependencies(${name} template_db)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
