// The special report tables of the run: tending up to 40 years
// ("TABVYCHO.DB"), ameliorating and stabilising species ("TBMelDr1.DB"),
// deviations of regeneration felling ("TBDuvTO.DB", "TBDuvTO_N.DB"),
// planned afforestation ("TBHolina.DB", "TBZalDre.DB") and phenotype
// classes ("TBGenKl.DB"). Each is created at the start of the run, takes
// the rows of every compartment of the second walk, and is finished at the
// end.
//
// - Stand groups "Neu" give no tending and no ameliorating-species rows;
//   the deviation, afforestation and phenotype tables take them.
// - Key columns are cut to their widths, so two storeys may share a key of
//   the ameliorating-species or deviation tables. Such a table is told to
//   the user with the shared key and keeps its rows in the order written,
//   without its index; the run goes on.
// - A phenotype row whose key another row holds is told to the user and
//   left out; any other database error goes to the run.
// - A text that is no number leaves its number column empty.
// - An afforestation species missing from the species code list keeps its
//   own abbreviation, code 0 and counts as broadleaf; it is named once per
//   run. A code-list species missing from the abbreviation lists keeps its
//   code and its own abbreviation.
#include "app/UVypoc.h"

#include "app/SloupecTabulky.h"
#include "app/Uquibglo.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/KeyViolation.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using lhp::FieldType;

// One column of a report table: its name, its field type and a width, which is given for the
// string columns and left 0 for the number and boolean ones.
struct Sloupec {
    const char* jmeno;
    FieldType typ;
    int delka;
};

// The tending table. Each row carries either "Probir" or "Prorez", never both, because
// NaplnTabVychova writes one row per tending kind that a storey has.
constexpr Sloupec kSloupceVychova[] = {
    {"LHC", FieldType::String, 6},       {"LHC_NAZ", FieldType::String, 80}, {"Platnost", FieldType::String, 12},
    {"POddel", FieldType::String, 3},    {"Oddel", FieldType::String, 3},    {"Dilec", FieldType::String, 1},
    {"Porost", FieldType::String, 1},    {"PorSk", FieldType::String, 15},   {"Etaz", FieldType::String, 3},
    {"PloPor", FieldType::Float, 0},     {"Prorez", FieldType::Float, 0},    {"Probir", FieldType::Float, 0},
    {"Naleh", FieldType::SmallInt, 0},   {"PocZas", FieldType::SmallInt, 0}, {"StareOzn", FieldType::String, 30},
};

// The ameliorating-species table. It is written unindexed and gets its primary index from
// kIndexMelDr only in IndexujTabMelDr, once every compartment has been written.
constexpr Sloupec kSloupceMelDr[] = {
    {"OKRES", FieldType::Integer, 0},       {"LHC_KOD", FieldType::Integer, 0},   {"Odd", FieldType::Integer, 0},
    {"Dil", FieldType::String, 1},          {"Por", FieldType::String, 1},        {"Skup", FieldType::String, 15},
    {"Etaz", FieldType::String, 3},         {"ETAZ_PS", FieldType::Float, 0},     {"LHC_NAZ", FieldType::String, 80},
    {"Okr_nazev", FieldType::String, 80},   {"HS", FieldType::String, 10},        {"LT", FieldType::String, 5},
    {"PrcZkRzh", FieldType::Float, 0},      {"MZD", FieldType::Float, 0},         {"MZDDleHS", FieldType::Float, 0},
    {"Proc_HS", FieldType::Float, 0},       {"Proc_Skut", FieldType::Float, 0},   {"Ploch_HS", FieldType::Float, 0},
    {"Ploch_Skut", FieldType::Float, 0},    {"Ploch_Zales", FieldType::Float, 0}, {"Poznamka", FieldType::String, 100},
    {"PSK_P", FieldType::Float, 0},         {"Platnost", FieldType::String, 12},  {"StareOzn", FieldType::String, 30},
};
// The fields of the primary index that IndexujSestavu adds to the ameliorating-species table,
// separated by semicolons as the index call takes them.
const QString kIndexMelDr = QStringLiteral("OKRES;LHC_KOD;Odd;Dil;Por;Skup;ETaz");

// TBDuvTO and TBDuvTO_N share these columns. Both are created from this one array, so changing it
// changes both tables.
constexpr Sloupec kSloupceDuvTO[] = {
    {"Paragraf", FieldType::String, 20},  {"Okres", FieldType::Integer, 0},    {"LHC_KOD", FieldType::Integer, 0},
    {"Odd", FieldType::Integer, 0},       {"Dil", FieldType::String, 1},       {"Por", FieldType::String, 1},
    {"Skup", FieldType::String, 12},      {"Etaz", FieldType::String, 4},      {"HS", FieldType::String, 10},
    {"DuvTO", FieldType::Integer, 0},     {"PlochTO", FieldType::Float, 0},    {"Poznamka", FieldType::String, 100},
    {"LHC_NAZ", FieldType::String, 80},   {"Okr_nazev", FieldType::String, 80}, {"VEK", FieldType::Integer, 0},
    {"Platnost", FieldType::String, 12},  {"StareOzn", FieldType::String, 30}, {"OBMYTI", FieldType::Integer, 0},
    {"OBN_DOBA", FieldType::Integer, 0},  {"POC_OBNOVY", FieldType::Integer, 0}, {"ETAZ_TO", FieldType::Integer, 0},
    {"Proc_TO", FieldType::Integer, 0},
};
// The index starts with "Paragraf". A storey that gets both a §31 and a §33 row in one table
// therefore gives two different keys, and only rows that share a paragraph and the cut key columns
// can collide.
const QString kIndexDuvTO = QStringLiteral("Paragraf;Okres;LHC_KOD;Odd;Dil;Por;Skup;ETaz");

// TBHolina holds two kinds of rows in these columns. The header row of a storey fills the
// location, "Zp_zal" and "PlochZal". Each species row fills only "Zp_zal", "Drev", "Procento",
// "PlochDrev" and "Platnost".
constexpr Sloupec kSloupceHolina[] = {
    {"LHC_KOD", FieldType::Integer, 0}, {"LHC_NAZ", FieldType::String, 80},  {"Odd", FieldType::Integer, 0},
    {"Dil", FieldType::String, 1},      {"Por", FieldType::String, 1},       {"Skup", FieldType::String, 12},
    {"Zp_zal", FieldType::Integer, 0},  {"PlochZal", FieldType::Float, 0},   {"Drev", FieldType::String, 4},
    {"Procento", FieldType::Integer, 0}, {"PlochDrev", FieldType::Float, 0}, {"Platnost", FieldType::String, 12},
    {"StareOzn", FieldType::String, 30},
};

// TBZalDre has one row per species abbreviation, summed over the whole run. The row is found by
// its "DREV" key and built up a little at a time, storey by storey.
constexpr Sloupec kSloupceZalDre[] = {
    {"DREV", FieldType::String, 4},      {"LHC_KOD", FieldType::Integer, 0},  {"LHC_NAZ", FieldType::String, 80},
    {"PlochHol", FieldType::Float, 0},   {"PlochVyl", FieldType::Float, 0},   {"PlochTez", FieldType::Float, 0},
    {"PlochCel", FieldType::Float, 0},   {"Platnost", FieldType::String, 12}, {"Jehl", FieldType::Boolean, 0},
    {"Kod", FieldType::Integer, 0},      {"ProcPloHol", FieldType::Float, 0}, {"ProcPloVyl", FieldType::Float, 0},
    {"ProcPloTez", FieldType::Float, 0}, {"ProcPloCel", FieldType::Float, 0},
};
// The area columns and their per-cent columns.
constexpr const char* kPlochyZalDre[4] = {"PlochHol", "PlochVyl", "PlochTez", "PlochCel"};
// Parallel to kPlochyZalDre: entry i holds the per-cent column of area column i. PlochaDruhu
// returns indexes into both arrays.
constexpr const char* kProcentaZalDre[4] = {"ProcPloHol", "ProcPloVyl", "ProcPloTez", "ProcPloCel"};

// The owner code takes the width of the stand's owner code in the plan
// tables.
constexpr Sloupec kSloupceGenKl[] = {
    {"Okres", FieldType::Integer, 0},     {"Majetek", FieldType::String, 10},  {"LesObl", FieldType::String, 4},
    {"Drev", FieldType::String, 3},       {"Odd", FieldType::Integer, 0},      {"Dil", FieldType::String, 1},
    {"Por", FieldType::String, 1},        {"Skup", FieldType::String, 12},     {"Vek", FieldType::Integer, 0},
    {"GenKl", FieldType::String, 1},      {"VybStr", FieldType::String, 1},    {"Plocha", FieldType::Float, 0},
    {"PlDrev", FieldType::Float, 0},      {"HospSoub", FieldType::String, 10}, {"ZasobaDrev", FieldType::Integer, 0},
    {"ObnTez", FieldType::Integer, 0},    {"LHC_KOD", FieldType::Integer, 0},  {"LHC_NAZ", FieldType::String, 80},
    {"Platnost", FieldType::String, 12},  {"StareOzn", FieldType::String, 30}, {"LT", FieldType::String, 5},
    {"LVS", FieldType::Integer, 0},
};
// Set as the primary index before the phenotype table is filled. Posting a second row with the
// same values in these columns then throws EKeyViolation, which NaplnTabGenKl catches.
const QString kIndexGenKl = QStringLiteral("Okres;Majetek;LesObl;Drev;Odd;Dil;Por;Skup;Vek");

// Deletes the table in the work folder whole: its .DB, its .PX and any other
// file of it (names matched without regard to letter case).
void SmazTabulku(const QString& jmeno)
{
    lhp::RemoveParadoxTableOrFail(lhp::SessionTablePath(jmeno + QStringLiteral(".DB"), kQuibPracovni, QStringLiteral(".DB")));
}

// A new empty table of the columns in the work folder, closed.
template <size_t N>
std::unique_ptr<lhp::Dataset> VytvorTabulku(const QString& jmeno, const Sloupec (&sloupce)[N])
{
    // VytvorTabulku deletes any old table of the name first, so each run starts from empty files.
    SmazTabulku(jmeno);
    std::unique_ptr<lhp::Dataset> tab = lhp::NewTable(jmeno + QStringLiteral(".DB"), kQuibPracovni);
    lhp::FieldDefs& pole = tab->GetFieldDefs();
    // The field definitions are cleared first, so the new table has exactly the columns of the
    // array, in its order.
    pole.Clear();
    for (const Sloupec& s : sloupce)
        pole.Add(QLatin1String(s.jmeno), s.typ, s.delka);
    // The table is created but not opened. Each caller chooses exclusive mode or an index before
    // it calls Open.
    tab->CreateTable();
    return tab;
}

// Closes and frees a report table. It does nothing on a null pointer, so it may be called twice or
// on a table that was never created.
void Zavri(std::unique_ptr<lhp::Dataset>& tab)
{
    if (!tab)
        return;
    if (tab->Active())
        tab->Close();
    // The exclusive flag is cleared once the table is closed. After that the pointer is reset, and
    // the Napln and Indexuj methods return at once on it.
    tab->SetExclusive(false);
    tab.reset();
}

// A shorthand for looking up a column by a Latin-1 name. The lookup is repeated on every call,
// unlike a SloupecTabulky.
lhp::Field& F(lhp::Dataset& t, const char* jmeno)
{
    return t.FieldByName(QLatin1String(jmeno));
}

// A number written as text into a number column: empty when the text is
// empty or no number.
void NastavCislo(lhp::Field& pole, const QString& text)
{
    // Examples: "12,5" is read as 12.5. Into a Float column it is written as 12.5, but an integer
    // column is cleared because 12.5 is not whole. The text "7" is written as 7 into either
    // column. Empty text and "abc" clear the column.
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok) {
        pole.Clear();
        return;
    }
    // A non-Float column takes the value only when it is whole and within ±2147483647. Anything
    // else is cleared, so no value is ever cut short.
    if (pole.DataType() == FieldType::Float)
        pole.SetAsFloat(v);
    else if (v == double(qint64(v)) && v >= -2147483647.0 && v <= 2147483647.0)
        pole.SetAsInteger(int(v));
    else
        pole.Clear();
}

// The parts of the stand group's text behind the notes' markers: from just
// after the first `znacka` up to just before the first `konec`, or to the
// end when `konec` does not come after it.
QString CastPoznamky(const QString& text, const QString& znacka, const QString& konec)
{
    // Example with marker "NMD:" and end "DTO:": "NMD: abc DTO: x" gives " abc ", spaces kept.
    // "DTO: x NMD: abc" gives " abc" because the end marker comes before the start marker. Text
    // without "NMD:" gives an empty string.
    const qsizetype od = text.indexOf(znacka);
    if (od < 0)
        return QString();
    const qsizetype start = od + znacka.size();
    const qsizetype k = text.indexOf(konec);
    return k > od ? text.mid(start, k - start) : text.mid(start);
}

// Text that is no whole number gives 0. PlochaDruhu maps 0 to no area column, so such a storey
// adds only to "PlochCel".
int CisloDruhuZalesneni(const QString& druh)
{
    bool ok = false;
    const int n = druh.trimmed().toInt(&ok);
    return ok ? n : 0;
}

// The area column of an afforestation kind, by its place in
// `kPlochyZalDre`; -1, none, for the other kinds.
int PlochaDruhu(int druh)
{
    // Example: kinds 1, 4 and 6 are summed into "PlochHol", kind 2 into "PlochVyl", and kinds 3
    // and 5 into "PlochTez". Every other kind reaches only "PlochCel" in NaplnTabZalesneni.
    switch (druh) {
    case 1:
    case 4:
    case 6: return 0;  // "PlochHol"
    case 2: return 1;  // "PlochVyl"
    case 3:
    case 5: return 2;  // "PlochTez"
    default: return -1;
    }
}

// Each stand of the compartment with its sub-compartment; stands met after
// an abort are skipped.
template <typename Fn>
void ProKazdyPorost(TOddeleni* odd, const Fn& f)
{
    // With no compartment, no stand is visited. The Napln methods also return before this point
    // when OddeleniSestav gives null.
    if (!odd)
        return;
    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dilec = odd->GetIDilec(d);
        for (int p = 0; p < dilec->GetPorostMN()->GetCount(); ++p) {
            // The abort flag is read before each stand. Once it is set, the loops still run to
            // their end but call f for no further stand, so the stands written before the abort
            // stay in the table.
            if (QuibGlo().PrerusitVypocet)
                continue;
            f(dilec, dilec->GetIPorost(p));
        }
    }
}

}  // namespace

// Each report row copies these three texts. The third is the validity: the from and to texts
// joined by a hyphen.
TFVypoc::TTextySestav TFVypoc::TextySestav() const
{
    const TFQuibGlo& glo = QuibGlo();
    return {glo.VypLHC_KOD, glo.VypLHC_NAZ, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO};
}

// Null when there is no forest unit or it has no LHC. Every Napln method then writes nothing.
TOddeleni* TFVypoc::OddeleniSestav() const
{
    return lc_ && lc_->GetLHC() ? lc_->GetLHC()->GetOddeleni() : nullptr;
}

// Adds a primary index over the field list `pole` and then drops the table object. Because of this
// it must come after the last NaplnTab call of that table.
void TFVypoc::IndexujSestavu(std::unique_ptr<lhp::Dataset>& tab, const QString& soubor, const QString& index,
                             const QString& pole)
{
    if (!tab)
        return;
    tab->Close();
    try {
        // Key columns are cut to their widths, so two storeys can end up with the same key.
        // AddIndex then throws EKeyViolation. The warning names the offending key from e.Key, and
        // the table keeps its rows in the order they were written.
        tab->AddIndex(index, pole, lhp::ixPrimary);
    } catch (const EKeyViolation& e) {
        lhp::UI().ShowMessage(QString::fromUtf8("Tabulka \"") + soubor + QString::fromUtf8("\" nedostala index \"")
                                  + index + QString::fromUtf8("\": klíč \"") + e.Key.join(QStringLiteral("; "))
                                  + QString::fromUtf8("\" má více záznamů. Tabulka zůstává bez indexu, záznamy v "
                                                      "pořadí zápisu."),
                              lhp::MessageKind::Warning);
    }
    // Whether or not the index was added, the table is closed and its pointer is reset. A later
    // NaplnTab call on it finds null and returns.
    if (tab->Active())
        tab->Close();
    tab.reset();
}

// ---- tending ----

void TFVypoc::ZalozTabVychova()
{
    Zavri(TabVych);
    TabVych = VytvorTabulku(QStringLiteral("TABVYCHO"), kSloupceVychova);
    // The tending table alone is opened in exclusive mode. Zavri clears the flag again when the
    // table is closed.
    TabVych->SetExclusive(true);
    TabVych->Open();
}

void TFVypoc::NaplnTabVychova()
{
    TOddeleni* odd = OddeleniSestav();
    if (!TabVych || !odd)
        return;
    lhp::Dataset& t = *TabVych;
    const TTextySestav u = TextySestav();
    // "POddel" repeats the compartment number on every row. "Oddel" gets it only on the first row
    // of the compartment, because `oddel` is cleared after that row is posted.
    const QString pOddel = QString::number(odd->FODD).left(3);
    QString oddel = pOddel;
    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d) {
        TDilec* dilec = odd->GetIDilec(d);
        // `dil`, `por` and `skup` are set when their loops start and cleared after the first
        // posted row. Each name therefore appears only on the first row of its sub-compartment,
        // stand or stand group. For example, a second stand in the same sub-compartment shows
        // "Porost" but an empty "Dilec".
        QString dil = dilec->FDIL.left(1);
        for (int p = 0; p < dilec->GetPorostMN()->GetCount(); ++p) {
            if (QuibGlo().PrerusitVypocet)
                continue;
            TPorost* porost = dilec->GetIPorost(p);
            QString por = porost->FPOR.left(1);
            for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
                TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
                // Stand groups "Neu" give no tending rows.
                if (JeSkupinaNeu(psk))
                    continue;
                QString skup = psk->FPSK.left(15);
                double plocha = psk->GetPlocha();
                for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                    TEtaz* etaz = psk->GetIEtaz(e);
                    // Only storeys up to 40 years old are reported, matching the under-41 test of
                    // PravidlaVychovy.
                    if (etaz->FVEK >= 41)
                        continue;
                    // The two tending kinds of a storey, thinning first and then cleaning. A kind
                    // is taken when it is marked urgent ("1") or planned more than once, and when
                    // its area is above zero. A storey can therefore give 0, 1 or 2 rows.
                    const struct {
                        bool vzit;
                        double hodnota;
                        int naleh, pocet;
                        const char* sloupec;
                    } kandidati[] = {
                        {etaz->GetTV_NAL_XML() == QLatin1String("1") || etaz->FTV_POC > 1, etaz->FTV_P,
                         etaz->GetTV_NALi(), etaz->FTV_POC, "Probir"},
                        {etaz->GetPRO_NAL_XML() == QLatin1String("1") || etaz->FPRO_POC > 1, etaz->FPRO_P,
                         etaz->GetPRO_NALi(), etaz->FPRO_POC, "Prorez"},
                    };
                    for (const auto& k : kandidati) {
                        if (!k.vzit || !(k.hodnota > 0))
                            continue;
                        t.Append();
                        F(t, "LHC").SetAsString(u.kod);
                        F(t, "LHC_NAZ").SetAsString(u.nazev);
                        F(t, "Platnost").SetAsString(u.platnost);
                        F(t, "Oddel").SetAsString(oddel);
                        oddel.clear();
                        F(t, "POddel").SetAsString(pOddel);
                        F(t, "Dilec").SetAsString(dil);
                        F(t, "Porost").SetAsString(por);
                        F(t, "PorSk").SetAsString(skup);
                        F(t, "Etaz").SetAsString(etaz->FETAZ);
                        // `plocha` is set to 0 after the group's first row, so only that row
                        // carries the group's area in "PloPor".
                        if (plocha > 0)
                            F(t, "PloPor").SetAsFloat(plocha);
                        // The area of the tending kind goes into the kind's own column. The other
                        // column is left empty.
                        F(t, k.sloupec).SetAsFloat(k.hodnota);
                        F(t, "Naleh").SetAsInteger(k.naleh);
                        F(t, "PocZas").SetAsInteger(k.pocet);
                        F(t, "StareOzn").SetAsString(psk->FStareOzn);
                        t.Post();
                        dil.clear();
                        por.clear();
                        skup.clear();
                        plocha = 0;
                    }
                }
            }
        }
    }
}

void TFVypoc::ZavriTabVychova()
{
    Zavri(TabVych);
}

// ---- ameliorating species ----

void TFVypoc::ZalozTabMelDr()
{
    Zavri(TabMelDr);
    // Unlike the tending table, this table is opened non-exclusive and without an index. Duplicate
    // keys can be written freely and are found only in IndexujTabMelDr.
    TabMelDr = VytvorTabulku(QStringLiteral("TBMelDr1"), kSloupceMelDr);
    TabMelDr->Open();
}

void TFVypoc::NaplnTabMelDr()
{
    TOddeleni* odd = OddeleniSestav();
    if (!TabMelDr || !odd)
        return;
    lhp::Dataset& t = *TabMelDr;
    const TTextySestav u = TextySestav();
    // The columns are looked up by name at their first use and kept for the
    // following rows.
    SloupecTabulky sOKRES{t, "OKRES"}, sLHC_KOD{t, "LHC_KOD"}, sOdd{t, "Odd"}, sDil{t, "Dil"}, sPor{t, "Por"};
    SloupecTabulky sSkup{t, "Skup"}, sEtaz{t, "Etaz"}, sETAZ_PS{t, "ETAZ_PS"}, sLHC_NAZ{t, "LHC_NAZ"};
    SloupecTabulky sOkr_nazev{t, "Okr_nazev"}, sHS{t, "HS"}, sLT{t, "LT"}, sPrcZkRzh{t, "PrcZkRzh"}, sMZD{t, "MZD"};
    SloupecTabulky sMZDDleHS{t, "MZDDleHS"}, sProc_HS{t, "Proc_HS"}, sProc_Skut{t, "Proc_Skut"};
    SloupecTabulky sPloch_HS{t, "Ploch_HS"}, sPloch_Skut{t, "Ploch_Skut"}, sPloch_Zales{t, "Ploch_Zales"};
    SloupecTabulky sPoznamka{t, "Poznamka"}, sPSK_P{t, "PSK_P"}, sPlatnost{t, "Platnost"}, sStareOzn{t, "StareOzn"};
    // Every storey of the compartment is in the same unit: its rule of the
    // share is asked once, at the first storey.
    std::optional<TZpusobVyplneniPovinnehoMZD> pravidlo;
    // Stand groups "Neu" are skipped here, but not in the deviation, afforestation or phenotype
    // tables.
    ProKazdyPorost(odd, [&](TDilec* dilec, TPorost* porost) {
        for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
            TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
            if (JeSkupinaNeu(psk))
                continue;
            for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                TEtaz* etaz = psk->GetIEtaz(e);
                // Every storey of the compartment belongs to the same unit, so the rule is fetched
                // at the first storey that is reached. It stays empty when the compartment has no
                // storey.
                if (!pravidlo)
                    pravidlo = etaz->PravidloMZDJednotky();
                if (!etaz->MusiBytMZDDlePravidla(*pravidlo))
                    continue;
                const int pozadovany = etaz->GetMZDDleHS();
                // A storey whose stored share already equals the share its management set requires
                // gives no row. Only deviations are listed.
                if (pozadovany == etaz->FMZDi)
                    continue;
                const double zalesneni = etaz->GetZAL_P();
                t.Append();
                sOKRES().SetAsInteger(psk->GetLES_URAD());
                // The unit code is text. It is written through NastavCislo, so a code that is not
                // a number leaves "LHC_KOD" empty.
                NastavCislo(sLHC_KOD(), u.kod);
                sOdd().SetAsInteger(odd->FODD);
                sDil().SetAsString(dilec->FDIL);
                sPor().SetAsString(porost->FPOR);
                sSkup().SetAsString(psk->FPSK);
                sEtaz().SetAsString(etaz->FETAZ);
                sETAZ_PS().SetAsFloat(etaz->FETAZ_PS);
                sLHC_NAZ().SetAsString(u.nazev);
                sOkr_nazev().SetAsString(psk->GetLES_URAD_Nazev());
                sHS().SetAsString(etaz->FHS);
                sLT().SetAsString(VelkaPismenaKromePosledniho(psk->FLT));
                // "PrcZkRzh" and "MZDDleHS" both take the required share. "MZD" holds the stored
                // one.
                sPrcZkRzh().SetAsFloat(pozadovany);
                sMZD().SetAsFloat(etaz->FMZDi);
                sMZDDleHS().SetAsFloat(pozadovany);
                // The share of the management set comes as text and is written as a number.
                // "Proc_Skut" and "Ploch_Skut" are always written as 0.
                NastavCislo(sProc_HS(), etaz->GetMZDs());
                sProc_Skut().SetAsFloat(0);
                // The afforestation area times the stored share as a per cent. For example, a
                // share of 20 with an afforestation area of 3.5 gives 0.7.
                sPloch_HS().SetAsFloat(etaz->GetMZDi() * zalesneni / 100);
                sPloch_Skut().SetAsFloat(0);
                sPloch_Zales().SetAsFloat(zalesneni);
                // The note is the stand group text after "NMD:", up to "DTO:". The deviation
                // tables take the opposite part.
                sPoznamka().SetAsString(
                    CastPoznamky(psk->FPSK_TEXT, QStringLiteral("NMD:"), QStringLiteral("DTO:")));
                sPSK_P().SetAsFloat(psk->GetPlocha());
                sPlatnost().SetAsString(u.platnost);
                sStareOzn().SetAsString(psk->FStareOzn);
                t.Post();
            }
        }
    });
}

void TFVypoc::IndexujTabMelDr()
{
    // The index name is "IOkres" over kIndexMelDr. It fails on a duplicate key and leaves the
    // table unindexed.
    IndexujSestavu(TabMelDr, QStringLiteral("TBMelDr1.DB"), QStringLiteral("IOkres"), kIndexMelDr);
}

// ---- deviations of regeneration felling ----

void TFVypoc::ZalozTabDuvTO()
{
    Zavri(TabDuvTO);
    Zavri(TabDuvTO_N);
    // The TBDuvTO table is deleted by VytvorTabulku itself. TBDuvTO_N is also deleted here, before
    // either table is created.
    SmazTabulku(QStringLiteral("TBDuvTO_N"));
    TabDuvTO = VytvorTabulku(QStringLiteral("TBDuvTO"), kSloupceDuvTO);
    TabDuvTO->Open();
    TabDuvTO_N = VytvorTabulku(QStringLiteral("TBDuvTO_N"), kSloupceDuvTO);
    TabDuvTO_N->Open();
}

void TFVypoc::NaplnTabDuvTO()
{
    TOddeleni* odd = OddeleniSestav();
    if (!TabDuvTO || !TabDuvTO_N || !odd)
        return;
    const TTextySestav u = TextySestav();
    // The paragraph texts are the first key column of both deviation tables and tell the row kinds
    // apart.
    const QString s31 = QString::fromUtf8("§31 odstavec 2");
    const QString s33 = QString::fromUtf8("§33 odstavec 4");
    ProKazdyPorost(odd, [&](TDilec* dilec, TPorost* porost) {
        for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
            TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
            for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                TEtaz* etaz = psk->GetIEtaz(e);
                const int etazTO = etaz->GetEtaz_TO();
                const int procHS = etaz->GetPROC_HS();
                // a: the stored felling reason is "5".
                const bool a = etaz->GetTO_DUVOD() == QLatin1String("5");
                // b: the storey is younger than 80 and has regeneration felling, either as a
                // volume or as an area.
                const bool b = etaz->FVEK < 80 && (etazTO > 0 || etaz->FTO_P > 0);
                // c: the storey is younger than 80 and either has a share of the management set's
                // felling or a rotation below its age. For example, age 70 with rotation 60 meets
                // c even with no felling at all.
                const bool c = etaz->FVEK < 80 && (procHS > 0 || etaz->FOBMYTI < etaz->FVEK);
                // Writes one row of the storey into table `t`. Each field comes from the storey,
                // its group, stand and sub-compartment, and the texts of the run.
                const auto radek = [&](lhp::Dataset& t, const QString& paragraf) {
                    t.Append();
                    F(t, "Paragraf").SetAsString(paragraf);
                    F(t, "Okres").SetAsInteger(psk->GetLES_URAD());
                    NastavCislo(F(t, "LHC_KOD"), u.kod);
                    F(t, "Odd").SetAsInteger(odd->FODD);
                    F(t, "Dil").SetAsString(dilec->FDIL);
                    F(t, "Por").SetAsString(porost->FPOR);
                    F(t, "Skup").SetAsString(psk->FPSK);
                    F(t, "Etaz").SetAsString(etaz->FETAZ);
                    F(t, "HS").SetAsString(etaz->FHS);
                    NastavCislo(F(t, "DuvTO"), etaz->GetTO_DUVOD());
                    F(t, "PlochTO").SetAsFloat(etaz->FTO_P);
                    F(t, "Poznamka").SetAsString(
                        CastPoznamky(psk->FPSK_TEXT, QStringLiteral("DTO:"), QStringLiteral("NMD:")));
                    F(t, "LHC_NAZ").SetAsString(u.nazev);
                    F(t, "Okr_nazev").SetAsString(psk->GetLES_URAD_Nazev());
                    F(t, "VEK").SetAsInteger(etaz->FVEK);
                    F(t, "Platnost").SetAsString(u.platnost);
                    F(t, "StareOzn").SetAsString(psk->FStareOzn);
                    F(t, "OBMYTI").SetAsInteger(etaz->FOBMYTI);
                    F(t, "OBN_DOBA").SetAsInteger(etaz->FOBN_DOBA);
                    F(t, "POC_OBNOVY").SetAsInteger(etaz->FPOC_OBNOVY);
                    F(t, "ETAZ_TO").SetAsInteger(etazTO);
                    F(t, "Proc_TO").SetAsInteger(procHS);
                    t.Post();
                };
                // TBDuvTO gets a §31 row for a and a §33 row for b.
                if (a)
                    radek(*TabDuvTO, s31);
                if (b)
                    radek(*TabDuvTO, s33);
                // TBDuvTO_N gets the same rows and also a §33 row when only c holds. A storey
                // meeting both b and c still gives one §33 row.
                if (a)
                    radek(*TabDuvTO_N, s31);
                // Example: age 70, rotation 60, no felling. This gives no TBDuvTO row and one
                // TBDuvTO_N §33 row.
                if (b || c)
                    radek(*TabDuvTO_N, s33);
            }
        }
    });
}

void TFVypoc::IndexujTabDuvTO()
{
    IndexujSestavu(TabDuvTO, QStringLiteral("TBDuvTO.DB"), QStringLiteral("IDent"), kIndexDuvTO);
    // Both tables get an index named "IDent". Each is told to the user on its own if a key is
    // shared.
    IndexujSestavu(TabDuvTO_N, QStringLiteral("TBDuvTO_N.DB"), QStringLiteral("IDent"), kIndexDuvTO);
}

// ---- afforestation ----

void TFVypoc::ZalozTabZalesneni()
{
    Zavri(TabHolina);
    Zavri(TabZalDrev);
    SmazTabulku(QStringLiteral("TBZalDre"));
    TabHolina = VytvorTabulku(QStringLiteral("TBHolina"), kSloupceHolina);
    TabHolina->Open();
    TabZalDrev = VytvorTabulku(QStringLiteral("TBZalDre"), kSloupceZalDre);
    // The "DREV" primary index is added before Open. It lets NaplnTabZalesneni find a species row
    // with FindKey and keeps one row per abbreviation.
    TabZalDrev->AddIndex(QStringLiteral("ahoj"), QStringLiteral("DREV"), lhp::ixPrimary);
    TabZalDrev->Open();
    // The set of reported species is cleared each run, so a missing species is told once per run.
    nahlaseneDrevinyZalesneni_.clear();
}

void TFVypoc::ZkratkaZalesneni(const QString& zalDr, QString& zkratka, int& kod, bool& jehl)
{
    // These defaults hold when the species is not in the code list: its own abbreviation, code 0,
    // and not coniferous, so the row counts as broadleaf.
    kod = 0;
    jehl = false;
    zkratka = zalDr;
    if (!NaDrevinuVCiselniku(zalDr)) {
        if (!nahlaseneDrevinyZalesneni_.contains(zalDr)) {
            nahlaseneDrevinyZalesneni_ << zalDr;
            lhp::UI().ShowMessage(QString::fromUtf8("Dřevina \"") + zalDr
                                  + QString::fromUtf8("\" nemá v číselníku dřevin \"Cis_drev.DB\" platnou skupinu "
                                                      "dřevin; do tabulky 3 se nezapočítá."));
        }
        return;
    }
    // Found in the code list: the code decides the kind. Codes below 40 and code 99 are
    // coniferous. For example, code 45 is broadleaf.
    kod = TabCisDrev->FieldByName(QStringLiteral("NKOD")).AsInteger();
    jehl = kod < 40 || kod == 99;
    // The abbreviation is matched, after trimming, against the first list. The entry at the same
    // place in the list for the report's language replaces it. When the abbreviation is missing
    // from the first list, or the second list is shorter, it stays as it was.
    const QStringList& cesky = ZkratkyDrevin[0];
    for (int i = 0; i < cesky.size(); ++i)
        if (cesky[i].trimmed() == zalDr) {
            const QStringList& jazyk = ZkratkyDrevin[QuibGlo().NemeckeTexty ? 1 : 0];
            if (i < jazyk.size())
                zkratka = jazyk[i];
            return;
        }
}

void TFVypoc::NaplnTabZalesneni()
{
    TOddeleni* odd = OddeleniSestav();
    if (!TabHolina || !TabZalDrev || !odd)
        return;
    lhp::Dataset& hol = *TabHolina;
    lhp::Dataset& zal = *TabZalDrev;
    const TTextySestav u = TextySestav();
    // The columns are looked up by name at their first use and kept for the
    // following rows.
    SloupecTabulky zPlatnost{zal, "Platnost"}, zLHC_KOD{zal, "LHC_KOD"}, zLHC_NAZ{zal, "LHC_NAZ"};
    SloupecTabulky zDREV{zal, "DREV"}, zKod{zal, "Kod"}, zJehl{zal, "Jehl"}, zPlochCel{zal, "PlochCel"};
    SloupecTabulky hLHC_KOD{hol, "LHC_KOD"}, hLHC_NAZ{hol, "LHC_NAZ"}, hOdd{hol, "Odd"}, hDil{hol, "Dil"};
    SloupecTabulky hPor{hol, "Por"}, hSkup{hol, "Skup"}, hZp_zal{hol, "Zp_zal"}, hPlochZal{hol, "PlochZal"};
    SloupecTabulky hPlatnost{hol, "Platnost"}, hStareOzn{hol, "StareOzn"}, hDrev{hol, "Drev"};
    SloupecTabulky hProcento{hol, "Procento"}, hPlochDrev{hol, "PlochDrev"};
    std::vector<SloupecTabulky> zPlochy, zProcenta;
    for (int i = 0; i < 4; ++i) {
        zPlochy.emplace_back(zal, kPlochyZalDre[i]);
        zProcenta.emplace_back(zal, kProcentaZalDre[i]);
    }
    ProKazdyPorost(odd, [&](TDilec* dilec, TPorost* porost) {
        for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
            TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
            for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                TEtaz* etaz = psk->GetIEtaz(e);
                TZalesneniMN* radky = etaz->GetZalesneniMN();
                // The afforestation kind is read once per storey and applies to all its rows.
                const int druh = CisloDruhuZalesneni(etaz->GetZAL_DRUH());
                const int plochaDruhu = PlochaDruhu(druh);
                // The display abbreviations of the first pass are kept in row order for the
                // TBHolina rows. This way ZkratkaZalesneni runs once per row.
                std::vector<QString> zkratky;
                for (int r = 0; r < radky->GetCount(); ++r) {
                    TZalesneni* z = etaz->GetIZalesneni(r);
                    QString zkratka;
                    int kod = 0;
                    bool jehl = false;
                    ZkratkaZalesneni(z->GetZAL_DR(), zkratka, kod, jehl);
                    zkratky.push_back(zkratka);
                    // A species seen for the first time gets its row with zeroed areas and per
                    // cents. The rows of TBZalDre are keyed by the display abbreviation, so two
                    // stored abbreviations that map to the same one share a row.
                    if (!zal.FindKey({zkratka})) {
                        zal.Append();
                        zPlatnost().SetAsString(u.platnost);
                        NastavCislo(zLHC_KOD(), u.kod);
                        zLHC_NAZ().SetAsString(u.nazev);
                        zDREV().SetAsString(zkratka);
                        zKod().SetAsInteger(kod);
                        zJehl().SetAsBoolean(jehl);
                        for (int i = 0; i < 4; ++i) {
                            zPlochy[size_t(i)]().SetAsFloat(0);
                            zProcenta[size_t(i)]().SetAsFloat(0);
                        }
                        zal.Post();
                        // Moves the cursor back to the row just posted, so the Edit below adds to
                        // that species and not another row.
                        zal.FindKey({zkratka});
                    }
                    zal.Edit();
                    // Example: a kind 3 row of 1.2 ha adds 1.2 to "PlochTez" and 1.2 to
                    // "PlochCel". A kind 7 row adds only to "PlochCel", so the sum of the three
                    // kind columns can be less than the total.
                    if (plochaDruhu >= 0) {
                        lhp::Field& plocha = zPlochy[size_t(plochaDruhu)]();
                        plocha.SetAsFloat(plocha.AsFloat() + z->FZAL_P);
                    }
                    zPlochCel().SetAsFloat(zPlochCel().AsFloat() + z->FZAL_P);
                    zal.Post();
                }
                for (int r = 0; r < radky->GetCount(); ++r) {
                    TZalesneni* z = etaz->GetIZalesneni(r);
                    // Before its first species row, each storey that has afforestation rows gets a
                    // header row with its location, kind and whole afforestation area. A storey
                    // without afforestation rows writes nothing to TBHolina.
                    if (r == 0) {
                        hol.Append();
                        NastavCislo(hLHC_KOD(), u.kod);
                        hLHC_NAZ().SetAsString(u.nazev);
                        hOdd().SetAsInteger(odd->FODD);
                        hDil().SetAsString(dilec->FDIL);
                        hPor().SetAsString(porost->FPOR);
                        hSkup().SetAsString(psk->FPSK);
                        hZp_zal().SetAsInteger(druh);
                        hPlochZal().SetAsFloat(etaz->GetZAL_P());
                        hPlatnost().SetAsString(u.platnost);
                        hStareOzn().SetAsString(psk->FStareOzn);
                        hol.Post();
                    }
                    // The species rows leave the location columns empty. They belong to the header
                    // row posted just before them.
                    hol.Append();
                    hZp_zal().SetAsInteger(druh);
                    hDrev().SetAsString(zkratky[size_t(r)]);
                    hProcento().SetAsInteger(z->FZAL_DR_P);
                    hPlochDrev().SetAsFloat(z->FZAL_P);
                    hPlatnost().SetAsString(u.platnost);
                    hol.Post();
                }
            }
        }
    });
}

void TFVypoc::ProcentaTabZalesneni()
{
    // Buffered rows are flushed before the table is read again from its first row.
    if (TabZalDrev)
        TabZalDrev->FlushBuffers();
    Zavri(TabHolina);
    // The abbreviation lists are cleared here. They must be loaded again before the next filling
    // of the afforestation tables.
    ZkratkyDrevin[0].clear();
    ZkratkyDrevin[1].clear();
    if (!TabZalDrev)
        return;
    lhp::Dataset& t = *TabZalDrev;
    // The first pass sums each area column over all species. The second writes each species' share
    // of that sum. For example, 2 ha "PlochHol" out of a column sum of 8 ha gives 25.
    double soucty[4] = {};
    for (t.First(); !t.Eof(); t.Next())
        for (int i = 0; i < 4; ++i)
            soucty[i] += F(t, kPlochyZalDre[i]).AsFloat();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        for (int i = 0; i < 4; ++i)
            if (soucty[i] > 0)
                F(t, kProcentaZalDre[i]).SetAsFloat(F(t, kPlochyZalDre[i]).AsFloat() / soucty[i] * 100);
        t.Post();
    }
    // TBZalDre is closed here. No further rows can be added to it after its per cents are worked
    // out.
    Zavri(TabZalDrev);
}

// ---- phenotype classes ----

void TFVypoc::ZalozTabGenKl()
{
    Zavri(TabGenKl);
    TabGenKl = VytvorTabulku(QStringLiteral("TBGenKl"), kSloupceGenKl);
    // The primary index is added before Open. A second row with the same key then fails at Post
    // instead of being kept.
    TabGenKl->AddIndex(QStringLiteral("cau"), kIndexGenKl, lhp::ixPrimary);
    TabGenKl->Open();
}

void TFVypoc::NaplnTabGenKl()
{
    TOddeleni* odd = OddeleniSestav();
    if (!TabGenKl || !odd)
        return;
    lhp::Dataset& t = *TabGenKl;
    const TTextySestav u = TextySestav();
    // The columns are looked up by name at their first use and kept for the
    // following rows.
    SloupecTabulky sOkres{t, "Okres"}, sMajetek{t, "Majetek"}, sLesObl{t, "LesObl"}, sDrev{t, "Drev"};
    SloupecTabulky sOdd{t, "Odd"}, sDil{t, "Dil"}, sPor{t, "Por"}, sSkup{t, "Skup"}, sVek{t, "Vek"};
    SloupecTabulky sGenKl{t, "GenKl"}, sVybStr{t, "VybStr"}, sPlocha{t, "Plocha"}, sPlDrev{t, "PlDrev"};
    SloupecTabulky sHospSoub{t, "HospSoub"}, sZasobaDrev{t, "ZasobaDrev"}, sObnTez{t, "ObnTez"};
    SloupecTabulky sLHC_KOD{t, "LHC_KOD"}, sLHC_NAZ{t, "LHC_NAZ"}, sPlatnost{t, "Platnost"};
    SloupecTabulky sStareOzn{t, "StareOzn"}, sLT{t, "LT"}, sLVS{t, "LVS"};
    ProKazdyPorost(odd, [&](TDilec* dilec, TPorost* porost) {
        for (int s = 0; s < porost->GetPorostniSkupinaMN()->GetCount(); ++s) {
            TPorostniSkupina* psk = porost->GetIPorostniSkupina(s);
            for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e) {
                TEtaz* etaz = psk->GetIEtaz(e);
                for (int r = 0; r < etaz->GetDrevinaMN()->GetCount(); ++r) {
                    TDrevina* dr = etaz->GetIDrevina(r);
                    // The class is A or B in either case or S as stored; a
                    // class worked out from the age is never one of them, so
                    // it is worked out only for a row that passes anyway.
                    const QString& ulozena = dr->FGEN_KLAS;
                    // The stored class counts only when it is a single character. A
                    // multi-character class, or A, B or S with extra text, does not pass this
                    // test.
                    const char16_t z = ulozena.size() == 1 ? ulozena.front().unicode() : u'\0';
                    const bool tridaABS = z == u'A' || z == u'a' || z == u'B' || z == u'b' || z == u'S';
                    // A row that fails the class test is still written when the species has a
                    // selection mark above zero.
                    if (!tridaABS && !(dr->GetVYB_STRInt() > 0))
                        continue;
                    // For such a row the written class comes from the getter and may differ from
                    // the stored text.
                    const QString trida = dr->GetGEN_KLAS();
                    const double plocha = psk->GetPlocha();
                    t.Append();
                    sOkres().SetAsInteger(psk->GetLES_URAD());
                    sMajetek().SetAsString(porost->FMAJ_KOD);
                    sLesObl().SetAsString(porost->GetLES_OBL());
                    sDrev().SetAsString(dr->GetDR_ZKR());
                    sOdd().SetAsInteger(odd->FODD);
                    sDil().SetAsString(dilec->FDIL);
                    sPor().SetAsString(porost->FPOR);
                    sSkup().SetAsString(psk->FPSK);
                    sVek().SetAsInteger(etaz->FVEK);
                    sGenKl().SetAsString(trida);
                    sVybStr().SetAsString(dr->FVYB_STR);
                    sPlocha().SetAsFloat(plocha);
                    // The species' area is the group area times its share as a per cent. For
                    // example, 4 ha with a share of 30 gives 1.2 ha.
                    sPlDrev().SetAsFloat(plocha * dr->FZAST / 100);
                    sHospSoub().SetAsString(etaz->FHS);
                    sZasobaDrev().SetAsInteger(dr->GetDR_ZAS_CEL());
                    sObnTez().SetAsInteger(dr->GetDR_TO());
                    NastavCislo(sLHC_KOD(), u.kod);
                    sLHC_NAZ().SetAsString(u.nazev);
                    sPlatnost().SetAsString(u.platnost);
                    sStareOzn().SetAsString(psk->FStareOzn);
                    sLT().SetAsString(VelkaPismenaKromePosledniho(psk->FLT));
                    sLVS().SetAsInteger(psk->FLVS);
                    // On a duplicate key the unposted row is cancelled, so the table keeps the
                    // first row of that key. The user is told the species, stand group and age,
                    // and the run goes on.
                    try {
                        t.Post();
                    } catch (const EKeyViolation&) {
                        t.Cancel();
                        lhp::UI().ShowMessage(QString::fromUtf8("Fenotypové třídy\r\nDřevina ") + dr->GetDR_ZKR()
                                              + QString::fromUtf8(" v PSK: ") + QString::number(odd->FODD)
                                              + QLatin1Char(' ') + dilec->FDIL + QLatin1Char(' ') + porost->FPOR
                                              + QLatin1Char(' ') + psk->FPSK + QString::fromUtf8(" s věkem ")
                                              + QString::number(etaz->FVEK)
                                              + QString::fromUtf8(" je duplicitní.\r\nDo sestavy se nedostane!"));
                    }
                }
            }
        }
    });
}

void TFVypoc::ZavriTabGenKl()
{
    // Buffered rows are written out before the table is closed and freed. The table is not
    // reopened afterwards.
    if (TabGenKl)
        TabGenKl->FlushBuffers();
    Zavri(TabGenKl);
}
