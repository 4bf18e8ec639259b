/*
 * Converts between relative site classes and absolute site indexes through the top site index of
 * each growth index, and reads relative classes from the table by species, age and absolute index.
 * Only growth indexes 0 to 12 have tables. Any other growth index gives 0, and BezModelu when a
 * status is asked for.
 */
#include "forest_base/SiteClasses.h"

#include "forest_base/GrowthIndex.h"
#include "forest_base/SiteClassTables.h"
#include "framework/KruvoUtils.h"

#include <algorithm>

using namespace lhp::siteclasstables;

namespace {

bool MaTabulku(int g)
{
    return g >= 0 && g <= 12;
}

double Nula(StavVypoctu* stav)
{
    if (stav)
        *stav = StavVypoctu::BezModelu;
    return 0;
}

// Row 1 to 25 of the relative site-class table by growth index and age.
int RadekTabulky(int g, int vek)
{
    // Three age bands: up to 60 selects the first row given, 61 to 80 the next one, and above 80
    // the one after that.
    auto triPasma = [vek](int prvni) { return vek <= 60 ? prvni : vek <= 80 ? prvni + 1 : prvni + 2; };
    switch (g) {
    case 0: return triPasma(1);
    case 1: return triPasma(4);
    case 2: return vek <= 50 ? 9 : 10;
    case 3: return vek <= 50 ? 7 : 8;
    case 4: return triPasma(14);
    case 5: return vek <= 80 ? 12 : 13;
    case 6: return 17;
    case 7: return 19;
    case 8: return 18;
    case 9: return 23;
    case 10: return vek <= 50 ? 24 : 25;
    case 11: return vek <= 50 ? 21 : 22;
    // Besides 12, this branch catches any other growth index that IndexRustuDreviny returns.
    default: return 11;  // 12
    }
}

}  // namespace

bool RozpetiBonity(int indexRustu, int& nejnizsi, int& nejvyssi)
{
    if (!MaTabulku(indexRustu)) {
        nejnizsi = nejvyssi = 0;
        return false;
    }
    nejnizsi = kRozpetiBonit[indexRustu].nejnizsi;
    nejvyssi = kRozpetiBonit[indexRustu].nejvyssi;
    return true;
}

double BonitaRelativniZAbsolutni(int indexRustu, double absolutni, StavVypoctu* stav)
{
    if (!MaTabulku(indexRustu))
        return Nula(stav);
    if (stav)
        *stav = StavVypoctu::Spocteno;
    // For growth index 0 (top 36), absolute 30 gives 3. Absolute 40 gives −2, which is clamped to
    // 1.
    return std::clamp((kHorniBonita[indexRustu] - absolutni) / 2, 1.0, 9.0);
}

double BonitaAbsolutniZRelativni(int indexRustu, double relativni, StavVypoctu* stav)
{
    if (!MaTabulku(indexRustu))
        return Nula(stav);
    if (stav)
        *stav = StavVypoctu::Spocteno;
    // For growth index 0, relative 3 gives 36 − 6 = 30. No clamp applies, so relative 10 gives 16.
    return kHorniBonita[indexRustu] - 2 * relativni;
}

int BonitaRelativniZTabulky(const QString& kodDreviny, int vek, int absolutni)
{
    int g = IndexRustuDreviny(kodDreviny);
    // Species without a model, or not given, read the growth-index-0 rows.
    if (g == kIndexBezModelu || g == kIndexNeuvedeny)
        g = 0;
    if (TrimText(kodDreviny) == QLatin1String("OS"))  // aspen reads the birch row
        g = 7;
    // Two metres per column: 10 and 11 give column 1, and 41 gives column 16. Anything up to 11 or
    // from 42 upward falls outside.
    const int sloupec = (absolutni - 8) / 2;
    if (sloupec < 1 || sloupec > 16)
        return 0;
    return kRelativniBonity[RadekTabulky(g, vek) - 1][sloupec - 1];
}
