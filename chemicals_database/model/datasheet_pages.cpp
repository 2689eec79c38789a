#include "chemicals_database/model/datasheet_pages.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "chemicals_database/model/datasheet_html.h"
#include "platform/services/charset.h"
#include "platform/services/file_pair_rewrite.h"
#include "platform/services/files.h"

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

constexpr const char* PageHead =
    "<HTML><HEAD><META CHARSET=\"UTF-8\"><!-- kommentar --><TITLE>TAVRIN DATABLAD</TITLE></HEAD>";

// The sections of page 1 after the symbols, each a row with its heading, in page order.
struct SectionRow {
  const char* opening;
  int section;
};

constexpr SectionRow SectionRows[] = {
    {"</TD></TR><TR><TD><BIG>Faresetninger (H)</BIG></TD><TD>", 2},
    {"</TD></TR><TR><TD><BIG>Sikkerhetssetninger (P)</BIG></TD><TD>", 3},
    {"</TD></TR><TR><TD><BIG>Helsefare</BIG></TD><TD>", 4},
    {"</TD></TR><TR><TD><BIG>Brannfare</BIG></TD><TD>", 5},
    {"</TD></TR><TR><TD><BIG>F&oslash;rstehjelp</BIG><P><BIG><IMG WIDTH=\"70\" HEIGHT=\"70\" ALIGN=\"Middle\" "
     "SRC=\"htmutil/redcross.png\"></BIG></TD><TD>",
     6},
    {"</TD></TR><TR><TD><BIG>Forebyggende</BIG><P><BIG>tiltak</BIG></TD><TD>", 7},
    {"</TD></TR><TR><TD><BIG>Lagring</BIG></TD><TD>", 8},
    {"</TD></TR><TR><TD><BIG>Destruering</BIG></TD><TD>", 9},
    {"</TD></TR><TR><TD><BIG>Instruksjon til</BIG><P><BIG>helsepersonell</BIG></TD><TD>", 1},
    {"</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>", 10},
};

std::string Symbols(const ChemDbRecordBuffer& record) {
  std::string out;
  for (int line : HazardCodeLines) {
    const std::string name = HazardSymbolName(record.slots[line]);
    if (name.empty()) continue;
    out += "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/" + HtmlText(name) + ".png\">";
  }
  return out;
}

std::string SheetPage(const ChemDbRecordBuffer& record, std::string_view safetyText,
                      std::string_view technicalDataName) {
  const auto& slot = record.slots;
  std::string page = PageHead;
  page += "<BODY><TABLE BORDER CELLSPACING=\"1\"><TR><TD><SMALL>Datablad nr.";
  page += HtmlText(slot[SheetNumberLine]);
  page += "</SMALL><TD><SMALL>Revidert:";
  page += HtmlText(slot[RevisedLine]);
  page += "</SMALL></TD></TR><TR><TD ROWSPAN=3><BIG>Navn</BIG><P><BIG>Formel</BIG>";
  page += "<P><P><BIG>Faresymbol</BIG><P></TD><TD><P ALIGN=Left><BIG><BIG>";
  page += HtmlText(slot[NameLine]);
  page += "</BIG></BIG></TD></TR><TR><TD><P ALIGN=Left><BIG><BIG>";
  page += FormulaMarkup(slot[ChemDbFormulaLine]);
  page += "</BIG></BIG></TD></TR><TR><TD>";
  page += Symbols(record);
  for (const SectionRow& row : SectionRows) {
    page += row.opening;
    page += HtmlText(SafetySection(safetyText, row.section));
  }
  page += "</TD></TR></TABLE><P><A HREF=\"";
  page += HtmlText(technicalDataName) + "\">Tekniske data</A><P><P><P><P></BODY></HTML>";
  return page;
}

// One row of page 2: its label, whether it is written, and its value (already made page text).
struct TechnicalRow {
  const char* label;
  bool shown;
  std::string value;
};

std::string Joined(std::string_view first, std::string_view second) {
  return HtmlText(first) + " " + HtmlText(second);
}

// " ved <temperature> °C" when the temperature is given.
std::string AtTemperature(std::string_view temperature) {
  if (temperature.empty()) return {};
  return " ved " + HtmlText(temperature) + " <sup>o</sup>C";
}

std::string TechnicalDataPage(const ChemDbRecordBuffer& record, std::string_view sheetName) {
  const auto& slot = record.slots;
  const auto given = [&](int line) { return !slot[line].empty(); };
  const TechnicalRow rows[] = {
      {"Chem. abstr. nr", given(CasNumberLine), HtmlText(slot[CasNumberLine])},
      {"Alternative navn", given(AlternativeNameLine), HtmlText(slot[AlternativeNameLine])},
      {"Navn (Eng.)", given(ChemDbEnglishNameLine), HtmlText(slot[ChemDbEnglishNameLine])},
      {"Formelmasse", given(FormulaMassLine), HtmlText(slot[FormulaMassLine]) + " gram/mol"},
      {"Smeltepunkt", given(MeltingPointLine),
       Joined(slot[MeltingPointPrefixLine], slot[MeltingPointLine]) + " <sup>o</sup>C"},
      {"Kokepunkt", given(BoilingPointLine),
       Joined(slot[BoilingPointPrefixLine], slot[BoilingPointLine]) + " <sup>o</sup>C"},
      {"Damptrykk", given(VapourPressureLine),
       Joined(slot[VapourPressurePrefixLine], slot[VapourPressureLine]) + " kPa" +
           AtTemperature(slot[VapourPressureTemperatureLine])},
      {"Tetthet (Luft=1)", given(AirDensityLine), Joined(slot[AirDensityPrefixLine], slot[AirDensityLine])},
      {"Tetthet", given(DensityLine),
       Joined(slot[DensityPrefixLine], slot[DensityLine]) + " kg/dm</big><sup>3</sup><big>"},
      {"Flammepunkt", given(FlashPointLine),
       Joined(slot[FlashPointPrefixLine], slot[FlashPointLine]) + " <sup>o</sup>C"},
      {"Brennbar grense i luft", given(FlammabilityLimitsLine), HtmlText(slot[FlammabilityLimitsLine]) + " vol.%"},
      {"Relativ permittivitet", given(PermittivityLine),
       HtmlText(slot[PermittivityLine]) + AtTemperature(slot[PermittivityTemperatureLine])},
      {"L&oslash;selighet (vann)", given(SolubilityLine),
       HtmlText(slot[SolubilityLine]) + AtTemperature(slot[SolubilityTemperatureLine])},
      {"L&oslash;sningsmidler", given(SolventsLine), HtmlText(slot[SolventsLine])},
      {"Farge", given(ColourLine), HtmlText(slot[ColourLine])},
      {"Utseende/konsistens", given(AppearanceLine), HtmlText(slot[AppearanceLine])},
      {"Lukt", given(OdourLine), HtmlText(slot[OdourLine])},
      {"Giftighet-metode", given(ToxicityLine), Joined(slot[ToxicityLine], slot[ToxicityMethodLine])},
      {"Adm. norm", given(AdmNormLine), Joined(slot[AdmNormLine], slot[AdmNormUnitLine])},
      {"Threshold limit value (TLV)", given(TlvLine), Joined(slot[TlvLine], slot[TlvUnitLine])},
      {"Referanser", given(ReferencesLine), HtmlText(slot[ReferencesLine])},
      {"Annet", given(OtherLine), HtmlText(slot[OtherLine])},
  };
  std::string page = PageHead;
  page += "<BODY><TABLE BORDER CELLSPACING=\"1\"><CAPTION><BIG><BIG>Tekniske data</BIG></BIG>";
  bool first = true;
  for (const TechnicalRow& row : rows) {
    page += first ? "</CAPTION><TR><TD><BIG>Chem. abstr. nr</BIG>.</TD><TD>"
                  : std::string("</TD></TR><TR><TD><BIG>") + row.label + "</BIG></TD><TD>";
    first = false;
    if (row.shown) page += row.value;
  }
  page += "</TD></TR></TABLE><P><A HREF=\"";
  page += HtmlText(sheetName) + "\">Tilbake</A></BODY></HTML>";
  return page;
}

// The folder of the pages, made when it is missing (its parent "dats" matched without regard to case).
bool MakeDatasheetFolder() {
  if (platform::FindExistingPath(DatasheetFolder)) return true;
  const auto dats = platform::FindExistingPath("dats");
  std::error_code error;
  std::filesystem::create_directories(dats ? *dats / "htmfiles" : std::filesystem::path("dats") / "htmfiles", error);
  return !error;
}

}  // namespace

bool IsSafeDatasheetStem(std::string_view stem) {
  if (stem.empty() || stem.size() > DatasheetStemLimit) return false;
  return std::ranges::all_of(stem, IsAsciiLetterOrDigit);
}

std::string HazardSymbolName(std::string_view code) {
  if (code.empty() || code[0] < 'A' || code[0] > 'Z') return {};
  std::string name(code);
  if (name.size() > 1 && name[1] == '+') name[1] = 'x';
  return std::ranges::all_of(name, IsAsciiLetterOrDigit) ? name : std::string();
}

DatasheetFileNames DatasheetFileNamesOf(std::string_view stem) {
  return {std::string(stem) + ".htm", std::string(stem) + "1.htm"};
}

DatasheetPages ComposeDatasheetPages(const ChemDbRecordBuffer& record, std::string_view safetyText,
                                     const DatasheetFileNames& names) {
  return {Utf8FromCp1252(SheetPage(record, safetyText, names.technicalData)),
          Utf8FromCp1252(TechnicalDataPage(record, names.sheet))};
}

DatasheetResult WriteDatasheetPages(const ChemDbRecordBuffer& record, std::string_view safetyText,
                                   std::string_view stem) {
  if (!IsSafeDatasheetStem(stem)) return DatasheetResult::BadStem;
  if (!MakeDatasheetFolder()) return DatasheetResult::NotWritten;
  // A page already there under another letter case is rewritten under its own name, and the links
  // name the files as they stand: a file system that tells case apart finds nothing else.
  const std::string folder = std::string(DatasheetFolder) + "\\";
  const DatasheetFileNames asTyped = DatasheetFileNamesOf(stem);
  const auto sheetPath = platform::PathForWriting(folder + asTyped.sheet);
  const auto technicalDataPath = platform::PathForWriting(folder + asTyped.technicalData);
  if (!sheetPath || !technicalDataPath) return DatasheetResult::NotWritten;
  const DatasheetPages pages = ComposeDatasheetPages(
      record, safetyText, {sheetPath->filename().string(), technicalDataPath->filename().string()});
  return platform::RewriteFilePairSafely(*sheetPath, pages.sheet, *technicalDataPath, pages.technicalData)
             ? DatasheetResult::Written
             : DatasheetResult::NotWritten;
}
