// The helpers the record writers share: published properties read by
// name, columns and colour companions written by name, the post of a row
// as the store does it, and the ancestors' designations of SQLite rows.
#pragma once

#include "storage/UDtb_LesSloupce.h"
#include "storage/UDtb_LesZapis.h"

#include <span>

namespace lhp::zapis {

// A property's value; a name the element lacks raises Exception.
QString Text(TObecnyLesniPrvek* p, const char* vlastnost);
int Cele(TObecnyLesniPrvek* p, const char* vlastnost);
double Realne(TObecnyLesniPrvek* p, const char* vlastnost);

// A column set by name; a missing one raises the dataset error.
void ZapisText(Dataset& t, const char* sloupec, const QString& hodnota);
void ZapisCele(Dataset& t, const char* sloupec, int hodnota);
void ZapisRealne(Dataset& t, const char* sloupec, double hodnota);
void ZapisPole(TObecnyLesniPrvek* p, Dataset& t, std::span<const db98cteni::Pole> pole);
// `BarvaNaKod` of the element's mark into the companion.
void ZapisBarvu(TObecnyLesniPrvek* p, Dataset& t, const char* sloupec, const char* znacka);
void ZapisBarvy(TObecnyLesniPrvek* p, Dataset& t, std::span<const db98cteni::Barva> barvy);
// Every companion the catalogue lists for the DB98 table (or the SQLite
// table of that counterpart), from its mark.
void ZapisBarvyKatalogu(TObecnyLesniPrvek* p, Dataset& t, const char* soubor);

// Posts the row; DB98 writes it to disk at once.
void Posli(Dataset& t, const TCilZapisu& c);
void PosliAEdituj(Dataset& t, const TCilZapisu& c);

// The element's full designation for messages; "" when it cannot be had.
QString CeleOznaceni(TObecnyLesniPrvek* p);
void Zprava(const QString& text);

// POR, DIL and ODD of the stand and its owners; PSK and ETAZ before them.
// A missing owner raises Exception.
void ZapisPredkyPorostu(Dataset& t, TPorost* por);
void ZapisPredkySkupiny(Dataset& t, TPorostniSkupina* psk);
void ZapisPredkyEtaze(Dataset& t, TEtaz* etaz);

}  // namespace lhp::zapis
