/*
 * Converts stand volumes between over-bark and under-bark by multiplying or dividing by the
 * species' bark factor, and the integer forms round half to even. For a conifer, 100 gives 91, and
 * 91 converts back to 100.
 */
#include "forest_base/BarkConversion.h"

#include "forest_base/GrowthIndex.h"
#include "platform/NumberFormat.h"

namespace {

long double FaktorKury(const QString& kodDreviny)
{
    return JeJehlicnan(kodDreviny) ? 0.90909L : 0.86956L;
}

}  // namespace

bool JeJehlicnan(const QString& kodDreviny)
{
    const int g = IndexRustuDreviny(kodDreviny);
    return g < 4 || g == 12;
}

int OdkorZasobu(int objem, const QString& kodDreviny)
{
    return static_cast<int>(lhp::RoundHalfEven(objem * FaktorKury(kodDreviny)));
}

int PrikorZasobu(int objem, const QString& kodDreviny)
{
    return static_cast<int>(lhp::RoundHalfEven(objem / FaktorKury(kodDreviny)));
}

double OdkorZasobuFloat(const QString& kodDreviny, double objem)
{
    return static_cast<double>(objem * FaktorKury(kodDreviny));
}
