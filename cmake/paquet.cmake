# SPDX-License-Identifier: MIT
# The Debian packages, made by `cpack -G DEB` in a build configured by
# scripts/paquet: `morvello` from the component of that name, and
# `libmorvello-dev` from the component `dev`. Each carries the copyright
# file and the changelog Debian asks for in /usr/share/doc/PACKAGE/.

set(MORVELLO_MAINTENEUR "Morvello maintainers <maintainers@users.noreply.c-seed-7f9c5af3.example>")
# Debian packages that the programs read at run time and that the binaries'
# shared-library dependencies do not name, comma-separated: the icon theme
# whose index lets Qt and the desktop find the icon, and the French
# dictionary that flechir --chercher and the window read (any of Debian's
# four variants; the comprehensive one first). The library's consumers
# build Morvello::lexique against Hunspell's headers.
set(MORVELLO_DEPENDANCES_DONNEES
    "hicolor-icon-theme, hunspell-fr-comprehensive | hunspell-dictionary-fr")
set(MORVELLO_DEPENDANCES_DEV "libhunspell-dev")

set(MORVELLO_DATE_PAQUET "Wed, 16 Dec 2026 00:00:00 +0000")
foreach(paquet morvello libmorvello-dev)
  set(MORVELLO_NOM_PAQUET ${paquet})
  set(dossier ${PROJECT_BINARY_DIR}/doc/${paquet})
  configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${dossier}/changelog @ONLY)
  add_custom_command(OUTPUT ${dossier}/changelog.gz
    COMMAND gzip -9nkf ${dossier}/changelog
    DEPENDS ${dossier}/changelog VERBATIM)
  add_custom_target(morvello_changelog_${paquet} ALL DEPENDS ${dossier}/changelog.gz)
  if(paquet STREQUAL "morvello")
    set(composant morvello)
  else()
    set(composant dev)
  endif()
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${dossier}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${paquet} COMPONENT ${composant})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvello)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Morvello")
set(CPACK_PACKAGE_CONTACT ${MORVELLO_MAINTENEUR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL morvello dev)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${MORVELLO_MAINTENEUR})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

set(CPACK_DEBIAN_MORVELLO_PACKAGE_NAME morvello)
set(CPACK_DEBIAN_MORVELLO_PACKAGE_SECTION text)
set(CPACK_DEBIAN_MORVELLO_PACKAGE_DEPENDS "${MORVELLO_DEPENDANCES_DONNEES}")
# First line: the synopsis; an empty line separates paragraphs.
set(CPACK_COMPONENT_MORVELLO_DESCRIPTION
"inflects French verbs, in a window and on the command line
Morvello gives the one form of a French verb for a person, a tense, a
mood and a voice: j'ai aimé, il s'est assis, il fût aimé.
Reflexive verbs, compound tenses and the passive are built by rules.

The package holds the window (morvello), the command-line tool (flechir),
which also prints whole conjugation tables as text, TSV, JSON or HTML
and finds the verb, tense and person of a conjugated form in the French
dictionary, their manual pages in French and bash completion.

Morvello conjugue les verbes français : une forme pour une personne, un
temps, un mode et une voix, dans une fenêtre (morvello) ou en ligne de
commande (flechir), qui affiche aussi des tableaux de conjugaison.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libmorvello-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${MORVELLO_DEPENDANCES_DEV}")
set(CPACK_COMPONENT_DEV_DESCRIPTION
"French verb inflection engine - C++ library
Morvello's engine as a static C++20 library: Flechir gives the one form
of a French verb for a person, a tense, a mood and a voice, Conjugue the
whole conjugation table, with renderers as text, TSV, HTML and JSON, and
a verb dictionary over Hunspell that searches conjugated forms.

The package holds the headers (#include <morvello/flechir.h>), the CMake
package (find_package(Morvello), targets Morvello::moteur,
Morvello::rendu and Morvello::lexique) and pkg-config files (morvello,
morvello-lexique).

Le moteur de Morvello en bibliothèque C++ : la forme d'un verbe français
pour une personne, un temps, un mode et une voix, et le tableau de sa
conjugaison.")

include(CPack)
