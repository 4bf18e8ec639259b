#include "forest_base/Startup.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/ELesObec.h"
#include "forest_base/Lescisel.h"
#include "forest_base/MzdRegulation.h"
#include "forest_base/UObjemULT.h"

namespace lhp {

void StartupForestBase()
{
    // The forest element unit's classes, then the program-wide code-list
    // facade.
    RegisterLesObecClasses();
    // The classes of the code-list container's unit: owners, management-set,
    // thinning and national-park tables, selectable texts, forest managers.
    RegisterCiselKruvoClasses();
    // The management register.
    RegisterLHEvidenceClasses();
    VytvorGlobCiselnik();
    // The run-time regulation table starts empty until a store loader fills it.
    OznacVVyhlLT_MZDPrazdnou();
    // The stem volume tables of the folder "ObjULT".
    NactiTabulkyULT();
}

}  // namespace lhp
