# SPDX-License-Identifier: MIT
# The sources of the command line's parsing, for the main build and fuzz/
# (which add the escapes of src/rendu/echappe.cpp, that messages quote with, and
# the reading of labels, src/rendu/libelles.cpp).
set(morvello_sources_cli ${CMAKE_CURRENT_LIST_DIR}/options.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ligne_lot.cpp ${CMAKE_CURRENT_LIST_DIR}/flux.cpp)
