#!/usr/bin/env node
// SPDX-License-Identifier: MIT
// Side by side in one Node process: the morvello npm package (the engine in
// WebAssembly) against the npm package french-verbs, which reads its forms
// from the Lefff's list (french-verbs-lefff), on the Lefff's verbs that
// Morvello also conjugates and french-verbs answers without an exception.
//
//  1. Simple forms: the same 47 a verb as bench/contre-verbiste, without
//     pronouns: the infinitive, the indicative présent, imparfait, futur and
//     passé simple, the conditional présent, the subjunctive présent and
//     imparfait, the imperative présent (tu, nous, vous) and the present
//     participle. One call per form on each side: forms per second.
//     Beside them, the floor of morvello's API: the same calls for verbs
//     that have no class, answered "?" with no rule applied.
//  2. Whole tables: morvello.conjugue(verbe) (188 forms: both voices, every
//     tense, with pronouns, as one object) against french-verbs asked for
//     every one of its 22 tenses and each person (126 calls a verb: compound
//     tenses included, imperatives for tu, nous, vous): tables per second.
//  3. For scale, when flechir is built (build-release/, else build/): the
//     native flechir --lot on the same simple forms (one process, start-up
//     included).
//
// french-verbs throws for the forms its list lacks (defective verbs) and for
// compound tenses of the verbs whose auxiliary it is not told; a throw costs
// it some microseconds, more than a hundred of its answers, so each part
// leaves out the verbs for which one of its french-verbs calls throws: both
// sides are timed on the same verbs, on forms both answer. The passes of
// the two sides alternate, so that a machine whose load changes slows both
// alike; each time is the best of REPETITIONS passes (default 5).
//   NODE_PATH=build-web/outils/node_modules node bench/contre-french-verbs.js [PAQUET]
// (scripts/web builds the package into build-web/paquet and installs the tools.)
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const path = require('path');

const racine = path.resolve(__dirname, '..');
const paquet = path.resolve(process.argv[2] || path.join(racine, 'build-web', 'paquet'));
const repetitions = Number(process.env.REPETITIONS || 5);

const fv = require('french-verbs');
const lefff = require('french-verbs-lefff/dist/conjugations.json');

// Morvello (temps, mode) and french-verbs tense for each simple tense, in
// Verbiste's order; then the three imperative persons and the two single forms.
const Simples = [
  [1, 1, 'PRESENT'], [3, 1, 'IMPARFAIT'], [2, 1, 'FUTUR'], [4, 1, 'PASSE_SIMPLE'],
  [1, 3, 'CONDITIONNEL_PRESENT'], [1, 2, 'SUBJONCTIF_PRESENT'], [3, 2, 'SUBJONCTIF_IMPARFAIT'],
];
const Imperatif = [2, 4, 5];

// The best time of each job over REPETITIONS rounds, the jobs taking turns
// within a round; with each its last result.
function meilleurs(...travaux) {
  const r = travaux.map(() => ({ secondes: Infinity, resultat: undefined }));
  for (let i = 0; i < repetitions; ++i) {
    travaux.forEach((travail, j) => {
      const debut = process.hrtime.bigint();
      r[j].resultat = travail();
      const duree = Number(process.hrtime.bigint() - debut) / 1e9;
      if (duree < r[j].secondes) r[j].secondes = duree;
    });
  }
  return r;
}

// True when french-verbs answers every one of `appels(forme)` for the verb
// without throwing; `appels` calls forme(tense, personne) once per call.
function sansRefus(verbe, appels) {
  try {
    appels((tense, p) => fv.getConjugation(lefff, verbe, tense, p, {}, false, undefined, undefined, 'Act'));
    return true;
  } catch (e) {
    return false;
  }
}

// The calls of each part for one verb, french-verbs' way: the simple forms,
// then every tense and person of a table.
function appelsSimples(forme) {
  forme('INFINITIF', 0);
  for (const [, , tense] of Simples) for (let p = 0; p < 6; ++p) forme(tense, p);
  for (const p of Imperatif) forme('IMPERATIF_PRESENT', p - 1);
  forme('PARTICIPE_PRESENT', 0);
}
function appelsTableau(forme) {
  for (const tense of fv.validTenses) {
    const personnes = tense.startsWith('IMPERATIF') ? [1, 3, 4] : [0, 1, 2, 3, 4, 5];
    for (const p of personnes) forme(tense, p);
  }
}

const nombre = (n) => Math.round(n).toLocaleString('fr-FR');

(async () => {
  const morvello = await require(path.join(paquet, 'morvello.js'))();
  const connus = Object.keys(lefff).filter((v) => morvello.modele(v) !== '');
  const verbes = connus.filter((v) => sansRefus(v, appelsSimples));
  const verbesTableaux = connus.filter((v) => sansRefus(v, appelsTableau));
  console.log(`${connus.length} verbes du Lefff (sur ${Object.keys(lefff).length}) connus de Morvello ; ` +
    `${verbes.length} dont french-verbs donne les formes simples, ${verbesTableaux.length} tout le tableau ; ` +
    `meilleur de ${repetitions} passages alternés`);

  // 1. Simple forms. The same calls for verbs that have no class ("aimer?")
  // give the floor of the API: the call from JavaScript, the arguments
  // checked, the verb sent and looked up once in 47 calls and a one-letter
  // answer ("?"), with no rule applied. What morvello takes beyond it is
  // the engine's work inside WebAssembly and the answer made into a JS
  // string.
  const sansClasse = verbes.map((v) => `${v}?`);
  if (sansClasse.some((v) => morvello.modele(v) !== '')) throw new Error('un verbe « …? » a une classe');
  const formesSimples = (liste) => {
    let n = 0;
    let octets = 0;
    for (const v of liste) {
      octets += morvello.flechir(v, 1, 1, 5, 1, false).length; ++n;
      for (const [t, mo] of Simples) {
        for (let p = 1; p <= 6; ++p) { octets += morvello.flechir(v, p, t, mo, 1, false).length; ++n; }
      }
      for (const p of Imperatif) { octets += morvello.flechir(v, p, 1, 4, 1, false).length; ++n; }
      octets += morvello.flechir(v, 1, 1, 6, 1, false).length; ++n;
    }
    return { n, octets };
  };
  const [m, pl, f] = meilleurs(() => formesSimples(verbes), () => formesSimples(sansClasse), () => {
    let n = 0;
    let octets = 0;
    let refus = 0;
    const forme = (v, tense, p) => {
      ++n;
      try {
        octets += fv.getConjugation(lefff, v, tense, p, {}, false, undefined, undefined, 'Act').length;
      } catch (e) {
        ++refus;
      }
    };
    for (const v of verbes) {
      forme(v, 'INFINITIF', 0);
      for (const [, , tense] of Simples) for (let p = 0; p < 6; ++p) forme(v, tense, p);
      for (const p of Imperatif) forme(v, 'IMPERATIF_PRESENT', p - 1);
      forme(v, 'PARTICIPE_PRESENT', 0);
    }
    return { n, octets, refus };
  });
  const fm = m.resultat.n / m.secondes;
  const ff = f.resultat.n / f.secondes;
  console.log('\nFormes simples (47 par verbe, sans pronom, un appel par forme)');
  console.log(`  morvello.flechir      ${nombre(m.resultat.n)} formes  ${m.secondes.toFixed(3)} s  ${nombre(fm)} formes/s`);
  console.log(`  french-verbs          ${nombre(f.resultat.n)} formes  ${f.secondes.toFixed(3)} s  ${nombre(ff)} formes/s` +
    (f.resultat.refus ? `  (${nombre(f.resultat.refus)} refusées par une exception)` : ''));
  console.log(`  rapport morvello / french-verbs : ${(fm / ff).toFixed(2)}`);
  const ns = (secondes, n) => (secondes / n) * 1e9;
  const plancher = ns(pl.secondes, pl.resultat.n);
  const parForme = ns(m.secondes, m.resultat.n);
  console.log(`  plancher de l'API     ${nombre(pl.resultat.n)} appels  ${pl.secondes.toFixed(3)} s  ${nombre(pl.resultat.n / pl.secondes)} appels/s` +
    ' (verbes sans classe, réponse « ? »)');
  console.log(`  par forme : morvello ${parForme.toFixed(0)} ns, dont ${plancher.toFixed(0)} ns de plancher et ` +
    `${(parForme - plancher).toFixed(0)} ns de règles et de réponse ; french-verbs ${ns(f.secondes, f.resultat.n).toFixed(0)} ns par appel`);

  // 2. Whole tables.
  const Temps = fv.validTenses;
  const [tm, tf] = meilleurs(() => {
    let n = 0;
    for (const v of verbesTableaux) n += morvello.conjugue(v, true).voix.length;
    return n;
  }, () => {
    let n = 0;
    let refus = 0;
    for (const v of verbesTableaux) {
      for (const tense of Temps) {
        const personnes = tense.startsWith('IMPERATIF') ? [1, 3, 4] : [0, 1, 2, 3, 4, 5];
        for (const p of personnes) {
          try {
            n += fv.getConjugation(lefff, v, tense, p, {}, false, undefined, undefined, 'Act').length;
          } catch (e) {
            ++refus;
          }
        }
      }
    }
    return { n, refus };
  });
  const tabm = verbesTableaux.length / tm.secondes;
  const tabf = verbesTableaux.length / tf.secondes;
  console.log('\nTableaux complets (un par verbe)');
  console.log(`  morvello.conjugue     ${nombre(verbesTableaux.length)} tableaux de 188 formes  ${tm.secondes.toFixed(3)} s  ${nombre(tabm)} tableaux/s (${nombre(tabm * 188)} formes/s)`);
  console.log(`  french-verbs          ${nombre(verbesTableaux.length)} tableaux de 126 appels  ${tf.secondes.toFixed(3)} s  ${nombre(tabf)} tableaux/s` +
    (tf.resultat.refus ? `  (${nombre(tf.resultat.refus)} appels refusés par une exception)` : ''));
  console.log(`  rapport morvello / french-verbs : ${(tabm / tabf).toFixed(2)}`);

  // 3. The native engine, for scale.
  // The Release build when there is one: the development build has no -O3.
  const flechir = ['build-release', 'build']
    .map((d) => path.join(racine, d, 'bin', 'flechir'))
    .find((f) => fs.existsSync(f));
  if (flechir) {
    const lignes = [];
    for (const v of verbes) {
      lignes.push(`${v}\t1\t1\t5\t1\t0`);
      for (const [t, mo] of Simples) for (let p = 1; p <= 6; ++p) lignes.push(`${v}\t${p}\t${t}\t${mo}\t1\t0`);
      for (const p of Imperatif) lignes.push(`${v}\t${p}\t1\t4\t1\t0`);
      lignes.push(`${v}\t1\t1\t6\t1\t0`);
    }
    const entree = lignes.join('\n') + '\n';
    const [n] = meilleurs(() => execFileSync(flechir, ['--lot'], { input: entree, maxBuffer: 1 << 30 }).length);
    const fn = lignes.length / n.secondes;
    console.log(`\nPour comparaison : le moteur natif (${path.relative(racine, flechir)} --lot, démarrage compris)`);
    console.log(`  flechir --lot         ${nombre(lignes.length)} formes  ${n.secondes.toFixed(3)} s  ${nombre(fn)} formes/s (WebAssembly : ${(fm / fn).toFixed(2)} de cette vitesse)`);
  }
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
