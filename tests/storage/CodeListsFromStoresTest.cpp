// Code lists from the stores: the DB98 module's tables handed to the Paradox
// holder, the program's code lists following the program's own unit while
// other units create and free their modules, and the code-list container
// filled through a DB98 module, with the management-set table's SEST_DTO
// column added once.
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "platform/DatasetFactory.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"
#include "storage/UDtb_Les.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>
#include <optional>

namespace lhp::test {

namespace {

using fixtures::CiselnikFixture;

// Forest types with one name, as a Paradox list of the DB98 module
// ("CisLT.DB") and as the SQLite code-list table.
CiselnikFixture LesniTypy(const char* soubor, const char* nazev)
{
    return {QLatin1String(soubor), QStringLiteral("CisLT"),
            {QStringLiteral("KOD:A4, POPIS:A60"), 1, 1250, QString(), {{"3K1", QString::fromUtf8(nazev)}}}};
}

fixtures::StoreDescription SLesniTypy(const char* soubor, const char* nazev)
{
    fixtures::StoreDescription d;
    d.ciselniky = {LesniTypy(soubor, nazev)};
    return d;
}

// The forest-type name through the program's code-list facade.
QString NazevLesnihoTypu()
{
    return DejNazevZCiselniku(GlobCiselnik->Seznam(TSeznamFasady::TB_LT), QStringLiteral("KOD"), QStringLiteral("3K1"),
                              QStringLiteral("POPIS"), false);
}

QStringList Prikazy(const char* obsahuje)
{
    return StatementLog().Texts().filter(QLatin1String(obsahuje));
}

}  // namespace

// Every handle of the DB98 column is the module's own table object, open or
// not; a handle outside the column keeps what it held.
TEST(CodeListsFromStores, Db98HandlesAreTheModulesOwnTables)
{
    struct Predani {
        TSeznamTB seznam;
        const char* komponenta;
    };
    const Predani predani[] = {
        {TSeznamTB::Tb_PorPO, "Tb_PorPO"},       {TSeznamTB::Tb_PorPP, "Tb_PorPP"},
        {TSeznamTB::Tb_PorPR, "Tb_PorPR"},       {TSeznamTB::Tb_PorNPP, "Tb_PorNPP"},
        {TSeznamTB::Tb_PorNPR, "Tb_PorNPR"},     {TSeznamTB::Tb_PorSCHU, "Tb_PorSCHU"},
        {TSeznamTB::Tb_PorEVL, "Tb_PorEVL"},     {TSeznamTB::Tb_PorNP, "Tb_PorNP"},
        {TSeznamTB::Tb_PorCHKO, "Tb_PorCHKO"},   {TSeznamTB::Tb_PorKtg, "TB_PorKtg"},
        {TSeznamTB::Tb_PorZvl, "Tb_PorZvl"},     {TSeznamTB::Tb_Probir, "Tb_probir"},
        {TSeznamTB::Tb_HS, "TB_HS"},             {TSeznamTB::Tb_LT, "Tb_LT"},
        {TSeznamTB::Tb_SLT, "Tb_SLT"},           {TSeznamTB::Tb_Ktg, "Tb_kategorie"},
        {TSeznamTB::Tb_PorKtg1, "TB_porKTG1"},   {TSeznamTB::tb_PLT_LT, "Tb_PLT_LT"},
        {TSeznamTB::Tb_PorZvlSt, "Tb_porZvlSt"}, {TSeznamTB::tb_nal, "Tb_Nal"},
        {TSeznamTB::tb_tvar, "Tb_tvar"},         {TSeznamTB::tb_HZ, "TB_HZ"},
        {TSeznamTB::tb_ZJZ, "TB_ZJZ"},           {TSeznamTB::tb_ZVL_Stat, "Tb_Zvl_Stat"},
        {TSeznamTB::tb_Druh_vla, "Tb_DRUH_VLA"}, {TSeznamTB::Tb_PaOh, "Tb_paoh"},
        {TSeznamTB::tb_LeOb98, "Tb_leob98"},     {TSeznamTB::tb_LeOb99, "Tb_leob99"},
        {TSeznamTB::tb_sdr_por, "Tb_sdr_por"},   {TSeznamTB::tb_Druh_poz, "Tb_druh_poz"},
        {TSeznamTB::tb_Pot_vla, "Tb_pot_vla"},   {TSeznamTB::tb_TeTy1, "Tb_tety1"},
        {TSeznamTB::tb_LDU, "TB_LDU"},           {TSeznamTB::tb_Kval_P, "Tb_kval_p"},
        {TSeznamTB::tb_Duv_tezb, "Tb_duv_tezb"}, {TSeznamTB::tb_Druh_Zal, "Tb_druh_zal"},
        {TSeznamTB::tb_Dan, "Tb_dan"},           {TSeznamTB::tb_Majetky, "TB_Majetky"},
        {TSeznamTB::tb_Katastry, "TB_KATAStry"}, {TSeznamTB::tb_OLH, "TB_OLH"},
        {TSeznamTB::tb_genKl, "TB_GenKL"},       {TSeznamTB::tb_imise98, "tb_imise98"},
        {TSeznamTB::tb_imise99, "TB_Imise99"},   {TSeznamTB::Tb_puvod, "Tb_Puvod"},
        {TSeznamTB::tb_posk, "TB_POSK"},         {TSeznamTB::tb_DrevCis, "tb_DrevCis"},
        {TSeznamTB::Tb_OrgUr1, "TB_OrgUr1"},     {TSeznamTB::Tb_OrgUr2, "TB_OrgUr2"},
        {TSeznamTB::Tb_OrgUr3, "Tb_OrgUr3"},     {TSeznamTB::TB_MelDrVyhl, "Tb_MelDrVyhl"},
        {TSeznamTB::TB_Cis_Bezl, "Tb_CIS_BEZL"}, {TSeznamTB::TB_Cis_Jine, "TB_Cis_Jine"},
        {TSeznamTB::TB_Zp_TEZBY, "Tb_ZP_TEZBY"}, {TSeznamTB::TB_ODVOZ_TEZ, "Tb_ODVOZ_TEZ"},
        {TSeznamTB::Tb_RustTab, "Tb_RustTab"},   {TSeznamTB::TB_CisSCHU, "Tb_cisSchu"},
    };
    fixtures::StoreDescription d;
    d.melDrVyhl = 2;
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    Owned<tciselnik_TB> tb(new tciselnik_TB);
    auto jiny = NewMemoryDataset();
    tb->NastavTabulku(TSeznamTB::tb_PLT, jiny.get());
    NaplnTciselnikTBzOvr98(tb.get(), m);
    for (const Predani& c : predani) {
        SCOPED_TRACE(c.komponenta);
        Dataset* t = m.Komponenta(QLatin1String(c.komponenta));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(tb->Tabulka(c.seznam), t);
    }
    // Handed over as they are: the tables the creation left closed stay so.
    EXPECT_FALSE(tb->GetTb_PorKtg1()->Active());
    EXPECT_TRUE(tb->GetTb_LT()->Active());
    EXPECT_EQ(tb->Gettb_PLT(), jiny.get());
}

// The program's code lists follow the program's own unit: other units'
// modules, created and freed, change neither the kind nor where a lookup
// answers from.
TEST(CodeListsFromStores, ProgramCodeListsFollowTheProgramUnitOnly)
{
    for (const TTypDatLHP druh : {DBlite, dir98}) {
        SCOPED_TRACE(TTypDatLHPNames[druh]);
        const bool lite = druh == DBlite;
        std::optional<LiteProstredi> programLite;
        std::optional<Db98Prostredi> programDb98;
        if (lite)
            programLite.emplace(SLesniTypy("Cis_LT.db", "Lite programu"));
        else
            programDb98.emplace(SLesniTypy("CisLT.DB", "Paradox programu"));
        const fixtures::StoreEnvironment& program = lite ? programLite->Env() : programDb98->Env();
        Db98Prostredi jinyDb98(SLesniTypy("CisLT.DB", "Paradox jiného celku"));
        LiteProstredi jinyLite(SLesniTypy("Cis_LT.db", "Lite jiného celku"));
        const QString ocekavany = QString::fromUtf8(lite ? "Lite programu" : "Paradox programu");

        ScopedValue<tciselnik_TB*> tbProgramu(GlobCiselnik_TB, nullptr);
        Owned<tciselnik_TB> tb(new tciselnik_TB);
        std::unique_ptr<TOvr98> modulDb98;
        std::unique_ptr<TFOVR98VCL> modulLite;
        SetProgramFolder(program.program);
        if (lite) {
            modulLite = std::make_unique<TFOVR98VCL>(program.lite);
            modulLite->FormCreate();
        } else {
            modulDb98 = std::make_unique<TOvr98>();
            modulDb98->FormCreate();
            NaplnTciselnikTBzOvr98(tb.get(), *modulDb98);
            GlobCiselnik_TB = tb.get();
        }
        // The start-up load's part: the program unit's kind.
        ScopedValue<TTypDatLHP> typ(GlobTypDatLHP, druh);
        EXPECT_EQ(NazevLesnihoTypu(), ocekavany);

        // Another DB98 unit's module.
        SetProgramFolder(jinyDb98.Env().program);
        auto db98 = std::make_unique<TOvr98>();
        db98->FormCreate();
        EXPECT_EQ(GlobTypDatLHP, druh);
        EXPECT_EQ(NazevLesnihoTypu(), ocekavany);

        // Another SQLite unit's module, freed with its unit.
        SetProgramFolder(jinyLite.Env().program);
        auto dalsiLite = std::make_unique<TFOVR98VCL>(jinyLite.Env().lite);
        dalsiLite->FormCreate();
        EXPECT_EQ(GlobTypDatLHP, druh);
        dalsiLite.reset();
        EXPECT_EQ(NazevLesnihoTypu(), ocekavany);
        db98.reset();
        EXPECT_EQ(NazevLesnihoTypu(), ocekavany);
        EXPECT_EQ(GlobTypDatLHP, druh);

        // With the program's own module gone, no holder of its is left behind.
        modulLite.reset();
        EXPECT_EQ(GlobCiselnikVCL, nullptr);
    }
}

// Who adds SEST_DTO to TAB_HS.DB: the module's creation, or the container
// when the creation's statement failed and its management sets are still
// empty; the module's TB_HS shows the column either way.
TEST(CodeListsFromStores, ContainerAddsSestDtoOnlyWhenCreationCouldNot)
{
    struct Pripad {
        const char* nazev;
        bool vytvoreniSelze;
        bool soubory;          // managers and sets already read from object files
        int prikazuKontejneru; // ALTERs of SEST_DTO run by the container
        bool sloupecPak;       // TB_HS shows SEST_DTO afterwards
    };
    const Pripad pripady[] = {
        {"creation adds it", false, false, 0, true},
        {"creation fails, container adds it", true, false, 1, true},
        {"creation fails, sets from object files", true, true, 0, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Db98Prostredi p;
        const QString tabHs = ResolveCase(p.Env().phs + QStringLiteral("/TAB_HS.DB"));
        QFile::remove(ResolveCase(p.Env().phs + QStringLiteral("/TAB_HS.PX")));
        WriteParadoxFixture(tabHs, {QStringLiteral("Cislo_HS:A3, NAZEV_HS:A30, OBMYTI:S, OBN_DOBA:S, POD_MEL_DR:S, "
                                                   "ODVOZ_TEZ:A1"),
                                    0, 1250, QString(), {{"245", QString::fromUtf8("živné"), 110, 20, 25, "A"}}});
        const QString blok = tabHs + QStringLiteral(".new");
        if (c.vytvoreniSelze) {
            ASSERT_TRUE(QDir().mkpath(blok));  // the rewrite cannot put its file there
        }
        StatementLog().Clear();
        StatementLog().SetEnabled(true);
        TOvr98& m = p.Vytvor();
        Dataset* tbHs = m.Komponenta(QStringLiteral("TB_HS"));
        EXPECT_EQ(Prikazy("SEST_DTO").size(), 1);
        EXPECT_EQ(tbHs->FindField(QStringLiteral("SEST_DTO")) != nullptr, !c.vytvoreniSelze);
        QDir(blok).removeRecursively();

        Owned<TCiselKruvo> k(new TCiselKruvo);
        if (c.soubory) {
            auto* olh = new TOLHMN;
            k->SetOLHMN(olh);
            k->AddElement(olh);
            olh->AddElement(new TOLH);
            auto* hs = new TCisHsMN;
            k->SetcisHsMN(hs);
            k->AddElement(hs);
            hs->AddElement(new TCisHs);
        }
        StatementLog().Clear();
        NactiCiselKruvoZOvr98(k.get(), m);
        StatementLog().SetEnabled(false);
        EXPECT_EQ(Prikazy("SEST_DTO"),
                  QStringList(c.prikazuKontejneru, QStringLiteral("ALTER TABLE TAB_HS ADD SEST_DTO CHAR(2)")));
        EXPECT_EQ(tbHs->FindField(QStringLiteral("SEST_DTO")) != nullptr, c.sloupecPak);
        EXPECT_TRUE(tbHs->Active());
        ASSERT_EQ(k->cisHsMN()->GetCount(), 1);
        if (!c.soubory) {
            EXPECT_EQ(static_cast<TCisHs*>(k->cisHsMN()->Get(0))->FNAZEV_HS, QString::fromUtf8("živné"));
        }
    }
}

// Managers and management sets already read from the container's object
// files are kept, and their tables are not read at all.
TEST(CodeListsFromStores, ContainerKeepsListsFromObjectFiles)
{
    Db98Prostredi p;
    TOvr98& m = p.Vytvor();
    // Unreadable from now on: reading them would be reported.
    for (const char* soubor : {"/OLH.DB", "/TAB_HS.DB"}) {
        QFile f(ResolveCase(p.Env().phs + QLatin1String(soubor)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("neni tabulka");
    }
    Owned<TCiselKruvo> k(new TCiselKruvo);
    auto* olh = new TOLHMN;
    k->SetOLHMN(olh);
    k->AddElement(olh);
    auto* manazer = new TOLH;
    manazer->FJMENO = QStringLiteral("ze souboru");
    olh->AddElement(manazer);
    auto* hs = new TCisHsMN;
    k->SetcisHsMN(hs);
    k->AddElement(hs);
    hs->AddElement(new TCisHs);

    StatementLog().Clear();
    StatementLog().SetEnabled(true);
    NactiCiselKruvoZOvr98(k.get(), m);
    StatementLog().SetEnabled(false);
    EXPECT_TRUE(StatementLog().Texts().isEmpty()) << StatementLog().Texts().join('|').toStdString();
    for (const QString& zprava : p.Ui().Messages())
        EXPECT_FALSE(zprava.contains(QStringLiteral("OLH.DB")) || zprava.contains(QStringLiteral("TAB_HS.DB")))
            << zprava.toStdString();
    ASSERT_EQ(k->OLHMN()->GetCount(), 1);
    EXPECT_EQ(k->OLHMN()->Get(0), manazer);
    EXPECT_EQ(k->cisHsMN()->GetCount(), 1);
}

// The owner-return table's folder: the picker starts in the stored path's
// folder (the drive's root when that is no folder), and a choice is
// remembered in the ini that was read, the shared "C:\qmz\qmv.ini" first.
TEST(CodeListsFromStores, OwnerReturnFolderIsAskedForAndRemembered)
{
    struct Pripad {
        const char* nazev;
        bool spolecnyIni;   // "C:\qmz\qmv.ini" exists
        const char* ulozeno;
        bool vybrat;
        const char* start;  // below the C: drive's folder
    };
    const Pripad pripady[] = {
        {"cancelled", false, "C:\\data\\navrat.DBF", false, "/data"},
        {"chosen, program ini", false, "C:\\data\\navrat.DBF", true, "/data"},
        {"chosen, shared ini", true, "C:\\data\\navrat.DBF", true, "/data"},
        {"stored folder missing", false, "C:\\nikde\\navrat.DBF", true, ""},
    };
    const QString ulozenyDisk = DriveFolder(QLatin1Char('C'));
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        TempDir dir;
        const QString disk = dir.MakeDir(QStringLiteral("c"));
        SetDriveMapping(QLatin1Char('C'), disk);
        QDir(disk).mkpath(QStringLiteral("data"));
        const QString vybrana = dir.MakeDir(QStringLiteral("c/navraty"));
        const QString saved = ProgramFolder();
        SetProgramFolder(dir.MakeDir(QStringLiteral("program")));
        const QString programIni = ProgramFolder() + QStringLiteral("/qmv.ini");
        const QString spolecnyIni = disk + QStringLiteral("/qmz/qmv.ini");
        IniFile(programIni).WriteString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"), QLatin1String(c.ulozeno));
        if (c.spolecnyIni) {
            QDir(disk).mkpath(QStringLiteral("qmz"));
            IniFile(spolecnyIni).WriteString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"),
                                             QLatin1String(c.ulozeno));
        }
        ScopedRecordingUI ui;
        ui->QueueSource(c.vybrat ? vybrana : kNicSeNevybralo);

        QString cesta = QStringLiteral("před");
        NajdiAdresarNavratu(cesta);

        ASSERT_EQ(ui->SourceRequests().size(), 1u);
        EXPECT_EQ(ui->SourceRequests()[0].caption, QString::fromUtf8("Vyhledej databázi návraty ."));
        EXPECT_EQ(ui->SourceRequests()[0].mask, QStringLiteral("Navrat.DBF"));
        EXPECT_EQ(QDir(ui->SourceRequests()[0].startFolder).canonicalPath(),
                  QDir(disk + QLatin1String(c.start)).canonicalPath());
        const QString ocekavana = c.vybrat ? vybrana + QStringLiteral("/navrat.DBF") : QString();
        EXPECT_EQ(cesta, ocekavana);
        const QString zapsano = c.vybrat ? ocekavana : QLatin1String(c.ulozeno);
        const auto navrat = [](const QString& ini) {
            return IniFile(ini).ReadString(QStringLiteral("DATABASE"), QStringLiteral("NAVRAT"), QString());
        };
        EXPECT_EQ(navrat(c.spolecnyIni ? spolecnyIni : programIni), zapsano);
        if (c.spolecnyIni) {
            EXPECT_EQ(navrat(programIni), QLatin1String(c.ulozeno));
        }
        SetProgramFolder(saved);
    }
    SetDriveMapping(QLatin1Char('C'), ulozenyDisk);
}

}  // namespace lhp::test
