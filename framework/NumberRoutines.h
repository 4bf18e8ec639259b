// Plain number routines of the forestry code: tolerant text-to-number
// conversions, the larger and smaller of two integers, comparison and
// rounding to a number of decimals or to a power of ten, and the power
// function of the growth formulas.
#pragma once

#include <QString>

#include <cstdint>

// The integer of the digits of the text (signs, separators and letters are
// ignored: "12a3" gives 123); 0 when there is none or it does not fit.
int32_t TextNaCislo(const QString& text);
// 0 when the text without blanks is empty, else TextNaFloat of it.
double TextBezMezerNaFloat(const QString& text);
QString CarkaNaTecku(const QString& text);  // every "," -> "."
int VetsiZ(int a, int b);
int MensiZ(int a, int b);

// True when a and b agree to n decimals (n at most 6, n <= 0 compares whole
// numbers): the nearest integers of a * 10^n and b * 10^n, halves to even,
// are equal. Raises EInvalidOp when a product does not fit in 64 bits.
bool ShodaNaDesetinna(int n, double a, double b);
// x rounded to 6 decimals, halves to even.
double Zaokrouhli6(double x);
// x rounded to a multiple of 10^n, halves away from zero, with the small
// bias the stored numbers were computed with (see the definition).
double ZaokrouhliNaRad(int8_t n, double x);
// base to the power exponent; small whole exponents by multiplication, a
// base at most 1 through the reciprocal with the result clamped. Raises
// EInvalidOp for a negative base with any other exponent and EOverflow when
// the result exceeds the double range.
double Mocnina(double base, double exponent);
