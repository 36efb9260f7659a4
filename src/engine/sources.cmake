# SPDX-License-Identifier: MIT
# The sources of the engine and of the text helpers it stands on: the one
# list that the main build, web/ and fuzz/ take. A new verb family is one
# more line here.
set(morvello_sources_moteur
  ${CMAKE_CURRENT_LIST_DIR}/../text/chaines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../text/francais.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../text/pli.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vocabulaire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/composition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/flechir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/classement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sst.cpp
  ${CMAKE_CURRENT_LIST_DIR}/auxiliaires.cpp
  ${CMAKE_CURRENT_LIST_DIR}/variantes_er.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_ir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ir_irreguliers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_voir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_valoir.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_dre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_ire.cpp
  ${CMAKE_CURRENT_LIST_DIR}/verbes_aitre.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tableau.cpp
)
