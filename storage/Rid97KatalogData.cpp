// The tables, components and code lists of the older plan layout.
#include "storage/Rid97Katalog.h"

#include <array>

namespace lhp::rid97 {

namespace {

// Texts without a declared width are given one here (LHP_OD, LHP_DO, HESLO).
constexpr std::array kTabulky{
    Tabulka{"LHC.DB", "ID:N, LHC_KOD:N, LHC_NAZ:A40, LHP_OD:A10, LHP_DO:A10, ETAT_TO:I, ETAT_TV:I, Puv_Dat:A10"},
    Tabulka{"ODDELENI.DB", "VAZBA:N, ODD:I, ID:N"},
    Tabulka{"DILEC.DB", "VAZBA:N, DIL:A1, ID:N"},
    Tabulka{"POROST.DB",
            "VAZBA:N, POR:A1, ID:N, KATEGORIE:I, PAS_OHR:A1, LES_OBL:A3, KAT_SPEC:N, ZVL_STATUS:N, MAJ_KOD:N, "
            "MAJ_DRUH:N, Ktg_str:A4, ORG_UROVEN1:N, ORG_UROVEN2:N, SDR_POR:A1, DRUH_POZ:N, OLH:A3"},
    Tabulka{"POR_POZN.DB", "VAZBA:N, ID:N, POZNAMKA:A255"},
    Tabulka{"PREKRYV.DB", "Ktg_str:A4, VAZBA:N, ID:N"},
    Tabulka{"BEZLESI.DB",
            "VAZBA:N, ID:N, BZL:N, MAJ_KOD:N, MAJ_DRUH:I, KU_KOD:N, LES_URAD:N, BZL_P0:N, BZL_P:N, BZL_V:N, "
            "KVAL_P:N, BZL_VYUZ:A30, POT_VLAST:N, SKUPPARC:A8, Vyuziti:A2"},
    Tabulka{"JINE_POZ.DB",
            "VAZBA:N, JP:N, ID:N, JP_PUPFL:A1, MAJ_KOD:N, MAJ_DRUH:I, KU_KOD:N, LES_URAD:N, JP_P0:N, JP_P:N, JP_V:N, "
            "KVAL_P:N, DRUH_POZ:N, JP_VYUZ:A30, POT_VLAST:N, SKUPPARC:A8, Vyuziti:A2, Kategorie:A14"},
    Tabulka{"OST_POZ.DB",
            "VAZBA:N, OST:N, ID:N, MAJ_KOD:N, MAJ_DRUH:I, KU_KOD:N, LES_URAD:N, OST_P0:N, OST_P:N, OST_V:N, "
            "KVAL_P:N, DRUH_POZ:N, OST_VYUZ:A30, POT_VLAST:N, SKUPPARC:A8, Vyuziti:A2"},
    Tabulka{"PS.DB",
            "VAZBA:N, PSK:A12, ID:N, MAJ_KOD:N, KU_KOD:I, LES_URAD:I, LT:A3, SLT:A2, PRIB_VZD:I, HOSP_TVAR:A1, "
            "TER_TYP:I, Terenni_skupina:A1, Uzivatel:N, OLH:N, HOSP_ZP:N, PSK_P:N, PSK_P0:N, PSK_V:N, KVAL_P:N, "
            "POT_VLAST:N, SKUPPARC:A8, DAN:A1"},
    Tabulka{"PS_POZN.DB", "Vazba:N, ID:N, Poznamka:A255"},
    Tabulka{"ETAZ.DB",
            "VAZBA:N, ETAZ:A3, ID:N, HS:I, ETAZ_PP:N, ETAZ_PS:N, OBMYTI:I, OBN_DOBA:I, POC_OBNOVY:I, VEK:I, ZAKM:I, "
            "Metoda_zjisteni_zasoby:I, Rok_zjisteni_zasoby:I, HOSP_ZP:I, MZD:I, HOSP_TV:A1"},
    Tabulka{"NAVRH.DB",
            "Vazba:N, ID:N, N_Druh_vykonu:I, N_Zkratka_dreviny:A3, N_Nalehavost:I, N_Objem:N, N_Plocha:N, "
            "N_ObjemHa:N, N_Procento:N, Pocet_Zasahu:I, Duvod:I, Druh:I, ZpZadTV:A1"},
    Tabulka{"DREVINA.DB",
            "DR_ZKR:A3, ZAST:I, TLOUSTKA:I, VYSKA:I, BON_A:I, ZAS_TAB_HA:I, DR_ZAS_HA:I, DR_ZAS_CELK:N, "
            "POCET_KMENU:I, VYCETNI_ZAKLADNA:N, GEN_KLAS:A1, VYB_STR:A1, PUVOD_DR:A1, IMISE:A2, PROC_SOUS:I, "
            "DR_KVAL:I, VAZBA:N, ID:N, BON_R:I, Vi:N, METODA_ZJISTENI_PRIRUSTU:I, DR_CBP:I, PLOCHA_DREVINY:N, "
            "ZPZADZAS:A1"},
    Tabulka{"POSKOZ.DB", "Druh_poskozeni:I, Stupen_poskozeni:I, Vazba:N"},
    Tabulka{"ID.DB", "Tabulka:A8, ID:N"},
    Tabulka{"KLIC.DB", "CELE_JMENO:A30, ZKRATKA:A8, HESLO:A10, FUNKCE:A10, ADRESA:A50"},
};

// Order matters: the module's constructor makes the components in this order and links each one
// that names a master, with ID as the master field, to that master's current row. TB_NAVRH,
// TB_TEZOB, TB_ZAL and TB_Pror are four views of NAVRH.DB on the index Vazba;N_Druh_vykonu;ID, so
// a range can narrow each to one storey and its kinds: the first two and the last take one kind
// each, TB_ZAL kinds 0 to 7. Tb_navrh1 has no kind range and sees every row of the storey.
constexpr std::array kKomponenty{
    Komponenta{"TB_SK", "PS.DB", "VAZBA", "TB_Porost"},
    Komponenta{"TB_ETAZ", "ETAZ.DB", "VAZBA", "TB_SK"},
    Komponenta{"TB_DR", "DREVINA.DB", "VAZBA", "TB_ETAZ"},
    Komponenta{"TB_NAVRH", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", "TB_ETAZ", 11, 11},
    Komponenta{"Tb_navrh1", "navrh.db", "VAZBA", "TB_ETAZ"},
    Komponenta{"TB_TEZOB", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", "TB_ETAZ", 10, 10},
    Komponenta{"TB_ZAL", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", "TB_ETAZ", 0, 7},
    Komponenta{"TB_Pror", "NAVRH.DB", "Vazba;N_Druh_vykonu;ID", "TB_ETAZ", 12, 12},
    Komponenta{"Tb_Poskoz", "POSKOZ.DB", "vazba", "TB_DR"},
    Komponenta{"Tb_LHC", "LHC.DB", "", nullptr},
    Komponenta{"TB_ODD", "ODDELENI.DB", "Vazba", nullptr},
    Komponenta{"TB_DL", "DILEC.DB", "VAZBA", nullptr},
    Komponenta{"TB_Porost", "POROST.DB", "VAZBA", nullptr},
    Komponenta{"TB_POR_POZN", "POR_POZN.DB", "VAZBA", nullptr},
    Komponenta{"TB_PS_POZN", "PS_POZN.DB", "VAZBA", nullptr},
    Komponenta{"TB_PREKRYV", "PREKRYV.DB", "VAZBA", nullptr},
    Komponenta{"Tb_BZL", "BEZLESI.DB", "vazba", "TB_Porost"},
    Komponenta{"Tb_jine", "JINE_POZ.DB", "VAZBA", "TB_ODD"},
    Komponenta{"Tb_ost", "OST_POZ.DB", "VAZBA", "TB_ODD"},
    Komponenta{"TB_ID", "ID.DB", "", nullptr},
};

using db98::TabulkaSeznamu;

// The phs flag picks the database a table is made on: DB_ph when set, Db_cisel otherwise. The
// module opens every entry read-only in this order and closes them all again in zavriCiselniky.
constexpr std::array kCiselniky{
    Seznam{{"Tb_Nal", "CIS_NALE.DB", "KOD:S, POPIS:A30"}, false},
    Seznam{{"Tb_tvar", "TVAR.DB", "Kod:A1, POPIS:A15"}, false},
    Seznam{{"TB_HZ", "ZPUSOB.DB", "Kod:N, POPIS:A15"}, false},
    Seznam{{"TB_ZJZ", "CIS_ZJZ.DB", "Kod:S, POPIS:A30"}, false},
    Seznam{{"Tb_Zvl_Stat", "ZVL_STAT.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"Tb_DRUH_VLA", "DRUH_VLA.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"Tb_paoh", "CIS_PAOH.DB", "Kod:A1, POPIS:A30"}, false},
    Seznam{{"Tb_leob", "CIS_LEOB.DB", "Kod:A3, POPIS:A40"}, false},
    Seznam{{"Tb_sdr_por", "SDR_POR.DB", "Kod:A1, POPIS:A28"}, false},
    Seznam{{"Tb_druh_poz", "DRUH_POZ.DB", "Kod:S, POPIS:A30"}, false},
    Seznam{{"Tb_pot_vla", "POT_VLA.DB", "Kod:S, POPIS:A30"}, false},
    Seznam{{"Tb_LT", "CIS_LT.DB", "Kod:A3, POPIS:A30"}, false},
    Seznam{{"Tb_SLT", "Cis_SLT.DB", "KOD:A2, POPIS:A30"}, false},
    Seznam{{"Tb_tety", "CIS_TETY.DB", "Kod:S, POPIS:A30"}, false},
    Seznam{{"TB_LDU", "CIS_LDU.DB", "Kod:S, POPIS:A30"}, false},
    Seznam{{"Tb_kval_p", "KVAL_P.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"Tb_duv_tezb", "DUV_TEZB.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"Tb_druh_zal", "DRUH_ZAL.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"Tb_dan", "CIS_DAN.DB", "Kod:A1, POPIS:A40"}, false},
    Seznam{{"TB_Majetky", "MAJETKY.DB", "MAJ_KOD:A10, MAJ_DRUH:I, NAZEV:A40"}, true},
    Seznam{{"Tb_katastry", "KATASTRY.DB", "KU_KOD:I, NAZEV:A40"}, true},
    Seznam{{"TB_OLH", "OLH.DB", "KOD:I, POPIS:A40"}, true},
    Seznam{{"TB_HS", "TAB_HS.DB", "HS:A3, POPIS:A40"}, true},
    // Columns chosen beyond the declared names.
    Seznam{{"Tb_MelDrev", "MEL_DREV.DB",
            "Cislo_HS:A3, Mel_dr1:A3, Mel_dr2:A3, Mel_dr3:A3, Mel_dr4:A3, Mel_dr5:A3, Mel_dr6:A3, Mel_dr7:A3, "
            "Mel_dr8:A3, Mel_dr9:A3, Mel_dr10:A3, MZD:I, LT:A3"},
           true},
    Seznam{{"TB_GenKL", "GEN_KLAS.DB", "Kod:A1, POPIS:A40"}, false},
    Seznam{{"tb_imise", "IMISE.DB", "Kod:A2, POPIS:A40"}, false},
    Seznam{{"Tb_kategorie", "KATEGORI.DB", "Kod:A3, POPIS:A45, KATEGOR:A19"}, false},
    Seznam{{"Tb_Puvod", "PUVOD_DR.DB", "Kod:S, POPIS:A40"}, false},
    Seznam{{"TB_POSK", "CISPOSK1.DB", "KOD:S, POPIS:A30"}, false},
    Seznam{{"tb_DrevCis", "CIS_DREV.DB",
            "CKOD:A3, POPIS_CS:A30, NKOD:S, POPIS_INT:A30, CISLO_SLHP:S, POP_NEMEC:A30, KOD_NEM:A4"},
           false},
    Seznam{{"TB_Cis_Jine", "Cis_jine.db", "KOD:A3, POPIS:A40"}, false},
    Seznam{{"Tb_CIS_BEZL", "CIS_BEZL.DB", "KOD:A3, POPIS:A40"}, false},
    Seznam{{"Tb_ZP_TEZBY", "ZP_TEZBY.DB", "Kod:A1, POPIS:A40"}, false},
};

// TB_OrgUr1 and TB_OrgUr2 go through OtevriOrgUr, which opens them or makes them in the
// management-set folder; TB_porKTG is only made as a component.
constexpr std::array kTabulkyPHS{
    TabulkaSeznamu{"TB_OrgUr1", "ORGUR1.DB", "KOD:I, POPIS:A20"},
    TabulkaSeznamu{"TB_OrgUr2", "ORGUR2.DB", "KOD:I, POPIS:A20"},
    TabulkaSeznamu{"TB_porKTG", "KATEGPOR.DB", "KOD:A3, POPIS:A40"},
};

}  // namespace

std::span<const Tabulka> Tabulky()
{
    // The span views a static array, so it stays valid for the whole run.
    return kTabulky;
}

const Tabulka* NajdiTabulku(const QString& soubor)
{
    // Case-insensitive and linear, first match wins; this is why a component over "navrh.db" still
    // finds the NAVRH.DB entry.
    for (const Tabulka& t : kTabulky)
        if (soubor.compare(QLatin1String(t.soubor), Qt::CaseInsensitive) == 0)
            return &t;
    // No entry: TOvr::Otevri then opens the table without checking its columns.
    return nullptr;
}

std::vector<FieldDef> PoleTabulky(const Tabulka& t)
{
    // Each call parses the text again and returns a fresh vector.
    return db98::PoleZPopisu(QLatin1String(t.pole));
}

std::span<const Komponenta> Komponenty()
{
    // Same static lifetime as Tabulky().
    return kKomponenty;
}

const Komponenta* NajdiKomponentu(const QString& jmeno)
{
    // The module looks components up by their dataset name, which may differ in case from the
    // entry, e.g. "tb_zal" finds TB_ZAL.
    for (const Komponenta& k : kKomponenty)
        if (jmeno.compare(QLatin1String(k.jmeno), Qt::CaseInsensitive) == 0)
            return &k;
    // Unknown name: NastavRozsahNavrhu leaves that view without a range.
    return nullptr;
}

std::span<const Seznam> Ciselniky()
{
    // Static array; the order here is the order the tables are opened.
    return kCiselniky;
}

std::span<const db98::TabulkaSeznamu> TabulkyPHS()
{
    // Static array; TB_OrgUr1, TB_OrgUr2, TB_porKTG.
    return kTabulkyPHS;
}

}  // namespace lhp::rid97
