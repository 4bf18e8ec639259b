// The code-list container and the registration of its unit's classes.
#include "forest_base/CiselKruvo.h"

#include "forest_base/KodPopis.h"
#include "forest_base/Majetky.h"
#include "framework/E_Class.h"

void RegisterCiselKruvoClasses()
{
    RegisterKruvoClass(Tmajetky::StaticClass());
    RegisterKruvoClass(TmajetkyMN::StaticClass());
    RegisterKruvoClass(TMajPoPorostech::StaticClass());
    RegisterKruvoClass(TMajPoPorostechMN::StaticClass());
    RegisterKruvoClass(TTransforDleMajiteleMN::StaticClass());
    RegisterKruvoClass(TTransforDleMajitele::StaticClass());
    RegisterKruvoClass(TVybTextMN::StaticClass());
    RegisterKruvoClass(TVybText::StaticClass());
    RegisterKruvoClass(TPoznNmdDto::StaticClass());
    RegisterKruvoClass(TOLH::StaticClass());
    RegisterKruvoClass(TOLHMN::StaticClass());
}
