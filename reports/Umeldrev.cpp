// The shared data form of the special-report viewers and their openers.
#include "reports/Umeldrev.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/ProhlizecZalozek.h"
#include "reports/Uduvtezb.h"
#include "reports/Uduvtezb_N.h"
#include "reports/Ugenklas.h"
#include "reports/Uholina.h"
#include "reports/Umeldred.h"

#include <functional>

namespace {

const QString kTrida = QStringLiteral("TFMelDrev");

// Builds one column entry. A null title or format becomes an empty string, the width defaults to 0
// and the last field is always true. For example, S("Dil", 1) gives field Dil with no title, width
// 1 and no format.
TSloupecDat S(const char* pole, int sirka = 0, const char* titulek = nullptr, const char* format = nullptr)
{
    return {QLatin1String(pole), titulek ? QString::fromUtf8(titulek) : QString(), sirka,
            format ? QLatin1String(format) : QString(), true};
}

// Each report query is a live result set in the work folder; the query is only prepared here, and
// the viewers open it later. The caller owns the returned dataset.
std::unique_ptr<lhp::Dataset> Dotaz(const char* sql)
{
    auto q = lhp::NewQuery(kQuibPracovni);
    q->SetSQL(QString::fromUtf8(sql));
    q->SetRequestLive(true);
    return q;
}

// Makes the shared form and the viewer unless open, sets the caption,
// opens the viewer's data and shows it; the notice when the work table is
// missing.
void Otevri(const char* tabulka, const QString& trida, const std::function<TProhlizecZalozek&()>& vytvor,
            bool sdilenaData = true)
{
    // Checked before anything is made, so a missing work table leaves neither the shared form nor
    // a viewer behind.
    if (!ExistujeSouborPracovni(QLatin1String(tabulka))) {
        HlaskaDosudNebylVypocet();
        return;
    }
    // Made first, so viewers whose constructors take the shared form's datasets find it;
    // ZobrazMelDrevD passes false, since its viewer owns its table.
    if (sdilenaData)
        FMelDrev();
    // An open viewer is neither rebuilt nor reopened: only its caption is set anew, and it is
    // shown.
    if (auto* otevreny = NajdiFormular<TProhlizecZalozek>(trida)) {
        otevreny->NastavTitulek();
        otevreny->Show();
        return;
    }
    TProhlizecZalozek& f = vytvor();
    // Only this library's Exception is caught: its message is shown as an error, and the new
    // viewer is closed without a caption being set. Any other exception propagates from here.
    try {
        f.FormCreate();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        f.Close();
        return;
    }
    f.NastavTitulek();
    f.Show();
}

}  // namespace

TFMelDrev::TFMelDrev() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("Zastoupení melioračních dřevin"));
    TB_DuvTO = lhp::NewTable(QStringLiteral("TBDuvTO"), kQuibPracovni);
    TBDuvTO_N = lhp::NewTable(QStringLiteral("TBDuvTO_N.DB"), kQuibPracovni);
    DTZ_DuvTO.SetDataSet(TB_DuvTO.get());
    DTZ_DuvTO_N.SetDataSet(TBDuvTO_N.get());
    Tb_Holina = lhp::NewTable(QStringLiteral("TBHolina"), kQuibPracovni);
    // Each query takes the zp_zal kinds of one page, and the rows come back live from the work
    // folder.
    Q_holina = Dotaz("select * from Tbholina\nwhere (zp_zal=1)or(zp_zal=4)");
    Q_Vylep = Dotaz("select * from Tbholina\nwhere zp_zal=2");
    Q_ZTezb = Dotaz("select * from Tbholina\nwhere (zp_zal=3)or(zp_zal=5)");
    DTZ_Holina.SetDataSet(Tb_Holina.get());
    DTZ_Q_Holina.SetDataSet(Q_holina.get());
    DTZ_Q_Vylep.SetDataSet(Q_Vylep.get());
    DTZ_Q_ZTEZB.SetDataSet(Q_ZTezb.get());
    TB_ZalDrev = lhp::NewTable(QStringLiteral("TBZalDre.DB"), kQuibPracovni);
    // The species page shows the rows ordered by the species code.
    Q_ZalDrev = Dotaz("select * from TBZalDre\norder by kod");
    DTZ_ZalDrev.SetDataSet(Q_ZalDrev.get());
    Tb_GenKL = lhp::NewTable(QStringLiteral("TBGenKL"), kQuibPracovni);
    DTZ_GenKl.SetDataSet(Tb_GenKL.get());
}

TFMelDrev::~TFMelDrev() = default;

const std::vector<TSloupecDat>& TFMelDrev::SloupceDuvTO()
{
    // Built on the first call; the returned reference stays valid for the rest of the program.
    // Unlike the list for unplaced felling, PlochTO gets the format "0.00" here, and there is no
    // Proc_TO column.
    static const std::vector<TSloupecDat> s = {
        S("Okres"), S("Odd"), S("Dil", 1), S("Por", 1), S("Skup", 12, "Skupina"), S("Etaz", 4, "Etáž"), S("HS", 4),
        S("VEK"), S("DuvTO", 0, "Dův. těžb."), S("PlochTO", 0, "Pl. těž.", "0.00"), S("Poznamka", 100, "Poznámka"),
        S("LHC_KOD"), S("LHC_NAZ", 80), S("Okr_nazev", 80), S("Paragraf", 20), S("Platnost", 12), S("StareOzn", 30),
    };
    return s;
}

const std::vector<TSloupecDat>& TFMelDrev::SloupceDuvTO_N()
{
    static const std::vector<TSloupecDat> s = {
        S("Okres"), S("Odd"), S("Dil", 1), S("Por", 1), S("Skup", 12, "Skupina"), S("Etaz", 4, "Etáž"), S("HS", 4),
        S("DuvTO", 0, "Dův.těžb."), S("PlochTO", 0, "Plo.těž."), S("Poznamka", 100, "Poznámka"), S("LHC_NAZ", 80),
        S("Okr_nazev", 80), S("VEK"), S("LHC_KOD"), S("Paragraf", 20), S("Platnost", 12), S("StareOzn", 30),
        S("Proc_TO"),
    };
    return s;
}

const std::vector<TSloupecDat>& TFMelDrev::SloupceHolina()
{
    static const std::vector<TSloupecDat> s = {
        S("Odd"), S("Dil", 1), S("Por", 1), S("Skup", 12), S("Zp_zal"), S("PlochZal", 0, nullptr, "0.00"),
        S("Drev", 4), S("Procento"), S("PlochDrev", 0, nullptr, "0.00"), S("LHC_KOD"), S("LHC_NAZ"), S("Platnost"),
        S("StareOzn"),
    };
    return s;
}

const std::vector<TSloupecDat>& TFMelDrev::SloupceZalDrev()
{
    static const std::vector<TSloupecDat> s = {
        S("DREV", 4), S("PlochHol", 0, nullptr, "0.00"), S("PlochVyl", 0, nullptr, "0.00"),
        S("PlochTez", 0, nullptr, "0.00"), S("PlochCel", 0, nullptr, "0.00"), S("LHC_NAZ"), S("LHC_KOD"),
        S("Platnost"), S("Jehl"), S("Kod"), S("ProcPloHol", 0, nullptr, "0.0"), S("ProcPloVyl", 0, nullptr, "0.0"),
        S("ProcPloTez", 0, nullptr, "0.0"), S("ProcPloCel", 0, nullptr, "0.0"),
    };
    return s;
}

// Finds the shared form by its class name and otherwise creates it, so repeated calls return the
// same instance while it is alive.
TFMelDrev& FMelDrev()
{
    if (auto* f = NajdiFormular<TFMelDrev>(kTrida))
        return *f;
    return VytvorFormular<TFMelDrev>();
}

void ZobrazMelDrevD()
{
    // Its table is its own: the shared data form is not needed.
    Otevri("TBMelDr1.DB", QStringLiteral("TFMelDrevD"), [] () -> TProhlizecZalozek& { return VytvorFormular<TFMelDrevD>(); },
           false);
}

void ZobrazDuvTez()
{
    // Needs the shared form, since the deviation viewer's page is taken from it.
    Otevri("TBDuvTO.DB", QStringLiteral("TFDuvTez"), [] () -> TProhlizecZalozek& { return VytvorFormular<TFDuvTez>(); });
}

void ZobrazDuvTezN()
{
    Otevri("TBDuvTO_N.DB", QStringLiteral("TFDuvTez_N"),
           [] () -> TProhlizecZalozek& { return VytvorFormular<TFDuvTez_N>(); });
}

void ZobrazHolina()
{
    Otevri("TBHolina.DB", QStringLiteral("TFHolina"), [] () -> TProhlizecZalozek& { return VytvorFormular<TFHolina>(); });
}

void ZobrazGenKlas()
{
    Otevri("TBGenKl.DB", QStringLiteral("TFGenKlas"), [] () -> TProhlizecZalozek& { return VytvorFormular<TFGenKlas>(); });
}
