// Object files: the value encoding, the exact bytes the writer produces, round
// trips of element trees, tolerance of class changes, damaged files and the
// older "TPF0" form.
#include <gtest/gtest.h>

#include <functional>

#include "framework/Recursors.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "framework/ValueCoding.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"
#include "tests/framework/SampleClasses.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tests/support/ValueStreamBytes.h"

#include <QBuffer>
#include <QDir>

using lhp::AppMessage;
using lhp::AppMessageQueue;
using lhp::test::TempDir;
using lhp::test::ValueStreamBytes;

namespace {

// Collects the texts of the code-8 reports posted while it lives.
class Reports {
public:
    Reports()
    {
        // Emptying the queue before the observer is set keeps messages left by earlier steps out
        // of texts.
        AppMessageQueue::Instance().Drain();
        AppMessageQueue::Instance().SetObserver([this](const AppMessage& m, bool) {
            // lParam carries a TKruvoMessage pointer. The dynamic_cast gives null for progress and
            // other non-text messages, and the null check skips them.
            auto* t = dynamic_cast<TKruvoTextMessage*>(static_cast<TKruvoMessage*>(m.lParam));
            if (t && t->FMessage == tm_TextReport)
                texts << t->FMessageText;
        });
    }
    ~Reports()
    {
        // Messages still queued are delivered while the observer and this object are alive. The
        // observer is then removed because its lambda captures this and would otherwise run on a
        // destroyed object.
        AppMessageQueue::Instance().Drain();
        AppMessageQueue::Instance().SetObserver(nullptr);
    }
    QStringList texts;
};

// Runs one whole save of root into file, and the saver is freed when this returns. With noGandalf
// true the writer leaves out the closing TYouShallNotPass record, as
// LoneElementIsWrittenByteForByte shows byte by byte.
void Save(TElement* root, const QString& file, bool noGandalf = false)
{
    Owned<TSave> saver(TSave::CreateAll(file));
    saver->SetNoGandalf(noGandalf);
    saver->SetInput(root);
    saver->DoIt();
}

// The loaded root, which the caller owns.
TElement* Load(const QString& file)
{
    // Errors of the load come out of DoIt as exceptions, so on failure nothing is returned and
    // Owned frees the loader.
    Owned<TLoad> loader(TLoad::CreateAll(file));
    loader->DoIt();
    // The loader is freed on return but FOutput is handed on. Callers wrap it in Owned, or expect
    // null where the loader shows a message instead of throwing.
    return loader->FOutput;
}

// Returns the exact bytes a writer produces for one test's calls, using an in-memory buffer
// instead of a file.
QByteArray Written(const std::function<void(TValueWriter&)>& write)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer keeps up to 4096 bytes before passing them on. The inner scope ends the
        // writer's life before buffer.data() is read.
        TValueWriter writer(&buffer, 4096);
        write(writer);
        // Pushes the buffered bytes into the QBuffer before it is read; the encoding tests' values
        // are far shorter than the writer's buffer.
        writer.FlushBuffer();
    }
    return buffer.data();
}

QByteArray FromHex(const char* hex)
{
    // Spaces are removed first, so tests can write bytes in readable groups such as "03 80 00".
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Abstract, so the loader cannot make an element of it.
class TAbstraktni : public TOwnerEntity {
    LHP_CLASS(TAbstraktni, TOwnerEntity)
public:
    virtual void Nic() = 0;
};
// nullptr in the last place means the class declares no properties of its own, unlike TVadny
// below, which passes its DeclareProperties.
LHP_IMPLEMENT_CLASS(TAbstraktni, TOwnerEntity, "ObjectFileTest", nullptr)

// An element whose stored property cannot be read: saving it fails midway.
class TVadny : public TOwnerEntity {
    LHP_CLASS(TVadny, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        // Hodnota is declared readable and writable, so the saver calls the getter when it writes
        // the element's values, and the throw below stops the save.
        p.Add("Hodnota", TypeInfos::Integer).Read<&TVadny::GetHodnota>().Write<&TVadny::SetHodnota>();
    }
    // The Exception thrown here propagates out of Save; FailedSaveKeepsThePreviousFile relies on
    // it to check that the old file survives.
    int32_t GetHodnota() { throw Exception(QStringLiteral("nelze číst")); }
    // The setter ignores its value: only the failing read matters to the tests.
    void SetHodnota(int32_t) {}
};
LHP_IMPLEMENT_CLASS(TVadny, TOwnerEntity, "ObjectFileTest", &TVadny::DeclareProperties)

// Not registered: the saver registers it when it meets it.
class TNeregistrovana : public TOwnerEntity {
    // Left out of RegisterObjectFileTestClasses, so
    // UnregisteredClassIsReportedRegisteredAndWritten can check that it starts missing from the
    // registry.
    LHP_CLASS(TNeregistrovana, TOwnerEntity)
};
LHP_IMPLEMENT_CLASS(TNeregistrovana, TOwnerEntity, "ObjectFileTest", nullptr)

}  // namespace

// Adds the sample and test classes to the program-wide registry that the loader looks up by class
// name. A file record whose class is not found loads as a TOwnerEntity, as
// UnknownClassLoadsAsOwnerEntityWithItsChildren shows.
void RegisterObjectFileTestClasses()
{
    RegisterKruvoClass(TVzorek::StaticClass());
    RegisterKruvoClass(TPotomek::StaticClass());
    RegisterKruvoClass(TAbstraktni::StaticClass());
    RegisterKruvoClass(TVadny::StaticClass());
    RegisterKruvoClass(TA::StaticClass());
    RegisterKruvoClass(TB::StaticClass());
    RegisterKruvoClass(TC::StaticClass());
}

namespace {

// Each test gets its own temporary directory. TearDown empties the message queue, so reports one
// test left behind are not seen by the next test's observer.
class ObjectFileTest : public ::testing::Test {
protected:
    void TearDown() override { AppMessageQueue::Instance().Drain(); }
    TempDir dir;
};

}  // namespace

// ---- the value encoding ----

TEST(ValueEncoding, IntegersTextsAndFloatsAsTheFormatGivesThem)
{
    // 300 exceeds the one-byte length of tag 06, so this text takes tag 0C with a four-byte
    // little-endian length: 300 = 0x012C gives 2C 01 00 00.
    const QString letters300(300, QLatin1Char('x'));
    struct Case {
        const char* what;
        std::function<void(TValueWriter&)> write;
        QByteArray bytes;
    };
    // Integers use the smallest signed width that holds them: 127 and -128 fit tag 02 (one byte),
    // 128 needs tag 03 (80 00), -129 is 0xFF7F written 7F FF, and 40000 = 0x9C40 needs tag 04.
    // ASCII texts use 06 with a byte length. "č" and the empty QString use 12 with a four-byte
    // count of UTF-16 units (U+010D as 0D 01), and "áb" uses 14 with its three UTF-8 bytes. -2.5
    // is -1.25 × 2^1: the significand starts A0, and exponent 16383 + 1 = 0x4000 plus the sign bit
    // gives 00 C0.
    const std::vector<Case> cases = {
        {"0", [](TValueWriter& w) { w.WriteInteger(0); }, FromHex("02 00")},
        {"127", [](TValueWriter& w) { w.WriteInteger(127); }, FromHex("02 7F")},
        {"-128", [](TValueWriter& w) { w.WriteInteger(-128); }, FromHex("02 80")},
        {"128", [](TValueWriter& w) { w.WriteInteger(128); }, FromHex("03 80 00")},
        {"-129", [](TValueWriter& w) { w.WriteInteger(-129); }, FromHex("03 7F FF")},
        {"40000", [](TValueWriter& w) { w.WriteInteger(40000); }, FromHex("04 40 9C 00 00")},
        {"-40000", [](TValueWriter& w) { w.WriteInteger(-40000); }, FromHex("04 C0 63 FF FF")},
        {"abc", [](TValueWriter& w) { w.WriteString("abc"); }, FromHex("06 03 61 62 63")},
        {"č", [](TValueWriter& w) { w.WriteString(QStringLiteral("č")); }, FromHex("12 01 00 00 00 0D 01")},
        {"áb", [](TValueWriter& w) { w.WriteString(QStringLiteral("áb")); }, FromHex("14 03 00 00 00 C3 A1 62")},
        {"empty", [](TValueWriter& w) { w.WriteString(QString()); }, FromHex("12 00 00 00 00")},
        {"300 letters", [&](TValueWriter& w) { w.WriteString(letters300); },
         FromHex("0C 2C 01 00 00") + letters300.toLatin1()},
        // Significand with its leading bit (8 bytes), then sign and exponent
        // biased by 16383 (2 bytes).
        {"1.0", [](TValueWriter& w) { w.WriteFloat(1.0L); }, FromHex("05 00 00 00 00 00 00 00 80 FF 3F")},
        {"-2.5", [](TValueWriter& w) { w.WriteFloat(-2.5L); }, FromHex("05 00 00 00 00 00 00 00 A0 00 C0")},
        {"0.0", [](TValueWriter& w) { w.WriteFloat(0.0L); }, FromHex("05 00 00 00 00 00 00 00 00 00 00")},
        // The double 0.1 (significand 1.999999999999999A hex) widened.
        {"0.1", [](TValueWriter& w) { w.WriteFloat(0.1); }, FromHex("05 00 D0 CC CC CC CC CC CC FB 3F")},
        {"zero char", [](TValueWriter& w) { w.WriteChar(QChar(0)); }, FromHex("06 01 00")},
        {"list", [](TValueWriter& w) { w.WriteListBegin(); w.WriteListEnd(); }, FromHex("01 00")},
    };
    // Comparing hex strings makes a failing case print both byte sequences, labelled with its
    // name.
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.write).toHex(' '), c.bytes.toHex(' ')) << c.what;
}

TEST(ValueEncoding, ReaderAcceptsEveryTagTheFormatAllows)
{
    // One stream holds each tag the reader must accept, and the reads below take them back in
    // order.
    ValueStreamBytes b;
    b.Str("abc").LStr("def").WStr(QStringLiteral("čř")).Utf8(QStringLiteral("áb"));
    b.Hex("05 00 00 00 00 00 00 00 A0 00 C0");  // -2.5 extended
    // Tag 13 carries an 8-byte integer. ReadFloat accepts it, Double's encoding and the plain
    // integer tags, widening each to long double, so 5 and -7 come back as 5.0 and -7.0.
    b.Double(0.25).Hex("13 05 00 00 00 00 00 00 00").Int(-7).Int(40000);
    b.Hex("06 01 9A");  // one byte in the single-byte code page: "š"
    TValueReader r(b.Bytes());
    EXPECT_EQ(r.ReadString(), "abc");
    EXPECT_EQ(r.ReadString(), "def");
    EXPECT_EQ(r.ReadString(), QStringLiteral("čř"));
    EXPECT_EQ(r.ReadString(), QStringLiteral("áb"));
    EXPECT_EQ(r.ReadFloat(), -2.5L);
    EXPECT_EQ(r.ReadFloat(), 0.25L);
    EXPECT_EQ(r.ReadFloat(), 5.0L);
    EXPECT_EQ(r.ReadFloat(), -7.0L);
    EXPECT_EQ(r.ReadInteger(), 40000);
    EXPECT_EQ(r.ReadChar(), QChar(u'š'));
    // Position equal to Size shows that each read consumed exactly its value's bytes and left
    // nothing behind.
    EXPECT_EQ(r.Position(), r.Size());
}

TEST(ValueEncoding, ExtendedFloatsRoundTripExactly)
{
    // EncodeExtended fills the 10-byte layout shown in the encoding test. The values include zero
    // and magnitudes far outside the double range, and each must decode to an equal long double.
    for (long double v : {1.0L, -1.0L, 0.1L, 1e300L, -3.141592653589793238L, 1e-4000L, 1e4000L, 0.0L}) {
        unsigned char bytes[10];
        EncodeExtended(v, bytes);
        EXPECT_EQ(DecodeExtended(bytes), v);
    }
}

TEST(ValueEncoding, DamagedValuesRaiseReadErrors)
{
    struct Case {
        const char* hex;
        std::function<void(TValueReader&)> read;
        const char* message;
    };
    // There are two kinds of failure. Fewer bytes than a tag announces gives "Stream read error":
    // 03 with one byte, 06 promising 5 bytes with 2 left, 14 promising 2 UTF-8 bytes with 1 left,
    // a float cut to 3 bytes. A whole value whose tag the call does not accept gives "Invalid
    // property value": a text read as an integer, an 8-byte integer for ReadInteger, a two-letter
    // text for ReadChar, 00 for ReadListBegin.
    const std::vector<Case> cases = {
        {"", [](TValueReader& r) { r.ReadInteger(); }, "Stream read error"},
        {"03 01", [](TValueReader& r) { r.ReadInteger(); }, "Stream read error"},
        {"06 05 61 62", [](TValueReader& r) { r.ReadString(); }, "Stream read error"},
        // A length far beyond the bytes left is refused before anything is read.
        {"0C FF FF FF 7F 61", [](TValueReader& r) { r.ReadString(); }, "Stream read error"},
        {"12 FF FF FF FF 61 00", [](TValueReader& r) { r.ReadString(); }, "Stream read error"},
        {"14 02 00 00 00 C3", [](TValueReader& r) { r.ReadString(); }, "Stream read error"},
        {"05 00 00 00", [](TValueReader& r) { r.ReadFloat(); }, "Stream read error"},
        {"06 01 61", [](TValueReader& r) { r.ReadInteger(); }, "Invalid property value"},
        {"13 00 00 00 00 00 00 00 00", [](TValueReader& r) { r.ReadInteger(); }, "Invalid property value"},
        {"02 01", [](TValueReader& r) { r.ReadString(); }, "Invalid property value"},
        {"06 02 61 62", [](TValueReader& r) { r.ReadChar(); }, "Invalid property value"},
        {"00", [](TValueReader& r) { r.ReadListBegin(); }, "Invalid property value"},
        {"01", [](TValueReader& r) { r.ReadListEnd(); }, "Invalid property value"},
        {"", [](TValueReader& r) { r.EndOfList(); }, "Stream read error"},
    };
    // Each case gets a fresh reader. A read that returns normally counts as a failure, and an
    // exception of any other type escapes and fails the test.
    for (const Case& c : cases) {
        TValueReader r(FromHex(c.hex));
        try {
            c.read(r);
            ADD_FAILURE() << c.hex << ": no error";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message, c.message) << c.hex;
        }
    }
}

// ---- exact bytes of the writer ----

TEST_F(ObjectFileTest, LoneElementIsWrittenByteForByte)
{
    const QString file = dir.File("osamely.kru");
    Owned<TElement> element(new TElement);
    // Set up before saving so that any report the writer posts is captured; a plain element should
    // produce none.
    Reports reports;
    Save(element.get(), file);

    // TElement's published properties: ID (integer), Name (string, written
    // as kind 10), OwnersCount, Size, WholeSize (integers), _ClassName
    // (string). None is stored for a plain element, so the record is empty.
    const char* classProperties =
        "06 02 49 44 02 01"                                    // "ID" kind 1
        "06 04 4E 61 6D 65 02 0A"                              // "Name" kind 10
        "06 0B 4F 77 6E 65 72 73 43 6F 75 6E 74 02 01"         // "OwnersCount" kind 1
        "06 04 53 69 7A 65 02 01"                              // "Size" kind 1
        "06 09 57 68 6F 6C 65 53 69 7A 65 02 01"               // "WholeSize" kind 1
        "06 0A 5F 43 6C 61 73 73 4E 61 6D 65 02 0A";           // "_ClassName" kind 10
    // The expected file is the magic and three header texts, then a record list (tag 01) of class
    // and element records. A class record starts with the integer -1 (02 FF), then gives the class
    // name, its index and a list of name/kind pairs closed by 00. An element record gives its
    // class index, its element index, a list of property values and a child count.
    QByteArray body;
    body += FromHex("4B 52 55 30");                                        // magic "KRU0"
    body += FromHex("06 07 4B 41 50 52 4F 55 4E");                         // "KAPROUN"
    body += FromHex("06 09 31 2E 30 31 20 42 45 54 41");                   // "1.01 BETA"
    body += FromHex("06 0A 4E 6F 20 63 6F 6D 6D 65 6E 74");                // "No comment"
    body += FromHex("01");                                                 // record list
    body += FromHex("02 FF");                                              // class record
    body += FromHex("06 08 54 45 6C 65 6D 65 6E 74");                      // "TElement"
    body += FromHex("02 00 01");                                           // class index 0, list
    body += FromHex(classProperties);
    body += FromHex("00");                                                 // end of properties
    body += FromHex("02 00 02 00");                                        // element: class 0, index 0
    body += FromHex("01 00");                                              // no property values
    body += FromHex("02 00");                                              // no children
    QByteArray marker;
    marker += FromHex("02 FF");                                            // end marker's class
    marker += FromHex("06 10 54 59 6F 75 53 68 61 6C 6C 4E 6F 74 50 61 73 73");  // "TYouShallNotPass"
    marker += FromHex("02 01 01");                                         // class index 1, list
    // The end marker's class lists the same published properties as TElement.
    marker += FromHex(classProperties);
    marker += FromHex("00");
    marker += FromHex("02 01 02 01 01 00 02 00");                          // class 1, index 1, empty, no children
    const QByteArray expected = body + marker + FromHex("00");            // end of the record list
    EXPECT_EQ(dir.Read("osamely.kru").toHex(' '), expected.toHex(' '));
    EXPECT_EQ(element->FID, 0);  // its index in the file
    EXPECT_TRUE(reports.texts.isEmpty());

    Owned<TElement> loaded(Load(file));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ClassName(), "TElement");
    // Loading does not carry file indexes over: the new element's FID is -1.
    EXPECT_EQ(loaded->FID, -1);

    // With NoGandalf the file ends with the element's record.
    Save(element.get(), file, true);
    // Without the marker, the element record is followed directly by the 00 that closes the record
    // list.
    EXPECT_EQ(dir.Read("osamely.kru").toHex(' '), (body + FromHex("00")).toHex(' '));
    Owned<TElement> again(Load(file));
    EXPECT_EQ(again->ClassName(), "TElement");
}

TEST_F(ObjectFileTest, EndOfALargerFileMatchesTheFormatsExample)
{
    // Five classes (indexes 0 to 4) and 37 elements (0 to 36): the end marker
    // takes class 5 and element index 37.
    Owned<TOwnerEntity> root(new TOwnerEntity);
    // Children are made round-robin from these four classes, so child i has class classes[i % 4]:
    // index 5 is TB and index 35 is TElement, as checked after loading.
    const TClass* classes[] = {TA::StaticClass(), TB::StaticClass(), TC::StaticClass(), TElement::StaticClass()};
    for (int i = 0; i < 36; ++i)
        root->AddElement(static_cast<TElement*>(classes[i % 4]->Create()));
    const QString file = dir.File("velky.kru");
    Save(root.get(), file);
    // The root is written after its 36 children, so it gets index 36.
    EXPECT_EQ(root->FID, 36);

    QByteArray tail;
    // The expected tail is the marker class record with index 5 and its property list, then 00
    // closing that list. The marker element follows as 02 05 02 25 (class 5, element 37 = 0x25),
    // with an empty value list, no children and the final 00.
    tail += FromHex("02 FF 06 10") + QByteArray("TYouShallNotPass") + FromHex("02 05 01");
    tail += FromHex("06 02") + "ID" + FromHex("02 01");
    tail += FromHex("06 04") + "Name" + FromHex("02 0A");
    tail += FromHex("06 0B") + "OwnersCount" + FromHex("02 01");
    tail += FromHex("06 04") + "Size" + FromHex("02 01");
    tail += FromHex("06 09") + "WholeSize" + FromHex("02 01");
    tail += FromHex("06 0A") + "_ClassName" + FromHex("02 0A");
    tail += FromHex("00 02 05 02 25 01 00 02 00 00");
    // Only the tail is compared here; the load below checks the body through the classes it gives
    // back.
    EXPECT_TRUE(dir.Read("velky.kru").endsWith(tail));

    Owned<TElement> loaded(Load(file));
    auto* entity = dynamic_cast<TOwnerEntity*>(loaded.get());
    ASSERT_TRUE(entity);
    ASSERT_EQ(entity->GetCount(), 36);
    EXPECT_EQ(entity->Get(5)->ClassName(), "TB");
    EXPECT_EQ(entity->Get(35)->ClassName(), "TElement");
}

TEST_F(ObjectFileTest, SaverWithoutInputWritesOneByteWhichDoesNotLoad)
{
    const QString file = dir.File("prazdny.kru");
    // There is no SetInput call, yet DoIt still runs and writes a file.
    Owned<TSave> saver(TSave::CreateAll(file));
    saver->DoIt();
    // The file is only the single 00 that closes a record list, with no magic or header.
    EXPECT_EQ(dir.Read("prazdny.kru"), FromHex("00"));
    // The load throws a read error instead of returning an empty result.
    try {
        Load(file);
        ADD_FAILURE() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Stream read error");
    }
}

// ---- round trips ----

TEST_F(ObjectFileTest, TreeWithEveryPropertyKindSharedElementsAndReferencesRoundTrips)
{
    Owned<TVzorek> root(new TVzorek);
    root->SetName(QStringLiteral("Kořen"));
    auto* a = new TVzorek;
    a->SetName("A");
    a->FCele = -40000;
    a->FBajt = 200;
    a->FPravda = true;
    a->FBarva = bModra;
    a->FBarvy = 5;
    a->FCislo = 0.1;
    a->FDatum = 45000.75;
    // A 300-character text is longer than the one-byte length of the short text tag allows.
    a->FText = QString(300, QLatin1Char('t'));
    a->FZnak = QChar(u'ř');
    a->FAnsiZnak = 'Z';
    a->FVelke = 1234567890123;  // 64-bit integers are not written
    a->FPole[1] = 9;
    a->FUlozit = false;
    a->FUlozene = 77;  // not stored while Ulozit is false
    auto* sub = new TOwnerEntity;
    sub->SetName("Pod");
    // Added both to sub and later to root, so it has two owners yet must be written once.
    auto* shared = new TOwnerElement;
    shared->SetName(QStringLiteral("Sdílený"));
    sub->AddElement(shared);
    auto* b = new TVzorek;
    b->SetName("B");
    b->FText = QStringLiteral("áb");
    b->FOdkaz = a;  // back reference
    b->FZnak = QChar(0);
    b->FUlozit = true;
    b->FUlozene = 5;
    root->AddElement(a);
    root->AddElement(sub);
    root->AddElement(shared);  // the same element in two entities
    root->AddElement(b);
    root->FOdkaz = root.get();  // a reference to itself
    root->FCislo = -2.5;

    const QString file = dir.File("strom.kru");
    Reports reports;
    // Reports is created just before the save, so both the save's and the load's reports are
    // collected.
    Save(root.get(), file);
    // Stored properties that cannot be both read and written are listed in
    // the class record and reported, never written as values.
    EXPECT_EQ(reports.texts, (QStringList{"TVzorek property \"JenCteni\" is Read or Write Only!",
                                          "TVzorek property \"JenZapis\" is Read or Write Only!"}));
    // Cleared so that the load's reports are compared on their own.
    reports.texts.clear();
    // Each element's ID is its index: children before their entity.
    EXPECT_EQ(a->FID, 0);
    // shared is reached first as sub's child, so it is numbered inside sub before sub itself, and
    // root's second listing does not number it again: a=0, shared=1, sub=2, b=3, root=4.
    EXPECT_EQ(shared->FID, 1);
    EXPECT_EQ(sub->FID, 2);
    EXPECT_EQ(b->FID, 3);
    EXPECT_EQ(root->FID, 4);

    Owned<TElement> loadedRoot(Load(file));
    auto* r = dynamic_cast<TVzorek*>(loadedRoot.get());
    ASSERT_TRUE(r);
    // A one-byte character property is written as a character (kind 2),
    // which the reader takes as a wide character: it no longer fits.
    EXPECT_EQ(reports.texts, (QStringList{"TVzorek property \"AnsiZnak\" type error: 9",
                                          "TVzorek property \"JenCteni\" is Read or Write Only!",
                                          "TVzorek property \"JenZapis\" is Read or Write Only!"}));
    EXPECT_EQ(r->GetName(), QStringLiteral("Kořen"));
    // The self reference is restored to the loaded root itself.
    EXPECT_EQ(r->FOdkaz, r);
    EXPECT_EQ(r->FCislo, -2.5);
    ASSERT_EQ(r->GetCount(), 4);
    auto* la = dynamic_cast<TVzorek*>(r->Get(0));
    auto* lsub = dynamic_cast<TOwnerEntity*>(r->Get(1));
    auto* lb = dynamic_cast<TVzorek*>(r->Get(3));
    ASSERT_TRUE(la && lsub && lb);
    ASSERT_EQ(lsub->GetCount(), 1);
    EXPECT_EQ(lsub->Get(0), r->Get(2));  // loaded once, listed by both
    EXPECT_EQ(r->Get(2)->GetName(), QStringLiteral("Sdílený"));
    // An owners count of 2 shows that the loader put the same element into both lists.
    EXPECT_EQ(r->Get(2)->GetOwnersCount(), 2);
    EXPECT_EQ(la->FCele, -40000);
    EXPECT_EQ(la->FBajt, 200);
    EXPECT_TRUE(la->FPravda);
    EXPECT_EQ(la->FBarva, bModra);
    EXPECT_EQ(la->FBarvy, 5u);
    EXPECT_EQ(la->FCislo, 0.1);
    EXPECT_EQ(la->FDatum, 45000.75);
    EXPECT_EQ(la->FText, QString(300, QLatin1Char('t')));
    EXPECT_EQ(la->FZnak, QChar(u'ř'));
    EXPECT_EQ(la->FAnsiZnak, 0);  // a one-byte character property does not load back
    EXPECT_EQ(la->FVelke, 0);
    EXPECT_EQ(la->FPole[1], 9);
    // Ulozit was false for a, so Ulozene was not stored and keeps a fresh element's 0; b stored
    // its 5.
    EXPECT_EQ(la->FUlozene, 0);
    EXPECT_EQ(lb->FOdkaz, la);
    EXPECT_EQ(lb->FText, QStringLiteral("áb"));
    EXPECT_EQ(lb->FUlozene, 5);
    EXPECT_EQ(lb->FZnak, QChar(0));
    // Loaded elements carry FID -1 again.
    EXPECT_EQ(r->FID, -1);
}

TEST_F(ObjectFileTest, ElementsOutsideTheTreeAreWrittenNestedEvenWithAStaleIndex)
{
    Owned<TVzorek> root(new TVzorek);
    root->SetName("R");
    auto* first = new TVzorek;
    first->SetName("Prvni");
    root->AddElement(first);
    // Outside the tree: one never numbered, with a child, and one that keeps
    // index 0 from an earlier save into another file.
    Owned<TOwnerEntity> outside(new TOwnerEntity);
    outside->SetName("Venku");
    auto* inner = new TOwnerElement;
    inner->SetName("Uvnitr");
    outside->AddElement(inner);
    Owned<TNameElement> stale(new TNameElement);
    stale->SetName("Stary");
    // A leftover index from another file, which the writer must not take as this file's element 0.
    stale->FID = 0;
    root->FOdkaz = outside.get();
    first->FOdkaz = stale.get();

    const QString file = dir.File("vnorene.kru");
    Save(root.get(), file);
    EXPECT_EQ(outside->FID, -1);  // given back after the nested write
    // The save leaves a stale index as it was.
    EXPECT_EQ(stale->FID, 0);

    Owned<TElement> loaded(Load(file));
    auto* r = dynamic_cast<TVzorek*>(loaded.get());
    ASSERT_TRUE(r) << (loaded ? loaded->ClassName().toStdString() : "none");
    auto* lfirst = dynamic_cast<TVzorek*>(r->Get(0));
    ASSERT_TRUE(lfirst);
    ASSERT_TRUE(lfirst->FOdkaz);
    EXPECT_NE(lfirst->FOdkaz, lfirst);  // not element 0 of this file
    EXPECT_EQ(lfirst->FOdkaz->GetName(), "Stary");
    EXPECT_EQ(lfirst->FOdkaz->FID, -1);
    auto* lout = dynamic_cast<TOwnerEntity*>(r->FOdkaz);
    ASSERT_TRUE(lout);
    EXPECT_EQ(lout->GetName(), "Venku");
    ASSERT_EQ(lout->GetCount(), 1);
    EXPECT_EQ(lout->Get(0)->GetName(), "Uvnitr");
    EXPECT_EQ(lout->GetOwnersCount(), 0);  // reached only by reference: the caller's
    // Elements reached only through references belong to the caller.
    Owned<TElement> ownedOut(lout);
    Owned<TElement> ownedStale(lfirst->FOdkaz);
}

TEST_F(ObjectFileTest, UnregisteredClassIsReportedRegisteredAndWritten)
{
    // The class must be missing from the registry when the test starts.
    ASSERT_EQ(GetKruvoClass("TNeregistrovana"), nullptr);
    // The class stays registered only for this test: the registry is
    // program-wide.
    struct Unregister {
        // Runs at the end of the test, also after a failed ASSERT. It runs after root and loaded
        // are freed, because it is declared before them, so the class is still registered while
        // they go.
        ~Unregister()
        {
            TKruvoClasses* registry = ProgramKruvoClasses();
            if (TKruvoClass* entry = registry->GetKruvoClassByName("TNeregistrovana"))
                registry->FreeElement(entry);
        }
    } unregister;
    Owned<TNeregistrovana> root(new TNeregistrovana);
    root->SetName("N");
    const QString file = dir.File("neregistrovana.kru");
    Reports reports;
    Save(root.get(), file);
    // The saver posts one report for the unknown class and then registers it, so the load below
    // finds TNeregistrovana by name.
    EXPECT_EQ(reports.texts, QStringList{"TNeregistrovana - Unknown class !"});
    EXPECT_EQ(GetKruvoClass("TNeregistrovana"), TNeregistrovana::StaticClass());
    Owned<TElement> loaded(Load(file));
    EXPECT_EQ(loaded->ClassName(), "TNeregistrovana");
    EXPECT_EQ(loaded->GetName(), "N");
}

TEST_F(ObjectFileTest, EntityThatContainsItselfIsWrittenOnceAndLoadsWithoutTheLoop)
{
    // Each entity holds the other, a loop that the writer has to cut.
    Owned<TOwnerEntity> a(new TOwnerEntity);
    a->SetName("A");
    auto* b = new TOwnerEntity;
    b->SetName("B");
    a->AddElement(b);
    b->AddElement(a.get());
    const QString file = dir.File("smycka.kru");
    Reports reports;
    Save(a.get(), file);
    b->RemoveElement(a.get());  // lets the tree be freed
    // B was written before A had an index: the child is reported and dropped.
    ASSERT_EQ(reports.texts.size(), 1);
    // The report names the owner A and ends with a carriage return; the text in between is not
    // checked.
    EXPECT_TRUE(reports.texts[0].startsWith("A: -")) << reports.texts[0].toStdString();
    EXPECT_TRUE(reports.texts[0].endsWith("\r"));
    // The indexes show the order: B, reached as A's child, is written first.
    EXPECT_EQ(b->FID, 0);
    EXPECT_EQ(a->FID, 1);

    Owned<TElement> loaded(Load(file));
    auto* la = dynamic_cast<TOwnerEntity*>(loaded.get());
    ASSERT_TRUE(la);
    EXPECT_EQ(la->GetName(), "A");
    ASSERT_EQ(la->GetCount(), 1);
    auto* lb = dynamic_cast<TOwnerEntity*>(la->Get(0));
    ASSERT_TRUE(lb);
    // The dropped child leaves B empty after loading, so the loaded tree has no loop.
    EXPECT_EQ(lb->GetCount(), 0);
}

TEST_F(ObjectFileTest, ContainerEntityReceivesEveryLoadedElement)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    root->SetName("R");
    auto* child = new TOwnerElement;
    root->AddElement(child);
    const QString file = dir.File("kontejner.kru");
    Save(root.get(), file);

    Owned<TOwnerEntity> target(new TOwnerEntity);
    Owned<TLoad> loader(TLoad::CreateAll(file));
    // ContainerEntity takes the target as the text of its object handle, and the loader then adds
    // each element it creates to that entity.
    loader->SetPropertyStringByName("ContainerEntity", QString::number(ObjectHandle(target.get())));
    loader->DoIt();
    // There are two elements: the child, loaded first, at 0 and the root, which is FOutput, at 1.
    // The child's owners are the root and the target.
    ASSERT_EQ(target->GetCount(), 2);
    EXPECT_EQ(target->Get(1), loader->FOutput);
    EXPECT_EQ(target->Get(0)->GetOwnersCount(), 2);
}

TEST_F(ObjectFileTest, LongSavesAndLoadsReportProgress)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    // 600 elements pass the 500-element mark at which the saver posts a progress text.
    for (int i = 0; i < 600; ++i)
        root->AddElement(new TElement);
    const QString file = dir.File("dlouhy.kru");
    QStringList seen;  // code: process name or text
    AppMessageQueue::Instance().Drain();
    // Clears the observer when the test ends, even if Save or Load throws, so the lambda that
    // captures seen is not called later.
    lhp::test::AtScopeExit unobserve([] { AppMessageQueue::Instance().SetObserver(nullptr); });
    // Message kinds are told apart by dynamic_cast and code. A progress start records its process
    // name, a progress text records its text, and a progress end records just "end".
    AppMessageQueue::Instance().SetObserver([&](const AppMessage& m, bool) {
        auto* k = static_cast<TKruvoMessage*>(m.lParam);
        if (auto* p = dynamic_cast<TProgressMessage*>(k); p && p->FMessage == tm_ProgressStart)
            seen << QStringLiteral("start: ") + p->FProcessName;
        else if (auto* t = dynamic_cast<TKruvoTextMessage*>(k); t && t->FMessage == tm_ProgressText)
            seen << QStringLiteral("text: ") + t->FMessageText;
        else if (k->FMessage == tm_ProgressEnd)
            seen << QStringLiteral("end");
    });
    Save(root.get(), file);
    Owned<TElement> loaded(Load(file));
    // Delivers the messages still queued, so seen is complete before it is compared.
    AppMessageQueue::Instance().Drain();
    // The save announces its total of 600 and posts one text at 500 elements; the load posts only
    // a start and an end.
    EXPECT_EQ(seen, (QStringList{"start: Ukládání modelu do souboru " + file + " -celkem 600 Elementů",
                                 QStringLiteral("text: Uloženo 500 elementů"), "end",
                                 "start: Načítání modelu ze souboru " + file, "end"}));
    EXPECT_EQ(dynamic_cast<TEntity*>(loaded.get())->GetCount(), 600);
}

// ---- tolerance of class changes ----

TEST_F(ObjectFileTest, UnknownClassLoadsAsOwnerEntityWithItsChildren)
{
    // The file is built by hand. Each element record gives its class index and element index, then
    // its property values as pairs of a position in the class record and a value, then the indexes
    // of its children.
    ValueStreamBytes b;
    b.KruHeader();
    b.ClassRecord("TOwnerElement", 0, {{"Name", 10}});
    b.Element(0, 0).Int(0).Str("Dite").EndElement();
    b.ClassRecord("TZmizela", 1, {{"Name", 10}, {"Pocet", 1}});
    // Position 1 is Pocet, which no registered class has; the value 5 is read and dropped.
    b.Element(1, 1).Int(0).Str("Stara").Int(1).Int(5).EndElement({0});
    b.End();
    const QString file = dir.Write("neznama.kru", b.Bytes());
    Reports reports;
    Owned<TElement> loaded(Load(file));
    auto* e = dynamic_cast<TOwnerEntity*>(loaded.get());
    ASSERT_TRUE(e);
    // A record of an unknown class becomes a TOwnerEntity, which keeps its Name and its child.
    EXPECT_EQ(e->ClassName(), "TOwnerEntity");
    EXPECT_EQ(e->GetName(), "Stara");
    ASSERT_EQ(e->GetCount(), 1);
    EXPECT_EQ(e->Get(0)->GetName(), "Dite");
    // The unknown class and the lost property are each reported once.
    EXPECT_EQ(reports.texts, (QStringList{"TZmizela - Unknown class !", "TZmizela ? lost property: Pocet"}));
}

TEST_F(ObjectFileTest, VanishedAndChangedPropertiesAreSkippedOrConverted)
{
    // The file's TVzorek had "Stara" (since removed), "Text" as an integer,
    // "Cele" as a text and "Cislo" as an element; "Znak" is a character.
    ValueStreamBytes b;
    b.KruHeader();
    b.ClassRecord("TVzorek", 0,
                  {{"Name", 10}, {"Stara", 1}, {"Text", 1}, {"Cele", 10}, {"Cislo", 7}, {"Znak", 2}, {"Barva", 10}});
    // Positions refer to the class record: 0 is Name, 1 Stara, 2 Text (integer 42), 3 Cele (text
    // "17"), 4 Cislo (element index -1), 5 Znak ("q") and 6 Barva ("2").
    b.Element(0, 0).Int(0).Str("X").Int(1).Int(9).Int(2).Int(42).Int(3).Str("17").Int(4).Int(-1);
    b.Int(5).Str("q").Int(6).Str("2").EndElement();
    // A character property that was a text takes the first character, "-"
    // for an empty text.
    b.ClassRecord("TPotomek", 1, {{"Znak", 10}});
    b.Element(1, 1).Int(0).Str("wx").EndElement();
    b.Element(1, 2).Int(0).Str("").EndElement();
    // For Y the text given for Cele is no number, so FCele stays 0, while the integer -5 for Text
    // becomes the text "-5".
    b.Element(0, 3).Int(0).Str("Y").Int(3).Str("neni cislo").Int(2).Int(-5).EndElement({0, 1, 2});
    b.End();
    const QString file = dir.Write("zmeny.kru", b.Bytes());
    Reports reports;
    Owned<TElement> loaded(Load(file));
    auto* y = dynamic_cast<TVzorek*>(loaded.get());
    ASSERT_TRUE(y);
    auto* x = dynamic_cast<TVzorek*>(y->Get(0));
    ASSERT_TRUE(x);
    // Integers become their decimal text, and texts holding a number become integers.
    EXPECT_EQ(x->FText, "42");
    EXPECT_EQ(x->FCele, 17);
    EXPECT_EQ(x->FZnak, QChar(u'q'));
    // The text "2" converts to the enumeration value bModra.
    EXPECT_EQ(x->FBarva, bModra);
    EXPECT_EQ(y->FCele, 0);
    EXPECT_EQ(y->FText, "-5");
    ASSERT_EQ(y->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<TPotomek*>(y->Get(1))->FZnak, QChar(u'w'));
    EXPECT_EQ(dynamic_cast<TPotomek*>(y->Get(2))->FZnak, QChar(u'-'));
    // Each mismatch is reported once per class record, not once per element. Text and Cele convert
    // for both X and Y but appear once each. TVzorek's Znak, declared a character in the file and
    // given a one-letter text, gives no report.
    EXPECT_EQ(reports.texts, (QStringList{
                                 "TVzorek lost property: Stara",
                                 "TVzorek property \"Text\" type conv.: tkInteger to tkUString",
                                 "TVzorek property \"Cele\" type conv.: tkLString to tkInteger",
                                 "TVzorek property \"Cislo\" type error: 7",
                                 "TVzorek property \"Barva\" type conv.: tkLString to tkEnumeration",
                                 "TPotomek property \"Znak\" type conv.: tkLString to tkWChar",
                             }));
}

TEST_F(ObjectFileTest, ReferencesToLaterOrUnfittingElementsStayEmpty)
{
    // Element 0 refers forward to element 1; the recursor's BeforeTool, a
    // tool property, is given an element that is no tool.
    ValueStreamBytes b;
    b.KruHeader();
    b.ClassRecord("TVzorek", 0, {{"Name", 10}, {"Odkaz", 7}});
    // Odkaz holds 1, an element that is not yet read when element 0 is.
    b.Element(0, 0).Int(0).Str("Prvni").Int(1).Int(1).EndElement();
    b.ClassRecord("TOwnerElement", 1, {{"Name", 10}});
    b.Element(1, 1).Int(0).Str("Druhy").EndElement();
    b.ClassRecord("TRecursorWithTools", 2, {{"Name", 10}, {"BeforeTool", 7}});
    // BeforeTool holds 1, the TOwnerElement "Druhy".
    b.Element(2, 2).Int(0).Str("Rek").Int(1).Int(1).EndElement({0, 1});
    b.End();
    const QString file = dir.Write("odkazy.kru", b.Bytes());
    Reports reports;
    Owned<TElement> loaded(Load(file));
    auto* rek = dynamic_cast<TRecursorWithTools*>(loaded.get());
    ASSERT_TRUE(rek);
    // Both references stay null, and each is reported as a loader error that names the class and
    // the property.
    EXPECT_EQ(rek->FBeforeTool, nullptr);
    auto* first = dynamic_cast<TVzorek*>(rek->Get(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->FOdkaz, nullptr);
    EXPECT_EQ(reports.texts, (QStringList{"Loader Error: TVzorek ClassProperty Odkaz",
                                          "Loader Error: TRecursorWithTools ClassProperty BeforeTool"}));
}

TEST_F(ObjectFileTest, RecordOfAClassThatCannotBeMadeKeepsLaterIndexesRight)
{
    ValueStreamBytes b;
    b.KruHeader();
    b.ClassRecord("TNameElement", 0, {{"Name", 10}});
    // Element 0 belongs only to the record that will be dropped.
    b.Element(0, 0).Int(0).Str("Jen v abstraktnim").EndElement();
    b.ClassRecord("TAbstraktni", 1, {{"Name", 10}});
    // TAbstraktni cannot be created, so this record is dropped.
    b.Element(1, 1).Int(0).Str("Nelze").EndElement({0});
    b.Element(0, 2).Int(0).Str("Q").EndElement();
    b.ClassRecord("TVzorek", 2, {{"Name", 10}, {"Odkaz", 7}});
    // Odkaz holds 2: if dropping record 1 shifted the later indexes, it would point at the wrong
    // element.
    b.Element(2, 3).Int(0).Str("Koren").Int(1).Int(2).EndElement({2});
    b.End();
    const QString file = dir.Write("abstraktni.kru", b.Bytes());
    Owned<TElement> loaded(Load(file));
    auto* root = dynamic_cast<TVzorek*>(loaded.get());
    ASSERT_TRUE(root);
    ASSERT_TRUE(root->FOdkaz);
    EXPECT_EQ(root->FOdkaz->GetName(), "Q");
    // Q is both the root's child and its reference: one element used in two places.
    EXPECT_EQ(root->Get(0), root->FOdkaz);
    // The element only the dropped record held is freed (the leak check of
    // the test build would see it otherwise).
}

// ---- damaged files ----

TEST_F(ObjectFileTest, MissingFileEmptyNameAndWrongMagicRaise)
{
    // A missing file, an empty name and a wrong magic each raise their own stream exception, with
    // a message that names the file.
    try {
        Load(dir.File("neni.kru"));
        ADD_FAILURE();
    } catch (const EBadStream& e) {
        EXPECT_EQ(e.Message, "Soubor " + dir.File("neni.kru") + " neexistuje!");
    }
    try {
        Load(QString());
        ADD_FAILURE();
    } catch (const EBadStreamName& e) {
        EXPECT_EQ(e.Message, "Chybné jméno souboru :  !");
    }
    // The same length as a real magic, but its fourth byte differs.
    const QString file = dir.Write("cizi.kru", "KRU1abcdef");
    try {
        Load(file);
        ADD_FAILURE();
    } catch (const EBadStream& e) {
        EXPECT_EQ(e.Message, file + " ... neznámý typ souboru");
    }
}

TEST_F(ObjectFileTest, EveryTruncationOfAFileRaisesAndLoadsNothing)
{
    // Texts of three tags, a float, a nested reference with a child of its
    // own, child lists and the end marker.
    ValueStreamBytes b;
    b.KruHeader();
    b.ClassRecord("TOwnerElement", 0, {{"Name", 10}});
    b.Element(0, 0).Int(0).WStr(QStringLiteral("č")).EndElement();
    b.ClassRecord("TVzorek", 1, {{"Name", 10}, {"Text", 10}, {"Cislo", 4}, {"Odkaz", 7}});
    b.Element(1, 1).Int(0).Str("R").Int(1).Utf8(QStringLiteral("čí"));
    b.Int(2).Hex("05 00 00 00 00 00 00 00 C0 FF 3F");  // 1.5
    // A reference value of -2 followed by a list carries, inline, the records of an element
    // reached only by reference; the End call two lines further down closes that list.
    b.Int(3).Int(-2).List();
    b.ClassRecord("TOwnerEntity", 2, {{"Name", 10}});
    b.Element(0, 2).EndElement();
    b.Element(2, 3).Int(0).Str("Venku").EndElement({2});
    b.End();
    // Closes R's record, whose one child is element 0.
    b.EndElement({0});
    b.ClassRecord("TYouShallNotPass", 3, {{"ID", 1}});
    b.Element(3, 4).EndElement();
    b.End();
    const QByteArray whole = b.Bytes();

    // The whole file must load, so the failures below come from the cutting and not from the bytes
    // themselves.
    Owned<TElement> loaded(Load(dir.Write("cely.kru", whole)));
    auto* r = dynamic_cast<TVzorek*>(loaded.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->FText, QStringLiteral("čí"));
    EXPECT_EQ(r->FCislo, 1.5);
    ASSERT_EQ(r->GetCount(), 1);
    ASSERT_TRUE(r->FOdkaz);
    EXPECT_EQ(r->FOdkaz->GetName(), "Venku");
    Owned<TElement> nested(r->FOdkaz);  // reached only by reference: the caller's

    // Every prefix, from 0 bytes up to one byte short, must fail with a read error and leave
    // FOutput null.
    for (int n = 0; n < whole.size(); ++n) {
        const QString part = dir.Write("cast.kru", whole.left(n));
        Owned<TLoad> loader(TLoad::CreateAll(part));
        try {
            loader->DoIt();
            ADD_FAILURE() << n << " bytes loaded";
        } catch (const EReadError& e) {
            EXPECT_EQ(e.Message, "Stream read error") << n;
        }
        EXPECT_EQ(loader->FOutput, nullptr);
    }
}

TEST_F(ObjectFileTest, StructuralErrorsStopTheLoad)
{
    struct Case {
        const char* what;
        std::function<void(ValueStreamBytes&)> body;
        const char* message;
    };
    // The cases are an integer where the record list should start, class index 3 with no class
    // records, position 4 in a record with one property, an integer given for Name, a text
    // claiming 0x00FFFFFF bytes, and an empty record list, reported as index -1.
    const std::vector<Case> cases = {
        {"list start expected", [](ValueStreamBytes& b) { b.Int(0); }, "Invalid property value"},
        {"class index beyond the class records",
         [](ValueStreamBytes& b) { b.List().Element(3, 0).EndElement(); }, "List index out of bounds (3)"},
        {"property position beyond the class record",
         [](ValueStreamBytes& b) {
             b.List().ClassRecord("TNameElement", 0, {{"Name", 10}}).Element(0, 0).Int(4).Str("x").EndElement();
         },
         "List index out of bounds (4)"},
        {"value of the wrong tag",
         [](ValueStreamBytes& b) {
             b.List().ClassRecord("TNameElement", 0, {{"Name", 10}}).Element(0, 0).Int(0).Int(5).EndElement();
         },
         "Invalid property value"},
        {"text length beyond the file",
         [](ValueStreamBytes& b) {
             b.List().ClassRecord("TNameElement", 0, {{"Name", 10}}).Element(0, 0).Int(0).Hex("0C FF FF FF 00 41");
         },
         "Stream read error"},
        {"no element record at all", [](ValueStreamBytes& b) { b.List().End(); }, "List index out of bounds (-1)"},
    };
    for (const Case& c : cases) {
        ValueStreamBytes b;
        // The header is written without the record-list start, so the first case can put an
        // integer where the list should begin; the other cases open the list themselves.
        b.Raw("KRU0").Str("KAPROUN").Str("1.01 BETA").Str("No comment");
        c.body(b);
        b.End();
        const QString file = dir.Write("vadny.kru", b.Bytes());
        try {
            // Any Exception is caught, so only the message tells which check stopped the load.
            Owned<TElement> loaded(Load(file));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message, c.message) << c.what;
        }
    }
}

// ---- saving safely ----

TEST_F(ObjectFileTest, FailedSaveKeepsThePreviousFile)
{
    const QString file = dir.File("cil.kru");
    Owned<TOwnerEntity> good(new TOwnerEntity);
    good->SetName("Dobry");
    Save(good.get(), file);
    // The bytes of a good save, compared after each failed save.
    const QByteArray before = dir.Read("cil.kru");

    Owned<TOwnerEntity> bad(new TOwnerEntity);
    bad->AddElement(new TOwnerElement);
    // Saving TVadny throws once the first child has been written.
    bad->AddElement(new TVadny);
    EXPECT_THROW(Save(bad.get(), file), Exception);
    EXPECT_EQ(dir.Read("cil.kru"), before);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"cil.kru"});  // no temporary file left

    // A path inside a directory that does not exist fails when the file is created.
    EXPECT_THROW(Save(good.get(), dir.File("neni/slozka.kru")), EFCreateError);

    // Bytes the system refuses on the way (a full disk).
    good->SetName("Jiny");
    {
        // While this lives, file writes are refused, as with a full disk.
        const lhp::test::ScopedNoFileBytes nic;
        EXPECT_THROW(Save(good.get(), file), EFCreateError);
    }
    // The name change was not saved, and the old bytes remain.
    EXPECT_EQ(dir.Read("cil.kru"), before);
    EXPECT_EQ(QDir(dir.Path()).entryList(QDir::Files), QStringList{"cil.kru"});
}

// ---- the older form ----

namespace {
// Root "Koren" (ID 2) with a named element "A" (ID 0) and a plain element (ID 1).
QByteArray OldFormFile()
{
    // Old form: the magic TPF0 and a list, then records of class name, ID and that class's values.
    // TOwnerEntity gives the IDs of its children in a list before its name.
    ValueStreamBytes b;
    b.Raw("TPF0").List();
    b.Str("TNameElement").Int(0).Str("A");
    b.Str("TElement").Int(1);
    b.Str("TOwnerEntity").Int(2).List().Int(0).Int(1).End().Str("Koren");
    b.End();
    return b.Bytes();
}
}  // namespace

TEST_F(ObjectFileTest, OldFormIsReadAndWritten)
{
    const QString file = dir.Write("stary.kru", OldFormFile());
    Owned<TElement> loaded(Load(file));
    auto* root = dynamic_cast<TOwnerEntity*>(loaded.get());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "Koren");
    ASSERT_EQ(root->GetCount(), 2);
    EXPECT_EQ(root->Get(0)->GetName(), "A");
    EXPECT_EQ(root->Get(1)->ClassName(), "TElement");

    // The old-form writer gives the same bytes for the tree (after a fresh
    // pass mark, which its caller draws).
    root->ResetID();
    const QString copy = dir.File("kopie.kru");
    // TSaver writes the older form.
    Owned<TSaver> saver(TSaver::CreateAll(copy));
    saver->SetInput(root);
    saver->DoIt();
    // The copy has the same bytes as the file that was read, so the old-form reader and writer
    // agree.
    EXPECT_EQ(dir.Read("kopie.kru").toHex(' '), OldFormFile().toHex(' '));
}

// A load that a damaged record stops frees what it read, each element once,
// the children through the entities that hold them, however the lists share
// them.
TEST_F(ObjectFileTest, OldFormStoppedByADamagedRecordFreesSharedChildrenOnce)
{
    // Collects the messages shown to the user, which the old-form loader gives instead of
    // throwing.
    lhp::ScopedRecordingUI ui;
    // plain, entity and owner write old-form records. Only owner adds a name, "E", after its child
    // list, as TOwnerEntity did in OldFormFile.
    const auto plain = [](ValueStreamBytes& b, int32_t id) { b.Str("TElement").Int(id); };
    const auto entity = [](ValueStreamBytes& b, int32_t id, std::initializer_list<int32_t> children) {
        b.Str("TEntity").Int(id).List();
        for (int32_t c : children)
            b.Int(c);
        b.End();
    };
    const auto owner = [](ValueStreamBytes& b, int32_t id, std::initializer_list<int32_t> children) {
        b.Str("TOwnerEntity").Int(id).List();
        for (int32_t c : children)
            b.Int(c);
        b.End().Str("E");
    };
    struct Case {
        const char* name;
        std::function<void(ValueStreamBytes&)> records;
    } cases[] = {
        {"a plain element in an entity and in that entity's holder",
         [&](ValueStreamBytes& b) { plain(b, 0); entity(b, 1, {0}); entity(b, 2, {1, 0}); }},
        {"a plain element in two top entities",
         [&](ValueStreamBytes& b) { plain(b, 0); entity(b, 1, {0}); owner(b, 2, {0}); }},
        {"a plain element twice in one entity held by another",
         [&](ValueStreamBytes& b) { plain(b, 0); owner(b, 1, {0, 0}); entity(b, 2, {0, 1}); }},
        {"an owner entity shared by a plain entity and its holder",
         [&](ValueStreamBytes& b) { owner(b, 0, {}); entity(b, 1, {0}); owner(b, 2, {0, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each sharing layout is stopped in two ways: by an unregistered class, or by an entity
        // whose child ID 7 has not been read yet.
        for (const bool unknownClass : {true, false}) {
            ValueStreamBytes b;
            b.Raw("TPF0").List();
            c.records(b);
            if (unknownClass)
                b.Str("TNeznama").Int(9);
            else
                b.Str("TEntity").Int(9).List().Int(7).End();  // a child not read yet
            b.End();
            // Cleared so that the count below covers this load alone.
            ui->Clear();
            Owned<TLoader> loader(TLoader::CreateAll(dir.Write("sdileny.kru", b.Bytes())));
            loader->DoIt();
            // The stopped load returns nothing and shows exactly one message.
            EXPECT_EQ(loader->FOutput, nullptr);
            EXPECT_EQ(ui->Messages().size(), 1);
        }
    }
}

TEST_F(ObjectFileTest, OldFormWithAnUnregisteredClassGivesNoResult)
{
    lhp::ScopedRecordingUI ui;
    ValueStreamBytes b;
    b.Raw("TPF0").List();
    b.Str("TNameElement").Int(0).Str("A");
    b.Str("TNeznama").Int(1);
    b.End();
    const QString file = dir.Write("neznamy.kru", b.Bytes());
    // For an unregistered class the old-form load does not throw: it returns null and shows a
    // message.
    EXPECT_EQ(Load(file), nullptr);
    EXPECT_EQ(ui->Messages(), QStringList{"Neregistrovaný element: TNeznama"});

    // A child index outside the list read so far.
    ValueStreamBytes c;
    // TOwnerEntity lists child 3 while no element has been read yet.
    c.Raw("TPF0").List().Str("TOwnerEntity").Int(0).List().Int(3).End().Str("K").End();
    const QString bad = dir.Write("spatny.kru", c.Bytes());
    ui->Clear();
    Owned<TLoader> loader(TLoader::CreateAll(bad));
    loader->DoIt();
    EXPECT_EQ(loader->FOutput, nullptr);
    EXPECT_EQ(ui->Messages(), QStringList{"Chyba při čtení elementu: TOwnerEntity"});

    // On a KRU0 file the old-form loader throws instead of showing a message.
    Owned<TLoader> wrong(TLoader::CreateAll(dir.Write("jiny.kru", "KRU0")));
    try {
        wrong->DoIt();
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message, "Invalid stream format");
    }
}
