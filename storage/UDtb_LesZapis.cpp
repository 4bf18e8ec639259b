// The record writers of both writable stores, except the storey and the
// afforestation (UDtb_LesZapisEtaze.cpp): the shared column and colour
// helpers, the notes in pieces, the site and protection columns, and the
// writers of compartments, sub-compartments, stands, stand groups, damage,
// non-stocked land, other land, other areas, categories and special
// statuses; at the end the stores' entry points.
#include "storage/UDtb_LesZapis.h"
#include "storage/UDtb_LesZapisPomoc.h"

#include "framework/E_Class.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/DTBLesVCL.h"
#include "storage/Db98Katalog.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include <QFileInfo>

#include <array>

namespace lhp::zapis {

using db98cteni::Barva;
using db98cteni::Druh;
using db98cteni::MaSloupec;
using db98cteni::Pole;
using db98cteni::Sloupec;

namespace {

// Looks up the descriptor of a named published property of the element. A name the class lacks
// throws an Exception naming the class and the property, so each writer below fails on the first
// property it cannot find rather than writing a blank.
const PropertyDescriptor* Popis(TObecnyLesniPrvek* p, const char* vlastnost)
{
    const int32_t i = PropertyIndexOf(p, QLatin1String(vlastnost));
    if (i < 0)
        throw Exception(p->ClassName() + QStringLiteral(" nemá vlastnost ") + QLatin1String(vlastnost));
    // The index from PropertyIndexOf is used directly as the position in the class type's property
    // list.
    return p->ClassType()->Properties()[static_cast<std::size_t>(i)];
}

}  // namespace

// Reads any property as its string form. A missing property throws through Popis.
QString Text(TObecnyLesniPrvek* p, const char* vlastnost)
{
    return PropertyStringByInfo(p, Popis(p, vlastnost));
}

// Integer and enumeration properties are read as their ordinal value. Any other kind is read as a
// string and parsed with TextNaCislo, so a text property holding "12" yields 12.
int Cele(TObecnyLesniPrvek* p, const char* vlastnost)
{
    const PropertyDescriptor* d = Popis(p, vlastnost);
    if (d->Kind() == tkInteger || d->Kind() == tkEnumeration) {
        TPropertyValue v;
        GetPropertyValueOf(p, d, v);
        return v.Ordinal;
    }
    return TextNaCislo(PropertyStringByInfo(p, d));
}

// Accepts only float properties: an integer or text property under this name throws, so table
// entries of kind Realne or Realne6 must name float properties.
double Realne(TObecnyLesniPrvek* p, const char* vlastnost)
{
    const PropertyDescriptor* d = Popis(p, vlastnost);
    if (d->Kind() != tkFloat)
        throw Exception(p->ClassName() + QStringLiteral(" nemá číselnou vlastnost ") + QLatin1String(vlastnost));
    TPropertyValue v;
    GetPropertyValueOf(p, d, v);
    return double(v.Float);
}

void ZapisText(Dataset& t, const char* sloupec, const QString& hodnota)
{
    Sloupec(t, sloupec).SetAsString(hodnota);
}

void ZapisCele(Dataset& t, const char* sloupec, int hodnota)
{
    Sloupec(t, sloupec).SetAsInteger(hodnota);
}

void ZapisRealne(Dataset& t, const char* sloupec, double hodnota)
{
    Sloupec(t, sloupec).SetAsFloat(hodnota);
}

// Table-driven writer. Each entry pairs a column with a property (CISLO_TEL with CISLO_TEL_XML,
// for example) and a kind. Entries flagged jenKdyzJe are skipped when the dataset has no such
// column; all other entries are written without any check.
void ZapisPole(TObecnyLesniPrvek* p, Dataset& t, std::span<const Pole> pole)
{
    for (const Pole& x : pole) {
        if (x.jenKdyzJe && !MaSloupec(t, x.sloupec))
            continue;
        switch (x.druh) {
        case Druh::Cele: ZapisCele(t, x.sloupec, Cele(p, x.vlastnost)); break;
        case Druh::Text:
        // CeleJakoText goes through the string form of the property, so the column receives text
        // even when the property is numeric.
        case Druh::CeleJakoText: ZapisText(t, x.sloupec, Text(p, x.vlastnost)); break;
        case Druh::Realne:
        // Realne6 is written exactly like Realne here.
        case Druh::Realne6: ZapisRealne(t, x.sloupec, Realne(p, x.vlastnost)); break;
        }
    }
}

// The element's colour under the given mark is turned into a code by BarvaNaKod and stored as an
// integer.
void ZapisBarvu(TObecnyLesniPrvek* p, Dataset& t, const char* sloupec, const char* znacka)
{
    ZapisCele(t, sloupec, BarvaNaKod(p->GetBarva(QLatin1String(znacka))));
}

void ZapisBarvy(TObecnyLesniPrvek* p, Dataset& t, std::span<const Barva> barvy)
{
    // Same skipping rule as ZapisPole: optional columns the dataset lacks are passed over.
    for (const Barva& b : barvy)
        if (!b.jenKdyzJe || MaSloupec(t, b.sloupec))
            ZapisBarvu(p, t, b.sloupec, b.znacka);
}

// Writes every colour column the catalogue lists for the named table file, with no column check.
// The table must be in the catalogue, since the lookup result is used without a null check.
void ZapisBarvyKatalogu(TObecnyLesniPrvek* p, Dataset& t, const char* soubor)
{
    for (const db98::Barva& b : db98::NajdiTabulku(QLatin1String(soubor))->barvy)
        ZapisBarvu(p, t, b.sloupec, b.znacka);
}

void Posli(Dataset& t, const TCilZapisu& c)
{
    // Only the DB98 store flushes after each post; the SQLite store leaves that to the dataset.
    t.Post();
    if (!c.lite)
        t.FlushBuffers();
}

// Puts the same row back into edit mode after posting. The writers expect their dataset to be
// editable on entry and leave it so, which lets colour columns written after this call land in the
// row just posted.
void PosliAEdituj(Dataset& t, const TCilZapisu& c)
{
    Posli(t, c);
    t.Edit();
}

// Used only to build error messages. Any std::exception while reading the designation yields an
// empty string, so the message is still shown.
QString CeleOznaceni(TObecnyLesniPrvek* p)
{
    try {
        return Text(p, "CeleOznaceni");
    } catch (const std::exception&) {
        return QString();
    }
}

void Zprava(const QString& text)
{
    UI().ShowMessage(text);
}

namespace {

// Returns its argument so the owner chain can be walked in one expression. A null owner throws,
// which the writers with a try block turn into a message.
template <class T>
T* Nutne(T* prvek)
{
    if (!prvek)
        throw Exception(QStringLiteral("Prvek nemá nadřazený prvek."));
    return prvek;
}

}  // namespace

// Writes the stand's designation and then walks up to its sub-compartment and compartment, filling
// POR, DIL and ODD. A missing owner at any level throws before the remaining columns are written.
void ZapisPredkyPorostu(Dataset& t, TPorost* por)
{
    Nutne(por);
    ZapisText(t, "POR", Text(por, "POR"));
    TDilec* dil = Nutne(por->OwnerDilec());
    ZapisText(t, "DIL", Text(dil, "DIL"));
    ZapisText(t, "ODD", Text(Nutne(dil->OwnerOddeleni()), "ODD"));
}

// Writes the group designation, then the chain of its stand.
void ZapisPredkySkupiny(Dataset& t, TPorostniSkupina* psk)
{
    Nutne(psk);
    ZapisText(t, "PSK", Text(psk, "PSK"));
    ZapisPredkyPorostu(t, psk->OwnerPorost());
}

// Writes the storey designation, then the chain from its group up; damage rows reach this through
// their tree species.
void ZapisPredkyEtaze(Dataset& t, TEtaz* etaz)
{
    Nutne(etaz);
    ZapisText(t, "ETAZ", Text(etaz, "ETAZ"));
    ZapisPredkySkupiny(t, etaz->OwnerPorostniSkupina());
}

// Splits a note into pieces of at most 255 characters. A 600-character note gives pieces of 255,
// 255 and 90. An empty note gives one empty piece, so the note always keeps one row with ID 0.
QStringList CastiPoznamky(const QString& text)
{
    constexpr qsizetype kDelka = 255;
    QStringList casti;
    for (qsizetype s = 0; s < text.size(); s += kDelka)
        casti << text.mid(s, kDelka);
    if (casti.isEmpty())
        casti << QString();
    return casti;
}

namespace {

// The note into its view: one row per piece, the piece number as ID; the
// rows of an earlier, longer note go. `soubor`: the note table whose
// companion and mark the catalogue gives; `predci`: the stand whose
// designations SQLite stand notes carry.
void ZapisPoznamku(Dataset& v, const std::function<void()>& pridej, const QString& text, TObecnyLesniPrvek* p,
                   const char* soubor, TVcetneBarev barvy, const TCilZapisu& c, TPorost* predci)
{
    const QStringList casti = CastiPoznamky(text);
    // Existing rows are reused in order; a new row is added through the store's adder only once
    // the old rows run out.
    v.First();
    int k = 0;
    for (const QString& cast : casti) {
        if (v.Eof())
            pridej();
        else
            v.Edit();
        ZapisText(v, "Poznamka", cast);
        // The ID is the zero-based piece index, which the deletion pass below compares against the
        // piece count.
        ZapisCele(v, "ID", k);
        if (predci)
            ZapisPredkyPorostu(v, predci);
        if (barvy == VcetneBarvy1)
            ZapisBarvyKatalogu(p, v, soubor);
        // Each piece is posted before moving on, so the cursor advances from a saved row.
        Posli(v, c);
        v.Next();
        ++k;
    }
    // Removes the rows of a longer earlier note. If the old note had 3 pieces and the new one has
    // 1, then k is 1 and the rows with ID 1 and 2 go. Next is skipped after Delete, since the loop
    // expects Delete to leave the cursor on the following row.
    v.First();
    while (!v.Eof()) {
        if (Sloupec(v, "ID").AsInteger() >= k)
            v.Delete();
        else
            v.Next();
    }
    if (!c.lite)
        v.FlushBuffers();
    // Leaves the note view on its first row in edit mode, matching the state the other writers
    // leave their datasets in.
    v.First();
    v.Edit();
}

// Short aliases that keep the column tables below readable.
constexpr Druh C = Druh::Cele;
constexpr Druh T = Druh::Text;
constexpr Druh R = Druh::Realne;

// ---- compartment, sub-compartment, stand ----

constexpr std::array kPorost{Pole{"PAS_OHR", "PAS_OHR", T}, Pole{"LES_OBL", "LES_OBL", T},
                             Pole{"LES_PODOBL", "LES_PODOBL", T}, Pole{"KAT_SPEC", "KAT_SPEC", C}};
// Written twice by UlozPorost, once before the stand designation and again after the special
// status.
constexpr std::array kPorostMajitel{Pole{"MAJ_KOD", "MAJ_KOD", T}, Pole{"MAJ_DRUH", "MAJ_DRUH", C}};
// Written only when the target is flagged slp.
constexpr std::array kPorostSLP{Pole{"Vyb_Les", "Vyb_Les", T}, Pole{"BezPrir", "BezPrir", C}};
constexpr std::array kPorostDruhy{Pole{"SDR_POR", "SDR_POR", T}, Pole{"DRUH_POZ", "DRUH_POZ", T}};
// Written only for the park version.
constexpr std::array kPorostPark{Pole{"ZONACE", "ZONACE", T}, Pole{"CISLO_ZONY", "CISLO_ZONY", C}};

// ---- site and protection ----

constexpr std::array kStanoviste{Pole{"LT", "LT", T, true}, Pole{"LVS", "LVS", C, true}, Pole{"PLT", "PLT", T, true},
                                 Pole{"SLT", "SLT", T, true}, Pole{"CIL_HS", "CIL_HS", C, true}};
// All of these are optional. The non-stocked and other-land tables below write the same columns
// from kind-specific marks and add CIL_HS_br.
constexpr std::array kStanovisteBarvy{Barva{"LVS_br", "LVS", true}, Barva{"LT_br", "LT", true},
                                      Barva{"PLT_br", "PLT", true}, Barva{"SLT_br", "SLT", true}};
constexpr std::array kStanovisteBarvyBZL{Barva{"LVS_br", "LVS_BZL", true}, Barva{"LT_br", "LT_BZL", true},
                                         Barva{"PLT_br", "PLT_BZL", true}, Barva{"SLT_br", "SLT_BZL", true},
                                         Barva{"CIL_HS_br", "CIL_HS_BZL", true}};
constexpr std::array kStanovisteBarvyJP{Barva{"LVS_br", "LVS_JP", true}, Barva{"LT_br", "LT_JP", true},
                                        Barva{"PLT_br", "PLT_JP", true}, Barva{"SLT_br", "SLT_JP", true},
                                        Barva{"CIL_HS_br", "CIL_HS_JP", true}};
// Written only when the dataset has an EVL_KOD column; within it, MNG_REZIM is optional.
constexpr std::array kOchrana{
    Pole{"EVL_KOD", "EVL_KOD", T}, Pole{"NPP_KOD", "NPP_KOD", T},     Pole{"NPR_KOD", "NPR_KOD", T},
    Pole{"PO_KOD", "PO_KOD", C},   Pole{"CHKO_KOD", "CHKO_KOD", C},   Pole{"CHKO_Z_KOD", "CHKO_Z_KOD", C},
    Pole{"NP_KOD", "NP_KOD", C},   Pole{"NP_Z_KOD", "NP_Z_KOD", C},   Pole{"PP_KOD", "PP_KOD", C},
    Pole{"PR_KOD", "PR_KOD", C},   Pole{"SCHU_KOD", "SCHU_KOD", C},   Pole{"MNG_REZIM", "MNG_REZIM", T, true},
};
// Written only with colours and only when the dataset has EVL_KOD_br; only the MNG_REZIM_br entry
// is optional.
constexpr std::array kOchranaBarvy{
    Barva{"EVL_KOD_br", "EVL_KOD"}, Barva{"PO_KOD_br", "PO_KOD"},     Barva{"CHKO_KOD_br", "CHKO_KOD"},
    Barva{"CHKO_Z_KOD_br", "CHKO_Z_KOD"}, Barva{"NP_KOD_br", "NP_KOD"}, Barva{"NP_Z_KOD_br", "NP_Z_KOD"},
    Barva{"NPP_KOD_br", "NPP_KOD"}, Barva{"NPR_KOD_br", "NPR_KOD"},   Barva{"PP_KOD_br", "PP_KOD"},
    Barva{"PR_KOD_br", "PR_KOD"},   Barva{"SCHU_KOD_br", "SCHU_KOD"}, Barva{"MNG_REZIM_br", "MNG_REZIM", true},
};

// ---- stand group ----

constexpr std::array kSkupina{
    Pole{"KU_KOD", "KU_KOD", C},       Pole{"PRIB_VZD", "PRIB_VZD", C},     Pole{"CIL_HS", "CIL_HS", C, true},
    Pole{"HOSP_TVAR", "HOSP_TVAR", T},
};
// The group columns are split into three tables because UlozSkupinu writes TER_TYP and the rounded
// PSK_P0 between them.
constexpr std::array kSkupina2{
    Pole{"Terenni_skupina", "Terenni_skupina", T}, Pole{"Uzivatel", "Uzivatel", C}, Pole{"HOSP_ZP", "HOSP_ZP", C},
    Pole{"PSK_P", "PSK_P", R},
};
// PocCasti is filled from PocetCasti, and CISLO_TEL from CISLO_TEL_XML, which is present only
// where the column exists.
constexpr std::array kSkupina3{
    Pole{"PSK_V", "PSK_V", R},         Pole{"KVAL_P", "KVAL_P", C},         Pole{"POT_VLAST", "POT_VLAST", C},
    Pole{"SKUPPARC", "SKUPPARC", T},   Pole{"DAN", "DAN", T},               Pole{"PocCasti", "PocetCasti", C},
    Pole{"TXTNEPIS", "TxtNepis", T},   Pole{"StareOzn", "StareOzn", T, true},
    Pole{"CISLO_TEL", "CISLO_TEL_XML", T, true},
};
// Written only for the Velan version; every entry is optional.
constexpr std::array kSkupinaVelan{Pole{"Face", "Face", T, true}, Pole{"BotanLok", "BotanLok", T, true},
                                   Pole{"ZoolLok", "ZoolLok", T, true}, Pole{"StupPrir", "StupPrir", T, true},
                                   Pole{"TypManag", "TypManag", T, true}};
// Written only for the Skalovec version.
constexpr std::array kSkupinaSkalovec{Pole{"TypManag", "TypManag", T, true}};
// Written only for the park version; every entry is optional.
constexpr std::array kSkupinaPark{Pole{"STP", "STP", T, true}, Pole{"DIL_PLO", "DIL_PLO", T, true},
                                  Pole{"ST_PR", "ST_PR", T, true}, Pole{"SP_MNG", "SP_MNG", T, true},
                                  Pole{"NPS_Z_CIS", "NPS_Z_CIS", T, true}};
// PSK_P_br takes the mark PSK_P_DEZ, not PSK_P.
constexpr std::array kSkupinaBarvy{
    Barva{"StareOzn_br", "StareOzn", true}, Barva{"PSK_br", "PSK"},           Barva{"LES_URAD_br", "LES_URAD"},
    Barva{"KU_KOD_br", "KU_KOD"},           Barva{"LT_br", "LT"},             Barva{"SLT_br", "SLT"},
    Barva{"PRIB_VZD_br", "PRIB_VZD"},       Barva{"CIL_HS_br", "CIL_HS", true}, Barva{"HOSP_TVAR_br", "HOSP_TVAR"},
    Barva{"TER_TYP_br", "TER_TYP"},         Barva{"Terenni_skupina_br", "Terenni_skupina"},
    Barva{"Uzivatel_br", "Uzivatel"},       Barva{"HOSP_ZP_br", "HOSP_ZP"},   Barva{"PSK_P_br", "PSK_P_DEZ"},
    Barva{"PSK_P0_br", "PSK_P0"},           Barva{"PSK_V_br", "PSK_V"},       Barva{"KVAL_P_br", "KVAL_P"},
    Barva{"POT_VLAST_br", "POT_VLAST"},     Barva{"SKUPPARC_br", "SKUPPARC"}, Barva{"DAN_br", "DAN"},
    Barva{"TXTNEPIS_br", "TxtNepis"},
};

// ---- non-stocked land, other land, other area ----

struct TDruhPlochy {
    const char* cislo;   // BZL / JP / OST, column and property
    const char* zprava;  // the failure message up to the designation
    const char* p0;      // X_P0
    const char* p;       // X_P
    const char* v;       // X_V
    // The columns of this kind only, written after the shared area columns.
    std::span<const Pole> vlastni;
    // The colour columns of this kind, written only when colours are requested.
    std::span<const Barva> barvy;
};

constexpr std::array kBezlesi{
    Pole{"BZL_VYUZ", "BZL_VYUZ", T}, Pole{"POT_VLAST", "POT_VLAST", C}, Pole{"SKUPPARC", "SKUPPARC", T},
    Pole{"BZL_DRUH", "BZL_DRUH", T}, Pole{"INV_CIS", "INV_CIS", T},
};
constexpr std::array kBezlesiBarvy{
    Barva{"BZL_br", "BZL"},             Barva{"MAJ_KOD_br", "MAJ_KOD_BZL"}, Barva{"MAJ_DRUH_br", "MAJ_DRUH_BZL"},
    Barva{"KU_KOD_br", "KU_KOD_BZL"},   Barva{"LES_URAD_br", "LES_URAD_BZL"}, Barva{"BZL_P0_br", "BZL_P0"},
    Barva{"BZL_P_br", "BZL_P_st"},      Barva{"BZL_V_br", "BZL_V_st"},    Barva{"KVAL_P_br", "KVAL_P_BZL"},
    Barva{"BZL_VYUZ_br", "BZL_VYUZ"},   Barva{"POT_VLAST_br", "POT_VLAST_BZL"},
    Barva{"SKUPPARC_br", "SKUPPARC_BZL"}, Barva{"BZL_DRUH_br", "BZL_DRUH"}, Barva{"INV_CIS_br", "INV_CIS_BZL"},
};
// DRUH_POZ of other land goes in as its digits (written apart).
constexpr std::array kJine{
    Pole{"JP_VYUZ", "JP_VYUZ", T}, Pole{"POT_VLAST", "POT_VLAST", C}, Pole{"SKUPPARC", "SKUPPARC", T},
    Pole{"JP_DRUH", "JP_DRUH", T}, Pole{"INV_CIS", "INV_CIS", T},
};
constexpr std::array kJineBarvy{
    Barva{"JP_br", "JP"},               Barva{"MAJ_KOD_br", "MAJ_KOD_JP"}, Barva{"MAJ_DRUH_br", "MAJ_DRUH_JP"},
    Barva{"KU_KOD_br", "KU_KOD_JP"},    Barva{"LES_URAD_br", "LES_URAD_JP"}, Barva{"JP_P0_br", "JP_P0"},
    Barva{"JP_P_br", "JP_P_st"},        Barva{"JP_V_br", "JP_V_st"},      Barva{"KVAL_P_br", "KVAL_P_JP"},
    Barva{"JP_VYUZ_br", "JP_VYUZ"},     Barva{"POT_VLAST_br", "POT_VLAST_JP"}, Barva{"SKUPPARC_br", "SKUPPARC_JP"},
    Barva{"JP_DRUH_br", "JP_DRUH"},     Barva{"INV_CIS_br", "INV_CIS_JP"}, Barva{"JP_PUPFL_br", "JP_PUPFL"},
    Barva{"DRUH_POZ_br", "DRUH_POZ_JP"}, Barva{"LVS_br", "LVS_JP"},
};
// Unlike other land, DRUH_POZ is written here as plain text. The VYUZITI column takes the OP_DRUH
// property.
constexpr std::array kOstatni{
    Pole{"DRUH_POZ", "DRUH_POZ", T}, Pole{"OST_VYUZ", "OST_VYUZ", T}, Pole{"POT_VLAST", "POT_VLAST", C},
    Pole{"SKUPPARC", "SKUPPARC", T}, Pole{"VYUZITI", "OP_DRUH", T},   Pole{"INV_CIS", "INV_CIS", T},
};
constexpr std::array kOstatniBarvy{
    Barva{"OST_br", "OST"},             Barva{"MAJ_KOD_br", "MAJ_KOD_OST"}, Barva{"MAJ_DRUH_br", "MAJ_DRUH_OST"},
    Barva{"KU_KOD_br", "KU_KOD_OST"},   Barva{"LES_URAD_br", "LES_URAD_OST"}, Barva{"OST_P0_br", "OST_P0"},
    Barva{"OST_P_br", "OST_P_st"},      Barva{"OST_V_br", "OST_V_st"},    Barva{"KVAL_P_br", "KVAL_P_OST"},
    Barva{"OST_VYUZ_br", "OST_VYUZ"},   Barva{"POT_VLAST_br", "POT_VLAST_OST"},
    Barva{"SKUPPARC_br", "SKUPPARC_OST"}, Barva{"VYUZITI_br", "OP_DRUH"}, Barva{"INV_CIS_br", "INV_CIS_OST"},
    Barva{"DRUH_POZ_br", "DRUH_POZ_OST"},
};

// The cislo name serves as both the column and the property read for the row's number.
const TDruhPlochy kDruhBezlesi{"BZL", "Chyba při ukládání bezlesí : ", "BZL_P0", "BZL_P", "BZL_V", kBezlesi,
                               kBezlesiBarvy};
const TDruhPlochy kDruhJine{"JP", "Chyba při ukládání jiného pozemku : ", "JP_P0", "JP_P", "JP_V", kJine, kJineBarvy};
const TDruhPlochy kDruhOstatni{"OST", "Chyba při ukládání ostatní plochy : ", "OST_P0", "OST_P", "OST_V", kOstatni,
                               kOstatniBarvy};

// The office code: DB98 the stored code, SQLite the property (less 200000).
int LesUrad(TLesniPlosnyPrvek* p, const TCilZapisu& c)
{
    return c.lite ? Cele(p, "LES_URAD") : Cele(p, "LLES_URAD");
}

// Writes one non-stocked, other-land or other-area row. The whole write sits in a try block: any
// std::exception shows the kind's message plus the designation, and because the post is the last
// step, a failing row is not posted.
void UlozPlochu(TLesniPlosnyPrvek* p, Dataset& t, const TDruhPlochy& d, const TCilZapisu& c, TVcetneBarev barvy)
{
    try {
        const int cislo = Cele(p, d.cislo);
        ZapisCele(t, d.cislo, cislo);
        // The original designation becomes the row number in decimal, for example "5".
        p->SetPuvodni_oznaceni(QString::number(cislo));
        // Other land alone gets JP_PUPFL and DRUH_POZ as digits. The check is by runtime type, not
        // by descriptor.
        const bool jine = dynamic_cast<TJinyPozemek*>(p) != nullptr;
        if (jine)
            ZapisText(t, "JP_PUPFL", Text(p, "JP_PUPFL"));
        // Only the SQLite store carries the stand chain in these rows; a missing owner throws into
        // the catch.
        if (c.lite)
            ZapisPredkyPorostu(t, p->OwnerPorost());
        ZapisText(t, "MAJ_KOD", Text(p, "MAJ_KOD"));
        ZapisCele(t, "MAJ_DRUH", Cele(p, "MAJ_DRUH"));
        ZapisCele(t, "KU_KOD", Cele(p, "KU_KOD"));
        ZapisCele(t, "LES_URAD", LesUrad(p, c));
        ZapisRealne(t, d.p0, Realne(p, d.p0));
        // The X_P column is filled from the element's Plocha property, not from a property named
        // like the column.
        ZapisRealne(t, d.p, Realne(p, "Plocha"));
        ZapisRealne(t, d.v, Realne(p, d.v));
        ZapisCele(t, "KVAL_P", Cele(p, "KVAL_P"));
        if (jine)
            ZapisText(t, "DRUH_POZ", DejCisliceBezOrezani(Text(p, "DRUH_POZ")));
        ZapisPole(p, t, d.vlastni);
        // CISLO_TEL is written only when the dataset has it, and it takes the CISLO_TEL_Lom
        // property.
        if (MaSloupec(t, "CISLO_TEL"))
            ZapisText(t, "CISLO_TEL", Text(p, "CISLO_TEL_Lom"));
        // Site and protection columns go in before the kind's colours, so for non-stocked and
        // other land the kind-specific site marks are already in place.
        UlozStanovisteAOchranu(p, t, barvy);
        if (barvy == VcetneBarvy1)
            ZapisBarvy(p, t, d.barvy);
        PosliAEdituj(t, c);
    } catch (const std::exception&) {
        Zprava(QString::fromUtf8(d.zprava) + CeleOznaceni(p));
    }
}

}  // namespace

// ---- the writers ----

void UlozOddeleni(TOddeleni* odd, const TCilZapisu& c, TVcetneBarev barvy)
{
    // There is no try block here: a missing property or column reaches the caller.
    Dataset& t = *c.odd;
    const int cislo = Cele(odd, "ODD");
    ZapisCele(t, "ODD", cislo);
    odd->SetPuvodni_oznaceni(QString::number(cislo));
    // The number is posted before any colours; with colours, DB98 leaves those colour writes in
    // the edited row unposted here.
    PosliAEdituj(t, c);
    if (barvy != VcetneBarvy1)
        return;
    ZapisBarvyKatalogu(odd, t, "ODDELENI.DB");
    // The SQLite store stores the companion at once: nothing else would
    // post it before the forest unit closes the plan queries.
    if (c.lite)
        PosliAEdituj(t, c);
}

void UlozDilec(TDilec* dil, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.dl;
    // The designation is read once and reused for the column and the original designation, which
    // is set only after a successful post.
    const QString oznaceni = Text(dil, "DIL");
    ZapisText(t, "DIL", oznaceni);
    if (c.lite)
        ZapisText(t, "ODD", Text(Nutne(dil->OwnerOddeleni()), "ODD"));
    PosliAEdituj(t, c);
    dil->SetPuvodni_oznaceni(oznaceni);
    if (barvy != VcetneBarvy1)
        return;
    ZapisBarvyKatalogu(dil, t, "DILEC.DB");
    if (c.lite)
        PosliAEdituj(t, c);
}

// Writer of a stand row followed by its note rows. Any exception propagates to the caller.
void UlozPorost(TPorost* por, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.porost;
    ZapisPole(por, t, kPorostMajitel);
    const QString oznaceni = Text(por, "POR");
    ZapisText(t, "POR", oznaceni);
    por->SetPuvodni_oznaceni(oznaceni);
    if (c.lite) {
        TDilec* dil = Nutne(por->OwnerDilec());
        ZapisText(t, "DIL", Text(dil, "DIL"));
        ZapisText(t, "ODD", Text(Nutne(dil->OwnerOddeleni()), "ODD"));
    }
    // KATEGORIE takes the integer code from the stand's first-category collection.
    ZapisCele(t, "KATEGORIE", por->GetKategorie1Mn()->GetKATEGORIEint());
    ZapisPole(por, t, kPorost);
    // The ZVL_STATUS column takes the ZVL_STATUT property with spaces removed by OdstranMezery.
    ZapisText(t, "ZVL_STATUS", OdstranMezery(Text(por, "ZVL_STATUT")));
    ZapisPole(por, t, kPorostMajitel);
    if (c.slp)
        ZapisPole(por, t, kPorostSLP);
    // A level the stand lacks leaves its column as it was.
    TOrg_UrovenMN* urovne = por->GetOrg_UrovenMn();
    static constexpr const char* kUrovne[] = {"ORG_UROVEN1", "ORG_UROVEN2", "ORG_UROVEN3"};
    // Writes at most three levels. With two levels, ORG_UROVEN1 and ORG_UROVEN2 are set and
    // ORG_UROVEN3 is not touched.
    for (int i = 0; i < 3 && i < urovne->GetPocetPrvku(); ++i)
        ZapisCele(t, kUrovne[i], urovne->Get(i)->GetPropertyIntByName(QStringLiteral("ORG_UROVEN")));
    ZapisPole(por, t, kPorostDruhy);
    // OLH is the OLH_98 text parsed as a number.
    ZapisCele(t, "OLH", TextNaCislo(Text(por, "OLH_98")));
    if (c.park)
        ZapisPole(por, t, kPorostPark);
    if (barvy == VcetneBarvy1)
        ZapisBarvyKatalogu(por, t, "POROST.DB");
    // The stand row is posted before the note is written, since the note writer moves its own
    // dataset and posts each piece.
    PosliAEdituj(t, c);
    // Only SQLite note rows get the stand chain; DB98 receives a null, so no designation columns
    // are written.
    ZapisPoznamku(*c.porPozn, c.pridejPorPozn, Text(por, "POR_TEXT_Vse"), por, "POR_POZN.DB", barvy, c,
                  c.lite ? por : nullptr);
}

// Other areas get no site columns, only protection. The protection tables depend on the dataset
// having EVL_KOD, so a table without it gets site columns alone.
void UlozStanovisteAOchranu(TLesniPlosnyPrvek* p, Dataset& t, TVcetneBarev barvy)
{
    const bool sBarvami = barvy == VcetneBarvy1;
    if (!dynamic_cast<TOstatni*>(p)) {
        ZapisPole(p, t, kStanoviste);
        if (sBarvami) {
            ZapisBarvy(p, t, kStanovisteBarvy);
            // The marks of the row's own kind replace those just written.
            if (dynamic_cast<TBezlesi*>(p))
                ZapisBarvy(p, t, kStanovisteBarvyBZL);
            else if (dynamic_cast<TJinyPozemek*>(p))
                ZapisBarvy(p, t, kStanovisteBarvyJP);
        }
    }
    if (!MaSloupec(t, "EVL_KOD"))
        return;
    ZapisPole(p, t, kOchrana);
    if (sBarvami && MaSloupec(t, "EVL_KOD_br"))
        ZapisBarvy(p, t, kOchranaBarvy);
}

void UlozSkupinu(TPorostniSkupina* psk, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.sk;
    // For the DB98 park version, the group items are added first and the row is put back into edit
    // mode before any column is written.
    if (!c.lite && c.park) {
        c.db98->PridejPolozkySkupinyProBorovinu();
        t.Edit();
    }
    const QString oznaceni = Text(psk, "PSK");
    ZapisText(t, "PSK", oznaceni);
    psk->SetPuvodni_oznaceni(oznaceni);
    if (c.lite)
        ZapisPredkyPorostu(t, psk->OwnerPorost());
    ZapisCele(t, "LES_URAD", LesUrad(psk, c));
    ZapisPole(psk, t, kSkupina);
    // TER_TYP is written as its digits only.
    ZapisText(t, "TER_TYP", DejCisliceBezOrezani(Text(psk, "TER_TYP")));
    ZapisPole(psk, t, kSkupina2);
    // PSK_P0 is written after rounding by ZaokrouhliNaRad with order -2.
    ZapisRealne(t, "PSK_P0", ZaokrouhliNaRad(-2, Realne(psk, "PSK_P0")));
    ZapisPole(psk, t, kSkupina3);
    if (c.velan)
        ZapisPole(psk, t, kSkupinaVelan);
    if (c.skalovec)
        ZapisPole(psk, t, kSkupinaSkalovec);
    if (c.park)
        ZapisPole(psk, t, kSkupinaPark);
    UlozStanovisteAOchranu(psk, t, barvy);
    if (barvy == VcetneBarvy1)
        ZapisBarvy(psk, t, kSkupinaBarvy);
    // Here the note is written before the group row is posted, the reverse of the stand writer's
    // order.
    ZapisPoznamku(*c.psPozn, c.pridejPsPozn, Text(psk, "PSK_TEXT"), psk, "PS_POZN.DB", barvy, c, nullptr);
    PosliAEdituj(t, c);
}

// Writes one damage row. The kind is the original designation, and for SQLite the row carries the
// tree species abbreviation and the full chain up from its storey. There is no try block.
void UlozPoskozeni(TPoskozeni* posk, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.poskoz;
    const int druh = Cele(posk, "POSKOZ_D");
    ZapisCele(t, "Druh_poskozeni", druh);
    ZapisCele(t, "Stupen_poskozeni", Cele(posk, "POSKOZ_R"));
    posk->SetPuvodni_oznaceni(QString::number(druh));
    if (c.lite) {
        TDrevina* dr = Nutne(posk->OwnerDrevina());
        ZapisText(t, "DR_ZKR", Text(dr, "DR_ZKR"));
        ZapisPredkyEtaze(t, dr->OwnerEtaz());
    }
    if (barvy == VcetneBarvy1)
        ZapisBarvyKatalogu(posk, t, "POSKOZ.DB");
    PosliAEdituj(t, c);
}

void UlozBezlesi(TBezlesi* bzl, const TCilZapisu& c, TVcetneBarev barvy)
{
    UlozPlochu(bzl, *c.bzl, kDruhBezlesi, c, barvy);
}

void UlozJinyPozemek(TJinyPozemek* jp, const TCilZapisu& c, TVcetneBarev barvy)
{
    UlozPlochu(jp, *c.jine, kDruhJine, c, barvy);
}

void UlozOstatni(TOstatni* ost, const TCilZapisu& c, TVcetneBarev barvy)
{
    UlozPlochu(ost, *c.ost, kDruhOstatni, c, barvy);
}

// A failure anywhere, including a missing owner chain on SQLite, shows a message instead of
// propagating, and the row is not posted.
void UlozKategorii(TKategorie1* kat, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.prekryv;
    try {
        const QString kod = Text(kat, "KATEGORIE");
        ZapisText(t, "KTG_STR", kod);
        kat->SetPuvodni_oznaceni(kod);
        if (c.lite)
            ZapisPredkyPorostu(t, kat->OwnerPorost());
        if (barvy == VcetneBarvy1)
            ZapisBarvyKatalogu(kat, t, "PREKRYV.DB");
        PosliAEdituj(t, c);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při ukládání kategorie : ") + CeleOznaceni(kat));
    }
}

void UlozZvlSt(TZvlSt* zvl, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.zvlSt;
    // Opening happens outside the try block, so a failure to open or create the table reaches the
    // caller, not the message.
    c.otevriZvlSt();
    t.Edit();
    // Holds the last step reached, so the message names where the write failed. An exception
    // inside Posli reports "6".
    QString krok = QStringLiteral("1");
    try {
        const QString kod = Text(zvl, "ZVL_STATUT");
        ZapisText(t, "ZVL_STATUT", kod);
        if (c.lite)
            ZapisPredkyPorostu(t, zvl->OwnerPorost());
        // The numeric form of the status is written only where the table has IZVL_STAT.
        if (MaSloupec(t, "IZVL_STAT"))
            ZapisCele(t, "IZVL_STAT", TextNaCislo(kod));
        krok = QStringLiteral("2");
        zvl->SetPuvodni_oznaceni(kod);
        krok = QStringLiteral("3");
        if (barvy == VcetneBarvy1) {
            krok = QStringLiteral("4");
            ZapisBarvyKatalogu(zvl, t, "ZvlSt.DB");
            krok = QStringLiteral("5");
        }
        krok = QStringLiteral("6");
        Posli(t, c);
        krok = QStringLiteral("7");
        t.Edit();
        krok = QStringLiteral("8");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba \"") + krok + QStringLiteral("\" při ukládání ZvlSt : ") + CeleOznaceni(zvl));
    }
}

// ---- the stores ----

TCilZapisu Cil(TOvr98& m)
{
    // Leaves lite at its default in TCilZapisu; the other Cil sets it to true. The lambdas capture
    // the module by reference, so a target is valid only while the module lives. Each entry point
    // builds a fresh target per call.
    TCilZapisu c;
    c.odd = m.TB_ODD;
    c.dl = m.TB_DL;
    c.porost = m.TB_Porost;
    c.porPozn = m.TB_POR_POZN;
    c.sk = m.TB_SK;
    c.psPozn = m.TB_PS_POZN;
    c.etaz = m.TB_ETAZ;
    c.dr = m.TB_DR;
    c.zal = m.Tb_navrh1;
    c.poskoz = m.Tb_Poskoz;
    c.bzl = m.Tb_BZL;
    c.jine = m.Tb_jine;
    c.ost = m.Tb_OST;
    c.prekryv = m.TB_PREKRYV1;
    c.zvlSt = m.Tb_ZvlSt;
    c.park = m.VerzeProPark;
    c.slp = m.VerzeProSLPSmrkovin;
    c.velan = m.VerzeProVelan;
    c.skalovec = m.VerzeProSkalovec;
    c.pridejPorPozn = [&m] { m.PridejRadekPOR_POZN(); };
    c.pridejPsPozn = [&m] { m.PridejRadekPS_POZN(); };
    // Only the DB98 target carries the module; UlozSkupinu uses it only when lite is false.
    c.db98 = &m;
    // A missing ZvlSt.DB is created; an existing one that cannot be opened
    // is left to the open below, whose error reaches the caller.
    c.otevriZvlSt = [&m] {
        if (m.Tb_ZvlSt->Active())
            return;
        if (!QFileInfo(ResolveCase(m.AdresarTabulek() + QStringLiteral("/ZvlSt.DB"))).isFile())
            m.VytvorTbZvlStZdroj();
        // Active is checked again after creation, so Open is not called on a table that is already
        // active.
        if (!m.Tb_ZvlSt->Active())
            m.Tb_ZvlSt->Open();
    };
    return c;
}

// SQLite target. lite is true, db98 is left unset, and the special-status table is opened without
// any creation step.
TCilZapisu Cil(TFOVR98VCL& m)
{
    TCilZapisu c;
    c.odd = m.FD_Odd;
    c.dl = m.FD_DL;
    c.porost = m.FD_POROST;
    c.porPozn = m.FD_POR_POZN;
    c.sk = m.FD_SK;
    c.psPozn = m.FD_PS_POZN;
    c.etaz = m.FD_ETAZ;
    c.dr = m.FD_DR;
    c.zal = m.FD_Zalesneni;
    c.poskoz = m.FD_Poskoz;
    c.bzl = m.FD_BZL;
    c.jine = m.FD_JINE;
    c.ost = m.FD_OST;
    c.prekryv = m.FD_Prekryv;
    c.zvlSt = m.FD_zvlSt;
    c.lite = true;
    c.park = m.VerzeProPark;
    c.slp = m.VerzeProSLPSmrkovin;
    c.velan = m.VerzeProVelan;
    c.skalovec = m.VerzeProSkalovec;
    c.pridejPorPozn = [&m] { m.PridejRadekPOR_POZNVCL(); };
    c.pridejPsPozn = [&m] { m.PridejRadekPS_poznVCL(); };
    c.otevriZvlSt = [&m] {
        if (!m.FD_zvlSt->Active())
            m.FD_zvlSt->Open();
    };
    return c;
}

}  // namespace lhp::zapis

namespace z = lhp::zapis;

// DB98 entry points: each builds a target from the module and hands the element to the matching
// writer.
void UlozPolozkyOddeleni_DB98(TOddeleni* p, TOvr98& m, TVcetneBarev b) { z::UlozOddeleni(p, z::Cil(m), b); }
void UlozPolozkyDilce_DB98(TDilec* p, TOvr98& m, TVcetneBarev b) { z::UlozDilec(p, z::Cil(m), b); }
void UlozPolozkyPorostu_DB98(TPorost* p, TOvr98& m, TVcetneBarev b) { z::UlozPorost(p, z::Cil(m), b); }
// Writes into the dataset given, with no target, so no post happens here; the caller posts.
void UlozStanovisteAOchranu_DB98(TLesniPlosnyPrvek* p, lhp::Dataset& t, TVcetneBarev b)
{
    z::UlozStanovisteAOchranu(p, t, b);
}
void UlozPolozkySkupiny_DB98(TPorostniSkupina* p, TOvr98& m, TVcetneBarev b) { z::UlozSkupinu(p, z::Cil(m), b); }
void UlozPolozkyEtaze_DB98(TEtaz* p, TOvr98& m, TVcetneBarev b) { z::UlozEtaz(p, z::Cil(m), b); }
void UlozPolozkyZalesneni_DB98(TZalesneni* p, TOvr98& m, TVcetneBarev b) { z::UlozZalesneni(p, z::Cil(m), b); }
void UlozPolozkyDreviny_DB98(TDrevina* p, TOvr98& m, TVcetneBarev b) { z::UlozDrevinu(p, z::Cil(m), b); }
void UlozPolozkyPoskozeni_DB98(TPoskozeni* p, TOvr98& m, TVcetneBarev b) { z::UlozPoskozeni(p, z::Cil(m), b); }
void UlozPolozkyBezlesi_DB98(TBezlesi* p, TOvr98& m, TVcetneBarev b) { z::UlozBezlesi(p, z::Cil(m), b); }
void UlozPolozkyJinehoPozemku_DB98(TJinyPozemek* p, TOvr98& m, TVcetneBarev b) { z::UlozJinyPozemek(p, z::Cil(m), b); }
void UlozPolozkyOstatniPlochy_DB98(TOstatni* p, TOvr98& m, TVcetneBarev b) { z::UlozOstatni(p, z::Cil(m), b); }
void UlozPolozkyKategorie_DB98(TKategorie1* p, TOvr98& m, TVcetneBarev b) { z::UlozKategorii(p, z::Cil(m), b); }
void UlozPolozkyZvlSt_DB98(TZvlSt* p, TOvr98& m, TVcetneBarev b) { z::UlozZvlSt(p, z::Cil(m), b); }

// SQLite entry points, mirroring the DB98 ones above.
void UlozPolozkyOddeleni_DB98VCL(TOddeleni* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozOddeleni(p, z::Cil(m), b); }
void UlozPolozkyDilce_DB98VCL(TDilec* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozDilec(p, z::Cil(m), b); }
void UlozPolozkyPorostu_DB98VCL(TPorost* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozPorost(p, z::Cil(m), b); }
// Same as the DB98 form: the caller supplies and posts the dataset.
void UlozStanovisteAOchranu_DB98VCL(TLesniPlosnyPrvek* p, lhp::Dataset& t, TVcetneBarev b)
{
    z::UlozStanovisteAOchranu(p, t, b);
}
void UlozPolozkySkupiny_DB98VCL(TPorostniSkupina* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozSkupinu(p, z::Cil(m), b);
}
void UlozPolozkyEtaze_DB98VCL(TEtaz* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozEtaz(p, z::Cil(m), b); }
void UlozPolozkyZalesneni_DB98VCL(TZalesneni* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozZalesneni(p, z::Cil(m), b);
}
void UlozPolozkyDreviny_DB98VCL(TDrevina* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozDrevinu(p, z::Cil(m), b); }
void UlozPolozkyPoskozeni_DB98VCL(TPoskozeni* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozPoskozeni(p, z::Cil(m), b);
}
void UlozPolozkyBezlesi_DB98VCL(TBezlesi* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozBezlesi(p, z::Cil(m), b); }
void UlozPolozkyJinehoPozemku_DB98VCL(TJinyPozemek* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozJinyPozemek(p, z::Cil(m), b);
}
void UlozPolozkyOstatniPlochy_DB98VCL(TOstatni* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozOstatni(p, z::Cil(m), b);
}
void UlozPolozkyKategorie_DB98VCL(TKategorie1* p, TFOVR98VCL& m, TVcetneBarev b)
{
    z::UlozKategorii(p, z::Cil(m), b);
}
void UlozPolozkyZvlSt_DB98VCL(TZvlSt* p, TFOVR98VCL& m, TVcetneBarev b) { z::UlozZvlSt(p, z::Cil(m), b); }
