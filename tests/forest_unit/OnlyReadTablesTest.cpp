// Commands that only read a table of a folder the unit does not own (the
// program folder's code lists, the owner table beside a store, the map
// blocks): with that folder refusing every write and the table's primary
// index no longer its own (damaged, or laid out by another program), each
// command still reads what it needs and no file of the folder changes.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"
#include "storage/Dtb_les160.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <map>

using namespace lhp::fixtures;
using lhp::test::TempDir;

namespace {

// The folder that refuses writes for the time of one command.
class ZakazanaSlozka {
public:
    ~ZakazanaSlozka() { lhp::SetFileWriteHook(nullptr); }

    // The primary index of a Paradox table replaced by bytes that are no
    // index of it.
    static void PoskodIndex(const QString& tabulka)
    {
        QFile f(lhp::ParadoxCompanionFile(tabulka, QStringLiteral(".PX")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8, '\x01'));
    }

    // Every primary index of the folder damaged so, but those of the tables
    // named in `krome`.
    static void PoskodIndexy(const QString& slozka, const QStringList& krome = {})
    {
        QDirIterator it(slozka, {QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files);
        while (it.hasNext()) {
            const QString tabulka = it.next();
            if (!krome.contains(QFileInfo(tabulka).fileName(), Qt::CaseInsensitive)
                && QFileInfo::exists(lhp::ParadoxCompanionFile(tabulka, QStringLiteral(".PX"))))
                PoskodIndex(tabulka);
        }
    }

    // From now on every write into the folders is refused and noted; their
    // files as they are now are remembered.
    void Zakaz(const QStringList& slozky)
    {
        for (const QString& s : slozky)
            slozky_ << QFileInfo(s).absoluteFilePath() + QLatin1Char('/');
        pred_ = Snimek();
        lhp::SetFileWriteHook([this](const QString& cesta) {
            const QString c = QFileInfo(cesta).absoluteFilePath();
            if (std::none_of(slozky_.begin(), slozky_.end(), [&](const QString& s) { return c.startsWith(s); }))
                return true;
            odmitnute_ << c;
            return false;
        });
    }
    void Zakaz(const QString& slozka) { Zakaz(QStringList{slozka}); }

    bool Zakazana() const { return !slozky_.isEmpty(); }
    const QStringList& Odmitnute() const { return odmitnute_; }

    // The files whose bytes or time differ from before, and those that came
    // or went.
    QStringList Zmeny() const
    {
        const auto po = Snimek();
        QStringList z;
        for (const auto& [cesta, obsah] : po)
            if (const auto it = pred_.find(cesta); it == pred_.end() || it->second != obsah)
                z << cesta;
        for (const auto& [cesta, obsah] : pred_)
            if (!po.count(cesta))
                z << cesta;
        return z;
    }

private:
    std::map<QString, std::pair<QByteArray, QDateTime>> Snimek() const
    {
        std::map<QString, std::pair<QByteArray, QDateTime>> s;
        for (const QString& slozka : slozky_) {
            QDirIterator it(slozka, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile f(it.next());
                s[f.fileName()] = {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(),
                                   QFileInfo(f.fileName()).lastModified()};
            }
        }
        return s;
    }

    QStringList slozky_;
    std::map<QString, std::pair<QByteArray, QDateTime>> pred_;
    QStringList odmitnute_;
};

// One command over a DB98 store whose program folder holds the code lists:
// lays out what it reads, has the folder of the table it reads refuse
// writes, runs, and answers whether it read what the table holds.
struct Prikaz {
    const char* nazev;
    std::function<bool(lhp::test::ProstrediUloziste&, ZakazanaSlozka&)> proved;
};

// Compartment 1 with one stand of owner 2/315.
StoreDescription JedenMajitel()
{
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1")})},
                                               {{QStringLiteral("MAJ_DRUH"), 2}, {QStringLiteral("MAJ_KOD"), "315"}})})})};
    return d;
}

// A code list of the program folder, its index damaged, the code-list
// folder refusing writes.
void CiselnikProgramu(ZakazanaSlozka& z, const QString& soubor, const lhp::test::ParadoxFixture& obsah)
{
    const QString slozka = lhp::ResolveCase(lhp::ProgramFolder() + QStringLiteral("/ciselnik"));
    ASSERT_TRUE(QFileInfo(slozka).isDir());
    ZakazanaSlozka::PoskodIndex(lhp::test::WriteParadoxFixture(slozka + QLatin1Char('/') + soubor, obsah));
    z.Zakaz(slozka);
}

bool CinnostiEvidence(lhp::test::ProstrediUloziste&, ZakazanaSlozka& z)
{
    CiselnikProgramu(z, QStringLiteral("CisEvid.DB"),
                     {.fields = QStringLiteral("Kod:A4, POPIS:A40, SRAFA:S"),
                      .keyFields = 1,
                      .rows = {{QStringLiteral("P1"), QString::fromUtf8("Prořezávka"), 1}}});
    Owned<TLesniCelek> c(new TLesniCelek);
    c->GetLHC();
    TRadekLHEvidenceMN* mn = c->GetRadekLHEvidenceMN();
    return mn && mn->ciselVykonPodVykon
           && mn->ciselVykonPodVykon->FieldByName(QStringLiteral("POPIS")).AsString() == QString::fromUtf8("Prořezávka");
}

bool KodJednotkyProVymenu(lhp::test::ProstrediUloziste&, ZakazanaSlozka& z)
{
    CiselnikProgramu(z, QStringLiteral("LHC_QRD.DB"),
                     {.fields = QStringLiteral("LHC_KOD:I, LHC_KOD_QRD:I"), .keyFields = 1, .rows = {{612000, 4711}}});
    Owned<TLHC> lhc(new TLHC);
    lhc->FExportProQRD = true;
    lhc->FLHC_KOD = 612000;
    return lhc->GetPropertyIntByName(QStringLiteral("LHC_KOD_XML")) == 4711;
}

bool HlavickaStareVety(lhp::test::ProstrediUloziste& u, ZakazanaSlozka& z)
{
    const QString sada = lhp::test::WriteLhp160Set(
        u.Dir().File(QStringLiteral("123456.01V")),
        {{{"D1", "LESY "}, {"D2", "1"}, {"D3", "23"}, {"D4", "45"}, {"D5", "6"}, {"D6", "01"}, {"D7", " 12"}}});
    CiselnikProgramu(z, QStringLiteral("SEZLHC00.DB"),
                     {.fields = QStringLiteral("LHC_KOD:I, A:A1, LHC_NAZ:A40, LHP_OD:A10, LHP_DO:A10"),
                      .keyFields = 2,
                      .rows = {{123456, QVariant(), QStringLiteral("Lesy Lhota"), QStringLiteral("1.1.2021"),
                                QStringLiteral("31.12.2030")}}});
    Owned<TUnivStareLHP> r(new TUnivStareLHP);
    r->FSoubor_LHP = sada;
    r->Open();
    Owned<TLHC> lhc(new TLHC);
    NactiLHCZeStareVety(lhc.get(), *r);
    return lhc->FLHC_NAZ == QStringLiteral("Lesy Lhota") && lhc->FLHP_DO == QStringLiteral("31.12.2030");
}

bool MajiteleZTabulkyUUloziste(lhp::test::ProstrediUloziste& u, ZakazanaSlozka& z)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(dir98);
    c->SetadresarObecnychDatLHP(u.Env().data);
    c->GetLOvr98();
    const QString tabulka = lhp::test::WriteParadoxFixture(
        c->GetAdresarTabulky_TBSepMaj(), {.fields = QStringLiteral("MAJ_KOD:A10, MAJ_DRUH:S, MAJ_NAZ:A40"),
                                          .keyFields = 2,
                                          .rows = {{QStringLiteral("315"), 2, QStringLiteral("Obec Lhota")}}});
    ZakazanaSlozka::PoskodIndex(tabulka);
    z.Zakaz(QFileInfo(tabulka).path());
    c->NactiSeznamMajitelu();
    Tmajetky* m = c->GetCiselKruvo()->majetkyMN()->NajdiMAJ_DRUH_MAJ_KOD(QStringLiteral("2"), QStringLiteral("315"));
    return m && m->GetMAJ_NAZ_C() == QStringLiteral("Obec Lhota");
}

bool OddeleniVBlocichMapy(lhp::test::ProstrediUloziste& u, ZakazanaSlozka& z)
{
    const TempDir& t = u.Dir();
    t.MakeDir(QStringLiteral("mapa/B1/DET.BLK"));
    lhp::test::WriteDbfFixture(t.File(QStringLiteral("mapa/B1/DET.BLK/P0110.DBF")),
                               {QStringLiteral("ODDELENI:N5, DILEC:C3, POROST:C3, SKUPINA:C20"), {{12, "a", "1", "1"}}});
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(t.MakeDir(QStringLiteral("pom")));
    polozka->SetAdresarSpolecnychPomDat_SC(t.MakeDir(QStringLiteral("spol")));
    polozka->SetAdresarMapy_SC(t.File(QStringLiteral("mapa")));
    polozka->SetTypMapyLHP_St_SC(QStringLiteral("Topol"));
    z.Zakaz(t.File(QStringLiteral("mapa")));
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
    const QString blok = t.File(QStringLiteral("mapa/B1"));
    return c->BlokMapyDleOddeleni(12) == blok
           && c->BlokMapyDleOddDilPorSk(12, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")) == blok;
}

// The forest-type code list of the program folder that a DB98 module hands
// to the code-list holder closed: the first lookup opens it.
bool LesniTypyDrzaneModulem(lhp::test::ProstrediUloziste&, ZakazanaSlozka& z)
{
    TOvr98 modul;
    modul.FormCreate();
    CiselnikProgramu(z, QStringLiteral("PLT_LT.DB"),
                     {.fields = QStringLiteral("LT:A3, PLO:A3"),
                      .keyFields = 1,
                      .rows = {{QStringLiteral("1A1"), QStringLiteral("A1")}}});
    Owned<tciselnik_TB> drzak(new tciselnik_TB);
    NaplnTciselnikTBzOvr98(drzak.get(), modul);
    return DejNazevZCiselniku(TMujTFDQueryTTable(drzak->Tabulka(TSeznamTB::tb_PLT_LT)), QStringLiteral("LT"),
                              QStringLiteral("1A1"), QStringLiteral("PLO"), false)
           == QStringLiteral("A1");
}

// The code lists and management-set tables of an older-layout store, every
// index of both folders damaged but those of the organisation lists, which
// are made and typed in when missing and so are opened for writing.
bool CiselnikyStarehoUloziste(lhp::test::ProstrediUloziste& u, ZakazanaSlozka& z)
{
    Rid97Description d;
    d.lhc = {{"LHC_KOD", 305}};
    d.strom = {Oddeleni(1)};
    d.ciselniky = {{QStringLiteral("CIS_NALE.DB"), QString(),
                    {.fields = QStringLiteral("KOD:S, POPIS:A30"), .keyFields = 1, .rows = {{1, QString::fromUtf8("Nálet")}}}},
                   {QStringLiteral("OLH.DB"), QString(),
                    {.fields = QStringLiteral("KOD:I, POPIS:A40"), .keyFields = 1, .rows = {{7, QStringLiteral("Novák")}}}}};
    const StoreEnvironment env = WriteRid97Store(u.Dir().File(QStringLiteral("r97")), d);
    lhp::test::ScopedProgramFolder program(env.program);
    const QString ciselnik = env.program + QStringLiteral("/CISELNIK");
    ZakazanaSlozka::PoskodIndexy(ciselnik);
    ZakazanaSlozka::PoskodIndexy(env.phs, {QStringLiteral("ORGUR1.DB"), QStringLiteral("ORGUR2.DB")});
    z.Zakaz({ciselnik, env.phs});
    Owned<TLesniCelek> c(new TLesniCelek);
    c->NajdiTypDatLHP(false, env.data, false, false, true);
    c->nactiSE();
    TOvr* modul = c->GetFFOvr();
    return c->GetLHC()->FLHC_KOD == 305 && modul
           && modul->Komponenta(QStringLiteral("Tb_Nal"))->FieldByName(QStringLiteral("POPIS")).AsString()
                  == QString::fromUtf8("Nálet")
           && modul->Komponenta(QStringLiteral("Tb_OLH"))->FieldByName(QStringLiteral("POPIS")).AsString()
                  == QStringLiteral("Novák");
}

}  // namespace

TEST(OnlyReadTables, ACommandThatOnlyReadsLeavesTheFolderAlone)
{
    const Prikaz prikazy[] = {
        {"activity codes of the management register", &CinnostiEvidence},
        {"unit code for the enterprise's exchange file", &KodJednotkyProVymenu},
        {"unit header of an LHP 160 set", &HlavickaStareVety},
        {"owner table beside a DB98 store", &MajiteleZTabulkyUUloziste},
        {"compartments and stand groups of the map blocks", &OddeleniVBlocichMapy},
        {"forest types handed by a DB98 module to the code-list holder", &LesniTypyDrzaneModulem},
        {"code lists and management sets of an older-layout store", &CiselnikyStarehoUloziste},
    };
    for (const Prikaz& p : prikazy) {
        SCOPED_TRACE(p.nazev);
        lhp::test::ProstrediUloziste u(JedenMajitel(), &WriteStore);
        ZakazanaSlozka z;
        bool precetl = false;
        try {
            precetl = p.proved(u, z);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        EXPECT_TRUE(precetl) << u.Ui().Messages().join('|').toStdString();
        ASSERT_TRUE(z.Zakazana());
        EXPECT_EQ(z.Odmitnute(), QStringList());
        EXPECT_EQ(z.Zmeny(), QStringList());
    }
}
