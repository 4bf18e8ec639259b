// Opening a unit by its store kind: the header loaded from a detected DB98
// or SQLite store, the first compartment with its progress line, the header
// saved, a compartment deleted, and the code lists of the cadastral and
// owner functions, from the stores and from exchange-standard files.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "model/E_LesOdd.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Db98Katalog.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;

namespace {

const QString kPeknaBlbost = QStringLiteral("Pěkná blbost");

// Records the progress lines handed to it.
class ZapisRadku : public TPrijemceRadku {
public:
    void ZobrazRadek(const QString& radek) override { radky << radek; }
    QStringList radky;
};

// A unit with a header and two compartments.
StoreDescription DvaOddily()
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", QString::fromUtf8("Žďár")}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
    d.phsIni = QStringLiteral("[ObecneParametry]\r\nVerzeProNarodniPark=ANO\r\nVerzeProSkalovec=ano\r\n"
                              "ZpusobVyplneniPovinnehoMZD=dleMervany\r\n");
    // The tables carry the columns of the editions switched on.
    d.vydani = lhp::db98::VydaniPark | lhp::db98::VydaniSkalovec;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")})})})})}),
               Oddeleni(2, {Dilec("b", {Porost("1")})})};
    return d;
}

// The unit of the store's data folder as the program opens it: detected,
// then its header loaded.
Owned<TLesniCelek> Otevri(const ProstrediUloziste& p)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
    return c;
}

QString Slozka(const QString& cesta)
{
    return QFileInfo(cesta).canonicalFilePath();
}

QByteArray Otisk(const QString& soubor)
{
    QFile f(soubor);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

struct Uloziste {
    const char* nazev;
    ProstrediUloziste::Zapis zapis;
    TTypDatLHP typ;
    const char* jakBylNacten;
    const char* postup;  // progress line of the first compartment
};
const Uloziste kUloziste[] = {
    {"DB98", &WriteStore, dir98, "Dir98-Paradox", "Z roda 98 načteno oddělení 1"},
    {"SQLite", &WriteSqliteStore, DBlite, "LITE", "Z LITE načteno oddělení 1"},
};

}  // namespace

// The header and the edition switches from a detected store.
TEST(UnitLoading, HeaderByStoreKind)
{
    for (const Uloziste& u : kUloziste) {
        SCOPED_TRACE(u.nazev);
        ProstrediUloziste p(DvaOddily(), u.zapis);
        auto c = Otevri(p);
        ASSERT_EQ(c->GetTypDatLHP(), u.typ);
        c->nactiSE();
        TLHC* lhc = c->GetLHC();
        EXPECT_EQ(lhc->FLHC_KOD, 711);
        EXPECT_EQ(lhc->FLHC_NAZ, QString::fromUtf8("Žďár"));
        EXPECT_EQ(lhc->FLHP_OD, QStringLiteral("2020"));
        EXPECT_EQ(lhc->FLHP_DO, QStringLiteral("2029"));
        EXPECT_TRUE(lhc->FVerzeProPark1);
        EXPECT_FALSE(lhc->FVerzeProSLPSmrkovin);
        EXPECT_FALSE(lhc->FVerzeProVelan);
        EXPECT_TRUE(lhc->FVerzeProSkalovec);
        EXPECT_EQ(lhc->FZpusobVyplneniPovinnehoMZD, dleMervany);
        EXPECT_EQ(c->GetJakBylNacten(), QString::fromUtf8(u.jakBylNacten));
        EXPECT_EQ(u.typ == dir98 ? Slozka(c->GetAdresarStandardu()) : c->GetAdresarStandardu(),
                  u.typ == dir98 ? Slozka(p.Env().data) : kPeknaBlbost);
        // The DB98 code-table handles are the module's own tables; the
        // SQLite code lists stay with their module.
        if (u.typ == dir98) {
            ASSERT_NE(c->FCiselnik_TB, nullptr);
            EXPECT_EQ(c->FCiselnik_TB->Tabulka(TSeznamTB::Tb_Probir),
                      c->GetLOvr98()->Komponenta(QStringLiteral("Tb_probir")));
        } else {
            EXPECT_EQ(c->FCiselnik_TB, nullptr);
        }
        // The header alone: no compartment yet.
        EXPECT_EQ(lhc->GetOddeleniMN()->GetCount(), 0);
    }
}

// Kinds without a loader here leave the header as it was; an LHP 160 unit
// loads its header with the first compartment and records only how it was
// loaded. (The exchange kinds load theirs with the first compartment:
// ExchangeUnitTest.cpp.)
TEST(UnitLoading, KindsWithoutAHeaderLoaderLeaveTheHeader)
{
    for (TTypDatLHP typ : {OraQRD, OraQPX, ror99, NeniLHP, LHP160}) {
        SCOPED_TRACE(static_cast<int>(typ));
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(typ);
        c->GetLHC()->FLHC_KOD = 5;
        c->GetLHC()->FLHC_KOD_ID = 6;
        c->nactiSE();
        c->ulozSe();
        EXPECT_EQ(c->GetLHC()->FLHC_KOD, 5);
        EXPECT_EQ(c->GetLHC()->FLHC_KOD_ID, 6);
        EXPECT_EQ(c->GetJakBylNacten(), typ == LHP160 ? QStringLiteral("LHP160") : QString());
        EXPECT_EQ(c->GetFFOvr98(), nullptr);
        EXPECT_TRUE(ui->History().empty());
    }
}

// The first compartment with its progress line, through a line receiver
// when one is installed; without one only pending messages run.
TEST(UnitLoading, FirstCompartmentWithItsProgressLine)
{
    for (const Uloziste& u : kUloziste) {
        for (bool prijemce : {true, false}) {
            SCOPED_TRACE(std::string(u.nazev) + (prijemce ? " with a receiver" : " without"));
            ProstrediUloziste p(DvaOddily(), u.zapis);
            auto c = Otevri(p);
            // The modules report their files as they open them.
            if (u.typ == dir98)
                c->GetLOvr98();
            else
                c->GetLOvr98VCL();
            ZapisRadku radky;
            if (prijemce)
                c->infoEdit = &radky;
            p.Ui().Clear();
            const int predtim = p.Ui().PendingRuns();
            if (u.typ == dir98)
                c->nactiZDir98JenJednoOddeleni();
            else
                c->nactiZDir98JenJednoOddeleniVCL();
            ASSERT_NE(c->GetLHC()->GetOddeleni(), nullptr);
            EXPECT_EQ(c->GetLHC()->GetOddeleni()->FODD, 1);
            EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 1);
            EXPECT_EQ(c->GetLHC()->FLHC_KOD, 711);  // the header came with it
            EXPECT_EQ(c->GetJakBylNacten(), QString::fromUtf8(u.jakBylNacten));
            EXPECT_EQ(radky.radky, prijemce ? QStringList{QString::fromUtf8(u.postup)} : QStringList{});
            EXPECT_TRUE(p.Ui().Messages().isEmpty());
            EXPECT_GT(p.Ui().PendingRuns(), predtim);
        }
    }
}

// The header of a DB98 unit is written back and reads back equal; an
// SQLite unit's file stays as it was.
TEST(UnitLoading, SavingTheHeader)
{
    for (const Uloziste& u : kUloziste) {
        SCOPED_TRACE(u.nazev);
        ProstrediUloziste p(DvaOddily(), u.zapis);
        const QString soubor = u.typ == dir98 ? lhp::ResolveCase(p.Env().data + QStringLiteral("/LHC.DB")) : p.Env().lite;
        {
            auto c = Otevri(p);
            c->nactiSE();
            const QByteArray predtim = Otisk(soubor);
            c->GetLHC()->FLHC_NAZ = QStringLiteral("Nový název");
            c->GetLHC()->FETAT_TO = 1234;
            c->ulozSe();
            if (u.typ != dir98) {
                EXPECT_EQ(Otisk(soubor), predtim);
            }
        }
        auto znovu = Otevri(p);
        znovu->nactiSE();
        EXPECT_EQ(znovu->GetLHC()->FLHC_NAZ, u.typ == dir98 ? QStringLiteral("Nový název") : QString::fromUtf8("Žďár"));
        EXPECT_EQ(znovu->GetLHC()->FETAT_TO, u.typ == dir98 ? 1234 : 0);
        EXPECT_EQ(znovu->GetLHC()->FLHC_KOD, 711);
    }
}

// Deleting the compartment of a loaded object: the next load starts with
// the other compartment.
TEST(UnitLoading, DeletingACompartment)
{
    for (const Uloziste& u : kUloziste) {
        SCOPED_TRACE(u.nazev);
        ProstrediUloziste p(DvaOddily(), u.zapis);
        {
            auto c = Otevri(p);
            if (u.typ == dir98)
                c->nactiZDir98JenJednoOddeleni();
            else
                c->nactiZDir98JenJednoOddeleniVCL();
            TOddeleni* prvni = c->GetLHC()->GetOddeleni();
            ASSERT_NE(prvni, nullptr);
            EXPECT_TRUE(c->SmazODD_dleObjektu(prvni));
            // Writing the deleted compartment back finds no row: the write
            // pass says so and writes nothing, the unit still answers true.
            p.Ui().Clear();
            EXPECT_TRUE(c->UlozZnovuOddeleni(prvni));
            EXPECT_EQ(p.Ui().Messages(),
                      QStringList{QString::fromUtf8(" Nepodařilo se mi nastavit oddělení 1 pravděpodobně není vyplněna "
                                                    "vazba v tabulce ODDELENI.DB. Změny nebudou uloženy.")});
        }
        auto c = Otevri(p);
        if (u.typ == dir98)
            c->nactiZDir98JenJednoOddeleni();
        else
            c->nactiZDir98JenJednoOddeleniVCL();
        ASSERT_NE(c->GetLHC()->GetOddeleni(), nullptr);
        EXPECT_EQ(c->GetLHC()->GetOddeleni()->FODD, 2);
    }
}

// Saving an edited compartment through the unit: the change is in the
// store when the unit opens it again; a deletion whose row is gone keeps
// the whole compartment from being written.
TEST(UnitLoading, SavingACompartment)
{
    for (const Uloziste& u : kUloziste) {
        for (bool selhani : {false, true}) {
            SCOPED_TRACE(u.nazev);
            SCOPED_TRACE(selhani);
            ProstrediUloziste p(DvaOddily(), u.zapis);
            auto nacti = [&](TLesniCelek& c) {
                if (u.typ == dir98)
                    c.nactiZDir98JenJednoOddeleni();
                else
                    c.nactiZDir98JenJednoOddeleniVCL();
                return c.GetLHC()->GetOddeleni();
            };
            {
                auto c = Otevri(p);
                TOddeleni* odd = nacti(*c);
                ASSERT_NE(odd, nullptr);
                TPorostniSkupina* psk = odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0);
                psk->FTxtNepis = QStringLiteral("upraveno");
                psk->SetBylEditovan(true);
                if (selhani) {
                    TEtaz* etaz = dynamic_cast<TEtaz*>(psk->GetEtazMN()->Get(0));
                    etaz->SetRId(etaz->GetRId() + 1000);
                    psk->PresunDoSmazEtaz(etaz);
                }
                p.Ui().Clear();
                EXPECT_EQ(c->UlozZnovuOddeleni(odd), !selhani);
                EXPECT_EQ(p.Ui().Messages().size(), selhani ? 1 : 0);
            }
            auto c = Otevri(p);
            TOddeleni* odd = nacti(*c);
            ASSERT_NE(odd, nullptr);
            EXPECT_EQ(odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->FTxtNepis,
                      selhani ? QString() : QStringLiteral("upraveno"));
        }
    }
}

// Stores without a compartment writer or deleter here answer false.
TEST(UnitLoading, OtherKindsNeitherSaveNorDeleteACompartment)
{
    for (TTypDatLHP typ : {IsHvozd98, IsHvozd99a, isHvozd2000, LHP160, rid97, OraQPX, OraQRD, ror99, NeniLHP}) {
        SCOPED_TRACE(static_cast<int>(typ));
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(typ);
        Owned<TOddeleni> odd(new TOddeleni);
        EXPECT_FALSE(c->UlozZnovuOddeleni(odd.get()));
        EXPECT_FALSE(c->SmazODD_dleObjektu(odd.get()));
        EXPECT_TRUE(ui->History().empty());
    }
}

// The code lists of the cadastral functions: a DB98 unit reads the
// container's object files from its management-set folder (a missing one
// reported only when asked) and the lists of the store; other kinds read
// nothing.
TEST(UnitLoading, CodeListsForTheCadastralFunctions)
{
    struct Pripad {
        const char* nazev;
        ProstrediUloziste::Zapis zapis;
        bool hlasit;
        bool nacteno;  // the store's lists in the container
        bool zpravy;   // missing object files reported
    };
    const Pripad pripady[] = {
        {"DB98, missing files reported", &WriteStore, true, true, true},
        {"DB98, quietly", &WriteStore, false, true, false},
        {"SQLite", &WriteSqliteStore, true, false, false},
    };
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        ProstrediUloziste p(DvaOddily(), pr.zapis);
        auto c = Otevri(p);
        c->nactiSE();
        p.Ui().Clear();
        TCiselKruvo* k = c->GetCiselKruvo();
        TCisHsMN* predtim = k->cisHsMN();
        c->NactiCiselKruvoKvuliKatastru(pr.hlasit);
        if (pr.nacteno) {
            EXPECT_NE(k->cisHsMN(), nullptr);  // the management sets of the store
        } else {
            EXPECT_EQ(k->cisHsMN(), predtim);
        }
        EXPECT_EQ(!p.Ui().Messages().isEmpty(), pr.zpravy) << p.Ui().Messages().join(QLatin1Char('\n')).toStdString();
    }
}

// The exchange kinds fill each of the five code lists from its file of the
// standard folder, only while the list is empty; a missing file adds
// nothing.
TEST(UnitLoading, ExchangeKindsReadTheirCodeListFiles)
{
    lhp::test::TempDir dir;
    ExchangeFile hs;
    hs.pole = {"CISLO_HS", "NAZEV_HS"};
    hs.radky = {{"01", "Smrk"}, {"02", "Buk"}};
    dir.Write(QStringLiteral("Cis_051.FST"), ExchangeCodeListFile(hs));
    ExchangeFile olh;
    olh.pole = {"KOD", "JMENO"};
    olh.radky = {{"7", QString::fromUtf8("Novák")}, {"8", QStringLiteral("Dvorak")}, {"9", QStringLiteral("Hora")}};
    // Found without regard to the case of its name.
    dir.Write(QStringLiteral("CIS_054.fst"), ExchangeCodeListFile(olh));

    for (TTypDatLHP typ : {IsHvozd98, IsHvozd99a, isHvozd2000}) {
        SCOPED_TRACE(static_cast<int>(typ));
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(typ);
        c->SetAdresarStandardu(dir.Path());
        TCiselKruvo* k = c->GetCiselKruvo();
        k->cisHsMN()->SetNovyPrvekVzdy(QStringLiteral("drive"));

        c->NactiCiselKruvoKvuliKatastru(true);
        EXPECT_EQ(k->cisHsMN()->GetCount(), 1);  // not empty: kept as it was
        ASSERT_EQ(k->OLHMN()->GetCount(), 3);
        EXPECT_EQ(k->OLHMN()->Get(0)->GetPropertyStringByName("JMENO"), QString::fromUtf8("Novák"));
        EXPECT_EQ(k->OrgUr1MN()->GetCount(), 0);
        EXPECT_EQ(k->OrgUr2MN()->GetCount(), 0);
        EXPECT_EQ(k->KatastryMN()->GetCount(), 0);  // no "Cis_055.FST"

        // Filled lists stay as they are when asked again.
        c->NactiCiselKruvoKvuliKatastru(true);
        EXPECT_EQ(k->OLHMN()->GetCount(), 3);
        EXPECT_TRUE(ui->Messages().isEmpty());
    }
}
