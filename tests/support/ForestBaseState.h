// State probes of the forest element base (see StateProbes.h), for test
// programs that link it: the test main lists WatchForestBaseState after the
// forest base's start-up.
#pragma once

#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/Lescisel.h"
#include "forest_base/MzdRegulation.h"
#include "forest_base/UObjemULT.h"
#include "tests/support/StateProbes.h"

#include <QHash>
#include <QStringList>

namespace lhp::test {

// Each probe is named; GlobTypDatLHP and the regulation table are given a lambda that turns the
// value into text, the other variables are passed as they are.
inline void WatchForestBaseState()
{
    // The store kind is shown by its name, indexing TTypDatLHPNames with the enum value.
    WatchVariable<TTypDatLHP>(QStringLiteral("store kind GlobTypDatLHP"), GlobTypDatLHP,
                              [](const TTypDatLHP& kind) { return QString::fromLatin1(TTypDatLHPNames[kind]); });
    WatchVariable(QStringLiteral("GlobCiselnik"), GlobCiselnik);
    WatchVariable(QStringLiteral("GlobCiselnik_TB"), GlobCiselnik_TB);
    WatchVariable(QStringLiteral("GlobCiselnikVCL"), GlobCiselnikVCL);
    WatchVariable(QStringLiteral("PocitatOdkorneneZasoby"), PocitatOdkorneneZasoby);
    // The table of kPocetRadkuMZD rows is reduced to a short text and not shown in full.
    WatchVariable<std::array<strlt_MZD, kPocetRadkuMZD>>(
        QStringLiteral("run-time regulation table"), VVyhlLT_MZD(), [](const auto& table) {
            QString text;
            // The six fields of each row are joined with ';' and each row ends in '|'; the hash of
            // the whole text, in hex, stands for the rows, prefixed "empty" when the first row's
            // LT is "PRAZDNY".
            for (const strlt_MZD& r : table)
                text += QStringList{QString::number(r.oHS), r.LT, r.hdr, QString::number(r.p), r.Dr,
                                    QString::number(r.LVS)}
                            .join(QLatin1Char(';')) +
                        QLatin1Char('|');
            return (table[0].LT == QStringLiteral("PRAZDNY") ? QStringLiteral("empty, ") : QStringLiteral("filled, ")) +
                   QStringLiteral("rows hashed to ") + QString::number(qHash(text), 16);
        });
    // The stem volume tables are reported by their count and the species joined with commas.
    WatchState(QStringLiteral("stem volume tables"), [] {
        return QStringLiteral("%1 tables, species %2").arg(TabulkyULT.size()).arg(DrevinyULT.join(QLatin1Char(',')));
    });
}

}  // namespace lhp::test
