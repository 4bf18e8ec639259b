// The catalogue of forest units: the grades of similarity, the identity
// lookup, the per-unit settings file and its defaults, the print colour,
// new auxiliary folders, the rectangles of map extent and their file, the
// reading of the auxiliary folders, and the failures that are told.
#include "sources/ESeznCelk.h"

#include "tests/support/TempDir.h"

#include "graphics/G_elems.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

using lhp::test::TempDir;

namespace {

// The section holding every key of a unit's settings file. Hand-written files in these tests put
// the same name in their header line.
const QString kSekce = QStringLiteral("LHC_pomocnych_Souboru");

// A program folder of its own and a recording service.
class Prostredi {
public:
    // savedProgram_ reads the current program folder in the initializer list, before the body
    // changes it. The body points the program folder at a fresh "program" folder in the temp dir,
    // so anything that falls back to the program folder stays inside the test. The destructor body
    // restores it while dir_ still exists.
    Prostredi() : savedProgram_(lhp::ProgramFolder()) { lhp::SetProgramFolder(dir_.MakeDir(QStringLiteral("program"))); }
    ~Prostredi() { lhp::SetProgramFolder(savedProgram_); }
    // A copy would restore the saved program folder a second time when destroyed.
    Prostredi(const Prostredi&) = delete;
    Prostredi& operator=(const Prostredi&) = delete;

    const TempDir& Dir() const { return dir_; }
    // Messages the code under test reports are read back through this recorder. Tests call Clear
    // between steps so each expectation sees only its own messages.
    lhp::RecordingUserInteraction& Ui() { return *ui_; }

private:
    TempDir dir_;
    lhp::ScopedRecordingUI ui_;
    QString savedProgram_;
};

// The identity an item is graded on. The defaults are the base of every similarity row, so {}
// builds that base. od and do_ are the start and end of validity.
struct Identita {
    int kod = 1;
    const char* nazev = "Alfa";
    const char* typ = "Dir98";
    const char* adresar = "/data/alfa";
    int kodId = 5;
    const char* od = "2020";
    const char* do_ = "2029";
};

// Returns a new item that no one owns yet. Callers either wrap it in Owned or add it to a
// catalogue.
TpolozkaSeznamuCelku* NovaPolozka(const Identita& i)
{
    auto* p = new TpolozkaSeznamuCelku;
    p->FLHC_KOD_Sc = i.kod;
    p->FLHC_NAZ_Sc = QString::fromUtf8(i.nazev);
    p->FTypDatLHP_St_SC = QString::fromUtf8(i.typ);
    p->FadresarObecnychDat_Sc = QString::fromUtf8(i.adresar);
    p->FLHC_KOD_ID_Sc = i.kodId;
    p->FLHP_OD_Sc = QString::fromUtf8(i.od);
    p->FLHP_DO_Sc = QString::fromUtf8(i.do_);
    // Visible, matching the value reading gives when no file says otherwise.
    p->FViditelny = true;
    return p;
}

// The item of the catalogue whose identity is given.
TpolozkaSeznamuCelku* Pridej(TpolozkaSeznamuCelkuMN* mn, const Identita& i)
{
    TpolozkaSeznamuCelku* p = NovaPolozka(i);
    // The pointer is not wrapped in Owned; the tests leave the item to the catalogue it was added
    // to.
    mn->AddElement(p);
    return p;
}

// A rectangle of map extent of the map folder; empty without bounds.
TObdelniky* Obdelnik(const char* mapa, std::optional<TDoubleRect> meze)
{
    auto* o = new TObdelniky;
    o->FAdresarMapy1 = QString::fromUtf8(mapa);
    // Without bounds the rectangle entity is left as created, and the overlap tests treat that as
    // empty.
    if (meze)
        o->GetRecEnti()->SetByDoubleRect(*meze);
    return o;
}

// Sets the four bounds as given. Nothing checks that Min is at most Max.
TDoubleRect Meze(double minX, double minY, double maxX, double maxY)
{
    TDoubleRect r;
    r.MinX = minX;
    r.MinY = minY;
    r.MaxX = maxX;
    r.MaxY = maxY;
    return r;
}

// The item's rectangle set, made when it has none.
TObdelnikyMN* Obdelniky(TpolozkaSeznamuCelku* p)
{
    // The set is created once, named, added under the item and stored in FObdelnikyMN. Later calls
    // return the same set. GetObdelnikyMN stays null until then.
    if (!p->GetObdelnikyMN()) {
        auto* mn = new TObdelnikyMN;
        mn->SetName(QStringLiteral("TObdelnikyMN"));
        p->AddElement(mn);
        p->FObdelnikyMN = mn;
    }
    return p->GetObdelnikyMN();
}

}  // namespace

// ---- similarity ----

// Item X is the base identity in every row; the probe changes what the row
// names. Rows follow the decision in its order.
TEST(Catalogue, GradesOfSimilarity)
{
    struct Pripad {
        const char* popis;
        Identita x;
        Identita p;
        TPodobnostPolozkyCelku stupen;
    };
    // z is the default identity. s copies it and applies one lambda's changes. o does the same
    // starting from the second base.
    const Identita z;
    auto s = [&](auto zmena) {
        Identita i = z;
        zmena(i);
        return i;
    };
    // This base differs from z only in its kind. Against it, a code ID and end date change grades
    // lisiSeLHP_OD_DO, and sharing only folder and kind grades LisiSeUplne; against z both give a
    // weaker-than-identical but different grade.
    const Identita oracle = s([](Identita& i) { i.typ = "OraQPX"; });
    auto o = [&](auto zmena) {
        Identita i = oracle;
        zmena(i);
        return i;
    };
    // A kind change with equal code and name grades by whether the dates also match. The folder
    // comparison is case-sensitive: "/DATA/alfa" grades LisiSeAdresar, the same as any other
    // folder.
    const Pripad pripady[] = {
        {"kind differs, dates equal", z, s([](Identita& i) { i.typ = "IsHvozd98"; }),
         LisiSeTypShodnyLHC_KOD_LHC_NAZ_LHP_OD_DO},
        {"kind and end of validity differ", z, s([](Identita& i) { i.typ = "IsHvozd98", i.do_ = "2030"; }),
         LisiSeTypShodnyLHC_KOD_LHC_NAZ},
        {"folder differs, dates equal", z, s([](Identita& i) { i.adresar = "/jinde"; }), LisiSeAdresar},
        {"folder and dates differ", z, s([](Identita& i) { i.adresar = "/jinde", i.od = "2019"; }),
         LisiSeAdresarLHP_OD_DO},
        {"the same", z, z, Shodna},
        {"dates differ", z, s([](Identita& i) { i.od = "2019"; }), lisiSeLHP_OD_DO},
        {"code ID differs", z, s([](Identita& i) { i.kodId = 6; }), LisiSeLHC_KOD_ID},
        {"code ID and dates differ", z, s([](Identita& i) { i.kodId = 6, i.do_ = "2030"; }),
         ShodnyAdresarATypANeniOracle},
        {"code ID and dates differ, Oracle", oracle, o([](Identita& i) { i.kodId = 6, i.do_ = "2030"; }),
         lisiSeLHP_OD_DO},
        {"name differs, folder and kind equal", z, s([](Identita& i) { i.nazev = "Beta"; }),
         ShodnyAdresarATypANeniOracle},
        {"name and kind differ", z, s([](Identita& i) { i.nazev = "Beta", i.typ = "Rid97"; }), ShodnyLHC_KOD},
        {"name and folder differ", z, s([](Identita& i) { i.nazev = "Beta", i.adresar = "/jinde"; }),
         ShodnyLHC_KODATypaLHP_OD_DO},
        {"name differs, Oracle", oracle, o([](Identita& i) { i.nazev = "Beta"; }), ShodnyLHC_KODATypaLHP_OD_DO},
        {"name, folder and dates differ", z,
         s([](Identita& i) { i.nazev = "Beta", i.adresar = "/jinde", i.od = "2019"; }), ShodnyLHC_KODATyp},
        {"code differs, folder and kind equal", z, s([](Identita& i) { i.kod = 2; }), ShodnyAdresarATypANeniOracle},
        {"code and kind differ", z, s([](Identita& i) { i.kod = 2, i.typ = "Rid97"; }), ShodnyLHC_NAZ},
        {"code and folder differ", z, s([](Identita& i) { i.kod = 2, i.adresar = "/jinde"; }),
         ShodnyLHC_NAZATypaLHP_OD_DO},
        {"code, folder and dates differ", z, s([](Identita& i) { i.kod = 2, i.adresar = "/jinde", i.do_ = "1"; }),
         ShodnyLHC_NAZATyp},
        {"only folder and kind shared", z, s([](Identita& i) { i.kod = 2, i.nazev = "Beta", i.kodId = 9; }),
         ShodnyAdresarATypANeniOracle},
        {"only folder and kind shared, Oracle", oracle,
         o([](Identita& i) { i.kod = 2, i.nazev = "Beta", i.kodId = 9; }), LisiSeUplne},
        {"nothing shared", z,
         s([](Identita& i) { i.kod = 2, i.nazev = "Beta", i.adresar = "/jinde", i.typ = "Rid97"; }), LisiSeUplne},
        {"a folder differing only in letter case", z, s([](Identita& i) { i.adresar = "/DATA/alfa"; }),
         LisiSeAdresar},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        // Each row builds two fresh items, freed at the end of the iteration. x is always passed
        // first, so the grade is the one seen from the base.
        Owned<TpolozkaSeznamuCelku> x(NovaPolozka(c.x));
        Owned<TpolozkaSeznamuCelku> p(NovaPolozka(c.p));
        EXPECT_EQ(PodobnostPolozek(x.get(), p.get()), c.stupen);
    }
}

// The walk keeps the first of equally similar items and answers none with
// the worst grade when nothing is better.
TEST(Catalogue, MostSimilarItem)
{
    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    Owned<TpolozkaSeznamuCelku> sonda(NovaPolozka({}));
    // stupen starts at the best grade, so the checks prove the call overwrites it even when it
    // returns null.
    TPodobnostPolozkyCelku stupen = Shodna;
    EXPECT_EQ(mn->PodobnaPolozka(sonda.get(), stupen), nullptr);
    EXPECT_EQ(stupen, LisiSeUplne);

    Identita cizi;
    cizi.kod = 9, cizi.nazev = "Jina", cizi.adresar = "/x", cizi.typ = "Rid97";
    // An item that shares nothing still yields null, so LisiSeUplne is reported but never returned
    // as a match.
    Pridej(mn.get(), cizi);
    EXPECT_EQ(mn->PodobnaPolozka(sonda.get(), stupen), nullptr);
    EXPECT_EQ(stupen, LisiSeUplne);

    Identita jinyAdresar;
    jinyAdresar.adresar = "/a";
    // The two items are equally similar (only the folder differs), and the first one added is
    // kept.
    TpolozkaSeznamuCelku* prvni = Pridej(mn.get(), jinyAdresar);
    jinyAdresar.adresar = "/b";
    Pridej(mn.get(), jinyAdresar);
    EXPECT_EQ(mn->PodobnaPolozka(sonda.get(), stupen), prvni);
    EXPECT_EQ(stupen, LisiSeAdresar);

    // An identical item added after weaker ones still wins, with the grade Shodna.
    TpolozkaSeznamuCelku* shodna = Pridej(mn.get(), {});
    EXPECT_EQ(mn->PodobnaPolozka(sonda.get(), stupen), shodna);
    EXPECT_EQ(stupen, Shodna);
}

TEST(Catalogue, ItemByIdentity)
{
    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    Pridej(mn.get(), {});
    // Two items match the identity, and the lookup returns the one added later.
    TpolozkaSeznamuCelku* posledni = Pridej(mn.get(), {});
    Identita jinaPlatnost;
    jinaPlatnost.od = "2021";
    jinaPlatnost.nazev = "Jiny";
    Pridej(mn.get(), jinaPlatnost);

    // The lookup takes code, code ID, folder and start of validity. A start no item has, another
    // code ID, or the folder in other letter case finds nothing.
    EXPECT_EQ(mn->VyhovujiciPolozka(1, 5, QStringLiteral("/data/alfa"), QStringLiteral("2020")), posledni);
    EXPECT_EQ(mn->VyhovujiciPolozka(1, 5, QStringLiteral("/data/alfa"), QStringLiteral("2022")), nullptr);
    EXPECT_EQ(mn->VyhovujiciPolozka(1, 6, QStringLiteral("/data/alfa"), QStringLiteral("2020")), nullptr);
    EXPECT_EQ(mn->VyhovujiciPolozka(1, 5, QStringLiteral("/DATA/alfa"), QStringLiteral("2020")), nullptr);
}

// ---- the settings file ----

TEST(Catalogue, SettingsRoundTripWithRasterFolders)
{
    Prostredi e;
    Owned<TpolozkaSeznamuCelku> p(NovaPolozka({}));
    // The auxiliary folder must exist. UlozDoPomDat writes the settings file at SouborIdentifi
    // inside it.
    p->FAdresarPomDat_SC = e.Dir().MakeDir(QStringLiteral("1_1.pom"));
    p->FNasobneRastry_SC = true;
    p->FAdresarMapy_SC = QStringLiteral("/mapy");
    p->FTypMapyLHP_St_SC = QStringLiteral("Kruvo");
    p->FVirtualScale_SC = 10000;
    p->FSouvisleZobrazeni_SC = true;
    p->FZobrazovatRastry_SC = false;
    // The Str setters take the same texts the getters give back after reading.
    p->SetVychDo40Str_SC(QStringLiteral("netisknout"));
    p->SetRamcSmerStr_SC(QStringLiteral("podle dat"));
    p->SetColorStr_SC(QString::fromUtf8("šedá"));
    p->FLHC_KOD_P0110_SC = 77;
    TAdresarRastruMN* rastry = p->GetAdresarRastruMN();
    // One colour has no '$', one has it, and one is empty. Read back, the first gains '$' and the
    // empty one stays empty.
    const char* const barvy[] = {"FF0000", "$00FF00", ""};
    for (int i = 0; i < 3; ++i) {
        auto* r = new TAdresarRastru;
        r->FadresarRastru = QStringLiteral("/rastry/%1").arg(i);
        r->FBarvaRastru = QLatin1String(barvy[i]);
        r->FVrstvaRastru = QStringLiteral("vrstva %1").arg(i);
        rastry->AddElement(r);
    }
    p->UlozDoPomDat();
    EXPECT_TRUE(e.Ui().Messages().isEmpty());
    // Three rasters sit at indexes 0 to 2, yet AdresarRastru3 also exists: an entry past the last
    // raster is written as well.
    EXPECT_TRUE(lhp::IniFile(p->SouborIdentifi()).ValueExists(kSekce, QStringLiteral("AdresarRastru3")));

    // q starts empty with only its folder set, so every checked value comes from the file.
    Owned<TpolozkaSeznamuCelku> q(new TpolozkaSeznamuCelku);
    q->FAdresarPomDat_SC = p->FAdresarPomDat_SC;
    q->NactizAdresarePomDat();
    EXPECT_EQ(q->FLHC_KOD_Sc, 1);
    EXPECT_EQ(q->FLHC_KOD_ID_Sc, 5);
    EXPECT_EQ(q->FLHC_NAZ_Sc, QLatin1String("Alfa"));
    EXPECT_EQ(q->FadresarObecnychDat_Sc, QLatin1String("/data/alfa"));
    // With no shared folder set, reading makes the unit's own folder the shared one.
    EXPECT_EQ(q->FAdresarSpolecnychPomDat_SC, p->FAdresarPomDat_SC);
    EXPECT_EQ(q->FTypMapyLHP_St_SC, QLatin1String("Kruvo"));
    EXPECT_EQ(q->FVirtualScale_SC, 10000);
    EXPECT_TRUE(q->FSouvisleZobrazeni_SC);
    EXPECT_FALSE(q->FZobrazovatRastry_SC);
    EXPECT_EQ(q->GetVychDo40Str_SC(), QLatin1String("netisknout"));
    EXPECT_EQ(q->GetRamcSmerStr_SC(), QLatin1String("podle dat"));
    EXPECT_EQ(q->GetColorStr_SC(), QString::fromUtf8("šedá"));
    // A nonzero P0110 code wins over the code 1. When P0110 is 0, the getter falls back to the
    // code, as in the file rows (123) and the class test (42).
    EXPECT_EQ(q->GetLHC_KOD_nebo_P0110_KOD_SC(), 77);
    EXPECT_TRUE(q->FNasobneRastry_SC);
    TAdresarRastruMN* nactene = q->GetAdresarRastruMN();
    ASSERT_EQ(nactene->GetCount(), 3);
    const char* const ocekavane[] = {"$FF0000", "$00FF00", ""};
    for (int i = 0; i < 3; ++i) {
        TAdresarRastru* r = nactene->GetI(i);
        EXPECT_EQ(r->FadresarRastru, QStringLiteral("/rastry/%1").arg(i));
        EXPECT_EQ(r->GetBarvaRastru(), QLatin1String(ocekavane[i]));
        EXPECT_EQ(r->FVrstvaRastru, QStringLiteral("vrstva %1").arg(i));
    }
    // No rectangles were saved, so none are read and the set is not created.
    EXPECT_EQ(q->GetObdelnikyMN(), nullptr);
}

TEST(Catalogue, SingleRasterFolderWritesNoList)
{
    Prostredi e;
    Owned<TpolozkaSeznamuCelku> p(NovaPolozka({}));
    p->FAdresarPomDat_SC = e.Dir().MakeDir(QStringLiteral("a.pom"));
    auto* r = new TAdresarRastru;
    r->FadresarRastru = QStringLiteral("/rastry");
    p->GetAdresarRastruMN()->AddElement(r);
    // With one raster folder and the multiple-raster flag left false, NasobneRastry is written as
    // "NE" and no numbered raster keys are written. Reading then gives an empty raster list.
    p->UlozDoPomDat();
    const lhp::IniFile ini(p->SouborIdentifi());
    EXPECT_EQ(ini.ReadString(kSekce, QStringLiteral("NasobneRastry"), QString()), QLatin1String("NE"));
    // Matches only the three raster prefixes followed by digits, so the unnumbered keys of the
    // section are not flagged.
    const QRegularExpression cislovany(QStringLiteral("^(AdresarRastru|BarvaRastru|VrstvaRastru)\\d+$"));
    for (const QString& klic : ini.ReadSection(kSekce))
        EXPECT_FALSE(cislovany.match(klic).hasMatch()) << klic.toStdString();

    Owned<TpolozkaSeznamuCelku> q(new TpolozkaSeznamuCelku);
    q->FAdresarPomDat_SC = p->FAdresarPomDat_SC;
    q->NactizAdresarePomDat();
    EXPECT_FALSE(q->FNasobneRastry_SC);
    EXPECT_EQ(q->GetAdresarRastruMN()->GetCount(), 0);
}

// Hand-written files: the defaults of missing keys and the reading rules.
TEST(Catalogue, ReadingTheSettingsFile)
{
    struct Pripad {
        const char* popis;
        const char* obsah;  // the section's lines; none: no file
        std::vector<std::pair<const char*, const char*>> ocekavane;  // property, text
    };
    // The rows follow the reading rules. A map folder without its kind reads the kind "Topol". A
    // flag is true only for exactly "ANO", except NasobneRastry, which reads "ano" as True. A code
    // keeps just its digits ("12a3" gives 123, "x" gives 0). Print choices ignore case, and
    // unknown text falls back to the values listed in the row. An unknown colour reads as the
    // default. Raster keys without a NasobneRastry key leave that flag False.
    const Pripad pripady[] = {
        {"no file",
         nullptr,
         {{"LHC_KOD_Sc", "0"},
          {"LHC_KOD_ID_Sc", "0"},
          {"VirtualScale_SC", "5000"},
          {"ColorStr_SC", "bílá"},
          {"ZobrazovatRastry_SC", "True"},
          {"ZobrazovatRastryNahore_SC", "True"},
          {"ZobrazovatVrstevnice_SC", "True"},
          {"NacitatMapuCelLHC_SC", "False"},
          {"NacitatVrstevnice_SC", "True"},
          {"SouvisleZobrazeni_SC", "False"},
          {"Osnovy_SC", "True"},
          {"LHEvidence_SC", "False"},
          {"Viditelny", "True"},
          {"NasobneRastry_SC", "False"},
          {"VychDo40Str_SC", "tisknout"},
          {"RamcSmerStr_SC", "tisknout"},
          {"AdresaNeniSoucastiJmenaStr_SC", "podle dat"},
          {"Odkornene_SC1", "VYBRAT"},
          {"TypMapyLHP_St_SC", ""},
          {"LHC_KOD_nebo_P0110_KOD_SC", "0"}}},
        {"map folder without its kind", "AdresarMapy=C:\\Mapy\n", {{"TypMapyLHP_St_SC", "Topol"}}},
        {"booleans only for exact ANO",
         "ZobrazovatRastry=ano\nNacitatMapuCelLHC=ANO\nViditelny=Ano\nNasobneRastry=ano\n",
         {{"ZobrazovatRastry_SC", "False"},
          {"NacitatMapuCelLHC_SC", "True"},
          {"Viditelny", "False"},
          {"NasobneRastry_SC", "True"}}},
        {"code from its digits", "LHC_KOD=12a3\nLHC_KOD_ID=x\nLHC_KOD_P0110=0\n",
         {{"LHC_KOD_Sc", "123"}, {"LHC_KOD_ID_Sc", "0"}, {"LHC_KOD_nebo_P0110_KOD_SC", "123"}}},
        {"print choices in any case", "Zavazna_vychova_do_40=NETISKNOUT\nRamcove_Smernice=cokoli\n",
         {{"VychDo40_SC", "Ne"}, {"RamcSmern_SC", "RozhodniSeSam"}, {"RamcSmerStr_SC", "podle dat"}}},
        {"an unknown colour", "Barva_tisku_v_sep_HK=modrá\n", {{"ColorStr_SC", "bílá"}}},
        {"raster list ends at the first gap", "AdresarRastru0=a\nAdresarRastru1=\nAdresarRastru2=c\n",
         {{"NasobneRastry_SC", "False"}}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        Prostredi e;
        const QString pom = e.Dir().MakeDir(QStringLiteral("x.pom"));
        // Without content no file is written, but the folder still exists, so the defaults row
        // reads an empty folder.
        if (c.obsah)
            e.Dir().Write(QStringLiteral("x.pom/identifi.ini"),
                          QByteArray("[LHC_pomocnych_Souboru]\n") + QByteArray(c.obsah));
        Owned<TpolozkaSeznamuCelku> p(new TpolozkaSeznamuCelku);
        p->FAdresarPomDat_SC = pom;
        p->NactizAdresarePomDat();
        // Every value is compared as the text GetPropertyStringByName gives, so flags appear as
        // "True"/"False".
        for (const auto& [vlastnost, text] : c.ocekavane)
            EXPECT_EQ(p->GetPropertyStringByName(QLatin1String(vlastnost)), QString::fromUtf8(text)) << vlastnost;
        // In every row, including the one without a file, the shared folder defaults to the unit's
        // own folder.
        EXPECT_EQ(p->FAdresarSpolecnychPomDat_SC, pom);
    }
}

TEST(Catalogue, RasterListFromTheFile)
{
    Prostredi e;
    const QString pom = e.Dir().MakeDir(QStringLiteral("x.pom"));
    // The list is read although NasobneRastry is "NE". It stops at the empty AdresarRastru2, so
    // "d" at index 3 is dropped, and the colour "12" is read back with '$'.
    e.Dir().Write(QStringLiteral("x.pom/identifi.ini"),
                  "[LHC_pomocnych_Souboru]\nNasobneRastry=NE\nAdresarRastru0=C:\\R\\a\nBarvaRastru0=12\n"
                  "AdresarRastru1=b\nAdresarRastru2=\nAdresarRastru3=d\n");
    // The drive letter C maps to the temp dir, so "C:\R\a" resolves under it. The mapping is
    // cleared right after reading, before any ASSERT can leave the test early with the mapping
    // still set.
    lhp::SetDriveMapping(QLatin1Char('C'), e.Dir().Path());
    Owned<TpolozkaSeznamuCelku> p(new TpolozkaSeznamuCelku);
    p->FAdresarPomDat_SC = pom;
    p->NactizAdresarePomDat();
    lhp::ClearDriveMappings();
    TAdresarRastruMN* r = p->GetAdresarRastruMN();
    ASSERT_EQ(r->GetCount(), 2);
    EXPECT_EQ(r->GetI(0)->FadresarRastru, e.Dir().Path() + QStringLiteral("/R/a"));
    EXPECT_EQ(r->GetI(0)->GetBarvaRastru(), QLatin1String("$12"));
    EXPECT_EQ(r->GetI(1)->FadresarRastru, QLatin1String("b"));
}

TEST(Catalogue, PrintColour)
{
    struct Pripad {
        const char* zapsano;
        TBarvaSC barva;
        const char* cteno;
    };
    const Pripad pripady[] = {
        {"zelená", BarvaRGB(0, 128, 0), "zelená"},  {"žlutá", BarvaRGB(255, 255, 0), "žlutá"},
        {"šedá", BarvaRGB(192, 192, 192), "šedá"},  {"bílá", BarvaRGB(255, 255, 255), "bílá"},
        {"modrá", BarvaRGB(255, 255, 255), "bílá"}, {"Zelená", BarvaRGB(255, 255, 255), "bílá"},
    };
    for (const Pripad& c : pripady) {
        Owned<TpolozkaSeznamuCelku> p(new TpolozkaSeznamuCelku);
        // An RGB value that matches none of the named colours reads as "neznam".
        p->SetColor_SC(BarvaRGB(1, 2, 3));
        EXPECT_EQ(p->GetColorStr_SC(), QLatin1String("neznam"));
        // Each known name sets its RGB. An unknown name, or a known one in other letter case
        // ("Zelená"), gives white and reads back "bílá".
        p->SetColorStr_SC(QString::fromUtf8(c.zapsano));
        EXPECT_EQ(p->GetColor_SC(), c.barva) << c.zapsano;
        EXPECT_EQ(p->GetColorStr_SC(), QString::fromUtf8(c.cteno)) << c.zapsano;
    }
}

// ---- auxiliary folders ----

TEST(Catalogue, NewAuxiliaryFolders)
{
    Prostredi e;
    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    // This folder does not exist yet. Saving creates it, since each settings file is found
    // afterwards.
    mn->FAdresarPomDatu = e.Dir().Path() + QStringLiteral("/pom/dat");
    Identita i;
    i.kod = 1234;
    TpolozkaSeznamuCelku* prvni = Pridej(mn.get(), i);
    // Items without a folder get "<code>_<n>.pom", with n counting from 1 per code: here 1234_1
    // and 1234_2. An item that has its own folder keeps it and still gets a settings file.
    TpolozkaSeznamuCelku* druha = Pridej(mn.get(), i);
    TpolozkaSeznamuCelku* uzMa = Pridej(mn.get(), i);
    uzMa->FAdresarPomDat_SC = e.Dir().MakeDir(QStringLiteral("vlastni"));
    mn->UlozAdresarePomDat();
    EXPECT_TRUE(e.Ui().Messages().isEmpty()) << e.Ui().Messages().join('\n').toStdString();
    EXPECT_EQ(prvni->FAdresarPomDat_SC, mn->FAdresarPomDatu + QStringLiteral("/1234_1.pom"));
    EXPECT_EQ(druha->FAdresarPomDat_SC, mn->FAdresarPomDatu + QStringLiteral("/1234_2.pom"));
    EXPECT_EQ(uzMa->FAdresarPomDat_SC, e.Dir().Path() + QStringLiteral("/vlastni"));
    for (TpolozkaSeznamuCelku* p : {prvni, druha, uzMa})
        EXPECT_TRUE(QFileInfo(p->SouborIdentifi()).isFile());

    // Without a folder setting new folders go where reading looks: the
    // program folder.
    Owned<TpolozkaSeznamuCelkuMN> bezSlozky(new TpolozkaSeznamuCelkuMN);
    TpolozkaSeznamuCelku* vProgramu = Pridej(bezSlozky.get(), i);
    // With FAdresarPomDatu unset, the new folder goes into the program folder, and numbering again
    // starts at 1.
    vProgramu->UlozDoPomDatVcetneAdresare();
    EXPECT_EQ(vProgramu->FAdresarPomDat_SC, lhp::ProgramFolder() + QStringLiteral("/1234_1.pom"));
    EXPECT_TRUE(QFileInfo(vProgramu->SouborIdentifi()).isFile());

    // Reading the folder of auxiliary folders gives the two units back.
    Owned<TpolozkaSeznamuCelkuMN> nactene(new TpolozkaSeznamuCelkuMN);
    nactene->FAdresarPomDatu = mn->FAdresarPomDatu;
    // Only the two numbered folders lie under FAdresarPomDatu (uzMa's folder is outside it). The
    // second item read is the 1234_2 unit.
    nactene->NactizAdresaruPomDat(false);
    ASSERT_EQ(nactene->GetCount(), 2);
    EXPECT_EQ(nactene->GetI(1)->FAdresarPomDat_SC, druha->FAdresarPomDat_SC);
    EXPECT_EQ(nactene->GetI(1)->FLHC_KOD_Sc, 1234);
}

// An item not visible is dropped unless asked for; an empty folder setting
// reads the program folder.
TEST(Catalogue, ReadingAuxiliaryFoldersAndVisibility)
{
    Prostredi e;
    // The second unit is hidden by Viditelny=NE. The folder "jiny" is not read, as the counts
    // below show.
    e.Dir().Write(QStringLiteral("program/1_1.pom/identifi.ini"), "[LHC_pomocnych_Souboru]\nLHC_KOD=1\n");
    e.Dir().Write(QStringLiteral("program/2_1.pom/identifi.ini"),
                  "[LHC_pomocnych_Souboru]\nLHC_KOD=2\nViditelny=NE\n");
    e.Dir().MakeDir(QStringLiteral("program/jiny"));
    for (bool neviditelne : {false, true}) {
        SCOPED_TRACE(neviditelne);
        Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
        // A setting of spaces only counts as empty, so the program folder is read.
        mn->FAdresarPomDatu = QStringLiteral("  ");
        // The item added before reading does not add to the counts checked below.
        Pridej(mn.get(), {});
        mn->NactizAdresaruPomDat(neviditelne);
        ASSERT_EQ(mn->GetCount(), neviditelne ? 2 : 1);
        EXPECT_EQ(mn->GetI(0)->FLHC_KOD_Sc, 1);
        if (neviditelne) {
            EXPECT_EQ(mn->GetI(1)->FLHC_KOD_Sc, 2);
            // A hidden unit, read on request, comes back visible.
            EXPECT_TRUE(mn->GetI(1)->FViditelny);
        }
    }
}

TEST(Catalogue, FailedWritesAreTold)
{
    Prostredi e;
    // A plain file, so every path that runs through "soubor" cannot become a folder.
    e.Dir().Write(QStringLiteral("soubor"), "x");

    // The settings file cannot be written: its folder is a file.
    Owned<TpolozkaSeznamuCelku> p(NovaPolozka({}));
    p->FAdresarPomDat_SC = e.Dir().Path() + QStringLiteral("/soubor");
    // The failure is not thrown. It is reported as a single message naming the settings file.
    p->UlozDoPomDat();
    EXPECT_EQ(e.Ui().Messages(),
              QStringList{QStringLiteral("chyba v UlozDoPomDat ") + p->SouborIdentifi() + QStringLiteral("  12b")});

    // The folder of auxiliary folders cannot be made.
    e.Ui().Clear();
    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    mn->FAdresarPomDatu = e.Dir().Path() + QStringLiteral("/soubor/pom");
    Identita i;
    i.kod = 7;
    TpolozkaSeznamuCelku* q = Pridej(mn.get(), i);
    // Creating the folder fails. The message names the folder that was meant (7_1.pom), and the
    // item's folder stays empty.
    q->UlozDoPomDatVcetneAdresare();
    EXPECT_EQ(e.Ui().Messages(), QStringList{QStringLiteral("UlozDoPomDatVcetneAdresare \"") + mn->FAdresarPomDatu
                                             + QStringLiteral("/7_1.pom\" 11a")});
    EXPECT_TRUE(q->FAdresarPomDat_SC.isEmpty());

    // The shared folder cannot be made: the keys are written before.
    e.Ui().Clear();
    Owned<TpolozkaSeznamuCelku> r(NovaPolozka({}));
    r->FAdresarPomDat_SC = e.Dir().MakeDir(QStringLiteral("r.pom"));
    r->FAdresarSpolecnychPomDat_SC = e.Dir().Path() + QStringLiteral("/soubor/spolecny");
    // The settings keys are written before the shared folder fails, so Viditelny still reads "ANO"
    // afterwards. All markers of this save end up in the same single message.
    r->UlozDoPomDat();
    EXPECT_EQ(e.Ui().Messages(), QStringList{QStringLiteral("chyba v UlozDoPomDat ") + r->SouborIdentifi()
                                             + QStringLiteral("  12b  12ac  12ad  12ae  12af  12ag  12ah  12ai"
                                                              "  12a1  12a2  12a3  12a4  12a5  12a6  12a7  12a8"
                                                              "  12a9  12a10")});
    EXPECT_EQ(lhp::IniFile(r->SouborIdentifi()).ReadString(kSekce, QStringLiteral("Viditelny"), QString()),
              QLatin1String("ANO"));
}

// ---- rectangles ----

TEST(Catalogue, RectanglesOverlap)
{
    struct Pripad {
        const char* popis;
        std::optional<TDoubleRect> a, b;
        bool prekryvaji;
    };
    // Bounds are inclusive: touching at an edge or a corner overlaps, while a 0.5 gap does not. An
    // empty rectangle overlaps nothing.
    const Pripad pripady[] = {
        {"inside", Meze(0, 0, 10, 10), Meze(2, 2, 3, 3), true},
        {"touching at one edge", Meze(0, 0, 10, 10), Meze(10, 0, 20, 10), true},
        {"touching at a corner", Meze(0, 0, 10, 10), Meze(10, 10, 20, 20), true},
        {"apart", Meze(0, 0, 10, 10), Meze(10.5, 0, 20, 10), false},
        {"the first empty", std::nullopt, Meze(0, 0, 10, 10), false},
        {"the second empty", Meze(0, 0, 10, 10), std::nullopt, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        Owned<TObdelniky> a(Obdelnik("a", c.a));
        Owned<TObdelniky> b(Obdelnik("b", c.b));
        EXPECT_EQ(PrekryvajiSe(a.get(), b.get()), c.prekryvaji);
        // Each row is checked in both argument orders, since the result does not depend on order.
        EXPECT_EQ(PrekryvajiSe(b.get(), a.get()), c.prekryvaji);
    }
    Owned<TObdelniky> a(Obdelnik("a", Meze(0, 0, 1, 1)));
    // A null rectangle on either side gives false.
    EXPECT_FALSE(PrekryvajiSe(a.get(), nullptr));
    EXPECT_FALSE(PrekryvajiSe(nullptr, a.get()));
}

TEST(Catalogue, OverlappingRectanglesOfTheCatalogue)
{
    Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
    TpolozkaSeznamuCelku* souvisla = Pridej(mn.get(), {});
    // The two items with rectangles differ only in this flag, and rozlisovat is tested on that
    // difference.
    souvisla->FSouvisleZobrazeni_SC = true;
    TpolozkaSeznamuCelku* samostatna = Pridej(mn.get(), {});
    Pridej(mn.get(), {});  // no rectangles
    Obdelniky(souvisla)->AddElement(Obdelnik("/mapy/a", Meze(0, 0, 10, 10)));
    Obdelniky(souvisla)->AddElement(Obdelnik("/mapy/b", Meze(50, 50, 60, 60)));
    Obdelniky(samostatna)->AddElement(Obdelnik("/mapy/c", Meze(5, 5, 15, 15)));

    // The search rectangle lies inside both /mapy/a (0 to 10) and /mapy/c (5 to 15), and far from
    // /mapy/b.
    Owned<TObdelniky> hledany(Obdelnik("", Meze(8, 8, 9, 9)));
    for (bool rozlisovat : {false, true}) {
        SCOPED_TRACE(rozlisovat);
        // With rozlisovat false, every overlapping rectangle is found. With true, only those of
        // items with FSouvisleZobrazeni_SC set are found, which leaves /mapy/a.
        Owned<TObdelnikyMN> nalezene(mn->PrekryvajiciSeObdelniky(hledany.get(), rozlisovat));
        QStringList mapy;
        for (int32_t i = 0; i < nalezene->GetCount(); ++i)
            mapy << nalezene->GetI(i)->FAdresarMapy1;
        EXPECT_EQ(mapy, rozlisovat ? QStringList{"/mapy/a"} : QStringList({"/mapy/a", "/mapy/c"}));
        // A folder matches a found rectangle's map folder regardless of letter case, and a folder
        // below it matches too. /mapy/b is not among those found.
        EXPECT_TRUE(nalezene->AdresarJeVObdelnikach(QStringLiteral("/MAPY/A/list1")));
        EXPECT_FALSE(nalezene->AdresarJeVObdelnikach(QStringLiteral("/mapy/b")));
    }
    // The found rectangles stay with their items.
    EXPECT_EQ(Obdelniky(souvisla)->GetCount(), 2);
    EXPECT_EQ(Obdelniky(souvisla)->GetI(0)->OwnerpolozkaSeznamuCelku(), souvisla);

    Owned<TObdelniky> prazdny(Obdelnik("", std::nullopt));
    Owned<TObdelnikyMN> zadne(mn->PrekryvajiciSeObdelniky(prazdny.get(), false));
    // An empty search rectangle finds nothing.
    EXPECT_EQ(zadne->GetCount(), 0);
    Owned<TObdelnikyMN> bezMapy(new TObdelnikyMN);
    bezMapy->AddElement(Obdelnik("", Meze(0, 0, 1, 1)));
    // A rectangle with an empty map folder matches no folder, so an empty folder is not a prefix
    // of every path.
    EXPECT_FALSE(bezMapy->AdresarJeVObdelnikach(QStringLiteral("/cokoli")));
}

TEST(Catalogue, RectanglesFileRoundTrip)
{
    Prostredi e;
    Owned<TpolozkaSeznamuCelku> p(NovaPolozka({}));
    p->FAdresarPomDat_SC = e.Dir().MakeDir(QStringLiteral("p.pom"));
    // The shared folder does not exist. Saving creates it and writes Obdelni.Kru there.
    p->FAdresarSpolecnychPomDat_SC = e.Dir().Path() + QStringLiteral("/spolecne/pom");
    // Negative, fractional and large bounds must come back exactly, since EXPECT_EQ compares the
    // doubles for equality.
    Obdelniky(p.get())->AddElement(Obdelnik("/mapy/a", Meze(-1.5, 2.25, 1000.125, 3e6)));
    Obdelniky(p.get())->AddElement(Obdelnik("/mapy/b", Meze(0, 0, 1, 1)));
    p->UlozDoPomDat();
    ASSERT_TRUE(e.Ui().Messages().isEmpty()) << e.Ui().Messages().join('\n').toStdString();
    EXPECT_TRUE(QFileInfo(p->FAdresarSpolecnychPomDat_SC + QStringLiteral("/Obdelni.Kru")).isFile());

    Owned<TpolozkaSeznamuCelku> q(new TpolozkaSeznamuCelku);
    q->FAdresarPomDat_SC = p->FAdresarPomDat_SC;
    q->NactizAdresarePomDat();
    EXPECT_EQ(q->FAdresarSpolecnychPomDat_SC, p->FAdresarSpolecnychPomDat_SC);
    TObdelnikyMN* mn = q->GetObdelnikyMN();
    ASSERT_NE(mn, nullptr);
    ASSERT_EQ(mn->GetCount(), 2);
    TObdelniky* o = mn->GetI(0);
    EXPECT_EQ(o->FAdresarMapy1, QLatin1String("/mapy/a"));
    TRectEntity* r = o->GetRecEnti();
    EXPECT_EQ(r->GetMinX(), -1.5);
    EXPECT_EQ(r->GetMinY(), 2.25);
    EXPECT_EQ(r->GetMaxX(), 1000.125);
    EXPECT_EQ(r->GetMaxY(), 3e6);
    // Rectangles read from the file are owned by the item that read them.
    EXPECT_EQ(o->OwnerpolozkaSeznamuCelku(), q.get());

    // Read again, the rectangles replace those held.
    q->NactizAdresarePomDat();
    ASSERT_NE(q->GetObdelnikyMN(), nullptr);
    EXPECT_EQ(q->GetObdelnikyMN()->GetCount(), 2);
}

// ---- the scan without its lists ----

TEST(Catalogue, ScanWithoutTheDriveList)
{
    struct Pripad {
        const char* popis;
        const char* qmv;  // none: no file
    };
    const Pripad pripady[] = {
        {"no qmv.ini", nullptr},
        {"no drive section", "[NacitaneFormaty]\nDir98=ANO\n"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.popis);
        Prostredi e;
        if (c.qmv)
            e.Dir().Write(QStringLiteral("program/qmv.ini"), c.qmv);
        Owned<TpolozkaSeznamuCelkuMN> mn(new TpolozkaSeznamuCelkuMN);
        // Without qmv.ini, or without its drive section, the scan adds no item and reports one
        // message. It shows no progress.
        mn->nactiZPocitace();
        EXPECT_EQ(mn->GetCount(), 0);
        // The expected message carries the path as lhp::ResolveCase returns it.
        const QString qmv = lhp::ResolveCase(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
        EXPECT_EQ(e.Ui().Messages(), QStringList{QString::fromUtf8("Chybí soubor \"") + qmv
                                                 + QString::fromUtf8("\" nebo v něm sekce \"ProhledavaneDisky\".")});
        for (const auto& s : e.Ui().History())
            EXPECT_NE(s.kind, QLatin1String("progress"));
    }
}

TEST(Catalogue, ClassesByName)
{
    for (const char* jmeno : {"TObdelniky", "TObdelnikyMN", "TpolozkaSeznamuCelkuMN", "TpolozkaSeznamuCelku",
                              "TAdresarRastru", "TAdresarRastruMN"}) {
        // Each catalogue class is found by name and can be created through it.
        const TClass* c = FindKruvoClass(QLatin1String(jmeno));
        ASSERT_NE(c, nullptr) << jmeno;
        Owned<TObject> o(c->Create());
        EXPECT_NE(o, nullptr) << jmeno;
    }
    Owned<TpolozkaSeznamuCelku> p(new TpolozkaSeznamuCelku);
    // Setting by name goes through the same conversions as the setters: "žlutá" sets yellow. A
    // code of 42 with P0110 still 0 reads back 42.
    p->SetPropertyStringByName(QStringLiteral("ColorStr_SC"), QString::fromUtf8("žlutá"));
    EXPECT_EQ(p->GetColor_SC(), BarvaRGB(255, 255, 0));
    p->SetPropertyStringByName(QStringLiteral("LHC_KOD_Sc"), QStringLiteral("42"));
    EXPECT_EQ(p->GetPropertyStringByName(QStringLiteral("LHC_KOD_nebo_P0110_KOD_SC")), QLatin1String("42"));
}
