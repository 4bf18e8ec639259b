// Keys compared with packed rows: a key value compares with a row's field
// exactly as a row packed with that value would, for every kind of field,
// nulls, narrow and wide texts and every text order.
#include "platform/RowStore.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include <cstdlib>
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

}  // namespace
