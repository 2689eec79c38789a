"""The hazard statements of clp_statements.tsv (this folder) and the CLP hazard pictograms that a
classification's hazard statements call for, for the generators beside this module."""
import csv
from pathlib import Path

STATEMENT_TABLE = Path(__file__).with_name("clp_statements.tsv")

# The nine pictograms of Annex V of Regulation (EC) No 1272/2008: code, record code (the one- or
# two-character code of the hazard class lists), Norwegian name, English name.
PICTOGRAMS = [
    ("GHS01", "G1", "Eksploderende bombe", "Exploding bomb"),
    ("GHS02", "G2", "Flamme", "Flame"),
    ("GHS03", "G3", "Flamme over sirkel", "Flame over circle"),
    ("GHS04", "G4", "Gassflaske", "Gas cylinder"),
    ("GHS05", "G5", "Etsende", "Corrosion"),
    ("GHS06", "G6", "Dødningehode", "Skull and crossbones"),
    ("GHS07", "G7", "Utropstegn", "Exclamation mark"),
    ("GHS08", "G8", "Helsefare", "Health hazard"),
    ("GHS09", "G9", "Miljø", "Environment"),
]
RECORD_CODE = {code: short for code, short, _, _ in PICTOGRAMS}
NAMES = {code: (norwegian, english) for code, _, norwegian, english in PICTOGRAMS}

# The hazard class lists of the safety sheet, each in the order in which a record takes the first
# of its pictograms as its class.
HEALTH_ORDER = ["GHS06", "GHS08", "GHS05", "GHS07"]
FIRE_ORDER = ["GHS01", "GHS02", "GHS03", "GHS04"]
ENVIRONMENT_ORDER = ["GHS09"]

# Hazard statement numbers and the pictogram each calls for (Annex I, Part 2 to 4 and 5.1).
_PICTOGRAM_OF_NUMBER = {}
for numbers, pictogram in [
    ((200, 201, 202, 203, 204, 205, 240, 241), "GHS01"),
    ((206, 207, 208, 220, 221, 222, 223, 224, 225, 226, 228, 232, 241, 242, 250, 251, 252, 260, 261), "GHS02"),
    ((270, 271, 272), "GHS03"),
    ((280, 281), "GHS04"),
    ((290, 314, 318), "GHS05"),
    ((300, 301, 310, 311, 330, 331), "GHS06"),
    ((302, 312, 332, 315, 317, 319, 335, 336, 420), "GHS07"),
    ((304, 334, 340, 341, 350, 351, 360, 361, 370, 371, 372, 373), "GHS08"),
    ((400, 410, 411), "GHS09"),
]:
    for number in numbers:
        _PICTOGRAM_OF_NUMBER.setdefault(number, set()).add(pictogram)


def read_statements():
    """The rows of the statement table in its order: code, English text, Norwegian text."""
    with STATEMENT_TABLE.open(encoding="utf-8", newline="") as table:
        return [(row["code"], row["english"], row["norwegian"])
                for row in csv.DictReader(table, delimiter="\t", quoting=csv.QUOTE_NONE)]


def statement_number(code):
    """The number of an H statement (H350i gives 350); None for EUH and P statements."""
    return int(code[1:4]) if code.startswith("H") else None


def pictograms(codes):
    """The pictograms of a classification's hazard statements, GHS01 first, with the precedence of
    Article 26: no exclamation mark beside the skull; none for skin or eye irritation beside the
    corrosion sign; none for skin sensitisation or irritation when the health hazard sign stands
    for respiratory sensitisation."""
    numbers = {statement_number(code) for code in codes} - {None}
    result = set()
    for number in numbers:
        result |= _PICTOGRAM_OF_NUMBER.get(number, set())
    exclamation = {number for number in numbers if "GHS07" in _PICTOGRAM_OF_NUMBER.get(number, set())}
    if "GHS05" in result:
        exclamation -= {315, 319}
    if 334 in numbers:
        exclamation -= {315, 317, 319}
    if "GHS06" in result or not exclamation:
        result.discard("GHS07")
    return sorted(result)


def first_of(order, codes):
    """The first pictogram of the class order that the classification shows, as the record's code."""
    shown = set(codes)
    return next((RECORD_CODE[pictogram] for pictogram in order if pictogram in shown), "")
