// The designation map lookup and the thinning-table lookup.
#include "forest_base/OznaceniAProbirky.h"

#include "forest_base/ProbirkyTabulka.h"
#include "framework/TextRoutines.h"
#include "platform/Dataset.h"

bool NajdiNoveOznaceniVQuery(lhp::Dataset& query, const QString& DIL, const QString& POR,
                             QString& NPOROST, QString& NDILEC, QString& NODDELENI,
                             const QString& PSK)
{
    // The outputs are cleared before the walk, so a query with no matching row returns them empty.
    NPOROST.clear();
    NDILEC.clear();
    NODDELENI.clear();
    bool nalezeno = false;
    const QString dil = OdstranMezery(DIL);
    const QString por = OdstranMezery(POR);
    const QString psk = OdstranMezery(PSK);
    // The walk rewinds first, so it covers every row wherever the query was left by an earlier
    // call.
    query.First();
    while (!query.Eof()) {
        // The loop does not stop at a match. A later matching row overwrites the three outputs, so
        // the last match wins.
        if (OdstranMezery(query.FieldByName(QStringLiteral("DILEC")).AsString()) == dil
            && OdstranMezery(query.FieldByName(QStringLiteral("POROST")).AsString()) == por
            && OdstranMezery(query.FieldByName(QStringLiteral("SKUPINA")).AsString()) == psk) {
            NODDELENI = query.FieldByName(QStringLiteral("NODDELENI")).AsString();
            NDILEC = query.FieldByName(QStringLiteral("NDILEC")).AsString();
            NPOROST = query.FieldByName(QStringLiteral("NPOROST")).AsString();
            nalezeno = true;
        }
        query.Next();
    }
    return nalezeno;
}

int32_t ProcentoProbirkyZTabulky(int32_t skupina, int32_t zakmeneni, int32_t sloupec)
{
    // The column is capped before the range check, so 12 reads column 9 instead of returning 0.
    if (sloupec > 9)
        sloupec = 9;
    if (zakmeneni < 7)
        return 0;
    // Callers stay inside the table; anything else answers 0 rather than
    // reading beside it.
    if (skupina < 1 || skupina > 5 || zakmeneni > 10 || sloupec < 1)
        return 0;
    // Density 7 to 10 maps to rows 0 to 3. For example, group 2, density 8 and column 12 read
    // ProbirkyTabulka[1][1][8].
    return ProbirkyTabulka[skupina - 1][zakmeneni - 7][sloupec - 1];
}
