# SPDX-License-Identifier: MIT
# The sources of the verb dictionary, for its library and the fuzzers. The
# accent folding and edit distance of src/text come with the engine's list.
set(morvello_sources_lexique
  ${CMAKE_CURRENT_LIST_DIR}/commun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chargement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suggestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recherche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cache.cpp
)
