// SPDX-License-Identifier: MIT
// The page: reads the controls, asks the engine, writes the form and the
// table. Every text from the user, the address or the engine reaches the
// page through textContent only. The request lives in the fragment
// (#verbe=se%20lever&personne=nous&temps=passé%20composé&mode=indicatif&voix=actif&pronom=1,
// and neg=1&int=1&fem=1 for a tournure, chercher=FORME for a search), so a
// link opens it and the back button returns to each lookup. The dictionary
// comes after the first form: completion in the verb field, what it knows of
// a verb, and the search of a conjugated form.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const controles = {
    verbe: $('verbe'), personne: $('personne'), temps: $('temps'), mode: $('mode'),
    voix: $('voix'), pronom: $('pronom'),
    negation: $('negation'), interrogation: $('interrogation'), feminin: $('feminin'),
  };
  const champChercher = $('chercher');
  const reponses = $('reponses');
  const etatRecherche = $('etat-recherche');
  const listeCompletions = $('completions');
  const sortieForme = $('forme');
  const noteLu = $('lu');
  const avis = $('avis');
  const nombreReponses = $('nombre-reponses');
  const annonce = $('annonce');
  const zoneTableau = $('tableau');
  const Listes = ['personne', 'temps', 'mode', 'voix'];
  const Defaut = {
    verbe: 'aimer', personne: 1, temps: 1, mode: 1, voix: 1, pronom: true,
    negation: false, interrogation: false, feminin: false, on: false,
  };
  // The check boxes of the tournure and their keys in the fragment.
  const Tournures = [['negation', 'neg'], ['interrogation', 'int'], ['feminin', 'fem']];
  const TitresVoix = ['', 'Voix active', 'Voix passive'];
  // A lookup is settled after this long without a key in the verb field,
  // or at once by Enter or by leaving the field.
  const Pause = 800;
  // A list's type-ahead forgets what was typed after this long.
  const PauseListe = 1000;

  let morvello = null;
  let libelles = null;        // per list, the labels the engine uses
  let tableauAffiche = null;  // {verbe, pronom, tournure, cases, choisie} of the table on screen
  let enFrappe = false;       // the verb field holds text not yet settled
  let attente = 0;            // the timer that settles it
  let dictionnaire = false;   // the dictionary is loaded
  let avisLien = '';          // what a link asked that was not understood, until the next change
  let completions = [];       // the verbs the completion list offers
  let active = -1;            // the one marked in it
  let cliqueDeja = false;     // the verb field has had its first click
  let sujetOn = false;        // a link asked « on » for the person il, until the person changes

  // French typography: a no-break space inside « ».
  const typo = (s) => s.replace(/« /g, '«\u00a0').replace(/ »/g, '\u00a0»');
  const majuscule = (s) => (s ? s[0].toUpperCase() + s.slice(1) : s);
  function element(nom, texte, classe) {
    const e = document.createElement(nom);
    if (texte !== undefined) e.textContent = texte;
    if (classe) e.className = classe;
    return e;
  }

  // The verb the page hands to the engine for what was typed: the text as
  // the dictionary reads it (blanks trimmed, the typographic apostrophe
  // straightened, small letters) when that is a verb the rules or the
  // dictionary know (« Venir », « s’asseoir », « venir  »); else the text
  // as typed.
  function verbeLu(texte) {
    if (!morvello) return texte;
    const n = morvello.normalise(texte);
    if (n === texte || n === '') return texte;
    const connu = morvello.modele(n) !== '' || (dictionnaire && morvello.connait(n) !== 'inconnu');
    return connu ? n : texte;
  }

  // What verbeLu did to the text, in a sentence; '' when nothing.
  function ceQuiEstLu(texte, verbe) {
    if (texte === verbe) return '';
    const faits = [];
    if (texte.trim() !== texte || /\s\s/.test(texte)) faits.push('espaces retirés');
    if (/[\u2019\u02bc]/.test(texte)) faits.push('apostrophe droite');
    if (texte.toLowerCase() !== texte) faits.push('minuscules');
    return typo(`Lu « ${verbe} » (${faits.join(', ')}).`);
  }

  // An index from the address: its decimal number, or its label as the
  // command line reads it ("nous", "Passé Composé", "futur simple").
  function indiceDe(liste, texte) {
    const n = morvello.libelle(Listes.indexOf(liste), texte);
    return n >= 0 ? n : null;
  }

  function lireFragment() {
    const etat = Object.assign({}, Defaut);
    const refus = [];
    const p = new URLSearchParams(location.hash.slice(1));
    if (p.has('verbe')) etat.verbe = p.get('verbe');
    etat.chercher = p.get('chercher') || '';
    for (const liste of Listes) {
      if (!p.has(liste)) continue;
      // The person also takes « elle », « elles » (the feminine box) as
      // the command line does.
      const sujet = liste === 'personne' ? morvello.litPersonne(p.get(liste)) : null;
      const n = sujet ? sujet.personne : indiceDe(liste, p.get(liste));
      if (n === null) refus.push(`${liste} « ${p.get(liste)} »`);
      else etat[liste] = n;
      if (sujet && sujet.feminin) etat.feminin = true;
      if (sujet && sujet.on) etat.on = true;
    }
    for (const [nom, cle] of [['pronom', 'pronom'], ...Tournures]) {
      if (!p.has(cle)) continue;
      const v = p.get(cle);
      if (v === '1' || v === 'oui') etat[nom] = true;
      else if (v === '0' || v === 'non') etat[nom] = false;
      else refus.push(`${cle} « ${v} »`);
    }
    return { etat, refus };
  }

  function etatDesControles() {
    const etat = { verbe: verbeLu(controles.verbe.value), pronom: controles.pronom.checked,
      chercher: champChercher.value };
    for (const liste of Listes) etat[liste] = Number(controles[liste].value);
    etat.on = sujetOn && etat.personne === 3;
    for (const [nom] of Tournures) etat[nom] = controles[nom].checked;
    return etat;
  }

  function appliquer(etat) {
    controles.verbe.value = etat.verbe;
    sujetOn = Boolean(etat.on);
    champChercher.value = etat.chercher || '';
    for (const liste of Listes) controles[liste].value = String(etat[liste]);
    controles.pronom.checked = etat.pronom;
    for (const [nom] of Tournures) controles[nom].checked = etat[nom];
  }

  function composant(texte) {
    try {
      return encodeURIComponent(texte);
    } catch (e) {
      // A lone surrogate has no UTF-8: the address keeps a replacement character.
      return encodeURIComponent(texte.replace(/[\uD800-\uDFFF]/g, '\uFFFD'));
    }
  }

  function fragment(etat) {
    const morceaux = ['verbe=' + composant(etat.verbe)];
    for (const liste of Listes) {
      const n = etat[liste];
      let libelle = n === 0 ? '0' : libelles[liste][n];
      if (liste === 'temps' && n === 5) libelle = 'passé composé';
      if (liste === 'personne' && etat.on) libelle = 'on';
      morceaux.push(liste + '=' + composant(libelle));
    }
    morceaux.push('pronom=' + (etat.pronom ? '1' : '0'));
    // A tournure shows in the address only when asked: older links stay as they were.
    for (const [nom, cle] of Tournures) if (etat[nom]) morceaux.push(cle + '=1');
    if (etat.chercher) morceaux.push('chercher=' + composant(etat.chercher));
    return '#' + morceaux.join('&');
  }

  // One history entry per settled lookup and per change of a list or a box.
  function noter() {
    const adresse = fragment(etatDesControles());
    if (adresse !== location.hash) history.pushState(null, '', adresse);
  }

  // A sentence of the dictionary, its offered verbs as links to the same
  // request with that verb.
  function phrase(morceaux, classe, dans) {
    const p = dans || element('p', undefined, classe);
    p.replaceChildren();
    for (const m of morceaux) {
      if (m.texte !== undefined) {
        p.append(typo(m.texte));
      } else {
        const a = element('a', m.verbe);
        a.href = fragment(Object.assign(etatDesControles(), { verbe: m.verbe, chercher: '' }));
        p.append(a);
      }
    }
    return p;
  }

  function construireTableau(verbe, pronom, options) {
    const t = morvello.conjugue(verbe, pronom, options);
    const cases = [];
    const racine = document.createDocumentFragment();
    racine.append(element('h2', t.verbe, 'verbe-tableau'));
    const dit = morvello.phraseTableau(verbe);
    // A text the rules do not know: why, once, under the form.
    if (!t.connu) return { racine, cases, pourquoi: dit || [{ texte: t.message }] };
    if (dit) racine.append(phrase(dit, 'hors-dictionnaire'));
    const entete = element('p', 'Auxiliaire : ', 'entete');
    entete.append(element('b', t.auxiliaire), '. Se conjugue comme ', element('i', t.modele), '.');
    racine.append(entete);
    t.voix.forEach((v, iv) => {
      const section = element('section', undefined, 'voix');
      const titreVoix = TitresVoix[v.indice] || majuscule(v.voix);
      section.append(element('h3', titreVoix));
      if (v.absence !== null) section.append(element('p', typo(v.absence), 'absente'));
      cases[iv] = [];
      v.modes.forEach((m, im) => {
        // A mood's heading and its tenses stay together, on screen and on paper.
        const bloc = element('div', undefined, 'mode');
        bloc.append(element('h4', majuscule(m.mode)));
        const grille = element('div', undefined, 'temps-du-mode');
        cases[iv][im] = [];
        m.temps.forEach((tt, it) => {
          const table = element('table', undefined, 'temps');
          table.append(element('caption', majuscule(tt.temps)));
          // « Présent » alone names four tables per voice.
          table.setAttribute('aria-label', `${titreVoix}, ${m.mode}, ${tt.temps}`);
          const corps = element('tbody');
          cases[iv][im][it] = tt.formes.map((f) => {
            const td = f.forme === null ? element('td', '—', 'manque') : element('td', f.forme);
            if (f.forme === null) td.setAttribute('aria-label', 'forme absente');
            const tr = element('tr');
            tr.append(td);
            corps.append(tr);
            return td;
          });
          table.append(corps);
          grille.append(table);
        });
        bloc.append(grille);
        section.append(bloc);
      });
      racine.append(section);
    });
    return { racine, cases, pourquoi: null };
  }

  // Brings the requested cell into view by the least scrolling, unless
  // that would push the verb field off the screen (a phone's height).
  function montrer(cellule) {
    const r = cellule.getBoundingClientRect();
    if (r.top >= 0 && r.bottom <= innerHeight) return;
    const decalage = r.bottom > innerHeight ? r.bottom - innerHeight + 8 : r.top - 8;
    if (controles.verbe.getBoundingClientRect().top - decalage < 0) return;
    window.scrollBy(0, decalage);
  }

  // While the text is not yet a verb, the last table stays, marked as
  // not current, and neither a form nor an error shows.
  function attendreUnVerbe(verbe) {
    sortieForme.classList.add('perime');
    noteLu.textContent = '';
    // Once settled, the verbs it may begin, the first taken by Enter.
    const offerts = enFrappe ? [] : morvello.completions(verbe, 3);
    avis.textContent = offerts.length ? typo(`« ${verbe} » n'est pas encore un verbe : `
      + offerts.map((v) => `« ${v} »`).join(', ') + ' ? (Entrée prend le premier)') : '';
    if (!tableauAffiche) return;
    zoneTableau.classList.add('perime');
    let note = zoneTableau.querySelector('.note-perime');
    if (!note) {
      note = element('p', undefined, 'note-perime');
      zoneTableau.prepend(note);
    }
    note.textContent = typo(`« ${verbe} » n'est pas encore un verbe : tableau de « ${tableauAffiche.verbe} ».`);
  }

  // A text the rules do not know that is still the beginning of a
  // dictionary verb, and not one itself: « pren », « se l ».
  function commenceUnVerbe(verbe) {
    return dictionnaire && verbe.trim() !== '' && morvello.connait(verbe) === 'inconnu'
      && morvello.completions(verbe, 1).length > 0;
  }

  // A text the rules do not conjugate that a dictionary verb begins with.
  const inacheve = (verbe) => morvello.modele(verbe) === '' && commenceUnVerbe(verbe);

  function afficher(defiler) {
    const e = etatDesControles();
    if (morvello.modele(e.verbe) === '' && (enFrappe || commenceUnVerbe(e.verbe))) {
      attendreUnVerbe(e.verbe);
      return;
    }
    const options = { negation: e.negation, interrogation: e.interrogation, feminin: e.feminin };
    const requete = Object.assign({ personne: e.on ? 'on' : e.personne, temps: e.temps, mode: e.mode,
      voix: e.voix, pronom: e.pronom }, options);
    const cleTournure = Tournures.map(([nom]) => (e[nom] ? '1' : '0')).join('');
    const forme = morvello.flechir(e.verbe, requete);
    sortieForme.textContent = forme;
    sortieForme.classList.toggle('vide', forme === '');
    sortieForme.classList.remove('perime');
    noteLu.textContent = ceQuiEstLu(controles.verbe.value, e.verbe);

    zoneTableau.classList.remove('perime');
    if (!tableauAffiche || tableauAffiche.verbe !== e.verbe || tableauAffiche.pronom !== e.pronom
      || tableauAffiche.tournure !== cleTournure || zoneTableau.querySelector('.note-perime')) {
      const { racine, cases, pourquoi } = construireTableau(e.verbe, e.pronom, options);
      zoneTableau.replaceChildren(racine);
      tableauAffiche = { verbe: e.verbe, pronom: e.pronom, tournure: cleTournure, cases, choisie: null,
        pourquoi };
    }
    if (avisLien) avis.textContent = avisLien;
    else if (tableauAffiche.pourquoi) phrase(tableauAffiche.pourquoi, undefined, avis);
    else avis.textContent = typo(morvello.pourquoi(e.verbe, requete));
    const ancienne = tableauAffiche.choisie;
    if (ancienne) {
      ancienne.classList.remove('demandee');
      ancienne.removeAttribute('aria-current');
    }
    const pos = morvello.caseDemandee(e.verbe, e.pronom, e.personne, e.temps, e.mode, e.voix);
    const cellule = pos && tableauAffiche.cases[pos[0]] && tableauAffiche.cases[pos[0]][pos[1]]
      && tableauAffiche.cases[pos[0]][pos[1]][pos[2]] && tableauAffiche.cases[pos[0]][pos[1]][pos[2]][pos[3]];
    tableauAffiche.choisie = cellule || null;
    if (cellule) {
      cellule.classList.add('demandee');
      cellule.setAttribute('aria-current', 'true');
      if (defiler) montrer(cellule);
    }
  }

  // The live region speaks settled answers only: the form, or why there is
  // none (rather than its marker).
  function annoncer() {
    annonce.textContent = [noteLu.textContent, avis.textContent || sortieForme.textContent]
      .filter((t) => t).join(' ');
    titrer();
  }

  // The title names the verb and its form: « prendre — il a pris · Morvello ».
  function titrer() {
    const e = etatDesControles();
    const forme = sortieForme.classList.contains('perime') ? '' : sortieForme.textContent;
    document.title = e.verbe.trim() === '' ? 'Morvello — conjugaison des verbes français'
      : `${e.verbe}${forme && !avis.textContent ? ' — ' + forme : ''} · Morvello`;
  }

  // The verb field's text is a lookup: shown, noted in the history, spoken.
  // After a pause, only a verb makes a history entry: never a text being
  // typed (« ven »); Enter or leaving the field settle anything but that.
  function poser(parPause) {
    clearTimeout(attente);
    if (!enFrappe) return;
    enFrappe = false;
    afficher(false);
    const verbe = etatDesControles().verbe;
    const unVerbe = morvello.modele(verbe) !== '' || (dictionnaire && morvello.connait(verbe) !== 'inconnu');
    if (!inacheve(verbe) && (parPause !== true || unVerbe)) noter();
    annoncer();
  }

  function saisie() {
    avisLien = '';
    enFrappe = true;
    proposer();
    afficher(false);
    clearTimeout(attente);
    attente = setTimeout(() => poser(true), Pause);
  }

  function changement(defiler) {
    avisLien = '';
    poser();
    afficher(defiler);
    noter();
    annoncer();
  }

  function depuisAdresse(parler) {
    clearTimeout(attente);
    enFrappe = false;
    const { etat, refus } = lireFragment();
    avisLien = refus.length
      ? typo('Lien : ' + refus.join(', ') + ' non reconnu(s), valeur par défaut gardée.') : '';
    appliquer(etat);
    ouvrirCompletions(false);
    afficher(false);
    chercher();
    if (parler) annoncer();
    else titrer();
  }

  // The completion list under the verb field (a combobox's listbox): the
  // dictionary's infinitives that begin as the text, the most used first.
  function ouvrirCompletions(ouverte) {
    listeCompletions.hidden = !ouverte;
    controles.verbe.setAttribute('aria-expanded', String(ouverte));
    if (!ouverte) {
      active = -1;
      controles.verbe.removeAttribute('aria-activedescendant');
    }
  }

  function proposer() {
    const texte = controles.verbe.value;
    completions = dictionnaire && texte.trim() !== '' ? morvello.completions(texte, 8) : [];
    if (completions.length === 1 && completions[0] === texte) completions = [];
    listeCompletions.replaceChildren(...completions.map((verbe, i) => {
      const option = element('li', verbe);
      option.id = 'completion-' + i;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      // Chosen before the field loses the focus.
      option.addEventListener('mousedown', (ev) => {
        ev.preventDefault();
        choisirCompletion(i);
      });
      return option;
    }));
    active = -1;
    ouvrirCompletions(completions.length > 0 && document.activeElement === controles.verbe);
  }

  function marquer(i) {
    const options = listeCompletions.children;
    if (active >= 0 && options[active]) options[active].setAttribute('aria-selected', 'false');
    active = i;
    options[i].setAttribute('aria-selected', 'true');
    controles.verbe.setAttribute('aria-activedescendant', options[i].id);
    options[i].scrollIntoView({ block: 'nearest' });
  }

  function choisirCompletion(i) {
    controles.verbe.value = completions[i];
    ouvrirCompletions(false);
    enFrappe = true;
    poser();
  }

  function toucheVerbe(ev) {
    const ouverte = !listeCompletions.hidden;
    if (ev.key === 'ArrowDown' || ev.key === 'ArrowUp') {
      if (!ouverte) {
        proposer();
        if (listeCompletions.hidden) return;
      }
      ev.preventDefault();
      const n = completions.length;
      marquer(ev.key === 'ArrowDown' ? (active + 1) % n : (active - 1 + n) % n);
    } else if (ev.key === 'Enter' && ouverte && active >= 0) {
      ev.preventDefault();
      choisirCompletion(active);
    } else if (ev.key === 'Enter' && inacheve(etatDesControles().verbe)) {
      // A text not yet a verb: the first verb it may begin.
      ev.preventDefault();
      completions = morvello.completions(etatDesControles().verbe, 1);
      choisirCompletion(0);
    } else if (ev.key === 'Escape' && ouverte) {
      ev.preventDefault();
      ouvrirCompletions(false);
    }
  }

  // « Chercher une forme »: every verb and request that gives the text;
  // choosing one sets the request.
  function chercher() {
    const texte = champChercher.value;
    reponses.replaceChildren();
    nombreReponses.textContent = '';
    if (!dictionnaire || texte.trim() === '') return;
    const r = morvello.chercher(texte);
    const n = r.resultats.length;
    nombreReponses.textContent = n === 0 ? 'Aucune réponse.' : n === 1 ? 'Une réponse.' : `${n} réponses.`;
    if (r.resultats.length === 0) {
      const li = element('li');
      li.append(phrase(morvello.sansReponse(texte), 'sans-reponse'));
      reponses.append(li);
      return;
    }
    for (const resultat of r.resultats) {
      const bouton = element('button', resultat.ligne);
      bouton.type = 'button';
      bouton.addEventListener('click', () => choisirReponse(resultat));
      const li = element('li');
      li.append(bouton);
      reponses.append(li);
    }
  }

  function choisirReponse(resultat) {
    avisLien = '';
    poser();
    // What was read beside the request: « Ne me suis-je pas levée ? ».
    const etat = Object.assign(etatDesControles(), resultat.requete, {
      verbe: resultat.infinitif, pronom: controles.pronom.checked, on: false,
      negation: resultat.negation, interrogation: resultat.interrogation, feminin: resultat.feminin,
    });
    appliquer(etat);
    afficher(true);
    noter();
    annoncer();
  }

  function chargerDictionnaire() {
    morvello.chargerDictionnaire().then(() => {
      dictionnaire = true;
      champChercher.disabled = false;
      etatRecherche.textContent = typo('Par exemple « suis » ou « nous nous levons ».');
      tableauAffiche = null;
      afficher(false);
      chercher();
      document.body.dataset.dictionnaire = '1';
      performance.mark('morvello-dictionnaire');
    }, (erreur) => {
      etatRecherche.textContent = typo('Dictionnaire indisponible (' + erreur.message
        + ') : la conjugaison marche sans lui.');
      document.body.dataset.dictionnaire = 'erreur';
    });
  }

  function remplir(select, table) {
    table.forEach((libelle, i) => {
      const o = element('option', i === 0 ? '(vide)' : libelle);
      o.value = String(i);
      select.append(o);
    });
  }

  // Typing in a closed list selects the first label that begins with what
  // was typed, read as the command line reads labels: « passé c » is the
  // passé composé, « plus q » the plus-que-parfait.
  function typeAhead(liste) {
    const select = controles[liste];
    let tape = '';
    let fin = 0;
    select.addEventListener('keydown', (ev) => {
      if (ev.ctrlKey || ev.altKey || ev.metaKey || ev.key.length !== 1) return;
      const maintenant = Date.now();
      if (maintenant > fin) tape = '';
      if (ev.key === ' ' && tape === '') return;  // the space bar opens the list
      tape += ev.key;
      fin = maintenant + PauseListe;
      ev.preventDefault();
      const n = morvello.premierLibelle(Listes.indexOf(liste), tape);
      if (n >= 0 && String(n) !== select.value) {
        select.value = String(n);
        if (liste === 'personne') sujetOn = false;
        changement(true);
      }
    });
  }

  chargerMorvello().then((m) => {
    morvello = m;
    libelles = { personne: m.personnes, temps: m.temps, mode: m.modes, voix: m.voix };
    for (const liste of Listes) {
      remplir(controles[liste], libelles[liste]);
      controles[liste].addEventListener('change', () => {
        if (liste === 'personne') sujetOn = false;
        changement(true);
      });
      typeAhead(liste);
    }
    controles.verbe.addEventListener('input', saisie);
    controles.verbe.addEventListener('keydown', toucheVerbe);
    controles.verbe.addEventListener('blur', () => {
      ouvrirCompletions(false);
      poser();
    });
    champChercher.addEventListener('input', () => {
      chercher();
      history.replaceState(null, '', fragment(etatDesControles()));
    });
    for (const nom of ['pronom', ...Tournures.map(([n]) => n)]) {
      controles[nom].addEventListener('change', () => changement(false));
    }
    $('demande').addEventListener('submit', (ev) => {
      ev.preventDefault();
      poser();
    });
    window.addEventListener('popstate', () => depuisAdresse(true));
    window.addEventListener('hashchange', () => depuisAdresse(true));
    // The verb field: the focus at load with its text selected, and a
    // click that brings the focus or is the first selects it too, so that
    // typing replaces it.
    let avaitLeFocus = false;
    controles.verbe.addEventListener('mousedown', () => {
      avaitLeFocus = cliqueDeja && document.activeElement === controles.verbe;
    });
    // (On mouseup: the browser places the caret when the button is released.)
    controles.verbe.addEventListener('mouseup', (ev) => {
      if (!avaitLeFocus) {
        ev.preventDefault();
        controles.verbe.select();
      }
      cliqueDeja = true;
    });
    depuisAdresse(false);
    controles.verbe.focus();
    controles.verbe.select();
    document.body.dataset.pret = '1';
    performance.mark('morvello-premiere-forme');
    // The dictionary once the first form is on screen.
    requestAnimationFrame(() => setTimeout(chargerDictionnaire, 0));
  }).catch((erreur) => {
    sortieForme.textContent = '';
    avis.textContent = 'Le moteur n\'a pas pu être chargé : ' + (erreur && erreur.message ? erreur.message : String(erreur));
    document.body.dataset.pret = 'erreur';
  });
})();
