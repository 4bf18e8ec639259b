#include "forest_base/MzdRegulation.h"

#include "forest_base/MzdRegulationTable.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

namespace {


bool BehovaJePrazdna()
{
    return VVyhlLT_MZD()[0].LT == QLatin1String("PRAZDNY");
}

}  // namespace

std::array<strlt_MZD, kPocetRadkuMZD>& VVyhlLT_MZD()
{
    static std::array<strlt_MZD, kPocetRadkuMZD> tabulka;
    return tabulka;
}

void OznacVVyhlLT_MZDPrazdnou()
{
    VVyhlLT_MZD()[0].LT = QStringLiteral("PRAZDNY");
}

void VyprazdniVVyhlLT_MZD()
{
    VVyhlLT_MZD().fill(strlt_MZD());
    OznacVVyhlLT_MZDPrazdnou();
}

strlt_MZD DejRadekMZD(int radek)
{
    const bool behova = !BehovaJePrazdna();
    if (radek < 1 || radek > kPocetRadkuMZD) {
        lhp::UI().ShowMessage(QString::fromUtf8("tadz je to blbě ") +
                              (behova ? QStringLiteral("cau VVyhlLT_MZD") : QStringLiteral("cau cVyhlLT_MZD")) +
                              QString::number(radek));
        return strlt_MZD();
    }
    if (behova)
        return VVyhlLT_MZD()[radek - 1];
    const auto& r = lhp::mzdtables::cVyhlLT_MZD[radek - 1];
    strlt_MZD s;
    s.oHS = r.oHS;
    s.LT = QString::fromLatin1(r.LT);
    s.hdr = QString::fromLatin1(r.hdr);
    s.p = r.p;
    s.Dr = QString::fromLatin1(r.Dr);
    s.LVS = r.LVS;
    return s;
}

namespace {

// The three keys of a forest type, most specific first.
std::array<QString, 3> Klice(const QString& LT)
{
    const QString kod = OdstranMezery(LT).toUpper();
    const QString carka = QStringLiteral(",");
    const QString xx = QStringLiteral("xx");
    std::array<QString, 3> k;
    k[0] = kod + carka;
    k[1] = kod.size() == 3 ? kod + carka : kod.size() == 4 ? kod.left(2) + kod[3] + carka : xx;
    k[2] = kod.size() == 3 || kod.size() == 4 ? kod.left(2) + carka : xx;
    return k;
}

}  // namespace

void DejMZDDleVyhlasky(const QString& LT, const QString& hlavniDrevina, int LVS, QString& Dr, int& p,
                       int& oHS)
{
    const std::array<QString, 3> klice = Klice(LT);
    // Candidates by key, then: main species with the zone, main species with
    // any zone, any species with the zone, any species with any zone. A later
    // row replaces an earlier one of the same class.
    int kandidat[3][4] = {};
    for (int i = 1; i <= kPocetRadkuMZD; ++i) {
        const strlt_MZD r = DejRadekMZD(i);
        const QString lt = r.LT.toUpper();
        const bool hlavni = !hlavniDrevina.isEmpty() && r.hdr.contains(hlavniDrevina);
        const bool kazda = OdstranMezery(r.hdr).isEmpty();
        for (int k = 0; k < 3; ++k) {
            if (!lt.contains(klice[k].toUpper()))
                continue;
            int* trida = nullptr;
            if (hlavni)
                trida = &kandidat[k][0];
            else if (kazda)
                trida = &kandidat[k][2];
            else
                continue;
            if (r.LVS == LVS)
                trida[0] = i;
            if (r.LVS == 0)
                trida[1] = i;
        }
    }
    for (const auto& klic : kandidat) {
        for (int radek : klic) {
            if (radek > 0) {
                const strlt_MZD r = DejRadekMZD(radek);
                Dr = r.Dr;
                p = r.p;
                oHS = r.oHS;
                return;
            }
        }
    }
    Dr.clear();
    p = -1;
}

bool JeMelioracniDrevina(const QString& drevina, const QString& LT, const QString& hlavniDrevina,
                         int LVS)
{
    QString Dr;
    int p = 0;
    int oHS = 0;
    DejMZDDleVyhlasky(LT, hlavniDrevina, LVS, Dr, p, oHS);
    return Dr.contains(QLatin1Char(',') + OdstranMezery(drevina).toUpper() + QLatin1Char(','));
}
