/*
 * Builds, once per process, the small older-layout store that the rid97_unit target starts from.
 * Popis describes a two-compartment tree, and the fixture builder writes it below the work
 * folder's rid97 folder. Each catalogue table of the resulting data folder is then read back as
 * bytes. Because Rid97 keeps the result in a function-local static, the work folder must already
 * exist on the first call; later calls return the same bytes.
 */
#include "fuzz/Rid97Vzor.h"

#include "fuzz/FuzzSupport.h"
#include "storage/Rid97Katalog.h"

#include <QDir>
#include <QFile>

namespace lhp::fuzz {

namespace {

using namespace lhp::fixtures;

// A plan row for the named table with the given values; its third member is left empty.
PlanRow R(const char* tabulka, QVariantMap hodnoty)
{
    return {QLatin1String(tabulka), std::move(hodnoty), {}};
}

Rid97Description Popis()
{
    Rid97Description d;
    // The single LHC row that heads the store.
    d.lhc = {{"LHC_KOD", 305}, {"LHC_NAZ", "Bor"}, {"LHP_OD", "1997"}, {"LHP_DO", "2006"}, {"Puv_Dat", "0"}};
    // Compartment 1 carries a full stand down to species, damage and proposals, plus stand-level
    // and compartment-level extra tables. Compartment 2 holds only a bare stand "2".
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1", {R("POR_POZN.DB", {{"POZNAMKA", "pozn"}}),
                                              R("PREKRYV.DB", {{"Ktg_str", "10"}}),
                                              R("BEZLESI.DB", {{"BZL", 3}, {"BZL_P", 0.5}}),
                                              Skupina("1a", {R("PS_POZN.DB", {{"Poznamka", "sk"}}),
                                                             Etaz("1", {Drevina("SM", {Poskozeni(1, 2)},
                                                                                {{"ZAST", 60}}),
                                                                        Drevina("BK", {}, {{"ZAST", 40}}),
                                                                        Navrh(11, "SM", {{"N_Objem", 10}}),
                                                                        Navrh(10, "BK", {{"N_Objem", 5}}),
                                                                        Navrh(12, "SM", {}),
                                                                        Navrh(3, "DB", {{"ZpZadTV", "1"}})},
                                                                  {{"VEK", 45}, {"HS", 25}})},
                                                      {{"PSK_P", 1.25}})})}),
                     R("JINE_POZ.DB", {{"JP", 1}, {"Kategorie", "10"}}), R("OST_POZ.DB", {{"OST", 2}})}),
        Oddeleni(2, {Dilec("b", {Porost("2")})})};
    return d;
}

}  // namespace

const Rid97Vzor& Rid97()
{
    static const Rid97Vzor vzor = [] {
        Rid97Vzor v;
        v.env = WriteRid97Store(WorkFolder() + QStringLiteral("/rid97"), Popis());
        // Tables are read in Tabulky() order; Rid97Seeds puts each table's position in this list
        // in front of its bytes.
        for (const lhp::rid97::Tabulka& t : lhp::rid97::Tabulky()) {
            QFile f(v.env.data + QLatin1Char('/') + QLatin1String(t.soubor));
            if (!f.open(QIODevice::ReadOnly))
                qFatal("fuzz: cannot read %s", qPrintable(f.fileName()));
            v.tabulky.emplace_back(QLatin1String(t.soubor), f.readAll());
        }
        return v;
    }();
    return vzor;
}

}  // namespace lhp::fuzz
