// STAND-INS, to be deleted together with the block of declarations marked
// "stand-ins" in E_LesOdd.h once the code readers, the exchange forms and
// the storey cancellations are merged: each function here does only the
// least that the storey-area and measure rules need of the member of that
// name.
#include "model/E_LesOdd.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "framework/TextRoutines.h"

// The stocking, 10 for an empty storey.
int32_t TEtaz::GetZAKM_XML()
{
    return FZAKM == 0 && FVEK == 0 && GetDrevinaMN()->GetCount() == 0 ? 10 : FZAKM;
}

// False only when the storey's management set forbids felling before 80.
bool TEtaz::PovolenaTezbaDleObmytiHS()
{
    auto* kruvo = dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
    TCisHsMN* seznam = kruvo ? kruvo->cisHsMN() : nullptr;
    auto* hs = seznam ? dynamic_cast<TCisHs*>(seznam->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), FHS))
                      : nullptr;
    return !hs || hs->FPovolenaTezbaPod80DleObmyti != QLatin1String("N");
}

void TEtaz::ZrusProrezavku()
{
    FPRO_P = 0;
    FPRO_NAL.clear();
    FPRO_POC = 0;
    SetBylEditovan(true);
}

void TEtaz::ZrusProbirku()
{
    FTV_P = 0;
    FTV_NAL.clear();
    FTV_POC = 0;
    SetBylEditovan(true);
}

void TEtaz::ZrusTezbu()
{
    FTO_P = 0;
    FTO_NAL.clear();
    FTO_DUVOD.clear();
    FTO_ZPUSOB.clear();
    SetBylEditovan(true);
}

void TEtaz::ZrusZalesneni()
{
    TZalesneniMN* radky = GetZalesneniMN();
    for (int32_t i = radky->GetCount() - 1; i >= 0; --i)
        PresunDoSmazZalesneni(radky->Get(i));
    FZAL_P_DEZ = 0;
    FZAL_DRUH = QStringLiteral("-");
    SetBylEditovan(true);
}

// Stores a value above 0.001 as the group's area.
void TPorostniSkupina::SetPSK_P(double v)
{
    if (v > 0.001)
        FPlocha = v;
}
