// Geometry elements in object files: the stored properties of the current
// form and the elements' own data of the older "TPF0" form, written by the
// program's writers and read back, and one older stream laid out by hand.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "framework/ValueCoding.h"
#include "graphics/G_elems.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValueStreamBytes.h"

namespace {

using lhp::test::TempDir;
using lhp::test::ValueStreamBytes;

// The loaded root, which the caller owns.
TElement* Load(const QString& file)
{
    Owned<TLoad> loader(TLoad::CreateAll(file));
    loader->DoIt();
    return loader->FOutput;
}

void Save(TElement* root, const QString& file, bool oldForm)
{
    if (oldForm) {
        root->ResetID();
        Owned<TSaver> saver(TSaver::CreateAll(file));
        saver->SetInput(root);
        saver->DoIt();
    } else {
        Owned<TSave> saver(TSave::CreateAll(file));
        saver->SetInput(root);
        saver->DoIt();
    }
}

// "Name=text" of every property that the current form stores.
QStringList StoredTexts(TElement* e)
{
    QStringList texts{e->ClassName()};
    for (const PropertyDescriptor* d : e->ClassType()->Properties())
        if (d->IsStoredOn(e) && d->HasReader() && d->HasWriter())
            texts << d->Name + QLatin1Char('=') + PropertyStringByInfo(e, d);
    return texts;
}

template <class T>
T* Add(TEntity* owner, T* element)
{
    owner->AddElement(element);
    return element;
}

// A tree with an element of each class and values in every stored property.
Owned<TRectEntity> Tree()
{
    Owned<TRectEntity> root(new TRectEntity);
    root->SetName(QStringLiteral("Koren"));
    root->SetByDoubleRect({0.5, -2, 10.25, 3});
    root->SetIndex(4);
    root->SetRefPosition(9);

    auto* c3 = Add(root.get(), new T3DCoordinate);
    c3->SetX(1.25);
    c3->SetY(-3);
    c3->SetZ(7.5);
    c3->FCS = 2;
    auto* c2 = Add(root.get(), new T2DCoordinate);
    c2->SetX(3);
    c2->SetY(4);
    Add(root.get(), TRectangle::CreateDoubleRect({1, 2, 3, 4}));

    auto* draw = Add(root.get(), new TDrawRectangle);
    draw->SetByDoubleRect({0, 0, 6, 2});
    draw->FPenWidth = 0.5;
    draw->FPenColor = 0x0000FF;
    draw->FPenStyle = psDash;
    draw->FBrushColor = 0x00FF00;
    draw->FBrushStyle = bsCross;

    auto* text = Add(root.get(), new TText);
    text->SetByDoubleRect({0, 0, 8, 2});
    text->SetRefPosition(5);
    text->FText = QStringLiteral("Lesní úsek");
    text->FOrientation = 45;
    text->FColor = 0x123456;
    text->FFontName = QStringLiteral("Arial");
    text->FFontStyle = (1u << fsBold) | (1u << fsItalic);
    text->FCharSet = 238;

    auto* path = Add(root.get(), new TPathRectInfoElement);
    path->SetByDoubleRect({-1, -1, 1, 1});
    path->FPath = QStringLiteral("mapy/1.kru");
    path->FaTime = 44260.5;
    path->FCheckSum = 123.5;
    path->FA = path->FT = true;

    Add(root.get(), new TSelectedElement);
    return root;
}

}  // namespace

TEST(GeometryObjectFile, StoredPropertiesRebuildEveryElement)
{
    TempDir dir;
    auto root = Tree();
    Save(root.get(), dir.File("geometrie.kru"), false);
    Owned<TElement> loaded(Load(dir.File("geometrie.kru")));
    auto* copy = dynamic_cast<TRectEntity*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(StoredTexts(copy), StoredTexts(root.get()));
    ASSERT_EQ(copy->GetCount(), root->GetCount());
    for (int32_t i = 0; i < root->GetCount(); ++i)
        EXPECT_EQ(StoredTexts(copy->Get(i)), StoredTexts(root->Get(i))) << i;

    // The rectangle and its reference point come back exactly.
    for (const char* name : {"MinX", "MinY", "Width", "Height", "AbsRefX", "AbsRefY", "MaxX", "MaxY"})
        EXPECT_EQ(copy->GetPropertyStringByName(name), root->GetPropertyStringByName(name)) << name;
    EXPECT_EQ(copy->GetRefPosition(), 9);
    EXPECT_EQ(dynamic_cast<TText*>(copy->Get(4))->GetRefPosition(), 5);
}

TEST(GeometryObjectFile, AZeroExtentIsStoredAsOneHundredThousandth)
{
    TempDir dir;
    Owned<TRectEntity> point(new TRectEntity);
    point->GetRect()->UpdateByXY(3, 4);
    Save(point.get(), dir.File("bod.kru"), false);
    Owned<TElement> loaded(Load(dir.File("bod.kru")));
    auto* copy = dynamic_cast<TRectEntity*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetMinX(), 3);
    EXPECT_EQ(copy->GetMinY(), 4);
    EXPECT_DOUBLE_EQ(copy->GetMaxX(), 3.00001);
    EXPECT_DOUBLE_EQ(copy->GetMaxY(), 4.00001);
    EXPECT_EQ(copy->GetX(), 3);
    EXPECT_EQ(copy->GetY(), 4);
}

TEST(GeometryObjectFile, OlderFormCarriesTheElementsOwnData)
{
    TempDir dir;
    auto root = Tree();
    Save(root.get(), dir.File("stary.kru"), true);
    Owned<TElement> loaded(Load(dir.File("stary.kru")));
    auto* copy = dynamic_cast<TRectEntity*>(loaded.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Koren");
    EXPECT_EQ(copy->GetRect()->GetDoubleRect(), root->GetRect()->GetDoubleRect());
    ASSERT_EQ(copy->GetCount(), root->GetCount());
    auto* c3 = dynamic_cast<T3DCoordinate*>(copy->Get(0));
    ASSERT_TRUE(c3);
    EXPECT_EQ((std::vector<double>{c3->GetX(), c3->GetY(), c3->GetZ()}), (std::vector<double>{1.25, -3, 7.5}));
    EXPECT_EQ(c3->FCS, 2);
    auto* rect = dynamic_cast<TRectangle*>(copy->Get(2));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->GetDoubleRect(), (TDoubleRect{1, 2, 3, 4}));
    auto* text = dynamic_cast<TText*>(copy->Get(4));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->FText, "Lesní úsek");
    EXPECT_EQ(text->FOrientation, 45);
    EXPECT_EQ(text->GetRect()->GetDoubleRect(), (TDoubleRect{-4, -1, 4, 1}));
    // The older form holds no drawing attributes, times or flags.
    EXPECT_EQ(dynamic_cast<TDrawRectangle*>(copy->Get(3))->FPenStyle, psSolid);
    EXPECT_FALSE(dynamic_cast<TPathRectInfoElement*>(copy->Get(5))->FA);
}

namespace {

// An older stream laid out by hand: a 2D and a 3D coordinate, a rectangle,
// and a text holding the three.
ValueStreamBytes HandMadeStream()
{
    ValueStreamBytes b;
    b.Raw("TPF0").List();
    b.Str("T2DCoordinate").Int(0).Int(5).RawDouble(1.5).RawDouble(-2.25);
    b.Str("T3DCoordinate").Int(1).Int(0).RawDouble(3).RawDouble(4).Extended(12.5);
    b.Str("TRectangle").Int(2).Extended(0).Extended(1).Extended(2).Extended(3);
    b.Str("TText").Int(3).List().Int(0).Int(1).Int(2).End().Str("Popis");
    b.Extended(-20).Extended(10).Extended(0).Extended(15);      // bounds
    b.Utf8(QStringLiteral("Lesní")).Extended(90).Extended(5);    // text, orientation, height
    b.End();
    return b;
}

}  // namespace

TEST(GeometryObjectFile, HandMadeOlderStream)
{
    TempDir dir;
    const QByteArray bytes = HandMadeStream().Bytes();
    Owned<TElement> loaded(Load(dir.Write("rucni.kru", bytes)));
    auto* text = dynamic_cast<TText*>(loaded.get());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetName(), "Popis");
    EXPECT_EQ(text->FText, "Lesní");
    EXPECT_EQ(text->FOrientation, 90);
    EXPECT_EQ(text->GetRect()->GetDoubleRect(), (TDoubleRect{-20, 10, 0, 15}));
    EXPECT_EQ(text->GetY(), 10);  // the reference point keeps its place on the bottom edge
    ASSERT_EQ(text->GetCount(), 3);
    auto* c2 = dynamic_cast<T2DCoordinate*>(text->Get(0));
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->FCS, 5);
    EXPECT_EQ(c2->GetX(), 1.5);
    EXPECT_EQ(c2->GetY(), -2.25);
    auto* c3 = dynamic_cast<T3DCoordinate*>(text->Get(1));
    ASSERT_TRUE(c3);
    EXPECT_EQ(c3->GetZ(), 12.5);
    EXPECT_EQ(dynamic_cast<TRectangle*>(text->Get(2))->GetDoubleRect(), (TDoubleRect{0, 1, 2, 3}));

    // The older writer gives the same bytes back.
    Save(text, dir.File("kopie.kru"), true);
    EXPECT_EQ(dir.Read("kopie.kru").toHex(' '), bytes.toHex(' '));
}

TEST(GeometryObjectFile, ATruncatedStreamFailsAsTheReaderSays)
{
    TempDir dir;
    const QByteArray whole = HandMadeStream().Bytes();
    // Cut inside the raw bytes of the first coordinate, and inside the text's
    // height.
    for (const qsizetype keep : {qsizetype{25}, whole.size() - 4}) {
        lhp::ScopedRecordingUI ui;
        Owned<TLoader> loader(TLoader::CreateAll(dir.Write("kratky.kru", whole.left(keep))));
        loader->DoIt();
        EXPECT_EQ(loader->FOutput, nullptr) << keep;
        ASSERT_EQ(ui->Messages().size(), 1) << keep;
        EXPECT_TRUE(ui->Messages().front().startsWith("Chyba při čtení elementu: ")) << keep;
    }

    // The current form stops at the damage with the stream's read error.
    auto root = Tree();
    Save(root.get(), dir.File("cely.kru"), false);
    const QByteArray saved = dir.Read("cely.kru");
    const QString cut = dir.Write("pul.kru", saved.left(saved.size() / 2));
    EXPECT_THROW((void)Owned<TElement>(Load(cut)), EReadError);
}
