// SPDX-License-Identifier: MIT
// Types of the morvello package: `const morvello = await require('morvello')();`

/** Loads the engine (WebAssembly, inlined: nothing is fetched). */
declare function chargerMorvello(): Promise<chargerMorvello.Morvello>;

declare namespace chargerMorvello {
  /** One cell of a table: the person's label (null for the infinitive and the participle) and the form (null when the verb lacks it). */
  interface FormeTableau {
    personne: string | null;
    forme: string | null;
  }
  interface TempsTableau {
    /** "présent", "passé composé", "futur simple"… */
    temps: string;
    /** The tense index that flechir takes. */
    indice: number;
    formes: FormeTableau[];
  }
  interface ModeTableau {
    mode: string;
    indice: number;
    temps: TempsTableau[];
  }
  interface VoixTableau {
    /** "actif" or "passif". */
    voix: string;
    indice: number;
    /** Why the voice has no form at all (a reflexive verb has no passive…); null when it has forms. */
    absence: string | null;
    modes: ModeTableau[];
  }
  /** A tournure: any combination of the negative, the question and the feminine. */
  interface Tournure {
    /** je n'aime pas, ne pas aimer, ne te lève pas */
    negation?: boolean;
    /** aime-t-il ?, ai-je aimé ?, est-ce que je prends ? (indicative and conditional only) */
    interrogation?: boolean;
    /** elle, elles; agreement after être, in reflexive verbs and the passive: elles se sont levées */
    feminin?: boolean;
  }
  /** The table of a verb with a class. */
  interface TableauConnu {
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
  interface TableauInconnu {
    verbe: string;
    connu: false;
    message: string;
  }
  type Tableau = TableauConnu | TableauInconnu;

  /** A verb as text, or as UTF-8 bytes (bytes that are not UTF-8 answer "?"). */
  type Verbe = string | Uint8Array;

  interface Morvello {
    /** Labels of persons: [" ", "je", "tu", "il", "nous", "vous", "ils"]; the index is what flechir takes. */
    readonly personnes: readonly string[];
    /** [" ", "présent", "futur", "imparfait", "passé simple", "passé [composé]", "futur antérieur", "plus-que-parfait", "passé antérieur"] */
    readonly temps: readonly string[];
    /** [" ", "indicatif", "subjonctif", "conditionnel", "impératif", "infinitif", "participe", "gérondif"] */
    readonly modes: readonly string[];
    /** [" ", "actif", "passif"] */
    readonly voix: readonly string[];
    /**
     * One form: flechir('aimer', 1, 5, 1, 1, true) → "j'ai aimé".
     * Answers "?" (no verb class, not text, no rule), "erreur" (a combination without a form)
     * or "" (the verb lacks the form). Indices are integers; any value is accepted.
     * With `options`, the form in that tournure: flechir('aimer', 3, 1, 1, 1, true, { negation: true,
     * interrogation: true }) → "n'aime-t-il pas ?" (a no-break space before "?"); "" for a mood without
     * a question form.
     */
    flechir(verbe: Verbe, personne: number, temps: number, mode: number, voix: number, pronom: boolean,
      options?: Tournure): string;
    /** The whole table, as `flechir --tableau --format json` writes it (with `options`, in that tournure). */
    conjugue(verbe: Verbe, pronom?: boolean, options?: Tournure): Tableau;
    /** Indices [voix, mode, temps, case] of the request's cell in conjugue(verbe, pronom), or null. */
    caseDemandee(verbe: Verbe, pronom: boolean, personne: number, temps: number, mode: number, voix: number): [number, number, number, number] | null;
    /** The infinitive the verb is conjugated like: modele('apprendre') → "prendre"; "" when unknown. */
    modele(verbe: Verbe): string;
  }
}

export = chargerMorvello;
