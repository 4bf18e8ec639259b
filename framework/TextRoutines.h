// Plain text routines of the forestry code: cutting and joining texts,
// delimited lists, character filters, tests on texts, filling to a width and
// SQL literals. "Blank" is the space character only; positions count from 1.
// The routines keep no state and raise nothing unless said.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// Cutting and joining.
// before := the text up to the first occurrence of the separator, after := the
// rest behind it; without one, before := the text and after := "".
void RozdelText(const QString& text, const QString& separator, QString& before, QString& after);
QString TextPredZnakem(const QString& text, QChar c);           // whole text when c is absent
QString TextZaZnakem(const QString& text, QChar c);             // whole text when c is absent
QString TextPredPoslednimZnakem(const QString& text, QChar c);  // the folder of a path
QString TextZaPoslednimZnakem(const QString& text, QChar c);    // the file name of a path
QString TextZaRetezcem(const QString& text, const QString& search);
// "a.b.txt", '.', "_1" -> "a.b_1.txt"; without c the insertion is appended.
QString VlozPredPosledniZnak(const QString& text, QChar c, const QString& insertion);
QString OdstranKoncovyZnak(const QString& text, QChar c);
QString OdstranKoncoveZnaky(const QString& text, QChar c);
// Clears the list and fills it with the parts of the text between the
// separators "@$&" (n separators give n + 1 lines, empty ones included).
void RozdelDoSeznamu(QStringList& list, const QString& text);
QString NahradText(const QString& text, const QString& oldText, const QString& newText);
// True when d + item + d occurs in d + list + d (exact comparison).
bool PolozkaJeVSeznamu(QChar d, const QString& item, const QString& list);
// The d-separated list with blanks removed from the items, empty items and
// repeated items dropped: "a, b,a,,c," -> "a,b,c".
QString OdstranDuplicity(QChar d, const QString& list);

// Character filters. "Trimmed" is the program's trim (blanks and control
// characters at both ends).
QString OdstranMezery(const QString& text);
QString OdstranZnak(const QString& text, QChar c);
QString BezMezerNeboNula(const QString& text);      // "0" when nothing is left
QString DejPismena(const QString& text);            // ASCII letters only
QString DejCislice(const QString& text);            // digits of the trimmed text
QString DejNenuloveCislice(const QString& text);    // digits 1-9 of the trimmed text
QString DejCisliceNeboNulu(const QString& text);    // "0" when a non-empty text has no digit
QString DejCisliceBezOrezani(const QString& text);  // digits, "0" when none

// Tests.
bool JeCislo(const QString& text);
bool JeCisloSLomitky(const QString& text);
bool JsouJenPismena(const QString& text);  // ASCII letters, blanks and "-"; true for ""
bool JeAnoNeboTrue(const QString& text);   // first character "A" or "T"

// Filling to a width; a longer text is left as it is.
QString DoplnZleva(const QString& text, int width, QChar c);
QString DoplnZprava(const QString& text, int width, QChar c);

// SQL literals.
// "d.m.yyyy" -> "'dd-MON-yyyy'" with the Czech month abbreviation; "null"
// without two full stops or for a month outside 1-12. Raises EConvertError
// when the month is not a whole number.
QString DatumProSQL(const QString& text);
QString CisloProSQL(const QString& text);    // "null" for "", else "," -> "."
QString ZdvojApostrofy(const QString& text);  // "'" -> "''"
