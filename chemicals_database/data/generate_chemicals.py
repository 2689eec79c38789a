#!/usr/bin/env python3
"""Writes the chemicals database delivered with the program from chemicals.csv (this folder).

    python3 chemicals_database/data/generate_chemicals.py build/chemicals_database/chemdb_formula_lines

The formula lines of each record (formula mass, empirical and qualitative formula) come from the
program's own store routine through the helper named on the command line, so they are exactly
what a store in the program writes. Writes, Windows-1252 with LF line ends:
    dats/opendats.dat
    dats/datfiles/kjemikal/uorg047.dat, uorg044.dat  (inorganic: acids, bases, salts, metals, gases)
    dats/datfiles/kjemikal/org047.dat,  org044.dat   (organic: solvents, indicators, other organics)
The risk section of each safety text is written from the row's CLP classification with the texts of
clp_statements.tsv; the other sections are composed here, in both languages.
"""

import csv
import pathlib
import re
import subprocess
import sys

import clp
import clp_sections

ROOT = pathlib.Path(__file__).resolve().parents[2]
FOLDER = "dats/datfiles/kjemikal"
LIST_NAME = "dats/opendats.dat"
FILES = [("uorg", False), ("org", True)]
AIR_MOLAR_MASS = 28.96  # g/mol, for the density of a gas relative to air
FIELD_LIMIT = 48
SAFETY_LIMIT = 3997
BEL = "\a"

WORDS = {
    "colour": {
        "cl": ("fargeløs", "colourless"), "wh": ("hvit", "white"), "ye": ("gul", "yellow"),
        "pye": ("svakt gul", "pale yellow"), "or": ("oransje", "orange"), "red": ("rød", "red"),
        "rbr": ("rødbrun", "red-brown"), "br": ("brun", "brown"), "gr": ("grønn", "green"),
        "dgr": ("mørk grønn", "dark green"), "ygr": ("gulgrønn", "yellow-green"), "bl": ("blå", "blue"),
        "dpu": ("mørk fiolett", "dark violet"), "bk": ("svart", "black"), "si": ("sølvhvit", "silvery"),
        "gy": ("grå", "grey"), "cu": ("kobberrød", "copper-red"),
    },
    "form": {
        "gas": ("gass", "gas"), "liq": ("væske", "liquid"), "visc": ("viskøs væske", "viscous liquid"),
        "cry": ("krystaller", "crystals"), "pow": ("pulver", "powder"), "pel": ("pellets", "pellets"),
        "met": ("metall", "metal"),
    },
    "odour": {
        "none": ("luktfri", "odourless"), "pung": ("stikkende", "pungent"), "sweet": ("søtlig", "sweetish"),
        "char": ("karakteristisk", "characteristic"), "fruit": ("fruktaktig", "fruity"),
        "arom": ("aromatisk", "aromatic"), "amm": ("ammoniakk", "ammonia"), "egg": ("råtne egg", "rotten eggs"),
        "vinegar": ("eddik", "vinegar"), "fish": ("fiskeaktig", "fishy"), "chlor": ("kvelende, klor", "choking, chlorine"),
        "almond": ("bitre mandler", "bitter almonds"), "ether": ("eterisk", "ethereal"), "faint": ("svak", "faint"),
    },
    "sol": {
        "mis": ("blandbar", "miscible"), "vs": ("lett løselig", "very soluble"), "s": ("løselig", "soluble"),
        "ss": ("tungt løselig", "slightly soluble"), "ins": ("uløselig", "insoluble"),
        "react": ("reagerer med vann", "reacts with water"),
    },
    "bp_prefix": {"": ("", ""), "dek.": ("dek.", "dec."), "subl.": ("subl.", "subl.")},
}

NOTES = {  # (line 194 short, section 10 sentence), Norwegian then English
    "dilute": (("Syre i vann, aldri vann i syre", "Fortynnes ved å helle syren i vannet, aldri omvendt."),
               ("Acid into water, never water into acid", "Dilute by pouring the acid into the water, never the reverse.")),
    "light": (("Lysfølsom", "Lysfølsom; oppbevares i mørk flaske."),
              ("Light-sensitive", "Light-sensitive; keep in a dark bottle.")),
    "hygro": (("Hygroskopisk", "Trekker fuktighet fra luften; holdes tett lukket."),
              ("Hygroscopic", "Takes up moisture from the air; keep tightly closed.")),
    "hf": (("Etser glass", "Etser glass; brukes i plastutstyr. Kalsiumglukonatgel skal være for hånden."),
           ("Attacks glass", "Attacks glass; use plastic ware. Keep calcium gluconate gel at hand.")),
    "dec": (("Spaltes ved oppvarming", "Spaltes ved oppvarming."), ("Decomposes on heating", "Decomposes on heating.")),
    "perox": (("Kan danne eksplosive peroksider", "Kan danne eksplosive peroksider; merk flasken med dato for åpning."),
              ("May form explosive peroxides", "May form explosive peroxides; mark the bottle with the date opened.")),
    "cyanide": (("Gir blåsyre med sterke syrer", "Utvikler giftig hydrogencyanid med sterke syrer."),
                ("Gives HCN with strong acids", "Gives off toxic hydrogen cyanide with strong acids.")),
    "indicator": (("Indikator", "Brukes som indikator ved titrering."), ("Indicator", "Used as an indicator in titrations.")),
    "oil": (("Oppbevares under parafinolje", "Oppbevares under parafinolje; små biter skjæres på tørt underlag."),
            ("Keep under paraffin oil", "Keep under paraffin oil; cut small pieces on a dry surface.")),
    "mercury": (("Giftig damp", "Dampen er giftig; søl samles straks opp med kvikksølvsett."),
                ("Toxic vapour", "The vapour is toxic; collect spills at once with a mercury spill kit.")),
    "asphyx": (("Kvelningsfare i trange rom", "Kan fortrenge luften i trange rom og gi kvelning."),
               ("Asphyxiant in confined spaces", "Can displace the air in confined spaces and suffocate.")),
}


def pick(tags, choices, default):
    """The first text whose tag the row has."""
    for tag, text in choices:
        if tag in tags:
            return text
    return default


# The supplier's instructions in a statement's text ("<state route of exposure if ...>") ask for what
# the record has nothing to state, so a record's statement leaves them out.
SUPPLIER_INSTRUCTION = re.compile(r"\s*<[^>]*>")
STATEMENT_ROWS = clp.read_statements()
STATEMENTS = {code: (SUPPLIER_INSTRUCTION.sub("", norwegian), SUPPLIER_INSTRUCTION.sub("", english))
              for code, english, norwegian in STATEMENT_ROWS}
STATEMENT_ORDER = [code for code, _, _ in STATEMENT_ROWS]
SIGNAL_WORDS = {"danger": ("Fare", "Danger"), "warning": ("Advarsel", "Warning")}


def hazard_codes(row):
    codes = row["clp_hazards"].split()
    for code in codes:
        if code not in STATEMENTS or code.startswith("P"):
            sys.exit("%s: %s is no hazard statement of %s" % (row["cas"], code, clp.STATEMENT_TABLE.name))
    if (row["clp_signal"] in SIGNAL_WORDS) != bool(codes):
        sys.exit("%s: a classification has a signal word, and only a classification" % row["cas"])
    return codes


def risk_section(row, lang):
    """The signal word, the pictograms and the hazard statements of the classification, each
    statement with its code and its text of the statement list, one a line."""
    codes = hazard_codes(row)
    if not codes:
        return ("Ikke klassifisert som farlig etter CLP.", "Not classified as hazardous under CLP.")[lang]
    pictograms = ", ".join("%s %s" % (code, clp.NAMES[code][lang]) for code in clp.pictograms(codes))
    lines = [("Varselord: ", "Signal word: ")[lang] + SIGNAL_WORDS[row["clp_signal"]][lang]]
    if pictograms:
        lines.append(("Farepiktogrammer: ", "Hazard pictograms: ")[lang] + pictograms)
    lines += ["%s %s" % (code, STATEMENTS[code][lang]) for code in codes]
    return BEL.join(lines)


def precautionary_section(row, lang):
    """The precautionary statements that fit the classification, with their codes and list texts."""
    codes = clp_sections.precautionary_codes(hazard_codes(row), STATEMENT_ORDER)
    if not codes:
        return ("Vanlig god laboratoriepraksis.", "Normal good laboratory practice.")[lang]
    return BEL.join("%s %s" % (code, STATEMENTS[code][lang]) for code in codes)


def safety_sections(row, tags, lang):
    """The ten sections of the safety text, in the order the safety data sheet joins them."""
    no = lang == 0
    t = lambda n, e: n if no else e
    gas = "gas" in tags
    liquid = row["form"] in ("liq", "visc")
    solid = "solid" in tags
    organic_liquid = "organic" in tags and liquid
    corr = "corr" in tags
    toxic = bool(tags & {"tox", "vtox"})

    codes = hazard_codes(row)
    s1 = clp_sections.instructions_section(codes, row["note"], lang)
    s2 = risk_section(row, lang)
    s3 = precautionary_section(row, lang)
    s4 = clp_sections.health_section(codes, tags, lang)
    s5 = clp_sections.fire_section(codes, tags, lang)
    s6 = clp_sections.first_aid_section(codes, tags, row["note"], lang)

    measures = [t("Vernebriller og laboratoriefrakk.", "Safety glasses and laboratory coat.")]
    if gas or liquid and (tags & {"flam", "xflam", "tox", "vtox", "halo", "harm"} or corr):
        measures.append(t("Arbeid i avtrekksskap.", "Work in a fume cupboard."))
    if corr or toxic:
        measures.append(t("Kjemikaliebestandige hansker og ansiktsskjerm.", "Chemical-resistant gloves and face shield."))
    elif tags & {"irr", "harm", "carc", "repro", "halo"}:
        measures.append(t("Vernehansker.", "Protective gloves."))
    if solid and not "inert" in tags:
        measures.append(t("Unngå støvdannelse.", "Avoid raising dust."))
    if tags & {"flam", "xflam"}:
        measures.append(t("Jordet utstyr; unngå gnister.", "Earthed equipment; avoid sparks."))
    s7 = " ".join(measures)

    s8 = pick(tags, [
        ("gas", t("Gassflasker stående og sikret, kjølig, borte fra varmekilder.", "Cylinders upright and secured, cool, away from heat.")),
        ("metalreact", t("Tørt og tett lukket, borte fra vann og fuktighet.", "Dry and tightly closed, away from water and moisture.")),
        ("xflam", t("Kjølig og godt ventilert i brannskap, adskilt fra oksidasjonsmidler.", "Cool and well ventilated in a flammables cabinet, apart from oxidisers.")),
        ("flam", t("Kjølig og godt ventilert i brannskap, adskilt fra oksidasjonsmidler.", "Cool and well ventilated in a flammables cabinet, apart from oxidisers.")),
        ("acid", t("Tett lukket i syreskap, adskilt fra baser og metaller.", "Tightly closed in an acid cabinet, apart from bases and metals.")),
        ("base", t("Tett lukket, adskilt fra syrer.", "Tightly closed, apart from acids.")),
        ("oxid", t("Adskilt fra brennbart og reduserende materiale.", "Apart from combustible and reducing material.")),
        ("vtox", t("Innelåst, bare tilgjengelig for kyndige.", "Locked up, accessible to trained staff only.")),
        ("tox", t("Innelåst, bare tilgjengelig for kyndige.", "Locked up, accessible to trained staff only.")),
        ("comb", t("Kjølig, tett lukket, borte fra varmekilder.", "Cool, tightly closed, away from heat.")),
    ], t("Tørt og tett lukket ved romtemperatur.", "Dry and tightly closed at room temperature."))

    group = pick(tags, [
        ("gas", t("Tomme flasker returneres til leverandøren.", "Return empty cylinders to the supplier.")),
        ("halo", t("Halogenholdige organiske løsemidler.", "Halogenated organic solvents.")),
        ("metal", t("Tungmetallholdig avfall.", "Heavy-metal waste.")),
        ("metalreact", t("Reaktivt avfall; destrueres av kyndige.", "Reactive waste; destroyed by trained staff.")),
        ("wreact", t("Reaktivt avfall; destrueres av kyndige.", "Reactive waste; destroyed by trained staff.")),
        ("acid", t("Uorganiske syrer; nøytraliseres før innlevering.", "Inorganic acids; neutralise before disposal.")
                 if "organic" not in tags else t("Organiske syrer.", "Organic acids.")),
        ("base", t("Uorganiske baser; nøytraliseres før innlevering.", "Inorganic bases; neutralise before disposal.")),
        ("oxid", t("Oksidasjonsmidler; holdes adskilt fra annet avfall.", "Oxidisers; keep apart from other waste.")),
        ("inert", t("Små mengder kan gå som vanlig avfall.", "Small amounts may go with ordinary waste.")),
    ], t("Organiske løsemidler uten halogen.", "Non-halogenated organic solvents.") if organic_liquid
       else t("Organisk kjemikalieavfall.", "Organic chemical waste.") if "organic" in tags
       else t("Farlig avfall; leveres godkjent mottak.", "Hazardous waste; hand in to an approved collector."))
    spill = (t("Steng tilførselen og luft godt ut.", "Shut off the supply and ventilate well.") if gas
             else t("Samles straks med kvikksølvsett.", "Collect at once with a mercury spill kit.") if "metal" in tags and liquid
             else t("Dekkes med tørr sand; aldri vann.", "Cover with dry sand; never water.") if tags & {"metalreact", "wreact"}
             else t("Nøytraliser med natriumhydrogenkarbonat og tørk opp.", "Neutralise with sodium hydrogen carbonate and wipe up.") if "acid" in tags
             else t("Nøytraliser med fortynnet syre og tørk opp.", "Neutralise with dilute acid and wipe up.") if "base" in tags
             else t("Absorberes med sand eller vermikulitt; fjern antennelseskilder.", "Absorb with sand or vermiculite; remove sources of ignition.")
             if organic_liquid else t("Feies opp uten å støve, samles i merket beholder.", "Sweep up without raising dust into a labelled container.")
             if solid else t("Tørkes opp med rikelig vann.", "Wipe up with plenty of water."))
    s9 = BEL.join([t("AVFALLSGRUPPE> ", "WASTE GROUP> ") + group, t("SPILL/SØL> ", "SPILLAGE> ") + spill])

    s10 = NOTES[row["note"]][lang][1] if row["note"] else ""
    return [s1, s2, s3, s4, s5, s6, s7, s8, s9, s10]


# The words of a row's classification that the sections after the first aid use, by the hazard
# statement numbers that give them.
CLASSIFICATION_WORDS = {
    "vtox": {300, 310, 330}, "tox": {301, 311, 331}, "harm": {302, 312, 332}, "irr": {315, 319, 335},
    "corr": {314}, "carc": {340, 341, 350, 351}, "repro": {360, 361, 362}, "env": {400, 410, 411},
    "xflam": {220, 224}, "flam": {221, 225, 226}, "flam_solid": {228, 251}, "oxid": {270, 271, 272},
}


def profile(row):
    """The row's tags (what the substance is and how it behaves) with the words of its classification."""
    numbers = {clp.statement_number(code) for code in hazard_codes(row)}
    return set(row["tags"].split()) | {word for word, given in CLASSIFICATION_WORDS.items() if numbers & given}


def formula_lines(helper, formulas):
    result = subprocess.run([helper], input="\n".join(formulas) + "\n", capture_output=True, text=True,
                            encoding="cp1252", check=True)
    return [line.split("\t") for line in result.stdout.splitlines()]


def record_lines(row, computed, lang):
    no = lang == 0
    t = lambda pair: pair[lang]
    tags = profile(row)
    lines = {}
    names = [row["name_no"], row["alt_no"], row["name_en"], row["alt_en"]]
    if no:
        lines.update({3: names[0], 4: names[1], 7: names[2], 9: names[3]})
    else:
        lines.update({3: names[2], 4: names[3], 7: names[2], 9: names[0]})
    lines[5] = row["cas"]
    lines[8] = row["formula"]
    lines[10], lines[11], lines[39] = computed
    lines[14] = t(WORDS["colour"][row["colour"]])
    lines[22] = t(WORDS["form"][row["form"]])
    lines[27] = t(WORDS["odour"][row["odour"]])
    lines[41] = row["density"]
    if row["form"] == "gas":
        lines[45] = "%.2f" % (float(computed[0]) / AIR_MOLAR_MASS)
    lines[54] = row["mp"]
    lines[72] = t(WORDS["bp_prefix"][row["bp_prefix"]])
    lines[73] = row["bp"]
    if row["vp"]:
        lines[84], lines[86] = "20", row["vp"]
    lines[88] = row["flash"]
    classification = "CLP Annex VI" if row["clp_source"].startswith("CLP Annex VI") else "ECHA C&L"
    lines[157] = "CRC 97; PubChem; " + classification + ("; Arbeidstilsynet" if row["adm_ppm"] else "")
    pictograms = clp.pictograms(hazard_codes(row))
    lines[169] = clp.first_of(clp.ENVIRONMENT_ORDER, pictograms)
    lines[170] = clp.first_of(clp.HEALTH_ORDER, pictograms)
    lines[171] = clp.first_of(clp.FIRE_ORDER, pictograms)
    lines[180] = "20"
    lines[184] = t(WORDS["sol"][row["sol"]])
    if row["adm_ppm"]:
        lines[187], lines[188] = "ppm (mg/m3)", "%s (%s)" % (row["adm_ppm"], row["adm_mg"])
    lines[189] = row["flam"]
    if row["note"]:
        lines[194] = NOTES[row["note"]][lang][0]
    for line in (3, 4, 7, 9):
        lines[line] = lines[line].upper()
    for line, text in lines.items():
        if len(text) > FIELD_LIMIT:
            sys.exit("%s: line %d is longer than %d characters: %s" % (row["cas"], line, FIELD_LIMIT, text))
    safety = "|".join(safety_sections(row, tags, lang)) + "|"
    if len(safety) > SAFETY_LIMIT:
        sys.exit("%s: the safety text is too long" % row["cas"])
    lines[199] = safety
    return ["\\"] + [lines.get(number, "") for number in range(2, 201)]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    with open(pathlib.Path(__file__).with_name("chemicals.csv"), encoding="utf-8", newline="") as source:
        rows = list(csv.DictReader(source, delimiter=";"))
    computed = formula_lines(sys.argv[1], [row["formula"] for row in rows])
    for row, lines in zip(rows, computed):
        if not lines[0]:
            sys.exit("%s: the formula parser refuses %s" % (row["cas"], row["formula"]))
    folder = ROOT / FOLDER
    folder.mkdir(parents=True, exist_ok=True)
    for stem, organic in FILES:
        for lang, code in ((0, "047"), (1, "044")):
            text = []
            for row, lines in zip(rows, computed):
                if ("organic" in row["tags"].split()) == organic:
                    text += record_lines(row, lines, lang)
            text.append("\\")
            (folder / ("%s%s.dat" % (stem, code))).write_bytes(("\n".join(text) + "\n").encode("cp1252"))
    listing = ["* Kjemikaliedatabasen: filene i søkerekkefølge; ??? er språkkoden (047 norsk, 044 engelsk)"]
    listing += ["dats\\datfiles\\kjemikal\\%s???.dat" % stem for stem, _ in FILES] + ["*"]
    (ROOT / LIST_NAME).write_bytes(("\n".join(listing) + "\n").encode("cp1252"))


if __name__ == "__main__":
    main()
