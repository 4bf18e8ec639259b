// A file opened in the text window: read as RTF when it starts with "{\rtf",
// otherwise as Windows-1250 text whose code page is detected and, when it
// looks like 852, repaired. Checked on the way: the detection gives one of
// its five results, the repair keeps the length, changes nothing in a text
// that has no byte above 128, and a Windows-1250 text encodes back to its
// own bytes (no byte is lost to a substitute).
#include "fuzz/FuzzSupport.h"
#include "graphics/E_textdev.h"
#include "platform/TextCodec.h"
#include "platform/office/RtfReader.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "text_window_file: %s\n", what);
        std::abort();
    }
}

void Open(const QByteArray& bytes)
{
    if (lhp::office::IsRtf(bytes)) {
        const lhp::office::RtfContent content = lhp::office::ReadRtf(bytes);
        (void)content.Lines();
        return;
    }
    const QString text = lhp::Decode(bytes, lhp::Codepage::Windows1250);
    const QByteArray ansi = lhp::Encode(text, lhp::Codepage::Windows1250);
    Check(ansi == bytes, "Windows-1250 text does not encode back to its bytes");
    const int detected = ZjistiKodovani(ansi);
    Check(detected == 1 || detected == 2 || detected == 3 || detected == 852 || detected == 1250,
          "unexpected detection result");
    Check(CodePageName(detected) != QStringLiteral("unknown"), "detection result has no name");
    const QByteArray repaired = Preved852Na1250(ansi);
    Check(repaired.size() == ansi.size(), "repair changed the length");
    if (detected == 2)
        Check(repaired == ansi, "repair changed a text without letters above 128");
    if (detected == 852 || (detected == 3 && JeVse852(ansi)))
        (void)lhp::Decode(repaired, lhp::Codepage::Windows1250);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] { Open(lhp::fuzz::Bytes(data, size)); });
}
