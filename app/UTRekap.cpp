// The recapitulation of the management book: the two work tables, the stand
// list of a compartment and the tending record. The workbook is in
// UTRekapExcel.cpp.
#include "app/UTRekap.h"

#include "app/Uquibglo.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>

namespace {

// Sums the stands of each compartment into the work table "TREKAP.DB" and collects the tending of
// the whole unit into a record that becomes "TREKVYCH.DB". `ZalozDB` creates both tables,
// `OtevriTRekap` keeps the stand table open and exclusive, and `ZalozSeznamAVychovu` starts an
// empty stand list and tending record. Each `ZpracujPorost` picks or appends the stand's entry and
// caches the stand. The calls for its groups, storeys, species and afforestation rows that follow
// add into that entry, and the storey calls also add into the tending record. `ZpracujODD` writes
// the list as rows and empties it, and `KonecDB` completes and writes the tending record and
// closes the stand table.
const QString kTRekap = QStringLiteral("TREKAP.DB");
const QString kTRekVych = QStringLiteral("TREKVYCH.DB");

// A column of a table to be created: its name, its type and a length, set only for strings (80 for
// the unit's name, 1 for DIL and POR, 30 for the tending name).
struct Sloupec {
    const char* jmeno;
    lhp::FieldType typ;
    int delka;
};

// Thirteen float columns follow the five key columns; their names are the ones `kHodnotyPorostu`
// lists, since `ZpracujODD` finds the columns by those names.
constexpr Sloupec kSloupceTRekap[] = {
    {"LHC", lhp::FieldType::Integer, 0},  {"LHCNaz", lhp::FieldType::String, 80}, {"ODD", lhp::FieldType::Integer, 0},
    {"DIL", lhp::FieldType::String, 1},   {"POR", lhp::FieldType::String, 1},     {"Plocha", lhp::FieldType::Float, 0},
    {"Zasoba", lhp::FieldType::Float, 0}, {"ObjTV", lhp::FieldType::Float, 0},    {"PloTV", lhp::FieldType::Float, 0},
    {"ObjTO", lhp::FieldType::Float, 0},  {"PloTO", lhp::FieldType::Float, 0},    {"ProRez", lhp::FieldType::Float, 0},
    {"Zal1", lhp::FieldType::Float, 0},   {"Zal2", lhp::FieldType::Float, 0},     {"Zal3", lhp::FieldType::Float, 0},
    {"Zal4", lhp::FieldType::Float, 0},   {"Zal5", lhp::FieldType::Float, 0},     {"Zal6", lhp::FieldType::Float, 0},
};

// The four value columns of a row take four consecutive values of one row of the tending record,
// starting at `DruhVychovy::prvni`.
constexpr Sloupec kSloupceTRekVych[] = {
    {"LHC", lhp::FieldType::Integer, 0},
    {"LHCNaz", lhp::FieldType::String, 80},
    {"Kategorie", lhp::FieldType::Integer, 0},
    {"KodVychovy", lhp::FieldType::Integer, 0},
    {"DruhVychovy", lhp::FieldType::String, 30},
    {"Manipulacni", lhp::FieldType::Float, 0},
    {"Nasobna", lhp::FieldType::Float, 0},
    {"ManipulacniNalehava", lhp::FieldType::Float, 0},
    {"NasobnaNalehava", lhp::FieldType::Float, 0},
};

// The float columns of a "TREKAP.DB" row from column 6 on, with the value
// of the stand each takes.
struct SloupecPorostu {
    const char* jmeno;
    // A pointer to the member that holds the value, read as `z->*hodnota` when a row is written.
    double TZaznPorost::*hodnota;
};
// `ZpracujODD` walks this array twice, once to look up the columns and once to fill them, so slot
// 5 + i of its field array always matches entry i here.
constexpr SloupecPorostu kHodnotyPorostu[] = {
    {"Plocha", &TZaznPorost::Plocha}, {"Zasoba", &TZaznPorost::Zasoba}, {"ObjTV", &TZaznPorost::TVObj},
    {"PloTV", &TZaznPorost::TVPlo},   {"ObjTO", &TZaznPorost::TOObj},   {"PloTO", &TZaznPorost::TOPLo},
    {"ProRez", &TZaznPorost::Prorez}, {"Zal1", &TZaznPorost::Zal1},     {"Zal2", &TZaznPorost::Zal2},
    {"Zal3", &TZaznPorost::Zal3},     {"Zal4", &TZaznPorost::Zal4},     {"Zal5", &TZaznPorost::Zal5},
    {"Zal6", &TZaznPorost::Zal6},
};

// The afforestation area of each kind "1" to "6".
constexpr double TZaznPorost::*kZalesneni[] = {&TZaznPorost::Zal1, &TZaznPorost::Zal2, &TZaznPorost::Zal3,
                                               &TZaznPorost::Zal4, &TZaznPorost::Zal5, &TZaznPorost::Zal6};

// The four kinds of tending of a category group: code, name, the first of
// their four values in the tending record.
struct DruhVychovy {
    int kod;
    const char* nazev;
    int prvni;
};
// `prvni` is the first of the four values the row shows. Example: kind 140 reads values 4 to 7,
// which `PridejVychovu` fills only for cleanings of storeys up to 40 years; kind 100 reads 0 to 3,
// which count every cleaning.
constexpr DruhVychovy kDruhyVychovy[] = {
    {100, "Prořezávka", 0},
    {140, "Prořezávka do 40 let", 4},
    {200, "Probírka", 8},
    {240, "Probírka do 40 let", 12},
};

// `PridejVychovu` gets these as the start of its eight values: four for all ages, then four for
// storeys up to `kVekDo40` years.
constexpr int kCleneniProrezavky = 0;  // cleaning: values 0 to 7
constexpr int kCleneniProbirky = 8;    // thinning: values 8 to 15
constexpr int kVekDo40 = 40;

template <size_t N>
void ZalozTabulku(const QString& jmeno, const Sloupec (&sloupce)[N])
{
    // The old table goes whole, its .DB with any other file of it.
    lhp::RemoveParadoxTableOrFail(lhp::SessionTablePath(jmeno, kQuibPracovni, QStringLiteral(".DB")));
    std::unique_ptr<lhp::Dataset> tab = lhp::NewTable(jmeno, kQuibPracovni);
    lhp::FieldDefs& pole = tab->GetFieldDefs();
    // The definitions are cleared first, so the new table has only the listed columns, in the
    // listed order.
    pole.Clear();
    for (const Sloupec& s : sloupce)
        pole.Add(QLatin1String(s.jmeno), s.typ, s.delka);
    tab->CreateTable();
}

// Closes and frees a table without letting any exception through; a null pointer does nothing, and
// the pointer is null afterwards whether closing succeeded or not.
void ZavriTiseji(std::unique_ptr<lhp::Dataset>& t)
{
    if (!t)
        return;
    try {
        if (t->Active())
            t->Close();
        t->SetExclusive(false);
    } catch (...) {
    }
    t.reset();
}

// Null when there is no forest unit, no LHC in it or no compartment loaded.
TOddeleni* NacteneOddeleni()
{
    TLesniCelek* lc = QuibGlo().LesniCelek.get();
    TLHC* lhc = lc ? lc->GetLHC() : nullptr;
    return lhc ? lhc->GetOddeleni() : nullptr;
}

TDilec* Dilec(int dilec)
{
    TOddeleni* odd = NacteneOddeleni();
    return odd ? odd->GetIDilec(dilec) : nullptr;
}

// The stand by its index within the sub-compartment given by index, or null if any link is
// missing.
TPorost* Porost(int dilec, int porost)
{
    TDilec* d = Dilec(dilec);
    return d ? d->GetIPorost(porost) : nullptr;
}

// The storey by its index within the stand group given by index, or null if the stand, the group
// or the storey is missing.
TEtaz* EtazPorostu(TPorost* por, int etaz, int skupina)
{
    TPorostniSkupina* psk = por ? por->GetIPorostniSkupina(skupina) : nullptr;
    return psk ? psk->GetIEtaz(etaz) : nullptr;
}

// The category group of a stand by the first character of its main
// category, kept within the groups the tending record has.
int SkupinaKategorie(const QString& hlavniKategorie)
{
    // Trimmed first, so leading spaces are ignored. Examples: "2A" gives 2, "5" gives 3, and "0",
    // "" or "X" give 1. The result is always 1 to 3, so it indexes `ktg` without reaching row 0.
    const QString k = hlavniKategorie.trimmed();
    if (k.isEmpty() || k[0] < QLatin1Char('1') || k[0] > QLatin1Char('9'))
        return 1;
    return std::min(k[0].unicode() - '0', 3);
}

// One intervention of a storey into its group's row of the tending record,
// from the first of its eight values.
void PridejVychovu(std::array<double, 16>& radek, int prvni, double plocha, int pocet, int nalehavost, int vek)
{
    // A count of zero or less counts as one intervention.
    const int n = pocet <= 0 ? 1 : pocet;
    // The weight is 1 for urgency 1, and for urgency 3 with a single intervention; it is 2 for
    // urgency 3 with more than one; it is 0 otherwise.
    int vaha = nalehavost == 1 || nalehavost == 3 ? 1 : 0;
    if (nalehavost == 3 && n > 1)
        vaha = 2;
    // The four values at `od`: the area, the area times the count, the area again only when urgent
    // (weight not 0), and the weight times the area.
    const auto pridej = [&](size_t od) {
        radek[od] += plocha;
        radek[od + 1] += n * plocha;
        if (vaha != 0)
            radek[od + 2] += plocha;
        radek[od + 3] += vaha * plocha;
    };
    // Example: thinning of 2.5 ha, count 2, urgency 3, age 35, `prvni` 8: r[8] += 2.5, r[9] += 5,
    // r[10] += 2.5, r[11] += 5, and the same again at 12 to 15 because 35 <= 40.
    pridej(size_t(prvni));
    if (vek <= kVekDo40)
        pridej(size_t(prvni + 4));
}

}  // namespace

TFTRekap::TFTRekap() = default;
TFTRekap::~TFTRekap() = default;

// ---- the tables ----

void TFTRekap::ZalozDB()
{
    // The open stand table is closed and freed before its files are removed and created anew.
    ZavriTiseji(TRekap);
    ZalozTabulku(kTRekap, kSloupceTRekap);
    ZalozTabulku(kTRekVych, kSloupceTRekVych);
}

void TFTRekap::OtevriTRekap()
{
    ZavriTiseji(TRekap);
    TRekap = lhp::NewTable(kTRekap, kQuibPracovni);
    // Stays open and exclusive until `KonecDB` or `Zavri`, so that `ZpracujODD` can append to it.
    TRekap->SetExclusive(true);
    TRekap->Open();
}

void TFTRekap::ZalozSeznamAVychovu()
{
    // Any earlier list, tending record and cached stand are dropped, so the totals start from
    // zero.
    porostRekapitulace_ = {};
    seznam_ = std::make_unique<TSeznamPorostu>();
    vychova_ = std::make_unique<TRekapVychova>();
    aktualni_ = -1;
}

void TFTRekap::NastavLHC(int32_t kod, const QString& nazev)
{
    // Does nothing before `ZalozSeznamAVychovu` or after `UvolniSeznamAVychovu`.
    if (!vychova_)
        return;
    vychova_->LHCKod = kod;
    vychova_->LHCNaz = nazev;
}

void TFTRekap::UvolniSeznamAVychovu()
{
    porostRekapitulace_ = {};
    seznam_.reset();
    vychova_.reset();
    aktualni_ = -1;
}

// ---- the stands of a compartment ----

TPorost* TFTRekap::PorostNaIndexech(int dilec, int porost)
{
    // The cache holds only for the indices of the last `ZpracujPorost`; any other indices are
    // looked up again in the loaded compartment.
    if (porostRekapitulace_.prvek && porostRekapitulace_.dilec == dilec && porostRekapitulace_.porost == porost)
        return porostRekapitulace_.prvek;
    return Porost(dilec, porost);
}

TZaznPorost* TFTRekap::Aktualni() const
{
    // Null when there is no list, or when `ZpracujPorost` found no stand.
    if (!seznam_ || aktualni_ < 0 || aktualni_ >= int(seznam_->size()))
        return nullptr;
    return (*seznam_)[size_t(aktualni_)].second.get();
}

void TFTRekap::ZpracujPorost(int dilec, int porost)
{
    // Cleared first: if the stand is missing, the calls that follow find no current entry and add
    // nothing.
    aktualni_ = -1;
    TDilec* dil = Dilec(dilec);
    TPorost* por = dil ? dil->GetIPorost(porost) : nullptr;
    // The stand is cached even when null; the category group is unknown (0) until its first
    // storey.
    porostRekapitulace_ = {dilec, porost, por, 0};
    if (!seznam_ || !por)
        return;
    dilec_ = dil->FDIL;
    porost_ = por->FPOR;
    // Apart by a tab: sub-compartment "1" with stand "12" is not "11" with "2".
    const QString klic = dilec_ + QLatin1Char('\t') + porost_;
    // A stand met again in the same compartment keeps adding into its existing entry instead of
    // getting a second row.
    for (size_t i = 0; i < seznam_->size(); ++i)
        if ((*seznam_)[i].first == klic) {
            aktualni_ = int(i);
            return;
        }
    // New stands go to the end, so the rows keep the order in which the stands were first met.
    auto zaznam = std::make_unique<TZaznPorost>();
    zaznam->ZDil = dilec_;
    zaznam->ZPor = porost_;
    seznam_->emplace_back(klic, std::move(zaznam));
    aktualni_ = int(seznam_->size()) - 1;
}

void TFTRekap::ZpracujPSK(int dilec, int porost, int skupina)
{
    TZaznPorost* z = Aktualni();
    TPorost* por = PorostNaIndexech(dilec, porost);
    if (!z || !por)
        return;
    // The stand's area is the sum of the areas of its stand groups.
    if (TPorostniSkupina* psk = por->GetIPorostniSkupina(skupina))
        z->Plocha += psk->GetPlocha();
}

void TFTRekap::ZpracujEtaz(int dilec, int porost, int etaz, int skupina)
{
    TZaznPorost* z = Aktualni();
    TPorost* por = PorostNaIndexech(dilec, porost);
    TEtaz* et = EtazPorostu(por, etaz, skupina);
    if (!z || !et)
        return;
    z->TOPLo += et->FTO_P;
    z->TVPlo += et->FTV_P;
    z->Prorez += et->FPRO_P;
    if (!vychova_)
        return;
    int g;
    // For the cached stand, the group is worked out at the first storey and reused for every later
    // storey; for any other stand it is worked out on each call.
    if (por == porostRekapitulace_.prvek) {
        if (porostRekapitulace_.skupinaKategorie == 0)
            porostRekapitulace_.skupinaKategorie = SkupinaKategorie(por->GetHlavniKATEGORIE());
        g = porostRekapitulace_.skupinaKategorie;
    } else {
        g = SkupinaKategorie(por->GetHlavniKATEGORIE());
    }
    // `g` is 1 to 3 here; row 0 gets its values only in `VypVychova`.
    std::array<double, 16>& radek = vychova_->ktg[size_t(g)];
    // Only positive areas count: thinning (the TV area) goes to values 8 to 15, cleaning (the PRO
    // area) to 0 to 7.
    if (et->FTV_P > 0)
        PridejVychovu(radek, kCleneniProbirky, et->FTV_P, et->FTV_POC, et->GetTV_NALi(), et->FVEK);
    if (et->FPRO_P > 0)
        PridejVychovu(radek, kCleneniProrezavky, et->FPRO_P, et->FPRO_POC, et->GetPRO_NALi(), et->FVEK);
}

void TFTRekap::ZpracujDrevina(int dilec, int porost, int drevina, int etaz, int skupina)
{
    TZaznPorost* z = Aktualni();
    TEtaz* et = EtazPorostu(PorostNaIndexech(dilec, porost), etaz, skupina);
    TDrevina* dr = et ? et->GetIDrevina(drevina) : nullptr;
    if (!z || !dr)
        return;
    z->Zasoba += dr->GetDR_ZAS_CEL();
    z->TOObj += dr->GetDR_TO();
    z->TVObj += dr->GetDR_TV();
}

void TFTRekap::ZpracujDrevZales(int dilec, int porost, int zalesneni, int etaz, int skupina)
{
    TZaznPorost* z = Aktualni();
    TEtaz* et = EtazPorostu(PorostNaIndexech(dilec, porost), etaz, skupina);
    TZalesneni* zal = et ? et->GetIZalesneni(zalesneni) : nullptr;
    if (!z || !zal)
        return;
    // The kind is taken from the storey and the area from the afforestation row. Only a single
    // character "1" to "6" counts, e.g. "3" adds to `Zal3`; "", "7" or "12" add nothing.
    const QString druh = et->FZAL_DRUH.trimmed();
    if (druh.size() == 1 && druh[0] >= QLatin1Char('1') && druh[0] <= QLatin1Char('6'))
        z->*kZalesneni[druh[0].unicode() - '1'] += zal->FZAL_P;
}

void TFTRekap::ZpracujODD()
{
    // With no current stand, calls that come after the end of the compartment add nothing until
    // the next `ZpracujPorost`.
    aktualni_ = -1;
    porostRekapitulace_ = {};
    if (!seznam_)
        return;
    // When the table is not open, the list is still emptied below, so that compartment's stands
    // produce no rows.
    if (TRekap && TRekap->Active() && !seznam_->empty()) {
        TOddeleni* odd = NacteneOddeleni();
        TLHC* lhc = QuibGlo().LesniCelek ? QuibGlo().LesniCelek->GetLHC() : nullptr;
        // Without a unit or a compartment, the rows get 0 and an empty name.
        const int32_t lhcKod = lhc ? lhc->FLHC_KOD : 0;
        const QString lhcNazev = lhc ? lhc->FLHC_NAZ.left(80) : QString();
        const int32_t oddeleni = odd ? odd->FODD : 0;
        // The table stays open while the rows go in: its columns are looked
        // up once, at the first row.
        std::array<lhp::Field*, 5 + std::size(kHodnotyPorostu)> pole{};
        for (const auto& [klic, z] : *seznam_) {
            TRekap->Append();
            if (!pole[0]) {
                size_t i = 0;
                for (const char* jmeno : {"LHC", "LHCNaz", "ODD", "DIL", "POR"})
                    pole[i++] = &TRekap->FieldByName(QLatin1String(jmeno));
                for (const SloupecPorostu& s : kHodnotyPorostu)
                    pole[i++] = &TRekap->FieldByName(QLatin1String(s.jmeno));
            }
            pole[0]->SetAsInteger(lhcKod);
            pole[1]->SetAsString(lhcNazev);
            pole[2]->SetAsInteger(oddeleni);
            pole[3]->SetAsString(z->ZDil.left(1));
            pole[4]->SetAsString(z->ZPor.left(1));
            size_t i = 5;
            for (const SloupecPorostu& s : kHodnotyPorostu)
                pole[i++]->SetAsFloat(z.get()->*s.hodnota);
            TRekap->Post();
        }
    }
    seznam_->clear();
}

// ---- the end of the first pass ----

void TFTRekap::KonecDB()
{
    // Without a tending record, `VypVychova` writes nothing and the stand table is still closed.
    VypVychova();
    ZavriTiseji(TRekap);
}

void TFTRekap::VypVychova()
{
    if (!vychova_)
        return;
    auto& ktg = vychova_->ktg;
    // Rows 1 to 3 are added onto row 0, which is zero before this because `ZpracujEtaz` never
    // writes it.
    for (size_t i = 0; i < 16; ++i)
        ktg[0][i] += ktg[1][i] + ktg[2][i] + ktg[3][i];

    std::unique_ptr<lhp::Dataset> tab = lhp::NewTable(kTRekVych, kQuibPracovni);
    tab->SetExclusive(true);
    tab->Open();
    // 4 groups × 4 kinds gives 16 rows, group 0 first. Example: group 2 with kind 240 writes
    // `ktg[2][12]` to `ktg[2][15]`.
    for (int g = 0; g < 4; ++g)
        for (const DruhVychovy& d : kDruhyVychovy) {
            tab->Append();
            tab->FieldByName(QStringLiteral("LHC")).SetAsInteger(vychova_->LHCKod);
            tab->FieldByName(QStringLiteral("LHCNaz")).SetAsString(vychova_->LHCNaz.left(80));
            tab->FieldByName(QStringLiteral("Kategorie")).SetAsInteger(g);
            tab->FieldByName(QStringLiteral("KodVychovy")).SetAsInteger(d.kod);
            tab->FieldByName(QStringLiteral("DruhVychovy")).SetAsString(QString::fromUtf8(d.nazev));
            const auto& r = ktg[size_t(g)];
            const size_t p = size_t(d.prvni);
            tab->FieldByName(QStringLiteral("Manipulacni")).SetAsFloat(r[p]);
            tab->FieldByName(QStringLiteral("Nasobna")).SetAsFloat(r[p + 1]);
            tab->FieldByName(QStringLiteral("ManipulacniNalehava")).SetAsFloat(r[p + 2]);
            tab->FieldByName(QStringLiteral("NasobnaNalehava")).SetAsFloat(r[p + 3]);
            tab->Post();
        }
    tab->Close();
    tab->SetExclusive(false);
}

void TFTRekap::Zavri()
{
    // Closes the stand table, frees the list and the record, and drops the spreadsheet objects,
    // whichever of them exist.
    ZavriTiseji(TRekap);
    UvolniSeznamAVychovu();
    ExSheet.reset();
    ExWBook.reset();
    ExApp.reset();
}

TFTRekap& FTRekap()
{
    // Lives as long as the program, as the form it stands for.
    static TFTRekap* rekap = new TFTRekap;
    return *rekap;
}
