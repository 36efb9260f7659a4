# SPDX-License-Identifier: MIT
# The sources of the reader of verb groups, over the lexicon and the tournures.
set(morvello_sources_lecture
  ${CMAKE_CURRENT_LIST_DIR}/mots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/structure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/noyaux.cpp
  ${CMAKE_CURRENT_LIST_DIR}/idiomes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/groupe.cpp
)
