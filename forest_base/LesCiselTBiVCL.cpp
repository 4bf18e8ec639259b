// The data-store kinds and the holders of the two code-list forms.
#include "forest_base/LesCiselTBiVCL.h"

#include "platform/UserInteraction.h"

TTypDatLHP GlobTypDatLHP = NeniLHP;
tciselnik_TB* GlobCiselnik_TB = nullptr;
tciselnikVCL* GlobCiselnikVCL = nullptr;

LHP_IMPLEMENT_CLASS(tciselnik_TB, TOwnerEntity, "LesCiselTBiVCL", nullptr)
LHP_IMPLEMENT_CLASS(tciselnikVCL, TOwnerEntity, "LesCiselTBiVCL", nullptr)

tciselnik_TB* cislenikP()
{
    if (GlobTypDatLHP == DBlite)
        lhp::UI().ShowMessage(QStringLiteral("Je-li dbLite nesmí se volat cislenikP"));
    return GlobCiselnik_TB;
}
