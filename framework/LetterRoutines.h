// Replacement of letters: accented letters by plain ones, and repair of
// texts written in old 8-bit code pages (code page 852 and a second one)
// that were read as Windows-1250, or that carry code page 852 letters as
// hexadecimal codes.
#pragma once

#include <QString>

QString OdstranDiakritiku(const QString& text);  // "Čížek" -> "Cizek"
QString PrevedZ852(const QString& text);
QString PrevedZKodovani2(const QString& text);
// "E7" -> "š", "FD" -> "ř", ... (the eleven code page 852 codes, upper case).
QString PrevedHexKodyNaPismena(const QString& text);
