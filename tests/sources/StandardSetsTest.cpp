// Code-list and owner sets filled from exchange-standard files: one element
// per data line named by its line number, fields into the properties of the
// derived names, code page 852 letters repaired.
#include "sources/NacteniZeStandardu.h"

#include "forest_base/HospSoubPhs.h"
#include "forest_base/Majetky.h"
#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/support/TempDir.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

using lhp::fixtures::ExchangeFile;

namespace {

// The names of a set's elements, in order.
QStringList Jmena(TLesniMnozina& m)
{
    QStringList out;
    for (int32_t i = 0; i < m.GetCount(); ++i)
        out << m.Get(i)->GetName();
    return out;
}

QStringList Hodnoty(TLesniMnozina& m, const QString& properta)
{
    QStringList out;
    for (int32_t i = 0; i < m.GetCount(); ++i)
        out << m.Get(i)->GetPropertyStringByName(properta);
    return out;
}

ExchangeFile HospodarskeSoubory()
{
    ExchangeFile f;
    f.nazev = QStringLiteral("Hospodářské soubory");
    f.pole = {"CISLO_HS", "nazev_hs", "XYZ"};
    // 0xAC and 0x90 are code page 852's "Č" and "É" read as Windows-1250.
    f.radky = {{"01", QString::fromUtf8("¬ernř"), "x"},
               {"13", QChar(0x90) + QStringLiteral("VA"), "y"},
               {"21", QStringLiteral("Buk"), "z"}};
    return f;
}

}  // namespace

TEST(StandardSets, CodeListLinesBecomeElementsNamedByLine)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QByteArray bajty = lhp::fixtures::ExchangeCodeListFile(HospodarskeSoubory());
    ASSERT_TRUE(bajty.contains('\xac'));
    ASSERT_TRUE(bajty.contains('\x90'));
    const QString soubor = dir.Write(QStringLiteral("Cis_051.FST"), bajty);

    Owned<TCisHsMN> hs(new TCisHsMN);
    NactiCiselnikZeStandardu(soubor, hs.get());
    EXPECT_EQ(Jmena(*hs), QStringList({"1", "2", "3"}));
    EXPECT_EQ(Hodnoty(*hs, "CISLO_HS"), QStringList({"01", "13", "21"}));
    EXPECT_EQ(Hodnoty(*hs, "NAZEV_HS"),
              QStringList({QString::fromUtf8("Černř"), QString::fromUtf8("ÉVA"), QStringLiteral("Buk")}));
    EXPECT_EQ(hs->GetAktualniPrvek(), hs->Get(2));

    // The set is not cleared: a second load appends the lines again under
    // the same names.
    NactiCiselnikZeStandardu(soubor, hs.get());
    EXPECT_EQ(Jmena(*hs), QStringList({"1", "2", "3", "1", "2", "3"}));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(StandardSets, FilesWithoutLinesAddNothing)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    ExchangeFile prazdny = HospodarskeSoubory();
    prazdny.radky.clear();
    const struct {
        const char* nazev;
        QString soubor;
    } pripady[] = {
        {"header only", dir.Write(QStringLiteral("Cis_051.FST"), lhp::fixtures::ExchangeCodeListFile(prazdny))},
        {"missing file", dir.File(QStringLiteral("Cis_052.FST"))},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Owned<TCisHsMN> hs(new TCisHsMN);
        NactiCiselnikZeStandardu(p.soubor, hs.get());
        EXPECT_EQ(hs->GetCount(), 0);
        Owned<TmajetkyMN> maj(new TmajetkyMN);
        NactiMajetkyZeStandardu(p.soubor, maj.get());
        EXPECT_EQ(maj->GetCount(), 0);
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(StandardSets, OwnerFieldsFillTheirCompanionProperties)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    ExchangeFile f;
    f.pole = {"MAJ_KOD", "MAJ_DRUH", "XYZ"};
    f.radky = {{"0815", "2", "a"}, {"0816", "3", "b"}};
    const QString soubor = dir.Write(QStringLiteral("Maj.FST"), lhp::fixtures::ExchangeDataFile(f));

    Owned<TmajetkyMN> maj(new TmajetkyMN);
    NactiMajetkyZeStandardu(soubor, maj.get());
    EXPECT_EQ(Jmena(*maj), QStringList({"1", "2"}));
    EXPECT_EQ(Hodnoty(*maj, "MAJ_KOD_C"), QStringList({"0815", "0816"}));
    EXPECT_EQ(Hodnoty(*maj, "MAJ_DRUH_C"), QStringList({"2", "3"}));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(StandardSets, PropertyTypeDecidesTheConversion)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    // An integer property takes a text that is no number as 0, as its text
    // writer does everywhere; the lines after it still load.
    ExchangeFile f;
    f.pole = {"CISLO_HS", "OBMYTI"};
    f.radky = {{"01", "100"}, {"02", "sto"}, {"03", "90"}};
    Owned<TCisHsMN> hs(new TCisHsMN);
    NactiCiselnikZeStandardu(dir.Write(QStringLiteral("Cis_051.FST"), lhp::fixtures::ExchangeCodeListFile(f)),
                             hs.get());
    EXPECT_EQ(Hodnoty(*hs, "OBMYTI"), QStringList({"100", "0", "90"}));
}

TEST(StandardSets, DamagedFileRaisesTheReadersError)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    ExchangeFile spatnyPocet = HospodarskeSoubory();
    spatnyPocet.pocetRadku = QStringLiteral("tri");
    Owned<TCisHsMN> hs(new TCisHsMN);
    EXPECT_THROW(NactiCiselnikZeStandardu(
                     dir.Write(QStringLiteral("Cis_053.FST"), lhp::fixtures::ExchangeCodeListFile(spatnyPocet)),
                     hs.get()),
                 EConvertError);
    EXPECT_EQ(hs->GetCount(), 0);
}
