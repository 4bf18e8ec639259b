// The LHP 160 reader: record layout, the text and table forms, the
// description file, and the split of a set file's name.
#include "storage/Dtb_les160.h"

#include "framework/E_Class.h"
#include "framework/NumberRoutines.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cstring>
#include <stdexcept>
#include <utility>

namespace {

// The lengths of D1 to D65; the fields follow each other without gaps.
constexpr std::array<uint8_t, 65> kDelky = {
    5, 1, 2, 2, 1, 2, 3, 1, 2, 3, 2, 2, 1, 1, 5, 3, 4, 3, 3, 5, 3, 2,  // D1-D22
    3, 3, 4, 2, 2, 2, 1, 4, 3, 5, 2, 2, 2, 2, 1, 2, 4, 5, 3, 4, 2, 4,  // D23-D44
    2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 1, 4, 2, 2, 1, 2, 1, 1, 2, 2, 1,     // D45-D65
};

// Lays the fields end to end from position 1, each starting where the previous one ended. D1 (5
// wide) covers 1 to 5, D2 starts at 6, D3 at 7 and D4 at 9. The assertions below check at compile
// time that the 65 lengths add up to the 160 characters of a record.
constexpr std::array<TPoleLHP160, 65> Rozlozeni()
{
    std::array<TPoleLHP160, 65> pole{};
    int zacatek = 1;
    for (size_t i = 0; i < kDelky.size(); ++i) {
        pole[i] = {uint8_t(zacatek), kDelky[i]};
        zacatek += kDelky[i];
    }
    return pole;
}
constexpr std::array<TPoleLHP160, 65> kPole = Rozlozeni();
static_assert(kPole[64].zacatek == 160 && kPole[64].delka == 1, "the record is 160 characters long");
static_assert(kPole[30].zacatek == 78 && kPole[58].zacatek == 151, "D31 at 78, D59 at 151");

// Gives the column name "D1" to "D65" for a field number. The names are built once, on the first
// call, and live as long as the program. The caller must pass 1 to 65; `D` checks this before
// calling.
const QString& NazevPole(int cislo)
{
    static const std::array<QString, 65> nazvy = [] {
        std::array<QString, 65> n;
        for (int i = 0; i < 65; ++i)
            n[size_t(i)] = QStringLiteral("D") + QString::number(i + 1);
        return n;
    }();
    return nazvy[size_t(cislo - 1)];
}

// Registers one string property per field through a fold over 0 to 64: property D<N+1> reads
// through GetD<N+1> and writes through SetD<N+1>. The names are kept in a static array, so the
// bytes handed to Add outlive this call.
template <int... N>
void DeklarujPole(PropertyTableBuilder& p, std::integer_sequence<int, N...>)
{
    static const std::array<QByteArray, sizeof...(N)> jmena = {QByteArray("D" + QByteArray::number(N + 1))...};
    (p.Add(jmena[size_t(N)].constData(), TypeInfos::String)
         .template Read<&TUnivStareLHP::template GetD<N + 1>>()
         .template Write<&TUnivStareLHP::template SetD<N + 1>>(),
     ...);
}

// Wraps a path in double quotes for the messages.
QString Uvozene(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

}  // namespace

const std::array<TPoleLHP160, 65>& PoleLHP160()
{
    return kPole;
}

LHP_IMPLEMENT_CLASS(TUnivStareLHP, TOwnerEntity, "Dtb_les", &TUnivStareLHP::DeclareProperties)

void TUnivStareLHP::DeclareProperties(PropertyTableBuilder& p)
{
    // Expands to the 65 properties D1 to D65.
    DeklarujPole(p, std::make_integer_sequence<int, 65>{});
}

void TUnivStareLHP::Destroy()
{
    // The files and the table are released before the base class is destroyed.
    Zavri();
    inherited::Destroy();
}

void TUnivStareLHP::Zavri()
{
    FTextFil.reset();
    FPopisFile.reset();
    FTable.reset();
}

// Numbers outside 1 to 65 give an empty text. In the table form the value comes from the column of
// the same name, padded with blanks to the field's width (a D1 value "12" becomes "12   "). It is
// empty when the table is closed, past its end or lacks the column. In the text form the bytes are
// cut from the current line by position and only then decoded from Windows-1250, so a short line
// yields a shortened or empty field.
QString TUnivStareLHP::D(int cislo)
{
    if (cislo < 1 || cislo > 65)
        return QString();
    const TPoleLHP160& pole = kPole[size_t(cislo - 1)];
    if (FTable) {
        if (!FTable->Active() || FTable->Eof())
            return QString();
        lhp::Field* f = FTable->FindField(NazevPole(cislo));
        return f ? f->AsString().leftJustified(pole.delka, QLatin1Char(' ')) : QString();
    }
    return lhp::Decode(FSRadek.mid(pole.zacatek - 1, pole.delka), lhp::Codepage::Windows1250);
}

bool TUnivStareLHP::Eof1()
{
    if (FTable)
        return !FTable->Active() || FTable->Eof();
    return fEof1;
}

// On failure the message is shown and FTextFil stays empty; NextText takes that as the end of the
// set.
void TUnivStareLHP::OtevriText()
{
    FTextFil.reset();
    auto f = std::make_unique<QFile>(lhp::ResolveCase(FSoubor_LHP));
    if (!f->open(QIODevice::ReadOnly)) {
        lhp::UI().ShowMessage(QStringLiteral("Nemohu otevřít soubor LHP160 ") + Uvozene(FSoubor_LHP));
        return;
    }
    FTextFil = std::move(f);
}

// Opens nothing unless Open found the file. On failure FPopisFile stays empty, and NextText then
// reports every description record it cannot read.
void TUnivStareLHP::OtevriPopis()
{
    FPopisFile.reset();
    if (!PopisFileExistuje)
        return;
    auto f = std::make_unique<QFile>(FJmenoPopisu);
    if (!f->open(QIODevice::ReadOnly)) {
        lhp::UI().ShowMessage(QStringLiteral("Nemohu otevřít textový soubor ") + Uvozene(FJmenoPopisu));
        return;
    }
    FPopisFile = std::move(f);
}

void TUnivStareLHP::Open()
{
    // Everything of the previous set is dropped first. FOddI = -1 makes the first record load a
    // new description record.
    Zavri();
    FSRadek.clear();
    FSPopis = TPopisText();
    fEof1 = true;
    FOddI = -1;
    if (FSoubor_LHP.toUpper().contains(QStringLiteral(".DBF"))) {
        PopisFileExistuje = false;
        try {
            // The table's first row becomes current at once, and the counter is raised so that a
            // loader sees the move. If opening throws, FTable stays empty and fEof1 stays true, so
            // the set reads as ended.
            FTable = lhp::NewTable(lhp::ResolveCase(FSoubor_LHP));
            FTable->Open();
            ++FPoradiVety;
        } catch (const std::exception&) {
            FTable.reset();
            lhp::UI().ShowMessage(QStringLiteral("Nemohu otevřít soubor LHP160 ") + Uvozene(FSoubor_LHP));
        }
        return;
    }
    // The description file: the path up to its first full stop, the two
    // characters after it and ".tlh".
    const qsizetype tecka = FSoubor_LHP.indexOf(QLatin1Char('.'));
    const QString kmen = tecka < 0 ? QString() : FSoubor_LHP.left(tecka);
    const QString dva = FSoubor_LHP.mid(tecka + 1, 2);
    // For "C:/data/123456.05V" the stem is "C:/data/123456" and the two characters are "05",
    // giving "C:/data/12345605.tlh". A path with no full stop gives an empty stem followed by the
    // path's first two characters.
    FJmenoPopisu = lhp::ResolveCase(kmen + dva + QStringLiteral(".tlh"));
    PopisFileExistuje = QFileInfo(FJmenoPopisu).isFile();
    // The description file must be open before Next reads the first record, because that read also
    // takes the first description record.
    OtevriPopis();
    OtevriText();
    Next();
}

void TUnivStareLHP::First()
{
    // The table form rewinds in place, and the counter grows even when the table is inactive.
    if (FTable) {
        if (FTable->Active())
            FTable->First();
        ++FPoradiVety;
        return;
    }
    FOddI = -1;
    fEof1 = true;
    // A set that did not open stays at its end without a second message.
    if (!FTextFil)
        return;
    // The text form reopens both files from their start, so the description records are read again
    // in step with the set.
    OtevriText();
    OtevriPopis();
    Next();
}

void TUnivStareLHP::Next()
{
    // The step number in the message shows how far the move got before it failed.
    int krok = 1;
    try {
        if (FTable) {
            krok = 2;
            if (FTable->Active())
                FTable->Next();
            ++FPoradiVety;
            krok = 3;
            return;
        }
        NextText();
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("chyba TUnivStareLHP.Next ") + QString::number(krok));
    }
}

void TUnivStareLHP::NextText()
{
    int krok = 4;
    try {
        // At the end, or with no open set, only fEof1 changes; FSRadek keeps the last record, so
        // its fields stay readable.
        if (!FTextFil || FTextFil->atEnd()) {
            fEof1 = true;
            return;
        }
        krok = 5;
        fEof1 = false;
        krok = 6;
        QByteArray radek = FTextFil->readLine();
        krok = 7;
        // Removes CR and LF, so a line ending in CRLF ends at the record's last byte.
        while (radek.endsWith('\n') || radek.endsWith('\r'))
            radek.chop(1);
        krok = 8;
        FSRadek = radek;
        ++FPoradiVety;
        krok = 9;
        if (!PopisFileExistuje) {
            krok = 16;
            return;
        }
        krok = 10;
        const TPoleLHP160& d8 = kPole[7];
        // A line shorter than 17 bytes has no character at D8. It throws and is reported with step
        // 10, and the record stays current without a new description.
        if (FSRadek.size() < d8.zacatek)
            throw std::runtime_error("D8 has no character");
        // With D7 "012" and D8 "a", the key is 12 * 100 + 97 = 1297.
        const int32_t klic = TextNaCislo(D(7)) * 100 + int32_t(uint8_t(FSRadek[d8.zacatek - 1]));
        krok = 11;
        // Only a change of key reads the next 801 bytes, so consecutive records with one key share
        // one description. The description file is read strictly in order, one record per change.
        if (klic != FOddI) {
            krok = 12;
            QByteArray zaznam;
            if (FPopisFile)
                zaznam = FPopisFile->read(kVelikostPopisu);
            krok = 13;
            static_assert(sizeof(FSPopis.bajty) == kVelikostPopisu);
            // A short read keeps the previous description and shows a message. FOddI is still
            // updated, so the message comes once per key.
            if (zaznam.size() == kVelikostPopisu)
                std::memcpy(FSPopis.bajty.data(), zaznam.constData(), kVelikostPopisu);
            else
                lhp::UI().ShowMessage(QStringLiteral("Nešel načíst popis file"));
            krok = 14;
            FOddI = klic;
        }
        krok = 15;
        krok = 16;
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("chyba TUnivStareLHP.Next ") + QString::number(krok));
    }
}

// Splits at the first full stop, and the part after it loses its last character. "123456.05V"
// gives "123456" and "05", that is 123456 and 5. A name with no full stop has an empty first part
// and fails. The outputs change only on success.
bool RozdelJmenoSouboruLHP160(const QString& jmeno, int32_t& lhc, int32_t& cast)
{
    const qsizetype tecka = jmeno.indexOf(QLatin1Char('.'));
    const QString pred = tecka < 0 ? QString() : jmeno.left(tecka);
    QString za = tecka < 0 ? jmeno : jmeno.mid(tecka + 1);
    za.chop(1);
    // Integers as the run-time's conversion takes them: an optional sign and
    // decimal digits, nothing else.
    const auto cele = [](const QString& s, int32_t& cislo) {
        static const QRegularExpression vzor(QStringLiteral("^[+-]?[0-9]+$"));
        if (!vzor.match(s).hasMatch())
            return false;
        bool ok = false;
        // ok is false for digit runs outside the int range, such as "99999999999".
        cislo = s.toInt(&ok);
        return ok;
    };
    int32_t a = 0;
    int32_t b = 0;
    if (!cele(pred, a) || !cele(za, b))
        return false;
    lhc = a;
    cast = b;
    return true;
}

void RegisterDtbLesClasses()
{
    RegisterKruvoClass(TUnivStareLHP::StaticClass());
}
