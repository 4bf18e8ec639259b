// The code-list reader of exchange-standard files: Windows-1250 text, its
// header, and lines of the wrong length.
#include "tests/sources/ExchangeReading.h"

#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/support/TempDir.h"

#include "platform/Exception.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

using lhp::fixtures::ExchangeFile;
using lhp::test::CtiVse;

namespace {

// Wraps the reader that Create makes for the named file in Owned, and each test holds it for its
// whole body. Unlike the data reader, Create here takes no block size.
Owned<TPrenasecZeStandarduCiselnik> Otevri(const QString& soubor)
{
    return Owned<TPrenasecZeStandarduCiselnik>(TPrenasecZeStandarduCiselnik::Create(soubor));
}

}  // namespace

TEST(CodeListReader, ReadsWindows1250Lines)
{
    // Records the messages the reader would show the user, so the test can expect that none
    // appear.
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    ExchangeFile f;
    f.nazev = QStringLiteral("Katastrální území");
    f.oddelovac = QStringLiteral(";");
    f.pole = {"Ku_Kod", "KU_NAZ"};
    f.radky = {{"600001", "Žďár nad Sázavou"}, {"600002", "Čeřovka"}};
    // The fixture writes the header (name, separator, field names, line count) and both lines into
    // one byte array.
    const QByteArray bajty = lhp::fixtures::ExchangeCodeListFile(f);
    ASSERT_TRUE(bajty.contains('\xc8'));  // "Č" in 8 bits
    auto r = Otevri(dir.Write(QStringLiteral("Cis_055.FST"), bajty));
    EXPECT_EQ(r->JmenoCiselniku, QStringLiteral("Katastrální území"));
    EXPECT_EQ(r->OddelovacPropert, QStringLiteral(";"));
    // Two field names give two header values, and the count of data lines comes from the header,
    // not from counting lines.
    EXPECT_EQ(r->PocetHodnotHlavicky, 2);
    EXPECT_EQ(r->PocetDatovychRadku, 2);
    // The header held "Ku_Kod" and comes back as "KU_KOD", so field names are upper-cased when
    // read.
    EXPECT_EQ(r->NosicHlavicka()->GetNameAtIndex(0), QStringLiteral("KU_KOD"));
    EXPECT_EQ(CtiVse(*r), f.radky);
    // CtiVse reads until Konec, and the read that finds the end also counts: two data lines leave
    // the counter at 3.
    EXPECT_EQ(r->CisloNactenehoRadku, 3);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(CodeListReader, MissingFileHasNoData)
{
    lhp::test::TempDir dir;
    // dir.File names a file in the directory without writing it, so Create meets a file that does
    // not exist.
    auto r = Otevri(dir.File(QStringLiteral("Cis_051.FST")));
    EXPECT_EQ(r->PocetHodnotHlavicky, 0);
    // The count is -1 rather than 0, and Konec is already true before any NactiRadek.
    EXPECT_EQ(r->PocetDatovychRadku, -1);
    EXPECT_TRUE(r->Konec());
}

TEST(CodeListReader, CountThatIsNoNumberRaises)
{
    lhp::test::TempDir dir;
    ExchangeFile spatnyPocetRadku;
    spatnyPocetRadku.pole = {"KOD"};
    spatnyPocetRadku.pocetRadku = QStringLiteral("2x");
    // A line count of "2x" makes Create itself throw EConvertError, before any line is read.
    EXPECT_THROW(Otevri(dir.Write(QStringLiteral("a.FST"), lhp::fixtures::ExchangeCodeListFile(spatnyPocetRadku))),
                 EConvertError);
    // A hand-encoded file of only two lines, the second a word rather than a number, throws in the
    // same way without the fixture.
    EXPECT_THROW(Otevri(dir.Write(QStringLiteral("b.FST"),
                                  lhp::Encode(QStringLiteral("CIS\r\ndva\r\n"), lhp::Codepage::Windows1250))),
                 EConvertError);
}

// A line with a value too many: the message names the last value read, and
// the extra value begins the next line's reading.
TEST(CodeListReader, LineOfTheWrongLength)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    ExchangeFile f;
    f.pole = {"KOD", "POPIS"};
    f.radky = {{"1", "Smrk", "navic"}, {"2", "Buk"}};
    auto r = Otevri(dir.Write(QStringLiteral("Cis_052.FST"), lhp::fixtures::ExchangeCodeListFile(f)));
    // The first read takes only as many values as the header has fields, here two, so "navic"
    // stays unread.
    r->NactiRadek();
    EXPECT_EQ(lhp::test::Hodnoty(*r), (QStringList{"1", "Smrk"}));
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Chybná délka řádku \"Smrk\"")});
    // The next read starts from the left-over value, so every later value is shifted by one place.
    r->NactiRadek();
    EXPECT_EQ(lhp::test::Hodnoty(*r).value(0), QStringLiteral("navic"));
}
