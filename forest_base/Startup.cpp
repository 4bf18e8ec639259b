#include "forest_base/Startup.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/ELesObec.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/Lescisel.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/MzdRegulation.h"
#include "forest_base/ProbirkaPhs.h"
#include "forest_base/UObjemULT.h"
#include "forest_base/VelanRSH.h"

namespace lhp {

void StartupForestBase()
{
    // The forest element unit's classes, then the program-wide code-list
    // facade.
    RegisterLesObecClasses();
    // The owner, forest-manager and selectable-text classes of the code-list
    // container.
    RegisterCiselKruvoClasses();
    // The management-set, thinning, MZD and national-park table classes.
    RegisterHospSoubPhsClasses();
    RegisterProbirkaPhsClasses();
    RegisterMZDHospSoubClasses();
    RegisterVelanRSHClasses();
    // The management register.
    RegisterLHEvidenceClasses();
    VytvorGlobCiselnik();
    // The run-time regulation table starts empty until a store loader fills it.
    OznacVVyhlLT_MZDPrazdnou();
    // The stem volume tables of the folder "ObjULT".
    NactiTabulkyULT();
}

}  // namespace lhp
