/*
 * Provides two text output devices and the code-page helpers for 8-bit text. The memo device sends
 * each write, caption, colour and geometry request to a TextWindow that the installed factory
 * makes when the device is constructed. Without a window the device does nothing, or reads -1 or
 * an empty string. The text-file device encodes each write as Windows-1250 and appends it to the
 * file opened by setting FileName, which truncates that file. The code-page helpers look up every
 * byte above 128 in three parallel 38-entry tables.
 */
#include "graphics/E_textdev.h"

#include "framework/E_Class.h"
#include "graphics/i_Basic.h"
#include "platform/TextCodec.h"

#include <QRect>

#include <array>
#include <exception>

namespace {

// A function-local static, so the factory exists on first use and stays empty until
// SetTextWindowFactory installs one.
TextWindowFactory& Factory()
{
    static TextWindowFactory factory;
    return factory;
}

// The same position in each table is the same letter.
constexpr std::array<uint8_t, 38> kLetters1250 = {
    0xC1, 0xC9, 0xCD, 0xC5, 0xD3, 0xC0, 0xDA, 0xDD, 0xE1, 0xE9, 0xED, 0xE5, 0xF3,
    0xE0, 0xFA, 0xFD, 0xC8, 0xCF, 0xCC, 0xBC, 0xD2, 0xD6, 0xD8, 0x8A, 0x8D, 0xD9,
    0x8E, 0xE8, 0xEF, 0xEC, 0xF2, 0xF6, 0xF8, 0x9A, 0x9D, 0xF9, 0x9E, 0xBE};
constexpr std::array<uint8_t, 38> kLetters852 = {
    0xB5, 0x90, 0xD6, 0x91, 0xE0, 0xE8, 0xE9, 0xED, 0xA0, 0x82, 0xA1, 0x92, 0xA2,
    0xEA, 0xA3, 0xEC, 0xAC, 0xD2, 0xB7, 0x95, 0xD5, 0xE2, 0xFC, 0xE6, 0x9B, 0xDE,
    0xA6, 0x9F, 0xD4, 0xD8, 0xE5, 0x94, 0xFD, 0xE7, 0x9C, 0x85, 0xA7, 0x96};
constexpr std::array<uint8_t, 38> kLettersKamenicky = {
    0x8F, 0x90, 0x8B, 0x4C, 0x95, 0xAB, 0x97, 0x9D, 0xA0, 0x82, 0xA1, 0x8D, 0xA2,
    0xAA, 0xA3, 0x98, 0x80, 0x85, 0x89, 0x9C, 0xA5, 0xA7, 0x9E, 0x9B, 0x86, 0xA6,
    0x92, 0x87, 0x83, 0x88, 0xA4, 0x94, 0xA9, 0xA8, 0x9F, 0x96, 0x91, 0x8C};

// Linear search for the first match, giving -1 when the byte is absent; the position found indexes
// the other tables as the same letter.
int IndexIn(const std::array<uint8_t, 38>& table, uint8_t b)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i] == b)
            return static_cast<int>(i);
    return -1;
}

}  // namespace

TextWindowFactory SetTextWindowFactory(TextWindowFactory aFactory)
{
    TextWindowFactory previous = std::move(Factory());
    Factory() = std::move(aFactory);
    return previous;
}

// ---- code pages ----

int ZjistiKodovani(const QByteArray& aText)
{
    // Each flag stays true only while every high byte seen so far is in that table.
    bool windows = true, latin2 = true, kamenicky = true;
    int result = 2;
    for (char c : aText) {
        const auto b = static_cast<uint8_t>(c);
        // Bytes up to and including 128 carry no code-page hint, so a text made only of them keeps
        // result 2.
        if (b <= 128)
            continue;
        if (windows && IndexIn(kLetters1250, b) < 0)
            windows = false;
        if (latin2 && IndexIn(kLetters852, b) < 0)
            latin2 = false;
        if (kamenicky && IndexIn(kLettersKamenicky, b) < 0)
            kamenicky = false;
        // After any high byte the result is at least 3. The checks below return as soon as exactly
        // one table still fits, without looking at later bytes. For example, a first high byte
        // found only in the 1250 table returns 1250 at once.
        result = 3;
        if (windows && !latin2 && !kamenicky)
            return 1250;
        if (kamenicky && !windows && !latin2)
            return 1;
        if (latin2 && !windows && !kamenicky)
            return 852;
    }
    // Reached when no table was left alone: 2 with no high bytes, 3 when two or three tables still
    // fit or none does.
    return result;
}

bool JeVse852(const QByteArray& aText)
{
    for (char c : aText) {
        const auto b = static_cast<uint8_t>(c);
        if (b > 128 && IndexIn(kLetters852, b) < 0)
            return false;
    }
    return true;
}

QByteArray Preved852Na1250(const QByteArray& aText)
{
    QByteArray out = aText;
    for (char& c : out) {
        // Any byte found in the 852 table becomes the byte at the same position in the 1250 table,
        // and other bytes are copied unchanged; no JeVse852 check is made here.
        const int i = IndexIn(kLetters852, static_cast<uint8_t>(c));
        if (i >= 0)
            c = static_cast<char>(kLetters1250[static_cast<size_t>(i)]);
    }
    return out;
}

QString CodePageName(int aResult)
{
    switch (aResult) {
    case 1: return QStringLiteral("Kameníci");
    case 2: return QStringLiteral("IBM");
    case 3: return QStringLiteral("několik");
    case 852: return QStringLiteral("Latin 2");
    case 1250: return QStringLiteral("Windows");
    default: return QStringLiteral("unknown");
    }
}

// ---- TMemoFormDevice ----

void TMemoFormDevice::DeclareProperties(PropertyTableBuilder& p)
{
    // NotStored keeps these out of saved object files; each value is read and written live through
    // the window.
    p.Add("Left", TypeInfos::Integer).Read<&TMemoFormDevice::GetLeft>().Write<&TMemoFormDevice::SetLeft>().NotStored();
    p.Add("Top", TypeInfos::Integer).Read<&TMemoFormDevice::GetTop>().Write<&TMemoFormDevice::SetTop>().NotStored();
    p.Add("Width", TypeInfos::Integer).Read<&TMemoFormDevice::GetWidth>().Write<&TMemoFormDevice::SetWidth>().NotStored();
    p.Add("Height", TypeInfos::Integer).Read<&TMemoFormDevice::GetHeight>().Write<&TMemoFormDevice::SetHeight>().NotStored();
    p.Add("Caption", TypeInfos::String).Read<&TMemoFormDevice::GetCaption>().Write<&TMemoFormDevice::SetCaption>().NotStored();
}

LHP_IMPLEMENT_CLASS(TMemoFormDevice, TDevice, "E_textdev", &TMemoFormDevice::DeclareProperties)

TMemoFormDevice::TMemoFormDevice()
{
    // The factory receives the device so the window can call back through ReleaseDevice and
    // AbortWriting; without a factory FForm stays null.
    if (Factory())
        FForm = Factory()(this);
}

void TMemoFormDevice::Destroy()
{
    // A window the user already closed is not detached again. The device only lets go of the
    // window and does not delete it, and FForm is cleared before inherited::Destroy.
    if (FForm && !FForm->Closed())
        FForm->DetachDevice();
    FForm = nullptr;
    inherited::Destroy();
}

void TMemoFormDevice::ReleaseDevice()
{
    // Cleared first so that Destroy, reached through Free, does not call DetachDevice on the
    // window that is closing; an exception from Free is swallowed here.
    FForm = nullptr;
    try {
        Free();
    } catch (const std::exception&) {
    }
}

void TMemoFormDevice::Clear()
{
    try {
        if (FForm)
            FForm->ClearText();
    } catch (const std::exception&) {
    }
}

void TMemoFormDevice::Reset()
{
    if (FForm)
        FForm->StartWriting();
}

void TMemoFormDevice::Close()
{
    if (FForm)
        FForm->EndOfWriting();
}

void TMemoFormDevice::WriteText(const QString& aText)
{
    if (FForm)
        FForm->WriteText(aText);
}

void TMemoFormDevice::WriteLnText(const QString& aText)
{
    if (FForm)
        FForm->WriteLnText(aText);
}

void TMemoFormDevice::SetVisible(bool aVisible)
{
    if (FForm)
        FForm->ShowWindow(aVisible);
}

void TMemoFormDevice::SetCaption(const QString& aCaption)
{
    try {
        if (FForm)
            FForm->SetWindowCaption(aCaption);
    } catch (const std::exception&) {
    }
}

QString TMemoFormDevice::GetCaption()
{
    try {
        return FForm ? FForm->WindowCaption() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

uint32_t TMemoFormDevice::GetTextColor()
{
    return FForm ? FForm->TextColor() : 0;
}

void TMemoFormDevice::SetTextColor(uint32_t aColor)
{
    if (FForm && FForm->TextColor() != aColor)
        FForm->SetTextColor(aColor);
}

namespace {

int32_t ReadGeometry(TextWindow* form, int32_t (*pick)(const QRect&))
{
    try {
        return form ? pick(form->Geometry()) : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

// Reads the whole rectangle, changes one value and writes it back, so the other values are kept.
void WriteGeometry(TextWindow* form, void (*change)(QRect&, int32_t), int32_t v)
{
    try {
        if (!form)
            return;
        QRect r = form->Geometry();
        change(r, v);
        form->SetGeometry(r);
    } catch (const std::exception&) {
    }
}

}  // namespace

int32_t TMemoFormDevice::GetLeft() { return ReadGeometry(FForm, [](const QRect& r) { return r.left(); }); }
int32_t TMemoFormDevice::GetTop() { return ReadGeometry(FForm, [](const QRect& r) { return r.top(); }); }
int32_t TMemoFormDevice::GetWidth() { return ReadGeometry(FForm, [](const QRect& r) { return r.width(); }); }
int32_t TMemoFormDevice::GetHeight() { return ReadGeometry(FForm, [](const QRect& r) { return r.height(); }); }
// moveLeft/moveTop keep the size, while setWidth/setHeight keep the left/top edge. For a 100x50
// rectangle at (10, 20), SetLeft(30) gives 100x50 at (30, 20), and SetWidth(200) gives 200x50 at
// (10, 20).
void TMemoFormDevice::SetLeft(int32_t v) { WriteGeometry(FForm, [](QRect& r, int32_t x) { r.moveLeft(x); }, v); }
void TMemoFormDevice::SetTop(int32_t v) { WriteGeometry(FForm, [](QRect& r, int32_t x) { r.moveTop(x); }, v); }
void TMemoFormDevice::SetWidth(int32_t v) { WriteGeometry(FForm, [](QRect& r, int32_t x) { r.setWidth(x); }, v); }
void TMemoFormDevice::SetHeight(int32_t v) { WriteGeometry(FForm, [](QRect& r, int32_t x) { r.setHeight(x); }, v); }

bool TMemoFormDevice::AbortWriting()
{
    bool reached = false;
    try {
        // Every owner is visited, so each owning TInterpret is told; an exception ends the loop
        // but keeps the result reached so far.
        for (int32_t i = 0; i < GetOwnersCount(); ++i) {
            if (auto* interpret = dynamic_cast<TInterpret*>(GetOwnerEntity(i))) {
                interpret->SetBreakWork(true);
                reached = true;
            }
        }
    } catch (const std::exception&) {
    }
    return reached;
}

// ---- TTextFileDevice ----

void TTextFileDevice::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String).Read<&TTextFileDevice::GetFileName>().Write<&TTextFileDevice::SetFileName>().NotStored();
    p.Add("DoReset", TypeInfos::Boolean).Write<&TTextFileDevice::SetDoReset>().NotStored();
    p.Add("Tx", TypeInfos::String).Write<&TTextFileDevice::SetTx>().NotStored();
    p.Add("LnTx", TypeInfos::String).Write<&TTextFileDevice::SetLnTx>().NotStored();
}

LHP_IMPLEMENT_CLASS(TTextFileDevice, TDevice, "E_textdev", &TTextFileDevice::DeclareProperties)

QString TTextFileDevice::GetFileName()
{
    // The name is reported only while the file is open, so after Close or a failed open it reads
    // empty.
    return FFile && FFile->isOpen() ? FName : QString();
}

void TTextFileDevice::SetFileName(const QString& aName)
{
    Close();
    // FName is set before the open, so after a failed open it still holds the name and Reset tries
    // that name again.
    FName = aName;
    auto file = std::make_unique<QFile>(aName);
    // Truncate empties an existing file. FFile is set only after a successful open, so on failure
    // no file is open.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(QStringLiteral("Soubor %1 nelze vytvořit: %2").arg(aName, file->errorString()));
    FFile = std::move(file);
}

void TTextFileDevice::SetDoReset(bool aValue)
{
    if (aValue)
        Reset();
}

void TTextFileDevice::Write(const QByteArray& bytes)
{
    if (!FFile || !FFile->isOpen())
        throw EInOutError(QStringLiteral("Soubor není otevřen pro zápis"));
    // A short write or a failed flush raises; flushing after each write keeps the file's content
    // current.
    if (FFile->write(bytes) != bytes.size() || !FFile->flush())
        throw EInOutError(QStringLiteral("Do souboru %1 nelze zapisovat: %2").arg(FName, FFile->errorString()));
}

void TTextFileDevice::WriteText(const QString& aText)
{
    Write(lhp::Encode(aText, lhp::Codepage::Windows1250));
}

void TTextFileDevice::WriteLnText(const QString& aText)
{
    Write(lhp::Encode(aText, lhp::Codepage::Windows1250) + QByteArray("\r\n"));
}

void TTextFileDevice::Close()
{
    if (FFile)
        FFile->close();
    FFile.reset();
}

void TTextFileDevice::Reset()
{
    // Before any file name there is nothing to reopen.
    if (FName.isEmpty())
        return;
    // Reopening goes through SetFileName, so the file is emptied and EInOutError may be raised.
    SetFileName(FName);
}

void TTextFileDevice::Destroy()
{
    Close();
    inherited::Destroy();
}

void RegisterTextDeviceClasses()
{
    RegisterKruvoClass(TMemoFormDevice::StaticClass());
    RegisterKruvoClass(TTextFileDevice::StaticClass());
}
