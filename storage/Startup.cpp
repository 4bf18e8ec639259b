#include "storage/Startup.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "storage/Dtb_les160.h"
#include "storage/EKursor.h"
#include "storage/Sp_ovr98.h"
#include "storage/Sp_vyhso.h"

namespace lhp {

void StartupStorage()
{
    // No store is known before the forest unit classifies one, and the data
    // modules ask for their folder until it says otherwise.
    GlobTypDatLHP = NeniLHP;
    AdresarDatUrcen = false;
    // The layout upgrades and the creation of missing tables of the DB98
    // data module.
    UpravyDB98().Krok = SpustKrokUpravy;
    UpravyDB98().Vytvor = [](TOvr98& modul, const QString& komponenta) { modul.VytvorTabulku(komponenta); };
    RegisterEKursorClasses();
    RegisterDtbLesClasses();
    // The known sources of the source picker, read and written from start.
    RegisterKruvoClass(TZdroje::StaticClass());
    RegisterKruvoClass(TZdrojeMN::StaticClass());
    PouzivatSeznamZdroju = true;
}

}  // namespace lhp
