// STAND-INS, to be deleted with their declarations (the block so marked in
// E_LesOdd.h and in the area element's property table) once the exchange
// forms of the multi-valued codes and the code-list names of the
// protection codes are in the tree. They do the least that the nature-
// protection texts need: the "$" and "/" forms of the EVL, NPP and NPR sets
// and the names of the protection codes in their code lists.
#include "model/E_LesOdd.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"

namespace {

// Property under which each multi-valued row exposes its number. It is used both to join the
// numbers into text and to compare text with the set.
const QString kCislo = QStringLiteral("CISLO_LongInt");

QString Spojene(TNasobny_LongIntMN* mn, const QString& oddelovac)
{
    // Joins the rows' numbers with the given separator. The getters below call it with "$" and
    // with "/".
    return mn->ZaSebouStr(kCislo, oddelovac);
}

void NastavSpojene(TNasobny_LongIntMN* mn, const QString& v, const QString& oddelovac)
{
    // All blanks are removed first, so "12 / 7" is treated like "12/7".
    const QString text = OdstranMezery(v);
    // When the text already matches the set, the set is left alone, keeping its rows and their
    // names.
    if (text == Spojene(mn, oddelovac))
        return;
    // Otherwise every TNasobny_LongInt row is removed, and the set is rebuilt in the order of the
    // text.
    mn->SmazEntityTridy(TNasobny_LongInt::StaticClass());
    for (const QString& cast : text.split(oddelovac)) {
        // Empty parts, as from "12//7" or a trailing "/", add no row.
        if (cast.isEmpty())
            continue;
        const int32_t cislo = TextNaCislo(cast);
        // A number already in the set is skipped, so "12/12" gives a single row.
        if (mn->jeVSeznamu(QString::number(cislo)))
            continue;
        auto* zaznam = new TNasobny_LongInt;
        // The row is added to the set before its value is set. TNasobny_LongInt::SetCISLO_LongInt
        // renames a row only when a set owns it.
        mn->AddElement(zaznam);
        zaznam->SetCISLO_LongInt(cislo);
    }
}

QString Nazev(TLesniPlosnyPrvek* p, TMujTFDQueryTTable (tciselnik::*seznam)(), int32_t kod)
{
    // Without a code list owner an empty table is passed, so the lookup runs against no rows.
    tciselnik* c = p->GetCiselnik();
    // The name is the POPIS column of the row whose Kod equals the code written in decimal.
    return DejNazevZCiselniku(c ? (c->*seznam)() : TMujTFDQueryTTable(), QStringLiteral("Kod"),
                              QString::number(kod), QStringLiteral("POPIS"), false);
}

QString NazevZaznamu(TLesniPlosnyPrvek* p, TNasobny_LongIntMN* mn, TMujTFDQueryTTable (tciselnik::*seznam)(),
                     int32_t i)
{
    // i must be a valid index into the set; the element is cast without a check.
    return Nazev(p, seznam, static_cast<TNasobny_LongInt*>(mn->Get(i))->FCISLO_LongInt);
}

}  // namespace

// The "$" forms are read-only here; only the "/" forms below can be written.
QString TLesniPlosnyPrvek::GetEVL_KOD() { return Spojene(GetEVL_KODmn(), QStringLiteral("$")); }
QString TLesniPlosnyPrvek::GetNPP_KOD() { return Spojene(GetNPP_KODmn(), QStringLiteral("$")); }
QString TLesniPlosnyPrvek::GetNPR_KOD() { return Spojene(GetNPR_KODmn(), QStringLiteral("$")); }
QString TLesniPlosnyPrvek::GetEVL_KODLom() { return Spojene(GetEVL_KODmn(), QStringLiteral("/")); }
QString TLesniPlosnyPrvek::GetNPP_KODLom() { return Spojene(GetNPP_KODmn(), QStringLiteral("/")); }
QString TLesniPlosnyPrvek::GetNPR_KODLom() { return Spojene(GetNPR_KODmn(), QStringLiteral("/")); }
void TLesniPlosnyPrvek::SetEVL_KODLom(const QString& v) { NastavSpojene(GetEVL_KODmn(), v, QStringLiteral("/")); }
void TLesniPlosnyPrvek::SetNPP_KODLom(const QString& v) { NastavSpojene(GetNPP_KODmn(), v, QStringLiteral("/")); }
void TLesniPlosnyPrvek::SetNPR_KODLom(const QString& v) { NastavSpojene(GetNPR_KODmn(), v, QStringLiteral("/")); }

QString TLesniPlosnyPrvek::GetPO_Nazev() { return Nazev(this, &tciselnik::GetTB_PO, FPO_KOD); }
QString TLesniPlosnyPrvek::GetCHKO_Nazev() { return Nazev(this, &tciselnik::GetTB_CHKO, FCHKO_KOD); }
QString TLesniPlosnyPrvek::GetCHKO_Z_Nazev() { return Nazev(this, &tciselnik::GetTB_ZONA, FCHKO_Z_KOD); }
QString TLesniPlosnyPrvek::GetNP_Nazev() { return Nazev(this, &tciselnik::GetTB_NP, FNP_KOD); }
QString TLesniPlosnyPrvek::GetNP_Z_Nazev() { return Nazev(this, &tciselnik::GetTB_ZONA, FNP_Z_KOD); }
QString TLesniPlosnyPrvek::GetPP_Nazev() { return Nazev(this, &tciselnik::GetTB_PP, FPP_KOD); }
QString TLesniPlosnyPrvek::GetPR_Nazev() { return Nazev(this, &tciselnik::GetTB_PR, FPR_KOD); }

QString TLesniPlosnyPrvek::GetSCHU_Nazev()
{
    // Code 0 means no code, so the name is empty.
    if (FSCHU_KOD == 0)
        return QString();
    auto* kruvo = dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
    TCisSCHUMN* schu = kruvo ? kruvo->CisSCHUMN() : nullptr;
    // A missing or empty code list gives "*", which tells it apart from having no code.
    if (!schu || schu->GetCount() == 0)
        return QStringLiteral("*");
    // Looks up the code in SCHU_KOD and returns that entry's SCHU_NAZEV.
    return schu->jakoPodleCiselniku(QStringLiteral("SCHU_KOD"), QString::number(FSCHU_KOD),
                                    QStringLiteral("SCHU_NAZEV"));
}

// Each per-row name comes from the code list that belongs to that set: EVL, NPP or NPR.
QString TLesniPlosnyPrvek::GetIEVL_Nazev(int32_t i) { return NazevZaznamu(this, GetEVL_KODmn(), &tciselnik::GetTB_EVL, i); }
QString TLesniPlosnyPrvek::GetINPP_Nazev(int32_t i) { return NazevZaznamu(this, GetNPP_KODmn(), &tciselnik::GetTB_NPP, i); }
QString TLesniPlosnyPrvek::GetINPR_Nazev(int32_t i) { return NazevZaznamu(this, GetNPR_KODmn(), &tciselnik::GetTB_NPR, i); }
