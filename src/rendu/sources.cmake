# SPDX-License-Identifier: MIT
# The sources of the renderings of a table (text, TSV, HTML, JSON) and of the
# dictionary's answers, the escapes every layer writes through, the reading
# of a request's labels and the reasons an answer is no form; for the main
# build and web/.
set(morvello_sources_rendu
  ${CMAKE_CURRENT_LIST_DIR}/rendu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/echappe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dictionnaire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/libelles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pourquoi.cpp
  ${CMAKE_CURRENT_LIST_DIR}/texte.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tsv.cpp
  ${CMAKE_CURRENT_LIST_DIR}/html.cpp
  ${CMAKE_CURRENT_LIST_DIR}/json.cpp
)
