// The SQL-server store's connection and queries, and its loaders: the header,
// the compartment walk over `QuPorost`, the level loaders and the readers of
// one row per table.
#include "storage/FU_DTB_LES.h"

#include "forest_base/SpOraQRD.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "storage/ServerSloupce.h"
#include "storage/UDtb_LesSloupce.h"

#include <array>
#include <utility>

using lhp::serverCteni::Aktualni;
using lhp::serverCteni::Cteni;
using lhp::serverCteni::CtiSloupce;
using lhp::serverCteni::Klic;
using lhp::serverCteni::Text;
using S = lhp::serverCteni::Sloupec;

namespace {

// The database name of the connection; every query in the constructor is made on it.
const QString kLhpOrac = QStringLiteral("LHP_ORAC");

// Short names for the read kinds in the column tables: integer, real and text.
constexpr Cteni C = Cteni::Cele;
constexpr Cteni R = Cteni::Realne;
constexpr Cteni T = Cteni::Text;

// Each table lists, in order, the column entries that `CtiSloupce` copies into one element, with
// their read kind. Two entries here and in `kDrevina` pair different names.
constexpr std::array kPorost1{
    S{"POR", "POR", T}, S{"MAJ_KOD", "MAJ_KOD", T}, S{"LES_OBL", "LES_OBL", T}, S{"PAS_OHR", "PAS_OHR", T},
    S{"OLH", "OLH_98n", T},
};
// Read after the organisational levels and `POR_TEXT`, in the order `NactiPolozkyPorostuZDtbLes`
// keeps.
constexpr std::array kPorost2{
    S{"HIST_LHC", "HIST_LHC", C}, S{"HIST_LHPOD", "HIST_LHPOD", T}, S{"KATEG_ST", "KATEG_ST", T},
    S{"DRUH_UZIV_ST", "DRUH_UZIV_ST", C}, S{"TER_SK_POR_ST", "TER_SK_POR_ST", T},
};
constexpr std::array kSkupina{
    S{"PSK", "PSK", T},       S{"KVAL_P", "KVAL_P", C}, S{"LES_URAD", "LES_URAD", C}, S{"SLT", "SLT", T},
    S{"TER_TYP", "TER_TYP", T}, S{"PSK_P0", "PSK_P0", R}, S{"PSK_V", "PSK_V", R},     S{"PSK_P", "PSK_P", R},
    S{"LT", "LT", T},         S{"PRIB_VZD", "PRIB_VZD", C}, S{"PSK_TEXT", "PSK_TEXT", T},
};
constexpr std::array kKategorie{S{"KATEGORIE", "KATEGORIE", T}};
constexpr std::array kBezlesi{
    S{"BZL", "BZL", C},       S{"KVAL_P", "KVAL_P", C}, S{"KU_KOD", "KU_KOD", C},       S{"BZL_P0", "BZL_P0", R},
    S{"BZL_V", "BZL_V", R},   S{"BZL_P", "BZL_P", R},   S{"BZL_DRUH", "BZL_DRUH", T}, S{"BZL_VYUZ", "BZL_VYUZ", T},
};
constexpr std::array kJinyPozemek{
    S{"JP", "JP", C},       S{"KU_KOD", "KU_KOD", C}, S{"KVAL_P", "KVAL_P", C},   S{"DRUH_POZ", "DRUH_POZ", T},
    S{"LES_URAD", "LES_URAD", C}, S{"JP_P0", "JP_P0", R}, S{"JP_V", "JP_V", R}, S{"JP_P", "JP_P", R},
    S{"JP_DRUH", "JP_DRUH", T}, S{"JP_VYUZ", "JP_VYUZ", T},
};
constexpr std::array kEtaz{
    S{"ETAZ", "ETAZ", T},         S{"HOSP_TV", "HOSP_TV", T},     S{"ETAZ_PS", "ETAZ_PS", R},
    S{"ETAZ_PP", "ETAZ_PP", R},   S{"VEK", "VEK", C},             S{"ZAKM", "ZAKM", C},
    S{"HS", "HS", T},             S{"OBMYTI", "OBMYTI", C},       S{"OBN_DOBA", "OBN_DOBA", C},
    S{"PRO_P", "PRO_P", R},       S{"PRO_NAL", "PRO_NAL", T},     S{"PRO_POC", "PRO_POC", C},
    S{"TV_P", "TV_P", R},         S{"TV_NAL", "TV_NAL", T},       S{"TV_POC", "TV_POC", C},
    S{"TO_P", "TO_P", R},         S{"TO_DUVOD", "TO_DUVOD", T},   S{"TO_NAL", "TO_NAL", T},
    S{"TVYB_P", "TVYB_P", R},     S{"TVYB_NAL", "TVYB_NAL", T},   S{"ZP_TEZ_ST", "ZP_TEZ_ST", C},
    S{"TER_TYP_ST", "TER_TYP_ST", C}, S{"NALEH_ST", "NALEH_ST", C},
};
constexpr std::array kDrevina{
    S{"DR_ZKR", "DR_ZKR", T},       S{"DR_PUVOD", "DR_PUVOD", T},     S{"IMISE", "IMISE", T},
    S{"GEN_KLAS", "GEN_KLAS", T},   S{"VYB_STR", "VYB_STR", T},       S{"ZAST", "ZAST", C},
    S{"VYSKA", "VYSKA", C},         S{"TLOUSTKA", "TLOUSTKA", C},     S{"BON_R", "BON_R", C},
    S{"BON_A", "BON_A", C},         S{"DR_ZAS_HA", "DR_ZAS_HA", C},   S{"DR_ZAS_CEL", "DR_ZAS_CEL", C},
    S{"DR_KVAL", "DR_KVAL", T},     S{"DR_TV", "DR_TV", C},           S{"DR_TO", "DR_TO", C},
    S{"OBJ_SOUSI", "PROC_SOUS", C},
};
constexpr std::array kZalesneni{S{"ZAL_DR", "ZAL_DR", T}};
constexpr std::array kZalesneni2{S{"ZAL_DR_P", "ZAL_DR_P", C}, S{"ZAL_P", "ZAL_P", R}};
constexpr std::array kPoskozeni{
    S{"POSKOZ_D", "POSKOZ_D", C}, S{"POSKOZ_R", "POSKOZ_R", C}, S{"POSKOZ_ST", "POSKOZ_ST", C}};


// The walk's state: the form, the progress line and the condition of the
// current element, which grows one key per level.
struct TCteni {
    // The form whose datasets every level shares. Each dataset serves one level only, so reopening
    // a child query never disturbs the row its parent loop stands on.
    TFU_DTB_LES& f;
    // May be null; progress then shows nothing.
    QObject* edit;

    void Postup(const QString& text) const { ZobrazPostup(text, edit); }
};

void Otevri(lhp::Dataset& q, const char* hlava, const QString& podminka)
{
    // The level conditions are kept without their closing parenthesis, so the next level can
    // append its key. Only here, when a query opens, is the condition closed.
    lhp::serverCteni::Otevri(q, QString::fromLatin1(hlava), podminka + QLatin1Char(')'));
}

void NactiPoskozeniZDtbLes(TPoskozeni* posk, lhp::Dataset& t) { CtiSloupce(posk, t, kPoskozeni); }

void NactiDrevinuZDtbLes(TDrevina* dr, TCteni& c, const QString& podminka)
{
    // The species' own columns come from the `QuDrevina` row that the storey's loop stands on.
    // That row must be read before `QuSkody` is reopened for its damage.
    CtiSloupce(dr, *c.f.QuDrevina, kDrevina);
    lhp::Dataset& q = *c.f.QuSkody;
    Otevri(q, "select * from SKODY ", podminka);
    for (; !q.Eof(); q.Next())
        if (auto* posk = Aktualni<TPoskozeni>(dr->GetPoskozeniMN(), Text(q, "POSKOZ_D")))
            NactiPoskozeniZDtbLes(posk, q);
}

void NactiEtazZDtbLes(TEtaz* etaz, TCteni& c, const QString& podminka)
{
    CtiSloupce(etaz, *c.f.QuEtaz, kEtaz);
    lhp::Dataset& d = *c.f.QuDrevina;
    Otevri(d, "select * from DREVINA ", podminka);
    for (; !d.Eof(); d.Next()) {
        const QString dr = Text(d, "DR_ZKR");
        if (auto* drevina = Aktualni<TDrevina>(etaz->GetDrevinaMN(), dr))
            NactiDrevinuZDtbLes(drevina, c, podminka + Klic("DR_ZKR", dr));
    }
    lhp::Dataset& z = *c.f.QuDrev_Zales;
    Otevri(z, "select * from DREV_ZALES", podminka);
    for (; !z.Eof(); z.Next()) {
        auto* zal = Aktualni<TZalesneni>(etaz->GetZalesneniMN(), Text(z, "ZAL_DR"));
        if (!zal)
            continue;
        // The afforestation columns are read in two parts. Between them, the kind from the same
        // row is set on the storey, so the last row read decides the storey's value.
        CtiSloupce(zal, z, kZalesneni);
        // The afforestation kind belongs to the owning storey.
        lhp::db98cteni::NastavText(etaz, QStringLiteral("ZAL_DRUH"), Text(z, "ZAL_DRUH"));
        CtiSloupce(zal, z, kZalesneni2);
    }
}

void NactiSkupinuZDtbLes(TPorostniSkupina* psk, TCteni& c, const QString& podminka)
{
    // The group's columns come from the current `QuPorost_Skup` row of the stand's loop.
    CtiSloupce(psk, *c.f.QuPorost_Skup, kSkupina);
    lhp::Dataset& q = *c.f.QuEtaz;
    Otevri(q, "select * from ETAZ ", podminka);
    for (; !q.Eof(); q.Next()) {
        // Progress lines are shown before and after each storey, so a long load shows where it is.
        c.Postup(QStringLiteral("pred načtením etáže "));
        const QString oznaceni = Text(q, "ETAZ");
        auto* etaz = Aktualni<TEtaz>(psk->GetEtazMN(), oznaceni);
        // Rows for which the set gives no storey are skipped.
        if (!etaz)
            continue;
        NactiEtazZDtbLes(etaz, c, podminka + Klic("ETAZ", oznaceni));
        c.Postup(QStringLiteral("načtena etáž ") + etaz->GetCeleOznaceni());
    }
}

void NactiPolozkyPorostuZDtbLes(TPorost* por, lhp::Dataset& t)
{
    CtiSloupce(por, t, kPorost1);
    // The three organisational level columns fill the set by position.
    const char* sloupce[] = {"OR_UR1_KOD", "OR_UR2_KOD", "OR_UR3_KOD"};
    TOrg_UrovenMN* mn = por->GetOrg_UrovenMn();
    for (int i = 0; i < 3; ++i) {
        const QString kod = Text(t, sloupce[i]);
        // When the set has fewer than i+1 elements, one is added under the code, so that `Get(i)`
        // has an element. An existing element keeps its place, and only its number is rewritten.
        if (mn->GetPocetPrvku() < i + 1)
            mn->SetNovyPrvekVzdy(kod);
        if (auto* u = dynamic_cast<TOrg_Uroven*>(mn->Get(i)))
            u->FORG_UROVEN = lhp::db98cteni::Sloupec(t, sloupce[i]).AsInteger();
    }
    CtiSloupce(por, t, std::array{S{"HIST_ROZD", "HIST_ROZD", T}});
    // The text is appended, not set, so rows that update the same stand add their texts in row
    // order.
    por->GetPOR_TEXT().append(Text(t, "POR_TEXT"));
    CtiSloupce(por, t, kPorost2);
}

void NactiPorostZDtbLes(TPorost* por, TCteni& c, const QString& podminka)
{
    // The stand's own columns come from the current `QuPorost` row of the compartment walk.
    NactiPolozkyPorostuZDtbLes(por, *c.f.QuPorost);
    c.Postup(QStringLiteral("načteny polozky porostu ") + por->GetCeleOznaceni());

    lhp::Dataset& s = *c.f.QuPorost_Skup;
    Otevri(s, "select * from POROST_SKUP ", podminka);
    for (; !s.Eof(); s.Next()) {
        c.Postup(QStringLiteral("Před načtením porostní skupiny "));
        const QString oznaceni = Text(s, "PSK");
        auto* psk = Aktualni<TPorostniSkupina>(por->GetPorostniSkupinaMN(), oznaceni);
        if (!psk)
            continue;
        // Each group extends the stand's condition by its designation, so its storeys are selected
        // under that group only.
        NactiSkupinuZDtbLes(psk, c, podminka + Klic("PSK", oznaceni));
        c.Postup(QStringLiteral("načtena porostní skupina ") + psk->GetCeleOznaceni());
    }
    lhp::Dataset& k = *c.f.QuPrekryv;
    Otevri(k, "select * from PREKRYV ", podminka);
    for (; !k.Eof(); k.Next()) {
        c.Postup(QStringLiteral("Před načtením kategorie "));
        if (auto* kat = Aktualni<TKategorie1>(por->GetKategorie1Mn(), Text(k, "KATEGORIE"))) {
            CtiSloupce(kat, k, kKategorie);
            c.Postup(QStringLiteral("načtena kategorie ") + kat->GetCeleOznaceni());
        }
    }
    lhp::Dataset& b = *c.f.QuBezlesi;
    Otevri(b, "select * from BEZLESI ", podminka);
    for (; !b.Eof(); b.Next()) {
        c.Postup(QStringLiteral("Před načtením bezlesi "));
        if (auto* bzl = Aktualni<TBezlesi>(por->GetBezlesiMN(), QString::number(
                                                                     lhp::db98cteni::Sloupec(b, "BZL").AsInteger()))) {
            CtiSloupce(bzl, b, kBezlesi);
            c.Postup(QStringLiteral("načteno bezlesí ") + bzl->GetCeleOznaceni());
        }
    }
    lhp::Dataset& j = *c.f.QuJine_Poz;
    Otevri(j, "select * from JINE_POZ ", podminka);
    for (; !j.Eof(); j.Next()) {
        c.Postup(QStringLiteral("Před načtením jiných pozemků "));
        if (auto* jp = Aktualni<TJinyPozemek>(por->GetJinyPozemekMN(), Text(j, "JP"))) {
            CtiSloupce(jp, j, kJinyPozemek);
            c.Postup(QStringLiteral("načten jiný pozemek ") + jp->GetCeleOznaceni());
        }
    }
}

}  // namespace

TFU_DTB_LES::TFU_DTB_LES()
{
    // The connection is set up before any query is made on its database name.
    LHP_ORAC.SetName(QStringLiteral("LHP_ORAC"));
    LHP_ORAC.SetAliasName(QStringLiteral("LHP"));
    LHP_ORAC.SetDatabaseName(kLhpOrac);
    LHP_ORAC.SetLoginPrompt(false);
    LHP_ORAC.Params() = QStringList{QStringLiteral("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"),
                                    QStringLiteral("USER NAME=LHP"), QStringLiteral("PASSWORD=LHP")};
    NOVA_DATABASE.SetName(QStringLiteral("NOVA_DATABASE"));
    NOVA_DATABASE.SetDatabaseName(QStringLiteral("LHP_NOVA"));
    NOVA_DATABASE.SetLoginPrompt(false);
    // All plan queries and the two general ones use the same database name, so they share the one
    // connection.
    for (Dotaz* q : {&QuLHC, &QuNact, &QuPorost, &QuPorost_Skup, &QuPrekryv, &QuBezlesi, &QuJine_Poz, &QuEtaz,
                     &QuDrevina, &QuDrev_Zales, &QuSkody, &Query1, &Query2})
        *q = lhp::NewQuery(kLhpOrac);
    // The unit list is ordered by code and then identity.
    QuLHC->SQL() = QStringList{QStringLiteral("select * from LHC"), QStringLiteral("order by LHC_KOD , LHC_KOD_ID")};
    QuLHC->SetName(QStringLiteral("QuLHC"));
    const std::pair<Dotaz*, const char*> tabulky[] = {
        {&TU_LHC, "LHC"},         {&TU_MAJETEK, "MAJETEK"},       {&TU_POROST, "POROST"},
        {&TU_PREKRYV, "PREKRYV"}, {&TU_POROST_SKUP, "POROST_SKUP"}, {&TU_ETAZ, "ETAZ"},
        {&TU_DREVINA, "DREVINA"}, {&TU_SKODY, "SKODY"},           {&TU_DREV_ZALES, "DREV_ZALES"},
        {&TU_BEZLESI, "BEZLESI"}, {&TU_JINE_POZ, "JINE_POZ"},     {&TU_PARC_PL_JP, "PARC_PL_JP"},
    };
    // Each table query is named "TU_" plus its table and selects all the table's rows.
    for (const auto& [t, jmeno] : tabulky) {
        *t = lhp::NewQuery(kLhpOrac);
        (*t)->SetName(QStringLiteral("TU_") + QLatin1String(jmeno));
        (*t)->SQL() = QStringList{QStringLiteral("select * from ") + QLatin1String(jmeno)};
    }
}

bool TFU_DTB_LES::Pripoj()
{
    // The connection is attempted through the login routine and reports success.
    return ConnectDatabaseNaAno(&LHP_ORAC, QStringLiteral("LHP"), QStringLiteral("LHP"));
}

void NactiLHCZDtbLes(TLHC* lhc, lhp::Dataset& q, const QString& LHC_KOD, const QString& LHC_KOD_ID)
{
    // Code and identity go into the condition as given, as numbers in text form.
    lhp::serverCteni::Otevri(q, QStringLiteral("select * from LHC "),
                             QStringLiteral("where (LHC_KOD=") + LHC_KOD + QStringLiteral(")and(LHC_KOD_ID=")
                                 + LHC_KOD_ID + QLatin1Char(')'));
    // No matching row leaves the header untouched.
    if (q.Eof())
        return;
    using lhp::db98cteni::Sloupec;
    lhc->FLHC_KOD = Sloupec(q, "LHC_KOD").AsInteger();
    lhc->FLHC_KOD_ID = Sloupec(q, "LHC_KOD_ID").AsInteger();
    lhc->FLHP_OD = Sloupec(q, "LHP_OD").AsString();
    lhc->FLHP_DO = Sloupec(q, "LHP_DO").AsString();
    lhc->FLHC_NAZ = Sloupec(q, "LHC_NAZ").AsString();
    lhc->FETAT_TO = Sloupec(q, "ETAT_TO").AsInteger();
    // The stored value in `ETAT_TC` is a total, and the other part is derived from it. Example:
    // ETAT_TC 1200 and ETAT_TO 300 give FETAT_TV 900.
    lhc->FETAT_TV = Sloupec(q, "ETAT_TC").AsInteger() - lhc->FETAT_TO;
}

void NactiOddeleniZDtbLes(Owned<TOddeleni>& VOdd, TFU_DTB_LES& forma, QObject* edit, const QString& LHC_KOD_ID,
                          const QString& LHC_KOD)
{
    // The new compartment is placed in `VOdd` before any row is read, so an error leaves what was
    // read so far.
    VOdd.reset(new TOddeleni);
    TOddeleni* odd = VOdd.get();
    TCteni c{forma, edit};
    lhp::Dataset& p = *forma.QuPorost;
    // The first row is always taken, whatever its numbers, and it sets the compartment's number
    // and identity.
    bool maRadek = false;
    for (; !p.Eof(); p.Next()) {
        const int cislo = lhp::db98cteni::Sloupec(p, "ODD").AsInteger();
        const int id = lhp::db98cteni::Sloupec(p, "ODD_ID").AsInteger();
        // Once the compartment has its first row, a row of another
        // compartment ends it, whatever its number (also 0).
        if (maRadek && (cislo != odd->FODD || id != odd->GetRId()))
            break;
        maRadek = true;
        c.Postup(QStringLiteral("před načtením porostu "));
        odd->SetODD(cislo);
        odd->SetRId(id);
        const QString dil = Text(p, "DIL");
        // The sub-compartment is looked up by its designation, and its `DIL` text is set from each
        // row.
        auto* dilec = Aktualni<TDilec>(odd->GetDilecMN(), dil);
        lhp::db98cteni::NastavText(dilec, QStringLiteral("DIL"), dil);
        const QString oznaceni = Text(p, "POR");
        auto* por = Aktualni<TPorost>(dilec->GetPorostMN(), oznaceni);
        // A row for which the set gives no stand is skipped after the compartment and
        // sub-compartment were updated.
        if (!por)
            continue;
        c.Postup(QStringLiteral("načten porost ") + por->GetCeleOznaceni());
        // The stand's condition carries every ancestor key, because the store has no parent links.
        const QString podminka = QStringLiteral("where (LHC_KOD=") + LHC_KOD + QStringLiteral(")and(LHC_KOD_ID=")
                                 + LHC_KOD_ID + QStringLiteral(")and(ODD=") + QString::number(cislo)
                                 + QStringLiteral(")and(ODD_ID=") + QString::number(id) + Klic("DIL", dil)
                                 + Klic("POR", oznaceni);
        NactiPorostZDtbLes(por, c, podminka);
    }
}

void OddeleniDleCislaZDtbLes(const QString& LHC_KOD, const QString& LHC_KOD_ID, const QString& cislo, QObject* edit,
                             TFU_DTB_LES& forma, Owned<TOddeleni>& VOdd)
{
    // The cursor is left on the compartment's first row, which `NactiOddeleniZDtbLes` expects.
    lhp::serverCteni::Otevri(*forma.QuPorost, QStringLiteral("select * from POROST "),
                             QStringLiteral("where (LHC_KOD=") + LHC_KOD + QStringLiteral(")and(LHC_KOD_ID=")
                                 + LHC_KOD_ID + QStringLiteral(")and(ODD=") + cislo + QLatin1Char(')'));
    // The caller's previous compartment is released even when no new one is found.
    VOdd.reset();
    // No row for that number leaves `VOdd` empty.
    if (forma.QuPorost->Eof())
        return;
    NactiOddeleniZDtbLes(VOdd, forma, edit, LHC_KOD_ID, LHC_KOD);
}
