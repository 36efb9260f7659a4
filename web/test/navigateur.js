// SPDX-License-Identifier: MIT
// The page in headless Chromium, opened from file:// as a user opens it:
// typed and picked with the keyboard, links with a request, the back button,
// text that looks like markup, the CSP, a phone's width, printing.
// usage: node navigateur.js PAGE_DIR [CAPTURE.png]
'use strict';
const path = require('path');
const puppeteer = require('puppeteer-core');

const dossier = path.resolve(process.argv[2] || '');
const capture = process.argv[3] ? path.resolve(process.argv[3]) : null;
const adresse = 'file://' + path.join(dossier, 'index.html');
const chromium = process.env.CHROMIUM || '/usr/bin/chromium';

let echecs = 0;
function verifie(nom, obtenu, attendu) {
  if (JSON.stringify(obtenu) !== JSON.stringify(attendu)) {
    console.error(`ÉCHEC ${nom} : ${JSON.stringify(obtenu)} au lieu de ${JSON.stringify(attendu)}`);
    ++echecs;
  }
}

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

    // Each link is a fresh load, not a change of fragment in the open page.
    const ouvrir = async (fragment) => {
      await page.goto('about:blank');
      await page.goto(adresse + (fragment || ''), { waitUntil: 'load' });
      await page.waitForFunction(() => document.body.dataset.pret, { timeout: 20000 });
      verifie('moteur chargé', await page.evaluate(() => document.body.dataset.pret), '1');
    };
    const forme = () => page.$eval('#forme', (e) => e.textContent);
    const demandee = () => page.$$eval('td.demandee', (l) => l.map((e) => e.textContent));
    const valeurs = () => page.evaluate(() => ['verbe', 'personne', 'temps', 'mode', 'voix']
      .map((id) => document.getElementById(id).value).concat(document.getElementById('pronom').checked));

    // Opened from file:// with no request: the window's start values.
    await ouvrir('');
    verifie('départ', [await forme(), await demandee()], ["j'aime", ["j'aime"]]);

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

    // Typed and picked with the keyboard only.
    await page.focus('#verbe');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type('se lever');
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
    const retour = async () => {
      await page.goBack();
      await page.waitForFunction(() => document.readyState === 'complete');
    };
    await retour();
    verifie('retour 1 (pronom)', [await forme(), (await valeurs())[5]], ['nous nous sommes levés', true]);
    await retour();   // undo the tense picks, one ArrowDown each
    await retour();
    await retour();
    await retour();
    verifie('retour (temps)', await valeurs(), ['se lever', '4', '1', '1', '1', true]);
    verifie('retour (temps), forme', await forme(), 'nous nous levons');
    for (let i = 0; i < 3; ++i) await retour();
    verifie('retour (personne)', await forme(), 'je me lève');
    await retour();
    verifie('retour (le mot tapé)', [await valeurs(), await forme()], [['aimer', '1', '1', '1', '1', true], "j'aime"]);
    await page.goForward();
    await page.waitForFunction(() => document.getElementById('forme').textContent === 'je me lève');

    // A link opens its request: labels as the command line takes them, or indices.
    await ouvrir('#verbe=se%20lever&personne=nous&temps=pass%C3%A9%20compos%C3%A9&mode=indicatif&voix=actif&pronom=1');
    verifie('lien par libellés', [await forme(), await demandee()], ['nous nous sommes levés', ['nous nous sommes levés']]);
    await ouvrir('#verbe=aimer&personne=3&temps=7&mode=1&voix=2&pronom=1');
    verifie('lien par indices', [await forme(), await demandee()], ['il avait été aimé', ['il avait été aimé']]);
    await ouvrir('#verbe=finir&personne=dix&temps=9');
    verifie('lien aux valeurs inconnues', [await forme(), await page.$eval('#avis', (e) => e.textContent)],
      ['je finis', 'Lien : personne « dix », temps « 9 » non reconnu(s), valeur par défaut gardée.']);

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
      await page.focus('#verbe');
      await page.evaluate(() => { document.getElementById('verbe').value = ''; });
      await page.keyboard.type(piege);
      verifie('piège tapé', await page.$eval('#tableau h2', (e) => e.textContent), piege);
    }
    await new Promise((r) => setTimeout(r, 300));   // time for an image error to fire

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

    // A phone's width: no sideways scrolling, every control within the screen.
    await page.setViewport({ width: 360, height: 740, isMobile: true, hasTouch: true });
    await ouvrir('#verbe=s%27asseoir&personne=vous&temps=plus-que-parfait');
    verifie('téléphone : largeur', await page.evaluate(() => document.documentElement.scrollWidth <= 360), true);
    verifie('téléphone : contrôles visibles', await page.$$eval('input, select', (l) =>
      l.every((e) => { const r = e.getBoundingClientRect(); return r.left >= 0 && r.right <= 360; })), true);

    // Print: the table alone.
    await page.emulateMediaType('print');
    verifie('impression', await page.evaluate(() => [
      getComputedStyle(document.querySelector('.demande')).display,
      getComputedStyle(document.getElementById('tableau')).display,
      document.querySelectorAll('#tableau table').length >= 20,
    ]), ['none', 'block', true]);
    await page.emulateMediaType(null);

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
