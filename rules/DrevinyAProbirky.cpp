/*
 * Looks a species code up in the compiled table pravidla::kDrevinyProbirek and derives the
 * thinning percentage from it. A code is normalised and matched by linear search to a 1-based
 * index, or to the unknown index past the table. The index gives the group, and the group with
 * site data gives a thinning class. The class, capped stocking and interpolated age decade select
 * two table values; an admixed species then passes the admixture rule.
 */
#include "rules/DrevinyAProbirky.h"

#include "forest_base/OznaceniAProbirky.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "rules/TabulkaDrevinProbirek.h"

#include <initializer_list>
#include <iterator>
#include <utility>

namespace lhp {

namespace {

constexpr int32_t kNeznamyIndex = 83;
constexpr uint8_t kNeznamaSkupina = 14;
constexpr int32_t kPocetDrevin = static_cast<int32_t>(std::size(pravidla::kDrevinyProbirek));

// The index of a code already normalised.
int32_t IndexNormalizovaneho(const QString& kod)
{
    // Exact match on the whole normalised code; the first matching row wins, and its position plus
    // one is the index.
    for (int32_t i = 0; i < kPocetDrevin; ++i)
        if (kod == QStringView(pravidla::kDrevinyProbirek[i].kod))
            return i + 1;
    return kNeznamyIndex;
}

uint8_t SkupinaIndexu(int32_t index)
{
    // The index is 1-based, so row index-1 is read; the unknown index lies past the table and gets
    // group 14.
    return index <= kPocetDrevin ? static_cast<uint8_t>(pravidla::kDrevinyProbirek[index - 1].skupina)
                                 : kNeznamaSkupina;
}

// The thinning class 1 to 5 of a species group; 0 for none.
int32_t TridaProbirky(uint8_t skupina, int32_t bonitaA, QChar edaficka)
{
    switch (skupina) {
    case 1:
    case 2:
        return 3;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
        return 4;
    case 4:
    case 11:
        return 5;
    case 0:
    case 3:
    case 12:
        // Groups 0, 3 and 12 choose by site: a nonzero bonitaA of 24 or more gives class 2, and
        // below 24 class 1. With bonitaA 0 the edaphic letter decides: class 2 for a letter of the
        // set, else 1.
        if (bonitaA != 0)
            return bonitaA >= 24 ? 2 : 1;
        return QStringLiteral("BDGHLOPQRSTV").contains(edaficka) ? 2 : 1;
    default:
        // Any other group, including the unknown 14, has no class.
        return 0;
    }
}

bool VRozsazich(int32_t index, std::initializer_list<std::pair<int32_t, int32_t>> rozsahy)
{
    for (const auto& [od, po] : rozsahy)
        if (index >= od && index <= po)
            return true;
    return false;
}

}  // namespace

void UpravKodDreviny(QString& kod)
{
    // Only ASCII a to z change; digits, blanks and accented letters are kept.
    for (QChar& c : kod)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    // Codes of three or more characters are neither padded nor cut.
    if (kod.size() == 2)
        kod += QLatin1Char(' ');
    if (kod.size() < 3)
        UI().ShowMessage(QStringLiteral("Chybné zadání dřeviny"));
}

int32_t IndexDreviny(const QString& kod)
{
    QString normalizovany = kod;
    UpravKodDreviny(normalizovany);
    return IndexNormalizovaneho(normalizovany);
}

uint8_t DejSkupinuDreviny(const QString& kod)
{
    return SkupinaIndexu(IndexDreviny(kod));
}

int32_t SpoctiProcentoTV(const QString& drevina, int32_t zakmeneni, int32_t vek, int32_t zastoupeni,
                         int32_t zbytek, int32_t bonitaA, QChar edafickaKategorie, bool zasetrovatPrimesi)
{
    // One normalisation for both the index and the group.
    const int32_t index = IndexDreviny(drevina);
    const int32_t trida = TridaProbirky(SkupinaIndexu(index), bonitaA, edafickaKategorie);
    int32_t procento = 99;
    if (trida != 0) {
        // Age 47 gives decade 3 with remainder 7, so the result is (t1·3 + t2·7)/10 from decades 3
        // and 4. Age 150 clamps to decade 9 with weight 10, i.e. the decade-10 value alone. Age 15
        // clamps to decade 1 with weight 0.
        int32_t dekada = vek / 10 - 1;
        int32_t zbytekVeku = vek % 10;
        // Stocking is capped at 10 but not raised from below.
        if (zakmeneni > 10)
            zakmeneni = 10;
        if (dekada > 9) {
            dekada = 9;
            zbytekVeku = 10;
        } else if (dekada < 1) {
            dekada = 1;
            zbytekVeku = 0;
        }
        const int32_t t1 = ProcentoProbirkyZTabulky(trida, zakmeneni, dekada);
        const int32_t t2 = ProcentoProbirkyZTabulky(trida, zakmeneni, dekada + 1);
        procento = static_cast<int32_t>(
            RoundHalfEven(static_cast<long double>(t1 * (10 - zbytekVeku) + t2 * zbytekVeku) / 10));
    }
    // Both comparisons are strict: a share of exactly 25 or a rest of exactly 75 leaves the
    // percentage as it is.
    if (procento > 0 && zastoupeni < 25 && zbytek > 75)
        procento = UpravProcentoPrimesi(procento, index, zasetrovatPrimesi, true);
    return procento;
}

int32_t UpravProcentoPrimesi(int32_t procento, int32_t indexDreviny, bool deleni, bool zdvojeni)
{
    if (VRozsazich(indexDreviny, {{1, 16}, {18, 21}, {23, 25}, {28, 28}, {56, 57}})) {
        if (deleni)
            procento /= 3;
    } else if (VRozsazich(indexDreviny, {{29, 49}, {63, 69}, {71, 72}})) {
        if (deleni)
            procento /= 2;
    } else if (VRozsazich(indexDreviny, {{50, 55}, {59, 62}, {70, 70}, {75, 76}})) {
        if (zdvojeni)
            procento *= 2;
    }
    // E.g. 40 for index 5 with deleni gives 13; 60 for index 50 with zdvojeni gives 120, capped to
    // 100.
    return procento > 100 ? 100 : procento;
}

}  // namespace lhp
