// Normalisation and checks of the forestry codes that the plan data carries:
// forest-region codes, stand-group designations ("PSK" parts such as " 1a"
// or "12 "), tree-species abbreviations and forest-type codes.
#pragma once

#include <QString>

// " 1a" from "1A"; one character gets a leading blank, two characters a
// leading blank when the second is no digit; lower case except "XXX".
void NormalizujKodOblasti(QString& code);
void NormalizujKodOblastiNa3(QString& code);  // and filled to 3 with blanks

// One part of a stand-group designation, lower case: "a" -> " a ",
// "1A" -> " 1a", "12" -> "12 "; other lengths keep their blanks.
void NormalizujCastPSK(QString& part);
QString DejCastPSK(const QString& part);
// As DejCastPSK; " " for an empty result, a leading "0" becomes a blank.
QString DejCastPSKBezNuly(const QString& part);
// Every part between "\" and "/" normalised, joined with "/".
QString NormalizujKodPSK(const QString& code);

// Upper case, without blanks, filled to 3 characters ("SM" -> "SM ").
void NormalizujZkratkuDreviny(QString& abbreviation);
QString DejZkratkuDreviny(const QString& abbreviation);

// Digit, capital letter, digit, optionally "e" ("3K1", "3K1e"); blanks ignored.
bool JeKodLesnihoTypu(const QString& text);
// Three characters: blank or digit, digit, blank or lower-case letter.
bool JeOznaceniSkupinyVPoradku(const QString& text);
bool JsouOznaceniSkupinVPoradku(const QString& text);  // "/"-separated, all valid

// Whether a code may replace an older one: never an empty code or "0"; always
// over an empty code or "0"; otherwise when it sorts after the old one.
bool KodJeVyssi(const QString& newCode, const QString& oldCode);
