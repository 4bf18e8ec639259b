// The area tables ("TABPLOCH.DB", "TABPLOSU.DB", "TABPLOCHA.DB") and
// tables 5 ("TABULKA5.DB") and 6 ("TABULKA6.DB") of the run.
//
// - Every compartment adds its stand line groups to "TABPLOCH.DB" and its
//   areas to the unit's sums at once; the summary and the table by
//   category rows follow at the end of the run.
// - A stand group "Neu" counts in none of these tables; its stand's land
//   still does. Owner and territory come from the stand and from each item,
//   categories from the stand's category rows only, each once.
// - Table 5 takes the category group from the stand's main category and
//   the forest form from each storey; a selection-forest stand (its mark
//   "A" or a group of management method 4) counts only in the "Vyb" rows.
// - Table 6 counts stand groups, non-stocked and other land by territory,
//   other areas not.
// - The summary writes a value only when it is above zero; tables 5 and 6
//   write every value, zeros included.
#include "app/UVypoc.h"

#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/SloupecTabulky.h"
#include "app/UploRep2.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

const QString kTabPloch = QStringLiteral("TABPLOCH");
const QString kTabPlosu = QStringLiteral("TABPLOSU");

// The path of a work table (found without regard to letter case).
QString CestaPracovni(const QString& soubor)
{
    // The work-folder path for the table is built first, and its folder is then searched for an
    // entry of the same name in any letter case. For example, an existing "tabploch.db" is used in
    // place of "TABPLOCH.DB". When no entry matches, the name as built is kept.
    const QFileInfo f(lhp::SessionTablePath(soubor, kQuibPracovni, QStringLiteral(".DB")));
    const QString nalezeny = lhp::FindEntryNoCase(f.absolutePath(), f.fileName());
    return QDir(f.absolutePath()).filePath(nalezeny.isEmpty() ? f.fileName() : nalezeny);
}

// Deletes the table in the work folder whole (its .DB, its .PX and any other
// file of it) and creates it with the columns `definuj` gives, open for
// exclusive use.
void ZalozTabulku(std::unique_ptr<lhp::Dataset>& tab, const QString& jmeno,
                  const std::function<void(lhp::FieldDefs&)>& definuj)
{
    // The dataset is closed before the table's files are removed, so that they are not in use. The
    // old object is then replaced by the new table.
    if (tab && tab->Active())
        tab->Close();
    lhp::RemoveParadoxTableOrFail(CestaPracovni(jmeno + QStringLiteral(".DB")));
    tab = lhp::NewTable(jmeno + QStringLiteral(".DB"), kQuibPracovni);
    definuj(tab->GetFieldDefs());
    tab->CreateTable();
    // Exclusive use has to be set before the table is opened, because the flag applies to the
    // opening.
    tab->SetExclusive(true);
    tab->Open();
}

// Closes the table if it is open and clears exclusive use, but keeps the object; callers reset the
// pointer themselves. A null pointer is ignored.
void ZavriTabulku(std::unique_ptr<lhp::Dataset>& tab)
{
    if (!tab)
        return;
    if (tab->Active())
        tab->Close();
    tab->SetExclusive(false);
}

// A whole number of a text as the plan keeps it ("005" is 5, leading
// blanks allowed); 0 when it is none.
int32_t CeleCislo(const QString& text)
{
    // Only blanks are skipped; any other leading or trailing character makes toInt fail. For
    // example, "  12" gives 12, "005" gives 5, and "12a" or an empty text gives 0.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool ok = false;
    const int32_t n = text.mid(i).toInt(&ok, 10);
    return ok ? n : 0;
}

QString KodPolozky(int32_t kod)
{
    // The code is right-aligned to eight characters with leading blanks, so 42 becomes six blanks
    // followed by "42". Wider numbers are not cut. The rows turn it back with trimmed().toInt().
    return QString::asprintf("%8d", int(kod));
}

// The field is looked up by name on every call. The per-row columns of the area table use
// SloupecTabulky instead, which keeps each column after its first use.
lhp::Field& Pole(lhp::Dataset& tab, const char* jmeno)
{
    return tab.FieldByName(QLatin1String(jmeno));
}

// The kinds of items of a stand the area tables count.
enum class DruhPlochy { Porost, Bezlesi, Jine, Ostatni };

// One counted item of a stand with its kind; prvek points into the stand's own lists and is not
// owned here.
struct PolozkaPorostu {
    TLesniPlosnyPrvek* prvek;
    DruhPlochy druh;
};

// The stand groups but "Neu", then the non-stocked, other-land and (when
// asked) other-area items of the stand.
std::vector<PolozkaPorostu> PolozkyPorostu(TPorost* porost, bool sOstatnimi)
{
    // The order matters: stand groups, non-stocked, other land, then other areas. Items are
    // recorded into a stand entry in this order, so it also fixes the order of the non-stocked and
    // other-land lines in the table.
    std::vector<PolozkaPorostu> polozky;
    for (int i = 0; i < porost->GetPorostniSkupinaMN()->GetCount(); ++i) {
        TPorostniSkupina* psk = porost->GetIPorostniSkupina(i);
        if (!JeSkupinaNeu(psk))
            polozky.push_back({psk, DruhPlochy::Porost});
    }
    for (int i = 0; i < porost->GetBezlesiMN()->GetCount(); ++i)
        polozky.push_back({porost->GetIBezlesi(i), DruhPlochy::Bezlesi});
    for (int i = 0; i < porost->GetJinyPozemekMN()->GetCount(); ++i)
        polozky.push_back({porost->GetIJinyPozemek(i), DruhPlochy::Jine});
    if (sOstatnimi)
        for (int i = 0; i < porost->GetOstatniMN()->GetCount(); ++i)
            polozky.push_back({porost->GetIOstatni(i), DruhPlochy::Ostatni});
    return polozky;
}

// ---- table 5 ----

// The five values of a row: storey area, actual storey area, conifer,
// broadleaf and total growing stock.
enum { t5Plocha, t5Skut, t5Jehl, t5List, t5Cel };

// Adds the five values of z to cil one by one. The totals of table 5 are built from this.
void PrictiRadek(double* cil, const double* z)
{
    for (int i = 0; i < 5; ++i)
        cil[i] += z[i];
}

// The forest form of a storey: 1 high forest, 2 low forest, 3 coppice with
// standards.
int TvarLesa(const QString& hospTv)
{
    // Only the first non-blank character counts, and a lower-case a to z is raised by 32. So
    // "n..." gives 2, "s..." gives 3, and an empty or any other text gives 1. The result is always
    // 1 to 3, so kat[g][form - 1] stays within the three form columns.
    const QString t = hospTv.trimmed();
    const QChar c = t.isEmpty() ? QLatin1Char(' ') : t.front();
    const char16_t u = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? char16_t(c.unicode() - 32) : c.unicode();
    return u == u'N' ? 2 : u == u'S' ? 3 : 1;
}

}  // namespace

// ---- the area table, compartment by compartment ----

void TFVypoc::ZalozPlochovouTabulku()
{
    // The output table TABPLOCHA.DB is created now, because it is filled only at the end of the
    // run, when the TABPLOCH rows are copied into it.
    FPloRep2().CreatePloTab(CestaPracovni(QStringLiteral("TABPLOCHA.DB")));
    ZalozTabulku(TabPloch, kTabPloch, [](lhp::FieldDefs& pole) { DefinujPlochovouTabulku(pole, false); });
    // Podtrz marks the rows of each compartment; it starts at 0 and flips after every compartment.
    Podtrz = 0;
    // The run-wide sums and the caches of territory and owner names start empty, so that nothing
    // from an earlier run is carried over.
    SumarLHC = std::make_unique<TPTSumar>();
    SeznamKatastru.clear();
    NazvyVlastniku.clear();
}

void TFVypoc::NaplnPlochovouTabulku()
{
    // The compartment is the one currently loaded in lc_. Without a loaded unit or compartment, or
    // before ZalozPlochovouTabulku has created the table, nothing is recorded.
    TOddeleni* odd = lc_ && lc_->GetLHC() ? lc_->GetLHC()->GetOddeleni() : nullptr;
    if (!TabPloch || !odd)
        return;
    if (!SumarLHC)
        SumarLHC = std::make_unique<TPTSumar>();
    const TFQuibGlo& glo = QuibGlo();
    // The compartment's own sums are built afresh here and released after its rows are written.
    SumarOdd = std::make_unique<TPTSumar>();
    // One list serves every compartment, so that its room is not sought
    // anew each time.
    if (!DetOddeleni)
        DetOddeleni = std::make_unique<TPTOddeleni>();
    DetOddeleni->Vyprazdni();
    KodPorostu.KodOdd = odd->FODD;
    PomKodOdd = odd->FODD;

    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dilec = odd->GetIDilec(d);
        KodPorostu.KodDil = dilec->FDIL.left(5);
        // An interruption stops the stand loops, but the stands already recorded are still
        // written, including the sum line.
        for (int p = 0; p < dilec->GetPorostMN()->GetCount() && !glo.PrerusitVypocet; ++p) {
            TPorost* porost = dilec->GetIPorost(p);
            KodPorostu.KodPor = porost->FPOR.left(5);
            // Owner code as a number; a non-numeric code becomes 0 (see CeleCislo).
            const int32_t vlastnik = CeleCislo(porost->FMAJ_KOD);
            // Owner names are kept per code and kind, so GetMAJ_NAZ is called only once for each
            // pair in the run.
            auto jmeno = NazvyVlastniku.constFind({porost->FMAJ_KOD, porost->FMAJ_DRUH});
            if (jmeno == NazvyVlastniku.constEnd())
                jmeno = NazvyVlastniku.insert({porost->FMAJ_KOD, porost->FMAJ_DRUH}, porost->GetMAJ_NAZ());
            const QString vlastnikJmeno = *jmeno;
            // A code repeated among the stand's category rows counts once.
            QStringList kategorie;
            for (int k = 0; k < porost->GetKategorie1MN()->GetCount(); ++k) {
                const QString kod = porost->GetIKategorie1(k)->FKATEGORIE;
                if (!kategorie.contains(kod))
                    kategorie << kod;
            }

            for (const PolozkaPorostu& polozka : PolozkyPorostu(porost, true)) {
                TLesniPlosnyPrvek* prvek = polozka.prvek;
                // Each item carries its own territory, so one stand can fall into several
                // territories. Territory names are cached for the whole run, cut to 100
                // characters, and looked up by a linear search.
                const int32_t katastr = prvek->FKU_KOD;
                QString katastrJmeno;
                bool znamy = false;
                for (const UPlochTab::TKatastr& k : SeznamKatastru)
                    if (k.kod == katastr) {
                        katastrJmeno = k.nazev;
                        znamy = true;
                        break;
                    }
                if (!znamy) {
                    katastrJmeno = prvek->GetPropertyStringByName(QStringLiteral("NazevKatastru")).left(100);
                    SeznamKatastru.push_back({katastr, katastrJmeno});
                }

                const TPTKodPorostu& kp = KodPorostu;
                // A stand entry is keyed by compartment, sub-compartment, territory, owner and
                // stand code. A stand whose items lie in two territories therefore gives two
                // entries and two groups of lines.
                TPTPorost* P = DetOddeleni->NajdiPorost(kp.KodOdd, kp.KodDil, katastr, vlastnik, kp.KodPor);
                if (!P) {
                    auto novy = std::make_unique<TPTPorost>();
                    novy->KodPorostu = KodPorostu;
                    novy->KodKatVl = {vlastnik, vlastnikJmeno, katastr, katastrJmeno};
                    P = DetOddeleni->PridejPorost(std::move(novy));
                }

                // Both measures, GetPlocha and FVymera, travel side by side into every sum: a goes
                // to plocha and v to vymera.
                const double a = prvek->GetPlocha();
                const double v = prvek->FVymera;
                // Stand groups add through SumPlocha by default; each other kind switches to its
                // own sum method below.
                void (TPTSumar::*soucet)(int, int, double, double) = &TPTSumar::SumPlocha;
                switch (polozka.druh) {
                case DruhPlochy::Porost:
                    for (const QString& kod : kategorie)
                        P->AddKategorie(kod);
                    // Only stand groups attach the stand's categories to the entry. Non-stocked
                    // and other items add to their own lists.
                    P->ZaznamPor(v, a);
                    break;
                case DruhPlochy::Bezlesi: {
                    auto* b = static_cast<TBezlesi*>(prvek);
                    P->zaznamBezl(KodPolozky(b->FBZL), b->FBZL_VYUZ, v, a);
                    soucet = &TPTSumar::SumBezl;
                    break;
                }
                case DruhPlochy::Jine: {
                    auto* j = static_cast<TJinyPozemek*>(prvek);
                    P->zaznamJine(KodPolozky(j->FJP), CeleCislo(j->FDRUH_POZ), QString(), j->FJP_VYUZ, v, a);
                    soucet = &TPTSumar::SumJine;
                    break;
                }
                case DruhPlochy::Ostatni: {
                    auto* o = static_cast<TOstatni*>(prvek);
                    P->ZaznamOstatni(KodPolozky(o->FOP), CeleCislo(o->FDRUH_POZ), o->FOP_VYUZ, v, a);
                    soucet = &TPTSumar::SumOstatni;
                    break;
                }
                }

                // PridejSoucty gives the index of the sums for this owner and territory, in the
                // compartment's sums and in the run's sums alike.
                const int iO = SumarOdd->PridejSoucty(P->KodKatVl);
                const int iL = SumarLHC->PridejSoucty(P->KodKatVl);
                // The item's area goes into the row of each category of the stand, then once into
                // row 0, the total over all categories. For example, a 0.5 ha non-stocked item in
                // a stand with categories "10" and "21" adds 0.5 to row 10, to row 21 and to row
                // 0. A stand without categories counts only in row 0.
                for (const QString& kod : kategorie) {
                    (SumarOdd.get()->*soucet)(iO, SumarOdd->AddKateg(iO, kod), v, a);
                    (SumarLHC.get()->*soucet)(iL, SumarLHC->AddKateg(iL, kod), v, a);
                }
                (SumarOdd.get()->*soucet)(iO, 0, v, a);
                (SumarLHC.get()->*soucet)(iL, 0, v, a);
            }
        }
    }

    SumarOdd->Sumarizace();
    // After Sumarizace, the entry with owner and territory both -1 is looked up and used as the
    // compartment's total. Its category order decides which of the columns 1 to 7 a category
    // takes. If it is missing, X is null and no category columns or sum values are written.
    const int iX = SumarOdd->najdiIndex(-1, -1);
    const TPTSoucty* X = iX >= 0 ? SumarOdd->Objects(iX) : nullptr;
    lhp::Dataset& t = *TabPloch;
    // The columns are looked up by name at their first use and kept for the
    // following rows.
    SloupecTabulky sPodtrz{t, "Podtrz"}, sTOdd{t, "TOdd"}, sVlastnik{t, "Vlastnik"}, sKatastr{t, "Katastr"};
    SloupecTabulky sOdd{t, "Odd"}, sDil{t, "Dil"}, sPor{t, "Por"}, sPorPlo{t, "PorPlo"}, sPorVymera{t, "PorVymera"};
    SloupecTabulky sCelPlo{t, "CelPlo"}, sCelVymera{t, "CelVymera"}, sKodBe{t, "KodBe"}, sPloBe{t, "PloBe"};
    SloupecTabulky sVymeraBe{t, "VymeraBe"}, sPozBe{t, "PozBe"}, sKodOP{t, "KodOP"}, sKodJOP{t, "KodJOP"};
    SloupecTabulky sPloJOP{t, "PloJOP"}, sVymeraJOP{t, "VymeraJOP"}, sPozJOP{t, "PozJOP"}, sKultJOP{t, "KultJOP"};
    // The category columns 1 to 7.
    std::vector<SloupecTabulky> sKat, sPlo, sVymera;
    for (int i = 1; i <= 7; ++i) {
        const QString n = QString::number(i);
        sKat.emplace_back(t, QStringLiteral("Kat") + n);
        sPlo.emplace_back(t, QStringLiteral("Plo") + n);
        sVymera.emplace_back(t, QStringLiteral("Vymera") + n);
    }

    for (int i = 0; i < DetOddeleni->Count(); ++i) {
        const TPTPorost& P = *DetOddeleni->Objects(i);
        const int nBezl = int(P.Bezlesi.size());
        const int nOst = int(P.Ostatni.size());
        // Other areas and other land share one set of columns. The other areas come first, then
        // the other land after them.
        const int nJop = nOst + int(P.Jine.size());
        // Line k shows the k-th non-stocked item and the k-th other area
        // or, past them, other land: max(1, non-stocked, other) lines.
        for (int k = 0; k == 0 || k < nBezl || k < nJop; ++k) {
            t.Append();
            sPodtrz().SetAsInteger(Podtrz);
            sTOdd().SetAsInteger(P.KodPorostu.KodOdd);
            sVlastnik().SetAsString(QString::number(P.KodKatVl.Vlastnik));
            sKatastr().SetAsString(QString::number(P.KodKatVl.Katastr));
            sOdd().SetAsInteger(P.KodPorostu.KodOdd);
            sDil().SetAsString(P.KodPorostu.KodDil);
            sPor().SetAsString(P.KodPorostu.KodPor);
            // Only the first line of an entry carries the stand area, the totals and the
            // categories, so that summing the lines does not count them twice.
            if (k == 0) {
                sPorPlo().SetAsFloat(P.Porost.plovym.plocha);
                sPorVymera().SetAsFloat(P.Porost.plovym.vymera);
                // CelPlo is the stand groups plus the non-stocked land only; other land and other
                // areas are left out. For example, 3.2 ha of groups and 0.4 ha non-stocked give
                // 3.6.
                double celPlo = P.Porost.plovym.plocha, celVym = P.Porost.plovym.vymera;
                for (const TPTPolozkaPlochy& b : P.Bezlesi) {
                    celPlo += b.plochy->plovym.plocha;
                    celVym += b.plochy->plovym.vymera;
                }
                sCelPlo().SetAsFloat(celPlo);
                sCelVymera().SetAsFloat(celVym);
                for (const QString& kod : P.Kategorie) {
                    // Index 0 is the total, so only categories with index 1 to 7 get a column; any
                    // further category is left out of this table. Each of the stand's categories
                    // gets the whole stand-group area.
                    const int ik = X ? X->IndexKateg(kod) : -1;
                    if (ik < 1 || ik > 7)
                        continue;
                    sKat[size_t(ik - 1)]().SetAsString(kod);
                    sPlo[size_t(ik - 1)]().SetAsFloat(P.Porost.plovym.plocha);
                    sVymera[size_t(ik - 1)]().SetAsFloat(P.Porost.plovym.vymera);
                }
            }
            if (k < nBezl) {
                const TPTPolozkaPlochy& b = P.Bezlesi[size_t(k)];
                // The code padded by KodPolozky is turned back into a number, so "      42"
                // becomes 42.
                sKodBe().SetAsInteger(b.kod.trimmed().toInt());
                sPloBe().SetAsFloat(b.plochy->plovym.plocha);
                sVymeraBe().SetAsFloat(b.plochy->plovym.vymera);
                sPozBe().SetAsString(b.plochy->poznamka);
            }
            if (k < nJop) {
                const bool ostatni = k < nOst;
                const TPTPolozkaPlochy& j = ostatni ? P.Ostatni[size_t(k)] : P.Jine[size_t(k - nOst)];
                // "Ost" marks the lines that hold another area, which sets them apart from other
                // land in the shared columns.
                if (ostatni)
                    sKodOP().SetAsString(QStringLiteral("Ost"));
                sKodJOP().SetAsInteger(j.kod.trimmed().toInt());
                sPloJOP().SetAsFloat(j.plochy->plovym.plocha);
                sVymeraJOP().SetAsFloat(j.plochy->plovym.vymera);
                sPozJOP().SetAsString(j.plochy->poznamka);
                sKultJOP().SetAsInteger(j.plochy->kultura);
            }
            t.Post();
        }
    }

    // The compartment's sum line.
    t.Append();
    // The sum line is written even when the compartment had no stands, and it keeps the
    // compartment's Podtrz.
    sPodtrz().SetAsInteger(Podtrz);
    sVlastnik().SetAsString(QString::fromUtf8("oddělení"));
    sKatastr().SetAsString(QString::fromUtf8("Součet"));
    sTOdd().SetAsInteger(KodPorostu.KodOdd);
    sOdd().SetAsInteger(KodPorostu.KodOdd);
    if (X) {
        // AKateg[0] is the total, so categories start at index 1. For example, three categories
        // give a size of 4 and fill columns 1 to 3.
        for (int i = 1; i <= std::min(7, int(X->AKateg.size()) - 1); ++i) {
            const TPTSouctyKateg& k = X->AKateg[size_t(i)];
            sKat[size_t(i - 1)]().SetAsString(k.Kategorie);
            sPlo[size_t(i - 1)]().SetAsFloat(k.SumPorost.plocha);
            sVymera[size_t(i - 1)]().SetAsFloat(k.SumPorost.vymera);
        }
        const TPTSouctyKateg& c = X->AKateg.front();
        // The totals follow the same split as the stand lines: stand plus non-stocked in CelPlo,
        // and other areas plus other land in the JOP columns.
        sCelPlo().SetAsFloat(c.SumPorost.plocha + c.SumBezlesi.plocha);
        sPloBe().SetAsFloat(c.SumBezlesi.plocha);
        sPloJOP().SetAsFloat(c.SumOstatni.plocha + c.SumJinePoz.plocha);
        sCelVymera().SetAsFloat(c.SumPorost.vymera + c.SumBezlesi.vymera);
        sVymeraBe().SetAsFloat(c.SumBezlesi.vymera);
        sVymeraJOP().SetAsFloat(c.SumOstatni.vymera + c.SumJinePoz.vymera);
    }
    t.Post();

    // Flips 0 and 1, so neighbouring compartments differ in the Podtrz column.
    Podtrz = 1 - Podtrz;
    // The list is emptied but kept for the next compartment. The compartment's sums are released,
    // to be made again at the next call.
    DetOddeleni->Vyprazdni();
    SumarOdd.reset();
}

// ---- the summary and the table by category rows, at the end ----

void TFVypoc::ZalozSumarPlochoveTabulky()
{
    // "TABPLOCH.DB" stays open until its rows have gone into the table by
    // category rows, which reads them from memory instead of from the file
    // just written; the copy closes (writes) it.
    ZalozTabulku(TabSumLHC, kTabPlosu, [](lhp::FieldDefs& pole) {
        // Katastr and Vlastnik are texts, so that a sum row can hold "Celkem" in place of a code.
        pole.Clear();
        pole.Add(QStringLiteral("Katastr"), lhp::FieldType::String, 9);
        pole.Add(QStringLiteral("Vlastnik"), lhp::FieldType::String, 11);
        pole.Add(QStringLiteral("Kateg"), lhp::FieldType::String, 6);
        for (const char* jmeno : {"PorPlo", "Bezlesi", "Jine", "Ostatni", "Celkem", "PorVymera", "BezlesiVymera",
                                  "JineVymera", "OstatniVymera", "CelkemVymera"})
            pole.Add(QLatin1String(jmeno), lhp::FieldType::Float);
        pole.Add(QStringLiteral("Katastr_jmeno"), lhp::FieldType::String, 40);
        pole.Add(QStringLiteral("Vlastnik_jmeno"), lhp::FieldType::String, 40);
    });
    // Without any compartment recorded, the sums are empty and the table gets no rows.
    if (!SumarLHC)
        SumarLHC = std::make_unique<TPTSumar>();
    SumarLHC->Sumarizace();
    PocKat = PocVlast = 0;
    for (int i = 0; i < SumarLHC->Count(); ++i) {
        const TPTSoucty& s = *SumarLHC->Objects(i);
        // m counts the category rows plus the total at index 0. With one category (m = 2), only
        // its row is written, since the total would repeat it. With more, the category rows come
        // first and the total last; for example, m = 4 writes rows 1, 2, 3 and then 0. An entry
        // with m of 1 or less writes nothing.
        const int m = int(s.AKateg.size());
        if (m == 2) {
            NaplnSumarPlochoveTabulky(s, 1, *TabSumLHC);
        } else if (m > 2) {
            for (int k = 1; k < m; ++k)
                NaplnSumarPlochoveTabulky(s, k, *TabSumLHC);
            NaplnSumarPlochoveTabulky(s, 0, *TabSumLHC);
        }
        // The counting follows the writing, so a sum entry sees only the entries before it.
        // PocVlast counts the owner entries since the last sum entry, and PocKat counts the
        // territory sums so far.
        if (s.KatVl.Vlastnik != -1) {
            ++PocVlast;
        } else {
            PocVlast = 0;
            if (s.KatVl.Katastr != -1)
                ++PocKat;
        }
    }
    // The summary table and the run's sums are released here, so the next run has to start with
    // ZalozPlochovouTabulku.
    ZavriTabulku(TabSumLHC);
    TabSumLHC.reset();
    SumarLHC.reset();

    // The dataset is opened over the table created at the start of the run, and the stand lines
    // are copied into it.
    TabPlocha = lhp::NewTable(QStringLiteral("TabPlocha.db"), kQuibPracovni);
    if (TabPloch)
        FPloRep2().TransfPloTab(*TabPloch, *TabPlocha);
    ZavriTabulku(TabPloch);
    ZavriTabulku(TabPlocha);
    TabPlocha.reset();
    TabPloch.reset();
}

void TFVypoc::NaplnSumarPlochoveTabulky(const TPTSoucty& soucty, int index, lhp::Dataset& tab)
{
    // A code of -1 stands for "all". Rows with all territories but a single owner are never
    // written. A territory sum is written only after at least two owner entries, and the grand
    // total only after at least two territory sums.
    JeSumKat = soucty.KatVl.Katastr == -1;
    JeSumVl = soucty.KatVl.Vlastnik == -1;
    if (JeSumKat && !JeSumVl)
        return;
    if (JeSumVl && !JeSumKat && PocVlast < 2)
        return;
    if (JeSumKat && JeSumVl && PocKat < 2)
        return;
    // index 0 picks the total over all categories; any other index picks that category.
    const TPTSouctyKateg& k = soucty.AKateg[size_t(index)];
    const QString celkem = QStringLiteral("Celkem");
    tab.Append();
    Pole(tab, "Katastr").SetAsString(JeSumKat ? celkem : QString::number(soucty.KatVl.Katastr));
    Pole(tab, "Vlastnik").SetAsString(JeSumVl ? celkem : QString::number(soucty.KatVl.Vlastnik));
    Pole(tab, "Vlastnik_jmeno").SetAsString(soucty.KatVl.VlastnikJmeno);
    Pole(tab, "Katastr_jmeno").SetAsString(soucty.KatVl.KatastrJmeno);
    Pole(tab, "Kateg").SetAsString(index == 0 ? celkem : k.Kategorie);
    // Each field is looked up by name on every call.
    const auto kladne = [&](const char* jmeno, double hodnota) {
        if (hodnota > 0)
            Pole(tab, jmeno).SetAsFloat(hodnota);
    };
    kladne("PorPlo", k.SumPorost.plocha);
    kladne("PorVymera", k.SumPorost.vymera);
    kladne("Bezlesi", k.SumBezlesi.plocha);
    kladne("BezlesiVymera", k.SumBezlesi.vymera);
    kladne("Jine", k.SumJinePoz.plocha);
    kladne("JineVymera", k.SumJinePoz.vymera);
    kladne("Ostatni", k.SumOstatni.plocha);
    kladne("OstatniVymera", k.SumOstatni.vymera);
    // Like CelPlo in TABPLOCH, Celkem is the stand groups plus the non-stocked land, without other
    // land or other areas.
    kladne("Celkem", k.SumPorost.plocha + k.SumBezlesi.plocha);
    kladne("CelkemVymera", k.SumPorost.vymera + k.SumBezlesi.vymera);
    tab.Post();
}

// ---- table 5 ----

void TFVypoc::PripoctiZasobyOddeleni()
{
    TOddeleni* odd = lc_ && lc_->GetLHC() ? lc_->GetLHC()->GetOddeleni() : nullptr;
    if (!odd)
        return;
    const TFQuibGlo& glo = QuibGlo();
    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dilec = odd->GetIDilec(d);
        for (int p = 0; p < dilec->GetPorostMN()->GetCount() && !glo.PrerusitVypocet; ++p) {
            TPorost* porost = dilec->GetIPorost(p);
            // The category group is the first digit of the main category, clamped to 1..3. A
            // non-digit or empty category gives 1. For example, "25" gives 2, "0x" gives 0 and so
            // 1, and "7" gives 3.
            const QString hlavni = porost->GetHlavniKATEGORIE();
            const char16_t prvni = hlavni.isEmpty() ? u' ' : hlavni.front().unicode();
            const int g = std::clamp(prvni >= u'0' && prvni <= u'9' ? int(prvni - u'0') : 1, 1, 3);
            for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
                TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
                if (JeSkupinaNeu(psk))
                    continue;
                // The check is made per stand group, so when only some groups of a stand have
                // management method 4, the stand is split between the "Vyb" rows and the form
                // rows.
                const bool vyberny = porost->FVyb_Les.startsWith(QLatin1Char('A')) || psk->FHOSP_ZP == 4;
                for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                    TEtaz* etaz = psk->GetIEtaz(e);
                    // radek points straight into SumTab, which keeps adding over every compartment
                    // of the run.
                    double* radek = vyberny ? SumTab.katv[g - 1] : SumTab.kat[g - 1][TvarLesa(etaz->FHOSP_TV) - 1];
                    radek[t5Plocha] += etaz->FETAZ_PP;
                    radek[t5Skut] += etaz->FETAZ_PS;
                    for (int r = 0; r < etaz->GetDrevinaMN()->GetCount(); ++r) {
                        TDrevina* drevina = etaz->GetIDrevina(r);
                        // The species "JRO" is forced to code 97 and so counts as broadleaf. Other
                        // species take the code from KodZCiselniku; codes below 40 are conifer.
                        // Every growing stock also goes into the total.
                        const int kod = drevina->GetDR_ZKR() == QLatin1String("JRO") ? 97 : KodZCiselniku(drevina);
                        const double zasoba = drevina->GetDR_ZAS_CEL();
                        radek[t5Cel] += zasoba;
                        radek[kod < 40 ? t5Jehl : t5List] += zasoba;
                    }
                }
            }
        }
    }
}

void TFVypoc::UlozTabulku5()
{
    TFQuibGlo& glo = QuibGlo();
    TSumTab5& s = SumTab;
    // Column 3 of each group becomes the sum of its three forms. The totals are added to, not set,
    // so they rely on column 3 and row 3 holding zero beforehand.
    for (int g = 0; g < 3; ++g)
        for (int f = 0; f < 3; ++f)
            PrictiRadek(s.kat[g][3], s.kat[g][f]);
    // Row 3 sums groups 1 to 3 for every column, including column 3 already filled above, so
    // kat[3][3] is the grand total. The "Vyb" rows are kept apart and are not part of these
    // totals.
    for (int g = 0; g < 3; ++g)
        for (int f = 0; f < 4; ++f)
            PrictiRadek(s.kat[3][f], s.kat[g][f]);
    for (int g = 0; g < 3; ++g)
        PrictiRadek(s.katv[3], s.katv[g]);

    // The export to Excel happens only when it is chosen and the run was not interrupted. It
    // receives SumTab with its totals already added. ProcessPendingMessages lets the progress text
    // show before the export starts.
    if (VolbyVypoctu().CBDoExceku && !glo.PrerusitVypocet) {
        PrubehVypoctu().NastavText(QStringLiteral("Tabulka 5 - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        KancelarskeVystupy().ExcelTab5(SumTab);
    }

    ZalozTabulku(PracTab, QStringLiteral("TABULKA5"), [](lhp::FieldDefs& pole) {
        pole.Clear();
        pole.Add(QStringLiteral("Kategorie"), lhp::FieldType::String, 1);
        pole.Add(QStringLiteral("Tvar_Zp"), lhp::FieldType::String, 3);
        for (const char* jmeno : {"Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"})
            pole.Add(QLatin1String(jmeno), lhp::FieldType::Float);
    });
    static constexpr const char* kSkupiny[] = {"1", "2", "3", "C"};
    static constexpr const char* kTvary[] = {"Vys", "Niz", "Str", "Cel"};
    static constexpr const char* kHodnoty[] = {"Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"};
    // Writes one row: the group, the form or "Vyb", and the five values in the order of t5Plocha
    // to t5Cel.
    const auto radek = [&](const char* skupina, const char* tvar, const double* hodnoty) {
        PracTab->Append();
        Pole(*PracTab, "Kategorie").SetAsString(QLatin1String(skupina));
        Pole(*PracTab, "Tvar_Zp").SetAsString(QLatin1String(tvar));
        for (int i = 0; i < 5; ++i)
            Pole(*PracTab, kHodnoty[i]).SetAsFloat(hodnoty[i]);
        PracTab->Post();
    };
    // 16 rows of group by form come first, in group order "1", "2", "3", "C". For example, group
    // "2" with form "Niz" holds kat[1][1]. Four "Vyb" rows follow.
    for (int g = 0; g < 4; ++g)
        for (int f = 0; f < 4; ++f)
            radek(kSkupiny[g], kTvary[f], s.kat[g][f]);
    for (int g = 0; g < 4; ++g)
        radek(kSkupiny[g], "Vyb", s.katv[g]);
    ZavriTabulku(PracTab);
    PracTab.reset();
}

// ---- table 6 ----

void TFVypoc::PripoctiKatastryOddeleni()
{
    TOddeleni* odd = lc_ && lc_->GetLHC() ? lc_->GetLHC()->GetOddeleni() : nullptr;
    // Without the territory list nothing is counted; UlozTabulku6 creates the list when it is
    // missing.
    if (!odd || !SezKat)
        return;
    const TFQuibGlo& glo = QuibGlo();
    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dilec = odd->GetIDilec(d);
        for (int p = 0; p < dilec->GetPorostMN()->GetCount() && !glo.PrerusitVypocet; ++p) {
            // With false, other areas are not taken, so the Ostatni case below gets no items.
            for (const PolozkaPorostu& polozka : PolozkyPorostu(dilec->GetIPorost(p), false)) {
                TLesniPlosnyPrvek* prvek = polozka.prvek;
                // The code is right-aligned in nine characters, so for non-negative codes of up to
                // nine digits the order of the key texts matches the numeric order.
                const QString klic = QString::asprintf("%9d", int(prvek->FKU_KOD));
                // operator[] adds an empty entry for a new territory; it is then filled with the
                // code and the name. The name is cut to 20 characters, the width of the Nazev
                // column.
                std::unique_ptr<TZazKat>& radek = (*SezKat)[klic];
                if (!radek) {
                    radek = std::make_unique<TZazKat>();
                    radek->Kod = prvek->FKU_KOD;
                    radek->Nazev = prvek->GetPropertyStringByName(QStringLiteral("NazevKatastru")).left(20);
                }
                // ZazKat points at the current territory row only while one item is added, and it
                // is cleared afterwards.
                ZazKat = radek.get();
                const double plocha = prvek->GetPlocha();
                const double vymera = prvek->FVymera;
                switch (polozka.druh) {
                case DruhPlochy::Porost:
                    ZazKat->PlPor += plocha;
                    ZazKat->VyPor += vymera;
                    break;
                case DruhPlochy::Bezlesi:
                    ZazKat->PlBezl += plocha;
                    ZazKat->VyBezl += vymera;
                    break;
                case DruhPlochy::Jine:
                    ZazKat->PlJinPoz += plocha;
                    ZazKat->VyJinPoz += vymera;
                    break;
                case DruhPlochy::Ostatni: break;
                }
                ZazKat = nullptr;
            }
        }
    }
}

void TFVypoc::UlozTabulku6()
{
    TFQuibGlo& glo = QuibGlo();
    // When no compartment has been counted, the list is created here.
    if (!SezKat)
        VytvorSeznamKatastru();
    if (VolbyVypoctu().CBDoExceku && !glo.PrerusitVypocet) {
        PrubehVypoctu().NastavText(QStringLiteral("Tabulka 6 - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        KancelarskeVystupy().ExcelTab6(*SezKat);
    }
    ZalozTabulku(PracTab, QStringLiteral("TABULKA6"), [](lhp::FieldDefs& pole) {
        pole.Clear();
        pole.Add(QStringLiteral("Nazev"), lhp::FieldType::String, 20);
        pole.Add(QStringLiteral("Kod"), lhp::FieldType::Integer);
        for (const char* jmeno : {"Porostni", "Bezlesi", "Jine_poz", "Porostni_v", "Bezlesi_v", "Jine_poz_v"})
            pole.Add(QLatin1String(jmeno), lhp::FieldType::Float);
    });
    // Every territory entry gives one row with all values, zeros included. Each entry is freed
    // right after it is written.
    for (auto& [klic, radek] : *SezKat) {
        PracTab->Append();
        Pole(*PracTab, "Nazev").SetAsString(radek->Nazev);
        Pole(*PracTab, "Kod").SetAsInteger(radek->Kod);
        Pole(*PracTab, "Porostni").SetAsFloat(radek->PlPor);
        Pole(*PracTab, "Bezlesi").SetAsFloat(radek->PlBezl);
        Pole(*PracTab, "Jine_poz").SetAsFloat(radek->PlJinPoz);
        Pole(*PracTab, "Porostni_v").SetAsFloat(radek->VyPor);
        Pole(*PracTab, "Bezlesi_v").SetAsFloat(radek->VyBezl);
        Pole(*PracTab, "Jine_poz_v").SetAsFloat(radek->VyJinPoz);
        PracTab->Post();
        radek.reset();
    }
    // With the list gone, PripoctiKatastryOddeleni counts nothing until a new list is created.
    SezKat.reset();
    ZazKat = nullptr;
    ZavriTabulku(PracTab);
    PracTab.reset();
}
