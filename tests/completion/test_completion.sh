#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Asks flechir's bash completion for a few command lines, as bash would
# when Tab is pressed at the end of each, and compares the answers.
# Usage: test_completion.sh COMPLETION_FILE
set -uo pipefail
source "$1"

echecs=0
# verifie WORD... :: EXPECTED...: the words of the command line as bash
# splits them, quotes and backslashes kept, the last one being completed.
verifie() {
  COMP_WORDS=()
  while [[ $1 != "::" ]]; do
    COMP_WORDS+=("$1")
    shift
  done
  shift
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _flechir flechir "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local attendu recu
  attendu=$(printf '%s\n' "$@")
  recu=$(printf '%s\n' "${COMPREPLY[@]}")
  if [[ $recu != "$attendu" ]]; then
    printf 'ÉCHEC « %s » :\n  attendu : %s\n  reçu    : %s\n' "$COMP_LINE" "$*" "${COMPREPLY[*]}"
    echecs=$((echecs + 1))
  fi
}

complete -p flechir | grep -q -- '-F _flechir' || { echo "flechir n'a pas de complétion"; exit 1; }

verifie flechir --f :: --feminin --format
verifie flechir --n :: --negation
verifie flechir --i :: --interrogation
verifie flechir --s :: --sans-pronom
verifie flechir --ch :: --chercher
verifie flechir --ve :: --verbes --version
verifie flechir --an :: --analyser
verifie flechir --chercher --d :: --dictionnaire
verifie flechir -p n :: nous
verifie flechir --personne '' :: je tu il elle on nous vous ils elles
verifie flechir -p el :: elle elles
verifie flechir -t 'passé\ c' :: 'passé\ composé'
verifie flechir -t pa :: 'passé\ simple' 'passé\ composé' passé 'passé\ antérieur'
verifie flechir -t '"passé a' :: 'passé antérieur'
verifie flechir -t "'plus" :: plus-que-parfait
verifie flechir -m im :: impératif
verifie flechir -m g :: gérondif
verifie flechir -v p :: passif
verifie flechir --format j :: json
verifie flechir --format '' :: texte tsv json html
verifie flechir --temps = fu :: futur 'futur\ antérieur'
verifie flechir --voix = :: actif passif
verifie flechir -t x ::
# A verb: flechir --completer (found on PATH), most used first, blind to
# accents; none for the forms of --chercher.
verifie flechir regard :: regarder 'se\ regarder'
verifie flechir --tableau "'se souv" :: 'se souvenir'
verifie flechir "s\\'évanou" :: "s\\'évanouir"
verifie flechir -p il etrei :: étreindre "s\\'étreindre"
verifie flechir zzzq ::
verifie flechir --chercher aim ::
verifie flechir --comp :: --completer

# A dictionary: fr_X for fr_X.aff and fr_X.dic, other files left out.
dossier=$(mktemp -d)
touch "$dossier/fr_X.aff" "$dossier/fr_X.dic" "$dossier/lisez-moi"
verifie flechir --dictionnaire "$dossier/" :: "$dossier/fr_X"
# The text of --analyser: any file.
verifie flechir --analyser --format tsv "$dossier/li" :: "$dossier/lisez-moi"
verifie flechir "$dossier/li" ::
rm -r "$dossier"

((echecs == 0)) && echo "complétion de flechir : tout va bien"
exit $((echecs > 0))
