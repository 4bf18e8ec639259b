/*
 * Turns stand elements met in a recursive walk into owner lists, and rewrites owners.
 * TVyberMajiteleOr finds or creates a Tmajetky in FMajetkyMN by owner kind and code, and adds rows
 * for the stand's groups, non-stocked land and other land. TPresunMajiteleZBezlesiDoPorostu gives
 * a stand without stand groups the owner of its first non-stocked part. PonechJenMajitele prunes
 * one compartment to the parts of a single owner. Each Process call ignores any element that is
 * not a stand.
 */
#include "sources/VyberMajitele.h"

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "forest_base/Majetky.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"

LHP_IMPLEMENT_CLASS(TVyberMajiteleOr, TRecursor, "VyberMajitele", nullptr)
LHP_IMPLEMENT_CLASS(TPresunMajiteleZBezlesiDoPorostu, TRecursor, "VyberMajitele", nullptr)

namespace {

// A stand row of the owner for the stand, its kind and code, and one part.
TMajPoPorostech* PridejRadekPorostu(TMajPoPorostechMN* radky, TPorost* porost, TDilec* dilec, int32_t odd,
                                   int32_t druh, const QString& kod, const QString& psk)
{
    // The row is named "ODD-DIL-POR"; for example, compartment 5, part a and stand 1 give "5-a-1".
    auto* r = new TMajPoPorostech;
    r->SetName(QString::number(odd) + QLatin1Char('-') + dilec->FDIL + QLatin1Char('-') + porost->FPOR);
    r->FMAJ_DRUH = druh;
    r->FMAJ_KOD = kod;
    r->FODD = odd;
    r->FDIL = dilec->FDIL;
    r->FPOR = porost->FPOR;
    r->SetPSK(psk);
    radky->AddElement(r);
    return r;
}

template <class T, class F>
void ProKazdy(TLesniMnozina* mn, F&& f)
{
    // Calls f for each element of the set that is a T; a null set, or an element of another type,
    // is skipped.
    if (!mn)
        return;
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        if (auto* e = dynamic_cast<T*>(mn->Get(i)))
            f(e);
}

}  // namespace

void TVyberMajiteleOr::Process(TElement* Element)
{
    auto* porost = dynamic_cast<TPorost*>(Element);
    // Only stands are processed, and only when an owner set was given.
    if (!porost || !FMajetkyMN)
        return;
    TDilec* dilec = porost->OwnerDilec();
    TOddeleni* oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    // A stand with no part or compartment above it has no ODD and is skipped.
    if (!oddeleni)
        return;
    const int32_t odd = oddeleni->FODD;
    const int32_t druh = porost->FMAJ_DRUH;
    const QString kod = porost->FMAJ_KOD;

    // The kind is matched as text. A new owner gets the name "kind-code" (for example "2-105"),
    // its OLH_C from the stand and, when the stand has a code list with an owner table, its name
    // looked up by code.
    Tmajetky* majetek = FMajetkyMN->NajdiMAJ_DRUH_MAJ_KOD(QString::number(druh), kod);
    if (!majetek) {
        majetek = new Tmajetky;
        majetek->SetName(QString::number(druh) + QLatin1Char('-') + kod);
        FMajetkyMN->AddElement(majetek);
        majetek->SetText(TMajetekText::MAJ_DRUH_C, QString::number(druh));
        majetek->SetText(TMajetekText::MAJ_KOD_C, kod);
        majetek->SetPropertyStringByName(QStringLiteral("OLH_C"), porost->GetOLH_XML());
        if (tciselnik* c = porost->GetCiselnik()) {
            TMujTFDQueryTTable tb = c->GetTB_Majetky();
            if (tb)
                majetek->SetText(TMajetekText::MAJ_NAZ_C,
                                 DejNazevZCiselniku(tb, QStringLiteral("MAJ_KOD"), kod, QStringLiteral("MAJ_NAZ"),
                                                    false));
        }
    }
    TMajPoPorostechMN* radky = majetek->MajPoPorostechMN();
    // A stand already listed for this owner, with JP and KU of -1, is not added again, so a second
    // visit changes nothing.
    if (radky->NajdiMAJ_DRUH_MAJ_KOD_ODD_DIL_POR_JP_KU_KOD(druh, kod, odd, dilec->FDIL, porost->FPOR, -1, -1))
        return;

    if (FNacitatPoSkupinach1) {
        // In per-group mode, each stand group gets one row with its trimmed designation and no
        // list of all parts.
        ProKazdy<TPorostniSkupina>(porost->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            PridejRadekPorostu(radky, porost, dilec, odd, druh, kod, s->FPSK.trimmed());
        });
        return;
    }

    // The stored designation is padded to its field; the list of all parts
    // holds it without blanks, as the stand rows' PSK does.
    QString vsechny = QStringLiteral(",");
    ProKazdy<TPorostniSkupina>(porost->GetPorostniSkupinaMN(),
                               [&](TPorostniSkupina* s) { vsechny += OdstranMezery(s->FPSK) + QLatin1Char(','); });
    ProKazdy<TBezlesi>(porost->GetBezlesiMN(),
                       [&](TBezlesi* b) { vsechny += QString::number(b->FBZL) + QLatin1Char(','); });
    ProKazdy<TJinyPozemek>(porost->GetJinyPozemekMN(),
                           [&](TJinyPozemek* j) { vsechny += QString::number(j->FJP) + QLatin1Char(','); });

    auto cely = [&](TMajPoPorostech* r) {
        r->FJeCely = true;
        r->FPSKVsechny = vsechny;
    };
    // Each group, non-stocked part and other land then gets its own row, marked whole and carrying
    // the same list.
    ProKazdy<TPorostniSkupina>(porost->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
        cely(PridejRadekPorostu(radky, porost, dilec, odd, druh, kod, s->FPSK));
    });
    ProKazdy<TBezlesi>(porost->GetBezlesiMN(), [&](TBezlesi* b) {
        TMajPoPorostech* r = PridejRadekPorostu(radky, porost, dilec, odd, druh, kod, QString::number(b->FBZL));
        // Non-stocked parts and other land also keep their number in FJP1, next to the PSK text.
        r->FJP1 = b->FBZL;
        cely(r);
    });
    ProKazdy<TJinyPozemek>(porost->GetJinyPozemekMN(), [&](TJinyPozemek* j) {
        TMajPoPorostech* r = PridejRadekPorostu(radky, porost, dilec, odd, druh, kod, QString::number(j->FJP));
        r->FJP1 = j->FJP;
        cely(r);
    });
}

void TPresunMajiteleZBezlesiDoPorostu::Process(TElement* Element)
{
    auto* porost = dynamic_cast<TPorost*>(Element);
    if (!porost)
        return;
    TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
    // A stand with any stand group keeps its owner.
    if (skupiny && skupiny->GetCount() > 0)
        return;
    TBezlesiMN* bezlesi = porost->GetBezlesiMN();
    if (!bezlesi)
        return;
    TBezlesi* prvni = nullptr;
    // Takes the first element of the set that is a non-stocked part; a set with none leaves the
    // stand unchanged.
    for (int32_t i = 0; i < bezlesi->GetCount() && !prvni; ++i)
        prvni = dynamic_cast<TBezlesi*>(bezlesi->Get(i));
    if (!prvni)
        return;
    const QString kod = prvni->GetMAJ_KOD();
    const int32_t druh = prvni->GetMAJ_DRUH();
    // The flag is set only on a real change, so the walk's owner can tell whether any stand was
    // rewritten.
    if (kod != porost->FMAJ_KOD || druh != porost->FMAJ_DRUH) {
        porost->FMAJ_KOD = kod;
        porost->FMAJ_DRUH = druh;
        FBylaProvedenaZmenaMajitele = true;
    }
}

namespace {

// Frees, from the last to the first, every part of another owner.
void OdeberCiziCasti(TLesniMnozina* mn, int32_t druh, const QString& kod)
{
    if (!mn)
        return;
    // Walks backwards, so freeing an element does not shift the ones still to be visited.
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i) {
        auto* cast = dynamic_cast<TLesniPlosnyPrvek*>(mn->Get(i));
        if (!cast)
            continue;
        // The part's code is stripped of blanks before the comparison, like the code passed in.
        if (OdstranMezery(cast->FMAJ_KODtransf) != kod || cast->FMAJ_DRUHtransf != druh)
            mn->FreeElementIndex(i);
    }
}

int32_t Pocet(TLesniMnozina* mn) { return mn ? mn->GetCount() : 0; }

}  // namespace

void PonechJenMajitele(int32_t MAJ_DRUHtransf, const QString& MAJ_KODtransf, TOddeleni* oddeleni)
{
    if (!oddeleni)
        return;
    // Stripped once here, because OdeberCiziCasti compares it with stripped codes.
    const QString kod = OdstranMezery(MAJ_KODtransf);
    TDilecMN* dilce = oddeleni->GetDilecMN();
    if (!dilce)
        return;
    for (int32_t d = dilce->GetCount() - 1; d >= 0; --d) {
        auto* dilec = dynamic_cast<TDilec*>(dilce->Get(d));
        if (!dilec)
            continue;
        TPorostMN* porosty = dilec->GetPorostMN();
        // Pocet gives 0 for a missing stand set, so the loop is then skipped.
        for (int32_t p = Pocet(porosty) - 1; p >= 0; --p) {
            auto* porost = dynamic_cast<TPorost*>(porosty->Get(p));
            if (!porost)
                continue;
            OdeberCiziCasti(porost->GetPorostniSkupinaMN(), MAJ_DRUHtransf, kod);
            OdeberCiziCasti(porost->GetBezlesiMN(), MAJ_DRUHtransf, kod);
            OdeberCiziCasti(porost->GetJinyPozemekMN(), MAJ_DRUHtransf, kod);
            // A stand left with no group, non-stocked part or other land is freed. Below, a part
            // left with no stand is freed too, so empty containers do not remain.
            if (Pocet(porost->GetPorostniSkupinaMN()) == 0 && Pocet(porost->GetBezlesiMN()) == 0
                && Pocet(porost->GetJinyPozemekMN()) == 0)
                porosty->FreeElementIndex(p);
        }
        if (Pocet(dilec->GetPorostMN()) == 0)
            dilce->FreeElementIndex(d);
    }
}

void RegisterVyberMajiteleClasses()
{
    RegisterKruvoClass(TVyberMajiteleOr::StaticClass());
    RegisterKruvoClass(TPresunMajiteleZBezlesiDoPorostu::StaticClass());
}
