// Target management sets and ecological series of the site classification.
#pragma once

#include <QString>

// The name of a target management set; empty when there is none.
QString NazevCilovehoHS(int cilovyHS);
// The target management set of a management-set code: its digits as a
// number, modulo 1000, divided by 10.
int CilovyHSzHS(const QString& kodHS);
// The ecological series of a site-type or forest-type code by its second
// character (case included); empty for a code shorter than two characters.
QString EkologickaRadaDleSLT(const QString& kod);
