// TEMPORARY stand-ins for members being built elsewhere; see the header.
#include "storage/UDtb_LesPrechodne.h"

#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "storage/Sp_ovr98.h"

namespace {

// Scans the dataset from its first row and returns true at the first row whose trimmed
// N_Zkratka_Dreviny equals the species' trimmed FDR_ZKR and whose trimmed N_Druh_Vykonu equals
// druh. On a match the cursor stays on that row; otherwise it ends at Eof. A null or inactive
// dataset gives false without moving anything, but drevina must be non-null.
bool NaRadekDreviny(lhp::Dataset* t, TDrevina* drevina, const QString& druh)
{
    if (!t || !t->Active())
        return false;
    const QString kod = drevina->FDR_ZKR.trimmed();
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(QStringLiteral("N_Zkratka_Dreviny")).AsString().trimmed() == kod
            && t->FieldByName(QStringLiteral("N_Druh_Vykonu")).AsString().trimmed() == druh)
            return true;
    return false;
}

// Replaces the members of a multi-valued set by the parts of the text.
void NahradCisla(TLesniMnozina* mn, const QString& text, QChar oddelovac, const char* vlastnost)
{
    // The set is cleared first, so blank text leaves it empty rather than keeping old members.
    mn->SmazVsechnyPrvkyVMnozine();
    // Empty parts are skipped, so "1$$2" with '$' yields just "1" and "2".
    for (const QString& cast : OdstranMezery(text).split(oddelovac, Qt::SkipEmptyParts)) {
        mn->SetNovyPrvekVzdy(cast);
        // The numeric property is written only when the new current member is a TElement; each
        // member is still created from its text part.
        if (auto* e = dynamic_cast<TElement*>(mn->GetAktualniPrvek()))
            e->SetPropertyStringByName(QLatin1String(vlastnost), QString::number(TextNaCislo(cast)));
    }
}

}  // namespace

// Matches only rows whose VAZBA equals the ID of TB_LHC's current row, so TB_LHC must be
// positioned first. On success TB_ODD is left on the matching row.
bool nastavOddeleni_dleCisla_Prechodne(TOvr98& m, const QString& cislo)
{
    const int hledane = TextNaInteger(OdstranMezery(cislo));
    const int lhc = m.TB_LHC->FieldByName(QStringLiteral("ID")).AsInteger();
    for (m.TB_ODD->First(); !m.TB_ODD->Eof(); m.TB_ODD->Next())
        if (m.TB_ODD->FieldByName(QStringLiteral("VAZBA")).AsInteger() == lhc
            && m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger() == hledane)
            return true;
    return false;
}

bool nastavTezVychObj_Prechodne(TOvr98& m, TDrevina* drevina)
{
    // Positions TB_NAVRH on the species' row with action kind "11", if one exists.
    return NaRadekDreviny(m.TB_NAVRH, drevina, QStringLiteral("11"));
}

bool nastavTezObnObj_Prechodne(TOvr98& m, TDrevina* drevina)
{
    // Same lookup in TB_TEZOB with action kind "10".
    return NaRadekDreviny(m.TB_TEZOB, drevina, QStringLiteral("10"));
}

void NastavNeboVytvorPrvniPorost_Prechodne(TOddeleni* odd)
{
    TDilecMN* dilce = odd->GetDilecMN();
    // A "-" part is created before the loop so that the loop and the final GetIDilec(0) always
    // have at least one part.
    if (dilce->GetPocetPrvku() == 0) {
        dilce->SetNovyPrvek(QStringLiteral("-"));
        if (auto* dil = dynamic_cast<TDilec*>(dilce->GetAktualniPrvek()))
            dil->SetDIL(QStringLiteral("-"));
    }
    for (int i = 0; i < dilce->GetPocetPrvku(); ++i) {
        TDilec* dil = odd->GetIDilec(i);
        TPorostMN* porosty = dil->GetPorostMN();
        if (porosty->GetPocetPrvku() == 0) {
            porosty->SetNovyPrvek(QStringLiteral("-"));
            if (auto* por = dynamic_cast<TPorost*>(porosty->GetAktualniPrvek()))
                por->SetPOR(QStringLiteral("-"));
        }
        // Index 0 exists here because an empty porost set was just given a "-" member.
        porosty->SetAktualniPrvek(dil->GetIPorost(0));
        for (int j = 0; j < porosty->GetPocetPrvku(); ++j) {
            TPorost* por = dil->GetIPorost(j);
            if (por->GetPorostniSkupinaMN()->GetPocetPrvku() > 0)
                por->GetPorostniSkupinaMN()->SetAktualniPrvek(por->GetIPorostniSkupina(0));
        }
    }
    // Leaves the first part current after the loop has set each part's current stand and stand
    // group.
    dilce->SetAktualniPrvek(odd->GetIDilec(0));
}

void SmazNulyVNasOchrPrir_Prechodne(TOddeleni* odd)
{
    auto smazNuly = [](TLesniPlosnyPrvek* p) {
        // Indices are walked downward, so if freeing an element removes it from its set, the
        // indices still to be visited keep their positions.
        for (TLesniMnozina* mn : {static_cast<TLesniMnozina*>(p->GetEVL_KODmn()),
                                  static_cast<TLesniMnozina*>(p->GetNPP_KODmn()),
                                  static_cast<TLesniMnozina*>(p->GetNPR_KODmn())})
            for (int i = mn->GetPocetPrvku() - 1; i >= 0; --i)
                if (mn->Get(i)->GetPropertyLongIntByName(QStringLiteral("CISLO_LongInt")) == 0)
                    FreeObject(mn->Get(i));
    };
    // Covers every stand group, bezlesi, jiny pozemek and ostatni element of every stand in every
    // part.
    for (int i = 0; i < odd->GetDilecMN()->GetPocetPrvku(); ++i) {
        TDilec* dil = odd->GetIDilec(i);
        for (int j = 0; j < dil->GetPorostMN()->GetPocetPrvku(); ++j) {
            TPorost* por = dil->GetIPorost(j);
            for (int k = 0; k < por->GetPorostniSkupinaMN()->GetPocetPrvku(); ++k)
                smazNuly(por->GetIPorostniSkupina(k));
            for (int k = 0; k < por->GetBezlesiMN()->GetPocetPrvku(); ++k)
                smazNuly(por->GetIBezlesi(k));
            for (int k = 0; k < por->GetJinyPozemekMN()->GetPocetPrvku(); ++k)
                smazNuly(por->GetIJinyPozemek(k));
            for (int k = 0; k < por->GetOstatniMN()->GetPocetPrvku(); ++k)
                smazNuly(por->GetIOstatni(k));
        }
    }
}

// Returns true when the name, compared in upper case, is one handled here, and false so the caller
// can deal with any other name or element type.
bool NastavVlastnost_Prechodne(TObecnyLesniPrvek* prvek, const QString& jmeno, const QString& hodnota)
{
    const QString j = jmeno.toUpper();
    if (auto* por = dynamic_cast<TPorost*>(prvek); por && j == QLatin1String("ZVL_STATUT")) {
        TZvlStMN* mn = por->GetZvlStMn();
        // With no status member yet, a blank value creates nothing. Otherwise one member is
        // created and then the value is written to the first member.
        if (mn->GetPocetPrvku() == 0) {
            if (hodnota.trimmed().isEmpty())
                return true;
            mn->SetNovyPrvek(hodnota);
        }
        if (TZvlSt* prvni = por->GetIZvlSt(0))
            prvni->SetZVL_STATUT(hodnota);
        return true;
    }
    if (auto* pl = dynamic_cast<TLesniPlosnyPrvek*>(prvek)) {
        if (j == QLatin1String("EVL_KOD"))
            return NahradCisla(pl->GetEVL_KODmn(), hodnota, QLatin1Char('$'), "CISLO_LongInt"), true;
        if (j == QLatin1String("NPP_KOD"))
            return NahradCisla(pl->GetNPP_KODmn(), hodnota, QLatin1Char('$'), "CISLO_LongInt"), true;
        if (j == QLatin1String("NPR_KOD"))
            return NahradCisla(pl->GetNPR_KODmn(), hodnota, QLatin1Char('$'), "CISLO_LongInt"), true;
        // The LOM variant splits on '/', while the XML variant splits on '$'. Both fill the owner
        // set's CISLO_TEL.
        if (j == QLatin1String("CISLO_TEL_LOM"))
            return NahradCisla(pl->GetNasobny_VlastnikMN(), hodnota, QLatin1Char('/'), "CISLO_TEL"), true;
        if (j == QLatin1String("CISLO_TEL_XML"))
            return NahradCisla(pl->GetNasobny_VlastnikMN(), hodnota, QLatin1Char('$'), "CISLO_TEL"), true;
    }
    if (auto* et = dynamic_cast<TEtaz*>(prvek); et && j == QLatin1String("MZDS")) {
        // A blank value stores -1. Any other value stores the integer parsed from the trimmed
        // text.
        et->FMZDi = hodnota.trimmed().isEmpty() ? -1 : TextNaInteger(hodnota.trimmed());
        return true;
    }
    return false;
}
