// Small routines on texts, file names and numbers shared by the framework,
// the typed values, the expression language and the script interpreter.
// Texts are UTF-16; positions count from 1, as everywhere in the program.
#pragma once

#include <QString>

#include <bitset>
#include <cstdint>

// A set of character codes 0..255. A character above 255 is never a member,
// so only those can act as delimiters or quotes.
class TZnaky {
public:
    TZnaky() = default;
    TZnaky(const char* chars);  // NOLINT: sets are written as literals
    explicit TZnaky(const QString& chars);
    bool Obsahuje(QChar c) const { return c.unicode() < 256 && bits_.test(c.unicode()); }
    TZnaky operator+(const TZnaky& o) const;
    void Pridej(QChar c);

private:
    std::bitset<256> bits_;
};

// Paths (native: the separator is "/").
QString AdresarProgramu();                    // program folder with a trailing separator
QString DoplnLomitko(QString& folder);        // appends the separator; returns the result
bool JeRelativniCesta(const QString& name);
QString DejUplnouCestu(const QString& name);
QString AdresarWindows();                     // the system configuration folder
QString DoplnPrefixT(QString& name);          // "Lesni" -> "TLesni"; returns the result

// Numbers and Booleans.
// The program's whole-number scan: leading blanks, an optional sign, then
// hexadecimal digits after "$", "x", "X", "0x", "0X" or decimal digits. `ok`
// tells whether it reached the end of the text with a value that fits in 32
// bits; on failure the value is that of the digits read so far, without sign.
int32_t ScanWholeNumber(const QString& text, bool& ok);
// The same scan for a width of 32 or 64 bits.
int64_t ScanWholeNumberBits(const QString& text, int bits, bool& ok);
int32_t TextNaInteger(const QString& text);
bool JeFloat(const QString& text);
double TextNaFloat(const QString& text);
void ZamenPrvniZnak(QString& text, QChar a, QChar b);
QString FloatNaText(int width, int decimals, double value);
// The general float format: up to 15 significant digits with the current
// decimal separator, fixed-point unless the decimal exponent is above 15 or
// below -4 ("1,5", "0,0001", "1E-5", "1,5E20"); "0" for zero.
QString FloatNaObecnyText(double value);
QString BoolNaText(bool value);
bool TextNaBool(const QString& text);
int32_t SoucetKoduZnaku(const QString& text);

// Trimming and splitting.
QString OrezMezery(const QString& text);      // only blanks and NUL characters
bool RozdelPodleRovnitka(const QString& text, QString& name, QString& value);
bool RozdelPodleZnaku(const QString& text, QChar separator, QString& left, QString& right);
bool RozdelNazevHodnota(const QString& text, QString& name, QString& value, const TZnaky& quotes);

// Tokenizer steps: the token, the position after the delimiter met (length+2
// at the end of the text) and the delimiter (QChar() at the end).
void DejSlovoDoOddelovace(const QString& text, const TZnaky& delimiters, int from, QString& token,
                          int& next, QChar& delimiter);
void DejOrezaneSlovoDoOddelovace(const QString& text, const TZnaky& delimiters, int from,
                                 QString& token, int& next, QChar& delimiter);
void DejSlovoSUvozovkami(const QString& text, const TZnaky& delimiters, const TZnaky& quotes,
                         QString& token, int& next, QChar& delimiter, int from);

// Starts a program by its full path, with one quoted parameter when one is
// given. The process id, 0 when starting failed.
int64_t SpustProgram(const QString& program, const QString& parameter);

// The program's trim: drops characters up to the blank (codes 0..32) at both ends.
QString TrimText(const QString& text);
