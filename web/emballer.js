// SPDX-License-Identifier: MIT
// At build time: the verb frequency table (frequences-verbes.tsv) as
// frequences-verbes.js, a script that hands its text to the page the way
// lexique.js hands over the dictionary (a page opened from file:// may load
// a script, not fetch a file). The text is the file's, unchanged, under
// the file's own licence (its header says which).
// usage: node emballer.js FREQUENCES.tsv FREQUENCES.js
'use strict';
const fs = require('fs');

const [tsv, script] = process.argv.slice(2);
try {
  const texte = fs.readFileSync(tsv, 'utf8');
  fs.writeFileSync(script, '// The verb frequency table of the page: frequences-verbes.tsv, as text\n' +
    '// (Open Data Commons Attribution License, ODC-BY 1.0, as the file says).\n' +
    `self.morvelloFrequences = ${JSON.stringify(texte)};\n`);
} catch (e) {
  console.error('emballer : ' + e.message);
  process.exit(1);
}
