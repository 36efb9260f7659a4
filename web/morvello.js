// SPDX-License-Identifier: MIT
// Morvello's engine in JavaScript: loads the WebAssembly module (moteur.js,
// the wasm inlined) and gives the engine's functions with plain JS values.
// In Node: `const morvello = await require('morvello')();`
// In a page: <script src="moteur.js"></script><script src="morvello.js"></script>
// then `const morvello = await chargerMorvello();`.
(function (racine, fabrique) {
  if (typeof module === 'object' && module.exports) {
    module.exports = fabrique(require('./moteur.js'));
  } else {
    racine.chargerMorvello = fabrique(racine.creerMoteur);
  }
})(typeof self !== 'undefined' ? self : this, function (creerMoteur) {
  'use strict';

  const Min = -2147483648;
  const Max = 2147483647;

  // An index as the engine takes it (a C int): any integer is accepted, and
  // one beyond the 32-bit range is as far out of range as the nearest limit,
  // so it gets the same marker. Anything but an integer is a caller's error.
  function indice(n, nom) {
    if (typeof n !== 'number' || !Number.isInteger(n)) {
      throw new TypeError('morvello : ' + nom + ' doit être un nombre entier');
    }
    return n < Min ? Min : n > Max ? Max : n;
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

  function gele(objet) {
    for (const cle of Object.keys(objet)) Object.freeze(objet[cle]);
    return Object.freeze(objet);
  }

  return async function chargerMorvello(options) {
    const m = await creerMoteur(Object.assign({}, options));
    const libelles = gele(JSON.parse(m.libellesJson()));
    return Object.freeze({
      // Request labels; the index of a label is the value flechir takes, and
      // entry 0 of each list is a blank.
      personnes: libelles.personnes,
      temps: libelles.temps,
      modes: libelles.modes,
      voix: libelles.voix,
      // flechir('aimer', 1, 5, 1, 1, true) → "j'ai aimé"; "?" when the verb has
      // no class or is not text, "erreur" for a combination without a form,
      // "" when the verb lacks the form.
      flechir(verbe, personne, temps, mode, voix, pronom) {
        return m.flechir(verbeMoteur(verbe), indice(personne, 'personne'), indice(temps, 'temps'),
          indice(mode, 'mode'), indice(voix, 'voix'), Boolean(pronom));
      },
      // The whole table, the object `flechir --tableau --format json` writes.
      conjugue(verbe, pronom) {
        return JSON.parse(m.tableauJson(verbeMoteur(verbe), pronom === undefined ? true : Boolean(pronom)));
      },
      // Where a request's cell lies in conjugue(verbe, pronom): [voix, mode,
      // temps, case] indices into its arrays, or null.
      caseDemandee(verbe, pronom, personne, temps, mode, voix) {
        return JSON.parse(m.caseJson(verbeMoteur(verbe), Boolean(pronom), indice(personne, 'personne'),
          indice(temps, 'temps'), indice(mode, 'mode'), indice(voix, 'voix')));
      },
      // The infinitive the verb is conjugated like: modele('apprendre') →
      // "prendre"; "" for a verb without a class.
      modele(verbe) {
        return m.modele(verbeMoteur(verbe));
      },
    });
  };
});
