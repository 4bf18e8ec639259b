// What the window tests share: the program-wide state the main window
// touches, put back around each test, and a table-view and report service
// that notes every call.
#pragma once

#include "app/KancelarskeVystupy.h"
#include "app/SpustVypocet.h"
#include "app/StavHlavnihoOkna.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"
#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "tests/support/Scoped.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace lhp::test {

// The settings, the run options, the main window's state and the installed
// services at their start values, before the test and after it.
class StavOkna {
public:
    StavOkna() { Vycisti(); }
    ~StavOkna() { Vycisti(); }
    StavOkna(const StavOkna&) = delete;
    StavOkna& operator=(const StavOkna&) = delete;

    static void Vycisti()
    {
        TFQuibGlo& g = QuibGlo();
        g.LesniCelek.reset();
        g.AdresarProgramu.clear();
        g.AdresarDat.clear();
        g.AdresarCiselniku.clear();
        g.AdresarPHS.clear();
        g.AdresarPracovni.clear();
        g.KodLHC.clear();
        g.NazevLHC.clear();
        g.RokOd.clear();
        g.RokDo.clear();
        g.JeOsnova = false;
        g.NemeckeTexty = false;
        g.JeVerzeProSkalovec = false;
        g.OdvozTezzHS = false;
        g.ZrusitPracovniSoubory = false;
        g.NazvyKategorii.reset();
        g.LadiciSeznamOddeleni.clear();
        g.VolbyEtatu = TVolbyEtatu{};
        VolbyVypoctu() = TVolbyVypoctu{};
        StavHlavnihoOkna() = TStavHlavnihoOkna{};
        NastavTiskoveSluzby(nullptr);
        NastavKancelarskeVystupy(nullptr);
        NastavSpustVypocet(nullptr);
    }

private:
    ScopedValue<bool> kura_{PocitatOdkorneneZasoby, PocitatOdkorneneZasoby};
    ScopedValue<TTypDatLHP> fasada_{GlobTypDatLHP, GlobTypDatLHP};
};

#define LHP_ZAZNAM(nazev, ...) \
    void nazev() override { volani << QStringLiteral(#nazev __VA_ARGS__); }

// The program folder and the demo stores that the build makes (copies of
// them are used: the program writes into both).
inline const QString kVestavenyProgram = QStringLiteral(LHP_BUILT_PROGRAM_DIR);
inline const QString kVestaveneDemo = QStringLiteral(LHP_BUILT_DEMO_DIR);

// Copies a folder with everything below it; false when a file fails.
inline bool Zkopiruj(const QString& z, const QString& kam)
{
    if (!QDir().mkpath(kam))
        return false;
    QDirIterator it(z, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        const QString cil = QDir(kam).filePath(QDir(z).relativeFilePath(cesta));
        if (it.fileInfo().isDir() ? !QDir().mkpath(cil) : !QFile::copy(cesta, cil))
            return false;
    }
    return true;
}

// Notes each call by the routine's name and its arguments.
class ZaznamSluzeb : public TTiskoveSluzby {
public:
    QStringList volani;

    LHP_ZAZNAM(ZobrazTab0)
    LHP_ZAZNAM(ZobrazTab1)
    LHP_ZAZNAM(ZobrazTab2)
    void ZobrazTab3(bool d) override { volani << QStringLiteral("ZobrazTab3 %1").arg(d); }
    LHP_ZAZNAM(ZobrazTab4)
    LHP_ZAZNAM(ZobrazTab5)
    LHP_ZAZNAM(ZobrazTab1D)
    LHP_ZAZNAM(ZobrazTab2D)
    void ZobrazTab3D(bool d) override { volani << QStringLiteral("ZobrazTab3D %1").arg(d); }
    LHP_ZAZNAM(ZobrazTab4D)
    LHP_ZAZNAM(ZobrazTab5D)
    LHP_ZAZNAM(ZobrazTab6D)
    void ZobrazEtat(bool r, bool n) override { volani << QStringLiteral("ZobrazEtat %1 %2").arg(r).arg(n); }
    LHP_ZAZNAM(ZobrazMelDrevD)
    LHP_ZAZNAM(ZobrazDuvTez)
    LHP_ZAZNAM(ZobrazDuvTezN)
    LHP_ZAZNAM(ZobrazHolina)
    LHP_ZAZNAM(ZobrazGenKlas)
    LHP_ZAZNAM(ZobrazTVychod)
    LHP_ZAZNAM(ZobrazSestavuTab6)
    void ZobrazSestavuPloTab(bool leva, TSpecOfArea druh) override
    {
        volani << QStringLiteral("ZobrazSestavuPloTab %1 %2").arg(leva).arg(int(druh));
    }
    void ZobrazSestavuPloTabSum(TSpecOfArea druh) override
    {
        volani << QStringLiteral("ZobrazSestavuPloTabSum %1").arg(int(druh));
    }
    void ZobrazSestavuPloTabVerzeA(TSpecOfArea druh) override
    {
        volani << QStringLiteral("ZobrazSestavuPloTabVerzeA %1").arg(int(druh));
    }
    LHP_ZAZNAM(ZobrazSestavuRekap)
    LHP_ZAZNAM(ZobrazSestavuRekVych)
    void ZobrazSestavuMelDr(bool p) override { volani << QStringLiteral("ZobrazSestavuMelDr %1").arg(p); }
    void ZobrazSestavuDuvTO(bool n) override { volani << QStringLiteral("ZobrazSestavuDuvTO %1").arg(n); }
    void ZobrazSestavuZales(TDruhZal d) override { volani << QStringLiteral("ZobrazSestavuZales %1").arg(int(d)); }
    LHP_ZAZNAM(ZobrazSestavuZalDre)
    LHP_ZAZNAM(ZobrazSestavuGenKl)
    LHP_ZAZNAM(ZobrazSestavuVychova)
    LHP_ZAZNAM(ZavriSestavyCanvas)
    LHP_ZAZNAM(ZavriTab1)
    LHP_ZAZNAM(ZavriTab2)
    LHP_ZAZNAM(ZavriTab3)
    LHP_ZAZNAM(ZavriTab4)
    LHP_ZAZNAM(ZavriTab5)
    LHP_ZAZNAM(ZavriTab6)
    LHP_ZAZNAM(ZavriTVychod)
    LHP_ZAZNAM(ZavriTab1D)
};

#undef LHP_ZAZNAM

// The office outputs: the Word probe's answer and the calls of the menu.
class ZaznamVystupu : public TKancelarskeVystupy {
public:
    bool wordOdpovi = false;
    QStringList volani;
    void TestWord() override
    {
        volani << QStringLiteral("TestWord");
        isWordOle = wordOdpovi;
    }
    void NastaveniWord() override { volani << QStringLiteral("NastaveniWord"); }
    void NaplnWord() override { volani << QStringLiteral("NaplnWord"); }
};

}  // namespace lhp::test
