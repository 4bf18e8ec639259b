// The workbook of the recapitulation: the sheet "Rekapitulace" with the
// stands of "TREKAP.DB" compartment by compartment, their sums and the
// unit's total, and the sheet "Výchova" with the tending record in three
// blocks (cleanings, thinnings, thinnings up to 40 years).
#include "app/UTRekap.h"

#include "app/PrubehVypoctu.h"
#include "app/Uquibglo.h"

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>

#include <map>

namespace {

// The columns of the sheet "Rekapitulace" from D on, with the column of
// "TREKAP.DB" each shows; volumes take the format "0", areas "0.00".
// "Zal6" is not shown.
struct SloupecListu {
    // Reads the rows of "TREKAP.DB" back and writes them, with the tending record, into a
    // spreadsheet workbook through the program's spreadsheet helpers. `NaplnExcel` starts the
    // spreadsheet program and picks the file name by its version. It then adds a workbook to
    // `ExWBook`, and `ExcelRekap` fills the first sheet and `ExcelVychova` appends the second,
    // both through `ExSheet`. The workbook is saved; errors are shown, the workbook is closed in
    // any case and all three spreadsheet objects are dropped. Without a tending record both sheets
    // show the unit as 0 with no name, and the tending values as zeros.
    const char* pole;
    int sloupec;
    bool objem;
};
// Entry i here is value i of `RadekRekap::hodnoty`, both when reading and when writing; the
// columns D to O are 4 to 15.
constexpr SloupecListu kSloupceRekap[] = {
    {"Plocha", 4, false}, {"Zasoba", 5, true},  {"ObjTV", 6, true},  {"PloTV", 7, false},
    {"ObjTO", 8, true},   {"PloTO", 9, false},  {"ProRez", 10, false}, {"Zal1", 11, false},
    {"Zal2", 12, false},  {"Zal3", 13, false},  {"Zal4", 14, false}, {"Zal5", 15, false},
};
constexpr size_t kPocetHodnot = std::size(kSloupceRekap);

// Row 3 of the sheet. The eleventh heading, in column K, stands over the afforestation kinds that
// row 4 names in K to O.
constexpr const char* kHlavicka3[] = {"Odd",      "Díl",       "Por",      "Plocha",     "Zásoba", "Objem PU",
                                      "Plocha PU", "Objem MU", "Plocha MU", "Prořezávky", "         Zalesnění ha"};
// Row 4; the null entries leave A to C empty.
constexpr const char* kHlavicka4[] = {nullptr, nullptr, nullptr,     "ha",      "m3",           "m3 b.k.",  "ha",
                                      "m3 b.k.", "ha",  "ha",        "holina",  "vylepšení", "z těžby", "z delimitace",
                                      "podsadby"};

// The blocks of the sheet "Výchova": title, its row, and the first of the
// four values of the tending record they show.
struct BlokVychovy {
    const char* nadpis;
    int radek;
    size_t prvni;
};
// Each block takes its title row, two heading rows and four data rows. Example: cleanings at row 2
// use rows 2 to 8, leaving row 9 empty before row 10.
constexpr BlokVychovy kBlokyVychovy[] = {
    {"Prořezávky", 2, 0},
    {"Probírky celkem", 10, 8},
    {"Probírky do 40 let", 18, 12},
};
// The data rows of a block: the category groups 1 to 3, then the unit.
struct RadekVychovy {
    const char* nazev;
    size_t skupina;
};
// Group 0 comes last, as the unit's total; it holds the sum of the groups only after `VypVychova`.
constexpr RadekVychovy kRadkyVychovy[] = {
    {"les hospodářský", 1},
    {"les ochranný", 2},
    {"les zvl. určení", 3},
    {"celkem", 0},
};

// The literals hold UTF-8 text with diacritics, so they are converted as UTF-8.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// One row of "TREKAP.DB" as the sheet shows it.
struct RadekRekap {
    int odd = 0;
    QString dil, por;
    std::array<double, kPocetHodnot> hodnoty{};
};

// All rows in the table's order; the table is opened without exclusive access.
std::vector<RadekRekap> NactiRekap()
{
    std::vector<RadekRekap> radky;
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(QStringLiteral("TREKAP.DB"), kQuibPracovni);
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) {
        RadekRekap r;
        r.odd = t->FieldByName(QStringLiteral("ODD")).AsInteger();
        r.dil = t->FieldByName(QStringLiteral("DIL")).AsString();
        r.por = t->FieldByName(QStringLiteral("POR")).AsString();
        for (size_t i = 0; i < kPocetHodnot; ++i)
            r.hodnoty[i] = t->FieldByName(QLatin1String(kSloupceRekap[i].pole)).AsFloat();
        radky.push_back(std::move(r));
    }
    t->Close();
    return radky;
}

// Deletes a file of the folder (found without regard to letter case).
void SmazVeSlozce(const QString& slozka, const QString& jmeno)
{
    // When no file matches, nothing is deleted.
    const QString nalezeny = lhp::FindEntryNoCase(slozka, jmeno);
    if (!nalezeny.isEmpty())
        QFile::remove(QDir(slozka).filePath(nalezeny));
}

// "0.00" with the decimal separator of the settings, e.g. "0,00" for a comma.
QString FormatPlochy()
{
    return QStringLiteral("0") + lhp::GlobalFormatSettings().DecimalSeparator + QStringLiteral("00");
}

// A record with every value zero, used when no tending record exists.
const TRekapVychova& Prazdna()
{
    static const TRekapVychova prazdna;
    return prazdna;
}

}  // namespace

void TFTRekap::NaplnExcel()
{
    ExcelVytvor(ExApp);
    if (!ExcelJePrirazen(ExApp))
        return;
    try {
        // A version that reads as no number is taken for a current one.
        const lhp::FormatSettings& f = lhp::GlobalFormatSettings();
        // Example: "11.0" becomes "11,0" with a comma separator and parses as 11, giving ".xls";
        // "16.0" gives ".xlsx".
        double verze = 0;
        const bool stara = lhp::TryParseFloat(ExcelVerze(ExApp).replace(QLatin1Char('.'), f.DecimalSeparator), verze,
                                              f.DecimalSeparator)
                           && verze <= 11;
        QString slozka = QuibGlo().AdresarPracovni;
        // Without a work folder, the current folder is used.
        if (slozka.isEmpty())
            slozka = lhp::CurrentDir();
        slozka = lhp::ResolveCase(slozka);
        // Both names are removed, so that only the file written now remains in the folder.
        SmazVeSlozce(slozka, QStringLiteral("TRekap.xlsx"));
        SmazVeSlozce(slozka, QStringLiteral("TRekap.xls"));
        const QString soubor = QDir(slozka).filePath(stara ? QStringLiteral("TRekap.xls") : QStringLiteral("TRekap.xlsx"));

        lhp::UI().ProcessPendingMessages();
        ExWBook = ExcelPridejSesit(ExApp);
        PrubehVypoctu().NastavText(QStringLiteral("Rekapitulace - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        ExcelRekap();
        PrubehVypoctu().NastavText(Text("Výchova - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        ExcelVychova();
        ExcelUlozSesitJako(ExWBook, soubor);
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
    } catch (const std::exception& e) {
        lhp::UI().ShowMessage(QString::fromLocal8Bit(e.what()), lhp::MessageKind::Error);
    }
    // Closing what failed to save leaves the file as it was.
    try {
        // Runs after success and after an error alike, so the spreadsheet program keeps no open
        // workbook.
        if (ExcelJePrirazen(ExWBook))
            ExcelZavriSesit(ExApp, ExWBook);
    } catch (...) {
    }
    ExSheet.reset();
    ExWBook.reset();
    ExApp.reset();
}

void TFTRekap::ExcelRekap()
{
    const TRekapVychova& lhc = vychova_ ? *vychova_ : Prazdna();
    const QString plocha = FormatPlochy();
    const QString objem = QStringLiteral("0");

    // The first sheet of the new workbook.
    ExSheet = ExcelList(ExWBook, 1);
    ExcelPismoListu(ExSheet, QStringLiteral("Arial"), 10);
    ExcelPojmenujList(ExSheet, QStringLiteral("Rekapitulace"));
    ExcelZapisInt(ExSheet, 1, 1, lhc.LHCKod);
    ExcelZapisText(ExSheet, 1, 2, lhc.LHCNaz);
    ExcelZapisText(ExSheet, 2, 1, Text("REKAPITULACE HOSPODÁŘSKÉ KNIHY"));
    for (int s = 0; s < int(std::size(kHlavicka3)); ++s)
        ExcelZapisText(ExSheet, 3, s + 1, Text(kHlavicka3[s]));
    for (int s = 0; s < int(std::size(kHlavicka4)); ++s)
        if (kHlavicka4[s])
            ExcelZapisText(ExSheet, 4, s + 1, Text(kHlavicka4[s]));

    // `plochaBezFormatu` leaves only the area of a compartment's sum without a number format;
    // every other value gets "0" for volumes or the area format.
    const auto zapisHodnoty = [&](int radek, const std::array<double, kPocetHodnot>& h, bool plochaBezFormatu) {
        for (size_t i = 0; i < kPocetHodnot; ++i) {
            const SloupecListu& s = kSloupceRekap[i];
            if (i == 0 && plochaBezFormatu)
                ExcelZapisReal(ExSheet, radek, s.sloupec, h[i]);
            else
                ExcelZapisRealFormat(ExSheet, radek, s.sloupec, h[i], s.objem ? objem : plocha);
        }
    };

    // The stands by compartment in ascending order, each compartment's in
    // the order written; the sums of each compartment and of the unit.
    const std::vector<RadekRekap> radky = NactiRekap();
    // The map orders the compartments ascending, whatever order the table has them in.
    std::map<int, std::array<double, kPocetHodnot>> souctyOdd;
    std::array<double, kPocetHodnot> celkem{};
    for (const RadekRekap& r : radky) {
        auto& s = souctyOdd[r.odd];
        for (size_t i = 0; i < kPocetHodnot; ++i) {
            s[i] += r.hodnoty[i];
            celkem[i] += r.hodnoty[i];
        }
    }

    TPrubehVypoctu& prubeh = PrubehVypoctu();
    // Progress counts compartments, not rows.
    prubeh.NastavMaximum(int(souctyOdd.size()));
    prubeh.NastavPostup(0);
    // Data starts at row 5. Example: compartment 3 with two stands fills rows 5 and 6, its sum
    // goes to row 7, the next compartment starts at row 9, and the total comes two empty rows
    // after the last sum.
    int radek = 5;
    int hotovo = 0;
    for (const auto& [odd, soucty] : souctyOdd) {
        bool prvni = true;
        // Every row is scanned for each compartment; within it, rows keep the table's order.
        for (const RadekRekap& r : radky) {
            if (r.odd != odd)
                continue;
            // The compartment number appears only in its first stand row.
            if (prvni)
                ExcelZapisInt(ExSheet, radek, 1, odd);
            prvni = false;
            ExcelZapisText(ExSheet, radek, 2, r.dil);
            ExcelZapisText(ExSheet, radek, 3, r.por);
            zapisHodnoty(radek, r.hodnoty, false);
            ++radek;
        }
        ExcelZapisText(ExSheet, radek, 1, Text("Oddělení ") + QString::number(odd) + QLatin1Char(':'));
        zapisHodnoty(radek, soucty, true);
        radek += 2;
        prubeh.NastavPostup(++hotovo);
        prubeh.Prekresli();
    }
    ++radek;
    ExcelZapisText(ExSheet, radek, 1, QStringLiteral("Celkem"));
    zapisHodnoty(radek, celkem, false);
}

void TFTRekap::ExcelVychova()
{
    const TRekapVychova& v = vychova_ ? *vychova_ : Prazdna();
    const QString plocha = FormatPlochy();

    ExSheet = ExcelPridejListNaKonec(ExWBook, Text("Výchova"));
    ExcelPismoListu(ExSheet, QStringLiteral("Arial"), 10);
    ExcelZapisInt(ExSheet, 1, 1, v.LHCKod);
    ExcelZapisText(ExSheet, 1, 2, v.LHCNaz);
    for (const BlokVychovy& b : kBlokyVychovy) {
        ExcelZapisText(ExSheet, b.radek, 1, Text(b.nadpis));
        ExcelZapisText(ExSheet, b.radek + 1, 2, QStringLiteral("   Plocha v ha"));
        ExcelZapisText(ExSheet, b.radek + 1, 4, Text("násobnost"));
        ExcelZapisText(ExSheet, b.radek + 1, 5, Text("nal.1 manipulační"));
        ExcelZapisText(ExSheet, b.radek + 2, 1, QStringLiteral("Kategorie"));
        ExcelZapisText(ExSheet, b.radek + 2, 2, Text("násobná"));
        ExcelZapisText(ExSheet, b.radek + 2, 3, Text("manipulační"));
        int radek = b.radek + 3;
        for (const RadekVychovy& r : kRadkyVychovy) {
            const auto& k = v.ktg[r.skupina];
            // `manipulacni` is the area and `nasobna` the area times the count; column 4 is their
            // ratio, e.g. 5 / 2.5 = 2, and equals the area (0 when nothing was recorded) when the
            // area is not positive.
            const double nasobna = k[b.prvni + 1], manipulacni = k[b.prvni];
            ExcelZapisText(ExSheet, radek, 1, Text(r.nazev));
            ExcelZapisRealFormat(ExSheet, radek, 2, nasobna, plocha);
            ExcelZapisRealFormat(ExSheet, radek, 3, manipulacni, plocha);
            ExcelZapisRealFormat(ExSheet, radek, 4, manipulacni > 0 ? nasobna / manipulacni : manipulacni, plocha);
            // Column 5 is the urgent area; the weighted value is not shown.
            ExcelZapisRealFormat(ExSheet, radek, 5, k[b.prvni + 2], plocha);
            ++radek;
        }
    }
}
