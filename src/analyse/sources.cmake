# SPDX-License-Identifier: MIT
# The sources of the reading of running text for its verb groups, over the
# reader of verb groups (src/lecture) and the renderings (src/rendu).
set(morvello_sources_analyse
  ${CMAKE_CURRENT_LIST_DIR}/decoupe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mots.cpp
  ${CMAKE_CURRENT_LIST_DIR}/analyse.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sortie.cpp
)
