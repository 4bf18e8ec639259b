// Keys compared with packed rows: a key value compares with a row's field
// exactly as a row packed with that value would, for every kind of field,
// nulls, narrow and wide texts and every text order. And texts read back
// from packed rows, and rows packed alike whatever order their fields were
// set in.
#include "platform/RowStore.h"
#include "platform/TextCodec.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

using lhp::Codepage;
using lhp::FieldType;
using lhp::RowBlock;
using lhp::RowLayout;
using lhp::TextOrder;

int Sign(int c)
{
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

struct Pripad {
    const char* co;
    FieldType typ;
    std::vector<QVariant> hodnoty;  // each against each, as a row and as a key
};

TEST(RowKey, AKeyComparesWithARowAsARowPackedWithIt)
{
    const QString cesky = QString::fromUtf8("čáp");
    const QString mimo = QString::fromUtf8("Ωmega");  // no single-byte code page here holds Ω
    const std::vector<Pripad> pripady{
        {"whole numbers", FieldType::Integer, {QVariant(), 0, -7, 7, 2147483647, QStringLiteral("12"), 3.6}},
        {"floating numbers", FieldType::Float, {QVariant(), 0.0, -1.5, 1.5, 2, QStringLiteral("2.25")}},
        {"logicals", FieldType::Boolean, {QVariant(), false, true, 0, 5}},
        {"dates", FieldType::Date,
         {QVariant(), QDate(2020, 1, 2), QDate(1899, 12, 30), QDateTime(QDate(2020, 1, 2), QTime(13, 0)),
          QDate()}},
        {"texts", FieldType::String,
         {QVariant(), QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("ab"), QStringLiteral("b"),
          cesky, QString::fromUtf8("Čáp"), QStringLiteral("cap"), mimo, mimo + cesky, QStringLiteral("z"), 12}},
    };
    const TextOrder poradi[] = {
        {TextOrder::Kind::CodeUnits, Codepage::Windows1250},
        {TextOrder::Kind::Bytes, Codepage::Windows1250},
        {TextOrder::Kind::Bytes, Codepage::Cp852},
        {TextOrder::Kind::Czech, Codepage::Windows1250},
    };
    const std::optional<Codepage> uzke[] = {std::nullopt, Codepage::Windows1250, Codepage::Cp852};
    for (const Pripad& p : pripady)
        for (const std::optional<Codepage>& u : uzke) {
            // The field compared sits between two others, so that its slot
            // and text are not the row's first.
            RowLayout layout;
            layout.Build({FieldType::String, p.typ, FieldType::String}, u);
            // One key value taken again and again, as a dataset's key is.
            RowLayout::KeyValue v;
            for (const TextOrder& o : poradi)
                for (const QVariant& radek : p.hodnoty)
                    for (const QVariant& klic : p.hodnoty) {
                        SCOPED_TRACE(testing::Message() << p.co << " narrow " << (u ? int(*u) : -1) << " order "
                                                        << int(o.kind) << "/" << int(o.codepage) << ": "
                                                        << radek.toString().toStdString() << " against "
                                                        << klic.toString().toStdString());
                        RowBlock* r = layout.Pack(1, {QStringLiteral("x"), radek, QStringLiteral("y")});
                        RowBlock* k = layout.Pack(0, {QVariant(), klic, QVariant()});
                        layout.SetKeyValue(v, 1, klic);
                        EXPECT_EQ(Sign(layout.CompareToKey(*r, 1, v, o)), Sign(layout.Compare(*r, *k, 1, o)));
                        RowLayout::Free(r);
                        RowLayout::Free(k);
                    }
        }
}

// Texts read back from rows are the texts packed, however often the same
// bytes come again: under another code page, as a longer or an empty text,
// or among more texts than a reader keeps decoded.
TEST(RowTexts, ReadBackAsPackedWhateverTheCodePageAndHowOftenTheyRecur)
{
    // The same byte in three single-byte code pages, read in turn.
    const Codepage stranky[] = {Codepage::Windows1250, Codepage::Cp852, Codepage::Latin1};
    const QByteArray bajty("\x8A\xE6k", 3);
    std::vector<RowLayout> layouty(std::size(stranky));
    std::vector<RowBlock*> radky;
    for (size_t i = 0; i < std::size(stranky); ++i) {
        layouty[i].Build({FieldType::String}, stranky[i]);
        lhp::RowBuilder b;
        b.Reset(layouty[i]);
        b.SetBytes(0, bajty.constData(), bajty.size(), stranky[i]);
        radky.push_back(layouty[i].Pack(1, b));
    }
    for (int kolo = 0; kolo < 3; ++kolo)
        for (size_t i = 0; i < std::size(stranky); ++i) {
            QString text;
            ASSERT_TRUE(layouty[i].TextValue(*radky[i], 0, text));
            EXPECT_EQ(text, lhp::Decode(bajty, stranky[i])) << int(stranky[i]) << " round " << kolo;
        }
    for (size_t i = 0; i < radky.size(); ++i)
        RowLayout::Free(radky[i]);

    // Narrow and wide rows; short, long and empty texts, more of them than
    // any table of decoded texts holds, read twice over.
    for (const std::optional<Codepage> u : {std::optional<Codepage>(Codepage::Windows1250), std::optional<Codepage>()}) {
        RowLayout layout;
        layout.Build({FieldType::String}, u);
        std::vector<QString> texty{QString(), QStringLiteral("SM"), QString(60, QLatin1Char('x')), QStringLiteral("Žluť")};
        for (int i = 0; i < 5000; ++i)
            texty.push_back(QString::number(i * 7919));
        std::vector<RowBlock*> bloky;
        for (const QString& t : texty)
            bloky.push_back(layout.Pack(1, {QVariant(t)}));
        for (int kolo = 0; kolo < 2; ++kolo)
            for (size_t i = 0; i < texty.size(); ++i) {
                QString text;
                ASSERT_TRUE(layout.TextValue(*bloky[i], 0, text));
                ASSERT_EQ(text, texty[i]) << "narrow " << u.has_value() << " text " << i << " round " << kolo;
            }
        for (RowBlock* b : bloky)
            RowLayout::Free(b);
    }
}

// A row packs to the same values however its builder was filled: fields set
// in any order, set again, set and then nulled, or after a reset from a row
// of another layout; with narrow and wide texts side by side (a wide text
// starts at an even offset).
TEST(RowTexts, ARowPacksAlikeWhateverOrderItsFieldsWereSetIn)
{
    const std::vector<FieldType> typy{FieldType::Integer, FieldType::String,   FieldType::Float,
                                      FieldType::String,  FieldType::Boolean,  FieldType::Date,
                                      FieldType::String,  FieldType::SmallInt, FieldType::String};
    const std::vector<QVariant> hodnoty{42,
                                        QStringLiteral("SMK"),
                                        2.5,
                                        QString::fromUtf8("Ω ježek"),  // wide in Windows-1250
                                        QVariant(),
                                        QDate(2024, 2, 29),
                                        QString::fromUtf8("čáp"),
                                        QVariant(),
                                        QString::fromUtf8("日")};
    const auto nastav = [&](lhp::RowBuilder& b, int i) {
        const QVariant& v = hodnoty[size_t(i)];
        if (!v.isValid())
            b.SetNull(i);
        else if (v.typeId() == QMetaType::QString)
            b.SetOwnedText(i, v.toString());
        else
            b.SetVariant(i, v);
    };
    for (const std::optional<Codepage> u : {std::optional<Codepage>(Codepage::Windows1250), std::optional<Codepage>()}) {
        SCOPED_TRACE(u ? "narrow" : "wide");
        RowLayout layout;
        layout.Build(typy, u);
        RowLayout sirsi;
        sirsi.Build(std::vector<FieldType>(20, FieldType::String), u);
        const int n = int(typy.size());
        const std::vector<std::function<void(lhp::RowBuilder&)>> plneni{
            [&](lhp::RowBuilder& b) {
                for (int i = n - 1; i >= 0; --i)
                    nastav(b, i);
            },
            [&](lhp::RowBuilder& b) {
                // Every field set to something else first, then as wanted.
                for (int i = 0; i < n; ++i)
                    b.SetOwnedText(i, QStringLiteral("xyz"));
                for (int i : {3, 0, 8, 1, 6, 2, 5, 7, 4})
                    nastav(b, i);
            },
            [&](lhp::RowBuilder& b) {
                for (int i = 0; i < n; ++i)
                    nastav(b, i);
                b.SetOwnedText(1, QStringLiteral("pryč"));
                b.SetNull(1);
                nastav(b, 1);
            },
        };
        std::vector<QVariant> ocekavane;
        RowBlock* vzor = layout.Pack(1, hodnoty);
        layout.Unpack(*vzor, ocekavane);
        ASSERT_EQ(ocekavane[3].toString(), QString::fromUtf8("Ω ježek"));
        ASSERT_TRUE(layout.IsNull(*vzor, 4));
        lhp::RowBuilder b;
        for (size_t k = 0; k < plneni.size(); ++k) {
            // A row of a wider layout, every field set, before each.
            b.Reset(sirsi);
            for (int i = 0; i < 20; ++i)
                b.SetOwnedText(i, QString(i + 1, QLatin1Char('w')));
            RowLayout::Free(sirsi.Pack(1, b));
            b.Reset(layout);
            plneni[k](b);
            RowBlock* radek = layout.Pack(1, b);
            std::vector<QVariant> hodnotyRadku;
            layout.Unpack(*radek, hodnotyRadku);
            EXPECT_EQ(hodnotyRadku, ocekavane) << "filling " << k;
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(layout.IsNull(*radek, i), layout.IsNull(*vzor, i)) << "filling " << k << " field " << i;
                EXPECT_EQ(layout.Compare(*radek, *vzor, i, TextOrder{}), 0) << "filling " << k << " field " << i;
            }
            RowLayout::Free(radek);
        }
        RowLayout::Free(vzor);
    }
}

}  // namespace
