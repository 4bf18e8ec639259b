// Ini files and the text codecs. The bytes are read as an ini file: every
// section and key read in each form, then a value written, read back from a
// fresh reader, a key and a section removed. The same bytes go through every
// code page. Checked on the way: a UTF-8 file's text encodes back to its own
// bytes (unchanged lines are written back as they were), and a value written
// is the value read.
#include "fuzz/FuzzSupport.h"
#include "platform/IniFile.h"
#include "platform/TextCodec.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "ini_file: %s\n", what);
        std::abort();
    }
}

void Codecs(const QByteArray& bytes)
{
    using lhp::Codepage;
    for (Codepage cp : {Codepage::Utf8, Codepage::Windows1250, Codepage::Cp852, Codepage::Utf16LE,
                        Codepage::Utf16BE, Codepage::Latin1}) {
        const QString text = lhp::Decode(bytes, cp);
        (void)lhp::Encode(text, cp);
        (void)lhp::EncodeTextFile(text, cp, true);
    }
    const lhp::TextFileContent content = lhp::DecodeTextFile(bytes);
    if (content.codepage == Codepage::Utf8)
        Check(lhp::EncodeTextFile(content.text, Codepage::Utf8, content.bom) == bytes,
              "UTF-8 text does not encode back to its bytes");
    if (lhp::IsValidUtf8(bytes))
        Check(lhp::Encode(lhp::Decode(bytes, Codepage::Utf8), Codepage::Utf8) == bytes,
              "valid UTF-8 does not encode back to its bytes");
}

void Ini(const QByteArray& bytes)
{
    const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("vstup.ini"), bytes);
    lhp::IniFile ini(path);
    const QStringList sections = ini.ReadSections();
    for (const QString& section : sections) {
        (void)ini.SectionExists(section);
        (void)ini.ReadSectionValues(section);
        for (const QString& key : ini.ReadSection(section)) {
            (void)ini.ValueExists(section, key);
            (void)ini.ReadString(section, key, QString());
            (void)ini.ReadInteger(section, key, 0);
            (void)ini.ReadFloat(section, key, 0);
            (void)ini.ReadBool(section, key, false);
        }
    }
    const QString value = QStringLiteral("hodnota č. 1");
    if (ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Klic"), value)) {
        Check(ini.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Klic"), QString()) == value,
              "written value reads back different");
        lhp::IniFile again(path);
        Check(again.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Klic"), QString()) == value,
              "written value reads back different from the file");
    }
    if (!sections.isEmpty()) {
        const QStringList keys = ini.ReadSection(sections.first());
        if (!keys.isEmpty())
            ini.DeleteKey(sections.first(), keys.first());
        ini.EraseSection(sections.last());
    }
    ini.WriteInteger(QStringLiteral("Fuzz"), QStringLiteral("Cislo"), -5);
    ini.Reload();
    (void)ini.ReadSections();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QByteArray bytes = lhp::fuzz::Bytes(data, size);
        Codecs(bytes);
        Ini(bytes);
    });
}
