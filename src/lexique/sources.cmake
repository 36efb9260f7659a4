# SPDX-License-Identifier: MIT
# The sources of the verb dictionary, for its library and the fuzzers. The
# accent folding and edit distance of src/text come with the engine's list.
# Only hunspell.cpp needs Hunspell's library (Lexique::Analyse and
# SuggestionsHunspell); a build without it (the web page's) takes
# morvello_sources_lexique_sans_hunspell, where those two answer nothing.
set(morvello_sources_lexique_communes
  ${CMAKE_CURRENT_LIST_DIR}/commun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chargement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/affixes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/index.cpp
  ${CMAKE_CURRENT_LIST_DIR}/lectures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/suggestions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/recherche.cpp
  ${CMAKE_CURRENT_LIST_DIR}/cache.cpp
)
set(morvello_sources_lexique
  ${morvello_sources_lexique_communes} ${CMAKE_CURRENT_LIST_DIR}/hunspell.cpp)
set(morvello_sources_lexique_sans_hunspell
  ${morvello_sources_lexique_communes} ${CMAKE_CURRENT_LIST_DIR}/sans_hunspell.cpp)
