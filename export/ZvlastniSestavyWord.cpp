// The writers of the special reports' Word documents and their registration.
#include "export/ZvlastniSestavyWord.h"
#include "export/CteniSestav.h"

#include "app/KancelarskeVystupy.h"
#include "export/ExcelVystupy.h"
#include "export/UInfo.h"
#include "export/USestRTF.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <algorithm>

using lhp::office::WordDocument;
using lhp::office::WordTable;

namespace {

// The items of the settings list these writers fill.
constexpr int kMeldr = 8, kDuvTO = 10, kZales = 12, kZaldr = 16, kGenKl = 17, kVychova = 18;

using cteni::Otevreny;
using cteni::R;
using cteni::T;
using cteni::Ulozene;

// A share or count taken to the nearest whole number, halves to even.
long long Cely(double hodnota)
{
    // Rounds half to even, so 12.5 gives 12 and 13.5 gives 14; the shares and counts of the
    // reports are shown as these whole numbers.
    return lhp::RoundHalfEven(static_cast<long double>(hodnota));
}

// The start of an assembled document: the template open beside the new
// document, which is saved at once under the output name.
void ZacniSestavu(TFWordOle& w, int polozka)
{
    w.ZacniZaznamy();
    // The template stays open in WordSablona until DokonciSestavu closes it, because Sablona1,
    // PripojRadky and VlozSablonu copy from it while the document grows; `polozka` is the settings
    // item that picks both the template and the output name.
    w.WordSablona = w.OtevriSablonu(polozka, false);
    w.NovyDokumentJako(polozka, false);
}

// The end of an assembled document: the note of an aborted run, saved and
// closed, the template let go unchanged.
void DokonciSestavu(TFWordOle& w)
{
    // The unfinished note is written before saving, so the saved file carries it.
    if (PrerusitZapis)
        w.Nedokonceno();
    w.UlozAZavri();
    // Resetting the template handle leaves no template behind for the writer that runs next.
    if (w.WordSablona) {
        w.WordSablona->Close();
        w.WordSablona.reset();
    }
}

// The first table of the open template; valid only between ZacniSestavu and DokonciSestavu.
WordTable Sablona1(TFWordOle& w)
{
    return w.WordSablona->Tables().Item(1);
}

// The template's rows from `radek` to the end of its first table joined to table t.
void PripojRadky(TFWordOle& w, int t, int radek)
{
    // The appended rows come from the template, not from the document, so they keep the template's
    // empty cells and borders however much of table t is already filled.
    w.WordDocument->Tables().Item(t).AppendRows(Sablona1(w), radek);
}

// A new page (after the first) holding a copy of the whole template.
void VlozSablonu(TFWordOle& w, int t)
{
    // The first copy needs no break, so the document does not open with an empty page.
    if (t > 1)
        w.WordDocument->InsertBreak(lhp::office::wdPageBreak);
    w.WordDocument->PasteContent(*w.WordSablona);
}

}  // namespace

// Lists the records whose rounded shares differ in the chosen direction, with one template copy
// per run of equal OKRES values in the work table's order; each listed record takes two rows, the
// data and then its note.
void WMeldr(TFWordOle& w, TFSestRTF& s, bool Prekroceni)
{
    ZacniSestavu(w, kMeldr + (Prekroceni ? 1 : 0));
    {
        lhp::Dataset& ds = *s.TbMeldr;
        Otevreny otevreny(ds);
        // The record count is only the total shown in the progress line.
        const int pocet = ds.RecordCount();
        int t = 0, r = 6, precteno = 0;
        bool prvni = true;
        QString okres;
        // Skipped records are also counted in precteno, because the increment runs on `continue`
        // as well, so the progress number follows the work table and not the listed rows.
        for (ds.First(); !ds.Eof(); ds.Next(), ++precteno) {
            const long long mzd = Cely(R(ds, "MZD"));
            const long long dleHS = Cely(R(ds, "MZDDleHS"));
            // The comparison is made on the rounded values: MZD 12.4 against MZDDleHS 12.6 gives
            // 12 against 13 and is listed only when Prekroceni is false; 12.5 against 12.4 gives
            // 12 against 12 and is listed by neither variant.
            if (Prekroceni ? !(mzd > dleHS) : !(mzd < dleHS))
                continue;
            const QString tento = Ulozene(ds, "OKRES");
            // `prvni` makes the first listed record open a page, whatever its OKRES is.
            if (prvni || tento != okres) {
                prvni = false;
                okres = tento;
                ++t;
                r = 6;
                VlozSablonu(w, t);
                // Only the exceeded variant replaces the heading in row 2; the other keeps the
                // heading of its own template.
                if (Prekroceni)
                    w.ZapisText(t, 2, 1,
                                QString::fromUtf8("Seznam jednotek rozdělení lesa ve kterých byl překročen podíl\r"
                                                  "mel. a zpev. dřevin dle přílohy č.2 vyhlášky č.298/2018 Sb.\r\x07"));
                w.ZapisText(t, 1, 1, Ulozene(ds, "LHC_NAZ"));
                w.ZapisText(t, 1, 3, Ulozene(ds, "Platnost"));
                w.ZapisText(t, 1, 5, Ulozene(ds, "Okr_nazev"));
            }
            // The first record of a page fills rows 6 and 7, which come with the pasted template;
            // each later record first appends the template's rows from row 6 on.
            if (r > 7)
                PripojRadky(w, t, 6);
            w.ZapisText(t, r, 1, T(ds, "Odd"));
            w.ZapisText(t, r, 2, T(ds, "Dil"));
            w.ZapisText(t, r, 3, T(ds, "Por"));
            w.ZapisText(t, r, 4, T(ds, "Skup"));
            w.ZapisText(t, r, 5, T(ds, "Etaz"));
            w.ZapisCislo(t, r, 6, R(ds, "ETAZ_PS"), "%10.2f", true);
            w.ZapisText(t, r, 7, T(ds, "HS"));
            w.ZapisText(t, r, 8, T(ds, "LT"));
            w.ZapisCisloText(t, r, 9, QString::number(dleHS));
            // A share never filled in is stored as -1 and left blank.
            w.ZapisCisloText(t, r, 10, R(ds, "MZD") < 0 ? QString() : QString::number(mzd));
            ++r;
            w.ZapisText(t, r, 2, Ulozene(ds, "Poznamka"));
            ++r;
            // A false return ends the loop, and DokonciSestavu then adds the unfinished note.
            if (!w.DalsiZaznam(precteno, pocet))
                break;
        }
    }
    DokonciSestavu(w);
}

// `neum` selects both the template (item kDuvTO + 1) and the work table TBDuvTO_N.DB. A new page
// starts whenever the joined Paragraf and Okr_nazev key changes.
void WDuvTO(TFWordOle& w, TFSestRTF& s, bool neum)
{
    ZacniSestavu(w, kDuvTO + (neum ? 1 : 0));
    {
        lhp::Dataset& ds = *s.TBDuvTO;
        // The table name must be set before Otevreny opens the data set.
        ds.SetTableName(neum ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"));
        Otevreny otevreny(ds);
        const int pocet = ds.RecordCount();
        // The heading is read once from the template. Each page therefore replaces the placeholder
        // in the template's text, not in the text of an earlier page.
        const QString nadpis = Sablona1(w).Cell(2, 1).Text();
        int t = 0, r = 5, precteno = 0;
        bool prvni = true;
        QString klic;
        for (ds.First(); !ds.Eof(); ds.Next()) {
            ++precteno;
            const QString tento = Ulozene(ds, "Paragraf") + Ulozene(ds, "Okr_nazev");
            if (prvni || tento != klic) {
                prvni = false;
                klic = tento;
                ++t;
                r = 5;
                VlozSablonu(w, t);
                w.ZapisText(t, 1, 1, Ulozene(ds, "LHC_NAZ"));
                w.ZapisText(t, 1, 3, Ulozene(ds, "Platnost"));
                w.ZapisText(t, 1, 5, Ulozene(ds, "Okr_nazev"));
                QString text = nadpis;
                const qsizetype i = text.indexOf(QString::fromUtf8("§33 odstavec 4"));
                // If the heading has no "§33 odstavec 4", it is written unchanged.
                if (i >= 0)
                    text.replace(i, QString::fromUtf8("§33 odstavec 4").size(), T(ds, "Paragraf"));
                w.ZapisText(t, 2, 1, text);
                // The extra words are added as a further run of the heading cell after the heading
                // text.
                if (neum)
                    w.Bunka(t, 2, 1).AppendRun(QString::fromUtf8(" (včetně neumístěných těžeb)"), false, 10);
            }
            // As in WMeldr, the first record of a page uses the template's rows 5 and 6, and later
            // records append rows from row 5 on.
            if (r > 6)
                PripojRadky(w, t, 5);
            w.ZapisText(t, r, 1, T(ds, "Odd"));
            w.ZapisText(t, r, 2, T(ds, "Dil"));
            w.ZapisText(t, r, 3, T(ds, "Por"));
            w.ZapisText(t, r, 4, T(ds, "Skup"));
            w.ZapisText(t, r, 5, T(ds, "Etaz"));
            w.ZapisText(t, r, 6, T(ds, "HS"));
            w.ZapisCisloText(t, r, 7, T(ds, "VEK"));
            w.ZapisText(t, r, 8, T(ds, "DuvTO"));
            w.ZapisCislo(t, r, 9, R(ds, "PlochTO"), "%10.2f", true);
            // The data row loses its top border, so that each record's data row and reason row are
            // drawn together.
            w.WordDocument->Tables().Item(t).SetTopBorderNone(r);
            ++r;
            w.ZapisText(t, r, 1, QString::fromUtf8("Důvod:"));
            w.Bunka(t, r, 1).SetFontSize(8);
            lhp::office::WordCell poznamka = w.Bunka(t, r, 2);
            poznamka.SetText(Ulozene(ds, "Poznamka"));
            poznamka.AlignLeft();
            poznamka.SetFontSize(8);
            ++r;
            if (!w.DalsiZaznam(precteno, pocet))
                break;
        }
    }
    DokonciSestavu(w);
}

// `ZalSest` picks the template (items 12 to 15) and the records: codes 1, 4 and 6 for 1, code 2
// for 2, codes 3 and 5 for 3, every record for 0. A record with Zp_zal 4 thus appears in variants
// 0 and 1. The area total goes into the template's second table.
void WZales(TFWordOle& w, TFSestRTF& s, int ZalSest)
{
    ZacniSestavu(w, kZales + ZalSest);
    double soucet = 0;
    {
        lhp::Dataset& ds = *s.TBZales;
        Otevreny otevreny(ds);
        const int pocet = ds.RecordCount();
        // The template is pasted once, so the data rows go into table 1 and the total into table
        // 2.
        w.WordDocument->PasteContent(*w.WordSablona);
        ds.First();
        // The header comes from the first record; an empty work table leaves the template's header
        // text.
        if (!ds.Eof()) {
            w.ZapisText(1, 1, 1, Ulozene(ds, "LHC_NAZ"));
            w.ZapisText(1, 1, 3, Ulozene(ds, "Platnost"));
        }
        static const char* const kNadpisy[] = {nullptr, "Zalesnění holin", "Plánované vylepšení",
                                               "Zalesnění z umístěné těžby"};
        if (ZalSest >= 1 && ZalSest <= 3)
            w.ZapisText(1, 2, 1, QString::fromUtf8(kNadpisy[ZalSest]));
        int r = 5, precteno = 0;
        for (; !ds.Eof(); ds.Next()) {
            ++precteno;
            // A Zp_zal that is not a number reads as 0, so that record appears only in variant 0.
            const int druh = T(ds, "Zp_zal").toInt();
            const bool vybrany = ZalSest == 0 || (ZalSest == 1 && (druh == 1 || druh == 4 || druh == 6)) ||
                                 (ZalSest == 2 && druh == 2) || (ZalSest == 3 && (druh == 3 || druh == 5));
            if (vybrany) {
                // A copy of the template rows from row 5 on is appended before every selected
                // record, the first one included, while writing starts at row 5.
                PripojRadky(w, 1, 5);
                w.ZapisText(1, r, 1, T(ds, "Odd"));
                w.ZapisText(1, r, 2, T(ds, "Dil"));
                w.ZapisText(1, r, 3, T(ds, "Por"));
                w.ZapisText(1, r, 4, T(ds, "Skup"));
                w.ZapisText(1, r, 5, T(ds, "StareOzn"));
                w.ZapisText(1, r, 6, T(ds, "Zp_zal"));
                const lhp::Field& plochZal = ds.FieldByName(QStringLiteral("PlochZal"));
                // An empty PlochZal writes nothing and adds nothing to the total.
                if (!plochZal.IsNull()) {
                    w.ZapisCislo(1, r, 7, plochZal.AsFloat(), "%10.2f", true);
                    soucet += plochZal.AsFloat();
                }
                w.ZapisText(1, r, 8, T(ds, "Drev"));
                w.ZapisCisloText(1, r, 9, T(ds, "Procento"));
                const lhp::Field& plochDrev = ds.FieldByName(QStringLiteral("PlochDrev"));
                if (!plochDrev.IsNull())
                    w.ZapisCislo(1, r, 10, plochDrev.AsFloat(), "%10.2f", true);
                ++r;
            }
            // Progress is counted over every record, selected or not.
            if (!w.DalsiZaznam(precteno, pocet))
                break;
        }
    }
    // An aborted run gets no total. A template without a second table gets the message instead.
    if (!PrerusitZapis) {
        if (w.WordDocument->Tables().Count() > 1)
            w.ZapisCislo(2, 2, 4, soucet, "%10.2f", true);
        else
            lhp::UI().ShowMessage(QString::fromUtf8("V programové složce je nesprávná šablona ") +
                                  TZakladZapisuWord::Sablona(kZales, false) + QStringLiteral(".\r\n") +
                                  QString::fromUtf8("Sestava bude bez sumáře."));
    }
    DokonciSestavu(w);
}

void WZaldr(TFWordOle& w, TFSestRTF& s)
{
    // The template itself becomes the document, with no WordSablona and no DokonciSestavu, so this
    // writer shows no progress and does not stop on "Přeruš".
    w.OtevriSablonuJako(kZaldr, false);
    {
        lhp::Dataset& ds = *s.QZalDre;
        Otevreny otevreny(ds);
        const int n = ds.RecordCount();
        WordTable tabulka = w.WordDocument->Tables().Item(1);
        // The template has one data row at row 5, so n - 1 rows are inserted there before writing;
        // for n = 3, data goes to rows 5 to 7.
        if (n - 1 > 0)
            tabulka.InsertRows(5, n - 1);
        ds.First();
        if (!ds.Eof()) {
            w.ZapisText(1, 1, 1, Ulozene(ds, "LHC_NAZ"));
            w.ZapisText(1, 1, 3, Ulozene(ds, "Platnost"));
        }
        double hol = 0, vyl = 0, tez = 0, cel = 0, jehl = 0, list = 0;
        for (int k = 1; k <= n && !ds.Eof(); ++k, ds.Next()) {
            const int r = k + 4;
            const double c = R(ds, "PlochCel");
            w.ZapisText(1, r, 1, Ulozene(ds, "DREV"));
            w.ZapisCislo(1, r, 2, R(ds, "PlochHol"), "%10.2f");
            w.ZapisCislo(1, r, 3, R(ds, "PlochVyl"), "%10.2f");
            w.ZapisCislo(1, r, 4, R(ds, "PlochTez"), "%10.2f");
            w.ZapisCislo(1, r, 5, c, "%10.2f");
            w.ZapisCislo(1, r, 6, R(ds, "ProcPloCel"), "%10.1f");
            hol += R(ds, "PlochHol");
            vyl += R(ds, "PlochVyl");
            tez += R(ds, "PlochTez");
            cel += c;
            (ds.FieldByName(QStringLiteral("Jehl")).AsBoolean() ? jehl : list) += c;
        }
        // Without a record the template's empty data row stays the last data
        // row: the totals keep their own rows below it.
        const int L = std::max(n, 1) + 4;
        // A percentage of `cel`, 0 when `cel` is 0. `podil(cel)` is therefore 100 or 0.
        auto podil = [cel](double cast) { return cel != 0 ? cast / cel * 100 : 0.0; };
        // The totals sit three to five rows below the last data row: for n = 3, L = 7 and they go
        // to rows 10, 11 and 12; for n = 0 they go to rows 8, 9 and 10.
        w.ZapisCislo(1, L + 3, 2, hol, "%10.2f");
        w.ZapisCislo(1, L + 3, 3, vyl, "%10.2f");
        w.ZapisCislo(1, L + 3, 4, tez, "%10.2f");
        w.ZapisCislo(1, L + 3, 5, cel, "%10.2f");
        w.ZapisCislo(1, L + 3, 6, podil(cel), "%10.1f");
        w.ZapisCislo(1, L + 4, 5, jehl, "%10.2f");
        w.ZapisCislo(1, L + 4, 6, podil(jehl), "%10.1f");
        w.ZapisCislo(1, L + 5, 5, list, "%10.2f");
        w.ZapisCislo(1, L + 5, 6, podil(list), "%10.1f");
    }
    w.UlozAZavri();
}

void WGenKl(TFWordOle& w, TFSestRTF& s)
{
    lhp::Dataset& ds = *s.TBGenet;
    try {
        // The table is opened before the document is started, so a failed open returns with its
        // message and leaves no file.
        ds.Open();
    } catch (const EDatabaseError&) {
        lhp::UI().ShowMessage(QString::fromUtf8("Sestava Fenotypově hodnotné porosty\r\n"
                                                "vyžaduje nové položky. \r\n"
                                                "Je nutno znovu provést výpočet."));
        return;
    }
    // The guard closes the data set if an error leaves the function after a successful open; after
    // the explicit close it finds the set inactive and does nothing.
    struct Zavri {
        lhp::Dataset& ds;
        ~Zavri()
        {
            if (ds.Active())
                ds.Close();
        }
    } zavri{ds};
    ZacniSestavu(w, kGenKl);
    const int pocet = ds.RecordCount();
    w.WordDocument->PasteContent(*w.WordSablona);
    ds.First();
    if (!ds.Eof()) {
        w.ZapisText(1, 1, 1, Ulozene(ds, "LHC_NAZ"));
        w.ZapisText(1, 1, 3, Ulozene(ds, "Platnost"));
    }
    static const char* const kTexty[] = {"Okres", "Majetek", "LesObl", "Odd",      "Dil",     "Por",
                                         "Skup",  "StareOzn", "Drev",  "GenKl",    "Vek"};
    int r = 5, precteno = 0;
    for (; !ds.Eof(); ds.Next(), ++precteno) {
        PripojRadky(w, 1, 5);
        // Columns 1 to 11 take the kTexty columns in that order, so the table must match the
        // template's column order.
        for (int c = 1; c <= 11; ++c)
            w.ZapisText(1, r, c, T(ds, kTexty[c - 1]));
        w.ZapisCislo(1, r, 12, R(ds, "Plocha"), "%10.2f", true);
        w.ZapisCislo(1, r, 13, R(ds, "PlDrev"), "%10.2f", true);
        w.ZapisText(1, r, 14, T(ds, "LVS"));
        w.ZapisText(1, r, 15, T(ds, "LT"));
        w.ZapisText(1, r, 16, T(ds, "HospSoub"));
        // The volume and the felling are written as whole numbers rounded half to even.
        w.ZapisCisloText(1, r, 17, QString::number(Cely(R(ds, "ZasobaDrev"))));
        w.ZapisCisloText(1, r, 18, QString::number(Cely(R(ds, "ObnTez"))));
        // The abort is checked after the record is written, so the record in progress is still in
        // the document.
        if (PrerusitZapis)
            break;
        w.DalsiZaznam(precteno, pocet);
        ++r;
    }
    ds.Close();
    DokonciSestavu(w);
}

void WVychova(TFWordOle& w, TFSestRTF& s)
{
    ZacniSestavu(w, kVychova);
    {
        lhp::Dataset& ds = *s.TBVych;
        Otevreny otevreny(ds);
        const int pocet = ds.RecordCount();
        // Template table 1 gives the header and the data row 5; row 1 of table 2 is the subtotal
        // row, copied whenever a compartment ends.
        const WordTable sablona1 = Sablona1(w);
        const WordTable sablona2 = w.WordSablona->Tables().Item(2);
        w.WordDocument->PasteTable(sablona1);
        WordTable tabulka = w.WordDocument->Tables().Item(1);
        // The header comes from the export object's names, not from the records.
        w.ZapisText(1, 1, 1, w.NazevLHC);
        w.ZapisText(1, 1, 3, w.PlatnostLHP);

        // The subtotal row and an empty spacer row below the last row, the
        // subtotal's borders as the template draws them.
        auto mezisoucet = [&](int r) {
            // The subtotal row goes to row r and the spacer (a copy of data row 5) to r + 1. Only
            // the subtotal row takes table 2's borders.
            tabulka.AppendRow(sablona2, 1);
            tabulka.AppendRow(sablona1, 5);
            tabulka.CopyBorders(sablona2, 1, r);
        };

        ds.First();
        QString klic = ds.Eof() ? QString() : Ulozene(ds, "POddel");
        int r = 5, pocet_ = 0;
        double oddeleni[3] = {0, 0, 0}, celkem[3] = {0, 0, 0};
        while (!ds.Eof()) {
            ++pocet_;
            // The first record fills the pasted row 5; each later record appends a copy of it.
            if (r > 5)
                tabulka.AppendRow(sablona1, 5);
            w.ZapisText(1, r, 1, T(ds, "Oddel"));
            w.ZapisText(1, r, 2, T(ds, "Dilec"));
            w.ZapisText(1, r, 3, T(ds, "Porost"));
            w.ZapisText(1, r, 4, T(ds, "PorSk"));
            w.ZapisText(1, r, 5, T(ds, "Etaz"));
            const double v[3] = {R(ds, "PloPor"), R(ds, "Probir"), R(ds, "Prorez")};
            for (int i = 0; i < 3; ++i) {
                w.ZapisCislo(1, r, 6 + i, v[i], "%10.2f");
                oddeleni[i] += v[i];
            }
            w.ZapisText(1, r, 9, T(ds, "Naleh"));
            w.ZapisCisloText(1, r, 10, T(ds, "PocZas"));
            // The data set moves on before the key check, so the next record's POddel decides
            // whether the compartment ends here.
            ds.Next();
            ++r;
            w.DalsiZaznam(pocet_, pocet);
            const QString dalsi = ds.Eof() ? QString() : Ulozene(ds, "POddel");
            if (!ds.Eof() && dalsi == klic)
                continue;
            // The subtotal puts the key in column 2 and the sums in columns 4 to 6, the layout of
            // template table 2, not the data columns 6 to 8. For POddel values 1, 1, 2 the rows
            // are: records 5 and 6, subtotal 7, spacer 8, record 9, subtotal 10, spacer 11, total
            // 12.
            mezisoucet(r);
            w.ZapisText(1, r, 2, klic);
            for (int i = 0; i < 3; ++i) {
                w.ZapisCislo(1, r, 4 + i, oddeleni[i], "%10.2f");
                celkem[i] += oddeleni[i];
                oddeleni[i] = 0;
            }
            r += 2;
            klic = dalsi;
            // The abort is checked only here, so every compartment that was started is finished
            // with its subtotal.
            if (PrerusitZapis)
                break;
        }
        mezisoucet(r);
        // After an abort, the last row covers only the compartments written and is labelled as a
        // subtotal.
        w.ZapisText(1, r, 1, PrerusitZapis ? QString::fromUtf8("Mezisoučet:") : QString::fromUtf8("Celkem:"));
        for (int i = 0; i < 3; ++i)
            w.ZapisCislo(1, r, 4 + i, celkem[i], "%10.2f", true);
    }
    DokonciSestavu(w);
}

TFSestRTF& SestavyRTFProWord()
{
    // The report object is looked up again on every call; without spreadsheet outputs installed, a
    // static object of its own serves every writer for the rest of the run.
    if (auto* vystupy = dynamic_cast<TExcelVystupy*>(&KancelarskeVystupy()))
        return vystupy->FSestRTF;
    static TFSestRTF vlastni;
    return vlastni;
}

void ZaregistrujZvlastniSestavyWord(TZapisovaceWord& zapisovace)
{
    // The hook is taken by reference from the slot of that writer's number.
    auto pro = [&zapisovace](TZapisovacWord z) -> TZapisovacWordFn& { return zapisovace[size_t(z)]; };
    // The hooks' int argument is a flag for WMeldr and WDuvTO (not 0 means true), the variant for
    // WZales, and unused by the rest.
    pro(TZapisovacWord::WMeldr) = [](TFWordOle& w, int a) { WMeldr(w, SestavyRTFProWord(), a != 0); };
    pro(TZapisovacWord::WDuvTO) = [](TFWordOle& w, int a) { WDuvTO(w, SestavyRTFProWord(), a != 0); };
    pro(TZapisovacWord::WZales) = [](TFWordOle& w, int a) { WZales(w, SestavyRTFProWord(), a); };
    pro(TZapisovacWord::WZaldr) = [](TFWordOle& w, int) { WZaldr(w, SestavyRTFProWord()); };
    pro(TZapisovacWord::WGenKl) = [](TFWordOle& w, int) { WGenKl(w, SestavyRTFProWord()); };
    pro(TZapisovacWord::WVychova) = [](TFWordOle& w, int) { WVychova(w, SestavyRTFProWord()); };
}
