#include <gtest/gtest.h>

#include "framework/LetterRoutines.h"
#include "framework/TextRoutineTables.h"
#include "platform/TextCodec.h"

using namespace lhp::texttables;

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

template <std::size_t N>
QString Text(const std::array<char16_t, N>& a)
{
    return QString::fromUtf16(a.data(), qsizetype(N));
}

template <std::size_t N>
QByteArray Bytes(const unsigned char (&b)[N])
{
    return QByteArray(reinterpret_cast<const char*>(b), qsizetype(N));
}

}  // namespace

TEST(LetterTables, DecodeAsWindows1250AndCodePage852)
{
    // Our Windows-1250 table agrees with ICU for every byte that Windows-1250
    // defines; the five undefined bytes stand for the characters of the same code.
    for (int b = 0x80; b <= 0xFF; ++b) {
        const QChar ours(FromWindows1250(static_cast<unsigned char>(b)));
        if (b == 0x81 || b == 0x83 || b == 0x88 || b == 0x90 || b == 0x98) {
            EXPECT_EQ(ours.unicode(), b);
            continue;
        }
        const QString icu = lhp::Decode(QByteArray(1, char(b)), lhp::Codepage::Windows1250);
        ASSERT_EQ(icu.size(), 1) << b;
        EXPECT_EQ(ours, icu[0]) << std::hex << b;
    }
    EXPECT_EQ(Text(kAccentedLetters), S("ÁÉÍĹÓŔÚÝáéíĺóŕúýČĎĚĽŇÖŘŠŤŮŽčďěľňöřšťůž"));
    // The 852 table is the accented letters as code page 852 writes them,
    // except at the places of "Ö" and "ö" (852: 99, 94), which hold the 852
    // "Ô" and "ô" (E2, 93) as the stored texts have them.
    QByteArray cp852 = lhp::Encode(Text(kAccentedLetters), lhp::Codepage::Cp852);
    ASSERT_EQ(cp852[21], char(0x99));
    ASSERT_EQ(cp852[32], char(0x94));
    cp852[21] = char(0xE2);
    cp852[32] = char(0x93);
    EXPECT_EQ(cp852, Bytes(kCp852AsWindows1250Bytes));
    EXPECT_EQ(kCp852Letters[1], u'\u0090');  // the 852 "É"
}

TEST(LetterRoutines, AccentsStrippedAndOldCodePagesRepaired)
{
    struct Case {
        const char* name;
        QString (*fn)(const QString&);
        QString text;
        QString expected;
    } cases[] = {
        {"Diakritika", OdstranDiakritiku, S("Příliš žluťoučký kůň úpěl ďábelské ódy"),
         S("Prilis zlutoucky kun upel dabelske ody")},
        {"Diakritika Slovak", OdstranDiakritiku, S("ĹŔĽ ĺŕľ Ö"), S("LRL lrl O")},
        {"Diakritika others stay", OdstranDiakritiku, S("äß1-"), S("äß1-")},
        {"852 word", PrevedZ852, S("¬ˇ§ek"), S("Čížek")},
        {"852 sentence", PrevedZ852, S("Pýˇliç §luśouźkě k…ĺ"), S("Příliš žluťoučký kůň")},
        {"852 byte 90", PrevedZ852, QChar(0x90) + S("VA"), S("ÉVA")},
        {"852 plain stays", PrevedZ852, S("abc 123"), S("abc 123")},
        // In the second code page's table C5, E0 and E5 occur twice: the first place counts.
        {"second C5", PrevedZKodovani2, S("Ĺ"), S("Á")},
        {"second E0", PrevedZKodovani2, S("ŕ"), S("ŕ")},
        {"second E5", PrevedZKodovani2, S("ĺ"), S("ĺ")},
        {"second word", PrevedZKodovani2, S("ďÇż€"), S("ÍČšř")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fn(c.text), c.expected) << c.name;
}

TEST(LetterRoutines, HexCodesOfCodePage852)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"kE7ola", "kšola"},  {"FDE7", "řš"},   {"8E7", "8š"},  {"A0A", "áA"},
        {"e7", "e7"},         {"E", "E"},       {"", ""},       {"abE", "abE"},
        {"xE7", "xš"},        {"D8A1ECA39F85A782", "ěíýúčůžé"}, {"E8", "E8"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrevedHexKodyNaPismena(S(c.text)), S(c.expected)) << c.text;
}
