// SPDX-License-Identifier: MIT
// The page in headless Chromium, opened from file:// as a user opens it:
// typed and picked with the keyboard, links with a request, the back button,
// text that looks like markup, the CSP, a phone's width, printing, and an
// automated accessibility check (axe-core) in each state.
// usage: node navigateur.js PAGE_DIR FLECHIR [CAPTURE.png]
'use strict';
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const dossier = path.resolve(process.argv[2] || '');
const flechir = process.argv[3] ? path.resolve(process.argv[3]) : '';
const capture = process.argv[4] ? path.resolve(process.argv[4]) : null;
if (!fs.existsSync(path.join(dossier, 'index.html')) || !fs.existsSync(flechir)) {
  console.error('usage : node navigateur.js PAGE_DIR FLECHIR [CAPTURE.png]');
  process.exit(2);
}
const adresse = 'file://' + path.join(dossier, 'index.html');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';
const axe = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

let echecs = 0;
function verifie(nom, obtenu, attendu) {
  if (JSON.stringify(obtenu) !== JSON.stringify(attendu)) {
    console.error(`ÉCHEC ${nom} : ${JSON.stringify(obtenu)} au lieu de ${JSON.stringify(attendu)}`);
    ++echecs;
  }
}

// What flechir answers, or null when it refuses the arguments.
function natif(args) {
  const r = spawnSync(flechir, args, { encoding: 'utf8' });
  return r.status === 0 ? r.stdout.replace(/\n$/, '') : null;
}

// The verbs flechir offers for a text (--chercher), as the page lists them.
// (exit status 1 for a text without an answer).
function offertsParFlechir(texte) {
  const r = spawnSync(flechir, ['--chercher', '--format', 'json', texte], { encoding: 'utf8' });
  return JSON.parse(r.stdout).suggestions.join(', ');
}

// The labels flechir lists for an option in its message for an unknown one.
function libellesListes(option) {
  const r = spawnSync(flechir, [option, 'zzz', 'aimer'], { encoding: 'utf8' });
  return /l'un de : (.*)$/m.exec(r.stderr)[1].split(', ');
}

// A label as users write it: capitals, no accents, hyphens for blanks and
// blanks for hyphens, blanks doubled and around.
function variantes(libelle) {
  const sansAccents = libelle.normalize('NFD').replace(/[\u0300-\u036f]/g, '');
  return [...new Set([
    libelle,
    libelle.toUpperCase(),
    libelle[0].toUpperCase() + libelle.slice(1),
    sansAccents,
    sansAccents.toUpperCase(),
    libelle.replace(/ /g, '-'),
    libelle.replace(/-/g, ' '),
    ' ' + libelle.replace(/[ -]/g, '  ') + ' ',
    sansAccents.replace(/[ -]/g, '_'),
    libelle.replace(/[ -]/g, ''),
  ])];
}

const Pause = 800;  // page.js: a lookup settles after this long without a key

(async () => {
  const navigateur = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
  });
  try {
    const page = await navigateur.newPage();
    const problemes = [];
    page.on('pageerror', (e) => problemes.push('erreur JS : ' + e.message));
    page.on('console', (m) => { if (m.type() === 'error') problemes.push('console : ' + m.text()); });
    page.on('dialog', async (d) => { problemes.push('boîte de dialogue : ' + d.message()); await d.dismiss(); });
    page.on('request', (r) => { if (!/^(file:|about:|data:application\/octet-stream;base64,)/.test(r.url())) problemes.push('requête : ' + r.url()); });
    await page.evaluateOnNewDocument(() => {
      window.__violations = [];
      document.addEventListener('securitypolicyviolation', (e) => window.__violations.push(e.violatedDirective));
    });
    await page.setViewport({ width: 1000, height: 800 });

    // Each link is a fresh load, not a change of fragment in the open page;
    // the page is used once its dictionary is there, as a reader finds it.
    const ouvrir = async (fragment, lieu) => {
      await page.goto('about:blank');
      await page.goto((lieu || adresse) + (fragment || ''), { waitUntil: 'load' });
      await page.waitForFunction(() => document.body.dataset.pret && document.body.dataset.dictionnaire,
        { timeout: 20000 });
      verifie('moteur et dictionnaire chargés', await page.evaluate(() =>
        [document.body.dataset.pret, document.body.dataset.dictionnaire]), ['1', lieu ? 'erreur' : '1']);
    };
    const forme = () => page.$eval('#forme', (e) => e.textContent);
    const avis = () => page.$eval('#avis', (e) => e.textContent);
    const annonce = () => page.$eval('#annonce', (e) => e.textContent);
    const titre = () => page.$eval('#tableau h2', (e) => e.textContent);
    const demandee = () => page.$$eval('td.demandee', (l) => l.map((e) => e.textContent));
    const valeurs = () => page.evaluate(() => ['verbe', 'personne', 'temps', 'mode', 'voix']
      .map((id) => document.getElementById(id).value).concat(document.getElementById('pronom').checked));
    const remplacer = async (texte) => {
      await page.focus('#verbe');
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      await page.keyboard.type(texte);
    };
    const retour = async () => {
      await page.goBack();
      await page.waitForFunction(() => document.readyState === 'complete');
    };
    // axe-core's rules on the page as it stands: the violations, by rule
    // (its style sheets read from the page, not fetched: the CSP forbids it).
    const chargerAxe = () => page.evaluate((source) => { if (!window.axe) (0, eval)(source); }, axe);
    const accessibilite = async (etat) => {
      await chargerAxe();
      const violations = await page.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
        return r.violations.map((v) => `${v.id} (${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}${v.nodes.length > 3 ? '…' : ''})`);
      });
      verifie('accessibilité : ' + etat, violations, []);
    };
    const accessibiliteInstantane = async (etat) => {
      const html = await page.evaluate(() => {
        const copie = document.documentElement.cloneNode(true);
        for (const e of copie.querySelectorAll('script')) e.remove();
        return '<!DOCTYPE html>\n' + copie.outerHTML;
      });
      const ailleurs = fs.mkdtempSync(path.join(os.tmpdir(), 'morvello-instantane-'));
      fs.writeFileSync(path.join(ailleurs, 'index.html'), html);
      fs.copyFileSync(path.join(dossier, 'style.css'), path.join(ailleurs, 'style.css'));
      const onglet = await navigateur.newPage();
      await onglet.setViewport(page.viewport());
      await onglet.goto('file://' + path.join(ailleurs, 'index.html'), { waitUntil: 'load' });
      await onglet.evaluate((source) => { (0, eval)(source); }, axe);
      const violations = await onglet.evaluate(async () => {
        const r = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
        return r.violations.map((v) => v.id);
      });
      await onglet.close();
      fs.rmSync(ailleurs, { recursive: true, force: true });
      verifie('accessibilité : ' + etat, violations, []);
    };
    // Text typed as a French keyboard types it: every character a key
    // (puppeteer would insert "é" without a key event).
    const cdp = await page.createCDPSession();
    const taper = async (texte) => {
      for (const c of texte) {
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: c, text: c, unmodifiedText: c });
        await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: c });
      }
    };
    // Every « and » of the page's text and attributes with a no-break space inside.
    const guillemets = async (etat) => {
      const fautes = await page.evaluate(() => {
        const r = [];
        const marche = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
        for (let n = marche.nextNode(); n; n = marche.nextNode()) {
          if (/« | »/.test(n.data)) r.push(n.data);
        }
        for (const e of document.querySelectorAll('*')) {
          for (const a of e.attributes) if (/« | »/.test(a.value)) r.push(a.value);
        }
        return r;
      });
      verifie('espaces insécables dans « » : ' + etat, fautes, []);
    };

    // Opened from file:// with no request: the window's start values.
    await ouvrir('');
    verifie('départ', [await forme(), await demandee()], ["j'aime", ["j'aime"]]);
    await accessibilite('départ');
    await guillemets('départ');

    // Every control has its label; the tab order is the request's order.
    verifie('étiquettes', await page.$$eval('input, select', (l) => l.filter((e) => e.labels.length === 0).map((e) => e.id)), []);
    await page.focus('#verbe');
    const ordre = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      ordre.push(await page.evaluate(() => document.activeElement.id));
    }
    verifie('ordre de tabulation', ordre, ['personne', 'temps', 'mode', 'voix', 'pronom']);
    verifie('focus visible', await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle), 'solid');

    // While typing: no error and no table lost for a text that is not yet
    // a verb; the table of aimer stays, marked; nothing is spoken.
    await chargerAxe();
    await remplacer('');
    const hauteurs = [];
    for (const lettre of 'prendr') {
      await page.keyboard.type(lettre);
      const vu = await page.evaluate(() => ({
        forme: document.getElementById('forme').textContent,
        formePerimee: document.getElementById('forme').classList.contains('perime'),
        avis: document.getElementById('avis').textContent,
        perime: document.getElementById('tableau').classList.contains('perime'),
        titre: document.querySelector('#tableau h2').textContent,
        annonce: document.getElementById('annonce').textContent,
      }));
      verifie('frappe de prendre : ' + lettre, vu,
        { forme: "j'aime", formePerimee: true, avis: '', perime: true, titre: 'aimer', annonce: '' });
      hauteurs.push(await page.evaluate(() => document.documentElement.scrollHeight));
    }
    await guillemets('tableau gardé pendant la frappe');
    await page.keyboard.type('e');
    verifie('prendre tapé', [await forme(), await titre(), await annonce()], ['je prends', 'prendre', '']);
    verifie('hauteur stable pendant la frappe', Math.max(...hauteurs) - Math.min(...hauteurs) < 40, true);
    await pause(Pause + 400);
    verifie('prendre posé : annoncé', await annonce(), 'je prends');
    // The kept table passes the accessibility check. axe-core takes longer
    // than the pause that settles the text: it checks a copy of the page
    // as it stands, without its scripts, beside the same style sheet.
    await remplacer('xyzw');
    await accessibiliteInstantane('tableau gardé pendant la frappe');
    // A text that is no verb, once settled (Enter), says why.
    await remplacer('xyzq');
    await page.keyboard.press('Enter');
    verifie('verbe inconnu', [await forme(), await titre()], ['?', 'xyzq']);
    verifie('verbe inconnu : la raison', await avis(),
      '«\u00a0xyzq\u00a0» n\'est pas un infinitif reconnu ni un verbe du dictionnaire.');
    verifie('verbe inconnu : seule la raison est annoncée', await annonce(), await avis());
    await accessibilite('verbe inconnu');
    await guillemets('verbe inconnu');

    // Back returns to each lookup typed with pauses.
    await ouvrir('');
    const longueur = await page.evaluate(() => history.length);
    for (const verbe of ['finir', 'prendre', 'se lever']) {
      await remplacer(verbe);
      await pause(Pause + 700);
    }
    verifie('trois recherches : trois entrées d\'historique',
      await page.evaluate(() => history.length) - longueur, 3);
    const vus = [];
    for (let i = 0; i < 3; ++i) {
      await retour();
      vus.push([(await valeurs())[0], await forme()]);
    }
    verifie('retour à chaque recherche', vus, [['prendre', 'je prends'], ['finir', 'je finis'], ['aimer', "j'aime"]]);
    await ouvrir('');

    // The dictionary: completion in the verb field (a listbox), the keys
    // of a combobox; a text that begins a dictionary verb, once settled,
    // keeps the last table and says nothing.
    await ouvrir('');
    await remplacer('pren');
    const offres = () => page.evaluate(() => ({
      ouverte: document.getElementById('verbe').getAttribute('aria-expanded'),
      visibles: document.getElementById('completions').hidden ? [] :
        [...document.querySelectorAll('#completions [role=option]')].map((o) => o.textContent),
      active: document.getElementById('verbe').getAttribute('aria-activedescendant'),
    }));
    const vues = await offres();
    verifie('complétion de « pren »', [vues.ouverte, vues.visibles.slice(0, 2)], ['true', ['prendre', 'se prendre']]);
    await accessibilite('liste de complétion ouverte');
    await guillemets('liste de complétion ouverte');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    verifie('complétion : flèches', (await offres()).active, 'completion-1');
    await page.keyboard.press('Escape');
    verifie('complétion : Échap ferme la liste', (await offres()).ouverte, 'false');
    await pause(Pause + 500);
    verifie('« pren » posé : forme et tableau gardés, grisés, les verbes offerts', await page.evaluate(() => [
      document.getElementById('forme').textContent, document.getElementById('forme').classList.contains('perime'),
      document.getElementById('avis').textContent, document.getElementById('annonce').textContent,
      document.getElementById('tableau').classList.contains('perime'), document.querySelector('#tableau h2').textContent,
    ]), ["j'aime", true, '«\u00a0pren\u00a0» n\'est pas encore un verbe : «\u00a0prendre\u00a0», «\u00a0se prendre\u00a0», '
      + `«\u00a0${vues.visibles[2]}\u00a0» ? (Entrée prend le premier)`, await avis(), true, 'aimer']);
    await page.focus('#verbe');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    verifie('complétion choisie', [(await valeurs())[0], await forme(), (await offres()).ouverte], ['prendre', 'je prends', 'false']);
    // A dictionary verb the rules do not conjugate, a text that is no verb,
    // a verb the dictionary does not know: the window's sentences, the
    // offered verbs as links.
    // The sentence shows once, under the form (the table has only its title).
    const fois = (bout) => page.evaluate((b) => {
      const r = [];
      const marche = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT);
      for (let n = marche.nextNode(); n; n = marche.nextNode()) {
        if (n.textContent.includes(b) && ![...n.children].some((c) => c.textContent.includes(b))) r.push(n.id || n.className);
      }
      return r;
    }, bout);
    await ouvrir('#verbe=rompre');
    verifie('rompre', [await forme(), await avis(), await fois('verbe du dictionnaire')],
      ['?', '«\u00a0rompre\u00a0» est un verbe du dictionnaire, mais les règles de Morvello ne le conjuguent pas.',
        ['avis']]);
    await ouvrir('#verbe=mangre&personne=nous');
    verifie('mangre : une seule phrase', await fois('vouliez-vous dire'), ['avis']);
    const liens = () => page.$$eval('#avis a', (l) => l.map((a) => a.textContent));
    verifie('mangre : vouliez-vous dire', [await forme(), (await liens())[0], (await avis()).includes('vouliez-vous dire «\u00a0manger\u00a0»')],
      ['?', 'manger', true]);
    await accessibilite('verbe inconnu, suggestions');
    await guillemets('verbe inconnu, suggestions');
    await page.click('#avis a');
    await page.waitForFunction(() => document.getElementById('verbe').value === 'manger');
    verifie('suggestion choisie', [await forme(), (await valeurs())[1]], ['nous mangeons', '4']);
    await ouvrir('#verbe=xyzer');
    verifie('xyzer : table et phrase', [await forme(), await page.$eval('#tableau .hors-dictionnaire', (e) => e.textContent),
      (await page.$$('#tableau table')).length > 20],
    ['je xyze', `«\u00a0xyzer\u00a0» n'est pas dans le dictionnaire. Vouliez-vous dire : ${offertsParFlechir('xyzer')} ?`, true]);
    await guillemets('xyzer');

    // « Chercher une forme »: the answers set the request when chosen; a
    // link may carry the search.
    await ouvrir('');
    await page.focus('#chercher');
    await page.keyboard.type('suis');
    const lignes = () => page.$$eval('#reponses li', (l) => l.map((e) => e.textContent));
    verifie('chercher « suis »', (await lignes())[0], 'être — indicatif présent, je');
    verifie('chercher : l\'adresse', new URLSearchParams(new URL(page.url()).hash.slice(1)).get('chercher'), 'suis');
    await accessibilite('réponses d\'une recherche');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    verifie('réponse choisie', [await valeurs(), await forme()], [['être', '1', '1', '1', '1', true], 'je suis']);
    await ouvrir('#chercher=nous%20nous%20levons');
    verifie('lien avec une recherche', await lignes(), ['se lever — indicatif présent, nous']);
    await page.click('#reponses button');
    verifie('réponse cliquée', [await valeurs(), await forme()], [['se lever', '4', '1', '1', '1', true], 'nous nous levons']);
    await ouvrir('#chercher=craindr');
    verifie('recherche sans réponse', await lignes(),
      [`Aucun verbe ne donne cette forme. Vouliez-vous dire : ${offertsParFlechir('craindr')} ?`]);
    await page.click('#reponses a');
    await page.waitForFunction(() => document.getElementById('verbe').value === 'craindre');
    verifie('verbe offert par la recherche', await forme(), 'je crains');

    // Without its dictionary (lexique.js missing), the page says so and
    // conjugates as before.
    {
      const sans = fs.mkdtempSync(path.join(os.tmpdir(), 'morvello-sans-dictionnaire-'));
      const avant = problemes.length;
      for (const f of fs.readdirSync(dossier)) if (f !== 'lexique.js') fs.copyFileSync(path.join(dossier, f), path.join(sans, f));
      await ouvrir('#verbe=finir&chercher=suis', 'file://' + path.join(sans, 'index.html'));
      verifie('sans dictionnaire', [await forme(), await page.$eval('#chercher', (e) => e.disabled),
        await page.$eval('#etat-recherche', (e) => e.textContent)],
      ['je finis', true, 'Dictionnaire indisponible (lexique.js introuvable) : la conjugaison marche sans lui.']);
      await accessibilite('sans dictionnaire');
      // The one file missing on purpose.
      problemes.splice(avant, problemes.length - avant,
        ...problemes.slice(avant).filter((p) => !p.includes('ERR_FILE_NOT_FOUND')));
      fs.rmSync(sans, { recursive: true, force: true });
    }

    // Ready for a first form within 500 ms of opening, its dictionary
    // within 1.5 s: the best of three fresh loads (the machine is shared).
    {
      const temps = [];
      for (let i = 0; i < 3; ++i) {
        await ouvrir('#verbe=aimer');
        temps.push(await page.evaluate(() => ['morvello-premiere-forme', 'morvello-dictionnaire']
          .map((n) => Math.round(performance.getEntriesByName(n)[0].startTime))));
      }
      const meilleur = [Math.min(...temps.map((t) => t[0])), Math.min(...temps.map((t) => t[1]))];
      console.log(`navigateur : première forme en ${meilleur[0]} ms, dictionnaire en ${meilleur[1]} ms (meilleur de 3 : ${JSON.stringify(temps)})`);
      verifie('première forme ≤ 500 ms, dictionnaire ≤ 1,5 s', [meilleur[0] <= 500, meilleur[1] <= 1500], [true, true]);
    }

    // Typed and picked with the keyboard only.
    await remplacer('se lever');
    verifie('se lever, je', await forme(), 'je me lève');
    await page.keyboard.press('Tab');                       // personne: je → nous
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Tab');                       // temps: présent → passé composé
    for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowDown');
    verifie('listes', await valeurs(), ['se lever', '4', '5', '1', '1', true]);
    verifie('forme', await forme(), 'nous nous sommes levés');
    verifie('case surlignée', await demandee(), ['nous nous sommes levés']);
    verifie('adresse', decodeURIComponent(new URL(page.url()).hash),
      '#verbe=se lever&personne=nous&temps=passé composé&mode=indicatif&voix=actif&pronom=1');
    if (capture) {
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: capture, fullPage: false });
    }

    // The pronoun box, with the space bar.
    await page.focus('#pronom');
    await page.keyboard.press('Space');
    verifie('sans pronom', [await forme(), await demandee()], ['sommes levés', ['sommes levés']]);

    // Back undoes one change at a time; the typing of a word is one change.
    await retour();
    verifie('retour 1 (pronom)', [await forme(), (await valeurs())[5]], ['nous nous sommes levés', true]);
    for (let i = 0; i < 4; ++i) await retour();   // the tense picks, one ArrowDown each
    verifie('retour (temps)', await valeurs(), ['se lever', '4', '1', '1', '1', true]);
    verifie('retour (temps), forme', await forme(), 'nous nous levons');
    for (let i = 0; i < 3; ++i) await retour();
    verifie('retour (personne)', await forme(), 'je me lève');
    await retour();
    verifie('retour (le mot tapé)', [await valeurs(), await forme()], [['aimer', '1', '1', '1', '1', true], "j'aime"]);
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('forme').textContent === 'je me lève');

    // Typing a label in a closed list selects it, as the command line reads labels.
    await ouvrir('');
    await page.focus('#temps');
    await taper('passé c');
    verifie('liste des temps : « passé c »', [(await valeurs())[2], await forme()], ['5', "j'ai aimé"]);
    await pause(1200);
    await taper('PLUS Q');
    verifie('liste des temps : « PLUS Q »', (await valeurs())[2], '7');
    await pause(1200);
    await page.focus('#mode');
    await taper('sub');
    verifie('liste des modes : « sub »', (await valeurs())[3], '2');

    // A link opens its request: labels as the command line takes them, or indices.
    await ouvrir('#verbe=se%20lever&personne=nous&temps=pass%C3%A9%20compos%C3%A9&mode=indicatif&voix=actif&pronom=1');
    verifie('lien par libellés', [await forme(), await demandee()], ['nous nous sommes levés', ['nous nous sommes levés']]);
    await ouvrir('#verbe=aimer&personne=3&temps=7&mode=1&voix=2&pronom=1');
    verifie('lien par indices', [await forme(), await demandee()], ['il avait été aimé', ['il avait été aimé']]);
    await ouvrir('#verbe=finir&personne=dix&temps=9');
    verifie('lien aux valeurs inconnues', [await forme(), await avis()],
      ['je finis', 'Lien : personne «\u00a0dix\u00a0», temps «\u00a09\u00a0» non reconnu(s), valeur par défaut gardée.']);
    await accessibilite('lien refusé');
    await guillemets('lien refusé');
    await ouvrir('#verbe=aimer&temps=futur%20simple&personne=Nous');
    verifie('lien : futur simple, Nous', await forme(), 'nous aimerons');
    await ouvrir('#verbe=aimer&temps=Pr%C3%A9sent');
    verifie('lien : Présent', await forme(), "j'aime");
    await ouvrir('#verbe=aimer&temps=passe%20compose');
    verifie('lien : passe compose', await forme(), "j'ai aimé");

    // Every label flechir lists, written every way users write it, reads
    // in a link as flechir reads it (or is refused by both).
    {
      const champs = [['personne', '-p', ['-t', '1']], ['temps', '-t', ['-p', '4']],
        ['mode', '-m', ['-p', '4']], ['voix', '-v', ['-p', '4', '-t', '5']]];
      const libellesPage = await page.evaluate(() => ({
        personne: [...document.getElementById('personne').options].slice(1).map((o) => o.text),
        temps: [...document.getElementById('temps').options].slice(1).map((o) => o.text),
        mode: [...document.getElementById('mode').options].slice(1).map((o) => o.text),
        voix: [...document.getElementById('voix').options].slice(1).map((o) => o.text),
      }));
      let liens = 0;
      for (const [champ, option, autres] of champs) {
        const tous = new Set([...libellesListes(option), ...libellesPage[champ]]);
        for (const libelle of tous) {
          for (const v of variantes(libelle)) {
            const attendu = natif([...autres, option, v, 'aimer']);
            const autresLien = [];
            for (let i = 0; i < autres.length; i += 2) {
              autresLien.push({ '-p': 'personne', '-t': 'temps' }[autres[i]] + '=' + autres[i + 1]);
            }
            await page.evaluate((f) => { location.hash = f; },
              ['verbe=aimer', ...autresLien, champ + '=' + encodeURIComponent(v)].join('&'));
            await page.waitForFunction((v) => {
              const h = new URLSearchParams(location.hash.slice(1));
              return [...h.values()].includes(v);
            }, {}, v);
            const refuse = (await avis()).startsWith('Lien');
            verifie(`lien ${champ}=${JSON.stringify(v)}`, refuse ? null : await forme(), attendu);
            ++liens;
          }
        }
      }
      verifie('libellés essayés en liens (au moins 150)', liens >= 150, true);
      console.log(`navigateur : ${liens} libellés lus en liens comme flechir les lit`);
    }

    // Answers that are no form, bare or with pronouns, say why.
    for (const [fragment, attendu] of [
      ['#verbe=aimer&mode=g%C3%A9rondif', ['je ?', 'Les règles de Morvello ne donnent pas de gérondif.']],
      ['#verbe=aimer&personne=nous&temps=futur&mode=subjonctif', ['nous erreur',
        'Le subjonctif n\'a que le présent, l\'imparfait, le passé et le plus-que-parfait.']],
      ['#verbe=se%20lever&personne=nous&voix=passif', ['nous nous ?', 'Un verbe pronominal n\'a pas de voix passive.']],
      ['#verbe=aller&voix=passif', ['je ?', 'Un verbe conjugué avec «\u00a0être\u00a0» n\'a pas de voix passive.']],
      ['#verbe=aimer&mode=subjonctif&int=1', ['', 'Seuls l\'indicatif et le conditionnel ont une forme interrogative.']],
    ]) {
      await ouvrir(fragment);
      verifie('raison ' + fragment, [await forme(), await avis()], attendu);
    }
    await accessibilite('forme marquée');

    // Nothing typed or linked runs, and markup shows as text.
    const pieges = [
      '<img src=x onerror=alert(1)>',
      '<script>alert(1)</script>',
      '"><svg onload=alert(1)>',
      "' onmouseover='alert(1)",
    ];
    for (const piege of pieges) {
      for (const fragment of ['#verbe=' + piege, '#verbe=' + encodeURIComponent(piege),
        '#verbe=aimer&personne=' + encodeURIComponent(piege)]) {
        await ouvrir(fragment);
        const vu = await page.evaluate(() => ({
          balises: document.querySelectorAll('main img, main script, main svg, [onerror], [onload], [onmouseover]').length,
          verbe: document.getElementById('verbe').value,
          titre: (document.querySelector('#tableau h2') || {}).textContent,
          avis: document.getElementById('avis').textContent,
        }));
        verifie('piège ' + fragment + ' : balises', vu.balises, 0);
        if (fragment.includes('personne')) {
          verifie('piège ' + fragment + ' : avis', vu.avis.includes(piege), true);
        } else {
          verifie('piège ' + fragment + ' : texte', [vu.verbe, vu.titre], [piege, piege]);
        }
      }
      await remplacer(piege);
      await page.keyboard.press('Enter');
      verifie('piège tapé', await titre(), piege);
    }
    await pause(300);   // time for an image error to fire

    // The page's CSP refuses a script that is not one of its files.
    await page.evaluate(() => {
      const s = document.createElement('script');
      s.textContent = 'window.__inline = 1;';
      document.head.append(s);
    });
    await page.waitForFunction(() => window.__violations.length > 0, { timeout: 5000 }).catch(() => {});
    verifie('CSP : script en ligne refusé', await page.evaluate(() => [window.__inline, window.__violations]),
      [undefined, ['script-src-elem']]);
    await page.evaluate(() => { window.__violations = []; });

    // At 1280 px the tenses of the indicative stand in two rows of four,
    // each compound tense beside its simple one; at 1000 px, in pairs.
    const rangees = () => page.evaluate(() => {
      const grille = document.querySelector('#tableau .temps-du-mode');
      const lignes = new Map();
      for (const c of grille.querySelectorAll('caption')) {
        const y = Math.round(c.getBoundingClientRect().top);
        lignes.set(y, (lignes.get(y) || []).concat(c.textContent));
      }
      return [...lignes.values()];
    });
    await page.setViewport({ width: 1280, height: 900 });
    await ouvrir('#verbe=aimer&voix=passif');
    verifie('1280 px : temps de l\'indicatif', await rangees(), [
      ['Présent', 'Passé composé', 'Imparfait', 'Plus-que-parfait'],
      ['Passé simple', 'Passé antérieur', 'Futur simple', 'Futur antérieur']]);
    await page.setViewport({ width: 1000, height: 800 });
    await ouvrir('#verbe=aimer');
    verifie('1000 px : temps de l\'indicatif', await rangees(), [['Présent', 'Passé composé'],
      ['Imparfait', 'Plus-que-parfait'], ['Passé simple', 'Passé antérieur'], ['Futur simple', 'Futur antérieur']]);

    // A phone's width: no sideways scrolling, every control within the
    // screen, and a choice in a list leaves the verb field in view.
    await page.setViewport({ width: 375, height: 667, isMobile: true, hasTouch: true });
    await ouvrir('#verbe=s%27asseoir&personne=vous&temps=plus-que-parfait');
    verifie('téléphone : largeur', await page.evaluate(() => document.documentElement.scrollWidth <= 375), true);
    verifie('téléphone : contrôles visibles', await page.$$eval('input, select', (l) =>
      l.every((e) => { const r = e.getBoundingClientRect(); return r.left >= 0 && r.right <= 375; })), true);
    for (const [liste, valeur] of [['mode', '3'], ['temps', '8'], ['mode', '2'], ['personne', '6']]) {
      await page.select('#' + liste, valeur);
      await pause(100);
      const vu = await page.evaluate(() => {
        const r = document.getElementById('verbe').getBoundingClientRect();
        return r.top >= 0 && r.bottom <= innerHeight;
      });
      verifie(`téléphone : champ du verbe visible après ${liste} = ${valeur}`, vu, true);
    }
    await accessibilite('téléphone');

    // Print: the table alone, aimer on at most two A4 pages, each page
    // beginning with a voice or a mood; se lever on one page.
    await page.setViewport({ width: 1000, height: 800 });
    const imprimer = async (fragment) => {
      await ouvrir(fragment);
      const pdf = path.join(os.tmpdir(), `morvello-impression-${process.pid}.pdf`);
      await page.pdf({ path: pdf, preferCSSPageSize: true });
      const pages = Number(/Pages:\s+(\d+)/.exec(execFileSync('pdfinfo', [pdf]).toString())[1]);
      const debuts = [];
      for (let p = 1; p <= pages; ++p) {
        const texte = execFileSync('pdftotext', ['-f', String(p), '-l', String(p), pdf, '-']).toString();
        debuts.push(texte.split('\n').map((l) => l.trim()).filter((l) => l)[0]);
      }
      fs.rmSync(pdf);
      return debuts;
    };
    const Titres = /^(aimer|se lever|Voix active|Voix passive|Indicatif|Subjonctif|Conditionnel|Impératif|Infinitif|Participe|Gérondif)$/;
    const aimer = await imprimer('#verbe=aimer');
    verifie('impression d\'aimer : au plus 2 pages', aimer.length <= 2, true);
    verifie('impression d\'aimer : chaque page commence par un titre', aimer.filter((l) => !Titres.test(l)), []);
    verifie('impression de se lever : une page', (await imprimer('#verbe=se%20lever')).length, 1);
    await page.emulateMediaType('print');
    verifie('impression : le tableau seul', await page.evaluate(() => [
      getComputedStyle(document.querySelector('.demande')).display,
      getComputedStyle(document.getElementById('tableau')).display,
    ]), ['none', 'block']);
    await page.emulateMediaType(null);

    // The verb field at load: the focus, « aimer » selected, so that what
    // is typed replaces it; the first click selects it too.
    await page.setViewport({ width: 1280, height: 900 });
    await ouvrir('');
    verifie('focus au chargement', await page.evaluate(() => {
      const v = document.getElementById('verbe');
      return [document.activeElement.id, v.selectionStart, v.selectionEnd];
    }), ['verbe', 0, 5]);
    await page.keyboard.type('prendre');
    verifie('frappe au chargement', [(await valeurs())[0], await forme()], ['prendre', 'je prends']);
    await ouvrir('');
    await page.click('#verbe');
    await page.keyboard.type('finir');
    verifie('premier clic', [(await valeurs())[0], await forme()], ['finir', 'je finis']);

    // What is typed is tidied before the engine reads it, and the page says so.
    for (const [tape, verbe, fait] of [
      ['Venir', 'venir', 'minuscules'],
      ['VENIR', 'venir', 'minuscules'],
      ['venir ', 'venir', 'espaces retirés'],
      ['s\u2019asseoir', "s'asseoir", 'apostrophe droite'],
      [' S\u2019Asseoir', "s'asseoir", 'espaces retirés, apostrophe droite, minuscules'],
    ]) {
      await remplacer(tape);
      await page.keyboard.press('Enter');
      verifie(`saisie nettoyée : ${JSON.stringify(tape)}`, [await forme(), await page.$eval('#lu', (e) => e.textContent),
        (await annonce()).startsWith('Lu'), decodeURIComponent(new URL(page.url()).hash).split('&')[0]],
      [natif([verbe]), `Lu «\u00a0${verbe}\u00a0» (${fait}).`, true, '#verbe=' + verbe]);
    }
    await remplacer('venir');
    await page.keyboard.press('Enter');
    verifie('saisie propre : rien à dire', await page.$eval('#lu', (e) => e.textContent), '');

    // Enter on a text that only begins a verb, or lacks its accents, takes
    // the first verb offered.
    for (const [tape, verbe] of [['pren', 'prendre'], ['etre', 'être'], ['se souv', 'se souvenir']]) {
      await remplacer(tape);
      await page.keyboard.press('Enter');
      verifie(`Entrée sur « ${tape} »`, [(await valeurs())[0], await forme()], [verbe, natif([verbe])]);
    }

    // History: one entry per verb settled, none for a text being typed.
    {
      await ouvrir('#verbe=aimer');
      const verbeDeLAdresse = () => page.evaluate(() => new URLSearchParams(location.hash.slice(1)).get('verbe'));
      await remplacer('ven');
      await pause(Pause + 500);
      verifie('historique : « ven » ignoré', await verbeDeLAdresse(), 'aimer');
      await page.keyboard.type('ir');
      await pause(Pause + 500);
      verifie('historique : « venir » noté', await verbeDeLAdresse(), 'venir');
      verifie('titre de venir', await page.title(), 'venir — je viens · Morvello');
      await retour();
      verifie('historique : retour de venir à aimer', [(await valeurs())[0], await forme()], ['aimer', "j'aime"]);
    }
    await ouvrir('#verbe=prendre&personne=il&temps=pass%C3%A9%20compos%C3%A9');
    verifie('titre', await page.title(), 'prendre — il a pris · Morvello');

    // A search answer sets the boxes of what it read, and its form shows.
    {
      const lu = 'Ne me suis-je pas levée ?';
      await ouvrir('#chercher=' + encodeURIComponent(lu));
      verifie('nombre de réponses annoncé', await page.$eval('#nombre-reponses', (e) => [e.getAttribute('role'), e.textContent]),
        ['status', 'Une réponse.']);
      await page.click('#reponses button');
      verifie('réponse lue choisie', [await page.evaluate(() => ['negation', 'interrogation', 'feminin']
        .map((id) => document.getElementById(id).checked)), await forme()],
      [[true, true, true], natif(['-t', 'passé composé', '--negation', '--interrogation', '--feminin', 'se lever'])]);
      await page.click('#chercher', { clickCount: 3 });
      await page.keyboard.type('xyzq');
      verifie('aucune réponse annoncée', await page.$eval('#nombre-reponses', (e) => e.textContent), 'Aucune réponse.');
    }

    // The reflexive pronoun of a tournure without a person, as its cell;
    // the persons « elle », « elles », « on » in a link, as flechir -p.
    await ouvrir('#verbe=se%20lever&personne=0&mode=participe&neg=1');
    verifie('participe sans personne', [await forme(), await demandee()], ['ne se levant pas', ['ne se levant pas']]);
    for (const [sujet, verbe, temps] of [['elle', 'venir', 'passé composé'], ['elles', 'se lever', 'passé composé'],
      ['on', 'aller', 'présent'], ['on', 'aimer', 'imparfait']]) {
      await ouvrir(`#verbe=${encodeURIComponent(verbe)}&personne=${sujet}&temps=${encodeURIComponent(temps)}`);
      verifie(`lien personne=${sujet}`, [await forme(), await avis()], [natif(['-p', sujet, '-t', temps, verbe]), '']);
    }

    // Each table named by its voice, mood and tense.
    await ouvrir('#verbe=aimer');
    const noms = await page.$$eval('#tableau table', (l) => l.map((t) => t.getAttribute('aria-label')));
    verifie('noms des tableaux', [noms[0], noms[4], new Set(noms).size === noms.length],
      ['Voix active, indicatif, présent', 'Voix active, indicatif, passé simple', true]);

    // Layout: at 1280 px the lists right under the verb field; at 200 %
    // zoom (640 × 450) and on a phone, the form in view at load, the
    // table after it.
    const position = () => page.evaluate(() => {
      const r = (id) => document.getElementById(id).getBoundingClientRect();
      return { verbe: r('verbe').bottom, personne: r('personne').top, forme: r('forme').bottom,
        tableau: r('tableau').top, hauteur: innerHeight };
    });
    {
      const p = await position();
      verifie('1280 px : les listes sous le verbe', p.personne - p.verbe < 70, true);
    }
    for (const [largeur, hauteur, mobile] of [[640, 450, false], [375, 667, true]]) {
      await page.setViewport({ width: largeur, height: hauteur, isMobile: mobile, hasTouch: mobile });
      await ouvrir('#verbe=prendre');
      const p = await position();
      verifie(`${largeur} × ${hauteur} : la forme visible, le tableau après`,
        [p.forme <= p.hauteur, p.tableau >= p.forme], [true, true]);
    }

    // Dark mode when the system asks for it, with the same checks.
    for (const sombre of [false, true]) {
      await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: sombre ? 'dark' : 'light' }]);
      for (const [largeur, hauteur, mobile] of [[1280, 900, false], [375, 667, true]]) {
        await page.setViewport({ width: largeur, height: hauteur, isMobile: mobile, hasTouch: mobile });
        await ouvrir('#verbe=prendre&personne=il&temps=pass%C3%A9%20compos%C3%A9&chercher=prends');
        const theme = sombre ? 'sombre' : 'clair';
        verifie(`thème ${theme}`, await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor
          !== 'rgb(253, 253, 251)'), sombre);
        await accessibilite(`thème ${theme}, ${largeur} px`);
        if (capture) {
          await page.screenshot({ path: capture.replace(/\.png$/, `-${largeur}-${theme}.png`), fullPage: false });
        }
      }
      await remplacer('pre');
      await accessibilite(`thème ${sombre ? 'sombre' : 'clair'}, liste de complétion`);
    }
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'light' }]);

    verifie('violations CSP du chargement', await page.evaluate(() => window.__violations), []);
    verifie('erreurs, requêtes et boîtes de dialogue',
      problemes.filter((p) => !p.includes('script-src')).map((p) => p.slice(0, 200)), []);
  } finally {
    await navigateur.close();
  }
  console.log(echecs ? `navigateur : ${echecs} échec(s)` : 'navigateur : page vérifiée dans Chromium (file://)');
  process.exit(echecs ? 1 : 0);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
