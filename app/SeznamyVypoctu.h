// The lists a computation run builds for its table writers: the species
// rows and names of table 3, the species abbreviations by code in Czech and
// German, the areas by rotation and regeneration period (the normal-area
// row of table 3) and the empty list of cadastral territories of table 6.
//
// Invariants:
// - `NaplnSeznamDrevin` and `VytvorSeznamKatastru` run once at the start of
//   a run, before any compartment is read, and replace whatever the lists
//   held before.
// - `SeznDrev` and both abbreviation lists have exactly 100 entries, one
//   per species code 0-99; a code-list row whose code lies outside that
//   range has no entry.
// - `SeznamDrevSLHP` and `Dreviny` keep the row numbering of table 3 in
//   step: the dry-tree rows are present in both or in neither.
// - `SeznamUO` holds one record per key rotation x 100 + period, in the
//   order the keys were first met; a record keeps the rotation and period
//   it was created with, even when a later pair maps to the same key.
#pragma once

#include "app/ZaznamyVypoctu.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <memory>
#include <vector>

// The areas of a normal age structure: element 0 collects areas, elements
// 1 to 50 take the age-class distribution of the table-3 writer.
using TNormalniVekoveStupne = std::array<double, 51>;

// Areas of one rotation and regeneration period.
struct TNormalita {
    int uo = 0;  // key: rotation x 100 + regeneration period
    int u = 0;   // rotation in years
    int o = 0;   // regeneration period in years
    TNormalniVekoveStupne Plocha{};
    TNormalniVekoveStupne PlochaSkut{};
};
using PNormalita = TNormalita*;

// The species abbreviations by species code 0-99: index 0 Czech, index 1
// German (the German abbreviation where one is defined, else the Czech).
using TZkratkyDrevin = std::array<QStringList, 2>;

// What the species lists depend on besides the code list.
struct TVolbySeznamuDrevin {
    bool VyclenitSouse = true;   // the option "Vyčlenit souše": dry trees apart
    bool NemeckeTexty = false;   // row names of table 3 in German
};

// The run's lists (fields of the computation).
class TSeznamyVypoctu {
public:
    QStringList SeznDrev;        // 100 empty texts, for the stocking accumulator
    QStringList SeznamDrevSLHP;  // species-group codes of table 3 in row order
    QStringList Dreviny;         // row names of table 3 in the chosen language
    std::vector<std::unique_ptr<TNormalita>> SeznamUO;
    PNormalita Normalita = nullptr;  // the record last added to SeznamUO
    // Cadastral territories of table 6 by their key (the code as "%9d"),
    // in ascending key order; null until VytvorSeznamKatastru.
    std::unique_ptr<std::map<QString, std::unique_ptr<TZazKat>>> SezKat;
    TZazKat* ZazKat = nullptr;

    // Builds SeznDrev, SeznamDrevSLHP and Dreviny, and both abbreviation
    // lists from the code-list table "Cis_drev.DB" of the database
    // "QuibCiselnik". Raises the dataset layer's error when that table
    // cannot be read.
    void NaplnSeznamDrevin(const TVolbySeznamuDrevin& volby, TZkratkyDrevin& ZkratkyDrevin);
    // SezKat := a new empty list; ZazKat := none.
    void VytvorSeznamKatastru();
    // Adds the two areas (ha) to the record of key u x 100 + o, creating it
    // when missing.
    void PlochyPodleObmytiAObnDoby(int u, int o, double plocha, double plochaSkut);
};
