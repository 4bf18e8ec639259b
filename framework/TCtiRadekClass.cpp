// The line scanner.
#include "framework/TCtiRadekClass.h"

#include <cmath>

#include "platform/Exception.h"
#include "platform/NumberFormat.h"

namespace {

constexpr int32_t kLastStep = 253;  // the cursor cannot move right from above this

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

}  // namespace

TCtiRadekClass::TCtiRadekClass(const QString& ObsahRadku)
{
    NovyString(ObsahRadku);
}

// Ukazovatko is 1-based: 1 is the first character and size+1 is just past the end. A new string
// also clears the error flag.
void TCtiRadekClass::NovyString(const QString& ObsahRadku)
{
    Obsah = ObsahRadku;
    Ukazovatko = 1;
    ChybaCteni = false;
}

void TCtiRadekClass::ZnovuOdZacatkuRadku()
{
    Ukazovatko = 1;
}

void TCtiRadekClass::StepVl()
{
    if (Ukazovatko <= 0)
        ChybaCteni = true;
    else
        --Ukazovatko;
}

// The limit caps the cursor at 254: stepping right from 254 sets the error flag instead of moving.
void TCtiRadekClass::StepVp()
{
    if (Ukazovatko > kLastStep)
        ChybaCteni = true;
    else
        ++Ukazovatko;
}

void TCtiRadekClass::JdiNa(int Pozice)
{
    // The byte cast wraps the position, so JdiNa(300) puts the cursor at 44.
    Ukazovatko = static_cast<uint8_t>(Pozice);
}

bool TCtiRadekClass::KonecRadku() const
{
    return Ukazovatko > Obsah.size();
}

QChar TCtiRadekClass::AktualniZnak() const
{
    if (Ukazovatko < 1 || Ukazovatko > Obsah.size())
        return QChar();
    return Obsah[Ukazovatko - 1];
}

QChar TCtiRadekClass::DejChar()
{
    // Reading the 254th character returns it but sets the error flag, because StepVp refuses to
    // move past 254.
    if (ChybaCteni)
        return QChar();
    if (KonecRadku() || Ukazovatko < 1) {
        ChybaCteni = true;
        return QChar();
    }
    const QChar c = Obsah[Ukazovatko - 1];
    StepVp();
    return c;
}

void TCtiRadekClass::PreskocMezery()
{
    // The skipping and searching loops move the cursor directly, without the 254 limit and without
    // looking at the error flag.
    while (!KonecRadku() && AktualniZnak() == QLatin1Char(' '))
        ++Ukazovatko;
}

void TCtiRadekClass::PreskocMnozinu(const TZnaky& Mn)
{
    while (!KonecRadku() && Mn.Obsahuje(AktualniZnak()))
        ++Ukazovatko;
}

void TCtiRadekClass::JdiNaMnozinu(const TZnaky& Mn)
{
    while (!KonecRadku() && !Mn.Obsahuje(AktualniZnak()))
        ++Ukazovatko;
}

void TCtiRadekClass::JdiZaZnak(QChar Znak)
{
    // When the character is absent, the cursor stops just past the end of the line.
    while (!KonecRadku() && AktualniZnak() != Znak)
        ++Ukazovatko;
    if (!KonecRadku())
        ++Ukazovatko;
}

QString TCtiRadekClass::DejString(int DelkaRetezce)
{
    // The cursor advances by the full length even when fewer characters remain: on abc from
    // position 2, DejString(5) gives bc and leaves the cursor at 7.
    if (ChybaCteni || DelkaRetezce <= 0)
        return QString();
    const QString s = Ukazovatko >= 1 ? Obsah.mid(Ukazovatko - 1, DelkaRetezce) : QString();
    Ukazovatko += DelkaRetezce;
    return s;
}

QString TCtiRadekClass::DejStringPos(int, int)
{
    return QString();
}

QString TCtiRadekClass::DejStringPoZnak(QChar Zn)
{
    if (ChybaCteni)
        return QString();
    QString s;
    // The stop character is not consumed; the cursor stays on it.
    while (!KonecRadku() && AktualniZnak() != Zn) {
        s += AktualniZnak();
        ++Ukazovatko;
    }
    return s;
}

QString TCtiRadekClass::DejStringPoMnozinu(const TZnaky& Mn)
{
    if (ChybaCteni)
        return QString();
    QString s;
    while (!KonecRadku() && !Mn.Obsahuje(AktualniZnak())) {
        s += AktualniZnak();
        ++Ukazovatko;
    }
    return s;
}

QString TCtiRadekClass::DejStringPoApostrof()
{
    if (ChybaCteni)
        return QString();
    QString s;
    while (!KonecRadku()) {
        const QChar c = AktualniZnak();
        if (c == QLatin1Char('\'')) {
            if (Ukazovatko < Obsah.size() && Obsah[Ukazovatko] == QLatin1Char('\'')) {
                s += c;  // a doubled apostrophe stands for one
                Ukazovatko += 2;
                continue;
            }
            break;  // the closing apostrophe: the cursor stays on it
        }
        s += c;
        ++Ukazovatko;
    }
    return s;
}

QString TCtiRadekClass::DejStringMeziApostrofy()
{
    if (ChybaCteni)
        return QString();
    // For x 'it''s' y this goes to the first apostrophe, steps past it, reads it's and steps past
    // the closing apostrophe.
    JdiNaMnozinu(TZnaky("'"));
    StepVp();
    const QString s = DejStringPoApostrof();
    StepVp();
    return s;
}

QString TCtiRadekClass::DejParametrStr(bool& MeziApostrofy)
{
    MeziApostrofy = false;
    if (ChybaCteni)
        return QString();
    // For an unquoted parameter, the character just read is given back with StepVl and the word
    // runs up to the next space.
    if (DejChar() == QLatin1Char('\'')) {
        const QString s = DejStringPoApostrof();
        StepVp();
        MeziApostrofy = true;
        return s;
    }
    StepVl();
    return DejStringPoZnak(QLatin1Char(' '));
}

QString TCtiRadekClass::NumberRun(const TZnaky& start, bool decimal)
{
    JdiNaMnozinu(start);
    QString run;
    while (!KonecRadku()) {
        const QChar c = AktualniZnak();
        const bool sign = c == QLatin1Char('+') || c == QLatin1Char('-');
        bool take = false;
        if (decimal)
            take = IsDigit(c) || sign || c == QLatin1Char('.');
        else
            take = IsDigit(c) || (sign && (run.isEmpty() || !IsDigit(run.back())));
        if (!take)
            break;
        run += c;
        ++Ukazovatko;
    }
    return run;
}

int32_t TCtiRadekClass::DejInteger()
{
    if (ChybaCteni)
        return 0;
    const QString run = NumberRun(TZnaky("+-0123456789"), false);
    bool ok = false;
    const int32_t v = ScanWholeNumber(run, ok);
    if (!ok) {
        ChybaCteni = true;
        return 0;
    }
    return v;
}

int32_t TCtiRadekClass::DejLongInt()
{
    return DejInteger();
}

long double TCtiRadekClass::DejExtended()
{
    if (ChybaCteni)
        return 0;
    const QString run = NumberRun(TZnaky("+-.0123456789"), true);
    double v = 0;
    if (!lhp::TryParseFloat(run, v, QLatin1Char('.'))) {
        ChybaCteni = true;
        return 0;
    }
    return v;
}

double NaReal48(long double value)
{
    if (value == 0 || std::isnan(value))
        return 0;
    // The value is rounded to 40 significant bits. For example, 1 + 2^-41 has mantissa 0.5 + 2^-42
    // and exponent 1; it scales to 2^39 + 0.25, rounds to 2^39 and comes back as 1. Infinity
    // passes frexp unchanged and raises EOverflow, and results below 2^-129 become 0.
    int exp2 = 0;
    const long double m = std::frexp(value, &exp2);  // 0.5 <= |m| < 1
    // 40 significant bits: the leading one and 39 after it.
    const long double scaled = std::nearbyint(std::ldexp(m, 40));
    const long double r = std::ldexp(scaled, exp2 - 40);
    // The 6-byte real's exponent spans 2^-129 .. 2^126 (just under 2^127).
    if (std::fabs(r) >= std::ldexp(1.0L, 127))
        throw EOverflow(QStringLiteral("Floating point overflow"));
    if (std::fabs(r) < std::ldexp(1.0L, -129))
        return 0;
    return static_cast<double>(r);
}

double TCtiRadekClass::DejReal()
{
    return NaReal48(DejExtended());
}

double TCtiRadekClass::DejDekodovanyReal()
{
    if (ChybaCteni)
        return 0;
    if (Ukazovatko < 1 || Ukazovatko + 3 > Obsah.size()) {
        ChybaCteni = true;
        return 0;
    }
    int32_t v = 0;
    for (int k = 0; k < 4; ++k) {
        const char16_t c = Obsah[Ukazovatko - 1 + k].unicode();
        if (c < 63 || c > 126) {
            ChybaCteni = true;
            return 0;
        }
        v = v * 64 + (c - 63);
    }
    // The jump of four bypasses the StepVp limit.
    Ukazovatko += 4;
    return v / 10.0;
}

bool TCtiRadekClass::DejBoolean()
{
    QChar c;
    // Characters are read until, after a to z are raised to upper case, one of 0 1 A F N T appears
    // or the line runs out. Only 1, A and T give true, so x t gives true and an empty line gives
    // false.
    for (;;) {
        c = DejChar();
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
        if (ChybaCteni)
            break;
        if (QStringLiteral("01AFNT").contains(c))
            break;
    }
    return c == QLatin1Char('1') || c == QLatin1Char('A') || c == QLatin1Char('T');
}
