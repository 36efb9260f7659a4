// SPDX-License-Identifier: MIT
// The WebAssembly module answers as the native engine, byte for byte:
//  1. random requests (odd verbs: capitals, blanks, "se "/"s'", control
//     characters, bits of words) against `flechir --lot`;
//  2. what --lot refuses to read (bytes that are not UTF-8, lone surrogates,
//     tabs and newlines in the verb) against the native engine called
//     directly (reference.cpp); indices out of range throw a RangeError
//     with flechir's message;
//  4. the dictionary (its shipped image): `flechir --chercher --format
//     json` over 10,000 forms (the rules' and the dictionary's, with and
//     without pronouns, in capitals, damaged), suggestions for 300 damaged
//     infinitives, and `flechir --verbes --format json`;
//  3. whole tables, with and without pronouns, against
//     `flechir --tableau --format json` (which writes nothing for a verb
//     without a table, the module an object that says so).
// usage: node memes-reponses.js FLECHIR REFERENCE PAQUET [REQUETES]
// (GRAINE=n picks another random sequence.)
'use strict';
const { execFileSync, spawnSync } = require('child_process');
const path = require('path');

const [flechir, reference, paquet, nombreTexte] = process.argv.slice(2);
if (!flechir || !reference || !paquet) {
  console.error('usage : node memes-reponses.js FLECHIR REFERENCE PAQUET [REQUETES]');
  process.exit(2);
}
const nombre = Number(nombreTexte || 150000);
const graine = Number(process.env.GRAINE || 16);

// The lines of `flechir ARGS` over `verbes` (one a line), exit status 0, or
// 1 when some verb had no table. The rules' own tables: with a dictionary,
// flechir says of a verb the rules do not know whether the dictionary knows
// it, which the module (rules only) does not; a path that cannot exist
// keeps it out.
function tableauxJson(args, verbes) {
  const sansDictionnaire = Object.assign({}, process.env, { MORVELLO_DICTIONNAIRE: '/nonexistent/fr_FR' });
  const r = spawnSync(flechir, args, {
    input: verbes.join('\n') + '\n', maxBuffer: 1 << 30, env: sansDictionnaire,
    stdio: ['pipe', 'pipe', 'ignore'],
  });
  if (r.status !== 0 && r.status !== 1) throw new Error(`flechir ${args.join(' ')} : code ${r.status}`);
  return r.stdout.toString('latin1').split('\n');
}

// mulberry32: a small seeded generator, so a failure can be replayed.
let etat = graine >>> 0;
function aleatoire() {
  etat = (etat + 0x6d2b79f5) >>> 0;
  let t = etat;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const entier = (n) => Math.floor(aleatoire() * n);
const choix = (liste) => liste[entier(liste.length)];

// Infinitives of every family and of the word lists, then the Lefff's verbs
// when the tools are installed.
const infinitifs = `aimer acheter geler appeler jeter céder créer manger placer payer envoyer
  aller être avoir finir haïr sortir partir courir mourir venir tenir acquérir ouvrir cueillir
  assaillir fuir bouillir vêtir faillir ouïr gésir recevoir voir pourvoir savoir devoir pouvoir
  mouvoir pleuvoir falloir valoir vouloir asseoir surseoir choir rendre prendre battre mettre
  rompre vaincre coudre moudre résoudre peindre joindre craindre absoudre suivre vivre lire
  dire rire écrire frire confire suffire conduire boire croire traire clore conclure naître
  paître connaître croître accroître plaire taire faire maudire bruire circoncire inclure
  abstraire exclure apprendre revoir prévoir décéder démanteler haleter racheter dépecer
  mouvoir émouvoir promouvoir échoir déchoir accueillir défaillir asservir aillir rassir
  arriver entrer monter descendre rester retourner tomber devenir parvenir revenir`.split(/\s+/);
let lefff = [];
try {
  lefff = Object.keys(require('french-verbs-lefff/dist/conjugations.json'));
} catch (e) {
  console.log('(french-verbs-lefff absent : verbes de la liste interne seulement)');
}
const verbes = infinitifs.concat(lefff);

const blancs = [' ', '  ', '\u00a0', '\t'];
const bizarres = ['\u0000', '\u0001', '\u001b', '\u007f', '\u0085', '\u2028', 'é', 'Œ', 'ß',
  '\u0301', '😀', '\ufeff', '"', '\\', "'", '’', '<', '&'];

// An infinitive as a user might type it.
function verbeBizarre() {
  let v = choix(verbes);
  const r = aleatoire();
  if (r < 0.1) v = v.toUpperCase();
  else if (r < 0.15) v = v[0].toUpperCase() + v.slice(1);
  else if (r < 0.2) v = [...v].map((c) => (aleatoire() < 0.5 ? c.toUpperCase() : c)).join('');
  const p = aleatoire();
  if (p < 0.12) v = 'se ' + v;
  else if (p < 0.2) v = "s'" + v;
  else if (p < 0.23) v = 'SE ' + v;
  else if (p < 0.25) v = "s'" + "s'" + v;
  else if (p < 0.27) v = 'se  ' + v;
  const q = aleatoire();
  if (q < 0.05) v = choix(blancs) + v;
  else if (q < 0.1) v = v + choix(blancs);
  else if (q < 0.14) v = v.slice(entier(v.length + 1));
  else if (q < 0.18) v = v.slice(0, entier(v.length + 1));
  else if (q < 0.22) {
    const i = entier(v.length + 1);
    v = v.slice(0, i) + choix(bizarres) + v.slice(i);
  } else if (q < 0.24) v = choix(['', ' ', 'er', 'ir', 're', 'oir', 'se', "s'", 'se ', 'être',
    'avoir', 'aller', 's\'être', 'e', 'r']);
  return v;
}

function indices() {
  return [entier(7), entier(9), entier(8), entier(3), entier(2)];
}

const morvello = require(path.resolve(paquet, 'morvello.js'));
const octetsUtf8 = (s) => Buffer.from(s, 'utf8');
// No lone surrogate (String.prototype.isWellFormed is Node 20's).
const bienForme = (s) => !/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?:^|[^\uD800-\uDBFF])[\uDC00-\uDFFF]/.test(s);
// The bytes the engine gets for a JS string: UTF-8, and a lone surrogate as
// the three bytes it would take (ED A0 80...), which are not UTF-8.
function octetsMoteur(texte) {
  const s = [];
  for (const c of texte) {
    const u = c.codePointAt(0);
    if (u >= 0xd800 && u <= 0xdfff) s.push(Buffer.from([0xe0 | (u >> 12), 0x80 | ((u >> 6) & 0x3f), 0x80 | (u & 0x3f)]));
    else s.push(octetsUtf8(c));
  }
  return Buffer.concat(s);
}
let echecs = 0;
function echec(message) {
  if (echecs < 20) console.error('DIFFÉRENCE : ' + message);
  ++echecs;
}

(async () => {
  const m = await morvello();
  const debut = Date.now();

  // 1. Against flechir --lot.
  const lot = [];
  for (let i = 0; i < nombre; ++i) {
    let v;
    // Runs of one verb, as a table or a batch asks them, then another verb.
    if (i > 0 && aleatoire() < 0.6) v = lot[i - 1][0];
    else do v = verbeBizarre(); while (/[\t\n\r]/.test(v) || !bienForme(v));
    lot.push([v, ...indices()]);
  }
  const entree = lot.map((r) => r.join('\t')).join('\n') + '\n';
  const natif = execFileSync(flechir, ['--lot'], { input: entree, maxBuffer: 1 << 30 });
  const lignes = natif.toString('latin1').split('\n');
  if (lignes.length !== lot.length + 1) {
    echec(`flechir --lot a donné ${lignes.length - 1} lignes pour ${lot.length} requêtes`);
  }
  for (let i = 0; i < lot.length; ++i) {
    const [v, p, t, mo, vo, n] = lot[i];
    const reponse = octetsUtf8(m.flechir(v, p, t, mo, vo, n === 1)).toString('latin1');
    if (reponse !== lignes[i]) echec(`${JSON.stringify(lot[i])} : natif ${JSON.stringify(Buffer.from(lignes[i], 'latin1').toString())}, wasm ${JSON.stringify(Buffer.from(reponse, 'latin1').toString())}`);
  }
  console.log(`flechir --lot : ${lot.length} requêtes comparées`);

  // 1b. The tournures, each combination against flechir --lot with its
  // options, on the first requests of the batch.
  const partie = lot.slice(0, 3000);
  let tournures = 0;
  for (let k = 1; k < 8; ++k) {
    const o = { negation: (k & 1) !== 0, interrogation: (k & 2) !== 0, feminin: (k & 4) !== 0 };
    const options = [o.negation ? '--negation' : '', o.interrogation ? '--interrogation' : '',
      o.feminin ? '--feminin' : ''].filter((x) => x);
    const sortie = execFileSync(flechir, ['--lot', ...options], {
      input: partie.map((r) => r.join('\t')).join('\n') + '\n', maxBuffer: 1 << 30,
    }).toString('latin1').split('\n');
    for (let i = 0; i < partie.length; ++i) {
      const [v, p, t, mo, vo, n] = partie[i];
      const reponse = octetsUtf8(m.flechir(v, p, t, mo, vo, n === 1, o)).toString('latin1');
      if (reponse !== sortie[i]) echec(`${options.join(' ')} ${JSON.stringify(partie[i])} : natif ${JSON.stringify(Buffer.from(sortie[i], 'latin1').toString())}, wasm ${JSON.stringify(Buffer.from(reponse, 'latin1').toString())}`);
      ++tournures;
    }
  }
  console.log(`flechir --lot avec tournures : ${tournures} requêtes comparées`);

  // 2. Against the engine itself, for what --lot refuses.
  const loin = [-2147483648, -1000000, -1, 7, 8, 9, 10, 100, 2147483647];
  const horsLimites = () => (aleatoire() < 0.5 ? choix(loin) : entier(4294967296) - 2147483648);
  const nonUtf8 = [[0xff], [0xc0, 0xaf], [0xed, 0xa0, 0x80], [0xe9], [0xc3], [0xf4, 0x90, 0x80, 0x80],
    [0x80], [0xfe, 0xff]];
  const refus = [];
  for (let i = 0; i < Math.ceil(nombre / 5); ++i) {
    const genre = entier(5);
    let verbe = verbeBizarre();
    let octets;
    let idx = indices();
    if (genre === 0) {
      // bytes that are not UTF-8, somewhere in a verb
      const o = octetsUtf8(verbe);
      const k = entier(o.length + 1);
      octets = Buffer.concat([o.subarray(0, k), Buffer.from(choix(nonUtf8)), o.subarray(k)]);
      verbe = new Uint8Array(octets);
    } else if (genre === 1) {
      // a JS string holding a lone surrogate: sent as the bytes it would take
      const k = entier(verbe.length + 1);
      verbe = verbe.slice(0, k) + choix(['\ud800', '\udfff', '\udbff']) + verbe.slice(k);
      octets = octetsMoteur(verbe);
    } else if (genre === 2) {
      // a tab, a newline or a carriage return in the verb
      const k = entier(verbe.length + 1);
      verbe = verbe.slice(0, k) + choix(['\t', '\n', '\r', '\r\n']) + verbe.slice(k);
      octets = octetsMoteur(verbe);
    } else {
      // indices far out of range
      octets = octetsMoteur(verbe);
      idx = idx.map((x, j) => (j < 4 && aleatoire() < 0.5 ? horsLimites() : x));
    }
    refus.push({ verbe, octets, idx });
  }
  // Verbs long enough that the module's memory grows as it takes them (and
  // its answers past the length the module decodes itself): the requests
  // that follow read the grown memory.
  const longs = ['r\u00e9' + 'p'.repeat(6e6) + '\u00e9ter', 'a'.repeat(3e6) + 'ir'];
  longs.forEach((verbe, j) => {
    refus.splice(Math.floor(((j + 1) * refus.length) / 3), 0,
      { verbe, octets: octetsUtf8(verbe), idx: [5, 7, 1, 2, 1] });
  });
  // An index out of range is refused as flechir refuses it, the first
  // field out of range named.
  const Champs = [['personne', 6], ['temps', 8], ['mode', 7], ['voix', 2]];
  const horsDesListes = (idx) => Champs.findIndex(([, max], j) => idx[j] < 0 || idx[j] > max);
  let refusees = 0;
  for (const { verbe, idx } of refus.filter((r) => horsDesListes(r.idx) >= 0)) {
    const j = horsDesListes(idx);
    const attendu = `indice de ${Champs[j][0]} hors limites : « ${idx[j]} » (de 0 à ${Champs[j][1]})`;
    let obtenu = 'aucune exception';
    try {
      m.flechir(verbe, idx[0], idx[1], idx[2], idx[3], idx[4] === 1);
    } catch (e) {
      obtenu = `${e.constructor.name} ${e.message}`;
    }
    if (obtenu !== 'RangeError ' + attendu) echec(`${JSON.stringify(idx)} : ${obtenu} au lieu de RangeError ${attendu}`);
    ++refusees;
  }
  const dansLesListes = refus.filter((r) => horsDesListes(r.idx) < 0);
  const entreeRef = dansLesListes.map((r) => (r.octets.length ? r.octets.toString('hex') : '-') + ' ' + r.idx.join(' ')).join('\n') + '\n';
  const sortieRef = execFileSync(reference, [], { input: entreeRef, maxBuffer: 1 << 30 }).toString().split('\n');
  for (let i = 0; i < dansLesListes.length; ++i) {
    const { verbe, idx } = dansLesListes[i];
    const reponse = octetsUtf8(m.flechir(verbe, idx[0], idx[1], idx[2], idx[3], idx[4] === 1)).toString('hex') || '-';
    if (reponse !== sortieRef[i]) {
      echec(`${JSON.stringify([String(verbe).slice(0, 80), ...idx])} : natif ${sortieRef[i].slice(0, 200)}, wasm ${reponse.slice(0, 200)}`);
    }
  }
  console.log(`moteur natif (octets non UTF-8, tabulations) : ${dansLesListes.length} requêtes comparées ; ` +
    `${refusees} indices hors limites refusés comme par flechir`);

  // 3. Whole tables against flechir --tableau --format json.
  const tableaux = new Set();
  while (tableaux.size < 2000) {
    const v = verbeBizarre();
    // One verb a line, where a blank line is skipped and a final \r dropped.
    if (/[\n\r]/.test(v) || /^[ \t\f\v]*$/.test(v) || !bienForme(v)) continue;
    tableaux.add(v);
  }
  const liste = [...tableaux];
  for (const pronom of [true, false]) {
    const args = ['--tableau', '--format', 'json', ...(pronom ? [] : ['--sans-pronom']), '-'];
    const json = tableauxJson(args, liste);
    const connus = liste.map((v) => m.conjugue(v, pronom)).filter((t) => t.connu);
    if (json.length !== connus.length + 1) echec(`--tableau : ${json.length - 1} lignes pour ${connus.length} verbes conjugués`);
    for (let i = 0; i < connus.length; ++i) {
      const texte = octetsUtf8(JSON.stringify(connus[i])).toString('latin1');
      if (texte !== json[i]) echec(`tableau de ${JSON.stringify(connus[i].verbe)} (pronom ${pronom}) différent`);
    }
  }
  console.log(`flechir --tableau --format json : ${2 * liste.length} tableaux comparés`);
  // The same tables in the three tournures together.
  {
    const court = liste.slice(0, 300);
    const json = tableauxJson(['--tableau', '--format', 'json', '--negation', '--interrogation',
      '--feminin', '-'], court);
    const o = { negation: true, interrogation: true, feminin: true };
    const connus = court.map((v) => m.conjugue(v, true, o)).filter((t) => t.connu);
    if (json.length !== connus.length + 1) echec(`--tableau en tournures : ${json.length - 1} lignes pour ${connus.length} verbes conjugués`);
    for (let i = 0; i < connus.length; ++i) {
      const texte = octetsUtf8(JSON.stringify(connus[i])).toString('latin1');
      if (texte !== json[i]) echec(`tableau en tournures de ${JSON.stringify(connus[i].verbe)} différent`);
    }
    console.log(`flechir --tableau --format json avec tournures : ${court.length} tableaux comparés`);
  }

  // 4. The dictionary, loaded from the image the package ships, against
  // flechir over the system's dictionary the image was made from.
  await m.chargerDictionnaire();
  const dictionnaire = m.verbes();
  const verbesNatifs = execFileSync(flechir, ['--verbes', '--format', 'json']).toString('latin1').split('\n');
  if (verbesNatifs.length !== dictionnaire.length + 1) echec(`--verbes : ${verbesNatifs.length - 1} verbes pour ${dictionnaire.length}`);
  dictionnaire.forEach((v, i) => {
    if (octetsUtf8(JSON.stringify(v)).toString('latin1') !== verbesNatifs[i]) echec(`verbe ${i} : ${JSON.stringify(v)}`);
  });
  console.log(`flechir --verbes --format json : ${dictionnaire.length} verbes comparés`);
  // A verb of the dictionary as a user might write it, damaged: accents
  // stripped, a letter dropped, doubled or changed, two swapped, the
  // ending cut.
  const abime = (v) => {
    const k = 1 + entier(Math.max(1, v.length - 2));
    switch (entier(6)) {
      case 0: return v.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
      case 1: return v.slice(0, k) + v.slice(k + 1);
      case 2: return v.slice(0, k) + v[k] + v.slice(k);
      case 3: return v.slice(0, k) + choix([...'aeioursnt']) + v.slice(k + 1);
      case 4: return v.slice(0, k - 1) + v[k] + v[k - 1] + v.slice(k + 1);
      default: return v.slice(0, -1 - entier(2));
    }
  };
  const formes = [];
  while (formes.length < 10000) {
    const v = choix(dictionnaire).infinitif;
    const r = aleatoire();
    let f;
    if (r < 0.1) {
      f = abime(v);
    } else {
      const [p, t, mo, vo] = indices();
      f = m.flechir((aleatoire() < 0.15 ? 'se ' : '') + v, p, t, mo, vo, aleatoire() < 0.5);
      if (r < 0.15) f = f.toUpperCase();
    }
    if (f.trim() !== '' && !/[\n\r]/.test(f)) formes.push(f);
  }
  const infinitifsAbimes = [];
  while (infinitifsAbimes.length < 300) {
    const f = abime(choix(dictionnaire).infinitif);
    // Not a verb, nor a form ("dribble" is one of dribbler): flechir
    // offers verbs for each.
    if (f.trim() !== '' && m.connait(f) === 'inconnu' && m.chercher(f).resultats.length === 0) {
      infinitifsAbimes.push(f);
    }
  }
  const recherches = formes.concat(infinitifsAbimes);
  const chercheNatif = spawnSync(flechir, ['--chercher', '--format', 'json', '-'], {
    input: recherches.join('\n') + '\n', maxBuffer: 1 << 30, stdio: ['pipe', 'pipe', 'ignore'],
  });
  const natifs = chercheNatif.stdout.toString('latin1').split('\n');
  if (natifs.length !== recherches.length + 1) echec(`--chercher : ${natifs.length - 1} réponses pour ${recherches.length} formes`);
  let avecSuggestions = 0;
  recherches.forEach((f, i) => {
    const page = octetsUtf8(JSON.stringify(m.chercher(f))).toString('latin1');
    if (page !== natifs[i]) echec(`--chercher ${JSON.stringify(f)} : natif ${Buffer.from(natifs[i] || '', 'latin1').toString().slice(0, 300)}, wasm ${Buffer.from(page, 'latin1').toString().slice(0, 300)}`);
  });
  // The suggestions of the damaged infinitives, asked alone, against those
  // flechir offers.
  infinitifsAbimes.forEach((f, i) => {
    const natif = JSON.parse(Buffer.from(natifs[formes.length + i] || '{}', 'latin1').toString());
    if (natif.suggestions && natif.suggestions.length > 0) ++avecSuggestions;
    const page = m.suggestions(f);
    if (JSON.stringify(page) !== JSON.stringify(natif.suggestions || null)) echec(`suggestions de ${JSON.stringify(f)} : natif ${JSON.stringify(natif.suggestions)}, wasm ${JSON.stringify(page)}`);
  });
  console.log(`flechir --chercher --format json : ${formes.length} formes et ${infinitifsAbimes.length} infinitifs abîmés ` +
    `comparés ; les suggestions des infinitifs demandées seules (${avecSuggestions} en ont)`);

  const total = lot.length + refus.length + 2 * liste.length + dictionnaire.length + recherches.length;
  console.log(`${total} comparaisons en ${((Date.now() - debut) / 1000).toFixed(1)} s (graine ${graine}) : ${echecs ? echecs + ' différence(s)' : 'aucune différence'}`);
  process.exit(echecs ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
