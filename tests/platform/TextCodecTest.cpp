/*
 * Checks the text codec on Czech text: it comes back unchanged through Encode and Decode in each
 * code page, single letters map to known bytes, and DecodeTextFile finds a file's code page and
 * byte-order mark so that EncodeTextFile gives back the same bytes.
 */
#include <gtest/gtest.h>

#include "platform/TextCodec.h"

using namespace lhp;

TEST(TextCodec, CzechLettersRoundTripThroughEachCodePage)
{
    const QString czech = QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy ĚŠČŘŽÝÁÍÉ");
    for (Codepage cp : {Codepage::Utf8, Codepage::Windows1250, Codepage::Cp852, Codepage::Utf16LE})
        EXPECT_EQ(Decode(Encode(czech, cp), cp), czech) << static_cast<int>(cp);
}

TEST(TextCodec, KnownBytes)
{
    // "ř" is 0xF8 in Windows-1250 and 0xFD in code page 852.
    EXPECT_EQ(Encode(QString::fromUtf8("ř"), Codepage::Windows1250), QByteArray("\xF8"));
    EXPECT_EQ(Encode(QString::fromUtf8("ř"), Codepage::Cp852), QByteArray("\xFD"));
    EXPECT_EQ(Decode(QByteArray("\x8A"), Codepage::Windows1250), QString::fromUtf8("Š"));
    // A character the code page lacks becomes "?".
    EXPECT_EQ(Encode(QString::fromUtf8("€ж"), Codepage::Cp852), QByteArray("??"));
}

TEST(TextCodec, FileDetection)
{
    struct Case {
        QByteArray bytes;
        Codepage cp;
        bool bom;
        QString text;
    } cases[] = {
        {QByteArray("\xEF\xBB\xBFk\xC5\x99"), Codepage::Utf8, true, QString::fromUtf8("kř")},
        // A second mark is text and is written back.
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFk"), Codepage::Utf8, true, QChar(0xFEFF) + QStringLiteral("k")},
        {QByteArray("k\xC5\x99"), Codepage::Utf8, false, QString::fromUtf8("kř")},
        {QByteArray("k\xF8"), Codepage::Windows1250, false, QString::fromUtf8("kř")},
        {QByteArray("\xEF\xBB\xBFk\xF8"), Codepage::Windows1250, true, QString::fromUtf8("kř")},
        {QByteArray("\xFF\xFEk\x00\x59\x01", 6), Codepage::Utf16LE, true, QString::fromUtf8("kř")},
    };
    for (const Case& c : cases) {
        const TextFileContent t = DecodeTextFile(c.bytes);
        EXPECT_EQ(t.codepage, c.cp);
        EXPECT_EQ(t.bom, c.bom);
        EXPECT_EQ(t.text, c.text);
        // Each file must be rebuilt byte for byte from what was detected, mark included.
        EXPECT_EQ(EncodeTextFile(t.text, t.codepage, t.bom), c.bytes);
    }
    // Plain Decode keeps the mark as a character; only DecodeTextFile removes it.
    EXPECT_EQ(Decode(QByteArray("\xEF\xBB\xBFk"), Codepage::Utf8), QChar(0xFEFF) + QStringLiteral("k"));
    EXPECT_FALSE(IsValidUtf8(QByteArray("\xC0\x80")));  // overlong
    EXPECT_FALSE(IsValidUtf8(QByteArray("\xE2\x82")));  // cut short
    EXPECT_TRUE(IsValidUtf8(QByteArray("plain")));
}
