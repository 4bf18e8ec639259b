// Areas by a text key with a display name: the run's lists of forest
// authorities and natural forest areas, whose order after sorting is the
// order of the tables "TabOkresy.DB" and "TabOblasti.DB" and of the names
// recorded in "Quib.ini".
//
// Invariants:
// - A key occurs once; keys are found without regard to letter case, and
//   the item keeps the key and the name it was created with.
// - Areas only grow by `addplo`; `SortPlo` orders by ascending area and
//   keeps the order of items with equal areas.
#pragma once

#include <QString>

#include <memory>
#include <vector>

// The area and the display name of one key.
class TObPlocha {
public:
    double plocha = 0;  // hectares
    QString Onazev;
};

class TSeznPlo {
public:
    // Adds P hectares to the key's area, creating the item with the name
    // Nazev when the key is new; returns the item's index.
    int addplo(const QString& s, const QString& Nazev, double P);
    // Orders the items by ascending area; equal areas keep their order.
    void SortPlo();
    // Frees every item.
    void Clear() { polozky_.clear(); }

    int Count() const { return int(polozky_.size()); }
    const QString& Strings(int i) const { return polozky_[size_t(i)].klic; }
    TObPlocha* Objects(int i) const { return polozky_[size_t(i)].plocha.get(); }
    // Position of the key, letter case ignored; -1 when absent.
    int IndexOf(const QString& s) const;

private:
    struct Polozka {
        QString klic;
        std::unique_ptr<TObPlocha> plocha;
    };
    std::vector<Polozka> polozky_;
};
