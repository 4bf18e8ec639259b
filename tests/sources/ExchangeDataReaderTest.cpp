// The data reader of exchange-standard files: header, values of a line by
// name and by known number, the limits of a value, the end of the data and
// the reading position.
#include "tests/sources/ExchangeReading.h"

#include "tests/fixtures/exchange/ExchangeFixture.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"
#include "sources/ZnamaPoleStandardu.h"

#include <gtest/gtest.h>

using lhp::fixtures::ExchangeFile;
using lhp::test::CtiVse;
using lhp::test::Hodnoty;

namespace {

// Without a block size the reader uses kVelikostBloku; tests pass small sizes such as 7, 5, 3 or 1
// so that block ends fall inside values and between CR and LF.
Owned<TPrenasecZeStandarduData> Otevri(const QString& soubor,
                                       int32_t blok = TPrenasecZeStandarduData::kVelikostBloku)
{
    return Owned<TPrenasecZeStandarduData>(TPrenasecZeStandarduData::Create(soubor, blok));
}

// Three lines whose first two share ODD 1 and DIL a, while the third has a two-digit ODD, 12.
ExchangeFile TriRadky()
{
    ExchangeFile f;
    f.pole = {"ODD", "DIL", "POR"};
    f.radky = {{"1", "a", "1"}, {"1", "a", "2"}, {"12", "b", "3"}};
    return f;
}

struct PripadHodnot {
    const char* nazev;
    ExchangeFile soubor;
    // These can differ from the lines written, where the reader cuts a value, drops line breaks or
    // stops early.
    std::vector<QStringList> radky;  // as the callers' loop hands them over
};

std::vector<PripadHodnot> PripadyHodnot()
{
    std::vector<PripadHodnot> out;
    out.push_back({"three lines", TriRadky(), {{"1", "a", "1"}, {"1", "a", "2"}, {"12", "b", "3"}}});

    ExchangeFile nula = TriRadky();
    // Three lines are written but "0" is announced, and no line is handed over: the announced
    // count ends the data.
    nula.pocetRadku = QStringLiteral("0");
    out.push_back({"announces no line", nula, {}});

    // A value that is not the last of its line ends after 2000 characters;
    // the rest starts the next value.
    ExchangeFile dlouha;
    dlouha.pole = {"A", "B", "C"};
    dlouha.radky = {{QString(2000, QLatin1Char('x')) + QString(500, QLatin1Char('y')), "b", "c"}};
    // The 500 y characters shift into B and "b" into C, so "c" is never handed over for this line.
    out.push_back({"2,500 characters", dlouha, {{QString(2000, QLatin1Char('x')), QString(500, QLatin1Char('y')), "b"}}});

    ExchangeFile navic = TriRadky();
    // A separator after the last value adds no empty value and does not shift the next line.
    navic.oddelovacNaKonci = true;
    out.push_back({"separator after the last value", navic, {{"1", "a", "1"}, {"1", "a", "2"}, {"12", "b", "3"}}});

    ExchangeFile zalomena;
    zalomena.pole = {"POZN", "ODD"};
    // A CR LF inside a value is dropped, so "ab\r\ncd" reads as "abcd" and the line goes on to its
    // next field.
    zalomena.radky = {{"ab\r\ncd", "1"}, {"e\r\n", "2"}};
    out.push_back({"line break inside a value", zalomena, {{"abcd", "1"}, {"e", "2"}}});

    ExchangeFile posledniDlouha;
    posledniDlouha.pole = {"ODD", "POZN"};
    // The last value of a line is not cut at 2000 characters, and the second line still begins
    // with its own ODD, "2".
    posledniDlouha.radky = {{"1", QString(2000, QLatin1Char('z'))}, {"2", "k"}};
    out.push_back({"last value of 2000 characters", posledniDlouha,
                   {{"1", QString(2000, QLatin1Char('z'))}, {"2", "k"}}});
    return out;
}

}  // namespace

// Every file reads the same in blocks of 80,000 characters and of 7, so
// that block ends fall inside values and between CR and LF.
TEST(ExchangeDataReader, ValuesOfEachLineWhateverTheBlockSize)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    for (const PripadHodnot& p : PripadyHodnot()) {
        const QString soubor = dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(p.soubor));
        // Block 1 reads each character separately, the hardest case for a value or a CR LF that
        // crosses block ends.
        for (int32_t blok : {TPrenasecZeStandarduData::kVelikostBloku, 7, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, block %2").arg(QLatin1String(p.nazev)).arg(blok).toStdString());
            auto r = Otevri(soubor, blok);
            EXPECT_EQ(r->PocetHodnotHlavicky, p.soubor.pole.size());
            EXPECT_EQ(CtiVse(*r), p.radky);
        }
    }
    // Neither the cut value nor any other case shows a message.
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ExchangeDataReader, LinesByNameAndByKnownNumber)
{
    lhp::test::TempDir dir;
    ExchangeFile f = TriRadky();
    f.pole = {"odd", "Dil", "POR"};  // names are kept upper-cased
    auto r = Otevri(dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(f)));
    // Both separators are the fixture's defaults, read from the first two header lines.
    EXPECT_EQ(r->OddelovacPropert, QStringLiteral("|"));
    EXPECT_EQ(r->OddelovacMeziNasobnymiHodnotami, QStringLiteral(","));
    EXPECT_EQ(r->PocetDatovychRadku, 3);
    // PoradiHodnotyVListu gives a known field's column in this header: ODD is 0, POR 2, and PSK,
    // absent here, gives -1.
    EXPECT_EQ(r->PoradiHodnotyVListu(lhp::standard::kODD), 0);
    EXPECT_EQ(r->PoradiHodnotyVListu(lhp::standard::kPOR), 2);
    EXPECT_EQ(r->PoradiHodnotyVListu(lhp::standard::kPSK), -1);

    const std::vector<std::array<QString, 3>> ocekavane = {{"1", "a", "1"}, {"1", "a", "2"}, {"12", "b", "3"}};
    for (int radek = 0; radek < 3; ++radek) {
        r->NactiRadek();
        ASSERT_FALSE(r->Konec());
        EXPECT_EQ(r->CisloNactenehoRadku, radek + 1);
        TStringListElement* n = r->NosicHlavicka();
        EXPECT_EQ(n->GetStringByName(QStringLiteral("ODD")), ocekavane[radek][0]);
        EXPECT_EQ(n->GetStringByName(QStringLiteral("DIL")), ocekavane[radek][1]);
        EXPECT_EQ(n->GetStringByName(QStringLiteral("POR")), ocekavane[radek][2]);
        // Known field numbers 7, 8 and 9 give the same values as ODD, DIL and POR by name.
        EXPECT_EQ(r->GetStringPodleHodnotyVListu(7), ocekavane[radek][0]);
        EXPECT_EQ(r->GetStringPodleHodnotyVListu(8), ocekavane[radek][1]);
        EXPECT_EQ(r->GetStringPodleHodnotyVListu(9), ocekavane[radek][2]);
        // A field the header lacks reads as an empty string, not an error.
        EXPECT_EQ(r->GetStringPodleHodnotyVListu(lhp::standard::kPSK), QString());
        // CisloOddeleni turns the line's ODD value into an integer: "12" gives 12.
        EXPECT_EQ(r->CisloOddeleni(), ocekavane[radek][0].toInt());
    }
    r->NactiRadek();
    EXPECT_TRUE(r->Konec());
    // Once the end is reached CisloOddeleni gives 32000, as it does for the unreadable files
    // below.
    EXPECT_EQ(r->CisloOddeleni(), 32000);
    // The values of the last line stay.
    EXPECT_EQ(r->GetStringPodleHodnotyVListu(9), QStringLiteral("3"));
}

TEST(ExchangeDataReader, CompartmentNumberOfALine)
{
    struct Pripad {
        const char* odd;
        int32_t cislo;
    };
    // Only a value that is a whole number converts: "" and "1a" give 0, and leading zeros are
    // ignored, so "007" gives 7.
    const Pripad pripady[] = {{"12", 12}, {"", 0}, {"1a", 0}, {"007", 7}};
    lhp::test::TempDir dir;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odd);
        ExchangeFile f;
        f.pole = {"ODD"};
        f.radky = {{QString::fromLatin1(p.odd)}};
        auto r = Otevri(dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(f)));
        r->NactiRadek();
        EXPECT_EQ(r->CisloOddeleni(), p.cislo);
    }
    // A file without ODD: every line is compartment 0.
    ExchangeFile bezOdd;
    bezOdd.pole = {"DIL"};
    bezOdd.radky = {{"a"}};
    auto r = Otevri(dir.Write(QStringLiteral("BZL.FST"), lhp::fixtures::ExchangeDataFile(bezOdd)));
    r->NactiRadek();
    EXPECT_EQ(r->CisloOddeleni(), 0);
}

// Files that cannot be read as data files: no fields, -1 data lines, the
// end at once, every known field empty, and no message.
TEST(ExchangeDataReader, FilesWithoutReadableHeaderHaveNoData)
{
    struct Pripad {
        const char* nazev;
        std::optional<QString> text;  // none: no file
    };
    // Each header is cut short or has an empty separator line, so none gives a field list or a
    // line count.
    const Pripad pripady[] = {
        {"missing file", std::nullopt},
        {"empty file", QString()},
        {"empty first line", QStringLiteral("\r\n,\r\n1\r\nODD\r\n1\r\n5\r\n")},
        {"empty second line", QStringLiteral("|\r\n\r\n1\r\nODD\r\n1\r\n5\r\n")},
        {"ends among the field names", QStringLiteral("|\r\n,\r\n3\r\nODD\r\nDIL\r\n")},
        {"ends before the line count", QStringLiteral("|\r\n,\r\n1\r\nODD\r\n")},
    };
    lhp::ScopedRecordingUI ui;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::test::TempDir dir;
        // A missing case leaves the file unwritten; the other texts are written through
        // Utf16Bytes.
        const QString soubor = p.text ? dir.Write(QStringLiteral("JP.FST"), lhp::fixtures::Utf16Bytes(*p.text))
                                      : dir.File(QStringLiteral("JP.FST"));
        auto r = Otevri(soubor);
        EXPECT_EQ(r->PocetHodnotHlavicky, 0);
        EXPECT_EQ(r->PocetDatovychRadku, -1);
        EXPECT_TRUE(r->Konec());
        EXPECT_EQ(r->CisloOddeleni(), 32000);
        EXPECT_EQ(r->NosicHlavicka()->GetCount(), 0);
        // Every known field number, from 0 to kPocetZnamychPoli - 1, reads empty.
        for (int k = 0; k < lhp::standard::kPocetZnamychPoli; ++k)
            EXPECT_EQ(r->GetStringPodleHodnotyVListu(k), QString());
        EXPECT_TRUE(CtiVse(*r).empty());
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ExchangeDataReader, RestOfALine)
{
    struct Pripad {
        const char* nazev;
        QString data;
        QString radek;
    };
    // A CR followed by anything but LF is dropped together with that character, so "ab\rXcd" gives
    // "abcd"; a lone LF stays in the line.
    const Pripad pripady[] = {
        {"CR LF ends the line", QStringLiteral("abc\r\ndef"), QStringLiteral("abc")},
        {"CR without LF drops both", QStringLiteral("ab\rXcd\r\n"), QStringLiteral("abcd")},
        {"a lone LF is kept", QStringLiteral("a\nb\r\n"), QStringLiteral("a\nb")},
        {"the end of the file ends it", QStringLiteral("abc"), QStringLiteral("abc")},
        {"a CR at the end of the file", QStringLiteral("abc\r"), QStringLiteral("abc")},
    };
    lhp::test::TempDir dir;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ExchangeFile f;
        f.pole = {"ODD"};
        // The header of a file description without lines. Its QString length is the character
        // offset where the data begin, so NastavPozici counts characters, not bytes.
        const QString hlavicka = lhp::fixtures::ExchangeDataText(f);
        const QString soubor = dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::Utf16Bytes(hlavicka + p.data));
        // Block size 3 makes every case cross block ends, including between CR and X or CR and LF.
        auto r = Otevri(soubor, 3);
        // The header written here describes no data lines, so the count of data lines is set to 1
        // by hand before reading.
        r->PocetDatovychRadku = 1;
        r->NastavPozici(static_cast<int32_t>(hlavicka.size()));
        EXPECT_EQ(r->readLnZChar(), p.radek);
    }
}

// The index pass splits a line only up to its ODD and keeps where each line
// starts; the reader then goes back to a stored start and reads that line.
TEST(ExchangeDataReader, IndexPassAndReturnToALine)
{
    lhp::test::TempDir dir;
    ExchangeFile f;
    f.pole = {"DIL", "ODD", "POR"};
    f.radky = {{"a", "1", "1"}, {"b", "2", "7"}, {"c", "3", "9"}};
    auto r = Otevri(dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(f)), 5);
    // The index pass: each line is split only up to its ODD, and the end comes from the announced
    // line count alone.
    r->cistJenPoODD = true;
    r->konecJenDleRadku = true;
    std::vector<int32_t> starty;
    QList<int32_t> oddeleni;
    while (!r->Konec()) {
        r->NactiRadek();
        if (r->Konec())
            break;
        // SeekRadku holds where the line just read starts, and NastavPozici can return to that
        // point later.
        starty.push_back(r->SeekRadku);
        oddeleni << r->CisloOddeleni();
        EXPECT_EQ(r->GetStringPodleHodnotyVListu(9), QString());  // not split past ODD
    }
    EXPECT_EQ(oddeleni, (QList<int32_t>{1, 2, 3}));
    ASSERT_EQ(starty.size(), 3u);

    // Both switches go back to full reading before the return, so the line is split past its ODD
    // again.
    r->cistJenPoODD = false;
    r->konecJenDleRadku = false;
    r->NastavPozici(starty[1]);
    r->CisloNactenehoRadku = 0;
    r->NactiRadek();
    ASSERT_FALSE(r->Konec());
    // The whole second line comes back, including POR, which the index pass left empty.
    EXPECT_EQ(Hodnoty(*r), (QStringList{"b", "2", "7"}));
}

TEST(ExchangeDataReader, FileAnnouncingNoLineEndsAtItsFirstRead)
{
    lhp::test::TempDir dir;
    ExchangeFile f = TriRadky();
    f.pocetRadku = QStringLiteral("0");
    auto r = Otevri(dir.Write(QStringLiteral("PP.FST"), lhp::fixtures::ExchangeDataFile(f)));
    // Before the first read Konec is false even though no line is announced.
    EXPECT_FALSE(r->Konec());
    r->NactiRadek();
    EXPECT_TRUE(r->Konec());
    // The end comes with that first read, and the values stay empty for all three header fields.
    EXPECT_EQ(Hodnoty(*r), (QStringList{"", "", ""}));  // nothing read
}
