// The elements' own Save and Load of the older object-file form, over a value
// stream kept in memory.
#include <gtest/gtest.h>

#include "framework/ValueStream.h"
#include "platform/UserInteraction.h"
#include "tests/framework/SampleClasses.h"

#include <QVariant>

namespace {

// Values as written: integers, texts, floats, raw bytes and the two list
// markers ("[" and "]").
struct MemoryStream : TWriter, TReader {
    // Holds values in writing order; position is the index of the next value to read.
    QVariantList values;
    int position = 0;

    void WriteInteger(int32_t v) override { values << v; }
    // The "s:" prefix marks texts so they stay apart from integers. ReadString drops those two
    // characters again.
    void WriteString(const QString& v) override { values << QVariant(QStringLiteral("s:") + v); }
    void WriteFloat(long double v) override { values << static_cast<double>(v); }
    void WriteRaw(const char* data, int size) override { values << QByteArray(data, size); }
    void WriteListBegin() override { values << QVariant(QStringLiteral("[")); }
    void WriteListEnd() override { values << QVariant(QStringLiteral("]")); }

    int32_t ReadInteger() override { return values.at(position++).toInt(); }
    QString ReadString() override { return values.at(position++).toString().mid(2); }
    long double ReadFloat() override { return values.at(position++).toDouble(); }
    QByteArray ReadRaw(int64_t size) override
    {
        const QByteArray raw = values.at(position++).toByteArray();
        // Checks that the reader asks for as many bytes as were written.
        EXPECT_EQ(raw.size(), size);
        return raw;
    }
    void ReadListBegin() override { EXPECT_EQ(values.at(position++).toString(), "["); }
    void ReadListEnd() override { EXPECT_EQ(values.at(position++).toString(), "]"); }
    // Peeks without advancing, so ReadListEnd still consumes the "]".
    bool EndOfList() override { return values.at(position).toString() == "]"; }
};

}  // namespace

TEST(StreamForm, NamedEntityWritesItsChildrenByIdAndReadsThemBack)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    root->SetName("Koren");
    // IDs are set by hand because saved forms refer to other elements by ID.
    root->FID = 2;
    auto* a = new TNameElement;
    a->SetName("A");
    a->FID = 0;
    auto* b = new TElement;
    b->FID = 1;
    root->AddElement(a);
    root->AddElement(b);

    MemoryStream stream;
    a->Save(stream);
    b->Save(stream);
    root->Save(stream);
    TElement::SaveElement(a, stream);
    TElement::SaveElement(nullptr, stream);
    // Each Save writes the class name and the ID. TNameElement adds its name; TOwnerEntity adds
    // its child IDs in brackets and then its name. SaveElement writes only the ID, or -1 for null.
    const QVariantList expected = {"s:TNameElement", 0, "s:A", "s:TElement", 1,
                                   "s:TOwnerEntity", 2, "[", 0, 1, "]", "s:Koren", 0, -1};
    EXPECT_EQ(stream.values, expected);

    // Reading: the class name has been taken by the reader already.
    Owned<TQuickEntity> index(new TQuickEntity);
    Owned<TOwnerEntity> loaded(new TOwnerEntity);
    Owned<TNameElement> la(new TNameElement);
    Owned<TElement> lb(new TElement);
    // Each position skips a class name: 1 follows "s:TNameElement", 4 is b's ID and 6 is the
    // root's ID.
    stream.position = 1;
    la->Load(stream, index.get());
    // Each element goes into the index before the root is loaded, so the child IDs 0 and 1 can be
    // resolved.
    index->AddElement(la.get());
    stream.position = 4;
    lb->Load(stream, index.get());
    index->AddElement(lb.get());
    stream.position = 6;
    loaded->Load(stream, index.get());
    EXPECT_EQ(la->GetName(), "A");
    EXPECT_EQ(loaded->GetName(), "Koren");
    EXPECT_EQ(loaded->FID, 2);
    ASSERT_EQ(loaded->GetCount(), 2);
    EXPECT_EQ(loaded->Get(0), la.get());
    EXPECT_EQ(la->GetOwnersCount(), 0);  // TNameElement keeps no owners
    // After the root's load the position is 12. The ID 0 there resolves to la, and the -1 after it
    // to null.
    EXPECT_EQ(TElement::LoadElement(stream, index.get()), la.get());
    EXPECT_EQ(TElement::LoadElement(stream, index.get()), nullptr);
    // The test owns the loaded elements; a quick list would free those that
    // keep no owners.
    loaded->Clear();
    index->Clear();
}

TEST(OwnerEntityChecks, DamagedOwnerEntriesAreReported)
{
    lhp::ScopedRecordingUI ui;
    auto* e = new TOwnerEntity;
    e->SetName("Poskozeny");
    // Makes owner slot 0 an empty entry; both messages below come from it.
    e->PutOwner(0, nullptr);
    EXPECT_EQ(e->GetOwnerEntity(0), nullptr);
    e->Free();
    EXPECT_EQ(ui->Messages(),
              (QStringList{"TOwnerEntity(Poskozeny).GetOwner: Objekt vlastníka je prázdný",
                           "TOwnerEntity.Destroy: Špatný vlastník"}));
}

namespace {
class TSpatne : public TOwnerEntity {
    LHP_CLASS(TSpatne, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        // A Double property bound to an int32_t field.
        p.Add("Cislo", TypeInfos::Double).Field<&TSpatne::FCele>();
    }
    int32_t FCele = 0;
};
LHP_IMPLEMENT_CLASS(TSpatne, TOwnerEntity, "StreamFormTest", &TSpatne::DeclareProperties)
}  // namespace

TEST(PropertyTable, AccessorThatDoesNotFitItsKindIsRefused)
{
    // The test expects the mismatch to be reported as EPropertyDeclaration when the table is asked
    // for.
    EXPECT_THROW(TSpatne::StaticClass()->Properties(), EPropertyDeclaration);
}
