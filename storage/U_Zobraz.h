// The display-free part of the element grid (the widget is in
// storage/ui/U_Zobraz.h): what a typed cell must satisfy, the grid columns
// of a set's column settings, the layout of a cell's text on a canvas, the
// "$" toggle of a field's mark, the colours of the marks on screen, and the
// stopwatch that the cursor rules show after a move.
//
// Rules the callers rely on:
// - A text is checked against its column in this order: the length limit
//   (`PocetZnaku`, 0 for none), then, for a non-empty text only, the kind
//   (`TypPolozky` "I" digits, "A" letters, blanks and "-", "F" a decimal
//   number with at most `DesMista` decimals counted after the first "," or,
//   without one, after the first "."). An empty text fits every column.
// - The "field full" rule drops every character from U+0030 up (digits and
//   letters alike); control keys, blank, ".", "," and "-" always pass.
// - Grid columns are the visible settings in settings order, numbered by
//   `IndexujSe`; `ColDleProperty` gives the last setting of that property
//   name (case ignored), -1 when none (or when that setting is hidden).
// - A cell text is split into lines at each "@$&"; the font shrinks one
//   point at a time, not below 7 points, until the text fits, and is given
//   back as it was. Lines wider than the cell break at blanks.
// - The stopwatch's start and its last text are unit-wide; a display
//   control (any object with a "text" property) may be assigned, none is
//   at start-up.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/canvas/Canvas.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QObject;

// ---- input checks ----

// Whether an edited text may be stored in a cell of the column (none: any).
bool TextVyhovujeSloupci(const TVlastnostiSloupcu* sloupec, const QString& text);
// Whether a typed character must be dropped because the field is full: the
// edit text less its selected part already holds `pocetZnaku` characters.
bool ZnakPresahujePocetZnaku(int32_t pocetZnaku, const QString& editText, int32_t vybrano, QChar znak);
// The number of characters after the first "," (or, without one, the first
// "."); 0 without either.
int32_t PocetDesetinnychMist(const QString& text);

// ---- columns ----

struct TSloupecMrizky {
    QString Nadpis;
    int32_t Sirka = 0;
    TVlastnostiSloupcu* Nastaveni = nullptr;  // not owned
};
// The grid columns of the settings, after numbering them (`IndexujSe`).
// With both widths given (not 0), each width is scaled by nova / stara and
// rounded.
std::vector<TSloupecMrizky> SloupceMrizky(TVlastnostiSloupcuMN* nastaveni, int32_t staraSirka = 0,
                                          int32_t novaSirka = 0);
// The grid column of the property, -1 when none.
int32_t ColDleProperty(TVlastnostiSloupcuMN* nastaveni, const QString& property);

// ---- marks ----

// "$" on a field: an aqua mark becomes yellow, any other aqua; the element
// is marked edited. Gives the new colour.
TBarvaPole PrepniZnackuPole(TObecnyLesniPrvek* prvek, const QString& property);
// The system colours the grid paints with.
inline constexpr TBarvaPole BarvaPlochyTlacitka = static_cast<TBarvaPole>(0xFF00000Fu);
inline constexpr TBarvaPole BarvaNavy = 0x00800000;
inline constexpr TBarvaPole BarvaCervena = 0x000000FF;
// A mark colour (0x00BBGGRR or a system colour) as 0xRRGGBB for the screen.
uint32_t BarvaNaRgb(TBarvaPole barva);

// ---- text in a cell ----

// The lines of a cell text, split at each "@$&".
QStringList RadkyTextuBunky(const QString& text);
// Writes the text so that it ends one width of "I" before x.
void TiskniTextVpravo(lhp::Canvas& canvas, int32_t x, int32_t y, const QString& text);
// Writes the text centred between x1 and x2.
void TiskniTextNaStred(lhp::Canvas& canvas, int32_t x1, int32_t x2, const QString& text, int32_t y);
// Writes a cell text into the rectangle (its lines, the font shrunk until
// they fit), aligned by `pozice`; the canvas font is given back afterwards.
// Gives the y below the last line written.
int32_t VypisTextDoBunky(lhp::Canvas& canvas, const QRect& bunka, const QString& text, TPoziceTisku pozice);

// ---- stopwatch ----

// Remembers the time of day.
void SpustStopky();
// The time since SpustStopky as "h:mm:ss,zzz", kept in the unit's text and
// written into the display control when one is assigned.
void ZobrazUplynulyCas();
// "h:mm:ss,zzz" of a duration in milliseconds.
QString UplynulyCasText(int64_t milisekundy);
// The last text ZobrazUplynulyCas made.
QString UplynulyCas();
// The display control of the elapsed time; none by default.
void NastavZobrazeniCasu(QObject* ovladani);
QObject* ZobrazeniCasu();
