#include "forest_base/GrowthIndex.h"

#include "forest_base/SpeciesTables.h"
#include "framework/TextRoutines.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

using namespace lhp::speciestables;

namespace {

QString Text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// The tables' codes are compared in place (the species of every stand
// passes here several times in a run).
QString Preloz(const QString& kod)
{
    const QString k = OdstranMezery(kod.toUpper());
    for (const auto& p : kPrekladKodu)
        if (k == QStringView(p.kod))
            return Text(p.prevod);
    return QString();
}

const RadekDreviny* NajdiDrevinu(const QString& kod)
{
    for (const auto& r : kDreviny)
        if (kod == QStringView(r.kod))
            return &r;
    return nullptr;
}

int SpoctiIndexRustu(const QString& kod3)
{
    QString kod = Preloz(kod3).toUpper().left(3);
    if (kod.size() == 2)
        kod += QLatin1Char(' ');
    const RadekDreviny* r = NajdiDrevinu(kod);
    return r ? r->indexRustu : kIndexNeuvedeny;
}

}  // namespace

int IndexRustuDreviny(const QString& kodDreviny)
{
    // The index depends on the first three characters alone and the tables
    // are fixed, so an answer once worked out stays right for good. The
    // three characters and their number make the key, packed into one
    // number (asked for every species row of a computation). A plan holds
    // few distinct codes; the memo is emptied should it ever grow past what
    // a plan could hold.
    constexpr size_t kNejvyseKodu = 4096;
    thread_local std::unordered_map<uint64_t, int> znamo;
    const qsizetype n = std::min<qsizetype>(kodDreviny.size(), 3);
    uint64_t klic = uint64_t(n);
    for (qsizetype i = 0; i < n; ++i)
        klic |= uint64_t(kodDreviny.at(i).unicode()) << (4 + 16 * i);
    if (const auto it = znamo.find(klic); it != znamo.end())
        return it->second;
    if (znamo.size() >= kNejvyseKodu)
        znamo.clear();
    const int index = SpoctiIndexRustu(kodDreviny.left(3));
    znamo.emplace(klic, index);
    return index;
}

int SkupinaRustoveTabulky(const QString& kodDreviny)
{
    // Only the ASCII letters change case here, and the code is neither cut nor translated.
    QString kod = kodDreviny;
    for (QChar& c : kod)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    if (kod.size() == 2)
        kod += QLatin1Char(' ');
    const RadekDreviny* r = NajdiDrevinu(kod);
    return r ? r->skupina : 4;
}
