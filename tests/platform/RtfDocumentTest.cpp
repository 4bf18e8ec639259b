// RTF documents as a reader sees them: texts come back unchanged through
// their escapes, settings hold until changed and land in the file's units,
// the font is Arial in the Central European set, saving replaces the file
// whole, and LibreOffice opens the result.
#include "platform/office/RtfDocument.h"

#include "platform/Exception.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/RtfReader.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QDir>

using lhp::office::RtfAlignment;
using lhp::office::RtfDocument;
using lhp::test::ReadRtf;

namespace {

// Each text is written as the fragment shown and read back unchanged.
TEST(RtfDocument, TextsComeBackThroughTheirEscapes)
{
    struct Case {
        const char* text;      // UTF-8
        const char* fragment;  // what the file holds
    };
    const Case cases[] = {
        {"Odd", "Odd"},
        {"č ř §", "\\'e8 \\'f8 \\'a7"},             // Windows-1250 bytes
        {"a\\b {c}", "a\\\\b \\{c\\}"},             // escaped specials
        {"1\t2", "1\\tab 2"},
        {"ñ", "\\u241?"},                           // not in code page 1250
        {"\xEF\xAC\x81", "\\u-1279?"},              // U+FB01: a negative 16-bit number
        {"Ukázkový lesní celek", "Uk\\'e1zkov\\'fd lesn\\'ed celek"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        RtfDocument d;
        d.AddLine(text);
        const QByteArray rtf = d.ToRtf();
        EXPECT_TRUE(rtf.contains(c.fragment)) << c.text << "\n" << rtf.constData();
        const auto back = ReadRtf(rtf);
        ASSERT_EQ(back.paragraphs.size(), 1u) << c.text;
        EXPECT_EQ(back.Text(0), text);
    }
}

TEST(RtfDocument, FontTableNamesArialInTheCentralEuropeanSet)
{
    RtfDocument d;
    d.AddLine(QStringLiteral("x"));
    const auto back = ReadRtf(d.ToRtf());
    ASSERT_EQ(back.fonts.size(), 1u);
    EXPECT_EQ(back.fonts[0].name, QStringLiteral("Arial"));
    EXPECT_EQ(back.fonts[0].charset, 238);
}

// Coloured runs name their colour in a colour table that the reader skips;
// a document without colours has no table; the font table names the font set.
TEST(RtfDocument, ColouredRunsAndTheChosenFont)
{
    RtfDocument plain;
    plain.AddLine(QStringLiteral("x"));
    EXPECT_FALSE(plain.ToRtf().contains("colortbl"));

    RtfDocument d;
    d.SetFontName(QStringLiteral("DejaVu Sans"));
    d.AddText(QStringLiteral("černá "));
    d.SetColor(0x0000FF);  // red
    d.AddText(QStringLiteral("červená"));
    d.EndParagraph();
    d.SetColor(0xFF0000);  // blue
    d.AddLine(QStringLiteral("modrá"));
    d.SetColor(0x0000FF);
    d.AddLine(QStringLiteral("zase červená"));
    const QByteArray rtf = d.ToRtf();
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"));
    EXPECT_TRUE(rtf.contains("\\cf1 \\'e8erven"));
    EXPECT_TRUE(rtf.contains("\\cf2 modr"));
    EXPECT_EQ(rtf.count("\\cf1 "), 2);
    const auto back = ReadRtf(rtf);
    ASSERT_EQ(back.fonts.size(), 1u);
    EXPECT_EQ(back.fonts[0].name, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(back.Lines(), QStringList({QString::fromUtf8("černá červená"), QString::fromUtf8("modrá"),
                                         QString::fromUtf8("zase červená")}));
}

// A setting holds for later paragraphs until it is changed; sizes and tab
// stops reach the file in half-points and twips; a paragraph may hold runs
// of different settings.
TEST(RtfDocument, SettingsHoldUntilChanged)
{
    RtfDocument d;
    d.SetAlignment(RtfAlignment::Centre);
    d.SetSize(14);
    d.SetBold(true);
    d.SetUnderline(true);
    d.AddLine(QStringLiteral("A"));
    d.SetUnderline(false);
    d.AddLine(QStringLiteral("B"));
    d.SetAlignment(RtfAlignment::Left);
    d.SetTabStops({10, 200, 390});
    d.SetSize(8);
    d.SetBold(false);
    d.EndParagraph();  // an empty line
    d.AddLine(QStringLiteral("\tC"));
    d.SetSize(14);
    d.SetBold(true);
    d.AddText(QStringLiteral("D"));
    d.SetSize(10);
    d.SetBold(false);
    d.AddText(QStringLiteral(" e"));
    d.EndParagraph();

    const QByteArray rtf = d.ToRtf();
    EXPECT_TRUE(rtf.contains("\\tx200\\tx4000\\tx7800"));
    EXPECT_TRUE(rtf.contains("\\fs28"));
    EXPECT_TRUE(rtf.contains("\\fs16"));
    const auto back = ReadRtf(rtf);
    ASSERT_EQ(back.paragraphs.size(), 5u);
    struct Expected {
        RtfAlignment alignment;
        std::vector<double> tabs;
        double size;
        bool bold, underline;
    };
    const Expected expected[] = {
        {RtfAlignment::Centre, {}, 14, true, true},
        {RtfAlignment::Centre, {}, 14, true, false},
        {RtfAlignment::Left, {10, 200, 390}, 8, false, false},
        {RtfAlignment::Left, {10, 200, 390}, 8, false, false},
        {RtfAlignment::Left, {10, 200, 390}, 14, true, false},
    };
    for (size_t i = 0; i < 5; ++i) {
        const auto& p = back.paragraphs[i];
        EXPECT_EQ(p.alignment, expected[i].alignment) << i;
        EXPECT_EQ(p.tabStops, expected[i].tabs) << i;
        const auto& r = p.runs.empty() ? p.end : p.runs.front();
        EXPECT_EQ(r.size, expected[i].size) << i;
        EXPECT_EQ(r.bold, expected[i].bold) << i;
        EXPECT_EQ(r.underline, expected[i].underline) << i;
    }
    EXPECT_TRUE(back.paragraphs[2].runs.empty());
    ASSERT_EQ(back.paragraphs[4].runs.size(), 2u);
    EXPECT_EQ(back.paragraphs[4].runs[1].text, QStringLiteral(" e"));
    EXPECT_EQ(back.paragraphs[4].runs[1].size, 10);
    EXPECT_FALSE(back.paragraphs[4].runs[1].bold);
}

// Clear empties the document but keeps the settings in force.
TEST(RtfDocument, ClearKeepsTheSettings)
{
    RtfDocument d;
    d.SetSize(8);
    d.AddLine(QStringLiteral("old"));
    d.AddText(QStringLiteral("open"));
    d.Clear();
    d.AddLine(QStringLiteral("new"));
    const auto back = ReadRtf(d.ToRtf());
    EXPECT_EQ(back.Lines(), QStringList{QStringLiteral("new")});
    EXPECT_EQ(back.paragraphs[0].runs[0].size, 8);
}

TEST(RtfDocument, SaveReplacesTheFileWholeOrRaises)
{
    lhp::test::TempDir dir;
    const QString soubor = dir.File(QStringLiteral("a.rtf"));
    RtfDocument d;
    for (int i = 0; i < 50; ++i)
        d.AddLine(QStringLiteral("a long line that makes the first file larger"));
    d.Save(soubor);
    d.Clear();
    d.AddLine(QStringLiteral("short"));
    d.Save(soubor);
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), d.ToRtf());

    // A folder that is a file: nothing can be written there.
    const QString spatne = soubor + QStringLiteral("/b.rtf");
    try {
        d.Save(spatne);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message.contains(spatne)) << e.Message.toStdString();
    }

    // Bytes the system refuses on the way (a full disk): it raises, and the
    // file keeps its bytes.
    const QByteArray pred = d.ToRtf();
    d.AddLine(QStringLiteral("more"));
    {
        const lhp::test::ScopedNoFileBytes nic;
        EXPECT_THROW(d.Save(soubor), EInOutError);
    }
    QFile g(soubor);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), pred);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.rtf")});
}

TEST(RtfDocument, LibreOfficeOpensIt)
{
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    lhp::test::TempDir dir;
    RtfDocument d;
    d.SetAlignment(RtfAlignment::Centre);
    d.SetSize(14);
    d.SetBold(true);
    d.AddLine(QString::fromUtf8("Zalesnění holin"));
    d.SetAlignment(RtfAlignment::Left);
    d.SetTabStops({10, 32});
    d.SetSize(8);
    d.AddLine(QString::fromUtf8("\tč\tř § ñ {}\\"));
    const QString soubor = dir.File(QStringLiteral("t.rtf"));
    d.Save(soubor);
    EXPECT_TRUE(lhp::test::ConvertsToPdf(soubor, dir.Path()));
}

}  // namespace
