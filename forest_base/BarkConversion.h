// Conversion of growing-stock volumes between over-bark and under-bark
// values by the species' bark factor: 0.90909 for conifers, 0.86956 for every
// other species (unlisted codes included). Computed in extended precision.
#pragma once

#include <QString>

// A conifer: growth index below 4 (spruce, pine, larch, fir) or Douglas fir.
bool JeJehlicnan(const QString& kodDreviny);
// Under-bark volume of an over-bark volume, rounded half to even.
int OdkorZasobu(int objem, const QString& kodDreviny);
// Over-bark volume of an under-bark volume, rounded half to even.
int PrikorZasobu(int objem, const QString& kodDreviny);
// As OdkorZasobu without rounding.
double OdkorZasobuFloat(const QString& kodDreviny, double objem);
