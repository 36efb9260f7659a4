// SPDX-License-Identifier: MIT
// The page: reads the controls, asks the engine, writes the form and the
// table. Every text from the user, the address or the engine reaches the
// page through textContent only. The request lives in the fragment
// (#verbe=se%20lever&personne=nous&temps=passé%20composé&mode=indicatif&voix=actif&pronom=1,
// and neg=1&int=1&fem=1 for a tournure), so a link opens it and the back
// button undoes a change.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const controles = {
    verbe: $('verbe'), personne: $('personne'), temps: $('temps'), mode: $('mode'),
    voix: $('voix'), pronom: $('pronom'),
    negation: $('negation'), interrogation: $('interrogation'), feminin: $('feminin'),
  };
  const sortieForme = $('forme');
  const avis = $('avis');
  const zoneTableau = $('tableau');
  const Listes = ['personne', 'temps', 'mode', 'voix'];
  const Defaut = {
    verbe: 'aimer', personne: 1, temps: 1, mode: 1, voix: 1, pronom: true,
    negation: false, interrogation: false, feminin: false,
  };
  // The check boxes of the tournure and their keys in the fragment.
  const Tournures = [['negation', 'neg'], ['interrogation', 'int'], ['feminin', 'fem']];
  const TitresVoix = ['', 'Voix active', 'Voix passive'];

  let morvello = null;
  let libelles = null;        // per list, the labels the engine uses
  let tableauAffiche = null;  // {verbe, pronom, cases} of the table on screen
  let saisieEnCours = false;  // the last history entry was made by typing the verb

  const majuscule = (s) => (s ? s[0].toUpperCase() + s.slice(1) : s);
  function element(nom, texte, classe) {
    const e = document.createElement(nom);
    if (texte !== undefined) e.textContent = texte;
    if (classe) e.className = classe;
    return e;
  }

  // An index from the address: its decimal number, or its label as the
  // command line takes it ("nous", "passé composé").
  function indiceDe(liste, texte) {
    const table = libelles[liste];
    if (/^[0-9]{1,3}$/.test(texte)) {
      const n = Number(texte);
      return n < table.length ? n : null;
    }
    const i = table.indexOf(texte);
    if (i >= 1) return i;
    if (liste === 'temps' && (texte === 'passé composé' || texte === 'passé')) return 5;
    return null;
  }

  function lireFragment() {
    const etat = Object.assign({}, Defaut);
    const refus = [];
    const p = new URLSearchParams(location.hash.slice(1));
    if (p.has('verbe')) etat.verbe = p.get('verbe');
    for (const liste of Listes) {
      if (!p.has(liste)) continue;
      const n = indiceDe(liste, p.get(liste));
      if (n === null) refus.push(`${liste} « ${p.get(liste)} »`);
      else etat[liste] = n;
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
    const etat = { verbe: controles.verbe.value, pronom: controles.pronom.checked };
    for (const liste of Listes) etat[liste] = Number(controles[liste].value);
    for (const [nom] of Tournures) etat[nom] = controles[nom].checked;
    return etat;
  }

  function appliquer(etat) {
    controles.verbe.value = etat.verbe;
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
      morceaux.push(liste + '=' + composant(libelle));
    }
    morceaux.push('pronom=' + (etat.pronom ? '1' : '0'));
    // A tournure shows in the address only when asked: older links stay as they were.
    for (const [nom, cle] of Tournures) if (etat[nom]) morceaux.push(cle + '=1');
    return '#' + morceaux.join('&');
  }

  // One history entry per change; the keystrokes of one spell of typing
  // make one entry, so the back button undoes the word, not each letter.
  function noter(parSaisie) {
    const adresse = fragment(etatDesControles());
    if (adresse !== location.hash) {
      if (parSaisie && saisieEnCours) history.replaceState(null, '', adresse);
      else history.pushState(null, '', adresse);
    }
    saisieEnCours = parSaisie;
  }

  function construireTableau(verbe, pronom, options) {
    const t = morvello.conjugue(verbe, pronom, options);
    const cases = [];
    const racine = document.createDocumentFragment();
    racine.append(element('h2', t.verbe, 'verbe-tableau'));
    if (!t.connu) {
      racine.append(element('p', t.message, 'inconnu'));
      return { racine, cases };
    }
    const entete = element('p', 'Auxiliaire : ', 'entete');
    entete.append(element('b', t.auxiliaire), '. Se conjugue comme ', element('i', t.modele), '.');
    racine.append(entete);
    t.voix.forEach((v, iv) => {
      const section = element('section', undefined, 'voix');
      section.append(element('h3', TitresVoix[v.indice] || majuscule(v.voix)));
      if (v.absence !== null) section.append(element('p', v.absence, 'absente'));
      cases[iv] = [];
      v.modes.forEach((m, im) => {
        section.append(element('h4', majuscule(m.mode)));
        const bloc = element('div', undefined, 'mode');
        cases[iv][im] = [];
        m.temps.forEach((tt, it) => {
          const table = element('table', undefined, 'temps');
          table.append(element('caption', majuscule(tt.temps)));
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
          bloc.append(table);
        });
        section.append(bloc);
      });
      racine.append(section);
    });
    return { racine, cases };
  }

  function message(forme, e) {
    if (forme === '?') return 'Verbe inconnu, ou combinaison sans règle.';
    if (forme === 'erreur') return 'Cette combinaison n\'a pas de forme.';
    if (forme === '' && e.interrogation && e.mode !== 1 && e.mode !== 3) {
      return 'Seuls l\'indicatif et le conditionnel ont une forme interrogative.';
    }
    if (forme === '') return 'Ce verbe n\'a pas cette forme.';
    return '';
  }

  function afficher(defiler) {
    const e = etatDesControles();
    const options = { negation: e.negation, interrogation: e.interrogation, feminin: e.feminin };
    const cleTournure = Tournures.map(([nom]) => (e[nom] ? '1' : '0')).join('');
    const forme = morvello.flechir(e.verbe, e.personne, e.temps, e.mode, e.voix, e.pronom, options);
    sortieForme.textContent = forme;
    sortieForme.classList.toggle('vide', forme === '');
    avis.textContent = message(forme, e);

    if (!tableauAffiche || tableauAffiche.verbe !== e.verbe || tableauAffiche.pronom !== e.pronom
      || tableauAffiche.tournure !== cleTournure) {
      const { racine, cases } = construireTableau(e.verbe, e.pronom, options);
      zoneTableau.replaceChildren(racine);
      tableauAffiche = { verbe: e.verbe, pronom: e.pronom, tournure: cleTournure, cases, choisie: null };
    }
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
      if (defiler) cellule.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  }

  function depuisAdresse() {
    const { etat, refus } = lireFragment();
    appliquer(etat);
    saisieEnCours = false;
    afficher(false);
    if (refus.length) {
      avis.textContent = 'Lien : ' + refus.join(', ') + ' non reconnu(s), valeur par défaut gardée.';
    }
  }

  function remplir(select, table) {
    table.forEach((libelle, i) => {
      const o = element('option', i === 0 ? '(vide)' : libelle);
      o.value = String(i);
      select.append(o);
    });
  }

  chargerMorvello().then((m) => {
    morvello = m;
    libelles = { personne: m.personnes, temps: m.temps, mode: m.modes, voix: m.voix };
    for (const liste of Listes) remplir(controles[liste], libelles[liste]);
    controles.verbe.addEventListener('input', () => { afficher(false); noter(true); });
    for (const liste of Listes) {
      controles[liste].addEventListener('change', () => { afficher(true); noter(false); });
    }
    for (const nom of ['pronom', ...Tournures.map(([n]) => n)]) {
      controles[nom].addEventListener('change', () => { afficher(false); noter(false); });
    }
    $('demande').addEventListener('submit', (ev) => ev.preventDefault());
    window.addEventListener('popstate', depuisAdresse);
    window.addEventListener('hashchange', depuisAdresse);
    depuisAdresse();
    document.body.dataset.pret = '1';
  }).catch((erreur) => {
    sortieForme.textContent = '';
    avis.textContent = 'Le moteur n\'a pas pu être chargé : ' + (erreur && erreur.message ? erreur.message : String(erreur));
    document.body.dataset.pret = 'erreur';
  });
})();
