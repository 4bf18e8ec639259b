/*
 * Adapts a code-list dataset to TRustovaTabulka by forwarding each operation to it, so the
 * growth-table lookup runs on the code list. The overload wraps the dataset in that adapter for a
 * single call.
 */
#include "forest_base/GrowthTableCodeList.h"

bool TRustovaTabulkaCiselniku::Active() const
{
    return tabulka_->Active();
}

void TRustovaTabulkaCiselniku::Open()
{
    tabulka_->Open();
}

void TRustovaTabulkaCiselniku::FindNearest(const QString& kod, int bonita, int vek, int vek2)
{
    tabulka_.FindNearest({kod, bonita, vek, vek2});
}

int32_t TRustovaTabulkaCiselniku::AsInteger(const QString& pole) const
{
    return tabulka_->FieldByName(pole).AsInteger();
}

THodnotyRustoveTabulky DejHodnotyRustoveTabulky(TMujTFDQueryTTable tabulka, const QString& kodDreviny,
                                                int vek, int bonitaAbsolutni, int obmyti,
                                                bool odkorneno)
{
    // A null dataset gives all three values as 0 without building the adapter.
    if (!tabulka)
        return {};
    TRustovaTabulkaCiselniku rustova(tabulka);
    return DejHodnotyRustoveTabulky(&rustova, kodDreviny, vek, bonitaAbsolutni, obmyti, odkorneno);
}
