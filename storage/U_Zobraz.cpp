// The element grid's display-free routines: input checks, columns, marks,
// the layout of cell texts and the stopwatch.
#include "storage/U_Zobraz.h"

#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"

#include <QObject>
#include <QTime>
#include <QVariant>

#include <cmath>

// ---- input checks ----

int32_t PocetDesetinnychMist(const QString& text)
{
    // The comma is looked for first, so "1.234,5" counts only the "5" after the comma and gives 1.
    // For "12,345" the comma is at index 2 and the size is 6, so the result is 6 - 2 - 1 = 3.
    int32_t i = text.indexOf(QLatin1Char(','));
    if (i < 0)
        i = text.indexOf(QLatin1Char('.'));
    // A text with no separator gives 0, and so does a trailing separator: "12." has its dot at
    // index 2 and size 3, so 3 - 2 - 1 = 0.
    return i < 0 ? 0 : static_cast<int32_t>(text.size()) - i - 1;
}

bool TextVyhovujeSloupci(const TVlastnostiSloupcu* sloupec, const QString& text)
{
    // A cell with no column settings accepts any text.
    if (!sloupec)
        return true;
    // The length limit applies to every kind of column, including kinds that the switch below does
    // not know.
    if (sloupec->FPocetZnaku != 0 && text.size() > sloupec->FPocetZnaku)
        return false;
    if (text.isEmpty())
        return true;
    // The kind letter picks the check. Any letter other than I, A or F accepts the text once it
    // has passed the length limit.
    switch (sloupec->FTypPolozky.unicode()) {
    case 'I':
        return JeCislo(text);
    case 'A':
        return JsouJenPismena(text);
    case 'F':
        if (!JeFloat(text))
            return false;
        // A FDesMista of 0 means there is no limit on decimals. With FDesMista 2, "3,141" has 3
        // decimals and is rejected, while "3,14" passes.
        return sloupec->FDesMista == 0 || PocetDesetinnychMist(text) <= sloupec->FDesMista;
    default:
        return true;
    }
}

bool ZnakPresahujePocetZnaku(int32_t pocetZnaku, const QString& editText, int32_t vybrano, QChar znak)
{
    // `vybrano` is the number of selected characters that the key would replace. With a limit of
    // 5, "12345" and 2 selected, 5 - 2 = 3 < 5, so the key passes. Keys below U+0030 are never
    // dropped.
    return pocetZnaku >= 1 && editText.size() - vybrano >= pocetZnaku && znak.unicode() >= 0x30;
}

// ---- columns ----

std::vector<TSloupecMrizky> SloupceMrizky(TVlastnostiSloupcuMN* nastaveni, int32_t staraSirka, int32_t novaSirka)
{
    std::vector<TSloupecMrizky> sloupce;
    if (!nastaveni)
        return sloupce;
    // Numbering must come first: the vector is sized by the visible count, and each setting is
    // placed by the grid index that IndexujSe gives it.
    nastaveni->IndexujSe();
    sloupce.resize(static_cast<size_t>(nastaveni->pocetViditelnychPolozek));
    for (int32_t i = 0; i < nastaveni->GetCount(); ++i) {
        auto* s = dynamic_cast<TVlastnostiSloupcu*>(nastaveni->Get(i));
        // Settings with a negative or out-of-range grid index are skipped. A slot that no setting
        // claims keeps its defaults: an empty title, width 0 and null settings.
        if (!s || s->FIndexVGridu < 0 || s->FIndexVGridu >= static_cast<int32_t>(sloupce.size()))
            continue;
        TSloupecMrizky& c = sloupce[static_cast<size_t>(s->FIndexVGridu)];
        c.Nadpis = s->FNadpis;
        c.Sirka = s->FSirka;
        if (staraSirka != 0 && novaSirka != 0)
            c.Sirka = static_cast<int32_t>(std::nearbyint(static_cast<long double>(novaSirka) * s->FSirka / staraSirka));
        c.Nastaveni = s;
    }
    return sloupce;
}

int32_t ColDleProperty(TVlastnostiSloupcuMN* nastaveni, const QString& property)
{
    int32_t col = -1;
    if (!nastaveni)
        return col;
    for (int32_t i = 0; i < nastaveni->GetCount(); ++i) {
        auto* s = dynamic_cast<TVlastnostiSloupcu*>(nastaveni->Get(i));
        // The loop does not stop at a match, so the last setting with that name decides the
        // column, whatever grid index it carries.
        if (s && s->FNazevProperty.compare(property, Qt::CaseInsensitive) == 0)
            col = s->FIndexVGridu;
    }
    return col;
}

// ---- marks ----

TBarvaPole PrepniZnackuPole(TObecnyLesniPrvek* prvek, const QString& property)
{
    // A mark that JeModraBarva accepts becomes yellow; any other mark, including none, becomes
    // BarvaModra.
    const TBarvaPole nova = JeModraBarva(prvek->GetBarva(property)) ? BarvaZluta : BarvaModra;
    prvek->SetBarva(property, nova);
    // Toggling a mark counts as an edit of the element.
    prvek->SetBylEditovan(true);
    return nova;
}

namespace {

// The default Windows values of the system colours the grid uses.
struct SystemovaBarva {
    uint32_t index;
    uint32_t rgb;
};
constexpr SystemovaBarva SystemoveBarvy[] = {
    {0x0F, 0xF0F0F0},  // button face
    {0x16, 0xE3E3E3},  // 3-D light
    {0x18, 0xFFFFE1},  // tool-tip background
};

}  // namespace

uint32_t BarvaNaRgb(TBarvaPole barva)
{
    const auto b = static_cast<uint32_t>(barva);
    // A set high byte marks a system colour whose index is in the low byte. An index that is not
    // in the table falls back to white (0xFFFFFF).
    if ((b & 0xFF000000u) != 0) {
        for (const SystemovaBarva& s : SystemoveBarvy)
            if (s.index == (b & 0xFFu))
                return s.rgb;
        return 0xFFFFFF;
    }
    // The red and blue bytes are swapped. BarvaCervena 0x0000FF becomes 0xFF0000, and BarvaNavy
    // 0x800000 becomes 0x000080.
    return ((b & 0xFFu) << 16) | (b & 0xFF00u) | ((b >> 16) & 0xFFu);
}

// ---- text in a cell ----

QStringList RadkyTextuBunky(const QString& text)
{
    return text.split(QStringLiteral("@$&"));
}

void TiskniTextVpravo(lhp::Canvas& canvas, int32_t x, int32_t y, const QString& text)
{
    // The text starts at its width plus one "I" before x. With x = 200, a text 50 wide and an "I"
    // 4 wide, it starts at 146.
    canvas.TextOut(x - canvas.TextWidth(text) - canvas.TextWidth(QStringLiteral("I")), y, text);
}

void TiskniTextNaStred(lhp::Canvas& canvas, int32_t x1, int32_t x2, const QString& text, int32_t y)
{
    // Integer division toward zero, as the original's div.
    canvas.TextOut((x1 + x2 - canvas.TextWidth(text)) / 2, y, text);
}

namespace {

struct Rozvrzeni {
    int32_t konecY = 0;
    bool posledniSeVejde = true;
};

// Lays the lines out from the cell's top; draws them when asked.
Rozvrzeni VypisRadkyTextu(lhp::Canvas& canvas, const QRect& bunka, const QStringList& radky, TPoziceTisku pozice,
                          bool kreslit)
{
    // One pixel of the cell is kept free, so a line must be at most width - 1 to count as fitting.
    const int32_t sirka = bunka.width() - 1;
    const int32_t dno = bunka.top() + bunka.height();
    Rozvrzeni r;
    r.konecY = bunka.top();
    for (const QString& radek : radky) {
        // A line that fits is drawn with the requested alignment and never wrapped.
        if (canvas.TextWidth(radek) <= sirka) {
            if (kreslit) {
                switch (pozice) {
                case naPravo: TiskniTextVpravo(canvas, bunka.left() + bunka.width(), r.konecY, radek); break;
                case uprostred: TiskniTextNaStred(canvas, bunka.left(), bunka.left() + bunka.width(), radek, r.konecY); break;
                default: canvas.TextOut(bunka.left(), r.konecY, radek); break;
                }
            }
            r.posledniSeVejde = true;
            r.konecY += canvas.TextHeight(radek);
            continue;
        }
        // Broken at blanks into lines that fit, each at the left edge.
        const QStringList slova = radek.split(QLatin1Char(' '));
        QString cast;
        auto vypis = [&](const QString& t) {
            if (kreslit)
                canvas.TextOut(bunka.left(), r.konecY, t);
            // A single word wider than the cell still goes out on a line of its own. It sets
            // posledniSeVejde to false, which makes VypisTextDoBunky shrink the font.
            r.posledniSeVejde = canvas.TextWidth(t) <= sirka;
            r.konecY += canvas.TextHeight(t);
        };
        for (const QString& slovo : slova) {
            // Once the bottom is reached, the remaining words of this line are dropped. The
            // following lines still run, but they can only add lines that fit, with no wrapping.
            if (r.konecY >= dno)
                break;
            const QString zkouska = cast.isEmpty() ? slovo : cast + QLatin1Char(' ') + slovo;
            // A break is never made before the first word, so each wrapped line holds at least one
            // word.
            if (!cast.isEmpty() && canvas.TextWidth(zkouska) > sirka) {
                vypis(cast);
                cast = slovo;
            } else {
                cast = zkouska;
            }
        }
        // The last gathered part is written only while there is still room above the bottom.
        if (!cast.isEmpty() && r.konecY < dno)
            vypis(cast);
    }
    return r;
}

}  // namespace

int32_t VypisTextDoBunky(lhp::Canvas& canvas, const QRect& bunka, const QString& text, TPoziceTisku pozice)
{
    // The font is saved so that the shrinking below can be undone after drawing.
    const lhp::CanvasFont puvodni = canvas.font;
    const QStringList radky = RadkyTextuBunky(text);
    const int32_t dno = bunka.top() + bunka.height();
    // Size 7 is the floor. At 7 the loop stops even when the text does not fit, and the text is
    // drawn anyway, overflowing or clipped words and all.
    while (canvas.font.size > 7) {
        const Rozvrzeni zkouska = VypisRadkyTextu(canvas, bunka, radky, pozice, false);
        // The text fits when its bottom does not pass the cell and its last line is within the
        // width. If size 10 is too tall and 9 fits, the text is drawn at 9.
        if (zkouska.konecY <= dno && zkouska.posledniSeVejde)
            break;
        --canvas.font.size;
    }
    const int32_t konec = VypisRadkyTextu(canvas, bunka, radky, pozice, true).konecY;
    // Only the size and the name are put back. Other font attributes are not restored.
    canvas.font.size = puvodni.size;
    canvas.font.name = puvodni.name;
    return konec;
}

// ---- stopwatch ----

namespace {

// The start is kept as milliseconds since midnight, so the elapsed time only makes sense for spans
// under a day.
int StartStopek = 0;  // milliseconds since midnight
QString TextStopek;
QObject* DisplejStopek = nullptr;

}  // namespace

void SpustStopky()
{
    StartStopek = QTime::currentTime().msecsSinceStartOfDay();
}

QString UplynulyCasText(int64_t ms)
{
    // Hours are not wrapped or padded. For example, 3723004 ms gives 1 h, 2 min, 3 s and 4 ms,
    // that is "1:02:03,004".
    const int64_t h = ms / 3600000;
    const int64_t m = ms / 60000 % 60;
    const int64_t s = ms / 1000 % 60;
    const int64_t z = ms % 1000;
    return QStringLiteral("%1:%2:%3,%4")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'))
        .arg(z, 3, 10, QLatin1Char('0'));
}

void ZobrazUplynulyCas()
{
    int64_t ms = QTime::currentTime().msecsSinceStartOfDay() - StartStopek;
    // Started before midnight: the day turned over since.
    if (ms < 0)
        ms += 24LL * 3600000;
    TextStopek = UplynulyCasText(ms);
    // The text is kept even with no display. The display is written through its dynamic "text"
    // property, so any QObject with such a property can serve.
    if (DisplejStopek)
        DisplejStopek->setProperty("text", TextStopek);
}

QString UplynulyCas()
{
    return TextStopek;
}

void NastavZobrazeniCasu(QObject* ovladani)
{
    DisplejStopek = ovladani;
}

QObject* ZobrazeniCasu()
{
    return DisplejStopek;
}
