// SPDX-License-Identifier: MIT
// Types of the morvello package:
//   import morvello from 'morvello';            (TypeScript, with or without esModuleInterop; Node's ES modules)
//   const morvello = require('morvello');       (CommonJS)
// then `const m = await morvello();`.

/** Loads the engine (WebAssembly, inlined: nothing is fetched). */
declare function chargerMorvello(): Promise<chargerMorvello.Morvello>;

declare namespace chargerMorvello {
  /** One cell of a table: the person's label (null for the infinitive and the participle) and the form (null when the verb lacks it). */
  export interface FormeTableau {
    personne: string | null;
    forme: string | null;
  }
  export interface TempsTableau {
    /** "présent", "passé composé", "futur simple"… */
    temps: string;
    /** The tense index that flechir takes. */
    indice: number;
    formes: FormeTableau[];
  }
  export interface ModeTableau {
    mode: string;
    indice: number;
    temps: TempsTableau[];
  }
  export interface VoixTableau {
    /** "actif" or "passif". */
    voix: string;
    indice: number;
    /** Why the voice has no form at all (a reflexive verb has no passive…); null when it has forms. */
    absence: string | null;
    modes: ModeTableau[];
  }
  /** A tournure: any combination of the negative, the question and the feminine; a flag that is not a boolean, or another key, throws a TypeError. */
  export interface Tournure {
    /** je n'aime pas, ne pas aimer, ne te lève pas */
    negation?: boolean;
    /** aime-t-il ?, ai-je aimé ?, est-ce que je prends ? (indicative and conditional only) */
    interrogation?: boolean;
    /** elle, elles; agreement after être, in reflexive verbs and the passive: elles se sont levées */
    feminin?: boolean;
  }
  /**
   * A value of a list: its index (0 is the blank entry), or a label as `flechir` takes it, read
   * without regard to capitals, accents, blanks and hyphens: "nous", "Passé Composé", "passe
   * compose", "futur simple", "plus que parfait", "voix passive".
   */
  export type Valeur = number | string;
  /** A request; each field left out takes the first value: je, présent, indicatif, actif, with the pronoun. */
  export interface Requete extends Tournure {
    /** Also "elle", "elles" (persons 3 and 6 in the feminine) and "on" (person 3), as `flechir -p` takes them. */
    personne?: Valeur;
    temps?: Valeur;
    mode?: Valeur;
    voix?: Valeur;
    /** With the subject pronoun (true, the default) or without; anything but a boolean throws a TypeError. */
    pronom?: boolean;
  }
  /** The table of a verb with a class. */
  export interface TableauConnu {
    /** Present when a tournure was asked: the three flags, all set. */
    tournure?: { negation: boolean; interrogation: boolean; feminin: boolean };
    verbe: string;
    connu: true;
    /** "avoir" or "être". */
    auxiliaire: string;
    /** The infinitive the verb is conjugated like. */
    modele: string;
    pronom: boolean;
    voix: VoixTableau[];
  }
  /** The table of a text that is no verb the engine knows. */
  export interface TableauInconnu {
    verbe: string;
    connu: false;
    message: string;
  }
  export type Tableau = TableauConnu | TableauInconnu;

  /** A verb as text, or as UTF-8 bytes (bytes that are not UTF-8 answer "?"). */
  export type Verbe = string | Uint8Array;

  /** One reading of a conjugated form, as `flechir --chercher --format json` writes it. */
  export interface Lecture {
    /** The infinitive, with its reflexive pronoun when the text has one: "se lever". */
    infinitif: string;
    /** The labels of the request ("actif", "indicatif", "présent", "je"; null for a mood without persons). */
    voix: string;
    mode: string;
    temps: string;
    personne: string | null;
    /** The dictionary knows the text as this request. */
    dictionnaire: boolean;
    /** The rules' form for this request ("appelerai" where the dictionary has "appellerai"). */
    regles: string;
    /** What the text reads beside the request: "Je ne le crois pas" has negation true, pronoms ["le"]. */
    negation: boolean;
    interrogation: boolean;
    feminin: boolean;
    /** "en arrivant": the present participle after "en". */
    gerondif: boolean;
    /** The object pronouns read, in their full form ("le", "lui", "y", "en"). */
    pronoms: string[];
    /** The request as indices, for flechir (not enumerable: JSON.stringify gives flechir's object). */
    readonly requete: { personne: number; temps: number; mode: number; voix: number; pronom: boolean };
    /** The reading as the window lists it: "être — indicatif présent, je" (not enumerable). */
    readonly ligne: string;
  }
  export interface Recherche {
    forme: string;
    resultats: Lecture[];
    /** Verbs to offer when the text has no reading or reads as an infinitive. */
    suggestions: string[];
  }
  /** A verb of the dictionary, as `flechir --verbes --format json` writes it. */
  export interface VerbeDictionnaire {
    infinitif: string;
    groupe: number;
    /** As the dictionary states them: [], ["avoir"], ["être"] or both. */
    auxiliaires: string[];
    pronominal: 'non' | 'oui' | 'seulement';
    /** The infinitive the rules conjugate it like; "" when they do not conjugate it. */
    modele: string;
  }
  /** A sentence in pieces: text, and verbs that it offers (links in the page). */
  export type Morceau = { texte: string } | { verbe: string };

  /** A list, for libelle and premierLibelle: 0 personne, 1 temps, 2 mode, 3 voix. */
  export type Liste = 0 | 1 | 2 | 3;

  export interface Morvello {
    /** Labels of persons: [" ", "je", "tu", "il", "nous", "vous", "ils"]; the index is what flechir takes. */
    readonly personnes: readonly string[];
    /** [" ", "présent", "futur", "imparfait", "passé simple", "passé [composé]", "futur antérieur", "plus-que-parfait", "passé antérieur"] */
    readonly temps: readonly string[];
    /** [" ", "indicatif", "subjonctif", "conditionnel", "impératif", "infinitif", "participe", "gérondif"] */
    readonly modes: readonly string[];
    /** [" ", "actif", "passif"] */
    readonly voix: readonly string[];
    /**
     * One form: flechir('aimer', { personne: 'nous', temps: 'passé composé' }) → "nous avons aimé".
     * Answers "?" (no verb class, not text, no rule), "erreur" (a combination without a form)
     * or "" (the verb lacks the form); with a tournure in the request, the form in that tournure
     * ("" for a mood without a question form). An index out of its list or an unknown label
     * throws a RangeError with flechir's message ("indice de personne hors limites : « 9 » (de 0
     * à 6)"); a value of another type, an unknown field or a pronoun that is not a boolean, a
     * TypeError.
     */
    flechir(verbe: Verbe, requete?: Requete): string;
    /**
     * One form by indices: flechir('aimer', 1, 5, 1, 1, true) → "j'ai aimé". With `options`, the
     * form in that tournure: flechir('aimer', 3, 1, 1, 1, true, { negation: true,
     * interrogation: true }) → "n'aime-t-il pas ?" (a no-break space before "?"). Indices out of
     * their lists throw a RangeError, as in the other form.
     */
    flechir(verbe: Verbe, personne: number, temps: number, mode: number, voix: number, pronom: boolean,
      options?: Tournure): string;
    /**
     * Why the request answers no form, in one French sentence; "" for a form:
     * pourquoi('aimer', { mode: 'gérondif' }) → "Les règles de Morvello ne donnent pas de gérondif."
     */
    pourquoi(verbe: Verbe, requete?: Requete): string;
    /** A person as `flechir -p` reads it (an index, a label, "elle", "elles", "on"), or null: litPersonne('elle') → { personne: 3, feminin: true, on: false }. */
    litPersonne(texte: string): { personne: number; feminin: boolean; on: boolean } | null;
    /** The index a label or an index names in a list, as flechir reads it; -1 when none: libelle(1, 'Passé Composé') → 5. A list other than 0 to 3 throws a RangeError. */
    libelle(liste: Liste, texte: string): number;
    /** What a list selects when its labels are typed: the first label beginning with `debut`; -1 when none: premierLibelle(1, 'passé c') → 5. */
    premierLibelle(liste: Liste, debut: string): number;
    /** A text as the dictionary reads it: small letters, one blank between words, none at the ends, "'" for "’": normalise(' S’Asseoir ') → "s'asseoir". */
    normalise(texte: Verbe): string;
    /** The whole table, as `flechir --tableau --format json` writes it (with `options`, in that tournure). */
    conjugue(verbe: Verbe, pronom?: boolean, options?: Tournure): Tableau;
    /** Indices [voix, mode, temps, case] of the request's cell in conjugue(verbe, pronom), or null. */
    caseDemandee(verbe: Verbe, pronom: boolean, personne: number, temps: number, mode: number, voix: number): [number, number, number, number] | null;
    /** The infinitive the verb is conjugated like: modele('apprendre') → "prendre"; "" when unknown. */
    modele(verbe: Verbe): string;

    /**
     * Loads the dictionary of verbs from the index image shipped in the package (lexique.bin; or
     * the bytes of such a file). The same promise each time; until it resolves, the members below
     * but phraseTableau throw.
     */
    chargerDictionnaire(image?: Uint8Array): Promise<void>;
    /** True once the dictionary is loaded. */
    readonly dictionnaireCharge: boolean;
    /** Every reading of a conjugated form: chercher('suis') → être, indicatif présent, je; suivre… */
    chercher(forme: string): Recherche;
    /** For a form without a reading: the sentence the page shows, with verbs to offer. */
    sansReponse(forme: string): Morceau[] | null;
    /** Up to `max` (5) dictionary verbs close to an unknown one, the verbs most used first: suggestions('mangre'). */
    suggestions(verbe: string, max?: number): string[];
    /** Up to `max` (10) infinitives that begin with `debut`, blind to accents and capitals. */
    completions(debut: string, max?: number): string[];
    /** Whether the dictionary knows the verb as typed, and whether the rules conjugate it so. */
    connait(verbe: Verbe): 'inconnu' | 'conjugue' | 'non-conjugue';
    /** The dictionary's 8,360 verbs. */
    verbes(): VerbeDictionnaire[];
    /** What the dictionary adds to the table of a verb (rompre, xyzer), or null (also before it is loaded). */
    phraseTableau(verbe: Verbe): Morceau[] | null;
  }

  /** The loader itself, for `import morvello from 'morvello'` without esModuleInterop. */
  const _default: typeof chargerMorvello;
  // With this export, only the declarations marked `export` are the namespace's.
  export { _default as default };
}

export = chargerMorvello;
