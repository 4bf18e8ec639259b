// The data reader of the exchange standard: header, blocks, characters,
// values of a line and the end of the data.
#include "sources/PrenasecZeStandardu.h"

#include "framework/E_Class.h"
#include "framework/NumberRoutines.h"
#include "framework/ValueLists.h"

#include <QFileInfo>
#include <QHash>
#include <QtEndian>

namespace {

// Reads a data file as 16-bit little-endian characters through a block buffer. Otevri reads the
// header with readLnZChar, records the header position of each known field in `poradi_` and leaves
// the reading at the first data line. NactiRadek then splits each data line into the header
// carrier's entries. Konec decides the end from the announced line count, the end flag set by
// NactiRadek and a position past the file length. Pozice (`seekBuferu` + `IBuf`) is the character
// position shared by all methods; nactiBuf loads the blocks, while ZbyvaNejvysKonecRadku reads the
// file directly and puts its position back.
constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;
constexpr QChar kMezera = QLatin1Char(' ');

}  // namespace

void TPrenasecZeStandarduData::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TPrenasecZeStandarduData;
    p.Add("cistJenPoODD", TypeInfos::Boolean).Field<&P::cistJenPoODD>();
    p.Add("konecJenDleRadku", TypeInfos::Boolean).Field<&P::konecJenDleRadku>();
    p.Add("SeekRadku", TypeInfos::Integer).Field<&P::SeekRadku>();
    p.Add("CisloNactenehoRadku", TypeInfos::Integer).Field<&P::CisloNactenehoRadku>();
    p.Add("PocetDatovychRadku", TypeInfos::Integer).Field<&P::PocetDatovychRadku>();
    p.Add("PocetHodnotHlavicky", TypeInfos::Integer).Field<&P::PocetHodnotHlavicky>();
    p.Add("OddelovacPropert", TypeInfos::String).Field<&P::OddelovacPropert>();
    p.Add("OddelovacMeziNasobnymiHodnotami", TypeInfos::String).Field<&P::OddelovacMeziNasobnymiHodnotami>();
    p.Add("CtenyStr", TypeInfos::String).Field<&P::CtenyStr>();
}

LHP_IMPLEMENT_CLASS(TPrenasecZeStandarduData, TOwnerEntity, "UPrenStand",
                    &TPrenasecZeStandarduData::DeclareProperties)

TPrenasecZeStandarduData* TPrenasecZeStandarduData::Create(const QString& aDirekSoub, int32_t velikostBloku)
{
    auto* r = new TPrenasecZeStandarduData;
    r->Otevri(aDirekSoub, velikostBloku);
    return r;
}

TStringListElement* TPrenasecZeStandarduData::NosicHlavicka()
{
    if (!nosic_) {
        nosic_ = new TStringListElement;
        nosic_->SetName(QStringLiteral("NosicHlavicka"));
        AddElement(nosic_);
    }
    return nosic_;
}

void TPrenasecZeStandarduData::BezDat()
{
    // The carrier is emptied, so no names of a partly read header stay. The -1 makes Konec true at
    // the first NactiRadek (1 > -1).
    if (nosic_)
        nosic_->FreeAll();
    PocetHodnotHlavicky = 0;
    PocetDatovychRadku = -1;
    poradi_.fill(-1);
}

void TPrenasecZeStandarduData::Otevri(const QString& aDirekSoub, int32_t velikostBloku)
{
    // A block size of zero or less falls back to the default.
    velikostBloku_ = velikostBloku > 0 ? velikostBloku : kVelikostBloku;
    buf_.assign(static_cast<size_t>(velikostBloku_), 0);
    poradi_.fill(-1);
    PocetDatovychRadku = 0;
    CisloNactenehoRadku = 0;
    konecSouboru_ = false;
    zbylKonecRadku_ = false;
    soubor_.setFileName(aDirekSoub);
    // QFileInfo::isFile turns down a missing path or a directory before the open is tried.
    otevreno_ = QFileInfo(aDirekSoub).isFile() && soubor_.open(QIODevice::ReadOnly);
    if (!otevreno_) {
        BezDat();
        return;
    }
    // The size in bytes is halved, so an odd last byte is ignored; the result is capped at
    // INT32_MAX.
    delka_ = static_cast<int32_t>(qMin<qint64>(soubor_.size() / 2, INT32_MAX));

    // A header line that would start at the end of the file: the file ends
    // inside its header.
    bool bezHlavicky = false;
    // Once a header line would start at the end of the file, this and every later header line read
    // as empty, and `bezHlavicky` stays set.
    auto radekHlavicky = [&]() {
        if (NaKonciSouboru()) {
            bezHlavicky = true;
            return QString();
        }
        return readLnZChar();
    };

    // The first block is read at position 0, so `seekBuferu` starts at 0.
    nactiBuf();
    CtenyStr = radekHlavicky();
    OddelovacPropert = CtenyStr.left(1);
    CtenyStr = radekHlavicky();
    OddelovacMeziNasobnymiHodnotami = CtenyStr.left(1);
    if (bezHlavicky || OddelovacPropert.isEmpty() || OddelovacMeziNasobnymiHodnotami.isEmpty()) {
        BezDat();
        return;
    }
    CtenyStr = radekHlavicky();
    PocetHodnotHlavicky = TextNaCislo(CtenyStr);
    TStringListElement* nosic = NosicHlavicka();
    // A header cut inside its field names stops the loop; the next header line then also reads
    // empty and is caught below.
    for (int32_t i = 0; i < PocetHodnotHlavicky && !bezHlavicky; ++i) {
        CtenyStr = radekHlavicky().toUpper();
        nosic->AddNameString(CtenyStr, QString());
    }
    CtenyStr = radekHlavicky();
    if (bezHlavicky) {
        BezDat();
        return;
    }
    PocetDatovychRadku = TextNaCislo(CtenyStr);

    // Known fields: the first header entry of the name.
    QHash<QString, int32_t> poradiJmen;
    // The names are walked from last to first, so for a repeated name the lowest index overwrites
    // the others. For example, the names A, B, A map A to 0.
    for (int32_t i = nosic->GetCount() - 1; i >= 0; --i)
        poradiJmen.insert(nosic->GetNameAtIndex(i), i);
    // A known field that is absent from the header keeps -1.
    for (int k = 0; k < lhp::standard::kPocetZnamychPoli; ++k)
        poradi_[static_cast<size_t>(k)] =
            poradiJmen.value(QLatin1String(lhp::standard::kZnamaPole[static_cast<size_t>(k)]), -1);
}

void TPrenasecZeStandarduData::nactiBuf()
{
    // The file position is taken before the read, in characters, so it names the start of the
    // block being loaded.
    seekBuferu = otevreno_ ? static_cast<int32_t>(soubor_.pos() / 2) : 0;
    IBuf = 0;
    nactBuf = 0;
    if (!otevreno_)
        return;
    // A short read at the end leaves `nactBuf` below the block size; nactiChar1 treats such a
    // block as the last one.
    const qint64 n = soubor_.read(reinterpret_cast<char*>(buf_.data()), qint64(velikostBloku_) * 2);
    nactBuf = n > 0 ? static_cast<int32_t>(n / 2) : 0;
    // The file's characters are little-endian whatever the machine.
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (int32_t i = 0; i < nactBuf; ++i)
        buf_[static_cast<size_t>(i)] = qFromLittleEndian(buf_[static_cast<size_t>(i)]);
#endif
}

void TPrenasecZeStandarduData::NastavPozici(int32_t znak)
{
    // qBound keeps the seek within 0..`delka_`. Both flags are cleared so a line can be read again
    // after a seek back to its stored SeekRadku.
    if (otevreno_)
        soubor_.seek(qint64(qBound(0, znak, delka_)) * 2);
    konecSouboru_ = false;
    zbylKonecRadku_ = false;
    nactiBuf();
}

void TPrenasecZeStandarduData::nactiFCtenyChar()
{
    CtenyChar = nactiChar1();
}

QChar TPrenasecZeStandarduData::nactiChar1()
{
    // Only a full block means more may follow. A file whose length is an exact multiple of the
    // block size loads one empty block here.
    if (IBuf >= nactBuf) {
        if (nactBuf == velikostBloku_)
            nactiBuf();
        if (IBuf >= nactBuf) {
            // Past the end of the file: a blank (the readers stop before).
            ++IBuf;
            return kMezera;
        }
    }
    return QChar(buf_[static_cast<size_t>(IBuf++)]);
}

bool TPrenasecZeStandarduData::ZbyvaNejvysKonecRadku()
{
    // For example, two characters CR LF left give true; three characters give false.
    const int32_t zbyva = delka_ - Pozice();
    if (zbyva > 2)
        return false;
    if (zbyva <= 0)
        return true;
    // Peek at the last characters without moving the reading.
    const qint64 kde = soubor_.pos();
    soubor_.seek(qint64(Pozice()) * 2);
    const QByteArray b = soubor_.read(qint64(zbyva) * 2);
    soubor_.seek(kde);
    // Each pair of bytes is joined low byte first, as the buffer's characters are.
    for (qsizetype i = 0; i + 1 < b.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(uint8_t(b[i]) | (uint8_t(b[i + 1]) << 8));
        if (c != kCR && c != kLF)
            return false;
    }
    return true;
}

bool TPrenasecZeStandarduData::Konec()
{
    // The announced count and the flag set by NactiRadek are looked at before the position.
    if (CisloNactenehoRadku > PocetDatovychRadku || konecSouboru_)
        return true;
    return !konecJenDleRadku && Pozice() > delka_;
}

QString TPrenasecZeStandarduData::readLnZChar()
{
    QString radek;
    // During Otevri both line counters are 0, so only the file position can stop the header
    // reading.
    if (Konec())
        return radek;
    while (!NaKonciSouboru() && !Konec()) {
        nactiFCtenyChar();
        // CR LF or a CR at the end of the file ends the line; a lone LF is kept as a character of
        // the line.
        if (CtenyChar.unicode() == kCR) {
            if (NaKonciSouboru())
                break;
            nactiFCtenyChar();
            if (CtenyChar.unicode() == kLF)
                break;
            continue;  // a CR without its LF drops both
        }
        radek += CtenyChar;
    }
    return radek;
}

void TPrenasecZeStandarduData::NactiRadek()
{
    // The position is stored before anything is read, so NastavPozici(SeekRadku) comes back to
    // this line's start.
    SeekRadku = Pozice();
    ++CisloNactenehoRadku;
    if (Konec())
        return;
    // No line starts at the end of the file, nor where only the line break
    // of a line that ended at a separator is left: the end of the data;
    // the values stay.
    if (NaKonciSouboru() || (zbylKonecRadku_ && ZbyvaNejvysKonecRadku())) {
        konecSouboru_ = true;
        return;
    }
    zbylKonecRadku_ = false;
    if (PocetHodnotHlavicky <= 0) {
        // A line without fields holds nothing to split; it is passed over
        // whole, so the reading moves on.
        readLnZChar();
        return;
    }
    TStringListElement* nosic = NosicHlavicka();
    const QChar oddelovac = OddelovacPropert.isEmpty() ? QChar() : OddelovacPropert.at(0);
    const int32_t posledni = PocetHodnotHlavicky - 1;
    for (int32_t i = 0; i <= posledni; ++i) {
        QString hodnota;
        bool koncilCR = false;
        // The end of the file ends a value as its line's CR would.
        while (!NaKonciSouboru()) {
            nactiFCtenyChar();
            const char16_t c = CtenyChar.unicode();
            if (CtenyChar == oddelovac)
                break;
            // A CR before the last value is dropped, so that value may continue over the line
            // break; a LF is dropped for any value.
            if (c == kCR) {
                if (i == posledni) {
                    koncilCR = true;
                    break;
                }
                continue;
            }
            if (c == kLF)
                continue;
            hodnota += CtenyChar;
            // At the cap the value is cut and the next character starts the next value: a value of
            // 2500 characters gives 2000 here and puts the other 500 at the start of the following
            // value.
            if (hodnota.size() >= kMaxDelkaHodnoty)
                break;
        }
        CtenyStr = hodnota;
        nosic->PutString(i, hodnota);
        // When reading only up to ODD, the rest of the line is skipped and the later entries keep
        // the previous line's values.
        if (cistJenPoODD && nosic->GetNameAtIndex(i) == QLatin1String("ODD")) {
            readLnZChar();
            return;
        }
        // The character after the CR is consumed whether or not it is the LF.
        if (koncilCR && !NaKonciSouboru())
            nactiFCtenyChar();  // the LF
        // The last value ended at a separator, at the 2000-character cap or at the end of the
        // file; the flag lets the next NactiRadek treat a remaining bare line break as the end.
        if (i == posledni && !koncilCR)
            zbylKonecRadku_ = true;
    }
}

int32_t TPrenasecZeStandarduData::CisloOddeleni()
{
    // 32000 marks the end of the data.
    if (Konec())
        return 32000;
    bool ok = false;
    // The value is trimmed; an empty value or a value that is no number gives 0.
    const int32_t n = GetStringPodleHodnotyVListu(lhp::standard::kODD).trimmed().toInt(&ok);
    return ok ? n : 0;
}

int32_t TPrenasecZeStandarduData::PoradiHodnotyVListu(int32_t aIndex) const
{
    if (aIndex < 0 || aIndex >= lhp::standard::kVelikostTabulkyPoradi)
        return -1;
    return poradi_[static_cast<size_t>(aIndex)];
}

QString TPrenasecZeStandarduData::GetStringPodleHodnotyVListu(int32_t aIndex)
{
    const int32_t i = PoradiHodnotyVListu(aIndex);
    // The carrier does not exist when the file could not be opened, so it is checked before use.
    if (i < 0 || !nosic_ || i >= nosic_->GetCount())
        return QString();
    return nosic_->GetString(i);
}
