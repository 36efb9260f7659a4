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

  const encodeur = new TextEncoder();
  const decodeur = new TextDecoder();

  return async function chargerMorvello(options) {
    const m = await creerMoteur(Object.assign({}, options));
    const libelles = gele(JSON.parse(m.libellesJson()));

    // The one-form path. The engine keeps the last verb it was given,
    // classified: asking forms of the same verb one after the other sends
    // its text once.
    let dernier = null;  // the string the engine holds, or null
    function envoie(verbe) {
      if (typeof verbe === 'string' && bienForme(verbe)) {
        const place = verbe.length * 3;
        const adresse = m._MorvelloEntree(place);
        return encodeur.encodeInto(verbe, m.HEAPU8.subarray(adresse, adresse + place)).written;
      }
      const octets = verbeMoteur(verbe);
      m.HEAPU8.set(octets, m._MorvelloEntree(octets.length));
      return octets.length;
    }
    // The answer's UTF-8, read in place: short answers of one- and two-byte
    // characters (nearly all of them) without a TextDecoder call.
    function lit(adresse, n) {
      const h = m.HEAPU8;
      const fin = adresse + n;
      if (n > 64) return decodeur.decode(h.subarray(adresse, fin));
      let s = '';
      for (let i = adresse; i < fin;) {
        const c = h[i];
        if (c < 0x80) {
          s += String.fromCharCode(c);
          ++i;
        } else if (c >= 0xc2 && c < 0xe0 && i + 1 < fin && (h[i + 1] & 0xc0) === 0x80) {
          s += String.fromCharCode(((c & 0x1f) << 6) | (h[i + 1] & 0x3f));
          i += 2;
        } else {
          return decodeur.decode(h.subarray(adresse, fin));
        }
      }
      return s;
    }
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
        const p = indice(personne, 'personne');
        const t = indice(temps, 'temps');
        const mo = indice(mode, 'mode');
        const v = indice(voix, 'voix');
        let longueur = -1;
        if (typeof verbe !== 'string' || verbe !== dernier) {
          dernier = null;
          longueur = envoie(verbe);
          if (typeof verbe === 'string') dernier = verbe;
        }
        const adresse = m._MorvelloFlechir(longueur, p, t, mo, v, pronom ? 1 : 0);
        return lit(adresse, m._MorvelloLongueur());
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
