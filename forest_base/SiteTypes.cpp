/*
 * Looks up what the site-classification codes mean by scanning the tables in SiteTypeTables.h. It
 * gives the name of a target management set, reads the set number out of a management-set code,
 * and maps a site-type group to its ecological series by its letter.
 */
#include "forest_base/SiteTypes.h"

#include "forest_base/SiteTypeTables.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"

#include <iterator>

using namespace lhp::sitetables;

QString NazevCilovehoHS(int cilovyHS)
{
    for (const auto& r : kCiloveHS)
        if (TextNaCislo(QString::fromUtf16(r.kCilHS)) == cilovyHS)
            return QString::fromUtf16(r.kNazevCilHS);
    return QString();
}

int CilovyHSzHS(const QString& kodHS)
{
    // Keeps the hundreds and tens of the number formed from the digits, e.g. 1245 → 245 → 24.
    return TextNaCislo(DejCislice(kodHS)) % 1000 / 10;
}

QString EkologickaRadaDleSLT(const QString& kod)
{
    // A code shorter than two characters has no group letter.
    if (kod.size() < 2)
        return QString();
    for (auto r = std::rbegin(kEkologickeRady); r != std::rend(kEkologickeRady); ++r)
        if (kod[1] == QChar(r->pismeno))
            return QString::fromUtf16(r->rada);
    return QString();
}
