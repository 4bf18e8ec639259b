// Operations that re-address parts of a loaded compartment: the owner
// transformation (rows handed from the forest unit that say under which
// owner a stand or stand group counts), the stand letters (the first free
// one, and a new stand "-" moved in with the later letters shifted), the
// lookups of stand groups and storeys across the stands of a
// sub-compartment with the "také::" cross-reference of a group's text, and
// the merging of stand groups listed as "1a/1b/2" into the first of them.
#include "model/E_LesOdd.h"

#include "forest_base/Majetky.h"
#include "framework/Dotaz.h"
#include "framework/ForestCodes.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <vector>

namespace {

const QChar kUvozovka = QLatin1Char('"');

QString BezMezer(QString s)
{
    s.remove(QLatin1Char(' '));
    return s;
}

void Hlaska(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

TTransforDleMajitele* Radek(TTransforDleMajiteleMN* radky, int32_t i)
{
    return static_cast<TTransforDleMajitele*>(radky->Get(i));
}

void NastavVlastnika(TPorostniSkupina* skupina, const TTransforDleMajitele* radek)
{
    skupina->FMAJ_KODtransf = radek->FMAJ_KOD;
    skupina->FMAJ_DRUHtransf = radek->FMAJ_DRUH;
}

}  // namespace

// ---- owner transformation ----

void RozdelTransforDleMajiteleDoDilcu(TOddeleni* oddeleni, TTransforDleMajiteleMN* radky)
{
    // Without the session switch nothing is touched, and the compartment's transformation error
    // flag keeps whatever value it had before.
    if (!oddeleni || !radky || !lhp::ModelSession().TransformovatDleMajitele)
        return;
    oddeleni->FchybaVTransformaci = false;
    int32_t prvni = 0;
    int32_t pocet = 0;
    // The compartment's rows form one run in the handed set, located by its first index and its
    // length; a compartment with no rows changes nothing, not even through its sub-compartments.
    radky->PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyLongInt(QStringLiteral("ODD"), oddeleni->FODD,
                                                                      prvni, pocet);
    if (pocet == 0)
        return;
    // Only sub-compartments that receive a fresh set in this call are collected and processed. A
    // sub-compartment that already held a set gets these rows appended to it but is not processed
    // here.
    std::vector<TDilec*> prijemci;
    for (int32_t i = prvni; i < prvni + pocet; ++i) {
        TTransforDleMajitele* radek = Radek(radky, i);
        TDilec* dilec = oddeleni->DilecJmenem(radek->FDIL);
        // One unknown sub-compartment stops the whole compartment: no owner is written anywhere in
        // it, and the error flag stays set.
        if (!dilec) {
            Hlaska(QStringLiteral("V oddělení ") + QString::number(oddeleni->FODD) +
                   QStringLiteral("neexistuje dílec ") + kUvozovka + radek->FDIL + kUvozovka);
            oddeleni->FchybaVTransformaci = true;
            // The sets handed so far are left unapplied; they hold only
            // references to the unit's rows and would otherwise be lost
            // to memory, so they are released here.
            for (TDilec* d : prijemci) {
                if (TTransforDleMajiteleMN* m = d->GetTransforDleMajiteleMN()) {
                    d->SetTransforDleMajiteleMN(nullptr);
                    m->Free();
                }
            }
            return;
        }
        // The set is created on the first row for its sub-compartment; later rows for the same
        // sub-compartment only add to it.
        if (!dilec->GetTransforDleMajiteleMN()) {
            dilec->SetTransforDleMajiteleMN(new TTransforDleMajiteleMN);
            prijemci.push_back(dilec);
        }
        dilec->GetTransforDleMajiteleMN()->AddElement(radek);
    }
    // Each processed sub-compartment frees its own set at the end, so no set survives this loop.
    for (TDilec* dilec : prijemci) {
        bool ok = true;
        ProvedTransforDleMajiteleVDilci(dilec, ok);
    }
}

// The stand-wide rows are applied in a first pass and the group rows in a second, so a group row
// wins regardless of row order. The set is detached and freed at the end, so each set can be
// applied only once.
void ProvedTransforDleMajiteleVDilci(TDilec* dilec, bool& ok)
{
    ok = true;
    TTransforDleMajiteleMN* radky = dilec ? dilec->GetTransforDleMajiteleMN() : nullptr;
    if (!radky)
        return;
    auto chybiPorost = [dilec](const TTransforDleMajitele* radek) {
        Hlaska(QStringLiteral("V dílci ") + dilec->GetCeleOznaceni() + QStringLiteral(" chybí porost ") +
               kUvozovka + radek->FPOR + kUvozovka);
    };
    auto chybiOznaceni = [](TTransforDleMajitele* radek) {
        Hlaska(QStringLiteral("V transformaci ") + radek->GetceleOzn() +
               QStringLiteral(" chybí označení porostu."));
    };
    // Stand-wide rows first, so that a group row overrides them.
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        TTransforDleMajitele* radek = Radek(radky, i);
        // A row without a stand designation is reported in each of the two passes.
        if (radek->FPOR.trimmed().isEmpty()) {
            chybiOznaceni(radek);
            continue;
        }
        if (!radek->FPSK.trimmed().isEmpty())
            continue;
        TPorost* porost = dilec->PorostJmenem(radek->FPOR);
        if (!porost) {
            chybiPorost(radek);
            continue;
        }
        // A stand-wide row writes the owner onto every stand group of that stand.
        for (int32_t j = 0; j < porost->GetPorostniSkupinaMN()->GetCount(); ++j)
            NastavVlastnika(porost->GetIPorostniSkupina(j), radek);
    }
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        TTransforDleMajitele* radek = Radek(radky, i);
        if (radek->FPOR.trimmed().isEmpty()) {
            chybiOznaceni(radek);
            continue;
        }
        if (radek->FPSK.trimmed().isEmpty())
            continue;
        TPorost* porost = dilec->PorostJmenem(radek->FPOR);
        if (!porost) {
            chybiPorost(radek);
            continue;
        }
        if (TPorostniSkupina* skupina = porost->PorostniSkupinaJmenem(radek->FPSK))
            NastavVlastnika(skupina, radek);
        else
            Hlaska(QStringLiteral("V porostu ") + porost->GetCeleOznaceni() +
                   QStringLiteral(" chybí skupina ") + kUvozovka + radek->FPSK + kUvozovka);
    }
    // The first stand becomes the current one, but only when there were rows and the
    // sub-compartment has stands.
    if (radky->GetCount() > 0 && dilec->GetPorostMN()->GetCount() > 0)
        dilec->GetPorostMN()->SetAktualniPrvek(dilec->GetIPorost(0));
    // The set is detached before it is freed, so the sub-compartment never holds a pointer to a
    // freed set.
    dilec->SetTransforDleMajiteleMN(nullptr);
    radky->Free();
}

// ---- stand letters ----

QString TPorostMN::GetPrvniVolneOznPorostu()
{
    // Single letters are tried from "a" upward, and each is compared with the whole designation of
    // every stand. For example, with stands "a", "b" and "d" the result is "c".
    char16_t znak = u'a';
    for (;;) {
        const QString pismeno(QChar{znak});
        bool obsazeno = false;
        for (int32_t i = 0; i < GetCount() && !obsazeno; ++i)
            obsazeno = static_cast<TPorost*>(Get(i))->FPOR == pismeno;
        if (!obsazeno)
            return pismeno;
        ++znak;
    }
}

// The last stand designated "-" is moved into the given stand's place, and that stand and every
// later one move one letter on. Traced: with a, b, c, - and the stand b, the order becomes a, -,
// b, c; then "-" takes "b", the old b takes "c", and the old c takes "d".
void TPorostMN::VsunPorMinusZaPorostPosunOznaceni(TPorost* porost)
{
    TPorost* minus = nullptr;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (static_cast<TPorost*>(Get(i))->FPOR == QLatin1String("-"))
            minus = static_cast<TPorost*>(Get(i));
    if (!minus) {
        Hlaska(QStringLiteral("Není porost \"-\", který by se dal vsunout."));
        return;
    }
    // The move needs the given stand to be in the set and to be another stand than "-".
    if (!porost || porost == minus || IndexOf(porost) < 0)
        return;
    RemoveElement(minus);
    const int32_t vlozeny = IndexOf(porost);
    InsertElement(vlozeny, minus);

    QString zapamatovane;
    // Each stand is parked at "+" before its predecessor takes its letter, so no two stands ever
    // hold the same letter at the same step.
    for (int32_t i = vlozeny + 1; i < GetCount(); ++i) {
        auto* p = static_cast<TPorost*>(Get(i));
        zapamatovane = p->FPOR;
        p->SetPOR(QStringLiteral("+"));
        static_cast<TPorost*>(Get(i - 1))->SetPOR(zapamatovane);
    }
    // The last stand gets the letter after the last one handed on. A letter of two or more
    // characters has only its final character raised: "c" becomes "d".
    const QString pismeno = BezMezer(zapamatovane);
    QString dalsi = pismeno;
    if (!dalsi.isEmpty())
        dalsi[dalsi.size() - 1] = QChar(dalsi.back().unicode() + 1);
    // When the new last letter comes after "h" or "k", the user may skip it: "i" becomes "j" and
    // "l" becomes "m".
    if (pismeno == QLatin1String("h") || pismeno == QLatin1String("k")) {
        lhp::QuestionRequest dotaz;
        dotaz.caption = QStringLiteral("Dotaz na označování porostu.");
        dotaz.line1 = QStringLiteral("Označení posledního porostu vychází na ") + kUvozovka + dalsi +
                      kUvozovka + QLatin1Char('.');
        dotaz.line2 = QStringLiteral("Mám toto písmeno přeskočit?");
        dotaz.focusYes = true;
        if (DotazF1(dotaz).odpoved)
            dalsi[dalsi.size() - 1] = QChar(dalsi.back().unicode() + 1);
    }
    static_cast<TPorost*>(Get(GetCount() - 1))->SetPOR(dalsi);
    // The moved "-" stand becomes current, and every stand from its position to the end is marked
    // edited.
    SetAktualniPrvek(minus);
    for (int32_t i = vlozeny; i < GetCount(); ++i)
        static_cast<TPorost*>(Get(i))->SetBylEditovan(true);
}

// ---- lookups across the stands ----

bool TPorostMN::JeSkupinaVSeznamuTake(TPorostniSkupina* skupina, const QString& psk, bool& chyba)
{
    // The marker is searched in the lowercased text with all blanks removed. For example, "Také::
    // 1a, 2b;" becomes "také::1a,2b;", and the items are "1a" and "2b", so the group "2 B"
    // matches. `chyba` is only ever set here, never cleared, so the caller has to reset it.
    if (!skupina)
        return false;
    const QString mala = skupina->FPSK_TEXT.toLower();
    const QString text = BezMezer(mala);
    QString znacka = QStringLiteral("také::");
    qsizetype pozice = text.indexOf(znacka);
    if (pozice < 0) {
        znacka = QStringLiteral("take::");
        pozice = text.indexOf(znacka);
    }
    if (pozice < 0)
        return false;
    // A marker found only after the blanks were removed, as in "ta ké::", is reported and flagged,
    // but the list is still read.
    if (!mala.contains(znacka)) {
        chyba = true;
        Hlaska(QStringLiteral("V porostní skupině ") + skupina->GetCeleOznaceni() +
               QStringLiteral(" ,nesmí být ve slově ") + kUvozovka + znacka + kUvozovka +
               QStringLiteral(" mezery."));
    }
    const QString zbytek = text.mid(pozice + znacka.size());
    const qsizetype konec = zbytek.indexOf(QLatin1Char(';'));
    // A list with no closing ";" is flagged and counts as no match.
    if (konec < 0) {
        chyba = true;
        Hlaska(QStringLiteral("Chyba u ") + skupina->GetCeleOznaceni() +
               QStringLiteral(". Seznam porostních skupin za ") + kUvozovka + QStringLiteral("Take::") +
               kUvozovka + QStringLiteral(" musí být ukončen středníkem."));
        return false;
    }
    const QString hledana = BezMezer(psk.toLower());
    const QStringList polozky = zbytek.left(konec).split(QLatin1Char(','));
    for (const QString& p : polozky)
        if (p == hledana)
            return true;
    return false;
}

namespace {

// Every stand group of every stand of the set, in order.
template <class Krok>
void ProKazdouSkupinu(TPorostMN* porosty, Krok krok)
{
    for (int32_t i = 0; i < porosty->GetCount(); ++i) {
        auto* porost = static_cast<TPorost*>(porosty->Get(i));
        for (int32_t j = 0; j < porost->GetPorostniSkupinaMN()->GetCount(); ++j)
            krok(porost->GetIPorostniSkupina(j));
    }
}

// The last match; `jenJedna` false when there were more.
template <class T>
void Zapamatuj(T*& nalezeny, T* prvek, bool& jenJedna)
{
    if (nalezeny)
        jenJedna = false;
    nalezeny = prvek;
}

}  // namespace

// The last group whose "také::" list names `psk` is returned, with `jenJedna` false when several
// groups name it. A format problem in any group's text sets `chyba`, even in a group that does not
// match.
TPorostniSkupina* TPorostMN::VzorovaPSK(const QString& psk, bool& jenJedna, bool& chyba)
{
    chyba = false;
    jenJedna = true;
    const QString hledana = BezMezer(psk);
    TPorostniSkupina* nalezena = nullptr;
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        if (JeSkupinaVSeznamuTake(s, hledana, chyba))
            Zapamatuj(nalezena, s, jenJedna);
    });
    return nalezena;
}

// Designations are compared with blanks removed but case kept, so "1 a" matches "1a" while "1A"
// does not.
TPorostniSkupina* TPorostMN::HledanaPSK(const QString& psk, bool& jenJedna)
{
    jenJedna = true;
    const QString hledana = BezMezer(psk);
    TPorostniSkupina* nalezena = nullptr;
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        if (BezMezer(s->FPSK) == hledana)
            Zapamatuj(nalezena, s, jenJedna);
    });
    return nalezena;
}

// Storeys are looked up the same way, across every stand group of every stand.
TEtaz* TPorostMN::HledanaEtaz(const QString& etaz, bool& jenJedna)
{
    jenJedna = true;
    const QString hledana = BezMezer(etaz);
    TEtaz* nalezena = nullptr;
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        for (int32_t k = 0; k < s->GetEtazMN()->GetCount(); ++k)
            if (BezMezer(s->GetIEtaz(k)->FETAZ) == hledana)
                Zapamatuj(nalezena, s->GetIEtaz(k), jenJedna);
    });
    return nalezena;
}

// ---- merging of stand groups ----

void SlucSkupinyDilce(TDilec* dilec, QString seznam, bool prepocitatPlochy)
{
    // `seznam` is used up by the first stand in which its first group is found: after the merge it
    // holds no "/" and every later stand is skipped. A stand that lacks the first group leaves the
    // list untouched for the stands after it. For "1a/1b/2", the groups 1b and 2 are merged into
    // 1a.
    if (!dilec)
        return;
    const QChar lomitko = QLatin1Char('/');
    for (int32_t i = 0; i < dilec->GetPorostMN()->GetCount(); ++i) {
        if (!seznam.contains(lomitko))
            continue;
        TPorost* porost = dilec->GetIPorost(i);
        TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
        skupiny->SetJmenoAktualnihoPrvku(DejCastPSKBezNuly(seznam.left(seznam.indexOf(lomitko))));
        auto* cil = static_cast<TPorostniSkupina*>(skupiny->GetAktualniPrvek());
        if (!cil)
            continue;
        while (seznam.contains(lomitko)) {
            seznam = seznam.mid(seznam.indexOf(lomitko) + 1);
            const qsizetype dalsi = seznam.indexOf(lomitko);
            skupiny->SetJmenoAktualnihoPrvku(DejCastPSKBezNuly(dalsi < 0 ? seznam : seznam.left(dalsi)));
            auto* zdroj = static_cast<TPorostniSkupina*>(skupiny->GetAktualniPrvek());
            // A group listed twice is not merged into itself.
            if (zdroj && zdroj != cil) {
                TEtazMN* etaze = zdroj->GetEtazMN();
                // The storeys are taken from the last to the first and each is appended to the
                // target, so they arrive in reverse order. The emptied source group is then freed.
                for (int32_t k = etaze->GetCount() - 1; k >= 0; --k) {
                    TElement* etaz = etaze->Get(k);
                    etaze->RemoveElement(etaz);
                    cil->GetEtazMN()->AddElement(etaz);
                }
                skupiny->FreeElementIndex(skupiny->IndexOf(zdroj));
            }
            // The target is made current again after each source, so a freed source is not left as
            // the current element.
            skupiny->SetAktualniPrvek(cil);
        }
        // The target's designation is rebuilt from its storeys in descending order, each
        // designation once: storeys "2", "1" and "1" give "2/1".
        cil->SetPSK(cil->GetPSKzEtazi3());
        cil->SetName(QStringLiteral("SKUP ") + cil->FPSK);
        if (prepocitatPlochy)
            PrepoctiPlochuSlouceneSkupiny(cil);
    }
}

// The group's area becomes the sum of its storey areas. Each storey's stocking is then scaled by
// the storey's share of the group area as GetPlocha reads it, and the storey takes that group
// area. For example, stocking 8, storey area 1.2 and group area 2.0 give 4.8, which becomes 5.
void PrepoctiPlochuSlouceneSkupiny(TPorostniSkupina* skupina)
{
    if (!skupina)
        return;
    TEtazMN* etaze = skupina->GetEtazMN();
    double soucet = 0;
    for (int32_t i = 0; i < etaze->GetCount(); ++i)
        soucet += skupina->GetIEtaz(i)->FETAZ_PP;
    skupina->SetPSK_P(soucet);
    const double plocha = skupina->GetPlocha();
    for (int32_t i = 0; i < etaze->GetCount(); ++i) {
        TEtaz* e = skupina->GetIEtaz(i);
        // A group without any area has nothing to scale the stocking by.
        if (plocha > 0)
            e->FZAKM = static_cast<int32_t>(
                std::nearbyint(static_cast<long double>(e->FZAKM) * e->FETAZ_PP / plocha));
        e->FETAZ_PS = plocha;
    }
    skupina->FPlocha0 = plocha;
    skupina->FVymera = plocha;
}
