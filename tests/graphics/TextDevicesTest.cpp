/*
 * Checks how a byte text's code page is guessed, how Latin 2 bytes are turned into Windows-1250
 * and how two text devices emit text. ZjistiKodovani returns a code page number, and CodePageName
 * turns that number into the label shown to users. TTextFileDevice writes to the file named last,
 * either through its methods or through script properties set by name. TMemoFormDevice forwards
 * each call to a TextWindow. The window comes from the factory installed by SetTextWindowFactory
 * when the device is constructed, and Free detaches it.
 */
#include "graphics/E_textdev.h"

#include "framework/E_Class.h"
#include "graphics/i_Basic.h"
#include "platform/Exception.h"
#include "platform/TextCodec.h"

#include <QFile>
#include <QRect>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

TEST(CodePageDetection, TableOfTexts)
{
    struct Case {
        QByteArray text;
        int result;
        const char* name;
    } cases[] = {
        {"plain ascii text", 2, "IBM"},
        {QByteArray(), 2, "IBM"},
        {Bytes({'a', 0x8A, 0xFF}), 1250, "Windows"},    // Š only in Windows-1250, decided at once
        {Bytes({0xA0}), 3, "několik"},                    // á in 852 and Kamenický
        {Bytes({0xA0, 0xA0, 0xA0}), 3, "několik"},
        {Bytes({0x8B, 0x20}), 1, "Kameníci"},             // only in the Kamenický table
        {Bytes({0x82, 0xE2}), 852, "Latin 2"},
        {Bytes({0x80, 0x80}), 2, "IBM"},                  // 0x80 is never looked at
        {Bytes({0xFF}), 3, "několik"},                    // in no table: all closed, undecided
    };
    for (const Case& c : cases) {
        // Failures are labelled with the input bytes in hex.
        SCOPED_TRACE(c.text.toHex().toStdString());
        const int result = ZjistiKodovani(c.text);
        EXPECT_EQ(result, c.result);
        // Every result is also checked through CodePageName, and a number outside the known set is
        // named "unknown".
        EXPECT_EQ(CodePageName(result), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(CodePageName(42), "unknown");
}

TEST(CodePageDetection, TranslatesLatin2LettersToWindows1250)
{
    // Latin 2 0x82 becomes Windows-1250 0xE9 and 0xE2 becomes 0xD6, which decode as é and Ö.
    EXPECT_EQ(Preved852Na1250(Bytes({0x82, 0xE2})), Bytes({0xE9, 0xD6}));
    EXPECT_EQ(lhp::Decode(Preved852Na1250(Bytes({0x82, 0xE2})), lhp::Codepage::Windows1250),
              QString::fromUtf8("éÖ"));
    // ASCII bytes pass through unchanged.
    EXPECT_EQ(Preved852Na1250(Bytes({0x90, 0x82, 'x'})), Bytes({0xC9, 0xE9, 'x'}));
    EXPECT_TRUE(JeVse852(Bytes({0x90, 0x82})));
    // An empty text counts as all Latin 2, and one byte it does not accept (here 0xFF) makes the
    // answer false.
    EXPECT_TRUE(JeVse852(QByteArray()));
    EXPECT_FALSE(JeVse852(Bytes({0x82, 0xFF})));
    // 0x90 survives a round trip through the platform's Windows-1250, so a
    // text read from an 852 file can still be repaired.
    const QByteArray raw = Bytes({0x90, 0x82});
    EXPECT_EQ(lhp::Encode(lhp::Decode(raw, lhp::Codepage::Windows1250), lhp::Codepage::Windows1250), raw);
    // The five bytes Windows-1250 leaves undefined map to the control
    // characters of the same number and back.
    for (int b : {0x81, 0x83, 0x88, 0x90, 0x98}) {
        const QString decoded = lhp::Decode(Bytes({b}), lhp::Codepage::Windows1250);
        EXPECT_EQ(decoded, QString(QChar(b))) << b;
        EXPECT_EQ(lhp::Encode(decoded, lhp::Codepage::Windows1250), Bytes({b})) << b;
    }
}

TEST(TextFileDevice, WritesWindows1250WithCrLf)
{
    QTemporaryDir dir;
    const QString first = dir.filePath("a.txt"), second = dir.filePath("b.txt");
    auto* device = new TTextFileDevice;
    device->SetFileName(first);
    EXPECT_EQ(device->GetFileName(), first);
    device->WriteText(QString::fromUtf8("Č"));
    device->WriteLnText("x");
    device->WriteText(QString::fromUtf8("€✓"));
    // Each write reaches the file at once, with no Close needed. € is encoded as 0x80, ✓ has no
    // Windows-1250 byte and becomes '?', and WriteLnText adds CR LF.
    EXPECT_EQ(ReadAll(first), Bytes({0xC8, 'x', '\r', '\n', 0x80, '?'}));

    // A second name closes the first file before creating the second.
    device->SetFileName(second);
    device->WriteLnText("b");
    EXPECT_EQ(ReadAll(first), Bytes({0xC8, 'x', '\r', '\n', 0x80, '?'}));
    EXPECT_EQ(ReadAll(second), "b\r\n");

    // Reset empties the file and keeps it open for writing.
    device->Reset();
    device->WriteText("after");
    EXPECT_EQ(ReadAll(second), "after");

    // Close also clears the file name, and any later write raises EInOutError.
    device->Close();
    EXPECT_EQ(device->GetFileName(), QString());
    EXPECT_THROW(device->WriteText("closed"), EInOutError);
    // The device is made with new and ended with Free, not with Owned.
    device->Free();
}

TEST(TextFileDevice, ResetBeforeNameAndUncreatableFile)
{
    auto* device = new TTextFileDevice;
    // Reset with no name set creates no file, so the following write still fails.
    device->Reset();
    EXPECT_EQ(device->GetFileName(), QString());
    EXPECT_THROW(device->WriteText("x"), EInOutError);
    QTemporaryDir dir;
    // A path whose folders do not exist makes SetFileName raise EInOutError.
    EXPECT_THROW(device->SetFileName(dir.filePath("no/such/folder/x.txt")), EInOutError);
    device->Free();
}

TEST(TextFileDevice, ScriptPropertiesWriteText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.txt");
    auto* device = new TTextFileDevice;
    // FileName opens the file, Tx writes text, LnTx writes text with CR LF, and DoReset set to
    // "True" empties the file again.
    SetPropertyStringOf(device, "FileName", path);
    SetPropertyStringOf(device, "Tx", "a");
    SetPropertyStringOf(device, "LnTx", "b");
    EXPECT_EQ(ReadAll(path), "ab\r\n");
    SetPropertyStringOf(device, "DoReset", "True");
    SetPropertyStringOf(device, "Tx", "c");
    EXPECT_EQ(ReadAll(path), "c");
    device->Free();
}

// A window that records what the device asks of it.
struct RecordingWindow : TextWindow {
    // Each call the device makes is recorded in order. The caption, rectangle and colour are state
    // that the device can read back.
    QStringList calls;
    QString caption;
    QRect rect{10, 20, 300, 200};
    uint32_t color = 0;
    bool closed = false;
    bool detached = false;
    void WriteText(const QString& t) override { calls << "W:" + t; }
    void WriteLnText(const QString& t) override { calls << "L:" + t; }
    void StartWriting() override { calls << "start"; }
    void EndOfWriting() override { calls << "end"; }
    void ClearText() override { calls << "clear"; }
    void ShowWindow(bool v) override { calls << (v ? "show" : "hide"); }
    QString WindowCaption() override { return caption; }
    void SetWindowCaption(const QString& c) override { caption = c; }
    uint32_t TextColor() override { return color; }
    // The colour is recorded only when the device actually sets it, so a skipped call leaves no
    // entry.
    void SetTextColor(uint32_t c) override { calls << QString::number(c); color = c; }
    QRect Geometry() override { return rect; }
    void SetGeometry(const QRect& r) override { rect = r; }
    bool Closed() override { return closed; }
    void DetachDevice() override { detached = true; }
};

TEST(MemoFormDevice, WithoutWindowReadsMinusOne)
{
    auto* device = new TMemoFormDevice;
    // Without a window, the geometry properties read -1 and the caption reads empty. Setting the
    // caption and writing text are then ignored without raising.
    EXPECT_EQ(PropertyStringOf(device, "Left").toInt(), -1);
    EXPECT_EQ(PropertyStringOf(device, "Height").toInt(), -1);
    EXPECT_EQ(PropertyStringOf(device, "Caption"), QString());
    SetPropertyStringOf(device, "Caption", "x");
    device->WriteText("ignored");
    device->Free();
}

TEST(MemoFormDevice, DrivesItsWindowAndDetachesIt)
{
    RecordingWindow window;
    // The factory is installed only while the device is built and is restored at once. The device
    // therefore obtains its window at construction.
    auto previous = SetTextWindowFactory([&](TMemoFormDevice*) { return &window; });
    auto* device = new TMemoFormDevice;
    SetTextWindowFactory(previous);

    device->Reset();
    device->WriteText("a");
    device->WriteLnText("b");
    // Colour 0 equals the window's current colour and produces no entry in the expected list. Only
    // 255 is passed on.
    device->SetTextColor(0);
    device->SetTextColor(255);
    device->Clear();
    device->Close();
    SetPropertyStringOf(device, "Visible", "True");
    // Reset maps to start, Close to end, Clear to clear, and Visible "True" to show.
    EXPECT_EQ(window.calls, QStringList({"start", "W:a", "L:b", "255", "clear", "end", "show"}));

    SetPropertyStringOf(device, "Caption", "Výpis");
    SetPropertyStringOf(device, "Left", "50");
    SetPropertyStringOf(device, "Width", "400");
    EXPECT_EQ(PropertyStringOf(device, "Caption"), QString::fromUtf8("Výpis"));
    // Left and Width replace only x and width. The window keeps y 20 and height 200, and Top reads
    // that y back.
    EXPECT_EQ(window.rect, QRect(50, 20, 400, 200));
    EXPECT_EQ(PropertyStringOf(device, "Top").toInt(), 20);

    device->Free();
    // Free detaches the window from the device.
    EXPECT_TRUE(window.detached);
}

}  // namespace
