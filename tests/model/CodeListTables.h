// Small code lists for plan-model tests: in-memory tables handed to the
// program-wide code-list facade for the lifetime of the guard, through a
// Paradox holder of the guard's own.
#pragma once

#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/Lescisel.h"
#include "platform/DatasetFactory.h"
#include "tests/support/Scoped.h"

#include <QVariant>

#include <memory>
#include <utility>
#include <vector>

// A table of text fields (the first `klic` of them its key) with its rows.
inline std::unique_ptr<lhp::Dataset> PametovaTabulka(const QStringList& pole, int klic,
                                                     const std::vector<QVariantList>& radky)
{
    auto t = lhp::NewMemoryDataset();
    for (const QString& p : pole)
        t->GetFieldDefs().Add(p, lhp::FieldType::String, 60);
    t->CreateTable();
    t->SetIndexFieldNames(pole.mid(0, klic).join(QLatin1Char(';')));
    for (const QVariantList& r : radky) {
        t->Append();
        for (int i = 0; i < r.size(); ++i)
            t->Fields(i).SetValue(r[i]);
        t->Post();
    }
    return t;
}

class FasadaSTabulkami {
public:
    FasadaSTabulkami() : drzitel_(new tciselnik_TB), guard_(GlobCiselnik_TB, drzitel_.get()) {}
    // Hands the table to the facade as the list `nastav` writes.
    void Pridej(void (tciselnik::*nastav)(TMujTFDQueryTTable), std::unique_ptr<lhp::Dataset> t)
    {
        (GlobCiselnik->*nastav)(t.get());
        tabulky_.push_back(std::move(t));
    }

private:
    Owned<tciselnik_TB> drzitel_;
    lhp::test::ScopedValue<tciselnik_TB*> guard_;
    std::vector<std::unique_ptr<lhp::Dataset>> tabulky_;
};
