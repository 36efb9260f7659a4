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

# The index of forms is made by the rules and the lexicon: a hash of their
# sources, taken at configure time (a change to one of them configures
# again), keys the index files and images, so that no build reads an index
# that other code made. Only cache.cpp sees it.
# The repository's root from this file, not PROJECT_SOURCE_DIR: the web
# build is a project of its own (web/), whose key must be the native one.
get_filename_component(morvello_racine_empreinte ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
file(GLOB_RECURSE morvello_sources_empreinte CONFIGURE_DEPENDS
  ${morvello_racine_empreinte}/src/engine/*.cpp ${morvello_racine_empreinte}/src/engine/*.h
  ${morvello_racine_empreinte}/src/text/*.cpp ${morvello_racine_empreinte}/src/text/*.h
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(SORT morvello_sources_empreinte)
set(morvello_empreinte "")
foreach(f ${morvello_sources_empreinte})
  file(SHA256 ${f} h)
  string(APPEND morvello_empreinte ${h})
endforeach()
string(SHA256 morvello_empreinte "${morvello_empreinte}")
string(SUBSTRING ${morvello_empreinte} 0 32 morvello_empreinte)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${morvello_sources_empreinte})
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/cache.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS MORVELLO_EMPREINTE="${morvello_empreinte}")
