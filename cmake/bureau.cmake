# SPDX-License-Identifier: MIT
# What the desktop and the shell need (component `morvello`): the manual
# pages, made at build time from docs/man/*.scd by scdoc; the window's icon
# as PNG in the hicolor theme's sizes, made from data/morvello.svg by
# rsvg-convert; bash completion for flechir; the verb frequencies that
# rank completions and readings.

set(MORVELLO_PAGES_MANUEL flechir.1)
if(MORVELLO_FENETRE)
  list(APPEND MORVELLO_PAGES_MANUEL morvello.1)
endif()
set(MORVELLO_TAILLES_ICONE 16 22 24 32 48 64 128 256)

morvello_outil(MORVELLO_SCDOC scdoc scdoc)
if(MORVELLO_SCDOC)
  set(pages)
  foreach(page IN LISTS MORVELLO_PAGES_MANUEL)
    set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.scd)
    set(sortie ${PROJECT_BINARY_DIR}/man/${page}.gz)
    # gzip -n: no name nor time in the archive, the same bytes every build.
    add_custom_command(OUTPUT ${sortie}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${MORVELLO_SCDOC} < ${source} > ${PROJECT_BINARY_DIR}/man/${page}
      COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/man/${page}
      DEPENDS ${source} VERBATIM)
    list(APPEND pages ${sortie})
  endforeach()
  add_custom_target(morvello_manuel ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

if(MORVELLO_FENETRE)
  morvello_outil(MORVELLO_RSVG rsvg-convert librsvg2-bin)
  if(MORVELLO_RSVG)
    set(icones)
    foreach(taille IN LISTS MORVELLO_TAILLES_ICONE)
      set(dossier ${PROJECT_BINARY_DIR}/icones/${taille}x${taille}/apps)
      add_custom_command(OUTPUT ${dossier}/morvello.png
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dossier}
        COMMAND ${MORVELLO_RSVG} -w ${taille} -h ${taille} -o ${dossier}/morvello.png
                ${PROJECT_SOURCE_DIR}/data/morvello.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/data/morvello.svg VERBATIM)
      list(APPEND icones ${dossier}/morvello.png)
    endforeach()
    add_custom_target(morvello_icones ALL DEPENDS ${icones})
    install(DIRECTORY ${PROJECT_BINARY_DIR}/icones/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  endif()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/frequences-verbes.tsv
        DESTINATION ${CMAKE_INSTALL_DATADIR}/morvello)
install(FILES ${PROJECT_SOURCE_DIR}/data/completion/flechir
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
if(MORVELLO_TESTS)
  enable_testing()
  # The flechir just built answers the completion of verbs.
  add_test(NAME completion_flechir
           COMMAND ${CMAKE_COMMAND} -E env "PATH=$<TARGET_FILE_DIR:flechir>:$ENV{PATH}"
                   bash ${PROJECT_SOURCE_DIR}/tests/completion/test_completion.sh
                   ${PROJECT_SOURCE_DIR}/data/completion/flechir)
endif()
