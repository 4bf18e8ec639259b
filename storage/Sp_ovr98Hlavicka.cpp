// The unit header of a DB98 store: reading the row of LHC.DB into the unit
// and writing it back, with the LHO column added to an older table first.
#include "storage/Sp_ovr98.h"
#include "storage/PodminkySQL.h"
#include "storage/Sp_vyhso.h"
#include "storage/UDtb_Les.h"

#include "framework/NumberRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

namespace {

// A header column and the unit field it fills: an integer, a text or a
// floating-point one.
struct PoleHlavicky {
    const char* sloupec;
    int32_t TLHC::*cele = nullptr;
    QString TLHC::*text = nullptr;
    double TLHC::*realne = nullptr;
};

constexpr PoleHlavicky C(const char* s, int32_t TLHC::*p) { return {s, p, nullptr, nullptr}; }
constexpr PoleHlavicky T(const char* s, QString TLHC::*p) { return {s, nullptr, p, nullptr}; }
constexpr PoleHlavicky R(const char* s, double TLHC::*p) { return {s, nullptr, nullptr, p}; }

// The group read as far as the columns go; older tables end it early.
constexpr PoleHlavicky kSkupinaCteni[] = {
    C("ETAT_TO", &TLHC::FETAT_TO),     C("ETAT_TV", &TLHC::FETAT_TV),       C("ETAT", &TLHC::FETAT),
    C("ETAT_TVYB", &TLHC::FETAT_TVYB), T("LHP_Z_OD", &TLHC::FLHP_Z_OD),     T("LHP_Z_DO", &TLHC::FLHP_Z_DO),
    T("LHP_Z_DEZ", &TLHC::FLHP_Z_DEZ), T("LHP_DEZ", &TLHC::FLHP_DEZ),       C("TEZ_PROC", &TLHC::FTEZ_PROC),
    C("NOR_PAS", &TLHC::FNOR_PAS),     C("LHC_PN_PRO", &TLHC::FLHC_PN_PRO), C("LHC_IND", &TLHC::FLHC_IND),
    C("LHC_MAX", &TLHC::FLHC_MAX),
};

// The group written as far as the columns take the values; LHO goes last.
constexpr PoleHlavicky kSkupinaZapisu[] = {
    C("ETAT_TO", &TLHC::FETAT_TO),       C("ETAT_TV", &TLHC::FETAT_TV),       C("ETAT", &TLHC::FETAT),
    C("ETAT_TVYB", &TLHC::FETAT_TVYB),   T("LHP_Z_OD", &TLHC::FLHP_Z_OD),     T("LHP_Z_DO", &TLHC::FLHP_Z_DO),
    T("LHP_Z_DEZ", &TLHC::FLHP_Z_DEZ),   T("LHP_DEZ", &TLHC::FLHP_DEZ),       C("TEZ_PROC", &TLHC::FTEZ_PROC),
    C("NOR_PAS", &TLHC::FNOR_PAS),       C("LHC_PN_PRO", &TLHC::FLHC_PN_PRO), C("LHC_IND", &TLHC::FLHC_IND),
    C("LHC_MAX", &TLHC::FLHC_MAX),       T("LHP_LIC", &TLHC::FLHP_LIC),       T("LHP_Z_LIC", &TLHC::FLHP_Z_LIC),
    C("LHP_NEZDAR", &TLHC::FLHP_NEZDAR), R("MVYCH_DO40", &TLHC::FMVYCH_DO40), T("KU_DATUM", &TLHC::FKU_DATUM),
    C("LHC_IND_TO", &TLHC::FLHC_IND_TO), C("LHC_IND_TV", &TLHC::FLHC_IND_TV), C("LHC_KOD_ID", &TLHC::FLHC_KOD_ID),
    T("LHO", &TLHC::FLHO),
};

lhp::Field& Pole(lhp::Dataset& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec));
}

void Nacti(TLHC* lhc, lhp::Dataset& t, const PoleHlavicky& p)
{
    lhp::Field& f = Pole(t, p.sloupec);
    if (p.cele)
        lhc->*p.cele = f.AsInteger();
    else if (p.text)
        lhc->*p.text = f.AsString();
    else
        lhc->*p.realne = f.AsFloat();
}

void Zapis(TLHC* lhc, lhp::Dataset& t, const PoleHlavicky& p)
{
    lhp::Field& f = Pole(t, p.sloupec);
    if (p.cele)
        f.SetAsInteger(lhc->*p.cele);
    else if (p.text)
        f.SetAsString(lhc->*p.text);
    else
        f.SetAsFloat(lhc->*p.realne);
}

// Adds LHO to LHC.DB on a working copy in the program folder; a failing
// statement is shown and the table stays as it was.
void PridejLHO(TOvr98& modul)
{
    lhp::Dataset& t = *modul.TB_LHC;
    t.Close();
    const QString tabulka = lhp::ResolveCase(modul.AdresarTabulek() + QStringLiteral("/LHC.db"));
    const QString kopie = ZkopirujTabulkuDoAdresareProgramu(tabulka);
    try {
        auto q = lhp::NewQuery();
        q->SetName(QStringLiteral("QueryDataDotaz"));
        q->SetSQL(QStringLiteral("ALTER TABLE ") + LiteralSQL(kopie) + QStringLiteral(" ADD LHO CHAR(1)"));
        q->ExecSQL();
    } catch (const Exception&) {
        lhp::UI().ShowMessage(QString::fromUtf8("Nejde přidat LHO do tabulky LHC"));
    }
    VratTabulkuZAdresareProgramu(tabulka);
    t.Open();
}

}  // namespace

void NactiLHC_DB98(TLHC* lhc, TOvr98& modul)
{
    lhp::Dataset& t = *modul.TB_LHC;
    lhc->SetRId(Pole(t, "ID").AsInteger());
    lhc->FLHC_KOD = Pole(t, "LHC_KOD").AsInteger();
    lhc->FLHC_NAZ = Pole(t, "LHC_NAZ").AsString();
    lhc->FLHP_OD = Pole(t, "LHP_OD").AsString();
    lhc->FLHP_DO = Pole(t, "LHP_DO").AsString();
    try {
        for (const PoleHlavicky& p : kSkupinaCteni)
            Nacti(lhc, t, p);
    } catch (const Exception&) {
        // An older table: the rest of the group keeps what the unit held.
    }
    lhc->FLHO = QStringLiteral("N");
    if (lhp::Field* f = t.FindField(QStringLiteral("LHO")))
        lhc->SetLHO(f->AsString());
    if (lhp::Field* f = t.FindField(QStringLiteral("LHP_LIC")))
        lhc->FLHP_LIC = f->AsString();
    if (lhp::Field* f = t.FindField(QStringLiteral("LHP_Z_LIC")))
        lhc->FLHP_Z_LIC = f->AsString();
    if (lhp::Field* f = t.FindField(QStringLiteral("MVYCH_DO40")))
        lhc->FMVYCH_DO40 = Zaokrouhli6(f->AsFloat());
    const QString puvod = Pole(t, "Puv_Dat").AsString();
    lhc->FPUVOD_DAT = puvod.isEmpty() || puvod == QLatin1String("0") ? QStringLiteral("DEZ 98") : puvod;
    lhc->FLHC_IND_TV = Pole(t, "LHC_IND_TV").AsInteger();
    lhc->FLHC_IND_TO = Pole(t, "LHC_IND_TO").AsInteger();
    lhc->FKU_DATUM = Pole(t, "KU_DATUM").AsString();
}

void UlozLHC_DB98(TLHC* lhc, TOvr98& modul)
{
    if (!modul.TB_LHC->FindField(QStringLiteral("LHO")))
        PridejLHO(modul);
    lhp::Dataset& t = *modul.TB_LHC;
    if (t.State() != lhp::DataSetState::Insert) {
        if (t.RecordCount() == 0)
            t.Append();
        else
            t.Edit();
    }
    try {
        Pole(t, "ID").SetAsInteger(lhc->GetRId());
    } catch (const Exception&) {
        // The row keeps its ID.
    }
    Pole(t, "LHC_KOD").SetAsInteger(lhc->FLHC_KOD);
    Pole(t, "LHC_NAZ").SetAsString(lhc->FLHC_NAZ);
    Pole(t, "LHP_OD").SetAsString(lhc->FLHP_OD);
    Pole(t, "LHP_DO").SetAsString(lhc->FLHP_DO);
    Pole(t, "Puv_Dat").SetAsString(lhc->FPUVOD_DAT);
    try {
        for (const PoleHlavicky& p : kSkupinaZapisu)
            Zapis(lhc, t, p);
    } catch (const Exception&) {
        // An older table or a value it cannot take: the rest stays as stored.
    }
    t.Post();
    t.FlushBuffers();
}
