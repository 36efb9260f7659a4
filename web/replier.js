// SPDX-License-Identifier: MIT
// At build time: the dictionary's index image (morvello-image) into the form
// the page and the package ship (web/image.h), checked by unfolding it
// again, gzipped, and written as the package's lexique.bin and, in base64,
// as the page's lexique.js, a script that a page opened from file:// may
// load (it could not fetch a file).
// usage: node replier.js MOTEUR.js IMAGE LEXIQUE.js LEXIQUE.bin
'use strict';
const fs = require('fs');
const zlib = require('zlib');
const path = require('path');

const [moteur, image, script, binaire] = process.argv.slice(2).map((f) => path.resolve(f));
(async () => {
  const m = await require(moteur)();
  const transforme = (octets, fonction) => {
    const place = m._MorvelloPlaceDictionnaire(octets.length);  // may grow the memory
    m.HEAPU8.set(octets, place);
    const taille = fonction();
    const adresse = m._MorvelloPlaceDictionnaire(taille);
    return Buffer.from(m.HEAPU8.slice(adresse, adresse + taille));
  };
  const original = fs.readFileSync(image);
  const replie = transforme(original, m._MorvelloReplie);
  if (replie.length === 0) throw new Error(`${image} : pas une image d'index du format attendu`);
  if (!transforme(replie, m._MorvelloDeplie).equals(original)) {
    throw new Error(`${image} : l'image repliée ne redonne pas l'image`);
  }
  const gz = zlib.gzipSync(replie, { level: 9 });
  fs.writeFileSync(binaire, gz);
  fs.writeFileSync(script, '// SPDX-License-Identifier: MIT\n' +
    '// The dictionary of the page: its index image, folded (web/image.h), gzipped, in base64.\n' +
    `self.morvelloDictionnaire = '${gz.toString('base64')}';\n`);
})().catch((e) => {
  console.error('replier : ' + (e && e.message ? e.message : e));
  process.exit(1);
});
