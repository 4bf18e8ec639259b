// Fill-ins from the separate per-stand tables of the management-set
// database: the ladder of key ranges that finds the rows of an area element
// or a stand (element, stand, sub-compartment, compartment, general), the
// joins and text collectors over it, the nature-protection codes and texts
// of an element, the categories and special statuses of a stand, the
// dispatch between the separate tables and the combined one, and the notes
// added by property.
//
// The narrowing, join and collector leave their last range applied for the
// caller; every fill-in cancels its range before it returns. Table errors
// other than the element level's failed range reach the caller.
#include "model/E_LesOdd.h"

#include "forest_base/Lescisel.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"

#include <functional>

namespace {

using S = TSeznamFasady;

// The levels run from one element's own rows out to the rows that carry no designation at all; the
// order of the two ladder arrays below, not this enum, decides the search order.
enum class Uroven { Prvek, Porost, Dilec, Oddeleni, Obecne };

// The designations of an element's rows at one level.
struct Klic {
    // Levels above the element leave their lower designations at these defaults (0 and empty
    // strings), so a range only matches rows stored with those parts empty.
    int32_t odd = 0;
    QString dil, por, psk;
};

// Designations of the stand that owns an element; a part stays 0 or empty when its owner is
// missing.
struct Adresa {
    int32_t odd = 0;
    QString dil, por;
};

// A null stand gives the all-default address. A stand without a sub-compartment gets an empty DIL
// and ODD 0. A sub-compartment without a compartment gets ODD 0.
Adresa AdresaPorostu(TPorost* porost)
{
    Adresa a;
    if (!porost)
        return a;
    a.por = porost->FPOR;
    if (TDilec* dil = porost->OwnerDilec()) {
        a.dil = dil->FDIL;
        if (TOddeleni* odd = dil->OwnerOddeleni())
            a.odd = odd->FODD;
    }
    return a;
}

// Blanks every designation below the level. For example, with ODD 12, DIL "A", POR "1", Dilec
// gives {12, "A", "", ""}. Obecne falls out of the switch and returns the all-default key.
Klic KlicUrovne(const Adresa& a, const QString& psk, Uroven u)
{
    switch (u) {
    case Uroven::Prvek: return {a.odd, a.dil, a.por, psk};
    case Uroven::Porost: return {a.odd, a.dil, a.por, {}};
    case Uroven::Dilec: return {a.odd, a.dil, {}, {}};
    case Uroven::Oddeleni: return {a.odd, {}, {}, {}};
    case Uroven::Obecne: break;
    }
    return {};
}

// The element ladder starts at the element's own PSKBzlJP rows. The stand ladder starts one level
// wider, because a stand has no such key.
constexpr Uroven kUrovnePrvku[] = {Uroven::Prvek, Uroven::Porost, Uroven::Dilec, Uroven::Oddeleni, Uroven::Obecne};
constexpr Uroven kUrovnePorostu[] = {Uroven::Porost, Uroven::Dilec, Uroven::Oddeleni, Uroven::Obecne};

// Writes into whichever range buffer SetRangeStart or SetRangeEnd last selected. PSKBzlJP is left
// untouched when sPsk is false.
void NastavKlic(TMujTFDQueryTTable& t, const Klic& k, bool sPsk, const QString& id)
{
    t->FieldByName(QStringLiteral("ODDELENI")).SetAsInteger(k.odd);
    t->FieldByName(QStringLiteral("DILEC")).SetAsString(k.dil);
    t->FieldByName(QStringLiteral("POROST")).SetAsString(k.por);
    if (sPsk)
        t->FieldByName(QStringLiteral("PSKBzlJP")).SetAsString(k.psk);
    t->FieldByName(QStringLiteral("ID")).SetAsString(id);
}

// The range of one level. The element ladder ends a small-integer ID at
// 30999; the stand-wide ladder lets the field's range error reach the
// caller. Answers whether the range holds a row.
bool Zuz(TMujTFDQueryTTable& t, const Klic& k, bool sPsk, bool zalozniKonec, bool hlasitChybu)
{
    // Both range ends use the same key fields and differ only in ID ("-1" to "99999"), so the
    // range covers every ID stored under that key.
    t.SetRangeStart();
    NastavKlic(t, k, sPsk, QStringLiteral("-1"));
    t.SetRangeEnd();
    if (zalozniKonec) {
        try {
            NastavKlic(t, k, sPsk, QStringLiteral("99999"));
        } catch (const EDatabaseError&) {
            t->FieldByName(QStringLiteral("ID")).SetAsString(QStringLiteral("30999"));
        }
    } else {
        NastavKlic(t, k, sPsk, QStringLiteral("99999"));
    }
    // Only the element level passes true. A failed ApplyRange then shows a message and the code
    // goes on to First() on whatever view the table still has.
    if (hlasitChybu) {
        try {
            t.ApplyRange();
        } catch (const Exception&) {
            lhp::UI().ShowMessage(QStringLiteral("Tabulka :") + t.TableName() + QStringLiteral(" chyba při ApplyRange"));
        }
    } else {
        t.ApplyRange();
    }
    t->First();
    // True when the view has at least one row; the cursor is left on that first row for the caller
    // to read.
    return !t->Eof();
}

bool ZuzPrvek(TMujTFDQueryTTable& t, const Adresa& a, const QString& psk, Uroven u)
{
    // Every element-ladder level writes PSKBzlJP and may fall back to the lower ID end.
    return Zuz(t, KlicUrovne(a, psk, u), true, true, u == Uroven::Prvek);
}

bool ZuzPorost(TMujTFDQueryTTable& t, const Adresa& a, Uroven u)
{
    // Writes no PSKBzlJP and has no ID fallback or message, so any table error here propagates.
    return Zuz(t, KlicUrovne(a, {}, u), false, false, false);
}

// The first level of the element ladder that holds rows; the table stays
// narrowed to it (to the empty general range when none does).
bool NajdiPrvek(TMujTFDQueryTTable& t, const Adresa& a, const QString& psk, Uroven* nalezena = nullptr)
{
    // Stops at the first level with rows. For example, an element with no rows of its own and none
    // for its stand, but rows for its sub-compartment, returns true with *nalezena = Dilec, and
    // the cursor sits on the first sub-compartment row.
    for (Uroven u : kUrovnePrvku)
        if (ZuzPrvek(t, a, psk, u)) {
            if (nalezena)
                *nalezena = u;
            return true;
        }
    return false;
}

// Same search as NajdiPrvek over the four stand levels, but it does not report which level
// matched.
bool NajdiPorost(TMujTFDQueryTTable& t, const Adresa& a)
{
    for (Uroven u : kUrovnePorostu)
        if (ZuzPorost(t, a, u))
            return true;
    return false;
}

// The field of every row of the narrowed view, joined with "/".
QString SpojRadky(TMujTFDQueryTTable& t, const QString& pole)
{
    // Empty values are kept, so rows "1", "" and "3" give "1//3". An empty view gives an empty
    // string.
    QStringList hodnoty;
    for (t->First(); !t->Eof(); t->Next())
        hodnoty << t->FieldByName(pole).AsString();
    return hodnoty.join(QLatin1Char('/'));
}

// Unlike NajdiPrvek, this visits every given level and keeps collecting after a match. With rows
// "1" and "2" at the element level and "5" at the compartment level, the result is "1/2/5".
// Repeated values are kept. chop drops the final '/' and leaves an empty result empty.
template <class Zuzeni>
QString SpojVse(TMujTFDQueryTTable& t, const QString& pole, Zuzeni zuz, std::initializer_list<Uroven> urovne)
{
    QString vysledek;
    for (Uroven u : urovne) {
        zuz(u);
        for (t->First(); !t->Eof(); t->Next())
            vysledek += t->FieldByName(pole).AsString() + QLatin1Char('/');
    }
    vysledek.chop(1);
    return vysledek;
}

// Both strings go through OdstranMezery first, so "1 a" counts as held in "x1a".
bool ObsahujeBezMezer(const QString& text, const QString& cast)
{
    return OdstranMezery(text).contains(OdstranMezery(cast));
}

// Appends " " + TEXT of every row of the narrowed view that the text, blanks
// removed, does not hold yet. An empty TEXT is never held: it adds a blank.
void SberTextu(TMujTFDQueryTTable& t, QString& text)
{
    // The held test recomputes the blank-free text on every row, so a row that repeats one
    // appended earlier in the same pass is skipped.
    for (t->First(); !t->Eof(); t->Next()) {
        const QString radek = t->FieldByName(QStringLiteral("TEXT")).AsString();
        const QString bez = OdstranMezery(radek);
        if (bez.isEmpty() || !OdstranMezery(text).contains(bez))
            text += QLatin1Char(' ') + radek;
    }
}

// Applies all four stand levels in turn and ignores whether each found rows; an empty view adds
// nothing. The general range is left applied.
void SberPorostu(TMujTFDQueryTTable& t, const Adresa& a, QString& text)
{
    for (Uroven u : kUrovnePorostu) {
        ZuzPorost(t, a, u);
        SberTextu(t, text);
    }
}

// Looks only at the element's own rows; the wider levels are left to the stand collector.
void SberPrvku(TMujTFDQueryTTable& t, const Adresa& a, const QString& psk, QString& text)
{
    ZuzPrvek(t, a, psk, Uroven::Prvek);
    SberTextu(t, text);
}

// Appends TEXT + " " of the view's rows that are not empty and not held yet
// (blank-free test); true when something was appended.
bool PridejNeobsazene(TMujTFDQueryTTable& t, QString& text, bool jenPrvni)
{
    // Unlike SberTextu, the text goes before its blank, and empty rows are skipped rather than
    // appended.
    bool pridano = false;
    for (t->First(); !t->Eof(); t->Next()) {
        const QString radek = t->FieldByName(QStringLiteral("TEXT")).AsString();
        if (!radek.isEmpty() && !ObsahujeBezMezer(text, radek)) {
            text += radek + QLatin1Char(' ');
            pridano = true;
        }
        // With jenPrvni the loop ends after the first row, whether or not that row was appended.
        if (jenPrvni)
            break;
    }
    return pridano;
}

// Throws when the element has no code list or the list yields no table. The table is opened when
// inactive and is never closed here.
TMujTFDQueryTTable Tabulka(TObecnyLesniPrvek* prvek, S seznam)
{
    tciselnik* c = prvek->GetCiselnik();
    TMujTFDQueryTTable t = c ? c->Seznam(seznam) : TMujTFDQueryTTable();
    if (!t)
        throw Exception(QStringLiteral("Chybí tabulka porostů"));
    if (!t->Active())
        t->Open();
    return t;
}

// One single-valued code: the table it comes from, its column, and the member that receives it.
struct JednoduchyKod {
    S tabulka;
    const char* pole;
    int32_t TLesniPlosnyPrvek::*kod;
};

}  // namespace

// ---- the ladder on one element ----

QString TLesniPlosnyPrvek::KlicVTabulcePorostu()
{
    // The element's value in the PSKBzlJP column. A stand group uses its designation without
    // blanks; non-stocked land, other land and other areas use their number. Any other type gives
    // an empty key.
    if (auto* s = dynamic_cast<TPorostniSkupina*>(this))
        return OdstranMezery(s->FPSK);
    if (auto* b = dynamic_cast<TBezlesi*>(this))
        return QString::number(b->FBZL);
    if (auto* j = dynamic_cast<TJinyPozemek*>(this))
        return QString::number(j->FJP);
    if (auto* o = dynamic_cast<TOstatni*>(this))
        return QString::number(o->FOP);
    return QString();
}

void TLesniPlosnyPrvek::najdiVtabulcePoSkupinu(TMujTFDQueryTTable TableV, bool& NecoSeNaslo)
{
    // Also true when only the general level holds rows; the table stays narrowed to the level
    // found.
    NecoSeNaslo = NajdiPrvek(TableV, AdresaPorostu(OwnerPorost()), KlicVTabulcePorostu());
}

QString TLesniPlosnyPrvek::najdiVtabulcePoSkupinuSamostatneSLomitkama(TMujTFDQueryTTable TableV,
                                                                      const QString& JmenoPole)
{
    const Adresa a = AdresaPorostu(OwnerPorost());
    const QString psk = KlicVTabulcePorostu();
    // The element's address and key are computed once and captured, so every level in the lambda
    // narrows with the same values.
    return SpojVse(TableV, JmenoPole, [&](Uroven u) { ZuzPrvek(TableV, a, psk, u); },
                   {Uroven::Prvek, Uroven::Porost, Uroven::Dilec, Uroven::Oddeleni, Uroven::Obecne});
}

// ---- single and multi-valued codes ----

namespace {

// The fill-in wrappers below index this array by position (0 PO to 3 SCHU), so its order must not
// change.
const JednoduchyKod kJednoducheKody[] = {
    {S::TB_PorPO, "PO_KOD", &TLesniPlosnyPrvek::FPO_KOD},
    {S::TB_PorPP, "PP_KOD", &TLesniPlosnyPrvek::FPP_KOD},
    {S::TB_PorPR, "PR_KOD", &TLesniPlosnyPrvek::FPR_KOD},
    {S::TB_PorSCHU, "SCHU_KOD", &TLesniPlosnyPrvek::FSCHU_KOD},
};

}  // namespace

void TLesniPlosnyPrvek::DoplnJednoduchyKod(int i)
{
    const JednoduchyKod& d = kJednoducheKody[i];
    TMujTFDQueryTTable t = Tabulka(this, d.tabulka);
    // The old value is kept so the edit flag is raised only on a real change.
    const int32_t puvodni = this->*d.kod;
    bool nalezeno = false;
    najdiVtabulcePoSkupinu(t, nalezeno);
    // Read from the first row of the first level with rows. When nothing is found the code is
    // reset to 0, not kept.
    this->*d.kod = nalezeno ? t->FieldByName(QLatin1String(d.pole)).AsInteger() : 0;
    t.CancelRange();
    if (this->*d.kod != puvodni)
        SetBylEditovan(true);
}

void TLesniPlosnyPrvek::DoplnPODlePor(bool) { DoplnJednoduchyKod(0); }
void TLesniPlosnyPrvek::DoplnPPDlePor(bool) { DoplnJednoduchyKod(1); }
void TLesniPlosnyPrvek::DoplnPRDlePor(bool) { DoplnJednoduchyKod(2); }
void TLesniPlosnyPrvek::DoplnSCHUDlePor(bool) { DoplnJednoduchyKod(3); }

void TLesniPlosnyPrvek::DoplnKodSeZonou(bool np)
{
    TMujTFDQueryTTable t = Tabulka(this, np ? S::TB_PorNP : S::TB_PorCHKO);
    int32_t& kod = np ? FNP_KOD : FCHKO_KOD;
    int32_t& zona = np ? FNP_Z_KOD : FCHKO_Z_KOD;
    // Packs code and zone into one number for a single comparison. For example, code 3 and zone 2
    // give 302.
    const long long puvodni = kod * 100LL + zona;
    bool nalezeno = false;
    najdiVtabulcePoSkupinu(t, nalezeno);
    // Code and zone are both read from the current row of the same level.
    kod = nalezeno ? t->FieldByName(QLatin1String(np ? "NP_KOD" : "CHKO_KOD")).AsInteger() : 0;
    zona = nalezeno ? t->FieldByName(QLatin1String(np ? "NP_Z_KOD" : "CHKO_Z_KOD")).AsInteger() : 0;
    t.CancelRange();
    if (kod * 100LL + zona != puvodni)
        SetBylEditovan(true);
}

void TLesniPlosnyPrvek::DoplnNPDlePor(bool) { DoplnKodSeZonou(true); }
void TLesniPlosnyPrvek::DoplnCHKODlePor(bool) { DoplnKodSeZonou(false); }

// cti and pis read and write the member's slash-joined list. With celOdd the list spans every
// level. Otherwise it comes from all rows of the first level that has any. Finding nothing writes
// an empty string and clears any earlier list.
void TLesniPlosnyPrvek::DoplnNasobnyKod(S seznam, const QString& pole, bool celOdd, QString (TLesniPlosnyPrvek::*cti)(),
                                        void (TLesniPlosnyPrvek::*pis)(const QString&))
{
    TMujTFDQueryTTable t = Tabulka(this, seznam);
    const QString puvodni = (this->*cti)();
    QString novy;
    if (celOdd) {
        novy = najdiVtabulcePoSkupinuSamostatneSLomitkama(t, pole);
    } else {
        bool nalezeno = false;
        najdiVtabulcePoSkupinu(t, nalezeno);
        if (nalezeno)
            novy = SpojRadky(t, pole);
    }
    (this->*pis)(novy);
    t.CancelRange();
    // The comparison uses the value read back through cti after pis has written it.
    if ((this->*cti)() != puvodni)
        SetBylEditovan(true);
}

void TLesniPlosnyPrvek::DoplnEVLDlePor(bool, bool celOdd)
{
    DoplnNasobnyKod(S::TB_PorEVL, QStringLiteral("EVL_KOD"), celOdd, &TLesniPlosnyPrvek::GetEVL_KODLom,
                    &TLesniPlosnyPrvek::SetEVL_KODLom);
}
void TLesniPlosnyPrvek::DoplnNPPDlePor(bool, bool celOdd)
{
    DoplnNasobnyKod(S::TB_PorNPP, QStringLiteral("NPP_KOD"), celOdd, &TLesniPlosnyPrvek::GetNPP_KODLom,
                    &TLesniPlosnyPrvek::SetNPP_KODLom);
}
void TLesniPlosnyPrvek::DoplnNPRDlePor(bool, bool celOdd)
{
    DoplnNasobnyKod(S::TB_PorNPR, QStringLiteral("NPR_KOD"), celOdd, &TLesniPlosnyPrvek::GetNPR_KODLom,
                    &TLesniPlosnyPrvek::SetNPR_KODLom);
}

// ---- texts ----

void TLesniPlosnyPrvek::DoplnTextJednoduchy(S seznam)
{
    TMujTFDQueryTTable t = Tabulka(this, seznam);
    bool nalezeno = false;
    najdiVtabulcePoSkupinu(t, nalezeno);
    // Only the first row of the first level with rows is used.
    const QString text = nalezeno ? t->FieldByName(QStringLiteral("TEXT")).AsString() : QString();
    if (!text.isEmpty()) {
        TPorost* porost = OwnerPorost();
        // Rows above the element level carry an empty PSKBzlJP, so such a text belongs to the
        // stand's text. A row with a key goes to the stand group's own text. For any other element
        // type, that text is dropped.
        if (t->FieldByName(QStringLiteral("PSKBzlJP")).AsString().isEmpty()) {
            if (porost) {
                QString por = porost->GetPOR_TEXT_Vse();
                if (!ObsahujeBezMezer(por, text)) {
                    porost->SetPOR_TEXT_Vse(por + text + QLatin1Char(' '));
                    porost->SetBylEditovan(true);
                }
            }
        } else if (auto* s = dynamic_cast<TPorostniSkupina*>(this)) {
            if (!ObsahujeBezMezer(s->FPSK_TEXT, text))
                s->FPSK_TEXT += text + QLatin1Char(' ');
        }
    }
    t.CancelRange();
}

void TLesniPlosnyPrvek::DoplnPODlePorTEXT() { DoplnTextJednoduchy(S::TB_PorPO); }
void TLesniPlosnyPrvek::DoplnPPDlePorTEXT() { DoplnTextJednoduchy(S::TB_PorPP); }
void TLesniPlosnyPrvek::DoplnPRDlePorTEXT() { DoplnTextJednoduchy(S::TB_PorPR); }
void TLesniPlosnyPrvek::DoplnSCHUDlePorTEXT() { DoplnTextJednoduchy(S::TB_PorSCHU); }
void TLesniPlosnyPrvek::DoplnNPDlePorTEXT() { DoplnTextJednoduchy(S::TB_PorNP); }
void TLesniPlosnyPrvek::DoplnCHKODlePorTEXT() { DoplnTextJednoduchy(S::TB_PorCHKO); }

void TLesniPlosnyPrvek::DoplnTextNasobny(S seznam, bool celOdd)
{
    TMujTFDQueryTTable t = Tabulka(this, seznam);
    // A missing stand skips the stand text, but a stand group still collects its own rows.
    TPorost* porost = OwnerPorost();
    const Adresa a = AdresaPorostu(porost);
    auto* skupina = dynamic_cast<TPorostniSkupina*>(this);
    // With celOdd, the stand text gathers from every stand level, while the group text gathers
    // only from the element's own rows.
    if (celOdd) {
        if (porost) {
            const QString puvodni = porost->GetPOR_TEXT_Vse();
            QString text = puvodni;
            SberPorostu(t, a, text);
            if (text != puvodni) {
                porost->SetPOR_TEXT_Vse(text);
                porost->SetBylEditovan(true);
            }
        }
        if (skupina) {
            QString text = skupina->FPSK_TEXT;
            SberPrvku(t, a, KlicVTabulcePorostu(), text);
            if (text != skupina->FPSK_TEXT) {
                skupina->FPSK_TEXT = text;
                skupina->SetBylEditovan(true);
            }
        }
    } else {
        // The initial value is read only when NajdiPrvek succeeds, which overwrites it.
        Uroven u = Uroven::Obecne;
        if (NajdiPrvek(t, a, KlicVTabulcePorostu(), &u)) {
            // Rows from a wider level go to the stand text; only element-level rows go to the
            // group text.
            if (u != Uroven::Prvek) {
                if (porost) {
                    QString text = porost->GetPOR_TEXT_Vse();
                    PridejNeobsazene(t, text, false);
                    porost->SetPOR_TEXT_Vse(text);
                    porost->SetBylEditovan(true);
                }
            } else if (skupina) {
                if (PridejNeobsazene(t, skupina->FPSK_TEXT, false))
                    skupina->SetBylEditovan(true);
            }
        }
    }
    t.CancelRange();
}

void TLesniPlosnyPrvek::DoplnEVLDlePorTEXT(bool celOdd) { DoplnTextNasobny(S::TB_PorEVL, celOdd); }
void TLesniPlosnyPrvek::DoplnNPPDlePorTEXT(bool celOdd) { DoplnTextNasobny(S::TB_PorNPP, celOdd); }
void TLesniPlosnyPrvek::DoplnNPRDlePorTEXT(bool celOdd) { DoplnTextNasobny(S::TB_PorNPR, celOdd); }

// ---- dispatch ----

void TLesniPlosnyPrvek::DoplnOchrPrirDleKategPor(bool PtatSePriZmene)
{
    // The session flag chooses between the separate per-code tables (version 2) and the other
    // fill-in.
    if (lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek)
        DoplnOchrPrirDleKategPor2(PtatSePriZmene);
    else
        DoplnOchrPrirDleKategPor1(PtatSePriZmene);
}

void TLesniPlosnyPrvek::DoplnOchrPrirDleKategPor2(bool PtatSePriZmene)
{
    // CelOddZahrn affects only the three multi-valued codes; the single-valued codes always take
    // the first level found.
    const bool celOdd = lhp::ModelSession().CelOddZahrn;
    DoplnPODlePor(PtatSePriZmene);
    DoplnPPDlePor(PtatSePriZmene);
    DoplnPRDlePor(PtatSePriZmene);
    DoplnNPPDlePor(PtatSePriZmene, celOdd);
    DoplnNPRDlePor(PtatSePriZmene, celOdd);
    DoplnEVLDlePor(PtatSePriZmene, celOdd);
    DoplnSCHUDlePor(PtatSePriZmene);
    DoplnNPDlePor(PtatSePriZmene);
    DoplnCHKODlePor(PtatSePriZmene);
}

void TLesniPlosnyPrvek::DoplnOchrPrirText()
{
    // The same session setting decides, for each multi-valued text, whether every level or only
    // the first one found is collected.
    const bool celOdd = lhp::ModelSession().CelOddZahrn;
    DoplnPODlePorTEXT();
    DoplnPPDlePorTEXT();
    DoplnPRDlePorTEXT();
    DoplnSCHUDlePorTEXT();
    DoplnNPDlePorTEXT();
    DoplnCHKODlePorTEXT();
    DoplnEVLDlePorTEXT(celOdd);
    DoplnNPPDlePorTEXT(celOdd);
    DoplnNPRDlePorTEXT(celOdd);
}

void TLesniPlosnyPrvek::DoplnPoznamkuDleKategPor()
{
    if (lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek)
        DoplnOchrPrirText();
    else
        DoplnPoznamkuDleKategPor1();
}

// ---- stands ----

namespace {

// With seSkupinami, stand groups come first; then non-stocked land, other land and other areas, in
// that order. Each set member is cast to TLesniPlosnyPrvek without a check.
template <class Akce>
void ProPlosnePrvkyPorostu(TPorost* porost, bool seSkupinami, Akce akce)
{
    std::vector<TLesniMnozina*> mnoziny;
    if (seSkupinami)
        mnoziny.push_back(porost->GetPorostniSkupinaMN());
    mnoziny.push_back(porost->GetBezlesiMN());
    mnoziny.push_back(porost->GetJinyPozemekMN());
    mnoziny.push_back(porost->GetOstatniMN());
    for (TLesniMnozina* mn : mnoziny)
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            akce(static_cast<TLesniPlosnyPrvek*>(mn->Get(i)));
}

}  // namespace

// The stand-level counterpart of the element's code fill-in: it never writes PSKBzlJP and starts
// at the stand level.
QString TPorost::KodyDlePor(TSeznamFasady seznam, const QString& pole, bool celOdd)
{
    TMujTFDQueryTTable t = Tabulka(this, seznam);
    const Adresa a = AdresaPorostu(this);
    QString vysledek;
    if (celOdd)
        vysledek = SpojVse(t, pole, [&](Uroven u) { ZuzPorost(t, a, u); },
                           {Uroven::Porost, Uroven::Dilec, Uroven::Oddeleni, Uroven::Obecne});
    else if (NajdiPorost(t, a))
        vysledek = SpojRadky(t, pole);
    t.CancelRange();
    return vysledek;
}

QString TPorost::KTGDlePor(bool celOdd)
{
    const QString k = KodyDlePor(S::TB_PorKtg, QStringLiteral("KTG"), celOdd);
    // No category found at any level gives "10" rather than an empty string.
    return k.isEmpty() ? QStringLiteral("10") : k;
}

QString TPorost::ZVLDlePor(bool celOdd)
{
    return KodyDlePor(S::TB_PorZvl, QStringLiteral("ZVL_KOD"), celOdd);
}

void TPorost::DoplnKTGDlePor(bool)
{
    const QString k = KTGDlePor(lhp::ModelSession().CelOddZahrn);
    // The new category is set only when it differs from the current one, overlap included.
    if (k != GetKategorie1MN()->GetKategorieVcetnePrekryvu())
        GetKategorie1MN()->SetNovaKategorieVcetnePrekryvu(k);
}

void TPorost::DoplnZVLDlePor(bool)
{
    const QString z = ZVLDlePor(lhp::ModelSession().CelOddZahrn);
    if (z != GetZvlStMN()->GetZvlStVcetnePrekryvu())
        GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(z);
}

void TPorost::DoplnTextDlePor(TSeznamFasady seznam)
{
    TMujTFDQueryTTable t = Tabulka(this, seznam);
    const Adresa a = AdresaPorostu(this);
    const QString puvodni = GetPOR_TEXT_Vse();
    QString text = puvodni;
    // With CelOddZahrn, texts from every stand level are appended with a leading blank
    // (SberPorostu). Otherwise only the first level with rows is used, and each text gets a
    // trailing blank.
    if (lhp::ModelSession().CelOddZahrn) {
        SberPorostu(t, a, text);
    } else if (NajdiPorost(t, a)) {
        for (t->First(); !t->Eof(); t->Next()) {
            const QString radek = t->FieldByName(QStringLiteral("TEXT")).AsString();
            const QString bez = OdstranMezery(radek);
            // An empty TEXT row is never treated as held, so it still appends a blank.
            if (bez.isEmpty() || !OdstranMezery(text).contains(bez))
                text += radek + QLatin1Char(' ');
        }
    }
    if (text != puvodni) {
        SetPOR_TEXT_Vse(text);
        SetBylEditovan(true);
    }
    t.CancelRange();
}

void TPorost::DoplnKTGDlePorText(bool) { DoplnTextDlePor(S::TB_PorKtg); }
void TPorost::DoplnZVLDlePorText(bool) { DoplnTextDlePor(S::TB_PorZvl); }

void TPorost::DoplnOchrPrir()
{
    // Every area element of the stand, stand groups included, runs the dispatching fill-in with
    // true.
    ProPlosnePrvkyPorostu(this, true, [](TLesniPlosnyPrvek* e) { e->DoplnOchrPrirDleKategPor(true); });
}

// Stand groups are left out; only the three other area sets are filled in.
void TPorost::DoplnOchrPrirJenBzlJineOst()
{
    ProPlosnePrvkyPorostu(this, false, [](TLesniPlosnyPrvek* e) { e->DoplnOchrPrirDleKategPor(true); });
}

void TPorost::DoplnOchrPrirText()
{
    ProPlosnePrvkyPorostu(this, true, [](TLesniPlosnyPrvek* e) { e->DoplnOchrPrirText(); });
}

void TPorost::DoplnPoznamkuDleKategPor()
{
    // In separate-tables mode the stand's own ZVL and then KTG texts are added before any
    // element's notes.
    if (lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek) {
        DoplnZVLDlePorText(false);
        DoplnKTGDlePorText(false);
    }
    ProPlosnePrvkyPorostu(this, true, [](TLesniPlosnyPrvek* e) { e->DoplnPoznamkuDleKategPor(); });
}

// ---- notes added by property ----

void TPorost::SetPRIDPOZN(const QString& v)
{
    // The check uses plain containment, with blanks counting, unlike the blank-free test of the
    // table fill-ins.
    const QString text = GetPOR_TEXT_Vse();
    if (!text.contains(v))
        SetPOR_TEXT_Vse(text + QLatin1Char(' ') + v);
}

void TPorostniSkupina::SetPRIDPOZN(const QString& v)
{
    // When the group text already holds v, nothing is rebuilt, NMD and DTO included.
    if (FPSK_TEXT.contains(v))
        return;
    // Rebuilt from the note text, not from FPSK_TEXT. For example, note "abc", v "x", NMD "5" and
    // an empty DTO give "abc x NMD:5".
    QString novy = GetPoznamka_Text() + QLatin1Char(' ') + v;
    const QString nmd = GetNMD_Text();
    if (!nmd.trimmed().isEmpty())
        novy += QStringLiteral(" NMD:") + nmd;
    const QString dto = GetDTO_Text();
    if (!dto.trimmed().isEmpty())
        novy += QStringLiteral(" DTO:") + dto;
    // A result of 1024 or more characters is refused with a message, and FPSK_TEXT stays
    // unchanged.
    if (novy.size() >= 1024) {
        lhp::UI().ShowMessage(QStringLiteral("Do poznámky skupiny ") + GetCeleOznaceni() + QStringLiteral(" nelze přidat."));
        return;
    }
    FPSK_TEXT = novy;
}

void TPorost::DeclareDoplnZTabulek(PropertyTableBuilder& p)
{
    // PRIDPOZN has a write accessor and no read accessor, and is marked NotStored; setting it
    // appends through SetPRIDPOZN.
    p.Add("PRIDPOZN", TypeInfos::String).Write<&TPorost::SetPRIDPOZN>().NotStored();
}

void TPorostniSkupina::DeclareDoplnZTabulek(PropertyTableBuilder& p)
{
    p.Add("PRIDPOZN", TypeInfos::String).Write<&TPorostniSkupina::SetPRIDPOZN>().NotStored();
}

QString TLesniPlosnyPrvek::GetOzn()
{
    // A stand group keeps its blanks here, while the table key has them removed.
    if (auto* s = dynamic_cast<TPorostniSkupina*>(this))
        return s->FPSK;
    return KlicVTabulcePorostu();
}

bool TZvlStMN::ObsahujeZvlSt(const QString& HlZvlSt)
{
    return HodnotaPropertyExistuje(QStringLiteral("ZVL_STATUT"), HlZvlSt);
}
