# What a second program links must hold none of the main program's login, menus or document
# screens. talvo_link_check(<program> <main program>) lists, at configure time from the target
# properties, every library target of this project that <program> links (transitively) with
# its sources, and adds the test <program>_link_check, which runs this file as a script on that
# list. It fails on a library that the main program links for its screens (its own link list,
# the shell and screen libraries under it, and the menu catalogue), on the main program's login, menu and start-up files, and on a
# source whose includes lead to the main program's login, menus or document base. Beside it,
# <program>_link_check_catches shows the check failing on a list that holds each kind of fault.

# the main program's login, menus and document base, by file
set(TALVO_MAIN_ONLY_FILES
  "^shell/Giris[^/]*$" "^shell/LoginService[^/]*$" "^shell/AnaMenu[^/]*$" "^shell/Menu[^/]*$"
  "^shell/MiniMenu[^/]*$" "^shell/BaseHareket[^/]*$" "^shell/ProgramStart[^/]*$" "^shell/main.cpp$")
set(TALVO_MAIN_ONLY_HEADERS
  "shell/BaseHareket.h" "shell/Giris.h" "shell/LoginService.h" "shell/AnaMenu.h" "shell/AnaMenu1.h"
  "shell/MenuEntries.h" "shell/MenuLauncher.h")

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
  # the project headers a file reaches through its includes
  function(_reached file out)
    set(todo "${file}")
    set(seen)
    while(todo)
      list(POP_FRONT todo f)
      file(STRINGS "${SOURCE_DIR}/${f}" lines REGEX "^#include \"")
      foreach(line ${lines})
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" h "${line}")
        if(EXISTS "${SOURCE_DIR}/${h}" AND NOT h IN_LIST seen)
          list(APPEND seen "${h}")
          list(APPEND todo "${h}")
        endif()
      endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
  endfunction()

  string(REPLACE "," ";" FORBIDDEN "${FORBIDDEN}")
  file(STRINGS "${LINKS}" rows)
  set(faults)
  foreach(row ${rows})
    string(REPLACE "\t" ";" parts "${row}")
    list(GET parts 0 target)
    list(GET parts 1 source)
    if(target IN_LIST FORBIDDEN)
      list(APPEND faults "${PROGRAM} links ${target}")
    endif()
    file(RELATIVE_PATH rel "${SOURCE_DIR}" "${source}")
    foreach(pattern ${TALVO_MAIN_ONLY_FILES})
      if(rel MATCHES "${pattern}")
        list(APPEND faults "${target} holds ${rel}")
      endif()
    endforeach()
    if(EXISTS "${source}")
      _reached("${rel}" reached)
      foreach(header ${TALVO_MAIN_ONLY_HEADERS})
        if(header IN_LIST reached)
          list(APPEND faults "${target}: ${rel} reaches ${header}")
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES faults)
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "${PROGRAM} reaches the main program:\n  ${text}")
  endif()
  list(LENGTH rows n)
  message(STATUS "${PROGRAM}: ${n} sources checked")
  return()
endif()

function(_talvo_linked target out)
  set(seen ${${out}})
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib ${libs} ${ilibs})
    if(TARGET ${lib} AND NOT lib IN_LIST seen)
      get_target_property(imported ${lib} IMPORTED)
      if(NOT imported)
        list(APPEND seen ${lib})
        _talvo_linked(${lib} seen)
      endif()
    endif()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(talvo_link_check program main_program)
  set(linked)
  _talvo_linked(${program} linked)
  get_target_property(forbidden ${main_program} LINK_LIBRARIES)
  # and the shell and screen libraries those gather
  foreach(lib ${forbidden})
    if(TARGET ${lib})
      get_target_property(deps ${lib} LINK_LIBRARIES)
      foreach(dep ${deps})
        if(TARGET ${dep} AND dep MATCHES "^talvo_" AND NOT dep MATCHES "^talvo_(platform|core|report|schema|forms)$")
          list(APPEND forbidden ${dep})
        endif()
      endforeach()
    endif()
  endforeach()
  list(APPEND forbidden talvo_menu_catalogue)
  list(REMOVE_DUPLICATES forbidden)
  set(text "")
  foreach(lib ${program} ${linked})
    get_target_property(dir ${lib} SOURCE_DIR)
    get_target_property(srcs ${lib} SOURCES)
    foreach(src ${srcs})
      if(NOT IS_ABSOLUTE "${src}")
        set(src "${dir}/${src}")
      endif()
      if(src MATCHES "^${PROJECT_SOURCE_DIR}/" AND NOT src MATCHES "\\.qrc$")
        string(APPEND text "${lib}\t${src}\n")
      endif()
    endforeach()
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/${program}_links.txt)
  file(WRITE ${list_file} "${text}")
  list(JOIN forbidden "," forbidden_arg)
  add_test(NAME ${program}_link_check
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} -DLINKS=${list_file} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   "-DFORBIDDEN=${forbidden_arg}" -P ${PROJECT_SOURCE_DIR}/cmake/LinkCheck.cmake)

  # The check itself: a list with each kind of fault (a forbidden library, the shell library
  # under the main program, a main-program file, a source reaching the document base through
  # another header) must fail on all four.
  list(GET forbidden 0 first_forbidden)
  set(faulty_file ${CMAKE_BINARY_DIR}/${program}_links_faulty.txt)
  file(WRITE ${faulty_file}
       "${first_forbidden}\t${PROJECT_SOURCE_DIR}/${program}.cpp\n"
       "talvo_shell\t${PROJECT_SOURCE_DIR}/${program}_shell.cpp\n"
       "talvo_forms\t${PROJECT_SOURCE_DIR}/shell/Giris.cpp\n"
       "talvo_forms\t${PROJECT_SOURCE_DIR}/cmake/LinkCheckFixture.h\n")
  add_test(NAME ${program}_link_check_catches
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=${program} -DLINKS=${faulty_file} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                   "-DFORBIDDEN=${forbidden_arg}" -P ${PROJECT_SOURCE_DIR}/cmake/LinkCheck.cmake)
  set_tests_properties(${program}_link_check_catches PROPERTIES PASS_REGULAR_EXPRESSION
    "links ${first_forbidden}.*links talvo_shell.*holds shell/Giris\\.cpp.*LinkCheckFixture\\.h reaches shell/BaseHareket\\.h")
endfunction()
