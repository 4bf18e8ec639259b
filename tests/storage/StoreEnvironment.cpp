/*
 * Sets up and restores the program-wide state around one test store. The constructor saves the
 * program folder and `AdresarDatUrcen`, writes the store with the given writer, points the program
 * folder at the written program folder, then resets the model session and empties the regulation
 * table; the destructor puts the saved values back and resets both again. Db98Prostredi and
 * LiteProstredi each add one data module held in a unique_ptr, which is destroyed before the base
 * destructor runs. Radky reads one column from every row of a dataset.
 */
#include "tests/storage/StoreEnvironment.h"

#include "forest_base/MzdRegulation.h"
#include "model/ModelSession.h"
#include "platform/Paths.h"

namespace lhp::test {

ProstrediUloziste::ProstrediUloziste(const fixtures::StoreDescription& d, Zapis zapis, const QString& slozka)
    : savedProgram_(ProgramFolder()), savedUrcen_(AdresarDatUrcen)
{
    // An empty slozka writes into the temporary folder itself; otherwise the store goes into that
    // named path under it.
    env_ = zapis(slozka.isEmpty() ? dir_.Path() : dir_.File(slozka), d);
    SetProgramFolder(env_.program);
    ResetModelSession();
    VyprazdniVVyhlLT_MZD();
}

ProstrediUloziste::~ProstrediUloziste()
{
    SetProgramFolder(savedProgram_);
    AdresarDatUrcen = savedUrcen_;
    ResetModelSession();
    VyprazdniVVyhlLT_MZD();
}

Db98Prostredi::Db98Prostredi(const fixtures::StoreDescription& d, const QString& slozka)
    : ProstrediUloziste(d, &fixtures::WriteStore, slozka)
{
}

// The module goes before the program-wide state is put back.
Db98Prostredi::~Db98Prostredi() = default;

TOvr98& Db98Prostredi::Novy()
{
    // Each call replaces and destroys any earlier module.
    modul_ = std::make_unique<TOvr98>();
    return *modul_;
}

TOvr98& Db98Prostredi::Vytvor()
{
    // Goes through Novy, so a second call discards the first module.
    Novy().FormCreate();
    return *modul_;
}

LiteProstredi::LiteProstredi(const fixtures::StoreDescription& d, bool zvlStBezOchrany)
    : ProstrediUloziste(d, &fixtures::WriteSqliteStore)
{
    // Set in the body, after the base constructor has already called ResetModelSession.
    ModelSession().CiselnikZvlStBezOchrPrir = zvlStBezOchrany;
}

LiteProstredi::~LiteProstredi() = default;

TFOVR98VCL& LiteProstredi::Vytvor(const QString& soubor)
{
    // An empty soubor opens the store's own SQLite file from the environment.
    modul_ = std::make_unique<TFOVR98VCL>(soubor.isEmpty() ? Env().lite : soubor);
    modul_->FormCreate();
    return *modul_;
}

QStringList Radky(Dataset& t, const QString& pole)
{
    QStringList out;
    // Rewinds with First, so the dataset's earlier position does not matter; the dataset is left
    // at Eof.
    for (t.First(); !t.Eof(); t.Next())
        out << t.FieldByName(pole).AsString();
    return out;
}

}  // namespace lhp::test
