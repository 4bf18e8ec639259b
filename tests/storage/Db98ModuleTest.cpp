// Creation of the DB98 data module: settings, folders, the source picker,
// the master/detail chain and proposal views, emptying the store, closing
// the plan tables and the folder rename test.
#include "tests/storage/Rid97Environment.h"
#include "tests/storage/StoreEnvironment.h"

#include "model/ModelSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/ParadoxFile.h"
#include "platform/IniFile.h"
#include "storage/Db98Katalog.h"

#include <gtest/gtest.h>

#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Two compartments; the first storey of compartment 1 has proposal rows of
// every kind, one of them above the keyed views' ID range.
StoreDescription DvaOddeleni()
{
    StoreDescription d;
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {
                                                   Drevina("SM"), Drevina("BK"),
                                                   Navrh(10, "SM"), Navrh(10, "BK"), Navrh(11, "SM"),
                                                   Navrh(12, "000"), Navrh(0, "SM"), Navrh(7, "BK"),
                                               }),
                                                                         Etaz("2", {Navrh(10, "DB")})})})}),
                     Dilec("b")}),
        Oddeleni(2, {Dilec("c"), Dilec("d"), Dilec("e")}),
    };
    d.radky[QStringLiteral("NAVRH.DB")] = {
        {{"ID", 900001}, {"VAZBA", 1}, {"N_Druh_Vykonu", 10}, {"N_Zkratka_Dreviny", "JD"}}};
    return d;
}

QStringList Druhy(Dataset& t)
{
    return Radky(t, QStringLiteral("N_Druh_Vykonu"));
}

}  // namespace

// Positions the master tables and checks which detail rows follow them. The storey views are
// filtered only after the nastavSetrange call that follows positioning.
TEST(Db98Module, CurrentStoreOpensEveryPlanComponentInItsChain)
{
    // DvaOddeleni builds two compartments. The first storey carries six Navrh rows plus one extra
    // NAVRH.DB row with ID 900001.
    Db98Prostredi p(DvaOddeleni());
    TOvr98& m = p.Vytvor();
    EXPECT_EQ(m.AdresarTabulek(), p.Env().data);
    EXPECT_EQ(m.AdresarPHS(), p.Env().phs);
    EXPECT_FALSE(m.OtevreniSelhalo());
    EXPECT_TRUE(p.Ui().History().empty());
    // The 21 tables are the same list, in the same order, that
    // OpeningAndClosingFollowTheFixedOrder spells out name by name.
    ASSERT_EQ(m.PlanoveTabulky().size(), 21u);
    for (Dataset* t : m.PlanoveTabulky())
        EXPECT_TRUE(t->Active()) << t->Name().toStdString();

    // TB_DL follows TB_ODD as its detail. Compartment 1 shows dilce a and b, and moving to
    // compartment 2 switches it to c, d and e.
    m.TB_ODD->First();
    EXPECT_EQ(Radky(*m.TB_DL, QStringLiteral("DIL")), QStringList({"a", "b"}));
    m.TB_ODD->Next();
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 2);
    EXPECT_EQ(Radky(*m.TB_DL, QStringLiteral("DIL")), QStringList({"c", "d", "e"}));

    // Back to the first storey: the views show its proposal rows by kind.
    m.TB_ODD->First();
    m.TB_DL->First();
    m.TB_ETAZ->First();
    ASSERT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("ETAZ")).AsString(), QStringLiteral("1"));
    // The keyed views are set from the current storey only when nastavSetrange is called. The six
    // Navrh rows split by kind: both 10 rows to TB_TEZOB, 11 to TB_NAVRH, 12 to TB_Pror, and 0 and
    // 7 to TB_ZAL.
    m.nastavSetrange();
    EXPECT_EQ(Druhy(*m.TB_TEZOB), QStringList({"10", "10"}));
    // The extra JD row is also kind 10, yet TB_TEZOB lists only SM and BK, because its ID of
    // 900001 lies outside the keyed range.
    EXPECT_EQ(Radky(*m.TB_TEZOB, QStringLiteral("N_Zkratka_Dreviny")), QStringList({"SM", "BK"}));
    EXPECT_EQ(Druhy(*m.TB_NAVRH), QStringList({"11"}));
    EXPECT_EQ(Druhy(*m.TB_Pror), QStringList({"12"}));
    EXPECT_EQ(Druhy(*m.TB_ZAL), QStringList({"0", "7"}));
    EXPECT_EQ(Druhy(*m.Tb_navrh1).size(), 7);  // the plain view also shows the row above 900000
    // The second storey's views follow it.
    m.TB_ETAZ->Next();
    // After moving to storey 2, nastavSetrange1 re-applies the ranges. Its only row is Navrh(10,
    // "DB"), so TB_TEZOB shows DB and TB_ZAL is left empty.
    m.nastavSetrange1(m);
    EXPECT_EQ(Radky(*m.TB_TEZOB, QStringLiteral("N_Zkratka_Dreviny")), QStringList({"DB"}));
    EXPECT_TRUE(Druhy(*m.TB_ZAL).isEmpty());
}

// Each case writes an optional phs.ini and checks the module flags, the ModelSession settings, and
// which special-status table file Tb_Zvl_Stat opens.
TEST(Db98Module, PhsIniSettings)
{
    // phsIni nullopt writes no phs.ini at all. bezOchranyVCiselniku sets whether the store carries
    // the code list without protection. The remaining fields are the expected results.
    struct Case {
        const char* nazev;
        std::optional<QString> phsIni;
        bool bezOchranyVCiselniku;
        bool park;
        TZpusobVyplneniPovinnehoMZD mzd;
        bool kolvin, doplnovat, bezOchrany;
        const char* zvlStat;
    } cases[] = {
        {"no phs.ini", std::nullopt, true, false, dlePelunky2011, true, true, true, "ZVL_STBzOchr.DB"},
        {"a n o", QStringLiteral("[ObecneParametry]\nVerzeProNarodniPark=a n o\n"), true, true, dlePelunky2011, true,
         true, true, "ZVL_STBzOchr.DB"},
        {"capitals", QStringLiteral("[ObecneParametry]\nZpusobVyplneniPovinnehoMZD=DLEMERVANY\n"), true, false,
         normalne, true, true, true, "ZVL_STBzOchr.DB"},
        {"exact", QStringLiteral("[ObecneParametry]\nZpusobVyplneniPovinnehoMZD=dleMervany\nCelOddZahrn=ano\n"
                                 "PocitatHSdleKolvinPostaru=NE\nDoplnovatKtgZvlOchrZeSamostTabulek=x\n"),
         true, false, dleMervany, false, false, true, "ZVL_STBzOchr.DB"},
        {"no list without protection", QStringLiteral("[ObecneParametry]\nCiselnikZvlStBezOchrPrir=ANO\n"), false,
         false, dlePelunky2011, true, true, false, "ZVL_STAT.DB"},
    };
    // The "capitals" case gives normalne for DLEMERVANY, while "exact" gives dleMervany for
    // dleMervany, so the value's case decides the mode. In "exact", NE and x both turn their flags
    // off, while absent keys leave them true.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        StoreDescription d;
        d.phsIni = c.phsIni;
        d.zvlStBezOchrany = c.bezOchranyVCiselniku;
        // Only the park case marks the store's edition with db98::VydaniPark, alongside its
        // phs.ini value "a n o".
        d.vydani = c.park ? unsigned(db98::VydaniPark) : 0u;
        Db98Prostredi p(d);
        TOvr98& m = p.Vytvor();
        EXPECT_EQ(m.VerzeProPark, c.park);
        EXPECT_FALSE(m.VerzeProSLPSmrkovin || m.VerzeProVelan || m.VerzeProSkalovec);
        EXPECT_EQ(m.ZpusobVyplneniPovinnehoMZD, c.mzd);
        EXPECT_EQ(ModelSession().PocitatHSdleKolvinPostaru, c.kolvin);
        EXPECT_EQ(ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek, c.doplnovat);
        // In the last case phs.ini says ANO, but the store lacks the list without protection. The
        // session flag is expected false and the table falls back to ZVL_STAT.DB.
        EXPECT_EQ(ModelSession().CiselnikZvlStBezOchrPrir, c.bezOchrany);
        // CelOddZahrn is expected true only in the case whose ini sets CelOddZahrn=ano, which is
        // picked out by its name "exact".
        EXPECT_EQ(ModelSession().CelOddZahrn, QByteArray(c.nazev) == "exact");
        EXPECT_EQ(ModelSession().RezimKatastru, QStringLiteral("dleDat"));
        Dataset* zvl = m.Komponenta(QStringLiteral("Tb_Zvl_Stat"));
        ASSERT_NE(zvl, nullptr);
        EXPECT_TRUE(zvl->Active());
        EXPECT_EQ(QFileInfo(zvl->TableName()).fileName(), QString::fromLatin1(c.zvlStat));
    }
}

// Each case feeds a qmv.ini and checks where NastavNastaveniADatabaze points the data and PHS
// folders.
TEST(Db98Module, DataFolderFromQmvIni)
{
    struct Case {
        const char* qmv;
        QString data, phs;  // empty: the store's own folders
    } cases[] = {
        {"[DATABASE]\nMANAGER=NE\n", QStringLiteral("/qmz/data/zdroj"), QStringLiteral("/qmz/data/PHS")},
        {"[DATABASE]\nDATA=%DATA%\nMANAGER=NE\n", QString(), QString()},
        {"[DATABASE]\nDATA=path=%DATA%\nMANAGER=NE\n", QString(), QString()},
    };
    // The first case expects /qmz/data/zdroj and /qmz/data/PHS. Asserting that /qmz does not exist
    // shows the paths are taken without the folders being there.
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/qmz")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qmv);
        StoreDescription d;
        d.qmvIni = QString::fromLatin1(c.qmv);
        Db98Prostredi p(d);
        // Novy builds the module without running the settings step, so NastavNastaveniADatabaze is
        // called here on its own.
        TOvr98& m = p.Novy();
        m.NastavNastaveniADatabaze();
        EXPECT_EQ(m.AdresarTabulek(), c.data.isEmpty() ? p.Env().data : c.data);
        EXPECT_EQ(m.AdresarPHS(), c.phs.isEmpty() ? p.Env().phs : c.phs);
        // None of these qmv.ini variants, including the lowercase path= prefix, makes the module
        // open the source picker.
        EXPECT_TRUE(p.Ui().SourceRequests().empty());
    }
}

// The global AdresarDatUrcen decides whether creation asks for the data folder. Each block sets it
// after building the environment and before Vytvor.
TEST(Db98Module, AsksForTheDataFolderWhenNotSettled)
{
    // Nothing chosen: the message and the end request, and the creation goes
    // on with the folder of qmv.ini.
    {
        StoreDescription d;
        d.qmvIni = QStringLiteral("[DATABASE]\nDATA=PATH=%DATA%\n");
        Db98Prostredi p(d);
        AdresarDatUrcen = false;
        TOvr98& m = p.Vytvor();
        // With no folder queued, the picker returns nothing. That produces exactly one request,
        // one message and one end request, yet the tables still open from the qmv.ini folder.
        ASSERT_EQ(p.Ui().SourceRequests().size(), 1u);
        const SourcePickerRequest& r = p.Ui().SourceRequests()[0];
        EXPECT_EQ(r.caption, QString::fromUtf8("Vyhledej adresář dat roda."));
        EXPECT_EQ(r.startFolder, p.Env().data);
        EXPECT_FALSE(r.showNewFolder);
        EXPECT_FALSE(r.showAlias);
        EXPECT_EQ(p.Ui().Messages(), QStringList({QString::fromUtf8("Neúspěšné otevření souboru s údaji.")}));
        EXPECT_EQ(p.Ui().EndRequests(), 1);
        EXPECT_EQ(m.AdresarTabulek(), p.Env().data);
        EXPECT_TRUE(m.TB_ODD->Active());
    }
    // A chosen folder is written to qmv.ini and used.
    {
        StoreDescription d;
        // qmv.ini points at a "-jinde" folder next to the real data. The picker must start there,
        // and the queued answer then redirects to the real folder.
        d.qmvIni = QStringLiteral("[DATABASE]\nDATA=PATH=%DATA%-jinde\nMANAGER=ANO\n");
        Db98Prostredi p(d);
        AdresarDatUrcen = false;
        p.Ui().QueueSource(p.Env().data);
        TOvr98& m = p.Vytvor();
        EXPECT_EQ(p.Ui().SourceRequests().at(0).startFolder, p.Env().data + QStringLiteral("-jinde"));
        // The chosen folder is written back to qmv.ini with the PATH= prefix kept.
        EXPECT_EQ(IniFile(p.Env().program + QStringLiteral("/qmv.ini"))
                      .ReadString(QStringLiteral("DATABASE"), QStringLiteral("DATA"), QString()),
                  QStringLiteral("PATH=") + p.Env().data);
        EXPECT_EQ(m.AdresarTabulek(), p.Env().data);
        EXPECT_EQ(p.Ui().EndRequests(), 0);
    }
    // A settled folder is never asked for.
    {
        StoreDescription d;
        d.qmvIni = QStringLiteral("[DATABASE]\nDATA=PATH=%DATA%\n");
        Db98Prostredi p(d);
        AdresarDatUrcen = true;
        p.Vytvor();
        EXPECT_TRUE(p.Ui().SourceRequests().empty());
    }
}

// Removing ETAZ.DB makes the opening stop at TB_ETAZ, the second table in the fixed order. Only
// TB_SK, opened before it, stays active.
TEST(Db98Module, MissingStoreyTableEndsTheOpeningWithAFailureState)
{
    StoreDescription d = DvaOddeleni();
    d.chybi = {QStringLiteral("ETAZ.DB")};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    const QString zprava = QString::fromUtf8("Nemohu otevřít tabulku ETAZ.DB. Chyba na BB5");
    // Both openings of the creation end on it.
    EXPECT_EQ(p.Ui().Messages(), QStringList({zprava, zprava}));
    EXPECT_TRUE(m.OtevreniSelhalo());
    EXPECT_EQ(m.ChybaOtevreni(), zprava);
    for (Dataset* t : m.PlanoveTabulky())
        EXPECT_EQ(t->Active(), t == m.TB_SK) << t->Name().toStdString();
}

// Without TVAR.DB, creation throws. 9_6_WIN.db is removed in both environments, so the throw comes
// from TVAR.DB alone.
TEST(Db98Module, MissingCodeListEndsTheCreationWithTheDatasetError)
{
    Db98Prostredi p;
    QFile::remove(p.Env().program + QStringLiteral("/CISELNIK/TVAR.DB"));
    // The cadastral group may be missing.
    QFile::remove(p.Env().program + QStringLiteral("/CISELNIK/9_6_WIN.db"));
    EXPECT_THROW(p.Vytvor(), Exception);
    // A fresh environment removes only the optional cadastral file, and creation completes.
    Db98Prostredi q;
    QFile::remove(q.Env().program + QStringLiteral("/CISELNIK/9_6_WIN.db"));
    EXPECT_NO_THROW(q.Vytvor());
}

TEST(Db98Module, OpeningAndClosingFollowTheFixedOrder)
{
    Db98Prostredi p(DvaOddeleni());
    TOvr98& m = p.Vytvor();
    // This is the order PlanoveTabulky returns. The failure test above relies on TB_SK coming
    // before TB_ETAZ.
    const QStringList poradi = {"TB_SK",     "TB_ETAZ",     "TB_DR",      "TB_NAVRH",    "Tb_navrh1", "TB_TEZOB",
                                "TB_ZAL",    "TB_Pror",     "Tb_Poskoz",  "TB_LHC",      "TB_ODD",    "TB_DL",
                                "TB_Porost", "TB_POR_POZN", "TB_PS_POZN", "TB_PREKRYV1", "Tb_ZvlSt",  "Tb_BZL",
                                "Tb_jine",   "Tb_OST",      "TB_ID"};
    QStringList jmena;
    for (Dataset* t : m.PlanoveTabulky())
        jmena << t->Name();
    EXPECT_EQ(jmena, poradi);
    // A pending edit: ZavriSoubory1 posts it, OtevriSouboryNegace drops it.
    m.TB_ODD->First();
    m.TB_ODD->Edit();
    m.TB_ODD->FieldByName(QStringLiteral("ODD")).SetAsInteger(7);
    // Closing with OtevriSouboryNegace discards the unposted ODD = 7, so the reopened first
    // compartment still reads 1.
    m.OtevriSouboryNegace();
    for (Dataset* t : m.PlanoveTabulky())
        EXPECT_FALSE(t->Active()) << t->Name().toStdString();
    m.OtevriSoubory1();
    m.TB_ODD->First();
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 1);
    m.TB_ODD->Edit();
    m.TB_ODD->FieldByName(QStringLiteral("ODD")).SetAsInteger(7);
    // ZavriSoubory1 posts the pending edit before closing, so after reopening the first row reads
    // 7.
    m.ZavriSoubory1();
    m.OtevriSoubory1();
    m.TB_ODD->First();
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 7);
}

// Each case builds n compartments and one LHC row, optionally answers the confirmation, and then
// counts rows in the files themselves.
TEST(Db98Module, SmazVseEmptiesTheStoreButKeepsTheCounters)
{
    struct Case {
        const char* nazev;
        std::vector<int> oddeleni;
        std::optional<Answer> odpoved;  // none: no question expected
        bool smazano;
        int konce;
    } cases[] = {
        {"only compartment 0", {0}, std::nullopt, true, 0},
        {"no compartment", {}, std::nullopt, true, 0},
        {"three, yes", {1, 2, 3}, Answer::Yes, true, 0},
        {"three, no", {1, 2, 3}, Answer::No, false, 0},
        {"three, end", {1, 2, 3}, Answer::YesToAll, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        StoreDescription d;
        for (int odd : c.oddeleni)
            d.strom.push_back(Oddeleni(odd, {Dilec("a", {Porost("1")})}));
        d.lhc = {{"LHC_KOD", 123}};
        Db98Prostredi p(d);
        TOvr98& m = p.Vytvor();
        // Only the three-compartment cases queue an answer. Compartment 0 alone, or no
        // compartment, is deleted without a question.
        if (c.odpoved)
            p.Ui().QueueAnswer(*c.odpoved);
        m.SmazVse(true);
        int otazek = 0;
        for (const auto& s : p.Ui().History())
            if (s.kind == QLatin1String("question")) {
                ++otazek;
                EXPECT_EQ(s.caption, QString::fromUtf8("Dotaz na úplné vymazání zdroje"));
                // The question names the data folder and the number of distinct compartments, 3 in
                // every case that asks.
                EXPECT_EQ(s.text, p.Env().data + QString::fromUtf8("\nData obsahují 3 různých oddělení.\n"
                                                                   "Vymazat všechna data ze zdroje ?"));
            }
        EXPECT_EQ(otazek, c.odpoved ? 1 : 0);
        // YesToAll is the one answer that leaves the data and asks for an end, giving one end
        // request.
        EXPECT_EQ(p.Ui().EndRequests(), c.konce);
        for (Dataset* t : m.PlanoveTabulky())
            EXPECT_TRUE(t->Active()) << t->Name().toStdString();
        // The tables are closed first so that NewTable reads the files as written rather than the
        // module's open datasets.
        m.OtevriSouboryNegace();
        auto pocet = [&](const char* soubor) {
            auto t = NewTable(p.Env().data + QLatin1Char('/') + QLatin1String(soubor));
            t->Open();
            return t->RecordCount();
        };
        const int n = int(c.oddeleni.size());
        EXPECT_EQ(pocet("ODDELENI.DB"), c.smazano ? 0 : n);
        EXPECT_EQ(pocet("POROST.DB"), c.smazano ? 0 : n);
        EXPECT_EQ(pocet("LHC.DB"), c.smazano ? 0 : 1);
        // ID.DB keeps the 3 rows present whenever the store had compartments, even after
        // everything else is emptied.
        EXPECT_EQ(pocet("ID.DB"), n > 0 ? 3 : 0);  // kept
    }
}

TEST(Db98Module, SmazTabulkyPHSEmptiesTheManagementSetTables)
{
    Db98Prostredi p;
    TOvr98& m = p.Vytvor();
    Dataset* olh = m.Komponenta(QStringLiteral("TB_OLH"));
    ASSERT_TRUE(olh && olh->Active());
    olh->Append();
    olh->FieldByName(QStringLiteral("KOD")).SetAsInteger(5);
    olh->Post();
    // The appended row is flushed so the table is not empty before SmazTabulkyPHS runs.
    olh->FlushBuffers();
    m.SmazTabulkyPHS();
    // All five management-set tables must end empty and still open. TB_KATAStry is only checked
    // for staying active.
    for (const char* k : {"TB_OLH", "Tb_probir", "TB_OrgUr1", "Tb_PorKtg", "Tb_cisSchu"}) {
        Dataset* t = m.Komponenta(QLatin1String(k));
        ASSERT_NE(t, nullptr) << k;
        EXPECT_TRUE(t->Active()) << k;
        EXPECT_EQ(t->RecordCount(), 0) << k;
    }
    EXPECT_TRUE(m.Komponenta(QStringLiteral("TB_KATAStry"))->Active());
}

// A list of organisation levels with rows that exists but cannot be read
// (cut short) is never made anew in either plan layout: the creation ends
// with the reader's error, no table window is shown, and the table's .DB and
// .PX keep their bytes.
TEST(Db98Module, ADamagedOrganisationListKeepsItsFiles)
{
    // The DB98 layout is checked with three organisation-level lists and the DEZ 97 layout with
    // two.
    const struct {
        bool db98;
        const char* soubor;
    } pripady[] = {{true, "ORGUR1.DB"}, {true, "ORGUR2.DB"}, {true, "ORGUR3.DB"},
                   {false, "ORGUR1.DB"}, {false, "ORGUR2.DB"}};
    const auto obsah = [](const QString& cesta) {
        QFile f(cesta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.db98 ? "DB98 " : "DEZ 97 ") + c.soubor);
        // Each list gets three rows, so the .DB has content to cut in half.
        CiselnikFixture seznam{QLatin1String(c.soubor), QFileInfo(QLatin1String(c.soubor)).completeBaseName(),
                               {QStringLiteral("KOD:I, POPIS:A20"), 1}};
        for (int i = 1; i <= 3; ++i)
            seznam.obsah.rows.push_back({i, QString::fromUtf8("Správa %1").arg(i)});
        StoreDescription d;
        d.ciselniky = {seznam};
        Rid97Description r;
        r.ciselniky = {seznam};
        // Only one of the two environments is built per case, and ui and phs come from that one.
        std::optional<Db98Prostredi> db98;
        std::optional<Rid97Prostredi> rid97;
        const QString phs = c.db98 ? db98.emplace(d).Env().phs : rid97.emplace(r).Env().phs;
        RecordingUserInteraction& ui = c.db98 ? db98->Ui() : rid97->Ui();
        const QString db = phs + QLatin1Char('/') + QLatin1String(c.soubor);
        const QString px = ParadoxCompanionFile(db, QStringLiteral(".PX"));
        {
            QFile f(db);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Halving the .DB damages it while the .PX companion stays whole. The next assertion
            // requires the .PX to exist.
            ASSERT_TRUE(f.resize(f.size() / 2));
        }
        const QByteArray predDb = obsah(db), predPx = obsah(px);
        ASSERT_FALSE(predPx.isEmpty());

        QString chyba;
        // If no EDatabaseError is thrown, chyba stays empty and both message checks fail.
        try {
            if (c.db98)
                db98->Vytvor();
            else
                rid97->Vytvor();
        } catch (const EDatabaseError& e) {
            chyba = e.Message;
        }
        EXPECT_TRUE(chyba.contains(QString::fromUtf8(" je poškozená: "))) << chyba.toStdString();
        EXPECT_TRUE(chyba.contains(QLatin1String(c.soubor), Qt::CaseInsensitive)) << chyba.toStdString();
        // No entry of kind "table" may appear in the history for any case.
        for (const auto& s : ui.History())
            EXPECT_NE(s.kind, QLatin1String("table")) << s.text.toStdString();
        EXPECT_TRUE(obsah(db) == predDb);
        EXPECT_TRUE(obsah(px) == predPx);
    }
}

TEST(Db98Module, FolderRenameTestAlwaysRenamesBack)
{
    for (bool aaExistuje : {false, true}) {
        SCOPED_TRACE(aaExistuje);
        Db98Prostredi p;
        const QString rodic = QFileInfo(p.Env().data).absolutePath();
        // An AA folder with content is made beside the data folder in one pass. It must survive
        // the rename test untouched.
        if (aaExistuje)
            QDir().mkpath(rodic + QStringLiteral("/AA/uvnitr"));
        TOvr98& m = p.Vytvor();
        // The message only says the rename can be done. The data folder is renamed back, so
        // ODDELENI.DB is still in place afterwards.
        m.testujPrejmAdresare(QStringLiteral("Přejmenování"));
        EXPECT_EQ(p.Ui().Messages(),
                  QStringList({QString::fromUtf8("Přejmenování \"") + p.Env().data + QString::fromUtf8("\" se dá.")}));
        EXPECT_TRUE(QFileInfo(p.Env().data + QStringLiteral("/ODDELENI.DB")).isFile());
        EXPECT_EQ(QFileInfo::exists(rodic + QStringLiteral("/AA/uvnitr")), aaExistuje);
        // The parent folder must hold only PHS and ZDROJ, plus AA when it existed beforehand. No
        // leftover folder from the rename may remain.
        QStringList ostatni = QDir(rodic).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(ostatni, aaExistuje ? QStringList({"AA", "PHS", "ZDROJ"}) : QStringList({"PHS", "ZDROJ"}));
    }
}

}  // namespace lhp::test
