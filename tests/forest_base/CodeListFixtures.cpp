#include "tests/forest_base/CodeListFixtures.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace lhp::test {

CiselnikFixture LesniTypy()
{
    return {QStringLiteral("Cis_LT.db"), QStringLiteral("CisLT"),
            {QStringLiteral("KOD:A4, POPIS:A60"), 1, 1250, QString(),
             {{"1L7", "Lužní jasanová olšina"},
              {"3K1", "Kyselá bučina s bikou"},
              {"3K2", "Kyselá bučina s třtinou"},
              {"5S1", "Svěží smrková bučina"},
              {"ABC", "Zkušební kód"}}}};
}

CiselnikFixture RustovaTabulka()
{
    return {QStringLiteral("RustTab.DB"), QStringLiteral("RustTab"),
            {QStringLiteral("DR:A3, BON:S, VEK:S, VEK2:S, BEZNPRIR:I, Z_HR_H:I, CELKPROD:I"), 4, 1250, QString(),
             {{"BK", 28, 40, 45, 9, 0, 0},
              {"BK", 28, 40, 100, 0, 950, 1700},
              {"SM", 28, 40, 45, 12, 0, 0},
              {"SM", 28, 40, 100, 0, 1150, 2250},
              {"SM", 28, 120, 125, 6, 0, 0}}}};
}

CiselnikFixture KatastryOrp()
{
    return {QStringLiteral("KuOrpKraj.DB"), QStringLiteral("KuOrpKraj"),
            {QStringLiteral("KU_KOD:I, ORP:A6, KRAJ:A6"), 1, 1250, QString(),
             {{600016, "1234", "CZ031"}, {600024, "5101", "CZ031"}, {600032, QVariant(), "CZ031"}}}};
}

CiselnikFixture Katastry()
{
    return {QStringLiteral("KU.DB"), QStringLiteral("KU"),
            {QStringLiteral("KODKU6:I, KODOB:A6, NAZEV:A40"), 1, 1250, QString(),
             {{600016, "535419", "Adamov"}, {600024, "544256", "Albrechtice"}, {600040, "599999", "Bez obce"}}}};
}

CiselnikFixture Obce()
{
    return {QStringLiteral("Obce.db"), QStringLiteral("Obce"),
            {QStringLiteral("KODOB:A6, CISORP:I, NAZEV:A40"), 1, 1250, QString(),
             {{"535419", 3105, "Adamov"}, {"544256", 3110, "Albrechtice"}}}};
}

QString ZapisParadox(const QString& slozka, const CiselnikFixture& c)
{
    return WriteParadoxFixture(slozka + QLatin1Char('/') + c.soubor.toUpper(), c.obsah);
}

ProgramSCiselniky::ProgramSCiselniky()
    : savedFolder_(ProgramFolder()), savedTB_(GlobCiselnik_TB), savedVCL_(GlobCiselnikVCL)
{
    SetProgramFolder(dir_.Path());
    ciselnik_ = dir_.MakeDir(QStringLiteral("CISELNIK"));
    GlobCiselnik_TB = new tciselnik_TB;
    GlobCiselnikVCL = nullptr;
}

ProgramSCiselniky::~ProgramSCiselniky()
{
    FreeObject(GlobCiselnik_TB);
    GlobCiselnik_TB = savedTB_;
    GlobCiselnikVCL = savedVCL_;
    SetProgramFolder(savedFolder_);
}

}  // namespace lhp::test
