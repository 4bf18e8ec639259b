// Loading and saving by store kind: the unit header with the code-table
// handles, the first compartment of a store, the header and a compartment
// written back, a compartment deleted, and the code lists the cadastral and
// owner functions need.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/NacteniZeStandardu.h"
#include "storage/DTBLesVCL.h"
#include "storage/Dtb_les.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include <QFileInfo>

#include <utility>

namespace {

// The edition switches and the way the required soil-improving species are
// filled, as the data module read them from the management-set settings.
template <typename Modul>
void PrevezmiNastaveni(TLHC* lhc, const Modul& m)
{
    lhc->FVerzeProPark1 = m.VerzeProPark;
    lhc->FVerzeProSLPSmrkovin = m.VerzeProSLPSmrkovin;
    lhc->FVerzeProVelan = m.VerzeProVelan;
    lhc->FVerzeProSkalovec = m.VerzeProSkalovec;
    lhc->FZpusobVyplneniPovinnehoMZD = m.ZpusobVyplneniPovinnehoMZD;
}

}  // namespace

void TLesniCelek::ZobrazPostup(const QString& text)
{
    if (infoEdit)
        infoEdit->ZobrazRadek(text);
    lhp::UI().ProcessPendingMessages();
}

// ---- the unit header ----

void TLesniCelek::nactiSE()
{
    if (FUloziste) {
        FUloziste->NactiHlavicku(*this);
        return;
    }
    // The exchange-standard kinds load the header with their first
    // compartment (TLesniCelekStandard.cpp); the server kinds load the header with the first compartment,
    // and so does an LHP 160 unit, of which only the loading is recorded.
    switch (GetTypDatLHP()) {
    case rid97:
        NactiSe_DB();
        break;
    case LHP160:
        NactiSe_LHP160();
        break;
    case dir98:
        NactiSe_DB98();
        break;
    case DBlite:
        NactiSe_DB98VCL();
        break;
    case IsHvozd98:
        NactiZeStandardu98JenJednoOddeleni();
        break;
    case IsHvozd99a:
    case isHvozd2000:
        NactiZeStandardu99JenJednoOddeleni();
        break;
    default:
        break;
    }
}

void TLesniCelek::NactiSe_DB()
{
    FJakBylNacten = QStringLiteral("Rid97-Paradox");
    TOvr* modul = GetLOvr();
    NactiLHC_db(GetLHC(), *modul);
    NaplnTciselnikTBzOvr(GetCiselnik_TB(), *modul);
    FAdresarStandardu = GetZdrojNazev();
    TLHC* lhc = GetLHC();
    lhc->FVerzeProPark1 = false;
    lhc->FVerzeProSLPSmrkovin = false;
    lhc->FVerzeProVelan = false;
    lhc->FVerzeProSkalovec = false;
}

void TLesniCelek::NactiSe_DB98()
{
    FJakBylNacten = QStringLiteral("Dir98-Paradox");
    TOvr98* modul = GetLOvr98();
    if (!modul)
        return;
    NactiLHC_DB98(GetLHC(), *modul);
    NaplnTciselnikTBzOvr98(GetCiselnik_TB(), *modul);
    PrevezmiNastaveni(GetLHC(), *modul);
    FAdresarStandardu = GetZdrojNazev();
}

void TLesniCelek::NactiSe_DB98VCL()
{
    FJakBylNacten = QStringLiteral("LITE");
    TFOVR98VCL* modul = GetLOvr98VCL();
    NactiLHC_DB98VCL(GetLHC(), *modul);
    PrevezmiNastaveni(GetLHC(), *modul);
    // The SQLite code lists are reached through the module, so there are
    // no code-table handles to fill; the source name is the placeholder.
    FAdresarStandardu = GetZdrojNazev();
}

void TLesniCelek::ulozSe()
{
    // Only the DB98 store writes its header back (UlozisteJednotky.cpp).
    if (TUlozisteJednotky* uloziste = Uloziste())
        uloziste->UlozHlavicku(*this);
}

void TLesniCelek::ulozSE_DB98()
{
    if (TOvr98* modul = GetLOvr98())
        UlozLHC_DB98(GetLHC(), *modul);
}

// ---- compartments ----

bool TLesniCelek::UlozZnovuOddeleni(TOddeleni* VOdd)
{
    // The deletions first; when one fails nothing is written. The write
    // pass's own answer is not passed on.
    const TPostupUlozeni postup = [this](const QString& text) { ZobrazPostup(text); };
    switch (GetTypDatLHP()) {
    case dir98: {
        TOvr98* modul = GetLOvr98();
        if (!modul || !modul->SmazPresunDoSmazOddeleni(VOdd))
            return false;
        UlozZnovuOddeleni_DB98(VOdd, *modul, VcetneBarev, postup);
        return true;
    }
    case DBlite: {
        TFOVR98VCL* modul = GetLOvr98VCL();
        if (!modul || !modul->SmazPresunDoSmazOddeleniVCL(VOdd))
            return false;
        UlozZnovuOddeleni_DB98VCL(VOdd, *modul, VcetneBarev, postup);
        modul->zavriSouboryLHP();
        modul->OtevriSouboryLHP();
        return true;
    }
    default:
        return false;
    }
}

bool TLesniCelek::SmazODD_dleObjektu(TOddeleni* VOdd)
{
    switch (GetTypDatLHP()) {
    case dir98:
        if (TOvr98* modul = GetLOvr98())
            return modul->SmazOddeleniDleObjektu(VOdd);
        return false;
    case DBlite:
        return GetLOvr98VCL()->SmazOddeleniDleObjektuVCL(VOdd);
    default:
        return false;
    }
}

void TLesniCelek::nactiZDir98JenJednoOddeleni()
{
    NactiSe_DB98();
    TOvr98* modul = GetLOvr98();
    if (!modul || !modul->TB_ODD)
        return;
    modul->TB_ODD->First();
    // The loader moves the compartment table to the next row itself.
    Owned<TOddeleni> oddeleni = NactiOddeleni_DB98(*modul, VcetneBarev);
    if (!oddeleni)
        return;
    TOddeleni* odd = oddeleni.release();
    GetLHC()->GetOddeleniMN()->AddElement(odd);
    ZobrazPostup(QString::fromUtf8("Z roda 98 načteno oddělení ") + QString::number(odd->FODD));
}

void TLesniCelek::nactiZRid97JenJednoOddeleni()
{
    NactiSe_DB();
    TOvr* modul = GetLOvr();
    modul->TB_ODD->First();
    if (modul->TB_ODD->Eof())
        return;
    Owned<TOddeleni> oddeleni = NactiOddeleni_db(*modul, [this](const QString& t) { ZobrazPostup(t); });
    // This loader leaves the compartment table where it is: the walk moves it.
    modul->TB_ODD->Next();
    TOddeleni* odd = oddeleni.release();
    GetLHC()->GetOddeleniMN()->AddElement(odd);
    ZobrazPostup(QString::fromUtf8("Z roda 97 načteno oddělení ") + QString::number(odd->FODD));
}

void TLesniCelek::nactiZDir98JenJednoOddeleniVCL()
{
    NactiSe_DB98VCL();
    TFOVR98VCL* modul = GetLOvr98VCL();
    if (!modul->FD_Odd)
        return;
    modul->FD_Odd->First();
    Owned<TOddeleni> oddeleni = NactiOddeleni_DB98VCL(*modul, VcetneBarev);
    if (!oddeleni)
        return;
    TOddeleni* odd = oddeleni.release();
    GetLHC()->GetOddeleniMN()->AddElement(odd);
    ZobrazPostup(QString::fromUtf8("Z LITE načteno oddělení ") + QString::number(odd->FODD));
}

// ---- code lists of the cadastral and owner functions ----

void TLesniCelek::NactiCiselKruvoKvuliKatastru(bool hlasitKdyzNeni)
{
    const TTypDatLHP typ = GetTypDatLHP();
    if (typ == IsHvozd98 || typ == IsHvozd99a || typ == isHvozd2000) {
        NactiCiselKruvoZeStandardu();
        return;
    }
    if (typ != dir98)
        return;
    TCiselKruvo* kontejner = GetCiselKruvo();
    kontejner->nactiSeZKruu(GetPHSNazev(), hlasitKdyzNeni);
    if (TOvr98* modul = GetLOvr98())
        NactiCiselKruvoZOvr98(kontejner, *modul);
}

void TLesniCelek::NactiCiselKruvoZeStandardu()
{
    // Each list comes from its file of the standard folder, only while the
    // list is still empty: lists already there (from a cache or an earlier
    // call) are kept.
    TCiselKruvo* kontejner = GetCiselKruvo();
    const std::pair<const char*, TLesniMnozina*> dvojice[] = {
        {"Cis_051.FST", kontejner->cisHsMN()},  {"Cis_052.FST", kontejner->OrgUr1MN()},
        {"Cis_053.FST", kontejner->OrgUr2MN()}, {"Cis_054.FST", kontejner->OLHMN()},
        {"Cis_055.FST", kontejner->KatastryMN()},
    };
    const QString slozka = lhp::NativePath(FAdresarStandardu);
    if (slozka.isEmpty())
        return;  // no standard folder known: nothing to read
    for (const auto& [jmeno, mnozina] : dvojice) {
        if (!mnozina || mnozina->GetCount() > 0)
            continue;
        const QString nalezeny = lhp::FindEntryNoCase(slozka, QLatin1String(jmeno));
        const QString soubor = slozka + QLatin1Char('/') + nalezeny;
        if (nalezeny.isEmpty() || !QFileInfo(soubor).isFile())
            continue;
        NactiCiselnikZeStandardu(soubor, mnozina);
    }
}
