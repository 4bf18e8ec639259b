// The code-list reader of the exchange standard and the readers' class
// registration.
#include "sources/PrenasecZeStandardu.h"

#include "framework/E_Class.h"
#include "framework/ValueLists.h"
#include "platform/Exception.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

namespace {

// Decodes a whole code-list file into memory in Otevri and then hands out its data lines one at a
// time through NactiRadek. NactiRadek splits each line at the property separator into the entries
// of the header carrier. Otevri must run first: it fills the carrier with the upper-cased field
// names and sets the counts that Konec compares against. Otevri and NactiRadek advance the same
// position `pozice_` in the decoded text, so the header and the data are read in one pass. The
// registration of both readers' classes is here too.
constexpr char16_t kCR = 13;
constexpr char16_t kLF = 10;

// A count line of a code-list file: a plain decimal number.
int32_t DesitkoveCislo(const QString& text)
{
    bool ok = false;
    // The text is trimmed first, so " 12 " gives 12; an empty line or "12a" fails and raises
    // EConvertError.
    const int32_t n = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value"));
    return n;
}

}  // namespace

void TPrenasecZeStandarduCiselnik::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TPrenasecZeStandarduCiselnik;
    p.Add("JmenoCiselniku", TypeInfos::String).Field<&P::JmenoCiselniku>();
    p.Add("OddelovacPropert", TypeInfos::String).Field<&P::OddelovacPropert>();
    p.Add("PocetHodnotHlavicky", TypeInfos::Integer).Field<&P::PocetHodnotHlavicky>();
    p.Add("PocetDatovychRadku", TypeInfos::Integer).Field<&P::PocetDatovychRadku>();
    p.Add("CisloNactenehoRadku", TypeInfos::Integer).Field<&P::CisloNactenehoRadku>();
    p.Add("CtenyStr", TypeInfos::String).Field<&P::CtenyStr>();
    p.Add("CtenyChar", TypeInfos::Char).Field<&P::CtenyChar>();
}

LHP_IMPLEMENT_CLASS(TPrenasecZeStandarduCiselnik, TOwnerEntity, "UPrenStand",
                    &TPrenasecZeStandarduCiselnik::DeclareProperties)

TPrenasecZeStandarduCiselnik* TPrenasecZeStandarduCiselnik::Create(const QString& aDirekSoub)
{
    // Owned keeps the reader while Otevri runs, so an EConvertError from a count line frees it; it
    // is released only once the header is read.
    Owned<TPrenasecZeStandarduCiselnik> r(new TPrenasecZeStandarduCiselnik);
    r->Otevri(aDirekSoub);
    return r.release();
}

TStringListElement* TPrenasecZeStandarduCiselnik::NosicHlavicka()
{
    // The carrier is made once and added as a child element; later calls return the same one.
    if (!nosic_) {
        nosic_ = new TStringListElement;
        nosic_->SetName(QStringLiteral("NosicHlavicka"));
        AddElement(nosic_);
    }
    return nosic_;
}

bool TPrenasecZeStandarduCiselnik::CtiRadekTextu(QString& radek)
{
    radek.clear();
    // False only when nothing is left; an empty line inside the file returns true with an empty
    // `radek`.
    if (NaKonciSouboru())
        return false;
    while (!NaKonciSouboru()) {
        const QChar c = text_.at(pozice_++);
        // CR LF counts as one break; a lone CR or a lone LF also ends the line.
        if (c.unicode() == kCR) {
            if (!NaKonciSouboru() && text_.at(pozice_).unicode() == kLF)
                ++pozice_;
            break;
        }
        if (c.unicode() == kLF)
            break;
        radek += c;
    }
    return true;
}

void TPrenasecZeStandarduCiselnik::Otevri(const QString& aDirekSoub)
{
    CisloNactenehoRadku = 0;
    konecSouboru_ = false;
    QFile f(aDirekSoub);
    QString radek;
    if (!f.open(QIODevice::ReadOnly)) {
        PocetHodnotHlavicky = 0;
        PocetDatovychRadku = -1;
        return;
    }
    text_ = lhp::Decode(f.readAll(), lhp::Codepage::Windows1250);
    pozice_ = 0;
    if (!CtiRadekTextu(radek)) {
        PocetHodnotHlavicky = 0;
        PocetDatovychRadku = -1;
        return;
    }
    JmenoCiselniku = radek;
    // The result is not checked: at the end of the file `radek` stays empty and DesitkoveCislo
    // raises EConvertError.
    CtiRadekTextu(radek);
    PocetHodnotHlavicky = DesitkoveCislo(radek);
    TStringListElement* nosic = NosicHlavicka();
    for (int32_t i = 0; i < PocetHodnotHlavicky && !NaKonciSouboru(); ++i) {
        CtiRadekTextu(radek);
        nosic->AddNameString(radek.toUpper(), QString());
    }
    CtiRadekTextu(radek);
    // Only the first character of the separator line is kept; an empty line leaves an empty
    // separator.
    OddelovacPropert = radek.left(1);
    CtiRadekTextu(radek);
    PocetDatovychRadku = DesitkoveCislo(radek);
}

bool TPrenasecZeStandarduCiselnik::Konec()
{
    // The counter is raised before the test, so with 3 announced lines the fourth call gives 4 >
    // 3. A missing file's -1 ends the data at the first call (1 > -1).
    return CisloNactenehoRadku > PocetDatovychRadku || konecSouboru_;
}

void TPrenasecZeStandarduCiselnik::CtiZnak()
{
    CtenyChar = text_.at(pozice_++);
}

void TPrenasecZeStandarduCiselnik::NactiRadek()
{
    ++CisloNactenehoRadku;
    if (Konec())
        return;
    if (NaKonciSouboru()) {
        // No line starts here: the end of the data; the values stay.
        konecSouboru_ = true;
        return;
    }
    if (PocetHodnotHlavicky <= 0) {
        // A line without fields holds nothing to split; it is passed over
        // whole, so the reading moves on.
        QString radek;
        CtiRadekTextu(radek);
        return;
    }
    TStringListElement* nosic = NosicHlavicka();
    // With no separator the null QChar is compared, so a value ends only at CR or at the end of
    // the file.
    const QChar oddelovac = OddelovacPropert.isEmpty() ? QChar() : OddelovacPropert.at(0);
    for (int32_t i = 0; i < PocetHodnotHlavicky; ++i) {
        QString hodnota;
        while (!NaKonciSouboru()) {
            CtiZnak();
            if (CtenyChar == oddelovac)
                break;
            // Unlike the data reader, CR ends any value, not only the last one. The character
            // after it is consumed as the LF.
            if (CtenyChar.unicode() == kCR) {
                if (!NaKonciSouboru())
                    CtiZnak();  // the LF
                break;
            }
            hodnota += CtenyChar;
        }
        CtenyStr = hodnota;
        nosic->PutString(i, hodnota);
    }
    // The end of the file ends the last line as its line break would.
    if (!NaKonciSouboru() && CtenyChar.unicode() != kLF)
        lhp::UI().ShowMessage(QStringLiteral("Chybná délka řádku \"") + CtenyStr + QLatin1Char('"'));
}

void RegisterPrenasecClasses()
{
    RegisterKruvoClass(TPrenasecZeStandarduData::StaticClass());
    RegisterKruvoClass(TPrenasecZeStandarduCiselnik::StaticClass());
}
