# SPDX-License-Identifier: MIT
# The sources of the command line's parsing, for the main build and fuzz/.
set(morvello_sources_cli ${CMAKE_CURRENT_LIST_DIR}/options.cpp ${CMAKE_CURRENT_LIST_DIR}/libelles.cpp)
