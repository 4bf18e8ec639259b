// The enterprise source's loaders: header, compartment, the level loaders and
// the readers of one row per table.
#include "storage/OraQRDNacteni.h"

#include "forest_base/SpOraQRD.h"
#include "framework/ForestCodes.h"
#include "model/E_LesOdd.h"
#include "storage/FU_DTB_LES.h"
#include "storage/PodminkySQL.h"
#include "storage/ServerSloupce.h"
#include "storage/UDtb_LesSloupce.h"

#include <QRegularExpression>

#include <array>

using lhp::serverCteni::Aktualni;
using lhp::serverCteni::Cteni;
using lhp::serverCteni::CtiSloupce;
using lhp::serverCteni::Klic;
using lhp::serverCteni::Text;
using S = lhp::serverCteni::Sloupec;

namespace {

// Passed as the last argument of every opening made through Otevri below and of the unit query.
// The compartment query in OddeleniDleCislaZQRD is opened without it.
const QString kQrdOrac = QStringLiteral("QRD_ORAC");

// Short names for the reading modes used in the column tables below.
constexpr Cteni C = Cteni::Cele;
constexpr Cteni R = Cteni::Realne;
constexpr Cteni T = Cteni::Text;
constexpr Cteni N = Cteni::TextNaCislo;

// Each entry pairs two names with a reading mode, and the names are equal except in a few entries
// (OLH and OLH_98n, PSK and PSK_Nactene). The stand is read in three parts because its org levels
// and POR_TEXT are read between them.
constexpr std::array kPorost1{S{"POR", "POR", T}, S{"MAJ_KOD", "MAJ_KOD", T}};
constexpr std::array kPorost2{
    S{"PAS_OHR", "PAS_OHR", T}, S{"LES_OBL", "LES_OBL", T},     S{"SDR_POR", "SDR_POR", T},
    S{"OLH", "OLH_98n", T},     S{"HIST_ROZD", "HIST_ROZD", T},
};
constexpr std::array kPorost3{S{"HIST_LHC", "HIST_LHC", N}, S{"HIST_LHPOD", "HIST_LHPOD", T}};
constexpr std::array kSkupina{
    S{"PSK", "PSK_Nactene", T}, S{"PSK_P0", "PSK_P0", R},     S{"PSK_V", "PSK_V", R},   S{"PSK_P", "PSK_P", R},
    S{"KVAL_P", "KVAL_P", N},   S{"LES_URAD", "LES_URAD", C}, S{"SLT", "SLT", T},       S{"LT", "LT", T},
    S{"TER_TYP", "TER_TYP", T}, S{"PRIB_VZD", "PRIB_VZD", C}, S{"KU_KOD", "KU_KOD", C}, S{"PSK_TEXT", "PSK_TEXT", T},
    S{"HOSP_ZP", "HOSP_ZP", N},
};
constexpr std::array kKategorie{S{"KATEGORIE", "KATEGORIE", T}};
constexpr std::array kBezlesi{
    S{"BZL", "BZL", C},     S{"KU_KOD", "KU_KOD", C}, S{"LES_URAD", "LES_URAD", N}, S{"BZL_P0", "BZL_P0", R},
    S{"BZL_V", "BZL_V", R}, S{"BZL_P", "BZL_P", R},   S{"KVAL_P", "KVAL_P", N},     S{"BZL_VYUZ", "BZL_VYUZ", T},
    S{"BZL_DRUH", "BZL_DRUH", T},
};
constexpr std::array kJinyPozemek{
    S{"JP", "JP", C},     S{"KU_KOD", "KU_KOD", C}, S{"LES_URAD", "LES_URAD", C}, S{"JP_P0", "JP_P0", R},
    S{"JP_V", "JP_V", R}, S{"JP_P", "JP_P", R},     S{"KVAL_P", "KVAL_P", C},     S{"JP_DRUH", "JP_DRUH", T},
    S{"JP_VYUZ", "JP_VYUZ", T},
};
constexpr std::array kEtaz{
    S{"ETAZ_PS", "ETAZ_PS", R},     S{"ETAZ_PP", "ETAZ_PP", R},       S{"HS", "HS", T},
    S{"OBMYTI", "OBMYTI", C},       S{"OBN_DOBA", "OBN_DOBA", C},     S{"VEK", "VEK", C},
    S{"ZAKM", "ZAKM", C},           S{"HOSP_TV", "HOSP_TV", T},       S{"M_Z_ZASOBY", "M_Z_ZASOBY", C},
    S{"PRO_P", "PRO_P", R},         S{"PRO_NAL", "PRO_NAL", T},       S{"PRO_POC", "PRO_POC", C},
    S{"TV_P", "TV_P", R},           S{"TV_NAL", "TV_NAL", T},         S{"TV_POC", "TV_POC", C},
    S{"TO_P", "TO_P", R},           S{"TO_NAL", "TO_NAL", T},         S{"TO_DUVOD", "TO_DUVOD", T},
    S{"TO_ZPUSOB", "TO_ZPUSOB", T}, S{"TVYB_P", "TVYB_P", R},         S{"TVYB_NAL", "TVYB_NAL", T},
    S{"M_TEZ_PROC", "M_TEZ_PROC", C}, S{"ODVOZ_TEZ", "ODVOZ_TEZ", T},
};
// Read last, after the storey's species and afforestation, from the storey query, which still
// stands on the storey's row.
constexpr std::array kEtazKonec{S{"ZAL_DRUH", "ZAL_DRUH", T}, S{"ZAL_P", "ZAL_P_DEZ", R}};
constexpr std::array kDrevina{
    S{"DR_ZKR", "DR_ZKR", T},       S{"PROC_SOUS", "PROC_SOUS", C},   S{"DR_PUVOD", "DR_PUVOD", T},
    S{"ZAST", "ZAST", C},           S{"VYSKA", "VYSKA", C},           S{"TLOUSTKA", "TLOUSTKA", C},
    S{"BON_R", "BON_R", N},         S{"BON_A", "BON_A", C},           S{"GEN_KLAS", "GEN_KLAS", T},
    S{"VYB_STR", "VYB_STR", T},     S{"DR_ZAS_HA", "DR_ZAS_HA", C},   S{"DR_ZAS_CEL", "DR_ZAS_CEL", C},
    S{"IMISE", "IMISE", T},         S{"DR_KVAL", "DR_KVAL", T},       S{"DR_TV", "DR_TV", C},
    S{"DR_TO", "DR_TO", C},         S{"DR_TVYB", "DR_TVYB", C},       S{"DR_ZAS_TAB", "ZAS_TAB_HA", C},
};
constexpr std::array kZalesneni{S{"ZAL_DR", "ZAL_DR", T}, S{"ZAL_DR_P", "ZAL_DR_P", C}};
constexpr std::array kPoskozeni{S{"POSKOZ_D", "POSKOZ_D", C}, S{"POSKOZ_R", "POSKOZ_R", C}};


// Conditions are built with their last parenthesis left open, and this closes it. Example: "where
// (LHC_ID=7)and(ODD=3" followed by Cislo("PROC_SOUS", "40") and the closing ')' gives "where
// (LHC_ID=7)and(ODD=3)and(PROC_SOUS=40)".
void Otevri(lhp::Dataset& q, const char* hlava, const QString& podminka)
{
    lhp::serverCteni::Otevri(q, QString::fromLatin1(hlava), podminka + QLatin1Char(')'), kQrdOrac);
}

// The value goes in unquoted, so the caller passes a number or an already quoted literal.
QString Cislo(const char* sloupec, const QString& hodnota)
{
    return QStringLiteral(")and(") + QLatin1String(sloupec) + QLatin1Char('=') + hodnota;
}

void NactiDrevinuZQRD(TDrevina* dr, TFOraQRD& f, const QString& podminka)
{
    // The species columns come from the current row of QuDrevina, where the storey's loop stands.
    // They must be read first, because the PROC_SOUS just read narrows the damage query.
    CtiSloupce(dr, *f.QuDrevina, kDrevina);
    lhp::Dataset& q = *f.QuSkody;
    Otevri(q, "select * from T_POSKOZ", podminka + Cislo("PROC_SOUS", QString::number(dr->FPROC_SOUS)));
    // Each damage row is matched to a damage of the species by POSKOZ_D; a row for which Aktualni
    // gives null is skipped.
    for (; !q.Eof(); q.Next())
        if (auto* posk = Aktualni<TPoskozeni>(dr->GetPoskozeniMN(), Text(q, "POSKOZ_D")))
            CtiSloupce(posk, q, kPoskozeni);
}

void NactiPolozkyEtazeZQRD(TEtaz* etaz, lhp::Dataset& t)
{
    const QString oznaceni = Text(t, "ETAZ");
    etaz->FETAZ_nactene = oznaceni;
    // The normalised designation as it stands: the writer of the property
    // would pad it once more.
    etaz->FETAZ = DejCastPSKBezNuly(oznaceni);
    CtiSloupce(etaz, t, kEtaz);
    // The minimum share of soil-improving species, where the table keeps it;
    // not filled otherwise (OBN_DOBA is the regeneration period, no share).
    etaz->SetMZDs(lhp::db98cteni::MaSloupec(t, "MZD") ? Text(t, "MZD") : QString());
}

void NactiEtazZQRD(TEtaz* etaz, TFOraQRD& f, const QString& podminka)
{
    // The storey columns come from QuEtaz where the group's loop stands. QuDrevina and
    // QuDrev_Zales are reopened for each storey under the storey's condition.
    lhp::Dataset& e = *f.QuEtaz;
    NactiPolozkyEtazeZQRD(etaz, e);
    lhp::Dataset& d = *f.QuDrevina;
    Otevri(d, "select * from T_DREVIN ", podminka);
    for (; !d.Eof(); d.Next()) {
        const QString dr = Text(d, "DR_ZKR");
        // d is QuDrevina itself, so NactiDrevinuZQRD reads this very row; the condition gains the
        // species code.
        if (auto* drevina = Aktualni<TDrevina>(etaz->GetDrevinaMN(), dr))
            NactiDrevinuZQRD(drevina, f, podminka + Klic("DR_ZKR", dr));
    }
    lhp::Dataset& z = *f.QuDrev_Zales;
    Otevri(z, "select * from T_ZAL_DR", podminka);
    for (; !z.Eof(); z.Next())
        if (auto* zal = Aktualni<TZalesneni>(etaz->GetZalesneniMN(), Text(z, "ZAL_DR")))
            CtiSloupce(zal, z, kZalesneni);
    // Nothing above reopens QuEtaz, so it still stands on this storey's row.
    CtiSloupce(etaz, e, kEtazKonec);
}

void NactiSkupinuZQRD(TPorostniSkupina* psk, TFOraQRD& f, const QString& podminka)
{
    // Group columns come from the current row of QuPorost_Skup, and QuEtaz is reopened for each
    // group.
    CtiSloupce(psk, *f.QuPorost_Skup, kSkupina);
    lhp::Dataset& q = *f.QuEtaz;
    Otevri(q, "select * from T_ETAZ ", podminka);
    for (; !q.Eof(); q.Next()) {
        const QString oznaceni = Text(q, "ETAZ");
        if (auto* etaz = Aktualni<TEtaz>(psk->GetEtazMN(), oznaceni))
            NactiEtazZQRD(etaz, f, podminka + Klic("ETAZ", oznaceni));
    }
    // Set after the loop, because the value is derived from the storeys just read.
    psk->SetPSK(psk->GetPSKzEtaziProKont1());
}

void NactiPolozkyPorostuZQRD(TPorost* por, lhp::Dataset& t)
{
    CtiSloupce(por, t, kPorost1);
    const char* sloupce[] = {"ORG_UR1", "ORG_UR2", "ORG_UR3"};
    TOrg_UrovenMN* mn = por->GetOrg_UrovenMn();
    // For each of the three levels, a new element is added when the list has fewer than i+1
    // elements; for example, a list of one gains levels 2 and 3. The level value is then read into
    // element i when it is a TOrg_Uroven.
    for (int i = 0; i < 3; ++i) {
        const QString kod = Text(t, sloupce[i]);
        if (mn->GetPocetPrvku() < i + 1)
            mn->SetNovyPrvekVzdy(kod);
        if (auto* u = dynamic_cast<TOrg_Uroven*>(mn->Get(i)))
            u->FORG_UROVEN = lhp::serverCteni::CteneCele(t, sloupce[i], Cteni::TextNaCislo);
    }
    CtiSloupce(por, t, kPorost2);
    // POR_TEXT is appended to the stand's existing text, not put in its place.
    por->GetPOR_TEXT().append(Text(t, "POR_TEXT"));
    CtiSloupce(por, t, kPorost3);
}

void NactiPorostZQRD(TPorost* por, TFOraQRD& f, const QString& podminkaPorostu)
{
    NactiPolozkyPorostuZQRD(por, *f.QuPorost);
    // kPorost1 has already read MAJ_KOD, so FMAJ_KOD holds this row's owner when the condition is
    // built.
    const QString podminka = podminkaPorostu + Klic("POR", Text(*f.QuPorost, "POR"))
                             + Cislo("MAJ_KOD", MajKodSQL(por->FMAJ_KOD));

    lhp::Dataset& s = *f.QuPorost_Skup;
    Otevri(s, "select * from T_PSK ", podminka);
    for (; !s.Eof(); s.Next()) {
        const QString oznaceni = Text(s, "PSK");
        if (auto* psk = Aktualni<TPorostniSkupina>(por->GetPorostniSkupinaMN(), oznaceni))
            NactiSkupinuZQRD(psk, f, podminka + Klic("PSK", oznaceni));
    }
    lhp::Dataset& z = *f.QuZvl_ST;
    Otevri(z, "select * from T_ZVS ", podminka);
    // Only the first special-status row is read.
    if (!z.Eof()) {
        const QString statut = Text(z, "ZVL_STATUT");
        if (auto* zvl = Aktualni<TZvlSt>(por->GetZvlStMn(), statut))
            lhp::db98cteni::NastavText(zvl, QStringLiteral("ZVL_STATUT"), statut);
    }
    lhp::Dataset& k = *f.QuPrekryv;
    Otevri(k, "select * from T_KATEG ", podminka);
    // Every category row is read, each taking its record ID from PORADI. FKAT_SPEC is overwritten
    // for each matched row, so the last one's value stays.
    for (; !k.Eof(); k.Next())
        if (auto* kat = Aktualni<TKategorie1>(por->GetKategorie1Mn(), Text(k, "KATEGORIE"))) {
            kat->SetRId(lhp::db98cteni::Sloupec(k, "PORADI").AsInteger());
            CtiSloupce(kat, k, kKategorie);
            por->FKAT_SPEC = lhp::serverCteni::CteneCele(k, "KAT_SPEC", Cteni::TextNaCislo);
        }
    lhp::Dataset& b = *f.QuBezlesi;
    Otevri(b, "select * from T_BZL ", podminka);
    // BZL is read as an integer and matched as its decimal text, e.g. 3 as "3".
    for (; !b.Eof(); b.Next())
        if (auto* bzl = Aktualni<TBezlesi>(por->GetBezlesiMN(),
                                           QString::number(lhp::db98cteni::Sloupec(b, "BZL").AsInteger())))
            CtiSloupce(bzl, b, kBezlesi);
    lhp::Dataset& j = *f.QuJine_Poz;
    Otevri(j, "select * from T_JP", podminka);
    for (; !j.Eof(); j.Next())
        if (auto* jp = Aktualni<TJinyPozemek>(por->GetJinyPozemekMN(), Text(j, "JP")))
            CtiSloupce(jp, j, kJinyPozemek);
}

}  // namespace

// Example: "0125" comes back as is, while "A12" and the empty text go through LiteralSQL, since
// the pattern needs at least one digit and nothing else.
QString MajKodSQL(const QString& majKod)
{
    static const QRegularExpression cele(QStringLiteral("^[0-9]+$"));
    if (cele.match(majKod).hasMatch())
        return majKod;
    return LiteralSQL(majKod);
}

// Both values go into the condition as given. With no row, lhc is left untouched; otherwise only
// the code, the ID and the name are read.
void NactiLHCzQRD(TLHC* lhc, lhp::Dataset& q, const QString& LHC_KOD, const QString& LHC_ID)
{
    lhp::serverCteni::Otevri(q, QStringLiteral("select * from T_LHC "),
                             QStringLiteral("where (LHC_KOD=") + LHC_KOD + QStringLiteral(")and(LHC_ID=") + LHC_ID
                                 + QLatin1Char(')'),
                             kQrdOrac);
    if (q.Eof())
        return;
    using lhp::db98cteni::Sloupec;
    lhc->FLHC_KOD = Sloupec(q, "LHC_KOD").AsInteger();
    lhc->FLHC_KOD_ID = Sloupec(q, "LHC_ID").AsInteger();
    lhc->FLHC_NAZ = Sloupec(q, "LHC_NAZ").AsString();
}

void NactiOddeleniZQRD(Owned<TOddeleni>& VOdd, TFOraQRD& f, const QString& LHC_ID)
{
    // The earlier compartment is replaced before anything is read. ODD comes from the current row
    // of Qu_ODD, so the caller must have positioned that query.
    VOdd.reset(new TOddeleni);
    TOddeleni* odd = VOdd.get();
    const int cislo = lhp::db98cteni::Sloupec(*f.Qu_ODD, "ODD").AsInteger();
    odd->SetODD(cislo);
    // Left open after the ODD value, to be extended by Klic or closed by Otevri.
    const QString podminkaOdd =
        QStringLiteral("where (LHC_ID=") + LHC_ID + QStringLiteral(")and(ODD=") + QString::number(cislo);

    lhp::Dataset& d = *f.Qu_DIL;
    Otevri(d, "select * from T_DIL ", podminkaOdd);
    for (; !d.Eof(); d.Next()) {
        const QString dil = Text(d, "DIL");
        auto* dilec = Aktualni<TDilec>(odd->GetDilecMN(), dil);
        // A parcel for which Aktualni gives null is skipped together with its stands.
        if (!dilec)
            continue;
        lhp::db98cteni::NastavText(dilec, QStringLiteral("DIL"), dil);
        const QString podminkaDilce = podminkaOdd + Klic("DIL", dil);
        lhp::Dataset& p = *f.QuPorost;
        // QuPorost is reopened for each parcel, and NactiPorostZQRD reads the stand from its
        // current row.
        Otevri(p, "select * from T_POR ", podminkaDilce);
        for (; !p.Eof(); p.Next())
            if (auto* por = Aktualni<TPorost>(dilec->GetPorostMN(), Text(p, "POR")))
                NactiPorostZQRD(por, f, podminkaDilce);
    }
}

// LHC_KOD is not used; cislo goes into the condition as given.
void OddeleniDleCislaZQRD(const QString& /*LHC_KOD*/, const QString& LHC_ID, const QString& cislo, TFOraQRD& f,
                          Owned<TOddeleni>& VOdd)
{
    lhp::serverCteni::Otevri(*f.Qu_ODD, QStringLiteral("select * from T_ODD "),
                             QStringLiteral("where (LHC_ID=") + LHC_ID + QStringLiteral(")and(ODD=") + cislo
                                 + QLatin1Char(')'));
    // Emptied first, so VOdd stays null when no compartment matches.
    VOdd.reset();
    if (f.Qu_ODD->Eof())
        return;
    NactiOddeleniZQRD(VOdd, f, LHC_ID);
}
