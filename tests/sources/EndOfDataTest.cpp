// Where the data of an exchange-standard file end: a last line without its
// line break is a line like any other, and a file holding fewer lines than
// it announces ends after its last line, silently, in both data-reader
// modes and in the code-list reader.
#include "tests/sources/ExchangeReading.h"

#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using lhp::fixtures::ExchangeFile;

namespace {

enum class Ctenar { Data, DataDleRadku, Ciselnik };

// One reader behind the three: NactiRadek, Konec and the current values.
struct Cteni {
    std::function<void()> NactiRadek;
    std::function<bool()> Konec;
    std::function<QStringList()> Hodnoty;
    std::shared_ptr<void> drzi;
};

Cteni Otevri(Ctenar kdo, const lhp::test::TempDir& dir, const ExchangeFile& f)
{
    if (kdo == Ctenar::Ciselnik) {
        std::shared_ptr<TPrenasecZeStandarduCiselnik> r(
            TPrenasecZeStandarduCiselnik::Create(
                dir.Write(QStringLiteral("Cis_051.FST"), lhp::fixtures::ExchangeCodeListFile(f))),
            [](TPrenasecZeStandarduCiselnik* p) { p->Free(); });
        return {[r] { r->NactiRadek(); }, [r] { return r->Konec(); }, [r] { return lhp::test::Hodnoty(*r); }, r};
    }
    std::shared_ptr<TPrenasecZeStandarduData> r(
        TPrenasecZeStandarduData::Create(dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(f)), 7),
        [](TPrenasecZeStandarduData* p) { p->Free(); });
    r->konecJenDleRadku = kdo == Ctenar::DataDleRadku;
    return {[r] { r->NactiRadek(); }, [r] { return r->Konec(); }, [r] { return lhp::test::Hodnoty(*r); }, r};
}

}  // namespace

TEST(EndOfData, LastLineWithoutLineBreakAndFilesShorterThanAnnounced)
{
    struct Pripad {
        const char* nazev;
        Ctenar kdo;
        const char* ohlaseno;      // the announced number of lines
        bool posledniBezKonce;     // the third line without CR LF
    };
    const Pripad pripady[] = {
        {"data, last line without CR LF", Ctenar::Data, "3", true},
        {"data by line count, last line without CR LF", Ctenar::DataDleRadku, "3", true},
        {"code list, last line without CR LF", Ctenar::Ciselnik, "3", true},
        {"data, 5 announced", Ctenar::Data, "5", false},
        {"data by line count, 5 announced", Ctenar::DataDleRadku, "5", false},
        {"code list, 5 announced", Ctenar::Ciselnik, "5", false},
        {"data by line count, 5 announced, no CR LF", Ctenar::DataDleRadku, "5", true},
        {"code list, 5 announced, no CR LF", Ctenar::Ciselnik, "5", true},
        {"data, well formed", Ctenar::Data, "3", false},
        {"data by line count, well formed", Ctenar::DataDleRadku, "3", false},
        {"code list, well formed", Ctenar::Ciselnik, "3", false},
    };
    const std::vector<QStringList> radky = {{"1", "a", "POR1"}, {"1", "b", "POR2"}, {"2", "a", "POR3"}};
    lhp::ScopedRecordingUI ui;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::test::TempDir dir;
        ExchangeFile f;
        f.pole = {"ODD", "DIL", "POR"};
        f.radky = radky;
        f.pocetRadku = QString::fromLatin1(p.ohlaseno);
        f.posledniBezKonceRadku = p.posledniBezKonce;

        // The callers' loop uses all three lines.
        Cteni cteni = Otevri(p.kdo, dir, f);
        std::vector<QStringList> pouzite;
        while (!cteni.Konec()) {
            cteni.NactiRadek();
            if (cteni.Konec())
                break;
            pouzite.push_back(cteni.Hodnoty());
        }
        EXPECT_EQ(pouzite, radky);

        // The end comes with the fourth NactiRadek, which keeps the values.
        Cteni znovu = Otevri(p.kdo, dir, f);
        for (int i = 0; i < 3; ++i)
            znovu.NactiRadek();
        EXPECT_FALSE(znovu.Konec());
        EXPECT_EQ(znovu.Hodnoty().value(2), QStringLiteral("POR3"));
        znovu.NactiRadek();
        EXPECT_TRUE(znovu.Konec());
        EXPECT_EQ(znovu.Hodnoty(), radky[2]);
    }
    EXPECT_EQ(ui->Messages(), QStringList());
}

// A header without fields: each line is passed over whole, so a file that
// announces more lines than it holds still ends after its last line.
TEST(EndOfData, HeaderWithoutFields)
{
    lhp::test::TempDir dir;
    for (Ctenar kdo : {Ctenar::Data, Ctenar::DataDleRadku, Ctenar::Ciselnik}) {
        SCOPED_TRACE(static_cast<int>(kdo));
        ExchangeFile f;
        f.radky = {{"x"}, {"y"}};
        f.pocetRadku = QStringLiteral("2000000000");
        Cteni cteni = Otevri(kdo, dir, f);
        int radku = 0;
        while (!cteni.Konec()) {
            cteni.NactiRadek();
            if (cteni.Konec())
                break;
            EXPECT_TRUE(cteni.Hodnoty().isEmpty());
            ASSERT_LT(++radku, 10);
        }
        EXPECT_EQ(radku, 2);
    }
}
