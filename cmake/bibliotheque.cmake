# SPDX-License-Identifier: MIT
# The engine as an installed C++ library (component `dev`): its headers under
# include/morvello/, the CMake package `Morvello` with the targets
# Morvello::moteur (the engine: Flechir, Conjugue), Morvello::rendu (the
# renderings of a table as text, TSV, HTML, JSON) and Morvello::lexique (the
# verb dictionary over Hunspell), and the pkg-config files morvello.pc (the
# engine and its renderings) and morvello-lexique.pc (the dictionary, which
# adds Hunspell).
#
# A consumer writes `#include <morvello/flechir.h>` with only the prefix's
# include/ on its include path: the five headers below are installed side by
# side in include/morvello/, and where one includes another ("engine/flechir.h"
# in the tree) the installed copy names it beside itself ("flechir.h"). An
# entry header that includes a header not installed stops the configuration:
# what it needs moves into it, or is declared there.

# The installed headers, relative to src/.
set(MORVELLO_ENTETES_PUBLIQUES
  engine/flechir.h
  engine/requete.h
  engine/tableau.h
  rendu/rendu.h
  lexique/lexique.h
)

set(MORVELLO_DESTINATION_CMAKE ${CMAKE_INSTALL_LIBDIR}/cmake/Morvello)

set_target_properties(morvello_engine PROPERTIES EXPORT_NAME moteur OUTPUT_NAME morvello)
target_compile_features(morvello_engine PUBLIC cxx_std_20)
target_include_directories(morvello_engine INTERFACE
                           $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)

foreach(entete IN LISTS MORVELLO_ENTETES_PUBLIQUES)
  set(source ${PROJECT_SOURCE_DIR}/src/${entete})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} texte)
  string(REGEX MATCHALL "#include \"[^\"]+\"" inclusions "${texte}")
  foreach(inclusion IN LISTS inclusions)
    string(REGEX REPLACE "#include \"(.*)\"" "\\1" inclus "${inclusion}")
    if(NOT inclus IN_LIST MORVELLO_ENTETES_PUBLIQUES)
      message(FATAL_ERROR "src/${entete} is installed but includes ${inclus}, which is not.")
    endif()
    get_filename_component(nom ${inclus} NAME)
    string(REPLACE "${inclusion}" "#include \"${nom}\"" texte "${texte}")
  endforeach()
  get_filename_component(nom ${entete} NAME)
  file(WRITE ${PROJECT_BINARY_DIR}/include/morvello/${nom} "${texte}")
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

# pkg-config: the prefix found from where the file lies (${pcfiledir}), so
# that an installed tree moved elsewhere still builds its consumers.
file(RELATIVE_PATH MORVELLO_PREFIXE_DEPUIS_PC "/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/")
string(REGEX REPLACE "/$" "" MORVELLO_PREFIXE_DEPUIS_PC "${MORVELLO_PREFIXE_DEPUIS_PC}")
foreach(pc morvello morvello-lexique)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${pc}.pc.in ${PROJECT_BINARY_DIR}/${pc}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${pc}.pc
          DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endforeach()
