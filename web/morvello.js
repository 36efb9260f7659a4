// SPDX-License-Identifier: MIT
// Morvello's engine in JavaScript: loads the WebAssembly module (moteur.js,
// the wasm inlined) and gives the engine's functions with plain JS values.
// In Node: `require('morvello')().then((morvello) => ...)`
// In a page: <script src="moteur.js"></script><script src="morvello.js"></script>
// then `const morvello = await chargerMorvello();`.
// The dictionary's index image comes beside them, folded (web/image.h) and
// gzipped: lexique.bin in the package, read from the disk; lexique.js
// beside the page, the same bytes in base64, loaded as a script (a page
// opened from file:// may not fetch a file). The verb frequencies likewise:
// frequences-verbes.tsv read from the disk, frequences-verbes.js in a page;
// without them the dictionary's verbs come in alphabetical order.
(function (racine, fabrique) {
  if (typeof module === 'object' && module.exports) {
    const zlib = require('zlib');
    const degonfle = (gz) => {
      try {
        return Promise.resolve(new Uint8Array(zlib.gunzipSync(gz)));
      } catch (e) {
        return Promise.reject(new Error('morvello : image du dictionnaire illisible (' + e.message + ')'));
      }
    };
    const lireImage = () => new Promise((resolu, refuse) => {
      require('fs').readFile(require('path').join(__dirname, 'lexique.bin'), (erreur, octets) => {
        if (erreur) refuse(new Error('morvello : lexique.bin illisible (' + erreur.code + ')'));
        else resolu(new Uint8Array(octets.buffer, octets.byteOffset, octets.length));
      });
    });
    // The verb frequencies, "" without the file (the verbs then come in
    // alphabetical order).
    const lireFrequences = () => new Promise((resolu) => {
      require('fs').readFile(require('path').join(__dirname, 'frequences-verbes.tsv'), 'utf8',
        (erreur, texte) => resolu(erreur ? '' : texte));
    });
    module.exports = fabrique(require('./moteur.js'), lireImage, degonfle, lireFrequences);
    // `import morvello from 'morvello'` compiled by TypeScript without
    // esModuleInterop reads the export's "default".
    module.exports.default = module.exports;
  } else {
    const script = typeof document !== 'undefined' && document.currentScript;
    const base = script ? script.src : racine.location.href;
    // A file shipped beside this one as a script that sets `variable` on
    // the global object (a page opened from file:// may load a script but
    // not fetch a file): its value, taken off the global object.
    const litScript = (nom, variable, contenu) => new Promise((resolu, refuse) => {
      const element = document.createElement('script');
      element.src = new URL(nom, base).href;
      element.onload = () => {
        const valeur = racine[variable];
        delete racine[variable];
        element.remove();
        if (typeof valeur !== 'string') refuse(new Error(nom + ' ne contient pas ' + contenu));
        else resolu(valeur);
      };
      element.onerror = () => {
        element.remove();
        refuse(new Error(nom + ' introuvable'));
      };
      document.head.append(element);
    });
    const lireImage = () => litScript('lexique.js', 'morvelloDictionnaire', 'le dictionnaire').then((base64) => {
      const binaire = atob(base64);
      const octets = new Uint8Array(binaire.length);
      for (let i = 0; i < binaire.length; ++i) octets[i] = binaire.charCodeAt(i);
      return octets;
    });
    const lireFrequences = () => litScript('frequences-verbes.js', 'morvelloFrequences', 'les fréquences').catch(() => '');
    const degonfle = (gz) => {
      if (typeof DecompressionStream !== 'function') {
        return Promise.reject(new Error('ce navigateur ne sait pas décompresser le dictionnaire'));
      }
      const flux = new Blob([gz]).stream().pipeThrough(new DecompressionStream('gzip'));
      return new Response(flux).arrayBuffer().then((b) => new Uint8Array(b));
    };
    racine.chargerMorvello = fabrique(racine.creerMoteur, lireImage, degonfle, lireFrequences);
  }
})(typeof self !== 'undefined' ? self : this, function (creerMoteur, lireImage, degonfle, lireFrequences) {
  'use strict';

  const Champs = ['personne', 'temps', 'mode', 'voix'];
  const ClesTournure = ['negation', 'interrogation', 'feminin'];
  // The fields of a request object and the tournure's flags.
  const ClesDemande = new Set(Champs.concat(['pronom'], ClesTournure));
  // What the engine's sujet() answers for "elle", "elles" and "on" (1 to 3),
  // as flechir -p takes them.
  const Sujets = [null, { personne: 3, feminin: true, on: false },
    { personne: 6, feminin: true, on: false }, { personne: 3, feminin: false, on: true }];

  // How a value is named in a message: « non », « undefined ».
  function nomme(valeur) {
    try {
      return String(valeur);
    } catch (e) {
      return typeof valeur;
    }
  }

  // A flag: true or false, and nothing else (`defaut` when it is left out
  // and may be).
  function booleen(nom, valeur, defaut) {
    if (valeur === true || valeur === false) return valeur;
    if (valeur === undefined && defaut !== undefined) return defaut;
    throw new TypeError(nom + ' : « ' + nomme(valeur) + ' » au lieu de true ou false');
  }
  const pronomDe = (valeur, defaut) => booleen('pronom', valeur, defaut);

  // An object's own keys, each one of `cles`.
  function clesConnues(objet, cles, ou) {
    for (const cle of Object.keys(objet)) {
      if (!cles.has(cle)) throw new TypeError('morvello : champ inconnu « ' + cle + ' » dans ' + ou);
    }
  }

  const bienForme =
    typeof String.prototype.isWellFormed === 'function'
      ? (s) => s.isWellFormed()
      : (s) => !/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?:^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(s);

  // A JS string is UTF-16: it maps to UTF-8 except for a lone surrogate,
  // which no UTF-8 text can hold. Such a string goes to the engine as the
  // bytes a lone surrogate would take (ED A0 80...), which are not UTF-8,
  // so the engine answers it as any text that is not UTF-8: "?". A Uint8Array
  // goes as its bytes, unchanged.
  function verbeMoteur(verbe) {
    if (verbe instanceof Uint8Array) return verbe;
    if (typeof verbe !== 'string') throw new TypeError('morvello : le verbe doit être une chaîne');
    if (bienForme(verbe)) return verbe;
    const octets = [];
    for (const c of verbe) {
      const u = c.codePointAt(0);
      if (u < 0x80) octets.push(u);
      else if (u < 0x800) octets.push(0xc0 | (u >> 6), 0x80 | (u & 0x3f));
      else if (u < 0x10000) {
        octets.push(0xe0 | (u >> 12), 0x80 | ((u >> 6) & 0x3f), 0x80 | (u & 0x3f));
      } else {
        octets.push(0xf0 | (u >> 18), 0x80 | ((u >> 12) & 0x3f), 0x80 | ((u >> 6) & 0x3f),
          0x80 | (u & 0x3f));
      }
    }
    return new Uint8Array(octets);
  }

  // The flags of a tournure, {negation, interrogation, feminin}, read from
  // `objet` (each false when left out), and on: false.
  function flags(objet) {
    return {
      negation: booleen('negation', objet.negation, false),
      interrogation: booleen('interrogation', objet.interrogation, false),
      feminin: booleen('feminin', objet.feminin, false),
      on: false,
    };
  }
  const ClesOptions = new Set(ClesTournure);
  // The options argument: a tournure's flags and no other key.
  function tournure(options) {
    if (options === undefined || options === null) return flags({});
    if (typeof options !== 'object') throw new TypeError('morvello : les options doivent être un objet');
    clesConnues(options, ClesOptions, 'les options');
    return flags(options);
  }

  function gele(objet) {
    for (const cle of Object.keys(objet)) Object.freeze(objet[cle]);
    return Object.freeze(objet);
  }

  const encodeur = new TextEncoder();
  const decodeur = new TextDecoder();

  return async function chargerMorvello() {
    // The runtime's exit throws rather than end the process or set its
    // exit code.
    const m = await creerMoteur({
      quit(statut, erreur) {
        throw erreur instanceof Error ? erreur : new Error('morvello : le moteur s\'est arrêté (' + statut + ')');
      },
    });
    const libelles = gele(JSON.parse(m.libellesJson()));
    const derniers = [libelles.personnes.length - 1, libelles.temps.length - 1,
      libelles.modes.length - 1, libelles.voix.length - 1];

    // Field k of a request (Champs[k]): an index of its list, or with
    // `libelle` also a label as flechir takes it ("nous", "passé composé",
    // "PASSE COMPOSE", "futur simple"). An index out of range or an unknown
    // label throws a RangeError with flechir's message.
    function indice(k, valeur, libelle) {
      if ((valeur | 0) === valeur && valeur >= 0 && valeur <= derniers[k]) return valeur;
      if (typeof valeur === 'number' && Number.isInteger(valeur)) {
        throw new RangeError(m.horsLimites(k, valeur));
      }
      if (libelle && typeof valeur === 'string') {
        const n = m.litChamp(k, valeur);
        if (n >= 0) return n;
        throw new RangeError(m.erreurChamp(k, valeur));
      }
      throw new TypeError('morvello : ' + Champs[k] + ' doit être un nombre entier' +
        (libelle ? ' ou un libellé' : ''));
    }

    // A request object {personne, temps, mode, voix, pronom, negation,
    // interrogation, feminin}, each field optional (je, présent, indicatif,
    // actif, with the pronoun, no tournure), as the positional arguments.
    // The person also takes "elle", "elles" and "on" as flechir -p does:
    // persons 3 and 6 in the feminine, person 3 said "on".
    function demande(objet) {
      if (typeof objet !== 'object' || objet === null) {
        throw new TypeError('morvello : la demande doit être un objet');
      }
      clesConnues(objet, ClesDemande, 'la demande');
      const t = flags(objet);
      const sujet = typeof objet.personne === 'string' ? Sujets[m.sujet(objet.personne)] : null;
      const d = [1, 1, 1, 1].map((defaut, k) => (objet[Champs[k]] === undefined ? defaut
        : k === 0 && sujet ? sujet.personne : indice(k, objet[Champs[k]], true)));
      if (sujet) {
        t.feminin = t.feminin || sujet.feminin;
        t.on = sujet.on;
      }
      return { indices: d, pronom: pronomDe(objet.pronom, true), tournure: t };
    }
    // The list a label is looked up in: 0 to 3.
    function liste(n) {
      if (!Number.isInteger(n)) throw new TypeError('morvello : liste : « ' + nomme(n) + ' » au lieu de 0, 1, 2 ou 3');
      if (n < 0 || n > 3) throw new RangeError('morvello : liste inconnue : « ' + n + ' » (0 personne, 1 temps, 2 mode, 3 voix)');
      return n;
    }

    // The one-form path. The engine keeps the last verb it was given,
    // classified: asking forms of the same verb one after the other sends
    // its text once. Its exports and views of its memory are kept here
    // rather than looked up on the module at every call; a view whose memory
    // has grown is detached (its length is 0) and is taken again. An export
    // of the module is a stub until its first call, which puts the bare wasm
    // function in its place: each is called once (an empty verb, "?")
    // before it is kept.
    m._MorvelloEntree(0);
    m._MorvelloFlechir(0, 0, 0, 0, 0, 0);
    m._MorvelloOctets();
    const entree = m._MorvelloEntree;
    const flechirMoteur = m._MorvelloFlechir;
    const octetsReponse = m._MorvelloOctets;
    const adresseUnites = m._MorvelloUnites();
    let octets;  // the whole memory
    let unites;  // the answer's UTF-16 code units
    function vues() {
      octets = m.HEAPU8;
      unites = new Uint16Array(octets.buffer, adresseUnites, 64);
    }
    vues();
    let dernier = null;  // the string the engine holds, or null
    function envoie(verbe) {
      if (typeof verbe === 'string' && bienForme(verbe)) {
        const place = verbe.length * 3;
        const adresse = entree(place);
        if (octets.length === 0) vues();
        return encodeur.encodeInto(verbe, octets.subarray(adresse, adresse + place)).written;
      }
      const texte = verbeMoteur(verbe);
      const adresse = entree(texte.length);
      if (octets.length === 0) vues();
      octets.set(texte, adresse);
      return texte.length;
    }
    // The answer from what MorvelloFlechir returned (liaisons.cpp): k code
    // units made into a string by String.fromCharCode, one call for up to 16
    // characters (nearly all forms) and eight characters a call beyond, far
    // fewer strings to make than one a character and cheaper than a
    // TextDecoder call; or, for the rare answer the engine leaves undecoded,
    // its bytes through the TextDecoder.
    const car = String.fromCharCode;
    function lit(k) {
      if (unites.length === 0) vues();
      if (k < 0) {
        const adresse = octetsReponse();
        return decodeur.decode(octets.subarray(adresse, adresse - 1 - k));
      }
      const u = unites;
      if (k > 16) {
        let s = '';
        let i = 0;
        for (; i + 8 <= k; i += 8) {
          s += car(u[i], u[i + 1], u[i + 2], u[i + 3], u[i + 4], u[i + 5], u[i + 6], u[i + 7]);
        }
        for (; i < k; ++i) s += car(u[i]);
        return s;
      }
      switch (k) {
        case 0: return '';
        case 1: return car(u[0]);
        case 2: return car(u[0], u[1]);
        case 3: return car(u[0], u[1], u[2]);
        case 4: return car(u[0], u[1], u[2], u[3]);
        case 5: return car(u[0], u[1], u[2], u[3], u[4]);
        case 6: return car(u[0], u[1], u[2], u[3], u[4], u[5]);
        case 7: return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6]);
        case 8: return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7]);
        case 9: return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8]);
        case 10: return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9]);
        case 11: return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10]);
        case 12:
          return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11]);
        case 13:
          return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11],
            u[12]);
        case 14:
          return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11],
            u[12], u[13]);
        case 15:
          return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11],
            u[12], u[13], u[14]);
        default:
          return car(u[0], u[1], u[2], u[3], u[4], u[5], u[6], u[7], u[8], u[9], u[10], u[11],
            u[12], u[13], u[14], u[15]);
      }
    }
    // One form by checked indices, through the one-form path.
    function forme(verbe, p, t, mo, v, pronom) {
      let longueur = -1;
      if (typeof verbe !== 'string' || verbe !== dernier) {
        dernier = null;
        longueur = envoie(verbe);
        if (typeof verbe === 'string') dernier = verbe;
      }
      return lit(flechirMoteur(longueur, p, t, mo, v, pronom ? 1 : 0));
    }
    function flechirIndices(verbe, p, t, mo, v, pronom, o) {
      if (o.negation || o.interrogation || o.feminin || o.on) {
        return m.tourner(verbeMoteur(verbe), p, t, mo, v, pronom, o.negation, o.interrogation,
          o.feminin, o.on);
      }
      return forme(verbe, p, t, mo, v, pronom);
    }
    const [dernierePersonne, dernierTemps, dernierMode, derniereVoix] = derniers;

    // The dictionary: loaded once, on demand.
    let dictionnaire = null;  // the promise of its loading
    let dictionnairePret = false;
    function charge(octets) {
      const place = m._MorvelloPlaceDictionnaire(octets.length);  // may grow the memory
      m.HEAPU8.set(octets, place);
      const erreur = m.chargeDictionnaire();
      if (erreur) throw new Error('morvello : ' + erreur);
      dictionnairePret = true;
    }
    function avecDictionnaire() {
      if (!dictionnairePret) {
        throw new Error('morvello : le dictionnaire n\'est pas chargé (await chargerDictionnaire())');
      }
    }
    function entier(n, defaut, nom) {
      if (n === undefined) return defaut;
      if (!Number.isInteger(n) || n < 0) throw new TypeError('morvello : ' + nom + ' doit être un entier positif');
      return Math.min(n, 1000);
    }

    return Object.freeze({
      // Loads the dictionary: its index image, shipped beside the module
      // (or given as the bytes of such a file). Once it is loaded, chercher,
      // suggestions, completions, connait and verbes answer, and pourquoi
      // says what the dictionary knows of an unknown verb.
      chargerDictionnaire(octets) {
        if (!dictionnaire) {
          // The verb frequencies rank the dictionary's answers: read with
          // the image, put in place before it is loaded.
          const frequences = lireFrequences();
          dictionnaire = (octets === undefined ? lireImage() : Promise.resolve(octets))
            .then((gz) => {
              if (!(gz instanceof Uint8Array)) throw new TypeError('morvello : l\'image du dictionnaire doit être un Uint8Array');
              return degonfle(gz);
            })
            .then((image) => frequences.then((tsv) => {
              m.chargeFrequences(tsv);
              charge(image);
            }));
          dictionnaire.catch(() => { dictionnaire = null; });
        }
        return dictionnaire;
      },
      get dictionnaireCharge() {
        return dictionnairePret;
      },
      // Every reading of a conjugated form, as `flechir --chercher --format
      // json` gives it, each with its request as indices (requete) and its
      // line as the window lists it (ligne); suggestions for a form without
      // an answer or that reads as an infinitive.
      chercher(forme) {
        avecDictionnaire();
        const [reponse, requetes] = JSON.parse(m.chercherJson(String(forme)));
        reponse.resultats.forEach((r, i) => {
          const [personne, temps, mode, voix, pronom, ligne] = requetes[i];
          Object.defineProperty(r, 'requete', { value: { personne, temps, mode, voix, pronom }, enumerable: false });
          Object.defineProperty(r, 'ligne', { value: ligne, enumerable: false });
        });
        return reponse;
      },
      // What the window lists under the search when no verb gives the form:
      // the sentence, and verbs to offer, as pieces [{texte}, {verbe}…].
      sansReponse(forme) {
        avecDictionnaire();
        return JSON.parse(m.chercherJson(String(forme)))[2];
      },
      // Up to `max` dictionary verbs close to `verbe`, best first (the
      // verbs most used first): suggestions('mangre') → ['manger', …].
      suggestions(verbe, max) {
        avecDictionnaire();
        return JSON.parse(m.suggestionsJson(String(verbe), entier(max, 5, 'max')));
      },
      // Up to `max` infinitives that begin with `debut`, blind to accents
      // and capitals, the most used first.
      completions(debut, max) {
        avecDictionnaire();
        return JSON.parse(m.completionsJson(String(debut), entier(max, 10, 'max')));
      },
      // Whether the dictionary knows `verbe` as typed: 'inconnu', 'conjugue'
      // (a verb the rules conjugate as typed) or 'non-conjugue' (rompre,
      // connaitre).
      connait(verbe) {
        avecDictionnaire();
        return ['inconnu', 'conjugue', 'non-conjugue'][m.connait(verbeMoteur(verbe))];
      },
      // The dictionary's verbs, as `flechir --verbes --format json` writes them.
      verbes() {
        avecDictionnaire();
        return JSON.parse(m.verbesJson());
      },
      // What the dictionary adds to the table of `verbe` (the window's
      // sentences), as pieces [{texte}, {verbe}…] whose verbs are offered;
      // null when there is nothing to say or no dictionary.
      phraseTableau(verbe) {
        return JSON.parse(m.phraseTableauJson(verbeMoteur(verbe)));
      },
      // Request labels; the index of a label is the value flechir takes, and
      // entry 0 of each list is a blank.
      personnes: libelles.personnes,
      temps: libelles.temps,
      modes: libelles.modes,
      voix: libelles.voix,
      // flechir('aimer', 1, 5, 1, 1, true) → "j'ai aimé"; "?" when the verb has
      // no class or is not text, "erreur" for a combination without a form,
      // "" when the verb lacks the form.
      flechir(verbe, personne, temps, mode, voix, pronom, options) {
        // The usual call, checked in one line: four indices of their lists,
        // a boolean, no tournure. (x >>> 0) <= n is 0 <= x <= n for an integer.
        if ((personne | 0) === personne && personne >>> 0 <= dernierePersonne && (temps | 0) === temps
          && temps >>> 0 <= dernierTemps && (mode | 0) === mode && mode >>> 0 <= dernierMode
          && (voix | 0) === voix && voix >>> 0 <= derniereVoix && (pronom === true || pronom === false)
          && options === undefined) {
          return forme(verbe, personne, temps, mode, voix, pronom);
        }
        if ((typeof personne === 'object' && personne !== null)
          || (personne === undefined && arguments.length <= 2)) {
          if (options !== undefined || temps !== undefined) {
            throw new TypeError('morvello : une demande en objet vient seule après le verbe');
          }
          const d = demande(personne === undefined ? {} : personne);
          return flechirIndices(verbe, d.indices[0], d.indices[1], d.indices[2], d.indices[3],
            d.pronom, d.tournure);
        }
        return flechirIndices(verbe, indice(0, personne), indice(1, temps), indice(2, mode),
          indice(3, voix), pronomDe(pronom), tournure(options));
      },
      // Why a request answers no form, in one French sentence ("" for a
      // form): pourquoi('aimer', {mode: 'gérondif'}) → "Les règles de
      // Morvello ne donnent pas de gérondif."
      pourquoi(verbe, requete) {
        const d = demande(requete === undefined ? {} : requete);
        const o = d.tournure;
        return m.pourquoi(verbeMoteur(verbe), d.indices[0], d.indices[1], d.indices[2], d.indices[3],
          d.pronom, o.negation, o.interrogation, o.feminin, o.on);
      },
      // The index a label names in a list (0 personne, 1 temps, 2 mode,
      // 3 voix) as flechir reads it, or -1: libelle(1, 'Passé Composé') → 5.
      libelle(n, texte) {
        return m.litChamp(liste(n), String(texte));
      },
      // A person as flechir -p reads one: an index, a label, or "elle",
      // "elles", "on"; {personne, feminin, on}, or null when it names none.
      litPersonne(texte) {
        const sujet = Sujets[m.sujet(String(texte))];
        if (sujet) return Object.assign({}, sujet);
        const n = m.litChamp(0, String(texte));
        return n >= 0 ? { personne: n, feminin: false, on: false } : null;
      },
      // A text as the dictionary reads it: small letters, one blank between
      // words and none at the ends, the typographic apostrophe straightened:
      // normalise(' S’Asseoir ') → "s'asseoir".
      normalise(texte) {
        return m.normalise(verbeMoteur(texte));
      },
      // What a list selects when its labels are typed: the first label that
      // begins with `debut`, read as libelle reads one; -1 when none does.
      premierLibelle(n, debut) {
        return m.premierLibelle(liste(n), String(debut));
      },
      // The whole table, the object `flechir --tableau --format json` writes.
      // With options {negation, interrogation, feminin}, the form or the
      // table in that tournure (flechir --negation --interrogation --feminin).
      conjugue(verbe, pronom, options) {
        const p = pronomDe(pronom, true);
        const o = tournure(options);
        if (o.negation || o.interrogation || o.feminin) {
          return JSON.parse(m.tableauTourneJson(verbeMoteur(verbe), p, o.negation, o.interrogation,
            o.feminin));
        }
        return JSON.parse(m.tableauJson(verbeMoteur(verbe), p));
      },
      // Where a request's cell lies in conjugue(verbe, pronom): [voix, mode,
      // temps, case] indices into its arrays, or null.
      caseDemandee(verbe, pronom, personne, temps, mode, voix) {
        return JSON.parse(m.caseJson(verbeMoteur(verbe), pronomDe(pronom), indice(0, personne),
          indice(1, temps), indice(2, mode), indice(3, voix)));
      },
      // The infinitive the verb is conjugated like: modele('apprendre') →
      // "prendre"; "" for a verb without a class.
      modele(verbe) {
        return m.modele(verbeMoteur(verbe));
      },
    });
  };
});
