// The average stocking accumulator: adding rows, the lazy averages, the
// readers and the diagnostic table "PRUMZAKM.DB".
#include "app/THSDrevPrIntVek.h"

#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"

#include <QFileInfo>

namespace {

// Indices of the third array dimension, in the order of quantities 0 to 7 given in the header.
enum Velicina { Plocha, PlochaSkut, RedSkup, RedEtaz, RedEtazSkut, PrumSkup, PrumEtazSkut, PrumEtaz };

bool VRozsahu(int Drev, int Vekst, TOdvEt OdvEt)
{
    // The etat kind is checked too, because it indexes a dimension of just two entries.
    return Drev >= 0 && Drev < TDrevPrIntVek::kDrevin && Vekst >= 0 && Vekst < TDrevPrIntVek::kVekovychStupnu
           && (OdvEt == induk || OdvEt == deduk);
}

// Sum and product as the run's arithmetic forms them: in extended precision,
// stored back as a double.
void Pricti(double& suma, double plocha, int zakmeneni)
{
    // For example, 2.5 ha at stocking 8 adds 20 to the sum; the product is formed and added in
    // long double and rounded to double once.
    suma = double(static_cast<long double>(suma) + static_cast<long double>(plocha) * zakmeneni);
}

double Podil(double citatel, double jmenovatel)
{
    // A denominator of zero or less gives 0, so a cell without area never divides.
    return jmenovatel > 0 ? double(static_cast<long double>(citatel) / jmenovatel) : 0.0;
}

}  // namespace

THSDrevPrIntVek::THSDrevPrIntVek() = default;
THSDrevPrIntVek::~THSDrevPrIntVek() = default;

// Clear does not reset the remembered position, so it is bounds-checked before use.
int THSDrevPrIntVek::IndexOf(const QString& HS) const
{
    // Rows of one set come together, spelled alike: the last set found is
    // first asked as it is, before letter case is set aside.
    if (posledni_ < polozky_.size()
        && (polozky_[posledni_].hs == HS || polozky_[posledni_].hs.compare(HS, Qt::CaseInsensitive) == 0))
        return int(posledni_);
    for (size_t i = 0; i < polozky_.size(); ++i)
        if (polozky_[i].hs.compare(HS, Qt::CaseInsensitive) == 0) {
            // A hit found by the full scan becomes the remembered set for the next call.
            posledni_ = i;
            return int(i);
        }
    return -1;
}

void THSDrevPrIntVek::ZaznamHS(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt, double Ploch,
                               double plochSkut, int ZakmSkup, int ZakmEtaz)
{
    // Any added row makes every average stale, whether or not the row lands in a cell.
    VypoctenPrumer = false;
    int i = IndexOf(HS);
    // The set is added before the range check, so a row whose cell is out of range still creates
    // its set, which then reads 0 everywhere.
    if (i < 0) {
        polozky_.push_back(Polozka{HS, std::make_unique<TDrevPrIntVek>()});
        i = int(polozky_.size()) - 1;
    }
    if (!VRozsahu(Drev, Vekst, OdvEt))
        return;
    auto& q = polozky_[size_t(i)].blok->APrIntVek[Drev][OdvEt];
    q[Plocha][Vekst] += Ploch;
    q[PlochaSkut][Vekst] += plochSkut;
    // Group and storey stocking are weighted by area, and storey stocking also by actual area,
    // giving the sums that PrumerZakmeneni divides.
    Pricti(q[RedSkup][Vekst], Ploch, ZakmSkup);
    Pricti(q[RedEtaz][Vekst], Ploch, ZakmEtaz);
    Pricti(q[RedEtazSkut][Vekst], plochSkut, ZakmEtaz);
}

void THSDrevPrIntVek::PrumerZakmeneni()
{
    for (Polozka& p : polozky_)
        for (auto& drevina : p.blok->APrIntVek)
            for (auto& q : drevina)
                for (int v = 0; v < TDrevPrIntVek::kVekovychStupnu; ++v) {
                    // For example, 2 ha at group stocking 8 and 1 ha at 5 give 21 / 3 = 7.
                    q[PrumSkup][v] = Podil(q[RedSkup][v], q[Plocha][v]);
                    q[PrumEtazSkut][v] = Podil(q[RedEtazSkut][v], q[PlochaSkut][v]);
                    q[PrumEtaz][v] = Podil(q[RedEtaz][v], q[Plocha][v]);
                }
    VypoctenPrumer = true;
}

double THSDrevPrIntVek::Prumer(int velicina, const QString& HS, int Drev, int Vekst, TOdvEt OdvEt)
{
    // Each reader recomputes every block first when a row has been added since the last
    // computation.
    if (!VypoctenPrumer)
        PrumerZakmeneni();
    const int i = IndexOf(HS);
    // An unknown set, or a cell out of range, answers 0.
    if (i < 0 || !VRozsahu(Drev, Vekst, OdvEt))
        return 0.0;
    return polozky_[size_t(i)].blok->APrIntVek[Drev][OdvEt][velicina][Vekst];
}

double THSDrevPrIntVek::Zakmeneni(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt)
{
    return Prumer(PrumSkup, HS, Drev, Vekst, OdvEt);
}

double THSDrevPrIntVek::ZakmeneniSkut(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt)
{
    return Prumer(PrumEtazSkut, HS, Drev, Vekst, OdvEt);
}

double THSDrevPrIntVek::ZakmeneniEt(const QString& HS, int Drev, int Vekst, TOdvEt OdvEt)
{
    return Prumer(PrumEtaz, HS, Drev, Vekst, OdvEt);
}

void THSDrevPrIntVek::UlozDoTabulky(const QStringList& SezDrev, const QString& kodLHC)
{
    // The averages are brought up to date first, so the written averages match the sums.
    if (!VypoctenPrumer)
        PrumerZakmeneni();
    const QString slozka = lhp::ResolveCase(lhp::ProgramFolder() + lhp::kPathSeparator + QStringLiteral("prumzakm"));
    // Without the folder, nothing is removed or written.
    if (!QFileInfo(slozka).isDir())
        return;
    // The old table goes whole, its .DB with its .PX and any other file of
    // it (found without regard to letter case).
    lhp::RemoveParadoxTableOrFail(lhp::ResolveCase(slozka + lhp::kPathSeparator + QStringLiteral("PRUMZAKM.DB")));

    // The table is made from scratch with twelve fields and opened exclusively while rows are
    // appended.
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(slozka + lhp::kPathSeparator + QStringLiteral("PRUMZAKM.DB"));
    lhp::FieldDefs& pole = t->GetFieldDefs();
    pole.Clear();
    pole.Add(QStringLiteral("LHC_KOD"), lhp::FieldType::String, 6);
    pole.Add(QStringLiteral("KatHS"), lhp::FieldType::String, 20);
    pole.Add(QStringLiteral("DR_ZKR"), lhp::FieldType::String, 3);
    pole.Add(QStringLiteral("DrCis"), lhp::FieldType::Integer);
    pole.Add(QStringLiteral("VekSt"), lhp::FieldType::Integer);
    pole.Add(QStringLiteral("Plocha"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("PlochaSkut"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("RedPlocha"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("RedPlochaSkut"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("PrumZakm"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("PrumZakmEt"), lhp::FieldType::Float);
    pole.Add(QStringLiteral("PrumZakmSkut"), lhp::FieldType::Float);
    t->CreateTable();
    t->SetExclusive(true);
    t->Open();
    for (const Polozka& p : polozky_)
        for (int drev = 0; drev < TDrevPrIntVek::kDrevin; ++drev) {
            // Rows go out set by set, then by species code and age class, for the deductive etat
            // kind.
            const auto& q = p.blok->APrIntVek[drev][deduk];
            for (int v = 0; v < TDrevPrIntVek::kVekovychStupnu; ++v) {
                // Cells without positive area are skipped, so a set or species never met writes no
                // row.
                if (!(q[Plocha][v] > 0))
                    continue;
                t->Append();
                t->FieldByName(QStringLiteral("LHC_KOD")).SetAsString(kodLHC);
                t->FieldByName(QStringLiteral("KatHs")).SetAsString(p.hs);
                // A code past the end of the given list writes an empty abbreviation.
                t->FieldByName(QStringLiteral("DR_ZKR")).SetAsString(drev < SezDrev.size() ? SezDrev[drev] : QString());
                t->FieldByName(QStringLiteral("DrCis")).SetAsInteger(drev);
                t->FieldByName(QStringLiteral("VekSt")).SetAsInteger(v);
                t->FieldByName(QStringLiteral("Plocha")).SetAsFloat(q[Plocha][v]);
                t->FieldByName(QStringLiteral("RedPlocha")).SetAsFloat(q[RedSkup][v]);
                t->FieldByName(QStringLiteral("PrumZakm")).SetAsFloat(q[PrumSkup][v]);
                t->FieldByName(QStringLiteral("PrumZakmEt")).SetAsFloat(q[PrumEtaz][v]);
                t->FieldByName(QStringLiteral("PrumZakmSkut")).SetAsFloat(q[PrumEtazSkut][v]);
                t->Post();
            }
        }
    t->Close();
    // Exclusive access is dropped only after the table is closed.
    t->SetExclusive(false);
}

void THSDrevPrIntVek::Clear()
{
    // Dropping the entries frees every block, and the averages count as stale until they are
    // computed again.
    polozky_.clear();
    VypoctenPrumer = false;
}
