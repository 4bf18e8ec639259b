// The storey writer with its numbered steps, the DB98 storey's cleaning
// proposal and the deletion of the proposals it no longer has, and the
// afforestation writers of both stores.
#include "storage/UDtb_LesZapisPomoc.h"

#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "storage/Sp_ovr98.h"

#include <array>

namespace lhp::zapis {

using db98cteni::Barva;
using db98cteni::MaSloupec;
using db98cteni::Sloupec;

// Worked examples: 1987 takes the middle branch and is stored as 87, 2015 the first and is stored
// as 15, and 850 stays 850. On false, ulozit is left untouched.
bool RokProUlozeni(int rok, int& ulozit)
{
    if (rok <= 0)
        return false;
    ulozit = rok >= 2000 ? rok - 2000 : rok > 1000 ? rok - 1900 : rok;
    return true;
}

namespace {

// A colour step of the storey: its number and companion.
struct BarvaEtaze {
    // The number the colour loop puts into ic before writing the companion, so a failing companion
    // is reported with this number.
    int krok;
    Barva barva;
};

// The order sets the order of the ic numbers. Entries marked true are written only when the table
// has that column, so ZAKM_ET and ZAKM both take the ZAKM mark, but only where they exist in the
// layout.
constexpr std::array kBarvyEtaze{
    BarvaEtaze{18, {"ETAZ_br", "ETAZ"}},
    BarvaEtaze{19, {"HS_br", "HS"}},
    BarvaEtaze{20, {"ETAZ_PP_br", "ETAZ_PP"}},
    BarvaEtaze{21, {"ETAZ_PS_br", "ETAZ_PS"}},
    BarvaEtaze{22, {"PODIL_ET_br", "PODIL_ET", true}},
    BarvaEtaze{2201, {"OBMYTI_br", "OBMYTI"}},
    BarvaEtaze{23, {"OBN_DOBA_br", "OBN_DOBA"}},
    BarvaEtaze{24, {"POC_OBNOVY_br", "POC_OBNOVY"}},
    BarvaEtaze{25, {"PROC_HS_br", "PROC_HS"}},
    BarvaEtaze{26, {"VEK_br", "VEK"}},
    BarvaEtaze{27, {"ZAKM_ET_br", "ZAKM", true}},
    BarvaEtaze{27, {"ZAKM_br", "ZAKM", true}},
    BarvaEtaze{28, {"Metoda_zjisteni_zasoby_br", "M_Z_ZASOBY"}},
    BarvaEtaze{291, {"KVAL_HS_br", "KVAL_HS"}},
    BarvaEtaze{29, {"Rok_zjisteni_zasoby_br", "Rok_zjisteni_zasoby"}},
    BarvaEtaze{30, {"MZD_br", "MZDs"}},
    BarvaEtaze{31, {"HOSP_TV_br", "HOSP_TV"}},
    BarvaEtaze{31, {"EtVedle_br", "EtVedle"}},
    BarvaEtaze{32, {"TO_ZPUSOB_br", "TO_ZPUSOB"}},
};
// The closing steps. In SQLite the TO_DUVOD companion is written between this list and the one
// above.
constexpr std::array kBarvyEtazeKonec{
    BarvaEtaze{33, {"EKOL_HOD_br", "EKOL_HOD"}},
    BarvaEtaze{34, {"ZAL_P_DEZ_br", "ZAL_P_DEZ"}},
    BarvaEtaze{341, {"TBH_P_br", "TBH_P_DEZ"}},
    BarvaEtaze{342, {"ProcentoTBH_br", "ProcentoTBH"}},
};

// The SQLite storey's proposal columns and their companions.
constexpr db98cteni::Druh R = db98cteni::Druh::Realne;
constexpr db98cteni::Druh T = db98cteni::Druh::Text;
constexpr db98cteni::Druh C = db98cteni::Druh::Cele;
// Each entry pairs a column name with a storey name and a value kind. Only ZAL_P pairs with a
// different name (ZAL_P_DEZ).
constexpr std::array kNavrhyLite{
    db98cteni::Pole{"PRO_P", "PRO_P", R},     db98cteni::Pole{"TV_P", "TV_P", R},
    db98cteni::Pole{"TO_P", "TO_P", R},       db98cteni::Pole{"TO_NAL", "TO_NAL", T},
    db98cteni::Pole{"TV_NAL", "TV_NAL", T},   db98cteni::Pole{"PRO_NAL", "PRO_NAL", T},
    db98cteni::Pole{"PRO_POC", "PRO_POC", C}, db98cteni::Pole{"TV_POC", "TV_POC", C},
    db98cteni::Pole{"ZAL_DRUH", "ZAL_DRUH", T}, db98cteni::Pole{"ZAL_P", "ZAL_P_DEZ", R},
};
// The TV_P, TO_P and ZAL_P companions take the marks of the _DEZ properties, not of the column
// names.
constexpr std::array kNavrhyLiteBarvy{
    Barva{"PRO_P_br", "PRO_P"},       Barva{"TV_P_br", "TV_P_DEZ"},   Barva{"TO_P_br", "TO_P_DEZ"},
    Barva{"PRO_NAL_br", "PRO_NAL"},   Barva{"TV_NAL_br", "TV_NAL"},   Barva{"TO_NAL_br", "TO_NAL"},
    Barva{"PRO_POC_br", "PRO_POC"},   Barva{"TV_POC_br", "TV_POC"},   Barva{"ZAL_DRUH_br", "ZAL_DRUH"},
    Barva{"ZAL_P_br", "ZAL_P_DEZ"},
};

// ic is set before each write, so a throw leaves ic on the failing step. Entries not marked true
// are written even when the layout lacks the column.
void BarvyEtaze(TEtaz* etaz, Dataset& t, std::span<const BarvaEtaze> barvy, int& ic)
{
    for (const BarvaEtaze& b : barvy) {
        ic = b.krok;
        if (!b.barva.jenKdyzJe || MaSloupec(t, b.barva.sloupec))
            ZapisBarvu(etaz, t, b.barva.sloupec, b.barva.znacka);
    }
}

// A null or closed view counts as empty, so the lookups and deletions below skip it.
bool NeniPrazdna(Dataset* t)
{
    return t && t->Active() && !t->IsEmpty();
}

// The cleaning proposal (kind 12) of a DB98 storey, and the deletion of
// the cleaning, thinning and regeneration-felling rows the storey no
// longer has.
void NavrhyEtaze(TEtaz* etaz, const TCilZapisu& c, TVcetneBarev barvy, int& ic)
{
    TOvr98& m = *c.db98;
    ic = 37;
    // The storey has a cleaning proposal when its area differs from 0 at three decimals, its
    // urgency is not empty, or its count of interventions is not 0. For example, PRO_P 0.0004
    // alone counts as none.
    const bool cisteni = !ShodaNaDesetinna(3, Realne(etaz, "PRO_P"), 0) || !Text(etaz, "PRO_NAL").isEmpty()
                           || Cele(etaz, "PRO_POC") != 0;
    if (cisteni) {
        ic = 38;
        Dataset& n = *m.Tb_navrh1;
        // Emptiness is judged on TB_Pror, but the row is searched for and written in Tb_navrh1.
        if (!NeniPrazdna(m.TB_Pror)) {
            ic = 40;
            m.PridejNavrh();
            ic = 41;
        } else {
            ic = 42;
            bool nalezen = false;
            // The scan stops on the first row with species code 000 and kind 12, leaving n on it
            // for the edit below.
            for (n.First(); !n.Eof(); n.Next()) {
                ic = 43;
                if (Sloupec(n, "N_Zkratka_Dreviny").AsString() == QLatin1String("000")
                    && Sloupec(n, "N_Druh_Vykonu").AsInteger() == 12) {
                    nalezen = true;
                    break;
                }
                ic = 45;
            }
            ic = 46;
            if (!nalezen) {
                m.PridejNavrh();
            } else {
                ic = 47;
                n.Edit();
            }
        }
        ic = 48;
        // Code 000 with kind 12 is what the search above finds on the next save, so the row is
        // edited rather than added again.
        ZapisText(n, "N_Zkratka_Dreviny", QStringLiteral("000"));
        ic = 49;
        ZapisCele(n, "N_Druh_Vykonu", 12);
        ic = 50;
        ZapisRealne(n, "N_Plocha", Realne(etaz, "PRO_P"));
        ic = 51;
        ZapisText(n, "N_Nalehavost", Text(etaz, "PRO_NAL").trimmed());
        ic = 52;
        ZapisCele(n, "Pocet_Zasahu", Cele(etaz, "PRO_POC"));
        if (barvy == VcetneBarvy1) {
            ic = 53;
            ZapisBarvu(etaz, n, "N_Plocha_br", "PRO_P");
            ic = 55;
            ZapisBarvu(etaz, n, "N_Nalehavost_br", "PRO_NAL");
            ic = 57;
            ZapisBarvu(etaz, n, "Pocet_Zasahu_br", "PRO_POC");
            ic = 58;
        }
        ic = 59;
        n.Post();
        // The other views over NAVRH.DB read the written file again.
        m.ZapisNavrhy(&n);
        ic = 60;
        n.Edit();
        ic = 61;
    } else {
        // The numbers 62 to 64 are used in all three deletion branches, so a reported ic=63 does
        // not tell which deletion failed.
        ic = 62;
        if (NeniPrazdna(m.TB_Pror)) {
            ic = 63;
            m.SmazPror();
            ic = 64;
        }
    }
    ic = 62;
    // Thinning rows are removed only when area, urgency and count are all empty and the thinning
    // view has rows.
    if (ShodaNaDesetinna(3, Realne(etaz, "TV_P"), 0) && Text(etaz, "TV_NAL").isEmpty() && Cele(etaz, "TV_POC") == 0
        && NeniPrazdna(m.TB_NAVRH)) {
        ic = 63;
        m.SmazTV();
        ic = 64;
    }
    ic = 62;
    if (ShodaNaDesetinna(3, Realne(etaz, "TO_P"), 0) && Text(etaz, "TO_NAL").isEmpty()
        && Text(etaz, "TO_DUVOD").trimmed().isEmpty() && Text(etaz, "TO_ZPUSOB").trimmed().isEmpty()
        && NeniPrazdna(m.TB_TEZOB)) {
        ic = 63;
        m.SmazTO();
        ic = 64;
    }
}

}  // namespace

void UlozEtaz(TEtaz* etaz, const TCilZapisu& c, TVcetneBarev barvy)
{
    Dataset& t = *c.etaz;
    // The layout upgrades run outside the numbered steps: their failures
    // reach the caller.
    if (!c.lite) {
        // The DB98 layout is brought up to date before the row goes into edit, because c.db98 must
        // be set whenever c.lite is false.
        if (!MaSloupec(t, "PROC_HS"))
            c.db98->doplnPROC_HSdoEtaze();
        c.db98->PridejTBH();
        if (c.park)
            c.db98->PridejPolozkyEtazeProBorovinu();
    }
    // The storey writer puts its row into edit mode itself, unlike most writers.
    t.Edit();
    int ic = 0;
    // Any failure below is reported with the storey's full designation and the last ic and is not
    // rethrown. Columns written before the failure stay pending in the row.
    try {
        const QString oznaceni = Text(etaz, "ETAZ");
        ZapisText(t, "ETAZ", oznaceni);
        ic = 1;
        etaz->SetPuvodni_oznaceni(oznaceni);
        ic = 2;
        // SQLite rows carry the designations of their stand group and its ancestors.
        if (c.lite)
            ZapisPredkySkupiny(t, etaz->OwnerPorostniSkupina());
        ZapisText(t, "HS", Text(etaz, "HS"));
        ic = 3;
        ZapisRealne(t, "ETAZ_PP", Realne(etaz, "ETAZ_PP"));
        ic = 4;
        ZapisRealne(t, "ETAZ_PS", Realne(etaz, "ETAZ_PS"));
        ic = 401;
        if (MaSloupec(t, "PODIL_ET"))
            ZapisCele(t, "PODIL_ET", Cele(etaz, "PODIL_ET"));
        ic = 5;
        ZapisCele(t, "OBMYTI", Cele(etaz, "OBMYTI"));
        ic = 6;
        ZapisCele(t, "OBN_DOBA", Cele(etaz, "OBN_DOBA"));
        ic = 7;
        ZapisCele(t, "POC_OBNOVY", Cele(etaz, "POC_OBNOVY"));
        ic = 8;
        ZapisCele(t, "PROC_HS", Cele(etaz, "PROC_HS"));
        ic = 9;
        ZapisCele(t, "VEK", Cele(etaz, "VEK"));
        ic = 10;
        // Both columns take the same ZAKM value; either is written only when the layout has it.
        for (const char* s : {"ZAKM_ET", "ZAKM"})
            if (MaSloupec(t, s))
                ZapisCele(t, s, Cele(etaz, "ZAKM"));
        ic = 11;
        ZapisCele(t, "Metoda_zjisteni_zasoby", Cele(etaz, "M_Z_ZASOBY"));
        ic = 12;
        ZapisCele(t, "KVAL_HS", Cele(etaz, "KVAL_HS"));
        // For a year of 0 or less the column is not written and keeps its earlier value. For
        // example, 1987 is written as 87.
        int rok = 0;
        if (RokProUlozeni(Cele(etaz, "Rok_zjisteni_zasoby"), rok))
            ZapisCele(t, "Rok_zjisteni_zasoby", rok);
        ic = 13;
        ZapisText(t, "MZD", Text(etaz, "MZDs"));
        ic = 14;
        ZapisText(t, "HOSP_TV", Text(etaz, "HOSP_TV"));
        ic = 141;
        ZapisText(t, "EtVedle", Text(etaz, "EtVedle"));
        ic = 15;
        ZapisText(t, "TO_ZPUSOB", Text(etaz, "TO_ZPUSOB"));
        if (c.lite)
            ZapisText(t, "TO_DUVOD", Text(etaz, "TO_DUVOD"));
        ic = 17;
        ZapisRealne(t, "TBH_P", Realne(etaz, "TBH_P"));
        ic = 18;
        ZapisCele(t, "ProcentoTBH", Cele(etaz, "ProcentoTBH"));
        ic = 19;
        if (c.lite)
            ZapisPole(etaz, t, kNavrhyLite);
        // Only the park edition with a STR_VRS column reads the stand group. A storey without one
        // throws and is reported with ic=19.
        if (c.park && MaSloupec(t, "STR_VRS")) {
            TPorostniSkupina* psk = etaz->OwnerPorostniSkupina();
            if (!psk)
                throw Exception(QStringLiteral("Etáž nemá porostní skupinu."));
            ZapisText(t, "STR_VRS", Text(psk, "STR_VRS"));
        }
        // ic goes back to 17, and the colour loop then moves it on to 18 and up.
        ic = 17;
        if (barvy == VcetneBarvy1) {
            BarvyEtaze(etaz, t, kBarvyEtaze, ic);
            // Matches the TO_DUVOD column, which is written only in SQLite.
            if (c.lite)
                ZapisBarvu(etaz, t, "TO_DUVOD_br", "TO_DUVOD");
            BarvyEtaze(etaz, t, kBarvyEtazeKonec, ic);
            if (c.lite) {
                ic = 343;
                ZapisBarvy(etaz, t, kNavrhyLiteBarvy);
            }
        }
        ic = 35;
        Posli(t, c);
        if (c.lite)
            return;
        ic = 36;
        // The proposals run after the storey row is posted, so a proposal failure (ic 37 to 64)
        // leaves the storey row stored.
        t.Edit();
        NavrhyEtaze(etaz, c, barvy, ic);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Nemohu uložit etáž \"") + CeleOznaceni(etaz) + QStringLiteral("\" do tabulky DB ic=")
               + QString::number(ic));
    }
}

void UlozZalesneni(TZalesneni* zal, const TCilZapisu& c, TVcetneBarev barvy)
{
    // A null element is reported and no row is touched.
    if (!zal) {
        Zprava(QString::fromUtf8("Pozor zalesnění=nil"));
        return;
    }
    Dataset& t = *c.zal;
    try {
        TEtaz* etaz = zal->OwnerEtaz();
        // The SQLite afforestation row is put into edit mode here. The DB98 Tb_navrh1 row is
        // expected to be in edit mode already.
        if (c.lite) {
            t.Edit();
            ZapisRealne(t, "ZAL_P", Realne(zal, "ZAL_P"));
            const QString dr = Text(zal, "ZAL_DR");
            ZapisText(t, "ZAL_DR", dr);
            zal->SetPuvodni_oznaceni(dr);
            ZapisCele(t, "ZAL_DR_P", Cele(zal, "ZAL_DR_P"));
            ZapisPredkyEtaze(t, etaz);
            ZapisCele(t, "ZpZadZal", Cele(zal, "ZpZadZal"));
        } else {
            // The kind is the digits of the storey's ZAL_DRUH. Without a storey the column is left
            // as it was.
            if (etaz)
                ZapisText(t, "N_Druh_Vykonu", DejCisliceBezOrezani(Text(etaz, "ZAL_DRUH")));
            ZapisRealne(t, "N_Plocha", Realne(zal, "ZAL_P"));
            ZapisText(t, "N_Zkratka_dreviny", Text(zal, "ZAL_DR"));
            // In DB98 the designation kept for the row operations is the storey's ZAL_DRUH rather
            // than the species. Without a storey it is a fixed text.
            zal->SetPuvodni_oznaceni(etaz ? Text(etaz, "ZAL_DRUH") : QStringLiteral("BBacha"));
            ZapisCele(t, "N_Procento", Cele(zal, "ZAL_DR_P"));
            ZapisCele(t, "ZpZadTV", Cele(zal, "ZpZadZal"));
        }
        if (barvy == VcetneBarvy1) {
            // A failing colour step is reported with its mark and the row is
            // posted all the same.
            QString krok;
            QString oznaceni;
            try {
                krok = QStringLiteral("b10");
                ZapisBarvu(zal, t, c.lite ? "ZAL_P_br" : "N_Plocha_br", "ZAL_P");
                krok = QStringLiteral("b11");
                ZapisBarvu(zal, t, c.lite ? "ZAL_DR_br" : "N_Zkratka_dreviny_br", "ZAL_DR");
                krok = QStringLiteral("b12");
                ZapisBarvu(zal, t, c.lite ? "ZAL_DR_P_br" : "N_Procento_br", "ZAL_DR_P");
                krok = QStringLiteral("b12a");
                // Read late, so if an earlier colour step fails the second message below carries
                // an empty designation.
                oznaceni = Text(zal, "CeleOznaceni");
                krok = QStringLiteral("b13");
                if (!c.lite) {
                    if (!etaz)
                        throw Exception(QStringLiteral("Zalesnění nemá etáž."));
                    ZapisBarvu(etaz, t, "N_Druh_vykonu_br", "ZAL_DRUH");
                }
                krok = QStringLiteral("b14");
            } catch (const std::exception&) {
                Zprava(QStringLiteral("Chyba při uložení barev zalesneni ") + krok);
                // Guarded so that a failing message cannot skip the post below.
                try {
                    Zprava(QStringLiteral("Chyba při uložení zalesneni ") + oznaceni);
                } catch (const std::exception&) {
                }
            }
        }
        // The row is posted even when a colour step failed. In DB98 NAVRH.DB is then written out,
        // and the row goes back into edit mode.
        t.Post();
        if (!c.lite)
            c.db98->ZapisNavrhy(&t);
        t.Edit();
    } catch (const std::exception&) {
        // A failure before the post leaves the written columns pending in the row.
        Zprava(QString::fromUtf8("Chyba při ukládání zalesnění :") + CeleOznaceni(zal));
    }
}

}  // namespace lhp::zapis
