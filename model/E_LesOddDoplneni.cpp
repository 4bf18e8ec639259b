// Completion of a loaded compartment with the rows its source did not
// deliver (a sub-compartment, stand, stand group or area row named by a
// designation and a field code), the stand descriptions taken over from
// the nine-line description records of the old data sets, and the short
// texts, counts, print names and growth-table increments that the record
// view, the prints and the exports read.
#include "model/E_LesOdd.h"

#include "forest_base/GrowthTableCodeList.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"

#include <array>
#include <cmath>
#include <functional>

namespace {

// Removes only the space character; tabs and other whitespace stay.
QString BezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

// std::nearbyint uses the current rounding mode; under the default mode, halves go to the even
// neighbour, so 25.5 gives 26 and 24.5 gives 24.
int32_t Zaokrouhli(long double x)
{
    return static_cast<int32_t>(std::nearbyint(x));
}

// Which kind of row a field code completes: below the first limit (or not
// a number) a stand group, then non-stocked land, other land and other
// areas.
enum class PasmoKodu { Pod, Bezlesi, JinyPozemek, Ostatni };

// n receives the parsed number whenever the code is all ASCII digits. An empty code, a code with
// any other character, or one that toInt cannot parse gives 0 and Pod. The limits are tested from
// MezKodu3 down, so a number at or above MezKodu3 is Ostatni whatever the lower limits are.
PasmoKodu ZarazKod(const QString& kod, int32_t& n)
{
    const QString k = kod.trimmed();
    bool jenCislice = !k.isEmpty();
    for (QChar c : k)
        jenCislice = jenCislice && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    bool ok = false;
    n = jenCislice ? k.toInt(&ok) : 0;
    if (!ok)
        return PasmoKodu::Pod;
    const lhp::ModelSessionState& s = lhp::ModelSession();
    if (n >= s.MezKodu3)
        return PasmoKodu::Ostatni;
    if (n >= s.MezKodu2)
        return PasmoKodu::JinyPozemek;
    if (n >= s.MezKodu1)
        return PasmoKodu::Bezlesi;
    return PasmoKodu::Pod;
}

// A named sub-compartment is looked up by name. An empty name takes the first one. If neither
// exists, a new sub-compartment with that name (possibly empty) is added.
TDilec* DilecKDoplneni(TOddeleni* oddeleni, const QString& dil)
{
    TDilec* dilec = nullptr;
    if (!dil.isEmpty())
        dilec = oddeleni->DilecJmenem(dil);
    else if (oddeleni->GetDilecMN()->GetCount() > 0)
        dilec = oddeleni->GetIDilec(0);
    if (!dilec) {
        dilec = new TDilec;
        oddeleni->GetDilecMN()->AddElement(dilec);
        dilec->SetDIL(dil);
    }
    return dilec;
}

// A numbered row of the set, added and numbered when no row has that number.
template <class T, class Cisluj>
void DoplnCislovanyRadek(TLesniMnozina* mn, const char* pole, const QString& cislo, Cisluj cisluj)
{
    if (mn->HodnotaPropertyExistuje(QLatin1String(pole), cislo))
        return;
    auto* radek = new T;
    mn->AddElement(radek);
    cisluj(radek);
}

// The completion of both operations; `sPorSkup` for the one that also adds
// stand groups and copies a stand "-" when the named stand is missing.
void Dopln(TOddeleni* oddeleni, const QString& dil, const QString& por, const QString& kod,
           bool sPorSkup)
{
    int32_t n = 0;
    const PasmoKodu pasmo = ZarazKod(kod, n);
    // The plain operation returns for stand-group codes before touching the tree, so it never
    // creates a sub-compartment or stand for them.
    if (!sPorSkup && pasmo == PasmoKodu::Pod)
        return;
    TDilec* dilec = DilecKDoplneni(oddeleni, dil);
    TPorostMN* porosty = dilec->GetPorostMN();
    // An empty name takes the first stand, or none when the sub-compartment has no stands.
    TPorost* porost = por.isEmpty() ? (porosty->GetCount() > 0 ? dilec->GetIPorost(0) : nullptr)
                                    : dilec->PorostJmenem(por);
    if (!porost) {
        // The plain operation, or a sub-compartment with no stand to copy, gets a new empty stand.
        if (!sPorSkup || porosty->GetCount() == 0) {
            porost = new TPorost;
        } else {
            // The first stand's own fields, without its children.
            porost = static_cast<TPorost*>(dilec->GetIPorost(0)->KopieElementu());
            porost->SetName(QStringLiteral("-"));
            porost->SetPOR(QStringLiteral("-"));
            // The copy is tied to this sub-compartment's RId and gets RId -1.
            porost->SetVazba(dilec->GetRId());
            porost->SetRId(-1);
            porost->SetPuvodni_oznaceni(QStringLiteral("+-=+-="));
            porost->SetPOR_TEXT_Vse(QString());
        }
        porosty->AddElement(porost);
        porost->VlastnostiMNCreateKdyzNejsou();
        // Overwrites the "-" designation set on a copy with the requested one; the copy's name
        // stays "-".
        porost->SetPOR(por);
    }
    // The number as text, used by the numbered-row duplicate tests.
    const QString cislo = QString::number(n);
    switch (pasmo) {
    case PasmoKodu::Pod:
        // Existing groups are matched on PSK_XML against the code with its spaces removed, while
        // the new group gets the code as given.
        if (!porost->GetPorostniSkupinaMN()->HodnotaPropertyExistuje(QStringLiteral("PSK_XML"),
                                                                     BezMezer(kod))) {
            auto* skupina = new TPorostniSkupina;
            porost->GetPorostniSkupinaMN()->AddElement(skupina);
            skupina->SetPSK(kod);
        }
        break;
    case PasmoKodu::Bezlesi:
        DoplnCislovanyRadek<TBezlesi>(porost->GetBezlesiMN(), "BZL", cislo, [&](TBezlesi* r) { r->SetBZL(n); });
        break;
    case PasmoKodu::JinyPozemek:
        DoplnCislovanyRadek<TJinyPozemek>(porost->GetJinyPozemekMN(), "JP", cislo,
                                          [&](TJinyPozemek* r) { r->SetJP(n); });
        break;
    case PasmoKodu::Ostatni:
        DoplnCislovanyRadek<TOstatni>(porost->GetOstatniMN(), "OST", cislo, [&](TOstatni* r) { r->SetOP(n); });
        break;
    }
}

// The prefixes of description lines 2 to 9 of a record.
const QString kOdsazeni = QString(22, QLatin1Char(' '));
const std::array<QString, 8> kPredponyPopisu{
    QStringLiteral("Popis porostu: "),      kOdsazeni, kOdsazeni,
    QStringLiteral("Zdravotní stav: "),     QStringLiteral("Plán hosp.opatření: "),
    kOdsazeni,                              QStringLiteral("Perspektivní záměr: "),
    kOdsazeni};

}  // namespace

// ---- compartment ----

void TOddeleni::DoplnBezlJinOSTKdyzNeni(const QString& dil, const QString& por, const QString& kod)
{
    Dopln(this, dil, por, kod, false);
}

void TOddeleni::DoplnPorSkupBezlJinOSTKdyzNeni(const QString& dil, const QString& por,
                                               const QString& kod)
{
    Dopln(this, dil, por, kod, true);
}

void TOddeleni::doplnTLHPopisyPorostu(TOwPopisTextMN* texty)
{
    // A null record set leaves every stand unchanged.
    if (!texty)
        return;
    TDilecMN* dilce = GetDilecMN();
    for (int32_t i = 0; i < dilce->GetCount(); ++i) {
        TDilec* dilec = GetIDilec(i);
        TPorostMN* porosty = dilec->GetPorostMN();
        for (int32_t j = 0; j < porosty->GetCount(); ++j) {
            TPorost* porost = dilec->GetIPorost(j);
            TOwPopisText* vybrany = nullptr;
            for (int32_t k = 0; k < texty->GetCount(); ++k) {
                auto* zaznam = dynamic_cast<TOwPopisText*>(texty->Get(k));
                // Records are matched by compartment number and PORDIL equal to the
                // sub-compartment designation; the stand designation is not compared. Records of
                // any other type are skipped.
                if (!zaznam || zaznam->GetODD() != FODD || zaznam->GetPORDIL() != dilec->FDIL)
                    continue;
                // The first matching record is used. Each further match shows one message but is
                // otherwise ignored.
                if (!vybrany)
                    vybrany = zaznam;
                else
                    lhp::UI().ShowMessage(QStringLiteral("Pro porost ") + porost->GetCeleOznaceni() +
                                          QStringLiteral(" se vyskytuje více textů."));
            }
            if (!vybrany)
                continue;
            for (int r = 1; r < TPopisText::kRadku; ++r)
                porost->GetPOR_TEXT().append(kPredponyPopisu[r - 1] + vybrany->SPopis.Radek(r));
        }
    }
}

int32_t TOddeleni::pocetSkupBzlJpOst()
{
    int32_t pocet = 0;
    for (int32_t i = 0; i < GetDilecMN()->GetCount(); ++i)
        pocet += GetIDilec(i)->pocetSkupBzlJpOst();
    return pocet;
}

int32_t TDilec::pocetSkupBzlJpOst()
{
    int32_t pocet = 0;
    for (int32_t i = 0; i < GetPorostMN()->GetCount(); ++i)
        pocet += GetIPorost(i)->pocetSkupBzlJpOst();
    return pocet;
}

// Counts the members of the four area sets of the stand; the storeys inside the groups are not
// counted.
int32_t TPorost::pocetSkupBzlJpOst()
{
    return GetPorostniSkupinaMN()->GetCount() + GetBezlesiMN()->GetCount() +
           GetJinyPozemekMN()->GetCount() + GetOstatniMN()->GetCount();
}

QString TPorost::GetRevir_usek()
{
    // The two organisational levels, joined with '_'.
    return GetORG_UROVEN2() + QLatin1Char('_') + GetORG_UROVEN3();
}

// ---- stand group ----

namespace {

// The stand type letter of a vegetation zone and an edaphic category.
struct TypPorostu {
    char zona;
    char kategorie;
    char pismeno;
};
// Searched in order; the first entry whose zone and category match the first two SLT characters
// wins.
constexpr TypPorostu kTypyPorostu[] = {
    {'0', 'R', 'C'}, {'0', 'Z', 'A'},
    {'5', 'J', 'A'}, {'5', 'Y', 'A'}, {'5', 'K', 'G'}, {'5', 'M', 'G'}, {'5', 'N', 'G'},
    {'5', 'S', 'G'}, {'5', 'V', 'G'}, {'5', 'L', 'D'}, {'5', 'U', 'J'},
    {'6', 'A', 'J'}, {'6', 'B', 'J'}, {'6', 'D', 'J'}, {'6', 'F', 'J'}, {'6', 'J', 'A'},
    {'6', 'Y', 'A'}, {'6', 'Z', 'A'}, {'6', 'G', 'K'}, {'6', 'O', 'K'}, {'6', 'P', 'K'},
    {'6', 'Q', 'K'}, {'6', 'V', 'K'}, {'6', 'H', 'H'}, {'6', 'S', 'H'}, {'6', 'I', 'F'},
    {'6', 'K', 'F'}, {'6', 'M', 'F'}, {'6', 'N', 'F'}, {'6', 'L', 'D'}, {'6', 'R', 'O'},
    {'7', 'B', 'M'}, {'7', 'F', 'M'}, {'7', 'S', 'M'}, {'7', 'K', 'L'}, {'7', 'M', 'L'},
    {'7', 'N', 'L'}, {'7', 'O', 'N'}, {'7', 'P', 'N'}, {'7', 'Q', 'N'}, {'7', 'V', 'N'},
    {'7', 'G', 'O'}, {'7', 'R', 'O'}, {'7', 'T', 'O'}, {'7', 'Y', 'A'}, {'7', 'Z', 'A'},
    {'8', 'K', 'E'}, {'8', 'M', 'E'}, {'8', 'N', 'E'}, {'8', 'S', 'E'}, {'8', 'Y', 'E'},
    {'8', 'Z', 'E'}, {'8', 'O', 'N'}, {'8', 'P', 'N'}, {'8', 'Q', 'N'}, {'8', 'V', 'N'},
    {'8', 'G', 'O'}, {'8', 'T', 'O'}, {'8', 'R', 'B'},
    {'9', 'R', 'C'},
};

// 0 or less gives an empty string. 1 gives "1 část." only with jednaCast, otherwise empty. 2 to 4
// give, for example, "3 části.", and 5 and more give "5 částí.".
QString CastiSlovne(int32_t pocet, bool jednaCast)
{
    if (pocet <= 0 || (pocet == 1 && !jednaCast))
        return QString();
    if (pocet == 1)
        return QStringLiteral("1 část.");
    return QString::number(pocet) + (pocet <= 4 ? QStringLiteral(" části.") : QStringLiteral(" částí."));
}

}  // namespace

QString TPorostniSkupina::GetPorostZeSLT()
{
    const QString slt = GetSLT();
    // An SLT shorter than two characters, like one with no matching table entry, gives "*".
    if (slt.size() < 2)
        return QStringLiteral("*");
    for (const TypPorostu& t : kTypyPorostu)
        if (slt[0] == QLatin1Char(t.zona) && slt[1] == QLatin1Char(t.kategorie))
            return QString(QLatin1Char(t.pismeno));
    return QStringLiteral("*");
}

QString TPorostniSkupina::GetTYP_POR()
{
    // The first character after spaces are removed; an all-blank FPSK gives an empty string.
    const QString psk = BezMezer(FPSK);
    return psk.left(1);
}

QString TPorostniSkupina::GetSTP()
{
    // One character without blanks stands alone; otherwise the first two
    // characters as stored.
    const QString psk = BezMezer(FPSK);
    // For example, FPSK " 1a" is "1a" without blanks, which is two characters, so the result is "
    // 1" with its leading blank.
    return psk.size() == 1 ? psk : FPSK.left(2);
}

QString TPorostniSkupina::GetTVL()
{
    TPorost* porost = OwnerPorost();
    return porost ? porost->FPOR : QString();
}

int32_t TPorostniSkupina::GetPocetRadkuProPlanPece()
{
    int32_t pocet = 0;
    for (int32_t i = 0; i < GetEtazMN()->GetCount(); ++i) {
        const int32_t radku = GetIEtaz(i)->GetDrevinaMN()->GetCount();
        // A storey adds its species rows plus one, or 2 when it has no species rows. Storeys with
        // 3 and 0 species give 4 + 2 = 6.
        pocet += radku > 0 ? radku + 1 : 2;
    }
    return pocet;
}

QString TPorostniSkupina::GetPocetCastiSlovne()
{
    return CastiSlovne(FPocetCasti, false);
}

QString TPorostniSkupina::GetPocetCastiSlovneDleGobriska()
{
    return CastiSlovne(FPocetCasti, true);
}

// ---- area rows: owner of the stand ----

QString TLesniPlosnyNeporostniPrvek::GetMAJ_KOD()
{
    TPorost* porost = OwnerPorost();
    // An area row without a stand gives owner code "0", and owner kind 0.
    return porost ? porost->FMAJ_KOD : QStringLiteral("0");
}

int32_t TLesniPlosnyNeporostniPrvek::GetMAJ_DRUH()
{
    TPorost* porost = OwnerPorost();
    return porost ? porost->FMAJ_DRUH : 0;
}

// ---- print names of nature-protection codes ----

namespace {

QString NazevKdyzKod(TLesniPlosnyPrvek* prvek, int32_t kod, const char* vlastnost)
{
    // Code 0 gives an empty name without reading the property.
    return kod == 0 ? QString() : prvek->GetPropertyStringByName(QLatin1String(vlastnost));
}

// Names are joined with "@$&" between them and none after the last; an empty code set gives an
// empty string.
QString NazvyZaSebou(TNasobny_LongIntMN* kody, const std::function<QString(int32_t)>& nazev)
{
    QString r;
    for (int32_t i = 0; i < kody->GetCount(); ++i) {
        if (i > 0)
            r += QStringLiteral("@$&");
        r += nazev(i);
    }
    return r;
}

}  // namespace

QString TLesniPlosnyPrvek::GetPO_Nazev_JUV() { return NazevKdyzKod(this, FPO_KOD, "PO_Nazev"); }
QString TLesniPlosnyPrvek::GetCHKO_Nazev_JUV() { return NazevKdyzKod(this, FCHKO_KOD, "CHKO_Nazev"); }
QString TLesniPlosnyPrvek::GetCHKO_Z_KOD_JUV()
{
    return FCHKO_Z_KOD == 0 ? QString() : QString::number(FCHKO_Z_KOD);
}
QString TLesniPlosnyPrvek::GetNP_Nazev_JUV() { return NazevKdyzKod(this, FNP_KOD, "NP_Nazev"); }
QString TLesniPlosnyPrvek::GetNP_Z_KOD_JUV()
{
    return FNP_Z_KOD == 0 ? QString() : QString::number(FNP_Z_KOD);
}
QString TLesniPlosnyPrvek::GetPP_Nazev_JUV() { return NazevKdyzKod(this, FPP_KOD, "PP_Nazev"); }
QString TLesniPlosnyPrvek::GetPR_Nazev_JUV() { return NazevKdyzKod(this, FPR_KOD, "PR_Nazev"); }
QString TLesniPlosnyPrvek::GetSCHU_Nazev_JUV() { return NazevKdyzKod(this, FSCHU_KOD, "SCHU_Nazev"); }

QString TLesniPlosnyPrvek::GetEVL_NazevMN_JUV()
{
    return NazvyZaSebou(GetEVL_KODmn(), [this](int32_t i) { return GetIEVL_Nazev(i); });
}

QString TLesniPlosnyPrvek::GetNPP_NazevMN_JUV()
{
    return NazvyZaSebou(GetNPP_KODmn(), [this](int32_t i) { return GetINPP_Nazev(i); });
}

QString TLesniPlosnyPrvek::GetNPR_NazevMN_JUV()
{
    return NazvyZaSebou(GetNPR_KODmn(), [this](int32_t i) { return GetINPR_Nazev(i); });
}

// ---- storey ----

QString TEtaz::GetTAG_NPS()
{
    // Each missing owner on the way up turns its parts into 0 or empty. For example, LHC 5, ODD
    // 12, DIL "A", POR "1", PSK "2 b" and ETAZ "0 1" give "5_12A12b_01".
    TPorostniSkupina* skupina = OwnerPorostniSkupina();
    TPorost* porost = skupina ? skupina->OwnerPorost() : nullptr;
    TDilec* dilec = porost ? porost->OwnerDilec() : nullptr;
    TOddeleni* oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    return QString::number(oddeleni ? oddeleni->GetOwnerLHC_KOD() : 0) + QLatin1Char('_') +
           QString::number(oddeleni ? oddeleni->FODD : 0) + (dilec ? dilec->FDIL : QString()) +
           (porost ? porost->FPOR : QString()) + (skupina ? BezMezer(skupina->FPSK) : QString()) +
           QLatin1Char('_') + BezMezer(FETAZ);
}

QString TEtaz::GetPopisZast()
{
    QString r;
    for (int32_t i = 0; i < GetDrevinaMN()->GetCount(); ++i) {
        TDrevina* d = GetIDrevina(i);
        // Each species gives its abbreviation and share, followed by ", ". The trailing separator
        // is removed below, so no species gives an empty string.
        r += d->GetDR_ZKR() + QString::number(d->FZAST) + QStringLiteral(", ");
    }
    if (r.endsWith(QStringLiteral(", ")))
        r.chop(2);
    return r;
}

QString TEtaz::GetPopisBonVekZakmZast()
{
    TDrevina* aktualni = GetDrevina();
    // BON_A comes from the current species (0 when there is none). A storey without species rows
    // ends with a trailing blank, since only ", " is removed.
    QString r = QString::number(aktualni ? aktualni->FBON_A : 0) + QLatin1Char(' ') +
                QString::number(FVEK) + QLatin1Char(' ') + QString::number(FZAKM) + QLatin1Char(' ');
    for (int32_t i = 0; i < GetDrevinaMN()->GetCount(); ++i) {
        TDrevina* d = GetIDrevina(i);
        r += d->GetDR_ZKR() + QString::number(d->FZAST) + QStringLiteral(", ");
    }
    if (r.endsWith(QStringLiteral(", ")))
        r.chop(2);
    return r;
}

QString TEtaz::GetETAZzkrPopis()
{
    // Every species adds a leading blank after the blank already here. For example, age 40,
    // stocking 8 and species "SM" 60 with D 20 and H 18 give "V40Z8  SM 60%D20H18".
    QString r = QLatin1Char('V') + QString::number(FVEK) + QLatin1Char('Z') + QString::number(FZAKM) +
                QLatin1Char(' ');
    for (int32_t i = 0; i < GetDrevinaMN()->GetCount(); ++i) {
        TDrevina* d = GetIDrevina(i);
        r += QLatin1Char(' ') + d->GetDR_ZKR() + QLatin1Char(' ') + QString::number(d->FZAST) +
             QStringLiteral("%D") + QString::number(d->FTLOUSTKA) + QLatin1Char('H') +
             QString::number(d->FVYSKA);
    }
    return r;
}

// ---- species row ----

QString TDrevina::GetGEN_PUVOD_NAZEV()
{
    tciselnik* ciselnik = GetCiselnik();
    // Without a code list an empty table is passed to the lookup.
    return DejNazevZCiselniku(ciselnik ? ciselnik->GetTB_Gen_PUV() : TMujTFDQueryTTable(),
                              QStringLiteral("Kod"), QString::number(FGEN_PUVOD),
                              QStringLiteral("POPIS"), false);
}

QString TDrevina::GetGEN_PUVOD_OBLAST_ZKR()
{
    // Codes shorter than four characters are returned whole; longer ones are cut to three.
    return FGEN_PUVOD_OBLAST.size() < 4 ? FGEN_PUVOD_OBLAST : FGEN_PUVOD_OBLAST.left(3);
}

int32_t TDrevina::GetPrumerTloustTV()
{
    const int32_t zasoba = GetDR_ZAS_CEL();
    const int32_t tv = GetDR_TV();
    if (zasoba == 0 || tv == 0)
        return 0;
    // The thickness is scaled by 0.7 plus 0.3 times the share tv / total stock. For example, tv
    // 50, stock 100 and thickness 30 give (0.15 + 0.7) × 30 = 25.5, which rounds to 26.
    return Zaokrouhli((static_cast<long double>(tv) / zasoba * 0.3L + 0.7L) * FTLOUSTKA);
}

int32_t TDrevina::GetPrumerTloustTVzeSpoctenehoProcentaTV()
{
    if (GetDR_ZAS_CEL() == 0)
        return 0;
    const int32_t procento = GetSpocteneN_ProcentoTV();
    if (procento == 0)
        return 0;
    // Same scaling, with the computed percentage over 100 as the share. A percentage of 50 with
    // thickness 30 also gives 26.
    return Zaokrouhli((static_cast<long double>(procento) / 100 * 0.3L + 0.7L) * FTLOUSTKA);
}

double TDrevina::GetRedukovanaPlocha()
{
    TEtaz* etaz = OwnerEtaz();
    if (!etaz)
        return 0;
    // Stocking in tenths times storey area times species share in percent. For example, stocking
    // 8, area 2.5 and share 40 give 0.8 × 2.5 × 0.4 = 0.8. A row without a storey gives 0.
    return etaz->FZAKM / 10.0 * etaz->FETAZ_PP * FZAST / 100.0;
}

namespace {

// Every call does a new growth-table lookup. Without a code list the values are
// default-initialised. Without a storey, age and felling age are passed as 0.
THodnotyRustoveTabulky HodnotyRustu(TDrevina* d)
{
    tciselnik* ciselnik = d->GetCiselnik();
    TEtaz* etaz = d->OwnerEtaz();
    if (!ciselnik)
        return {};
    return DejHodnotyRustoveTabulky(ciselnik->GetTB_RustTab(), d->GetDR_ZKR(), etaz ? etaz->FVEK : 0,
                                    d->FBON_A, etaz ? etaz->FOBMYTI : 0,
                                    lhp::ModelSessionState::OdkorneneZasoby());
}

}  // namespace

int32_t TDrevina::GetBeznyPrirTab() { return HodnotyRustu(this).beznyPrirust; }
int32_t TDrevina::GetPMPTab() { return HodnotyRustu(this).prumernyPrirust; }
int32_t TDrevina::GetCPPTab() { return HodnotyRustu(this).celkovaProdukce; }

int32_t TDrevina::GetBeznyPrirSkut()
{
    // A total stock of zero or less gives 0 before the table is read.
    if (GetDR_ZAS_CEL() <= 0)
        return 0;
    return Zaokrouhli(static_cast<long double>(GetBeznyPrirTab()) * GetRedukovanaPlocha());
}

int32_t TDrevina::GetCPPSkut()
{
    // The table value is scaled by the reduced area, with no check on the stock.
    return Zaokrouhli(static_cast<long double>(GetCPPTab()) * GetRedukovanaPlocha());
}

int32_t TDrevina::GetPMPSkut()
{
    return Zaokrouhli(static_cast<long double>(GetPMPTab()) * GetRedukovanaPlocha());
}

int32_t TDrevina::GetDR_CBP()
{
    const int32_t prirust = GetBeznyPrirSkut();
    // Values below 1000 pass through unchanged; anything larger is capped at 999 below.
    if (prirust < 1000)
        return prirust;
    // Read for every print line and every export column: reported once per
    // row, not on every read.
    if (!FNahlasenVelkyCBP) {
        FNahlasenVelkyCBP = true;
        lhp::UI().ShowMessage(QStringLiteral("Ve dřevině ") + GetCeleOznaceni() +
                              QStringLiteral(" příliš velký CBP."));
    }
    return 999;
}
