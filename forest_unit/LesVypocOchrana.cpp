// The nature-protection summaries of a forest unit.
#include "forest_unit/LesVypocOchrana.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <cstring>

namespace {

using lhp::FieldType;

// Joins the protection kind and the special code, each passed through DoplnZleva with '-' at
// widths 5 and 10, then appends the zone. The result serves as the name of a new row and as the
// sort key `OchrPrir_SpecOchr_Zona`.
QString KlicOchrany(const QString& ochrPrir, int32_t specOchr, int32_t zona)
{
    return DoplnZleva(ochrPrir, QLatin1Char('-'), 5) + DoplnZleva(QString::number(specOchr), QLatin1Char('-'), 10) +
           QString::number(zona);
}

// Removes every space character (tabs stay) and upper-cases the rest, so " chko" and "CHKO"
// compare equal when rows are selected by protection kind.
QString VelkaBezMezer(QString s)
{
    return s.remove(QLatin1Char(' ')).toUpper();
}

// Adds the element's area to the column of its kind.
void PridejPlochu(TLesniPlosnyPrvek& prvek, double& porPuda, double& bzl, double& jine, double& ost)
{
    // The casts are tried in this order and the first match takes the area. An element of none of
    // the four kinds adds nothing to any column.
    const double plocha = prvek.GetPlocha();
    if (dynamic_cast<TPorostniSkupina*>(&prvek))
        porPuda += plocha;
    else if (dynamic_cast<TBezlesi*>(&prvek))
        bzl += plocha;
    else if (dynamic_cast<TJinyPozemek*>(&prvek))
        jine += plocha;
    else if (dynamic_cast<TOstatni*>(&prvek))
        ost += plocha;
}

// The designation of a part within its stand: PSK of a stand group, else
// the element's number.
QString OznaceniCasti(TLesniPlosnyPrvek& prvek)
{
    // Returns an empty string for an element of none of the four kinds.
    if (auto* sk = dynamic_cast<TPorostniSkupina*>(&prvek))
        return sk->FPSK;
    if (auto* b = dynamic_cast<TBezlesi*>(&prvek))
        return QString::number(b->FBZL);
    if (auto* j = dynamic_cast<TJinyPozemek*>(&prvek))
        return QString::number(j->FJP);
    if (auto* o = dynamic_cast<TOstatni*>(&prvek))
        return QString::number(o->FOP);
    return QString();
}

// `krok` is the last step reached before the exception, so the message shows how far the
// find-or-create got.
void ChybaHledani(int krok)
{
    lhp::UI().ShowMessage(QString::fromUtf8("najdiNeboVytvorPrvekOchr chyba č.:") + QString::number(krok));
}

// Throws for a null element or an element of another class. The find-or-create methods catch
// std::exception, report the step and return null.
template <class Radek>
Radek* RadekOchrany(TElement* e)
{
    auto* r = dynamic_cast<Radek*>(e);
    if (!r)
        throw Exception(
            QString::fromUtf8("Prvek %1 není řádkem souhrnu ochrany přírody.").arg(e ? e->GetName() : QString()));
    return r;
}

// Every stand of the compartment in stored order.
template <class F>
void ProPorosty(TOddeleni& odd, F&& f)
{
    // The static casts rely on the district set holding only TDilec elements and each stand set
    // holding only TPorost elements.
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TPorostMN* porosty = static_cast<TDilec*>(dilce->Get(d))->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p)
            f(*static_cast<TPorost*>(porosty->Get(p)));
    }
}

// The rows of `zdroj` of one protection kind (compared upper-cased without
// blanks) in a new set of the same class, ordered by the sort key `klic`.
template <class TMnozina, class TRadek>
TMnozina* VyberPodleOchrPrir(TMnozina& zdroj, const QString& VOchrPrir, const QString& klic)
{
    // Rows are compared by kind only, ignoring blanks and case. Special code and zone play no part
    // in the match. The new set is then sorted by the property named `klic`.
    auto* vyber = new TMnozina;
    const QString hledany = VelkaBezMezer(VOchrPrir);
    for (int32_t i = 0; i < zdroj.GetCount(); ++i)
        if (auto* r = dynamic_cast<TRadek*>(zdroj.Get(i)); r && VelkaBezMezer(r->OchrPrir) == hledany)
            vyber->AddElement(r);
    vyber->setridPodlePropertyString(klic, true);
    return vyber;
}

}  // namespace

// Builds one entry per protection of the element. There is one entry per code in the EVL, NPP and
// NPR sets, and one per special status of the owning stand. The single-valued kinds add an entry
// only when their code is above 0. Only CHKO and NP carry a zone; every other entry has zone 0.
std::vector<TOchranaPrvku> OchranyPrvku(TLesniPlosnyPrvek& prvek)
{
    std::vector<TOchranaPrvku> o;
    // The name getter takes the same index `i` as the code's position in the set, so each code is
    // paired with the name at its own position.
    auto nasobne = [&](const char* druh, TNasobny_LongIntMN* mn, QString (TLesniPlosnyPrvek::*nazev)(int32_t)) {
        for (int32_t i = 0; i < mn->GetCount(); ++i) {
            auto* k = static_cast<TNasobny_LongInt*>(mn->Get(i));
            o.push_back({QString::fromLatin1(druh), k->FCISLO_LongInt, 0, (prvek.*nazev)(i)});
        }
    };
    nasobne("EVL", prvek.GetEVL_KODmn(), &TLesniPlosnyPrvek::GetIEVL_Nazev);
    nasobne("NPP", prvek.GetNPP_KODmn(), &TLesniPlosnyPrvek::GetINPP_Nazev);
    nasobne("NPR", prvek.GetNPR_KODmn(), &TLesniPlosnyPrvek::GetINPR_Nazev);
    // Special statuses come from the owning stand, so an element without a stand gets none of
    // them.
    if (TPorost* por = prvek.OwnerPorost()) {
        TZvlStMN* statuty = por->GetZvlStMn();
        for (int32_t i = 0; i < statuty->GetCount(); ++i) {
            auto* z = static_cast<TZvlSt*>(statuty->Get(i));
            QString cislice;
            // Keeps only the ASCII digits of the status and joins them. For example, "ZS 5a" gives
            // "5" and then code 5.
            for (QChar c : z->FZVL_STATUT)
                if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                    cislice += c;
            bool ok = false;
            const int32_t kod = cislice.toInt(&ok);
            // When there are no digits, or the digits overflow int32, toInt fails and the code
            // becomes 0.
            o.push_back({QStringLiteral("ZvlSt"), ok ? kod : 0, 0,
                         z->GetPropertyStringByName(QStringLiteral("ZVL_STATUT_nazevZkr"))});
        }
    }
    // A code of 0 or below counts as absent.
    if (prvek.FPO_KOD > 0)
        o.push_back({QStringLiteral("PO"), prvek.FPO_KOD, 0, prvek.GetPO_Nazev()});
    if (prvek.FCHKO_KOD > 0)
        o.push_back({QStringLiteral("CHKO"), prvek.FCHKO_KOD, prvek.FCHKO_Z_KOD, prvek.GetCHKO_Nazev()});
    if (prvek.FNP_KOD > 0)
        o.push_back({QStringLiteral("NP"), prvek.FNP_KOD, prvek.FNP_Z_KOD, prvek.GetNP_Nazev()});
    if (prvek.FPP_KOD > 0)
        o.push_back({QStringLiteral("PP"), prvek.FPP_KOD, 0, prvek.GetPP_Nazev()});
    if (prvek.FPR_KOD > 0)
        o.push_back({QStringLiteral("PR"), prvek.FPR_KOD, 0, prvek.GetPR_Nazev()});
    if (prvek.FSCHU_KOD > 0)
        o.push_back({QStringLiteral("SCHU"), prvek.FSCHU_KOD, 0, prvek.GetSCHU_Nazev()});
    return o;
}

// ---- rows ----

QString TPlochyOchrPrir::GetOchrPrir_SpecOchr_Zona()
{
    return KlicOchrany(OchrPrir, SpecOchr, Zona);
}

void TPlochyOchrPrir::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyOchrPrir;
    p.Add("OchrPrir", TypeInfos::String).Field<&M::OchrPrir>();
    p.Add("SpecOchr", TypeInfos::Integer).Field<&M::SpecOchr>();
    p.Add("OchrJmeno", TypeInfos::String).Field<&M::OchrJmeno>();
    p.Add("Zona", TypeInfos::Integer).Field<&M::Zona>();
    p.Add("porPuda", TypeInfos::Double).Field<&M::porPuda>();
    p.Add("Bzl_Pl", TypeInfos::Double).Field<&M::Bzl_Pl>();
    p.Add("Jine_Pl", TypeInfos::Double).Field<&M::Jine_Pl>();
    p.Add("Ost_PL", TypeInfos::Double).Field<&M::Ost_PL>();
    // Computed from the three fields on every read and never stored, so it always matches the
    // current kind, code and zone.
    p.Add("OchrPrir_SpecOchr_Zona", TypeInfos::String).Read<&M::GetOchrPrir_SpecOchr_Zona>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPlochyOchrPrir, TOwnerEntity, "LesVypoc", &TPlochyOchrPrir::DeclareProperties)

void TDilPorPSK::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TDilPorPSK;
    p.Add("Dil", TypeInfos::String).Field<&M::Dil>();
    p.Add("Por", TypeInfos::String).Field<&M::Por>();
    p.Add("Psk", TypeInfos::String).Field<&M::Psk>();
    // SestavZkrDilPorPSK compares this value with the district's DIL joined to the stand's POR to
    // count the parts of one stand.
    p.Add("DilPor", TypeInfos::String).Read<&M::GetDilPor>().NotStored();
}
LHP_IMPLEMENT_CLASS(TDilPorPSK, TOwnerEntity, "LesVypoc", &TDilPorPSK::DeclareProperties)

LHP_IMPLEMENT_CLASS(TDilPorPskMN, TLesniMnozina, "LesVypoc", nullptr)

TDilPorPskMN::TDilPorPskMN() : TLesniMnozina(TDilPorPSK::StaticClass(), QStringLiteral("DilPorPSK")) {}

// The part set is created here and added as a child element, so every group row starts with an
// empty set of parts.
TSkupinyOchrPrir::TSkupinyOchrPrir() : FDilPorPskMN(new TDilPorPskMN)
{
    AddElement(FDilPorPskMN);
}

// Joins the three organisation names with commas, skipping empty names and names starting with
// '*'. For example, "Les", "" and "*x" give "Les".
QString TSkupinyOchrPrir::GetOrgUROchNazvy()
{
    QStringList nazvy;
    for (const QString& n : {OrgUR1OchNazev, OrgUR2OchNazev, OrgUR3OchNazev})
        if (!n.isEmpty() && !n.startsWith(QLatin1Char('*')))
            nazvy << n;
    return nazvy.join(QLatin1Char(','));
}

// Extends the site key with the three organisation levels (width 5 each) and the compartment
// number (width 4). Sorting by this key orders the groups by site, zone, organisation levels and
// then compartment.
QString TSkupinyOchrPrir::GetOchrPrir_SpecOchr_Zona_Orgur_ODD()
{
    return KlicOchrany(OchrPrir, SpecOchr, Zona) + DoplnZleva(OrgUR1Och, QLatin1Char('-'), 5) +
           DoplnZleva(OrgUR2Och, QLatin1Char('-'), 5) + DoplnZleva(OrgUR3Och, QLatin1Char('-'), 5) +
           DoplnZleva(QString::number(OddOch), QLatin1Char('-'), 4);
}

// Must run after every part of the compartment has been recorded. It compares counts of recorded
// parts with the compartment's, district's and stand's totals from pocetSkupBzlJpOst.
void TSkupinyOchrPrir::SestavZkrDilPorPSK(TOddeleni& odd)
{
    TDilPorPskMN* casti = FDilPorPskMN;
    // Counts the recorded parts that satisfy the given predicate.
    auto pocet = [casti](auto&& shoda) {
        int32_t n = 0;
        for (int32_t i = 0; i < casti->GetCount(); ++i)
            if (shoda(*static_cast<TDilPorPSK*>(casti->Get(i))))
                ++n;
        return n;
    };
    // When the recorded parts match the compartment's total, the text becomes "Celé odd." followed
    // by the compartment number, and no district or stand is listed.
    if (casti->GetCount() == odd.pocetSkupBzlJpOst()) {
        ZkrDilPorPSK = QString::fromUtf8("Celé odd.") + QString::number(odd.FODD);
        return;
    }
    QString text;
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        auto* dil = static_cast<TDilec*>(dilce->Get(d));
        // A fully covered district is listed by its DIL alone. For example, district "A" with 4
        // parts, all recorded, adds "A,", and its stands are not visited.
        if (pocet([&](TDilPorPSK& c) { return c.Dil == dil->FDIL; }) == dil->pocetSkupBzlJpOst()) {
            text += dil->FDIL + QLatin1Char(',');
            continue;
        }
        TPorostMN* porosty = dil->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            auto* por = static_cast<TPorost*>(porosty->Get(p));
            const QString k = dil->FDIL + por->FPOR;
            const int32_t n = pocet([&](TDilPorPSK& c) { return c.GetDilPor() == k; });
            // A fully covered stand is listed as DIL+POR. A partly covered one adds its parts in
            // brackets. For example, stand "A1" with 3 parts, of which "1a" and "1b" are recorded,
            // adds "A1(1a,1b),". A stand with no recorded part adds nothing.
            if (n == por->pocetSkupBzlJpOst()) {
                text += k + QLatin1Char(',');
            } else if (n > 0) {
                text += k + QLatin1Char('(');
                for (int32_t i = 0; i < casti->GetCount(); ++i) {
                    auto* c = static_cast<TDilPorPSK*>(casti->Get(i));
                    if (c->GetDilPor() == k)
                        text += QString(c->Psk).remove(QLatin1Char(' ')) + QLatin1Char(',');
                }
                // n > 0 guarantees that the loop above appended at least one part, so this chop
                // always removes a comma and never the bracket.
                text.chop(1);
                text += QStringLiteral("),");
            }
        }
    }
    // Drops the trailing separator left by the last district or stand entry.
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    ZkrDilPorPSK = text;
}

void TSkupinyOchrPrir::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TSkupinyOchrPrir;
    p.Add("OchrPrir", TypeInfos::String).Field<&M::OchrPrir>();
    p.Add("SpecOchr", TypeInfos::Integer).Field<&M::SpecOchr>();
    p.Add("OchrJmeno", TypeInfos::String).Field<&M::OchrJmeno>();
    p.Add("Zona", TypeInfos::Integer).Field<&M::Zona>();
    p.Add("porPuda", TypeInfos::Double).Field<&M::porPuda>();
    p.Add("Bzl_Pl", TypeInfos::Double).Field<&M::Bzl_Pl>();
    p.Add("Jine_Pl", TypeInfos::Double).Field<&M::Jine_Pl>();
    p.Add("Ost_PL", TypeInfos::Double).Field<&M::Ost_PL>();
    p.Add("OrgUR1Och", TypeInfos::String).Field<&M::OrgUR1Och>();
    p.Add("OrgUR2Och", TypeInfos::String).Field<&M::OrgUR2Och>();
    p.Add("OrgUR3Och", TypeInfos::String).Field<&M::OrgUR3Och>();
    p.Add("OrgUR1OchNazev", TypeInfos::String).Field<&M::OrgUR1OchNazev>();
    p.Add("OrgUR2OchNazev", TypeInfos::String).Field<&M::OrgUR2OchNazev>();
    p.Add("OrgUR3OchNazev", TypeInfos::String).Field<&M::OrgUR3OchNazev>();
    p.Add("OddOch", TypeInfos::Integer).Field<&M::OddOch>();
    p.Add("ZkrDilPorPSK", TypeInfos::String).Field<&M::ZkrDilPorPSK>();
    p.Add("OrgUROchNazvy", TypeInfos::String).Read<&M::GetOrgUROchNazvy>().NotStored();
    p.Add("OchrPrir_SpecOchr_Zona_Orgur_ODD", TypeInfos::String)
        .Read<&M::GetOchrPrir_SpecOchr_Zona_Orgur_ODD>()
        .NotStored();
}
LHP_IMPLEMENT_CLASS(TSkupinyOchrPrir, TOwnerEntity, "LesVypoc", &TSkupinyOchrPrir::DeclareProperties)

// ---- areas per protected site ----

void TPlochyOchrPrirMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPlochyOchrPrirMN;
    // A read/write property over `plochaLHC`, which Pripocti accumulates over the compartments.
    p.Add("plochaLHC", TypeInfos::Double).Read<&M::GetplochaLHC>().Write<&M::SetplochaLHC>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPlochyOchrPrirMN, TSouhrnnaMnozina, "LesVypoc", &TPlochyOchrPrirMN::DeclareProperties)

TPlochyOchrPrirMN::TPlochyOchrPrirMN() : TSouhrnnaMnozina(TPlochyOchrPrir::StaticClass(), QStringLiteral("PlOchrPrir"))
{
}

// Called once per compartment. It adds the compartment's PUPFL and OSTATNI areas to `plochaLHC`,
// then books every areal element of every stand under each of its protections.
void TPlochyOchrPrirMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    plochaLHC += odd.GetPlochaPUPFL() + odd.GetPlochaOSTATNI();
    ProPorosty(odd, [this](TPorost& por) {
        for (TLesniPlosnyPrvek* prvek : por.PlosnePrvky())
            PripoctiLesniPlosnyPrvek(prvek);
    });
}

// One element with several protections adds its full area to each matching row, so the row areas
// can add up to more than the element areas. A null row after a failed lookup is skipped.
void TPlochyOchrPrirMN::PripoctiLesniPlosnyPrvek(TLesniPlosnyPrvek* VPrv)
{
    for (const TOchranaPrvku& o : OchranyPrvku(*VPrv))
        if (TPlochyOchrPrir* r = najdiNeboVytvorPrvekOchr(o.OchrPrir, o.SpecOchr, o.OchrJmeno, o.Zona))
            PridejPlochu(*VPrv, r->porPuda, r->Bzl_Pl, r->Jine_Pl, r->Ost_PL);
}

// Looks for a row with the same kind, special code and zone across the whole set. Rows from all
// compartments therefore merge.
TPlochyOchrPrir* TPlochyOchrPrirMN::najdiNeboVytvorPrvekOchr(const QString& VOchrPrir, int32_t VSpecOchr,
                                                             const QString& VOchrJmeno, int32_t VZona)
{
    int krok = 1;
    try {
        krok = 2;
        TPlochyOchrPrir* nalezeny = nullptr;
        // The loop does not stop at a match, so if duplicates exist, the last matching row wins.
        for (int32_t i = 0; i < GetCount(); ++i) {
            krok = 3;
            auto* r = RadekOchrany<TPlochyOchrPrir>(Get(i));
            krok = 4;
            if (r->OchrPrir != VOchrPrir)
                continue;
            krok = 5;
            if (r->SpecOchr != VSpecOchr)
                continue;
            krok = 6;
            if (r->Zona != VZona)
                continue;
            krok = 8;
            nalezeny = r;
        }
        krok = 9;
        if (nalezeny)
            return nalezeny;
        krok = 10;
        // The new row is named by the site key. The code then relies on GetAktualniPrvek returning
        // the row just added.
        SetNovyPrvekVzdy(KlicOchrany(VOchrPrir, VSpecOchr, VZona));
        krok = 11;
        auto* r = RadekOchrany<TPlochyOchrPrir>(GetAktualniPrvek());
        krok = 12;
        r->OchrPrir = VOchrPrir;
        krok = 13;
        r->SpecOchr = VSpecOchr;
        krok = 14;
        r->OchrJmeno = VOchrJmeno;
        krok = 15;
        r->Zona = VZona;
        krok = 16;
        // Zeroes the areas before the caller adds the element's area, so a fresh row holds exactly
        // that element's share.
        r->porPuda = r->Bzl_Pl = r->Jine_Pl = r->Ost_PL = 0;
        krok = 21;
        return r;
    } catch (const std::exception&) {
        ChybaHledani(krok);
        return nullptr;
    }
}

TPlochyOchrPrirMN* TPlochyOchrPrirMN::vyberPodleOchrPrir(const QString& VOchrPrir)
{
    // Selects the rows of one protection kind and sorts them by site key.
    return VyberPodleOchrPrir<TPlochyOchrPrirMN, TPlochyOchrPrir>(*this, VOchrPrir,
                                                                  QStringLiteral("OchrPrir_SpecOchr_Zona"));
}

std::vector<TPoleSouhrnu> TPlochyOchrPrirMN::PoleTabulky() const
{
    // The column order matches the value order in Zaznamy, which fills each record by position.
    return {{"OchrPrir", FieldType::String, 6},    {"SpecOchr", FieldType::Integer, 0},
            {"OchrJmeno", FieldType::String, 255}, {"Zona", FieldType::Integer, 0},
            {"porPuda", FieldType::Float, 0},      {"Bzl_Pl", FieldType::Float, 0},
            {"Jine_Pl", FieldType::Float, 0},      {"Ost_PL", FieldType::Float, 0}};
}

void TPlochyOchrPrirMN::PredZapisem()
{
    // Sorts the rows by site key before they are written, so the table comes out grouped by kind,
    // code and zone.
    setridPodlePropertyString(QStringLiteral("OchrPrir_SpecOchr_Zona"), false);
}

std::vector<std::vector<QVariant>> TPlochyOchrPrirMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPlochyOchrPrir*>(radek);
    // Produces one record per row.
    return {{r->OchrPrir, r->SpecOchr, r->OchrJmeno, r->Zona, r->porPuda, r->Bzl_Pl, r->Jine_Pl, r->Ost_PL}};
}

// ---- groups per protected site, organisational unit and compartment ----

void TSkupinyOchrPrirMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TSkupinyOchrPrirMN;
    // A read/write property over the index of the first row added for the current compartment.
    p.Add("IPrvnihoRadkuODD", TypeInfos::Integer)
        .Read<&M::GetIPrvnihoRadkuODD>()
        .Write<&M::SetIPrvnihoRadkuODD>()
        .NotStored();
}
LHP_IMPLEMENT_CLASS(TSkupinyOchrPrirMN, TSouhrnnaMnozina, "LesVypoc", &TSkupinyOchrPrirMN::DeclareProperties)

TSkupinyOchrPrirMN::TSkupinyOchrPrirMN()
    : TSouhrnnaMnozina(TSkupinyOchrPrir::StaticClass(), QStringLiteral("SkOchrPrir"))
{
}

// Call once per compartment. The index of the first new row must be recorded before the walk,
// because the search starts there and never matches rows of earlier compartments.
void TSkupinyOchrPrirMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    IPrvnihoRadkuODD = GetCount();
    ProPorosty(odd, [this](TPorost& por) {
        for (TLesniPlosnyPrvek* prvek : por.PlosnePrvky())
            PripoctiLesniPlosnyPrvek(prvek);
    });
    // The short part text is built only for this compartment's rows, after all of its parts have
    // been recorded.
    for (int32_t i = IPrvnihoRadkuODD; i < GetCount(); ++i)
        if (auto* r = dynamic_cast<TSkupinyOchrPrir*>(Get(i)))
            r->SestavZkrDilPorPSK(odd);
}

void TSkupinyOchrPrirMN::PripoctiLesniPlosnyPrvek(TLesniPlosnyPrvek* VPrv)
{
    // An element without an owning stand is skipped entirely.
    TPorost* por = VPrv->OwnerPorost();
    if (!por)
        return;
    TDilec* dil = por->OwnerDilec();
    // When no compartment is found, the rows are keyed with compartment 0.
    auto* odd = dil ? dynamic_cast<TOddeleni*>(dil->OwnerTypu(TOddeleni::StaticClass())) : nullptr;
    const std::vector<TOchranaPrvku> ochrany = OchranyPrvku(*VPrv);
    if (ochrany.empty())
        return;
    // The organisation levels and names are read once per element and shared by all of its
    // protections.
    const QString u1 = por->GetORG_UROVEN1();
    const QString u2 = por->GetORG_UROVEN2();
    const QString u3 = por->GetORG_UROVEN3();
    const QString n1 = por->GetORG_UROVEN1_nazev();
    const QString n2 = por->GetORG_UROVEN2_nazev();
    const QString n3 = por->GetORG_UROVEN3_nazev();
    for (const TOchranaPrvku& o : ochrany) {
        TSkupinyOchrPrir* r = najdiNeboVytvorPrvekOchr(o.OchrPrir, o.SpecOchr, o.OchrJmeno, o.Zona, u1, u2, u3,
                                                       odd ? odd->FODD : 0, n1, n2, n3);
        if (!r)
            continue;
        // Each protection gets the element's full area plus a part record with district, stand and
        // PSK or element number. SestavZkrDilPorPSK later counts these records.
        PridejPlochu(*VPrv, r->porPuda, r->Bzl_Pl, r->Jine_Pl, r->Ost_PL);
        auto* cast = new TDilPorPSK;
        r->GetDilPorPskMN()->AddElement(cast);
        // A stand without a district gets an empty DIL in its part record.
        cast->Dil = dil ? dil->FDIL : QString();
        cast->Por = por->FPOR;
        cast->Psk = OznaceniCasti(*VPrv);
    }
}

TSkupinyOchrPrir* TSkupinyOchrPrirMN::najdiNeboVytvorPrvekOchr(
    const QString& VOchrPrir, int32_t VSpecOchr, const QString& VOchrJmeno, int32_t VZona, const QString& VOrgUR1Och,
    const QString& VOrgUR2Och, const QString& VOrgUR3Och, int32_t VOddOch, const QString& VOrgUR1OchNazev,
    const QString& VOrgUR2OchNazev, const QString& VOrgUR3OchNazev)
{
    int krok = 1;
    try {
        krok = 2;
        TSkupinyOchrPrir* nalezeny = nullptr;
        // The search starts at the current compartment's first row. The max with 0 keeps the index
        // from going negative.
        for (int32_t i = std::max<int32_t>(IPrvnihoRadkuODD, 0); i < GetCount(); ++i) {
            krok = 3;
            auto* r = RadekOchrany<TSkupinyOchrPrir>(Get(i));
            krok = 4;
            if (r->OchrPrir != VOchrPrir)
                continue;
            krok = 5;
            if (r->SpecOchr != VSpecOchr)
                continue;
            krok = 6;
            if (r->Zona != VZona)
                continue;
            krok = 7;
            // Beyond site and zone, a group also matches on the three organisation levels and the
            // compartment. Stands of one compartment with different levels therefore get separate
            // rows.
            if (r->OrgUR1Och != VOrgUR1Och || r->OrgUR2Och != VOrgUR2Och || r->OrgUR3Och != VOrgUR3Och ||
                r->OddOch != VOddOch)
                continue;
            krok = 8;
            nalezeny = r;
        }
        krok = 9;
        if (nalezeny)
            return nalezeny;
        krok = 10;
        // The new row's name is the site key followed by the compartment number.
        SetNovyPrvekVzdy(KlicOchrany(VOchrPrir, VSpecOchr, VZona) + QString::number(VOddOch));
        krok = 11;
        // As in the other set, the code relies on GetAktualniPrvek returning the row just created.
        auto* r = RadekOchrany<TSkupinyOchrPrir>(GetAktualniPrvek());
        krok = 12;
        r->OchrPrir = VOchrPrir;
        krok = 13;
        r->SpecOchr = VSpecOchr;
        krok = 14;
        r->OchrJmeno = VOchrJmeno;
        krok = 15;
        r->Zona = VZona;
        krok = 16;
        r->porPuda = r->Bzl_Pl = r->Jine_Pl = r->Ost_PL = 0;
        krok = 17;
        r->OrgUR1Och = VOrgUR1Och;
        r->OrgUR2Och = VOrgUR2Och;
        r->OrgUR3Och = VOrgUR3Och;
        krok = 18;
        r->OrgUR1OchNazev = VOrgUR1OchNazev;
        r->OrgUR2OchNazev = VOrgUR2OchNazev;
        r->OrgUR3OchNazev = VOrgUR3OchNazev;
        krok = 20;
        r->OddOch = VOddOch;
        krok = 21;
        return r;
    } catch (const std::exception&) {
        // Reports the failing step. The caller then skips this protection for the element.
        ChybaHledani(krok);
        return nullptr;
    }
}

TSkupinyOchrPrirMN* TSkupinyOchrPrirMN::vyberPodleOchrPrir(const QString& VOchrPrir)
{
    // Selects the rows of one protection kind and sorts them by the full group key.
    return VyberPodleOchrPrir<TSkupinyOchrPrirMN, TSkupinyOchrPrir>(
        *this, VOchrPrir, QStringLiteral("OchrPrir_SpecOchr_Zona_Orgur_ODD"));
}

// Returns true at the first row and at any index past the end. Otherwise it compares only the
// special code with the previous row. For example, codes 5, 5, 7 give false at index 1 and true at
// index 2. This is meaningful on rows in sorted order.
bool TSkupinyOchrPrirMN::ZmenaOchrLokality(int32_t iv)
{
    if (iv == 0 || iv >= GetCount())
        return true;
    return static_cast<TSkupinyOchrPrir*>(Get(iv))->SpecOchr != static_cast<TSkupinyOchrPrir*>(Get(iv - 1))->SpecOchr;
}

// Returns true like ZmenaOchrLokality, and also when the zone differs from the previous row's.
bool TSkupinyOchrPrirMN::ZmenaOchrLokalityCiZony(int32_t iv)
{
    if (iv == 0 || iv >= GetCount())
        return true;
    auto* a = static_cast<TSkupinyOchrPrir*>(Get(iv));
    auto* b = static_cast<TSkupinyOchrPrir*>(Get(iv - 1));
    return a->SpecOchr != b->SpecOchr || a->Zona != b->Zona;
}

// Calling ZmenaOchrLokalityCiZony first makes this return true for index 0 and for indexes past
// the end, so Get(iv - 1) below is only reached with a valid previous row.
bool TSkupinyOchrPrirMN::ZmenaOrgUr(int32_t iv)
{
    if (ZmenaOchrLokalityCiZony(iv))
        return true;
    auto* a = static_cast<TSkupinyOchrPrir*>(Get(iv));
    auto* b = static_cast<TSkupinyOchrPrir*>(Get(iv - 1));
    return a->OrgUR1Och != b->OrgUR1Och || a->OrgUR2Och != b->OrgUR2Och || a->OrgUR3Och != b->OrgUR3Och;
}

std::vector<TPoleSouhrnu> TSkupinyOchrPrirMN::PoleTabulky() const
{
    // The column order matches the value order in Zaznamy. DilPorPsk receives the text built by
    // SestavZkrDilPorPSK.
    return {
        {"OchrPrir", FieldType::String, 6}, {"SpecOchr", FieldType::Integer, 0}, {"OchrJmeno", FieldType::String, 255},
        {"Zona", FieldType::Integer, 0},    {"OrgUr1", FieldType::String, 4},    {"OrgUr2", FieldType::String, 4},
        {"OrgUr3", FieldType::String, 4},   {"OrU1Naz", FieldType::String, 50},  {"OrU2Naz", FieldType::String, 50},
        {"OrU3Naz", FieldType::String, 50}, {"ODD", FieldType::Integer, 0},      {"DilPorPsk", FieldType::String, 255},
        {"porPuda", FieldType::Float, 0},   {"Bzl_Pl", FieldType::Float, 0},     {"Jine_Pl", FieldType::Float, 0},
        {"Ost_PL", FieldType::Float, 0}};
}

void TSkupinyOchrPrirMN::PredZapisem()
{
    // Sorts by the full group key before writing, so the table comes out ordered by site, zone,
    // organisation levels and compartment.
    setridPodlePropertyString(QStringLiteral("OchrPrir_SpecOchr_Zona_Orgur_ODD"), false);
}

std::vector<std::vector<QVariant>> TSkupinyOchrPrirMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TSkupinyOchrPrir*>(radek);
    // Produces one record per group row.
    return {{r->OchrPrir, r->SpecOchr, r->OchrJmeno, r->Zona, r->OrgUR1Och, r->OrgUR2Och, r->OrgUR3Och,
             r->OrgUR1OchNazev, r->OrgUR2OchNazev, r->OrgUR3OchNazev, r->OddOch, r->ZkrDilPorPSK, r->porPuda, r->Bzl_Pl,
             r->Jine_Pl, r->Ost_PL}};
}

// ---- the unit's properties ----

TSouhrnnaMnozina* VytvorSouhrnOchrany(const char* vlastnost)
{
    // Each matching name gets a newly allocated set. Any other name gives null, so callers can
    // test the result to tell whether the name belongs to these protection summaries.
    if (std::strcmp(vlastnost, "PlochyOchrPrirMN") == 0)
        return new TPlochyOchrPrirMN;
    if (std::strcmp(vlastnost, "SkupinyOchrPrirMN") == 0)
        return new TSkupinyOchrPrirMN;
    return nullptr;
}
