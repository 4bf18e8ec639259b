/*
 * Holds the logic of the maximum-felling dialog without its window. FormShow copies the unit
 * header into text fields, Button1Click puts the rounded TVUm into Edit2, and OKBtnClick checks
 * the fields before writing the fellings into the header and saving it. The dialog is shown
 * through a replaceable function kept in a function-local static; when none is installed,
 * ZobrazDialogEtatu does nothing.
 */
#include "reports/Uquibtez.h"

#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "reports/LesniCelekSestav.h"

#include <cmath>
#include <optional>

namespace {

TZobrazeniDialoguEtatu& Zobrazeni()
{
    // Built on first use, so installing a display function needs no start-up order.
    static TZobrazeniDialoguEtatu zobraz;
    return zobraz;
}

std::optional<int> CeleCislo(const QString& text)
{
    bool ok = false;
    // Surrounding blanks are ignored. " 120 " gives 120, while "12.5", an empty text or an
    // out-of-range number gives no value.
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}  // namespace

void NastavZobrazeniDialoguEtatu(TZobrazeniDialoguEtatu zobraz) { Zobrazeni() = std::move(zobraz); }

void ZobrazDialogEtatu(TFQuibTez& dialog)
{
    if (Zobrazeni())
        Zobrazeni()(dialog);
}

void TFQuibTez::FormShow()
{
    Edit5Enabled = QuibGlo().VybernyLes;
    const TLHC* lhc = LesniCelekVzdy()->GetLHC();
    const auto t = [](int v) { return QString::number(v); };
    Edit3 = t(lhc->FLHC_KOD);
    Edit4 = lhc->FLHC_NAZ;
    E_Tez_Proc = t(lhc->FTEZ_PROC);
    E_Norm_Pas = t(lhc->FNOR_PAS);
    E_LHC_IND_TO = t(lhc->FLHC_IND_TO);
    Edit1 = t(lhc->FETAT_TO);
    E_LHC_IND_TV = t(lhc->FLHC_IND_TV);
    Edit2 = t(lhc->FETAT_TV);
    E_LHC_Ind = t(lhc->FLHC_IND);
    E_LHC_Max = t(lhc->FLHC_MAX);
    Edit5 = t(lhc->FETAT_TVYB);
    E_Etat = t(lhc->FETAT);
    // Ten characters wide with two decimals.
    E_MVYCH_DO40 = QString::asprintf("%10.2f", lhc->FMVYCH_DO40);
}

void TFQuibTez::Button1Click()
{
    // Rounds half away from zero, so 1234.5 becomes 1235.
    Edit2 = QString::number(static_cast<long long>(std::llround(TVUm)));
}

bool TFQuibTez::OKBtnClick()
{
    const bool vyberny = QuibGlo().VybernyLes;
    // Every editable field is checked before anything changes: a typing
    // slip must not overwrite the stored maximum felling with 0.
    const struct {
        const QString& text;
        const char* popis;
        bool editovatelne;
    } pole[] = {{Edit1, "ETAT_TO+ind_TO", true}, {Edit2, "ETAT_TV+ind_TV", true}, {Edit5, "ETAT_TVYB", vyberny}};
    // A field that cannot be edited keeps 0 here, and that 0 is not written below.
    int hodnoty[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!pole[i].editovatelne)
            continue;
        const std::optional<int> v = CeleCislo(pole[i].text);
        if (!v) {
            lhp::UI().ShowMessage(QStringLiteral("Chybné číslo: ") + QLatin1String(pole[i].popis),
                                  lhp::MessageKind::Error);
            return false;
        }
        hodnoty[i] = *v;
    }
    TLesniCelek* celek = LesniCelekVzdy();
    TLHC* lhc = celek->GetLHC();
    lhc->FETAT_TO = hodnoty[0];
    lhc->FETAT_TV = hodnoty[1];
    if (vyberny)
        lhc->FETAT_TVYB = hodnoty[2];
    // With TO 500, TV 300 and a stored TVYB of 50, LHC_MAX is 800 and ETAT is 850. TVYB counts
    // even when it is not editable.
    lhc->FLHC_MAX = lhc->FETAT_TO + lhc->FETAT_TV;
    lhc->FETAT = lhc->FLHC_MAX + lhc->FETAT_TVYB;
    // The warning does not stop the save call, and the dialog still closes.
    if (celek->GetTypDatLHP() != dir98)
        lhp::UI().ShowMessage(QStringLiteral("Údaje nelze uložit do tohoto typu dat."), lhp::MessageKind::Warning);
    celek->ulozSe();
    return true;
}
