// Areas by key: adding and the stable ascending sort.
#include "app/TSeznPlo.h"

#include <utility>

int TSeznPlo::IndexOf(const QString& s) const
{
    for (size_t i = 0; i < polozky_.size(); ++i)
        if (polozky_[i].klic.compare(s, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int TSeznPlo::addplo(const QString& s, const QString& Nazev, double P)
{
    int i = IndexOf(s);
    if (i < 0) {
        auto plocha = std::make_unique<TObPlocha>();
        plocha->Onazev = Nazev;
        polozky_.push_back(Polozka{s, std::move(plocha)});
        i = int(polozky_.size()) - 1;
    }
    TObPlocha& p = *polozky_[size_t(i)].plocha;
    p.plocha += P;
    return i;
}

void TSeznPlo::SortPlo()
{
    // Neighbours change places only when the first is strictly larger, so
    // the lists come out as they always did, ties included.
    bool vymena = true;
    while (vymena) {
        vymena = false;
        for (size_t i = 0; i + 1 < polozky_.size(); ++i)
            if (polozky_[i].plocha->plocha > polozky_[i + 1].plocha->plocha) {
                std::swap(polozky_[i], polozky_[i + 1]);
                vymena = true;
            }
    }
}
