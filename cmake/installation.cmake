# SPDX-License-Identifier: MIT
# What `cmake --install` puts on a system, in two components that become the
# two Debian packages: `morvello` (the programs, with what the desktop and the
# shell need) and `dev` (the engine as a C++ library).
#
#   cmake --install build                 everything, programs stripped
#   cmake --install build --component dev the library alone
#
# Included from the top-level CMakeLists.txt once the engine and flechir are
# defined and before the window, so that every install rule comes after the
# first one below.

option(MORVELLO_DEPOUILLER "Strip the installed programs (cmake --install)" ON)
option(MORVELLO_PAQUET "Building the Debian packages: every generated file is required" OFF)

set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME morvello)
if(MORVELLO_DEPOUILLER)
  # Runs first: every later rule that installs a program strips it, as
  # `cmake --install --strip` would.
  install(CODE "if(NOT DEFINED CMAKE_INSTALL_DO_STRIP)\n  set(CMAKE_INSTALL_DO_STRIP 1)\nendif()")
endif()

install(TARGETS flechir RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# A tool that makes an installed file at build time: found, or the file is
# left out with a warning (a fatal error when building the packages).
function(morvello_outil variable programme paquet)
  find_program(${variable} ${programme})
  if(NOT ${variable})
    if(MORVELLO_PAQUET)
      message(FATAL_ERROR "${programme} is missing (Debian package ${paquet}).")
    endif()
    message(WARNING "${programme} is missing (Debian package ${paquet}): "
                    "what it makes will not be installed.")
  endif()
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/bibliotheque.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/bureau.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/paquet.cmake)
