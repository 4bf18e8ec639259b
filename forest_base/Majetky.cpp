// Owners, their stand lists and forest managers, and the owner-dependent
// changes of designation.
#include "forest_base/Majetky.h"

#include "framework/ForestCodes.h"
#include "framework/LetterRoutines.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <optional>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');
constexpr QChar kMezera = QLatin1Char(' ');

// Wraps a text in double quotes for the error and warning messages below, e.g. 12A becomes "12A".
QString Uvozene(const QString& text)
{
    return kUvozovka + text + kUvozovka;
}

// Only the ASCII letters a to z count, so an accented lower-case letter such as "č" is not treated
// as lower case here.
bool JeMalePismeno(QChar c)
{
    return c >= QLatin1Char('a') && c <= QLatin1Char('z');
}

// Only the ASCII digits 0 to 9 count, unlike QChar::isDigit, which also accepts other Unicode
// digits.
bool JeCislice(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A stand designation taken apart: compartment, sub-compartment, stand and
// stand group (normalised).
struct TOznaceniPorostu {
    // The leading run of digits of the designation.
    int32_t odd = 0;
    // Always exactly one character, the one right after the digits.
    QString dil;
    // One character or empty; it is never set together with a stand group.
    QString por;
    // The rest after the sub-compartment (or after the stand), stored in the form NormalizujKodPSK
    // gives it.
    QString psk;
};

// Parses "12A1" (stand group 1), "12AB" (stand B) and the like; the error
// text when the item is no stand designation.
std::optional<TOznaceniPorostu> RozeberOznaceni(const QString& item, QString& chyba)
{
    const QString jmeno = QStringLiteral("Jmeno porostu nebo porostni skupiny ");
    // i ends as the count of leading digits, so i == 0 means the item does not start with a digit.
    qsizetype i = 0;
    while (i < item.size() && JeCislice(item[i]))
        ++i;
    if (i == 0) {
        chyba = jmeno + Uvozene(item) + QStringLiteral(" musí obsahovat císlo oddělení.");
        return std::nullopt;
    }
    TOznaceniPorostu o;
    // A run of digits too long for int makes QString::toInt fail and gives 0.
    o.odd = item.left(i).toInt();
    if (i >= item.size()) {
        chyba = jmeno + Uvozene(item) + QStringLiteral(" musí obsahovat označení dílce.");
        return std::nullopt;
    }
    // Taken before the case check; on the error path the value is dropped together with the whole
    // result.
    o.dil = item[i];
    // Only a lower-case sub-compartment is rejected, e.g. "12a1" fails while "12A1" passes.
    if (JeMalePismeno(item[i])) {
        chyba = jmeno + Uvozene(item) + QStringLiteral(" musí být označení dílce velkým písmenem.");
        return std::nullopt;
    }
    ++i;
    // A digit after the sub-compartment starts a stand group (the whole rest). Any other character
    // is the stand, and whatever follows it goes into the stand group, which the check below then
    // rejects.
    if (i < item.size()) {
        if (JeCislice(item[i])) {
            o.psk = item.mid(i);
        } else {
            o.por = item[i];
            o.psk = item.mid(i + 1);
        }
    }
    const QString v = QStringLiteral("V ");
    // A bare "12A" names neither a stand nor a stand group and is rejected.
    if (o.por.isEmpty() && o.psk.isEmpty()) {
        chyba = v + Uvozene(item) + QStringLiteral(" musí být jméno porostu nebo porostni skupiny.");
        return std::nullopt;
    }
    // E.g. "12AB1" gives stand "B" and stand group "1"; only one of the two may be given.
    if (!o.por.isEmpty() && !o.psk.isEmpty()) {
        chyba = v + Uvozene(item) + QStringLiteral(" je jméno porostu ") + Uvozene(o.por)
                + QStringLiteral(" a zaroveň jméno por.skupiny ") + QStringLiteral("\"\"")
                + QStringLiteral(" Může být uvedeno buď jedno nebo druhé.");
        return std::nullopt;
    }
    if (!o.psk.isEmpty()) {
        const QString normal = NormalizujKodPSK(o.psk);
        // The normalised group must have at least three characters: a blank or digit, then a
        // digit, then a blank or lower-case letter. Only on success does the normalised form
        // replace the raw text.
        const bool dobra = normal.size() >= 3 && (normal[0] == kMezera || JeCislice(normal[0]))
                           && JeCislice(normal[1])
                           && (normal[2] == kMezera || JeMalePismeno(normal[2]));
        if (!dobra) {
            chyba = v + Uvozene(item) + QStringLiteral(" je jméno porostní skupiny  ") + Uvozene(o.psk)
                    + QStringLiteral(" uvedeno chybně. ");
            return std::nullopt;
        }
        o.psk = normal;
    }
    return o;
}

}  // namespace

// ---- TMajPoPorostech ----

void TMajPoPorostech::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TMajPoPorostech;
    p.Add("MAJ_DRUH", TypeInfos::Integer).Field<&M::FMAJ_DRUH>();
    p.Add("MAJ_KOD", TypeInfos::String).Field<&M::FMAJ_KOD>();
    p.Add("ODD", TypeInfos::Integer).Field<&M::FODD>();
    p.Add("DIL", TypeInfos::String).Field<&M::FDIL>();
    p.Add("POR", TypeInfos::String).Field<&M::FPOR>();
    // The value is passed through OdstranMezery on write (SetPSK), so the stored group never
    // carries what that removes.
    p.Add("PSK", TypeInfos::String).Read<&M::GetPSK>().Write<&M::SetPSK>();
    p.Add("PSKVsechny", TypeInfos::String).Field<&M::FPSKVsechny>();
    p.Add("JP1", TypeInfos::Integer).Field<&M::FJP1>();
    p.Add("KU_KOD", TypeInfos::Integer).Field<&M::FKU_KOD>();
    // Computed, not stored: compartment, sub-compartment, stand and group run together, e.g. 12,
    // "A", "", "1" give "12A1", the same shape RozeberOznaceni parses.
    p.Add("ODD_DIL_POR", TypeInfos::String).Read<&M::GetODD_DIL_POR>().NotStored();
    // Computed, not stored: the compartment filled with zeros to four places, then the
    // sub-compartment and the stand, without the group, e.g. 12, "A", "B" give "0012AB".
    p.Add("ODD_DIL_PORtr", TypeInfos::String).Read<&M::GetODD_DIL_PORtr>().NotStored();
    p.Add("OLH", TypeInfos::String).Field<&M::FOLH>();
    p.Add("JeCely", TypeInfos::Boolean).Field<&M::FJeCely>();
}

LHP_IMPLEMENT_CLASS(TMajPoPorostech, TObecnyLesniPrvek, "LesCisOr", &TMajPoPorostech::DeclareProperties)
LHP_IMPLEMENT_CLASS(TMajPoPorostechMN, TLesniMnozina, "LesCisOr", nullptr)

void TMajPoPorostech::SetPSK(const QString& v)
{
    // Leading, inner and trailing text all go through OdstranMezery, so a group written as " 1 a"
    // is stored in that reduced form.
    FPSK = OdstranMezery(v);
}

QString TMajPoPorostech::GetODD_DIL_POR() const
{
    return QString::number(FODD) + FDIL + FPOR + FPSK;
}

QString TMajPoPorostech::GetODD_DIL_PORtr() const
{
    return DoplnZleva(QString::number(FODD), 4, QLatin1Char('0')) + FDIL + FPOR;
}

TMajPoPorostechMN::TMajPoPorostechMN()
    : TLesniMnozina(TMajPoPorostech::StaticClass(), QStringLiteral("MajPoPor"))
{
}

// Scans every row and keeps the last match. VJP or vKU_KOD equal to -1 matches any value of that
// field, and the stand group is not compared at all. Returns null when nothing matches.
TMajPoPorostech* TMajPoPorostechMN::NajdiMAJ_DRUH_MAJ_KOD_ODD_DIL_POR_JP_KU_KOD(
    int32_t vMAJ_DRUH, const QString& vMAJ_KOD, int32_t vODD, const QString& vDIL,
    const QString& vPOR, int32_t VJP, int32_t vKU_KOD)
{
    TMajPoPorostech* result = nullptr;
    for (TElement* e : Elements().Items())
        if (auto* r = dynamic_cast<TMajPoPorostech*>(e))
            if (r->FMAJ_DRUH == vMAJ_DRUH && r->FMAJ_KOD == vMAJ_KOD && r->FODD == vODD
                && r->FDIL == vDIL && r->FPOR == vPOR && (VJP == -1 || r->FJP1 == VJP)
                && (vKU_KOD == -1 || r->FKU_KOD == vKU_KOD))
                result = r;
    return result;
}

// Compares the stand group only after OdstranMezery on both sides, so differing blanks do not
// matter. The last matching row wins, and null means none.
TMajPoPorostech* TMajPoPorostechMN::NajdiPorost(int32_t odd, const QString& dil, const QString& por,
                                                const QString& psk)
{
    const QString hledana = OdstranMezery(psk);
    TMajPoPorostech* result = nullptr;
    for (TElement* e : Elements().Items())
        if (auto* r = dynamic_cast<TMajPoPorostech*>(e))
            if (r->FODD == odd && r->FDIL == dil && r->FPOR == por && OdstranMezery(r->FPSK) == hledana)
                result = r;
    return result;
}

TMajPoPorostech* PorostVSeznamu(TMajPoPorostechMN* seznam, int32_t odd, const QString& dil,
                                const QString& por, const QString& psk)
{
    // A missing list simply yields no stand, so callers may pass the possibly-null result of
    // BMajPoPorostechOLHMN directly.
    return seznam ? seznam->NajdiPorost(odd, dil, por, psk) : nullptr;
}

// ---- Tmajetky ----

namespace {

// The plain text properties as they stand among the others; each entry
// follows the property it is listed after in the published order.
struct TTextovaVlastnost {
    const char* name;
    TMajetekText pole;
};

}  // namespace

// The order of the Add calls is the published property order. C1 must come before C2, because
// loading C1 replaces the name while loading C2 appends to it.
void Tmajetky::DeclareProperties(PropertyTableBuilder& p)
{
    using M = Tmajetky;
    using T = TMajetekText;
    // Registers a String property backed by the indexed text slots: GetText and SetTextI with the
    // slot number of the TMajetekText value as the index.
    const auto text = [&p](const char* name, T pole) {
        p.Add(name, TypeInfos::String)
            .Read<&M::GetText>()
            .Write<&M::SetTextI>()
            .Index(static_cast<int32_t>(pole));
    };
    const auto texty = [&](std::initializer_list<TTextovaVlastnost> list) {
        for (const TTextovaVlastnost& t : list)
            text(t.name, t.pole);
    };
    text("MAJ_KOD_C", T::MAJ_KOD_C);
    // The reader pads MAJ_KOD_C, while the writer goes to FMAJ_KOD_C0 directly.
    p.Add("MAJ_KOD_C0", TypeInfos::String).Read<&M::GetMAJ_KOD_C0>().Write<&M::FMAJ_KOD_C0>();
    text("KU_KOD_C", T::KU_KOD_C);
    text("MAJ_NAZ_C", T::MAJ_NAZ_C);
    p.Add("MAJ_NAZ_C1", TypeInfos::String).Read<&M::GetMAJ_NAZ_C1>().Write<&M::SetMAJ_NAZ_C1>();
    p.Add("MAJ_NAZ_C2", TypeInfos::String).Read<&M::GetMAJ_NAZ_C2>().Write<&M::SetMAJ_NAZ_C2>();
    // Not stored. Reading gives the plain name; writing passes the text through PrevedZKodovani2
    // first.
    p.Add("MAJ_NAZ_C_DBF", TypeInfos::String)
        .Read<&M::GetMAJ_NAZ_C>()
        .Write<&M::SetMAJ_NAZ_C_DBF>()
        .NotStored();
    text("MAJ_DRUH_C", T::MAJ_DRUH_C);
    // A second, unstored name for the ODB_SPR_C slot, so the value is kept once, under ODB_SPR_C
    // below.
    p.Add("OLH_C", TypeInfos::String)
        .Read<&M::GetText>()
        .Write<&M::SetTextI>()
        .Index(static_cast<int32_t>(T::ODB_SPR_C))
        .NotStored();
    texty({{"LV_C", T::LV_C},
           {"PARCIS_C", T::PARCIS_C},
           {"PARPOD_C", T::PARPOD_C},
           {"PARDIL_C", T::PARDIL_C},
           {"PARVYM_C", T::PARVYM_C},
           {"DRUH_POZ_C", T::DRUH_POZ_C},
           {"PUPFL_C", T::PUPFL_C}});
    p.Add("TEZB_VYP_C", TypeInfos::Integer).Field<&M::FTEZB_VYP_C>();
    p.Add("TEZB_MAX_C", TypeInfos::Integer).Field<&M::FTEZB_MAX_C>();
    // The getters round to four decimals; the fields keep the raw value.
    p.Add("LesniPoz_C", TypeInfos::Double).Read<&M::GetLesniPoz_C>().Write<&M::FLesniPoz_C>();
    p.Add("JinePoz_C", TypeInfos::Double).Read<&M::GetJinePoz_C>().Write<&M::FJinePoz_C>();
    texty({{"RodneCis_C", T::RodneCis_C},
           {"JmePrijm_C", T::JmePrijm_C},
           {"ICO_C", T::ICO_C},
           {"ObchodJm_C", T::ObchodJm_C},
           {"Zastupce_C", T::Zastupce_C}});
    p.Add("PSC_C", TypeInfos::Integer).Field<&M::FPSC_C>();
    texty({{"AdrObec_C", T::AdrObec_C},
           {"AdrUlice_C", T::AdrUlice_C},
           {"AdrCDomu_C", T::AdrCDomu_C},
           {"Obec_C", T::Obec_C},
           {"OSTATNI_C", T::OSTATNI_C}});
    p.Add("KOD_C", TypeInfos::Integer).Field<&M::FKOD_C>();
    p.Add("DOPLKOD_C", TypeInfos::Integer).Field<&M::FDOPLKOD_C>();
    texty({{"CISJEDN_C", T::CISJEDN_C},
           {"DATVYDANI_C", T::DATVYDANI_C},
           {"UZIVATEL_C", T::UZIVATEL_C},
           {"ZADATEL_C", T::ZADATEL_C},
           {"CISORG_C", T::CISORG_C},
           {"ODB_SPR_C", T::ODB_SPR_C},
           {"NAJDATE_C", T::NAJDATE_C},
           {"NAJPLAT_C", T::NAJPLAT_C},
           {"CJ_ROZHOD_C", T::CJ_ROZHOD_C},
           {"NAHRADA_C", T::NAHRADA_C},
           {"POZN_C", T::POZN_C},
           {"UZIV_C", T::UZIV_C},
           {"DOHODA_C", T::DOHODA_C},
           {"CjOU_C", T::CjOU_C},
           {"LES_URAD_nazev_C1", T::LES_URAD_nazev_C1},
           {"JmePrijmZpln_C", T::JmePrijmZpln_C},
           {"PSCZpln_C", T::PSCZpln_C},
           {"EMailZpln_C", T::EMailZpln_C},
           {"ObecZpln_C", T::ObecZpln_C},
           {"TelefonZpln_C", T::TelefonZpln_C},
           {"UliceZpln_C", T::UliceZpln_C},
           {"CDomuZpln_C", T::CDomuZpln_C},
           {"FaxZpln_C", T::FaxZpln_C},
           {"VPred_C", T::VPred_C},
           {"DnePred_C", T::DnePred_C},
           {"PrilohyPred_C", T::PrilohyPred_C},
           {"ZastOU_C", T::ZastOU_C}});
    p.Add("TEZB_VYCH_C", TypeInfos::Integer).Field<&M::FTEZB_VYCH_C>();
    p.Add("ZAS_CEL_C", TypeInfos::Integer).Field<&M::FZAS_CEL_C>();
    p.Add("PSC_txt_C", TypeInfos::String).Read<&M::GetPSC_txt_C>().Write<&M::SetPSC_txt_C>();
    text("PoznamkaDoMapy_C", T::PoznamkaDoMapy_C);
    p.Add("NamePorostu", TypeInfos::String).Read<&M::GetNamePorostu>().NotStored();
    text("OLH1_C", T::OLH1_C);
    // The three NamePorostuOLH properties share one reader and writer pair, told apart by the
    // index 1 to 3, the forest manager's number.
    p.Add("NamePorostuOLH1", TypeInfos::String)
        .Read<&M::GetNamePorostuOLH>()
        .Write<&M::SetNamePorostuOLH>()
        .Index(1)
        .NotStored();
    text("OLH2_C", T::OLH2_C);
    p.Add("NamePorostuOLH2", TypeInfos::String)
        .Read<&M::GetNamePorostuOLH>()
        .Write<&M::SetNamePorostuOLH>()
        .Index(2)
        .NotStored();
    text("OLH3_C", T::OLH3_C);
    p.Add("NamePorostuOLH3", TypeInfos::String)
        .Read<&M::GetNamePorostuOLH>()
        .Write<&M::SetNamePorostuOLH>()
        .Index(3)
        .NotStored();
}

LHP_IMPLEMENT_CLASS(Tmajetky, TObecnyLesniPrvek, "LesCisOr", &Tmajetky::DeclareProperties)

Tmajetky::Tmajetky()
{
    // New owners start with kind "0" and code "99999" until real values are written.
    SetText(TMajetekText::MAJ_DRUH_C, QStringLiteral("0"));
    SetText(TMajetekText::MAJ_KOD_C, QStringLiteral("99999"));
}

QString Tmajetky::GetMAJ_KOD_C0() const
{
    return DoplnZleva(GetMAJ_KOD_C(), 15, QLatin1Char('0'));
}

QString Tmajetky::GetMAJ_NAZ_C1() const
{
    const QString nazev = GetMAJ_NAZ_C();
    // Names shorter than 255 characters come whole; longer ones give their first 254 here. E.g.
    // 300 characters yield 254 here and 46 in C2, while exactly 254 characters yield all here and
    // nothing in C2.
    return nazev.size() < 255 ? nazev : nazev.left(254);
}

void Tmajetky::SetMAJ_NAZ_C1(const QString& v)
{
    SetText(TMajetekText::MAJ_NAZ_C, v);
}

QString Tmajetky::GetMAJ_NAZ_C2() const
{
    const QString nazev = GetMAJ_NAZ_C();
    // Everything from position 254 on, so C1 and C2 together always give back the full name.
    return nazev.size() < 255 ? QString() : nazev.mid(254);
}

void Tmajetky::SetMAJ_NAZ_C2(const QString& v)
{
    // Appends to the current name, which is why C1 has to be loaded first.
    SetText(TMajetekText::MAJ_NAZ_C, GetMAJ_NAZ_C() + v);
}

void Tmajetky::SetMAJ_NAZ_C_DBF(const QString& v)
{
    SetText(TMajetekText::MAJ_NAZ_C, PrevedZKodovani2(v));
}

namespace {

double NaCtyriDesetinna(double v)
{
    // Rounds through lhp::RoundToDecimals on long double and returns the result as double.
    return static_cast<double>(lhp::RoundToDecimals(static_cast<long double>(v), 4));
}

}  // namespace

double Tmajetky::GetLesniPoz_C() const
{
    return NaCtyriDesetinna(FLesniPoz_C);
}

double Tmajetky::GetJinePoz_C() const
{
    return NaCtyriDesetinna(FJinePoz_C);
}

QString Tmajetky::GetPSC_txt_C() const
{
    // Prefers the text as written; without it, the number is used. A result that reduces to "0" is
    // shown as empty, e.g. FPSC_C 0 with no text gives "".
    const QString result = FPSC_txt_C.isEmpty() ? QString::number(FPSC_C) : FPSC_txt_C;
    return OdstranMezery(result) == QLatin1String("0") ? QString() : result;
}

void Tmajetky::SetPSC_txt_C(const QString& v)
{
    FPSC_txt_C = v;
    // The full text is kept, while the number comes from the part before the first '@', e.g.
    // "11000@x" is read as "11000".
    const qsizetype zavinac = v.indexOf(QLatin1Char('@'));
    FPSC_C = TextNaCislo(zavinac < 0 ? v : v.left(zavinac));
}

TMajPoPorostechMN* Tmajetky::MajPoPorostechMN()
{
    // Uses the remembered list first. Otherwise it takes the first child list, and failing that it
    // creates one and adds it as a child. It therefore never returns null, and the choice is
    // remembered for later calls.
    if (auto* s = dynamic_cast<TMajPoPorostechMN*>(FMajPoPorostechMN.Ziskej()))
        return s;
    TMajPoPorostechMN* found = nullptr;
    for (TElement* e : Elements().Items())
        if ((found = dynamic_cast<TMajPoPorostechMN*>(e)))
            break;
    if (!found) {
        found = new TMajPoPorostechMN;
        AddElement(found);
    }
    FMajPoPorostechMN.Nastav(found);
    return found;
}

namespace {

QString JmenoSeznamuOLH(int32_t n)
{
    // E.g. 2 gives "MajPoPorostechOLH2MN", the child name under which manager 2's stands are
    // found.
    return QStringLiteral("MajPoPorostechOLH%1MN").arg(n);
}

}  // namespace

TMajPoPorostechMN* Tmajetky::BMajPoPorostechOLHMN(int32_t n)
{
    // Lookup only; null when manager n has no list yet (compare MajPoPorostechOLHMN, which creates
    // one).
    return dynamic_cast<TMajPoPorostechMN*>(FindElementName(JmenoSeznamuOLH(n)));
}

TMajPoPorostechMN* Tmajetky::MajPoPorostechOLHMN(int32_t n)
{
    if (TMajPoPorostechMN* s = BMajPoPorostechOLHMN(n))
        return s;
    auto* s = new TMajPoPorostechMN;
    s->SetName(JmenoSeznamuOLH(n));
    AddElement(s);
    return s;
}

QString Tmajetky::GetNamePorostu()
{
    TMajPoPorostechMN* s = MajPoPorostechMN();
    // Past 100 rows the list is not spelled out; a fixed text stands in its place.
    if (s->GetCount() > 100)
        return QStringLiteral("příliš mnoho");
    // The leading blank comes before space-joined designations such as "12A1 12B".
    return kMezera + s->ZaSebouStr(QStringLiteral("ODD_DIL_POR"), QStringLiteral(" "));
}

QString Tmajetky::GetNamePorostuOLH(int32_t n)
{
    // No list gives an empty text without the leading blank, unlike a present but empty list.
    TMajPoPorostechMN* s = BMajPoPorostechOLHMN(n);
    if (!s)
        return QString();
    return kMezera + s->ZaSebouStr(QStringLiteral("ODD_DIL_POR"), QStringLiteral(" "));
}

void Tmajetky::SetNamePorostuOLH(int32_t n, const QString& value)
{
    // Compared against the text including its leading blank, so an untrimmed copy of the current
    // value is a no-op.
    if (value == GetNamePorostuOLH(n))
        return;
    const QString novy = value.trimmed();

    // Stands are never taken off a forest manager here: every stand of the
    // current text must stay among the items of the new one.
    const QStringList nove = novy.split(kMezera, Qt::SkipEmptyParts);
    // Every stand already listed must still appear in the new text, or the whole edit is refused.
    // Stands leave a manager only by being written to another one (see the loop at the end).
    const QStringList stare = GetNamePorostuOLH(n).trimmed().split(kMezera, Qt::SkipEmptyParts);
    for (const QString& item : stare)
        if (!nove.contains(item)) {
            lhp::UI().ShowMessage(QStringLiteral(
                "V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k novému OLH. "
                "Oddělujte mezerou."));
            return;
        }

    // Split on single blanks, so two blanks in a row give an empty item, which RozeberOznaceni
    // rejects for lacking a compartment number.
    const QStringList items = novy.isEmpty() ? QStringList() : novy.split(kMezera);
    std::vector<TOznaceniPorostu> porosty;
    for (const QString& item : items) {
        QString chyba;
        const std::optional<TOznaceniPorostu> o = RozeberOznaceni(item, chyba);
        // The first malformed item stops the edit before anything is changed.
        if (!o) {
            lhp::UI().ShowMessage(QStringLiteral("Chyba při vkládání porostu u OLH%1:").arg(n)
                                  + Uvozene(chyba));
            return;
        }
        // A stand not in the owner's list is only reported; it stays in porosty and is skipped at
        // the lookup below.
        if (!PorostVSeznamu(MajPoPorostechMN(), o->odd, o->dil, o->por, o->psk))
            lhp::UI().ShowMessage(QStringLiteral(" Porost ") + Uvozene(item)
                                  + QStringLiteral(" nepatří majiteli."));
        porosty.push_back(*o);
    }

    // Created here even when the text has no items.
    TMajPoPorostechMN* seznam = MajPoPorostechOLHMN(n);
    for (const TOznaceniPorostu& o : porosty) {
        // Stands already listed for this manager are left as they are.
        if (PorostVSeznamu(seznam, o.odd, o.dil, o.por, o.psk))
            continue;
        TMajPoPorostech* radek = PorostVSeznamu(MajPoPorostechMN(), o.odd, o.dil, o.por, o.psk);
        if (!radek)
            continue;
        // The row object from the owner's list itself is added, not a new row.
        seznam->AddElement(radek);
        // Moving a stand: it is taken off the other two managers' lists, so each stand ends up
        // with at most one of managers 1 to 3.
        for (int32_t jiny = 1; jiny <= 3; ++jiny) {
            if (jiny == n)
                continue;
            TMajPoPorostechMN* druhy = BMajPoPorostechOLHMN(jiny);
            // The same row may stand there once per addition.
            while (druhy && druhy->IndexOf(radek) >= 0)
                druhy->RemoveElement(radek);
        }
    }
}

// ---- TmajetkyMN ----

void TmajetkyMN::DeclareProperties(PropertyTableBuilder& p)
{
    // Not read anywhere in this code; it is only stored and loaded as a property.
    p.Add("TridenoPodle", TypeInfos::String).Field<&TmajetkyMN::FTridenoPodle>();
}

LHP_IMPLEMENT_CLASS(TmajetkyMN, TLesniMnozina, "LesCisOr", &TmajetkyMN::DeclareProperties)

TmajetkyMN::TmajetkyMN() : TLesniMnozina(Tmajetky::StaticClass(), QStringLiteral("CiMaj"))
{
}

// Both kind and code are compared after trimming on both sides; the last match wins, and null
// means none.
Tmajetky* TmajetkyMN::NajdiMAJ_DRUH_MAJ_KOD(const QString& vMAJ_DRUH, const QString& vMAJ_KOD)
{
    const QString druh = vMAJ_DRUH.trimmed();
    const QString kod = vMAJ_KOD.trimmed();
    Tmajetky* result = nullptr;
    for (TElement* e : Elements().Items())
        if (auto* m = dynamic_cast<Tmajetky*>(e))
            if (m->GetMAJ_DRUH_C().trimmed() == druh && m->GetMAJ_KOD_C().trimmed() == kod)
                result = m;
    return result;
}

// A new kind and code pair is added. For an existing pair only the forest manager text is merged:
// equal texts after OdstranMezery change nothing, an empty existing text takes the incoming one,
// and two different non-empty texts become "Více OLH". An empty incoming text changes nothing. The
// duplicate passed in is not added.
void TmajetkyMN::kdyzNeniMAJ_DRUH_MAJ_KODTakPridej(Tmajetky* VMajetky)
{
    if (!VMajetky)
        return;
    Tmajetky* m = NajdiMAJ_DRUH_MAJ_KOD(VMajetky->GetMAJ_DRUH_C(), VMajetky->GetMAJ_KOD_C());
    if (!m) {
        AddElement(VMajetky);
        return;
    }
    const QString jeho = VMajetky->GetODB_SPR_C();
    const QString nas = m->GetODB_SPR_C();
    if (OdstranMezery(jeho) == OdstranMezery(nas))
        return;
    if (nas.isEmpty())
        m->SetText(TMajetekText::ODB_SPR_C, jeho);
    else if (!jeho.isEmpty())
        m->SetText(TMajetekText::ODB_SPR_C, QStringLiteral("Více OLH"));
}

QString TmajetkyMN::OLH_DLE_MAJ(const QString& vMAJ_DRUH, const QString& vMAJ_KOD, int32_t VOdd,
                                const QString& VDIL, const QString& VPOR, const QString& VPSK)
{
    Tmajetky* m = NajdiMAJ_DRUH_MAJ_KOD(vMAJ_DRUH, vMAJ_KOD);
    if (!m)
        return QString();
    // The owner's general manager text is the default.
    QString result = m->GetODB_SPR_C();
    const TMajetekText olh[] = {TMajetekText::OLH1_C, TMajetekText::OLH2_C, TMajetekText::OLH3_C};
    // A stand found in a manager's list overrides the default with that manager's name. With
    // managers checked 1 to 3, the highest matching number wins, e.g. a stand listed for 1 and 3
    // gives OLH3_C.
    for (int32_t n = 1; n <= 3; ++n)
        if (PorostVSeznamu(m->BMajPoPorostechOLHMN(n), VOdd, VDIL, VPOR, VPSK))
            result = m->Text(olh[n - 1]);
    return result;
}

// Searches the stand lists of all owners. The stand group is compared exactly, without
// OdstranMezery, unlike NajdiPorost. The last match overall wins, and majetek is its owner, or
// null together with the result.
TMajPoPorostech* TmajetkyMN::NajdiMajPoPorostechDleODD_DIL_POR_PSK(int32_t VOdd, const QString& VDIL,
                                                                  const QString& VPOR,
                                                                  const QString& VPSK,
                                                                  Tmajetky*& majetek)
{
    TMajPoPorostech* result = nullptr;
    majetek = nullptr;
    for (TElement* e : Elements().Items()) {
        auto* m = dynamic_cast<Tmajetky*>(e);
        if (!m)
            continue;
        // MajPoPorostechMN creates an empty list for an owner that has none, so this search adds
        // children.
        for (TElement* r : m->MajPoPorostechMN()->Elements().Items())
            if (auto* radek = dynamic_cast<TMajPoPorostech*>(r))
                if (radek->FODD == VOdd && radek->FDIL == VDIL && radek->FPOR == VPOR
                    && radek->FPSK == VPSK) {
                    result = radek;
                    majetek = m;
                }
    }
    return result;
}

// ---- owner-dependent changes of designation ----

void TTransforDleMajitele::DeclareProperties(PropertyTableBuilder& p)
{
    using T = TTransforDleMajitele;
    p.Add("ODD", TypeInfos::Integer).Field<&T::FODD>();
    p.Add("DIL", TypeInfos::String).Field<&T::FDIL>();
    p.Add("POR", TypeInfos::String).Field<&T::FPOR>();
    p.Add("PSK", TypeInfos::String).Field<&T::FPSK>();
    p.Add("MAJ_DRUH", TypeInfos::Integer).Field<&T::FMAJ_DRUH>();
    p.Add("MAJ_KOD", TypeInfos::String).Field<&T::FMAJ_KOD>();
    p.Add("Zmena_nazev", TypeInfos::String).Read<&T::GetZmena_nazev>().Write<&T::SetZmena_nazev>();
    p.Add("celeOzn", TypeInfos::String).Read<&T::GetceleOzn>().NotStored();
    p.Add("OddDilPor", TypeInfos::String).Read<&T::GetOddDilPor>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTransforDleMajitele, TObecnyLesniPrvek, "LesCisOr",
                    &TTransforDleMajitele::DeclareProperties)
LHP_IMPLEMENT_CLASS(TTransforDleMajiteleMN, TLesniMnozina, "LesCisOr", nullptr)

QString TTransforDleMajitele::GetOddDilPor() const
{
    // An Integer sum: it wraps at 32 bits, without undefined behaviour.
    return QString::number(static_cast<int32_t>(static_cast<uint32_t>(FODD) + 10000u)) + FDIL + FPOR;
}

QString TTransforDleMajitele::GetceleOzn() const
{
    // E.g. kind 1, code "A", stand 12 "A" "" "1" gives M_DR:1M_KD:A por:"12A1" Zm: followed by the
    // change name.
    return QStringLiteral("M_DR:") + QString::number(FMAJ_DRUH) + QStringLiteral("M_KD:") + FMAJ_KOD
           + QStringLiteral(" por:") + kUvozovka + QString::number(FODD) + FDIL + FPOR + FPSK + kUvozovka
           + QStringLiteral(" Zm:") + GetZmena_nazev();
}

TTransforDleMajiteleMN::TTransforDleMajiteleMN()
    : TLesniMnozina(TTransforDleMajitele::StaticClass(), QStringLiteral("Transf"))
{
}

void TTransforDleMajiteleMN::vypisSeDoMema(QStringList& memo)
{
    // A count line comes first, then one line per element. An element that is not a
    // TTransforDleMajitele writes nothing but still uses up its index.
    memo << QStringLiteral("pocet TTransforDleMajiteleMN =") + QString::number(GetCount());
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* t = dynamic_cast<TTransforDleMajitele*>(Get(i)))
            memo << QString::number(i) + QLatin1Char('.') + t->GetceleOzn();
}
