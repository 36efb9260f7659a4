# SPDX-License-Identifier: MIT
# The engine as an installed C++ library (component `dev`): its headers under
# include/morvello/, the CMake package `Morvello` with the targets
# Morvello::moteur (the engine: Flechir, Conjugue), Morvello::rendu (the
# renderings of a table as text, TSV, HTML, JSON) and Morvello::lexique (the
# verb dictionary over Hunspell), and the pkg-config files morvello.pc (the
# engine and its renderings) and morvello-lexique.pc (the dictionary, which
# adds Hunspell).
#
# A consumer writes `#include <morvello/flexf.h>`. The headers keep their own
# `#include "engine/…"` lines: they are installed as the tree they are in
# src/ (include/morvello/engine/…), include/morvello is on the consumer's
# include path, and include/morvello/NAME.h includes engine/NAME.h.

# The installed headers, relative to src/: the entry points and every header
# they include. The one list to change when the engine's headers move.
set(MORVELLO_ENTETES_PUBLIQUES
  engine/flexf.h
  engine/flechir.h
  engine/requete.h
  engine/verbe.h
  engine/vocabulaire.h
  engine/tableau.h
  rendu/rendu.h
  rendu/echappe.h
  lexique/lexique.h
)
# Those of them a consumer names, as <morvello/flexf.h>, <morvello/tableau.h>,
# <morvello/rendu.h>, <morvello/lexique.h>.
set(MORVELLO_ENTETES_ENTREE
  engine/flexf.h
  engine/tableau.h
  rendu/rendu.h
  lexique/lexique.h
)

set(MORVELLO_DESTINATION_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/Morvello)

set_target_properties(morvello_engine PROPERTIES EXPORT_NAME moteur OUTPUT_NAME morvello)
target_compile_features(morvello_engine PUBLIC cxx_std_20)
target_include_directories(morvello_engine INTERFACE
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/morvello>)

foreach(entete IN LISTS MORVELLO_ENTETES_PUBLIQUES)
  get_filename_component(dossier ${entete} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/src/${entete}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morvello/${dossier} COMPONENT dev)
endforeach()
foreach(entete IN LISTS MORVELLO_ENTETES_ENTREE)
  get_filename_component(nom ${entete} NAME)
  set(MORVELLO_ENTETE ${entete})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/entete.h.in ${PROJECT_BINARY_DIR}/include/morvello/${nom}
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/include/morvello/${nom}
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/morvello COMPONENT dev)
endforeach()

# Every library of the package goes into this one export set; a new one (the
# lexicon) is one more install(TARGETS … EXPORT MorvelloTargets) line, and its
# outside dependencies go into MorvelloConfig.cmake.in and morvello.pc.in.
set_target_properties(morvello_rendu PROPERTIES EXPORT_NAME rendu OUTPUT_NAME morvello_rendu)
set_target_properties(morvello_lexique PROPERTIES EXPORT_NAME lexique
                      OUTPUT_NAME morvello_lexique)
install(TARGETS morvello_engine morvello_rendu morvello_lexique EXPORT MorvelloTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT MorvelloTargets NAMESPACE Morvello:: DESTINATION ${MORVELLO_DESTINATION_CMAKE}
        COMPONENT dev)

include(CMakePackageConfigHelpers)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/MorvelloConfig.cmake.in
  ${PROJECT_BINARY_DIR}/MorvelloConfig.cmake INSTALL_DESTINATION ${MORVELLO_DESTINATION_CMAKE})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/MorvelloConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/MorvelloConfig.cmake
              ${PROJECT_BINARY_DIR}/MorvelloConfigVersion.cmake
        DESTINATION ${MORVELLO_DESTINATION_CMAKE} COMPONENT dev)

# pkg-config: paths relative to the prefix the file is installed under.
foreach(pc morvello morvello-lexique)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()
