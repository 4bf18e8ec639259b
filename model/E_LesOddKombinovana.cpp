// Fill-ins from the combined per-stand table KATEGPOR.DB: the ladder of key
// ranges that finds an element's rows (a compartment test, then stand,
// sub-compartment, compartment, general rows), the nature-protection codes
// filled from its rows with the question before a different text replaces
// the one on screen, and the notes. The table keeps its last range.
//
// ODD is text in this table; DIL and POR run from "" to "Z" and "z" in the
// compartment test, which the key comparison of the table decides.
#include "model/E_LesOdd.h"

#include "forest_base/Lescisel.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"

#include <functional>

namespace {

// Narrows the table to the rows from (odd, dilOd, porOd) to (odd, dilDo, porDo), with ID running
// from "-1" to "99999", and puts the cursor on the first row, so Eof right afterwards answers
// whether that range is empty.
void Rozsah(TMujTFDQueryTTable& t, const QString& odd, const QString& dilOd, const QString& dilDo, const QString& porOd,
            const QString& porDo)
{
    auto nastav = [&](const QString& dil, const QString& por, const char* id) {
        t->FieldByName(QStringLiteral("ODD")).SetAsString(odd);
        t->FieldByName(QStringLiteral("DIL")).SetAsString(dil);
        t->FieldByName(QStringLiteral("POR")).SetAsString(por);
        t->FieldByName(QStringLiteral("ID")).SetAsString(QLatin1String(id));
    };
    t.SetRangeStart();
    nastav(dilOd, porOd, "-1");
    t.SetRangeEnd();
    nastav(dilDo, porDo, "99999");
    t.ApplyRange();
    t->First();
}

// Walks the rows of the narrowed view; `radek(vlastni)` answers whether the
// row counts. Own-key mode takes rows whose PskBzlJp without blanks is the
// element key; keyless mode rows with a blank PskBzlJp. Answers whether a
// row was taken.
bool Projdi(TMujTFDQueryTTable& t, const QString& klic, bool vlastni, const std::function<bool(bool)>& radek)
{
    bool vzato = false;
    for (t->First(); !t->Eof(); t->Next()) {
        const QString psk = OdstranMezery(t->FieldByName(QStringLiteral("PskBzlJp")).AsString());
        if (vlastni ? psk == klic : psk.isEmpty())
            vzato = radek(vlastni) || vzato;
    }
    return vzato;
}

// Picks the narrowest level that has rows and hands only that level to radek: the stand rows
// (own-key ones, else keyless ones), then the sub-compartment rows with a blank POR, then the
// compartment rows with blank DIL and POR, and last the general rows under ODD "0".
void Zebrik(TLesniPlosnyPrvek* prvek, TMujTFDQueryTTable& t, const std::function<bool(bool)>& radek)
{
    TPorost* porost = prvek->OwnerPorost();
    TDilec* dilec = porost ? porost->OwnerDilec() : nullptr;
    TOddeleni* oddeleni = dilec ? dilec->OwnerOddeleni() : nullptr;
    // An element without a compartment looks under ODD "0", the same value the general rows use.
    const QString odd = QString::number(oddeleni ? oddeleni->FODD : 0);
    const QString dil = dilec ? dilec->FDIL : QString();
    const QString por = porost ? porost->FPOR : QString();
    const QString klic = prvek->KlicVTabulcePorostu();
    if (!t->Active())
        t->Open();
    // A compartment with no rows at all in the table goes straight to the general rows.
    Rozsah(t, odd, QString(), QStringLiteral("Z"), QString(), QStringLiteral("z"));
    if (!t->Eof()) {
        Rozsah(t, odd, dil, dil, por, por);
        if (!t->Eof()) {
            // Once the stand range has rows the ladder stops here, even if no row was taken, so
            // the sub-compartment and compartment rows are not tried.
            if (!Projdi(t, klic, true, radek))
                Projdi(t, klic, false, radek);
            return;
        }
        Rozsah(t, odd, dil, dil, QString(), QString());
        if (!t->Eof()) {
            Projdi(t, klic, false, radek);
            return;
        }
        Rozsah(t, odd, QString(), QString(), QString(), QString());
        if (!t->Eof()) {
            Projdi(t, klic, false, radek);
            return;
        }
    }
    Rozsah(t, QStringLiteral("0"), QString(), QString(), QString(), QString());
    Projdi(t, klic, false, radek);
}

TMujTFDQueryTTable KombinovanaTabulka(TObecnyLesniPrvek* prvek)
{
    tciselnik* c = prvek->GetCiselnik();
    TMujTFDQueryTTable t = c ? c->Seznam(TSeznamFasady::TB_PorKtg1) : TMujTFDQueryTTable();
    // A missing code list and a missing table both end in this exception, so the fill-ins below
    // never walk an empty handle.
    if (!t)
        throw Exception(QStringLiteral("Chybí tabulka KATEGPOR"));
    return t;
}

// The text from DejCislice read as an integer; text that doesn't parse, an empty one too, gives 0.
int32_t CisliceNaCislo(const QString& text)
{
    bool ok = false;
    const int32_t n = DejCislice(text).toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

void TLesniPlosnyPrvek::DoplnOchrPrirDleKategPor1(bool PtatSePriZmene)
{
    TMujTFDQueryTTable t = KombinovanaTabulka(this);
    const QString puvodni = GetOCHR_PRIR();
    // The codes are cleared first so the rows rebuild them from nothing; puvodni keeps the text on
    // screen for the comparison and a possible restore.
    VynulujOchrPrirDleKategPor();
    Zebrik(this, t, [&](bool) {
        // The protection code of the row; a row without one fills nothing.
        lhp::Field* kodOchrany = t->FindField(QStringLiteral("SpecOchr"));
        // Returning false leaves the row uncounted, so a stand whose own-key rows all lack a code
        // falls back to the keyless rows.
        if (!kodOchrany || OdstranMezery(kodOchrany->AsString()).isEmpty())
            return false;
        const QString druh = OdstranMezery(t->FieldByName(QStringLiteral("ochrPrir")).AsString());
        const QString kodText = OdstranMezery(kodOchrany->AsString());
        lhp::Field& zona = t->FieldByName(QStringLiteral("ZONA"));
        auto kod = [&] { return kodOchrany->AsInteger(); };
        // The kind comes from ochrPrir when it is filled; only when it is blank is it taken from
        // the numeric Org_Uroven2 status below. A kind not listed here still counts the row.
        if (!druh.isEmpty()) {
            if (druh == QLatin1String("CHKO")) {
                // Zones go through CisliceNaCislo in this branch but through AsInteger in the
                // status branch below.
                FCHKO_Z_KOD = CisliceNaCislo(zona.AsString());
                FCHKO_KOD = kod();
            } else if (druh == QLatin1String("NP")) {
                FNP_Z_KOD = CisliceNaCislo(zona.AsString());
                FNP_KOD = kod();
            } else if (druh == QLatin1String("NPR")) {
                // The list kinds (NPR, NPP, EVL) collect one code per row, while single codes are
                // overwritten, so for those the last matching row wins.
                GetNPR_KODmn()->SetPridejCislo_LongInt(kodText);
            } else if (druh == QLatin1String("NPP")) {
                GetNPP_KODmn()->SetPridejCislo_LongInt(kodText);
            } else if (druh == QLatin1String("EVL")) {
                GetEVL_KODmn()->SetPridejCislo_LongInt(kodText);
            } else if (druh == QLatin1String("PR")) {
                FPR_KOD = kod();
            } else if (druh == QLatin1String("PP")) {
                FPP_KOD = kod();
            } else if (druh == QLatin1String("PO")) {
                FPO_KOD = kod();
            } else if (druh == QLatin1String("SCHU")) {
                FSCHU_KOD = kod();
            }
            return true;
        }
        const int32_t statut = CisliceNaCislo(OdstranMezery(t->FieldByName(QStringLiteral("Org_Uroven2")).AsString()));
        // For example status 6 fills the CHKO code and zone; status 9, or any value not listed,
        // leaves the codes untouched but still counts the row.
        if (statut >= 1 && statut <= 4) {
            FNP_KOD = kod();
            FNP_Z_KOD = zona.AsInteger();
        } else if (statut >= 5 && statut <= 8) {
            FCHKO_KOD = kod();
            FCHKO_Z_KOD = zona.AsInteger();
        } else if (statut == 10) {
            GetNPR_KODmn()->SetPridejCislo_LongInt(kodText);
        } else if (statut == 11) {
            FPR_KOD = kod();
        } else if (statut == 12) {
            GetNPP_KODmn()->SetPridejCislo_LongInt(kodText);
        } else if (statut == 13) {
            FPP_KOD = kod();
        } else if (statut == 55) {
            GetEVL_KODmn()->SetPridejCislo_LongInt(kodText);
        } else if (statut == 56) {
            FPO_KOD = kod();
        } else if (statut == 57) {
            FSCHU_KOD = kod();
        }
        return true;
    });
    const QString novy = GetOCHR_PRIR();
    if (novy == puvodni)
        return;
    // The element is marked edited whenever the computed text differs, also when the answer below
    // puts the old text back.
    SetBylEditovan(true);
    auto& stav = lhp::ModelSession();
    // No question once yes to all was chosen in this session, when there was no earlier text to
    // lose, or when the caller asked for none; the new text then stays.
    if (stav.OdpovedOchrPrirProVsechny || puvodni.isEmpty() || !PtatSePriZmene)
        return;
    lhp::QuestionRequest dotaz;
    dotaz.caption = QStringLiteral("Dotaz na změnu .");
    dotaz.line1 = QStringLiteral("Vypočtená hodnota ochrany přírody je jiná než hodnota na obrazovce. Má se změnit?");
    dotaz.line2 = QStringLiteral("Původní hodnota  :") + puvodni;
    dotaz.line3 = QStringLiteral("Vypočtená hodnota:") + novy;
    dotaz.showYesToAll = true;
    dotaz.showNoToAll = false;
    dotaz.focusYes = true;
    const lhp::QuestionAnswer odpoved = lhp::UI().AskQuestion(dotaz);
    // Yes to all keeps the new text and silences later questions; a plain no restores the
    // original; a plain yes keeps the new text.
    if (odpoved.odpoved && odpoved.vsem)
        stav.OdpovedOchrPrirProVsechny = true;
    else if (!odpoved.odpoved)
        SetOCHR_PRIR(puvodni);
    lhp::UI().ProcessPendingMessages();
}

void TLesniPlosnyPrvek::DoplnPoznamkuDleKategPor1()
{
    TMujTFDQueryTTable t = KombinovanaTabulka(this);
    TPorost* porost = OwnerPorost();
    const QString puvodni = porost ? porost->GetPOR_TEXT_Vse() : QString();
    QString porText = puvodni;
    // Appends a note after two spaces unless its text already occurs anywhere in the target, so
    // repeated runs don't duplicate it.
    auto pripoj = [](QString& text, const QString& pozn) {
        if (!text.contains(pozn))
            text += QStringLiteral("  ") + pozn;
    };
    Zebrik(this, t, [&](bool vlastni) {
        const QString pozn = t->FieldByName(QStringLiteral("Poznamka")).AsString();
        if (pozn.isEmpty())
            return false;
        // Keyless rows add to the stand note; own-key rows add to the element's own text, which
        // field depends on its kind.
        if (!vlastni) {
            pripoj(porText, pozn);
        } else if (auto* s = dynamic_cast<TPorostniSkupina*>(this)) {
            pripoj(s->FPSK_TEXT, pozn);
        } else if (auto* n = dynamic_cast<TLesniPlosnyNeporostniPrvek*>(this)) {
            pripoj(n->FVYUZITI, pozn);
        } else {
            lhp::UI().ShowMessage(QStringLiteral("Chyba u plošného prvku"));
        }
        return true;
    });
    // Only a change to the stand note is written back and marks the element edited; notes added to
    // the element's own text are written straight into its field.
    if (porost && porText != puvodni) {
        porost->SetPOR_TEXT_Vse(porText);
        SetBylEditovan(true);
    }
}
