// Readers of the exchange-standard files of forest planning ("*.FST").
//
// `TPrenasecZeStandarduData` reads a data file: 16-bit characters, low byte
// first, no byte-order mark. Line 1 gives the property separator (its first
// character), line 2 the multi-value separator, line 3 the number of header
// fields N (only its digits count), then N field names, then the number of
// data lines (like line 3), then the data lines of N values each.
// `TPrenasecZeStandarduCiselnik` reads a code-list file: 8-bit text in the
// system code page (Windows-1250); line 1 the list's name, line 2 N (a plain
// decimal), N field names, a line whose first character is the separator,
// the number of data lines (a plain decimal), then the data lines.
//
// Rules the callers rely on:
// - A file that cannot be opened or read, a data file whose first or second
//   line is empty and a data file that ends inside its header all read as a
//   file without data: no fields, -1 data lines, `Konec` at once, every
//   known field empty, `CisloOddeleni` 32000. No message is shown. A bad
//   count in a code-list file raises EConvertError instead.
// - A caller reads a whole file with: while not `Konec`: `NactiRadek`; if
//   `Konec` stop; use the line (its number is `CisloNactenehoRadku`).
// - Field names are kept upper-cased; the values of the current line are the
//   entries of `NosicHlavicka`, in header order. After the end the values of
//   the last line read stay.
// - A data value ends at the property separator, at CR only when it is the
//   last value of its line, or after 2000 characters (the next character
//   starts the next value). CR and LF inside a value that is not the last
//   are dropped, so such a value may run over a line break. A separator
//   after the last value is tolerated.
// - Reading never goes past the end of the file. The end of the file ends
//   the last line as its CR LF would; a `NactiRadek` that starts at the end
//   of the file (or where only the line break is left of a line whose last
//   value ended at a separator) finds no line and makes `Konec` true. So a last line without CR LF is a line like any other, and
//   a file holding fewer lines than it announces ends after its last line,
//   silently. Otherwise the end is the announced number of lines (alone in
//   the line-count mode `konecJenDleRadku`).
// - In a file whose header has no field, each data line is passed over
//   whole (it holds no value).
// - The data reader reads its file in blocks (80,000 characters; smaller
//   for tests); values never depend on where a block ends.
#pragma once

#include "framework/Elements.h"
#include "sources/ZnamaPoleStandardu.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class TStringListElement;

class TPrenasecZeStandarduData : public TOwnerEntity {
    LHP_CLASS(TPrenasecZeStandarduData, TOwnerEntity)
public:
    static constexpr int32_t kVelikostBloku = 80000;
    static constexpr int32_t kMaxDelkaHodnoty = 2000;

    // A reader of the file at `aDirekSoub` with its header read.
    static TPrenasecZeStandarduData* Create(const QString& aDirekSoub, int32_t velikostBloku = kVelikostBloku);
    static void DeclareProperties(PropertyTableBuilder& p);

    // Opens the file and reads its header (see the rules above).
    void Otevri(const QString& aDirekSoub, int32_t velikostBloku = kVelikostBloku);

    // Reads the next data line into the entries of `NosicHlavicka`.
    void NactiRadek();
    bool Konec();
    // The current line's compartment number (known field ODD): 32000 at the
    // end, 0 when the value is empty or no number.
    int32_t CisloOddeleni();
    // The current value of known field `aIndex`; empty when the file lacks it.
    QString GetStringPodleHodnotyVListu(int32_t aIndex);
    // The header position of known field `aIndex`, -1 when the file lacks it.
    int32_t PoradiHodnotyVListu(int32_t aIndex) const;
    TStringListElement* NosicHlavicka();

    // The character level.
    void nactiBuf();
    void nactiFCtenyChar();
    QChar nactiChar1();
    QString readLnZChar();
    // Moves the reading to a character position (a stored `SeekRadku`, or
    // the end of the file) and reads the block that starts there.
    void NastavPozici(int32_t znak);
    // The number of characters of the file.
    int32_t DelkaSouboru() const { return delka_; }

    bool konecJenDleRadku = false;
    bool cistJenPoODD = false;
    QString OddelovacPropert;
    QString OddelovacMeziNasobnymiHodnotami;
    int32_t PocetHodnotHlavicky = 0;
    int32_t PocetDatovychRadku = 0;
    int32_t CisloNactenehoRadku = 0;
    QString CtenyStr;
    QChar CtenyChar;
    int32_t SeekRadku = 0;
    int32_t seekBuferu = 0;
    int32_t IBuf = 0;
    int32_t nactBuf = 0;

private:
    int32_t Pozice() const { return seekBuferu + IBuf; }
    bool NaKonciSouboru() const { return Pozice() >= delka_; }
    // Only a line break (CR, LF) is left before the end of the file.
    bool ZbyvaNejvysKonecRadku();
    // The header could not be read: a reader without data.
    void BezDat();

    QFile soubor_;
    bool otevreno_ = false;
    int32_t delka_ = 0;
    int32_t velikostBloku_ = kVelikostBloku;
    std::vector<char16_t> buf_;
    // Set by a NactiRadek that started at the end of the file.
    bool konecSouboru_ = false;
    // The last line read ended its last value before its line break.
    bool zbylKonecRadku_ = false;
    TStringListElement* nosic_ = nullptr;  // child element, created on first use
    std::array<int32_t, lhp::standard::kVelikostTabulkyPoradi> poradi_{};
};

class TPrenasecZeStandarduCiselnik : public TOwnerEntity {
    LHP_CLASS(TPrenasecZeStandarduCiselnik, TOwnerEntity)
public:
    // A reader of the code-list file at `aDirekSoub` with its header read;
    // EConvertError when a count line is no decimal number.
    static TPrenasecZeStandarduCiselnik* Create(const QString& aDirekSoub);
    static void DeclareProperties(PropertyTableBuilder& p);

    void Otevri(const QString& aDirekSoub);
    void NactiRadek();
    bool Konec();
    TStringListElement* NosicHlavicka();

    QString JmenoCiselniku;
    QString OddelovacPropert;
    int32_t PocetHodnotHlavicky = 0;
    int32_t PocetDatovychRadku = 0;
    int32_t CisloNactenehoRadku = 0;
    QString CtenyStr;
    QChar CtenyChar;

private:
    bool NaKonciSouboru() const { return pozice_ >= text_.size(); }
    void CtiZnak();
    // A text line ended by CR LF, CR or LF; false at the end of the file.
    bool CtiRadekTextu(QString& radek);

    QString text_;  // the whole file, decoded
    qsizetype pozice_ = 0;
    bool konecSouboru_ = false;
    TStringListElement* nosic_ = nullptr;
};

// Registers the readers with the class registry.
void RegisterPrenasecClasses();
