// The gatherers of the area tables: stand line groups of one compartment,
// sums by cadastral territory, owner and forest category, and the run's
// cache of territory names.
//
// Rules the writers rely on:
// - Every area is kept twice, as area (plocha) and as measured area
//   (výměra), in hectares.
// - Keys: a territory is "%9.9d", an owner "%11.11d"; a negative number
//   (a total over all territories or all owners, -1) is a run of "z" of the
//   same length, so totals sort after their parts. A total keeps its
//   territory and owner numbers beside its key.
// - A stand line group is one stand of one owner in one territory; the
//   compartment's list keeps them sorted by the stand key (compartment
//   "%3.3d", sub-compartment and stand each filled with blanks to five
//   characters, territory-owner key), letters compared
//   without regard to case; two groups whose keys differ only in letter
//   case both stay, the later one after the earlier.
// - `NajdiPorost` compares exactly; a category's index in a sum entry
//   (`IndexKateg`) is case-sensitive.
// - Element 0 of a sum entry has the code " " and holds the total over all
//   categories; `SortKateg` orders elements 1 and up by their codes
//   (ordinal text comparison) and leaves element 0 first.
// - `TPTSumar` is unsorted until `Sumarizace`, which drops earlier totals,
//   adds the totals per territory, per owner and for the unit, and sorts
//   the entries by key without regard to case.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// A stand: compartment number and the sub-compartment and stand
// designations of at most 5 characters.
struct TPTKodPorostu {
    int32_t KodOdd = 0;
    QString KodDil;
    QString KodPor;
};

// Owner and cadastral territory; -1 in either means all of them (a total).
struct TPTKodKatVl {
    int32_t Vlastnik = 0;
    QString VlastnikJmeno;
    int32_t Katastr = 0;
    QString KatastrJmeno;
};

struct TPloVym {
    double plocha = 0;
    double vymera = 0;
};

// One item of land: its areas, land kind, use text and category note.
class TPTPlochy {
public:
    TPloVym plovym;
    int32_t kultura = 0;
    QString poznamka;
    QString KatPoz;
};

// A list of land items, each under its code formatted "%8d", in the order
// recorded; entries are never merged.
struct TPTPolozkaPlochy {
    QString kod;
    std::unique_ptr<TPTPlochy> plochy;
};
using TPTSeznamPloch = std::vector<TPTPolozkaPlochy>;

// One stand line group of the area table.
class TPTPorost {
public:
    TPTKodPorostu KodPorostu;
    TPTKodKatVl KodKatVl;
    QStringList Kategorie;  // each once (letter case ignored), in the order first met
    TPTPlochy Porost;       // the summed stand-group areas
    TPTSeznamPloch Bezlesi, Ostatni, Jine;

    // Appends the code unless the list holds it (letter case ignored).
    void AddKategorie(const QString& kod);
    void ZaznamPor(double vymera, double plocha);
    void zaznamBezl(const QString& kod, const QString& poznamka, double vymera, double plocha);
    void zaznamJine(const QString& kod, int32_t kultura, const QString& KatPoz, const QString& poznamka,
                    double vymera, double plocha);
    void ZaznamOstatni(const QString& kod, int32_t kultura, const QString& poznamka, double vymera, double plocha);
};

// The stand line groups of one compartment in stand-key order.
class TPTOddeleni {
public:
    int Count() const { return int(polozky_.size()); }
    const QString& Strings(int i) const { return polozky_[size_t(i)].klic; }
    TPTPorost* Objects(int i) const { return polozky_[size_t(i)].porost.get(); }
    // The group of exactly these values; none.
    TPTPorost* NajdiPorost(int32_t Odd, const QString& Dil, int32_t Katastr, int32_t Vlastnik,
                           const QString& Por) const;
    // Takes the group into the list under its key; answers it. The group's
    // stand, territory and owner stay as they are when it is added.
    TPTPorost* PridejPorost(std::unique_ptr<TPTPorost> porost);
    // Frees every group; the list keeps its room for the next compartment.
    void Vyprazdni()
    {
        polozky_.clear();
        podleKodu_.clear();
    }

private:
    struct Polozka {
        QString klic;
        std::unique_ptr<TPTPorost> porost;
    };
    std::vector<Polozka> polozky_;
    // The groups by their exact values, for `NajdiPorost`: a compartment's
    // stands are each sought before they are added.
    struct KodSkupiny {
        int32_t odd, katastr, vlastnik;
        QString dil, por;
        bool operator==(const KodSkupiny&) const = default;
    };
    struct HashKodu {
        size_t operator()(const KodSkupiny& k) const { return qHashMulti(0, k.odd, k.katastr, k.vlastnik, k.dil, k.por); }
    };
    // Its buckets, as the list's room, stay for the next compartment.
    std::unordered_map<KodSkupiny, TPTPorost*, HashKodu> podleKodu_;
};

// The sums of one category: stand groups, non-stocked land, other areas,
// other land.
struct TPTSouctyKateg {
    QString Kategorie;
    TPloVym SumPorost, SumBezlesi, SumOstatni, SumJinePoz;
};

// The sums of one territory-owner pair (or a total) by category.
class TPTSoucty {
public:
    TPTSoucty();  // element 0 (" ") with zero sums
    TPTKodKatVl KatVl;
    std::vector<TPTSouctyKateg> AKateg;
    int IndexKateg(const QString& kod) const;
    void SortKateg();
};

class TPTSumar {
public:
    int Count() const { return int(polozky_.size()); }
    const QString& Strings(int i) const { return polozky_[size_t(i)].klic; }
    TPTSoucty* Objects(int i) const { return polozky_[size_t(i)].soucty.get(); }

    int najdiIndex(int32_t vlastnik, int32_t katastr) const;
    int PridejSoucty(const TPTKodKatVl& katvl);
    int AddKateg(int index, const QString& kod);
    void SumPlocha(int index, int ik, double vymera, double plocha);
    void SumBezl(int index, int ik, double vymera, double plocha);
    void SumOstatni(int index, int ik, double vymera, double plocha);
    void SumJine(int index, int ik, double vymera, double plocha);
    void Sumarizace();

private:
    void Pricti(int index, int ik, TPloVym TPTSouctyKateg::*pole, double vymera, double plocha);
    struct Polozka {
        QString klic;
        std::unique_ptr<TPTSoucty> soucty;
    };
    std::vector<Polozka> polozky_;
};

// Keys of the lists above.
QString KlicKatastru(int32_t katastr);
QString KlicVlastnika(int32_t vlastnik);
QString KlicKatVl(int32_t katastr, int32_t vlastnik);
QString KlicPorostu(const TPTKodPorostu& kod, int32_t katastr, int32_t vlastnik);

namespace UPlochTab {

// The run's cache of cadastral territory names.
struct TKatastr {
    int32_t kod = 0;
    QString nazev;  // at most 100 characters
};
using TSeznamKatastru = std::vector<TKatastr>;

}  // namespace UPlochTab
