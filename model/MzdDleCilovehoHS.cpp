// Lookups in the regulation's shares and species by target management set.
#include "model/MzdDleCilovehoHS.h"

#include <QStringList>

using namespace lhp::mzdcilhs;

int32_t ZakladniMZDProCilovyHS(int32_t cilovyHS)
{
    for (const ZakladniPodil& r : kZakladniPodily)
        if (r.cilovyHS == cilovyHS)
            return r.podil;
    return 0;
}

bool JeMZDDrevinaProCilovyHS(int32_t cilovyHS, const QString& drevina)
{
    for (const DrevinyCilovehoHS& r : kDrevinyMZD)
        if (r.cilovyHS == cilovyHS)
            return QString::fromLatin1(r.dreviny).split(QLatin1Char(',')).contains(drevina);
    return false;
}
