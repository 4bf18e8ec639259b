// Reading exchange-standard files in tests: the readers as the callers use
// them, with the whole file taken by the callers' loop.
#pragma once

#include "sources/PrenasecZeStandardu.h"
#include "framework/TypInfo.h"
#include "framework/ValueLists.h"

#include <QStringList>

#include <vector>

namespace lhp::test {

// Every value of the current line, in header order.
template <class Reader>
QStringList Hodnoty(Reader& r)
{
    QStringList out;
    TStringListElement* n = r.NosicHlavicka();
    for (int32_t i = 0; i < n->GetCount(); ++i)
        out << n->GetString(i);
    return out;
}

// The callers' loop: while not Konec: NactiRadek; if Konec stop; use the line.
template <class Reader>
std::vector<QStringList> CtiVse(Reader& r)
{
    std::vector<QStringList> out;
    while (!r.Konec()) {
        r.NactiRadek();
        if (r.Konec())
            break;
        out.push_back(Hodnoty(r));
    }
    return out;
}

}  // namespace lhp::test
