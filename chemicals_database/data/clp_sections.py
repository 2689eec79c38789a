"""The sections of a shipped record's safety text that follow its CLP classification: the
precautionary statements, the health hazards, the fire hazards, the first aid and the instructions to
health personnel, in Norwegian (lang 0) or English (lang 1).

Each takes the record's hazard statement codes, the tags that say what its substance is (of them
`gas`, `organic` and `solid` count here) and its note of chemicals.csv."""
import clp

# The precautionary statements that fit each hazard statement, most important first, after the
# selection tables of Annex I to Regulation (EC) No 1272/2008 (the statements that need a fill-in by
# the supplier for the text to make sense, such as P370+P378, are left out).
PRECAUTIONS = {
    220: ["P210", "P377", "P381", "P403"], 221: ["P210", "P377", "P381", "P403"],
    224: ["P210", "P233", "P403+P235"], 225: ["P210", "P233", "P403+P235"], 226: ["P210", "P233", "P403+P235"],
    228: ["P210"], 230: ["P202"], 251: ["P235"],
    260: ["P223", "P231+P232", "P402+P404"], 261: ["P223", "P231+P232", "P402+P404"],
    270: ["P220", "P244", "P370+P376", "P403"], 271: ["P210", "P220"], 272: ["P210", "P220"],
    280: ["P410+P403"], 290: ["P234", "P390"],
    300: ["P301+P310", "P264", "P270"], 301: ["P301+P310", "P264", "P270"],
    310: ["P302+P352", "P262", "P310"], 311: ["P302+P352", "P280", "P312"],
    330: ["P260", "P284", "P304+P340", "P310"], 331: ["P261", "P304+P340", "P271", "P311"],
    302: ["P301+P312", "P264", "P270"], 312: ["P302+P352", "P280"], 332: ["P304+P340", "P261"],
    304: ["P301+P310", "P331"],
    314: ["P280", "P305+P351+P338", "P303+P361+P353", "P301+P330+P331", "P260", "P310"],
    318: ["P280", "P305+P351+P338", "P310"], 315: ["P302+P352", "P264", "P280"],
    319: ["P305+P351+P338", "P264", "P280"], 317: ["P280", "P302+P352", "P261", "P272"],
    334: ["P284", "P342+P311", "P261", "P304+P340"],
    335: ["P261", "P304+P340", "P271", "P312"], 336: ["P261", "P304+P340", "P271", "P312"],
    340: ["P201", "P308+P313", "P280", "P202"], 341: ["P201", "P308+P313", "P280", "P202"],
    350: ["P201", "P308+P313", "P280", "P202"], 351: ["P201", "P308+P313", "P280", "P202"],
    360: ["P201", "P308+P313", "P280", "P202"], 361: ["P201", "P308+P313", "P280", "P202"],
    362: ["P263", "P201", "P260"],
    370: ["P260", "P308+P311", "P264", "P270"], 371: ["P260", "P308+P311", "P264", "P270"],
    372: ["P260", "P314", "P264", "P270"], 373: ["P260", "P314"],
    400: ["P273", "P391"], 410: ["P273", "P391"], 411: ["P273", "P391"], 412: ["P273"], 413: ["P273"],
    420: ["P502"],
}
PRECAUTION_LIMIT = 6  # Article 28(3): as a rule no more than six on a label
# Statements that a stronger one makes redundant (Annex IV, Part 1, and Article 28(1)).
REDUNDANT_BESIDE = {"P261": "P260", "P312": "P310", "P301+P312": "P301+P310", "P314": "P308+P311"}


# The hazards whose precautions come first: the gravest health hazards, then fire and the acutely
# toxic ones, then the environment, then the rest.
SEVERITY = [
    {300, 310, 330, 314, 304, 334, 340, 350, 360, 370, 372},
    {220, 224, 225, 230, 260, 270, 271, 301, 311, 331, 318},
    {400, 410, 411},
]


def _severity(code):
    number = clp.statement_number(code)
    return next((rank for rank, numbers in enumerate(SEVERITY) if number in numbers), len(SEVERITY))


def precautionary_codes(codes, statement_order):
    """The precautionary statements of a classification: the most important of each hazard statement
    in turn, the gravest hazards first, then the second of each, and so on, at most six, in the order
    of the statement list."""
    wanted = [PRECAUTIONS.get(clp.statement_number(code), []) for code in sorted(codes, key=_severity)]
    candidates = {statement for choices in wanted for statement in choices}
    wanted = [[statement for statement in choices if REDUNDANT_BESIDE.get(statement) not in candidates]
              for choices in wanted]
    chosen = []
    for rank in range(max((len(choices) for choices in wanted), default=0)):
        for choices in wanted:
            if rank < len(choices) and choices[rank] not in chosen and len(chosen) < PRECAUTION_LIMIT:
                chosen.append(choices[rank])
    return sorted(chosen, key=statement_order.index)


def _numbers(codes):
    return {clp.statement_number(code) for code in codes} - {None}


def _sentences(numbers, codes, table, lang):
    """The sentences of a table of (hazard statement numbers or EUH codes, Norwegian, English) whose
    statements the classification has, each once, in the table's order."""
    said = []
    for keys, norwegian, english in table:
        if any(key in numbers or key in codes for key in keys):
            sentence = (norwegian, english)[lang]
            if sentence not in said:
                said.append(sentence)
    return " ".join(said)


ACUTE = [  # only the gravest of these is said
    ((300, 310, 330), "Meget giftig.", "Very toxic."),
    ((301, 311, 331), "Giftig.", "Toxic."),
    ((302, 312, 332), "Helseskadelig.", "Harmful."),
]
GENERAL = [
    ((314,), "Etsende.", "Corrosive."),
    ((350,), "Kan gi kreft.", "May cause cancer."),
    ((351,), "Mistenkes å kunne gi kreft.", "Suspected of causing cancer."),
    ((340,), "Kan gi arvelige skader.", "May cause genetic defects."),
    ((341,), "Mistenkes å kunne gi arvelige skader.", "Suspected of causing genetic defects."),
    ((360,), "Kan skade forplantningsevnen eller gi fosterskader.", "May damage fertility or the unborn child."),
    ((361,), "Mistenkes å kunne skade forplantningsevnen eller gi fosterskader.",
     "Suspected of damaging fertility or the unborn child."),
    ((362,), "Kan skade barn som ammes.", "May harm breast-fed children."),
    ((370,), "Skader organer etter en enkelt eksponering.", "Damages organs after a single exposure."),
    ((372,), "Skader organer ved langvarig eller gjentatt eksponering.",
     "Damages organs through prolonged or repeated exposure."),
    ((373,), "Kan skade organer ved langvarig eller gjentatt eksponering.",
     "May damage organs through prolonged or repeated exposure."),
    ((334,), "Kan gi astma eller pustevansker ved innånding.", "May cause asthma or breathing difficulties if inhaled."),
    ((317,), "Kan gi allergi ved hudkontakt.", "May cause an allergic skin reaction."),
    ((315, 319, 335), "Irriterende.", "Irritant."),
]
EYE = [
    ((314, 318), "Alvorlig øyeskade; fare for varig synsskade.", "Serious eye damage; risk of lasting harm to sight."),
    ((319,), "Alvorlig øyeirritasjon: rødhet, smerte og tåreflod.", "Serious eye irritation: redness, pain and tears."),
]
SWALLOWING = [
    ((300,), "Dødelig ved svelging.", "Fatal if swallowed."),
    ((301,), "Giftig ved svelging; kan være livstruende.", "Toxic if swallowed; may be life-threatening."),
    ((302,), "Helseskadelig ved svelging: kvalme, oppkast og magesmerter.",
     "Harmful if swallowed: nausea, vomiting and stomach pain."),
    ((314,), "Etseskader i munn, svelg og spiserør.", "Burns of mouth, throat and gullet."),
    ((304,), "Kan gi livstruende lungeskade om væsken kommer ned i luftveiene.",
     "May cause life-threatening lung damage if the liquid enters the airways."),
]
INHALATION = [
    ((330,), "Dødelig ved innånding.", "Fatal if inhaled."),
    ((331,), "Giftig ved innånding; lungeødem kan komme etter flere timer.",
     "Toxic if inhaled; lung oedema may follow after some hours."),
    ((332,), "Helseskadelig ved innånding.", "Harmful if inhaled."),
    (("EUH071",), "Etsende for luftveiene.", "Corrosive to the respiratory tract."),
    ((334,), "Kan gi astma eller pustevansker.", "May cause asthma or breathing difficulties."),
    ((335,), "Irriterer nese, svelg og luftveier; hoste.", "Irritates nose, throat and airways; cough."),
    ((336,), "Damp gir døsighet og svimmelhet.", "Vapour causes drowsiness and dizziness."),
]
SKIN = [
    ((310,), "Dødelig ved hudkontakt; tas opp gjennom huden.", "Fatal in contact with skin; absorbed through the skin."),
    ((311,), "Giftig ved hudkontakt; tas opp gjennom huden.", "Toxic in contact with skin; absorbed through the skin."),
    ((312,), "Helseskadelig ved hudkontakt.", "Harmful in contact with skin."),
    ((314,), "Alvorlige etseskader; sår som gror langsomt.", "Severe burns; wounds that heal slowly."),
    ((315,), "Hudirritasjon: rødhet og kløe.", "Skin irritation: redness and itching."),
    ((317,), "Kan gi allergisk hudreaksjon.", "May cause an allergic skin reaction."),
    (("EUH066",), "Gjentatt eksponering kan gi tørr eller sprukket hud.", "Repeated exposure may cause skin dryness or cracking."),
]

NO_HAZARD = ("Ingen klassifisert fare.", "No classified hazard.")


def health_section(codes, words, lang):
    """The health hazards: GENERELT, ØYE, SVELGING, INNÅNDING and HUDKONTAKT, one a line."""
    numbers = _numbers(codes)
    none = NO_HAZARD[lang]
    acute = next((sentence for sentence in (_sentences(numbers, codes, [row], lang) for row in ACUTE) if sentence), "")
    general = " ".join(filter(None, [acute, _sentences(numbers, codes, GENERAL, lang)])) or (
        "Ikke klassifisert som helsefarlig.", "Not classified as a health hazard.")[lang]
    eye = _sentences(numbers, codes, EYE, lang) or none
    swallowing = ("Ikke aktuelt for gass.", "Not applicable to a gas.")[lang] if "gas" in words else (
        _sentences(numbers, codes, SWALLOWING, lang) or none)
    inhalation = _sentences(numbers, codes, INHALATION, lang)
    if not inhalation and "gas" in words:
        inhalation = ("Høye konsentrasjoner fortrenger oksygenet; fare for kvelning.",
                      "High concentrations displace the oxygen; risk of suffocation.")[lang]
    skin = _sentences(numbers, codes, SKIN, lang) or none
    return "\a".join([("GENERELT> ", "GENERAL> ")[lang] + general, ("ØYE> ", "EYE> ")[lang] + eye,
                      ("SVELGING> ", "INGESTION> ")[lang] + swallowing,
                      ("INNÅNDING> ", "INHALATION> ")[lang] + (inhalation or none),
                      ("HUDKONTAKT> ", "SKIN CONTACT> ")[lang] + skin])


FIRE = [
    ((220,), "Ekstremt brannfarlig gass; danner eksplosive blandinger med luft.",
     "Extremely flammable gas; forms explosive mixtures with air."),
    ((221,), "Brannfarlig gass.", "Flammable gas."),
    ((230,), "Kan reagere eksplosivt også uten luft.", "May react explosively even without air."),
    ((224,), "Ekstremt brannfarlig væske; dampen kan antennes på avstand.",
     "Extremely flammable liquid; the vapour may ignite at a distance."),
    ((225,), "Meget brannfarlig væske; dampen kan antennes på avstand.",
     "Highly flammable liquid; the vapour may ignite at a distance."),
    ((226,), "Brannfarlig væske og damp.", "Flammable liquid and vapour."),
    ((228,), "Brannfarlig fast stoff.", "Flammable solid."),
    ((251,), "Selvopphetende; kan selvantenne i store mengder.", "Self-heating; may catch fire in large amounts."),
    ((260, 261), "Utvikler brannfarlige gasser med vann.", "Gives off flammable gases with water."),
    (("EUH014",), "Reagerer voldsomt med vann.", "Reacts violently with water."),
    ((270, 271, 272), "Oksiderende: nærer og forsterker brann i brennbart materiale.",
     "Oxidising: feeds and intensifies a fire in combustible material."),
    (("EUH019",), "Kan danne eksplosive peroksider.", "May form explosive peroxides."),
    ((280,), "Gass under trykk; flasker kan eksplodere ved oppvarming.", "Gas under pressure; cylinders may explode if heated."),
]


def fire_section(codes, words, lang):
    """The fire hazards of the classification and how a fire is fought."""
    numbers = _numbers(codes)
    hazards = _sentences(numbers, codes, FIRE, lang)
    flammable = numbers & {220, 221, 224, 225, 226, 228, 251}
    if not flammable and not numbers & {260, 261, 270, 271, 272}:
        hazards = (("Brennbart; støv kan danne eksplosive blandinger med luft.",
                    "Combustible; dust may form explosive mixtures with air.") if "organic" in words and "solid" in words
                   else ("Brennbart ved høy temperatur.", "Burns at high temperature.") if "organic" in words
                   else ("Ikke brennbart.", "Not combustible."))[lang] + (" " + hazards if hazards else "")
    if numbers & {260, 261} or "EUH014" in codes:
        fighting = ("Aldri vann ved slokking; bruk tørr sand eller metallbrannpulver.",
                    "Never use water; extinguish with dry sand or metal-fire powder.")
    elif numbers & {220, 221}:
        fighting = ("Stopp lekkasjen om det kan gjøres trygt; kjøl flaskene med vann.",
                    "Stop the leak if it is safe to do so; cool the cylinders with water.")
    elif flammable or "organic" in words:
        fighting = ("Slokkes med pulver, karbondioksid eller skum.", "Extinguish with powder, carbon dioxide or foam.")
    elif numbers & {270, 271, 272}:
        fighting = ("Slokkes med rikelig vann.", "Extinguish with plenty of water.")
    elif "gas" in words:
        fighting = ("Kjøl flaskene med vann fra trygg avstand.", "Cool the cylinders with water from a safe distance.")
    else:
        fighting = ("Velg slokkemiddel etter brannen omkring.", "Choose the extinguishing agent for the surrounding fire.")
    fumes = numbers & {300, 301, 310, 311, 330, 331, 314}
    text = hazards + " " + fighting[lang]
    if fumes:
        text += (" Giftige eller etsende damper kan frigjøres ved brann.",
                 " Toxic or corrosive vapours may be released in a fire.")[lang]
    return text


def first_aid_section(codes, words, note, lang):
    """First aid: ØYE, SVELGING, INNÅNDING and HUDKONTAKT, one a line."""
    numbers = _numbers(codes)
    t = lambda norwegian, english: (norwegian, english)[lang]
    if numbers & {314, 318}:
        eye = t("Skyll straks med mye vann i minst 15 minutter, også under øyelokkene; straks til lege.",
                "Rinse at once with plenty of water for at least 15 minutes, also under the eyelids; to a doctor at once.")
    elif 319 in numbers:
        eye = t("Skyll forsiktig med vann i flere minutter; ta ut kontaktlinser; kontakt lege ved vedvarende irritasjon.",
                "Rinse cautiously with water for several minutes; remove contact lenses; see a doctor if irritation persists.")
    else:
        eye = t("Skyll med vann.", "Rinse with water.")
    if "gas" in words:
        swallowing = t("Ikke aktuelt.", "Not applicable.")
    elif numbers & {314, 304}:
        swallowing = t("Skyll munnen; fremkall ikke brekning; straks til lege.",
                       "Rinse the mouth; do not induce vomiting; to a doctor at once.")
    elif numbers & {300, 301}:
        swallowing = t("Skyll munnen og kontakt Giftinformasjonen eller lege straks.",
                       "Rinse the mouth and call a poison centre or a doctor at once.")
    elif 302 in numbers:
        swallowing = t("Skyll munnen; kontakt Giftinformasjonen eller lege ved ubehag.",
                       "Rinse the mouth; call a poison centre or a doctor if unwell.")
    else:
        swallowing = t("Skyll munnen og drikk vann.", "Rinse the mouth and drink water.")
    if numbers & {330, 331, 334} or "EUH071" in codes or ("gas" in words and 314 in numbers):
        inhalation = t("Frisk luft, hold personen varm og i ro i halvsittende stilling; straks til lege.",
                       "Fresh air, keep the person warm and at rest, half sitting; to a doctor at once.")
    elif numbers & {332, 335, 336}:
        inhalation = t("Frisk luft og ro; kontakt lege ved ubehag.", "Fresh air and rest; see a doctor if unwell.")
    elif "gas" in words:
        inhalation = t("Frisk luft; ved pustestans gi kunstig åndedrett.", "Fresh air; if breathing stops, give artificial respiration.")
    else:
        inhalation = t("Frisk luft.", "Fresh air.")
    if note == "hf":
        skin = t("Skyll med vann, gni inn kalsiumglukonatgel; straks til lege.",
                 "Rinse with water, rub in calcium gluconate gel; to a doctor at once.")
    elif numbers & {260, 261}:
        skin = t("Børst bort metallbiter, skyll deretter med mye vann.", "Brush off metal pieces, then rinse with plenty of water.")
    elif numbers & {314, 310, 311}:
        skin = t("Ta av tilsølte klær straks og skyll huden med mye vann i minst 15 minutter; straks til lege.",
                 "Take off soiled clothing at once and rinse the skin with plenty of water for at least 15 minutes; "
                 "to a doctor at once.")
    elif numbers & {312, 315, 317}:
        skin = t("Vask med mye såpe og vann; kontakt lege ved irritasjon eller utslett.",
                 "Wash with plenty of soap and water; see a doctor if irritation or a rash appears.")
    else:
        skin = t("Vask med vann.", "Wash with water.")
    return "\a".join([t("ØYE> ", "EYE> ") + eye, t("SVELGING> ", "INGESTION> ") + swallowing,
                      t("INNÅNDING> ", "INHALATION> ") + inhalation, t("HUDKONTAKT> ", "SKIN CONTACT> ") + skin])


def instructions_section(codes, note, lang):
    """Instructions to health personnel."""
    numbers = _numbers(codes)
    t = lambda norwegian, english: (norwegian, english)[lang]
    if note == "hf":
        return t("Flussyreskade: kalsiumglukonatgel på huden, straks til sykehus.",
                 "Hydrofluoric acid burn: calcium gluconate gel on the skin, to hospital at once.")
    if numbers & {300, 301, 310, 311, 330, 331, 370}:
        return t("Mistenkt forgiftning: kontakt Giftinformasjonen og lege, vis databladet.",
                 "Suspected poisoning: contact a poison centre and a doctor, show this data sheet.")
    if numbers & {314, 318}:
        return t("Etseskade: skyll lenge med vann og behandle som kjemisk brannskade.",
                 "Corrosive injury: rinse long with water and treat as a chemical burn.")
    return t("Symptomatisk behandling.", "Treat symptomatically.")
