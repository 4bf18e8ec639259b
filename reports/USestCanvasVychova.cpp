// The report of tending up to 40 years ("TABVYCHO.DB"): the stand groups
// compartment by compartment with their areas of thinning and cleaning, the
// urgency and the number of interventions, a subtotal per compartment and a
// grand total. The body lays the pages out first and paints them from the
// page table afterwards: a page that begins inside a compartment still gets
// the whole compartment's subtotal and the designation inherited from the
// rows above, and a compartment's last row never leaves its subtotal alone.
#include "reports/USestCanvas.h"

#include "platform/UserInteraction.h"

namespace {

// Column positions in inches (`ppol`[1] to [10]) and the headings whose
// widths (`wpol`[1] to [10], Arial 8) the body aligns to.
constexpr double kSloupceVych[10] = {1.0, 1.5, 1.9, 2.3, 3.2, 4.0, 4.8, 5.6, 6.4, 7.0};
// The body right-aligns or centres values on column position plus the width of one of these
// strings, so changing a string moves the body's values as well as the heading.
constexpr const char* kSirkyVych[10] = {"Oddělení", "Dílec", "Porost", "Porostní", "Etáž",
                                        "Plocha.",  "Plocha", "Plocha", "Naléhavost", "zásahů"};
// The first detail row, in the vertical units of Ry. The layout pass and the painting pass both
// start from it, so they must agree on it.
constexpr double kPrvniRadekVych = 16.5;
// The designation columns, in the order of the designation memory.
constexpr const char* kOznaceni[5] = {"Oddel", "Dilec", "Porost", "PorSk", "Etaz"};

// A field the table lacks gives an empty string, which the designation memory treats as "no new
// value".
QString TextPole(lhp::Dataset& q, const char* pole)
{
    lhp::Field* f = q.FindField(QLatin1String(pole));
    return f ? f->AsString() : QString();
}

// Amounts the table may lack count 0.
double CisloPole(lhp::Dataset& q, const char* pole)
{
    lhp::Field* f = q.FindField(QLatin1String(pole));
    return f ? f->AsFloat() : 0.0;
}

// The compartment of the record, compared and printed as a number.
int Oddeleni(lhp::Dataset& q)
{
    // QString::toInt gives 0 for text that is not a number, so blank compartments all compare
    // equal as compartment 0.
    return q.FieldByName(QStringLiteral("POddel")).AsString().trimmed().toInt();
}

// Maps an index of kOznaceni to the matching member, so kOznaceni's order must follow this switch.
// Index 4, and any index above 3, gives Etaz.
QString& Oznaceni(TRecVych& r, int i)
{
    switch (i) {
    case 0: return r.Odd;
    case 1: return r.Dil;
    case 2: return r.Por;
    case 3: return r.Psk;
    default: return r.Etaz;
    }
}

// Used by the layout pass for the grand total and by the painting pass for a compartment's
// subtotal.
void Pridej(TRecVych& soucet, double psk_p, double tv_p, double pror)
{
    soucet.psk_p += psk_p;
    soucet.tv_p += tv_p;
    soucet.pror += pror;
}

}  // namespace

// Besides drawing, this fills ppol and wpol, which VypisVychova reads for every x position. It
// leaves the font at size 10 for the body.
void TFSestCanvas::HlavickaVychova(lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    OMira->NastavMiru(Cv);
    const TOMira& m = *OMira;
    Cv.TextOut(m.Px(1.0), m.Ry(6), TextPole(*Query1, "LHC_NAZ"));
    Cv.TextOut(m.Px(5.0), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(5.7), m.Ry(6), TextPole(*Query1, "Platnost"));

    Cv.font.size = 14;
    Cv.font.bold = true;
    Cv.TextOut(m.Px(2.5), m.Ry(7.5), QString::fromUtf8("Minimální plošný rozsah výchovy do 40 let"));

    Cv.font.size = 8;
    Cv.font.bold = false;
    for (size_t i = 0; i < 10; ++i) {
        ppol[i + 1] = kSloupceVych[i];
        // The widths are measured at size 8, the headings' size, not at the body's size 10.
        wpol[i + 1] = Cv.TextWidth(QString::fromUtf8(kSirkyVych[i]));
    }
    const auto nadpis = [&](int sloupec, double radek, const char* text) {
        Cv.TextOut(m.Px(ppol[size_t(sloupec) + 1]), m.Ry(radek), QString::fromUtf8(text));
    };
    nadpis(0, 13.5, "Oddělení");
    nadpis(1, 13.5, "Dílec");
    nadpis(2, 13.5, "Porost");
    nadpis(4, 13.5, "Etáž");
    nadpis(8, 13.5, "Naléhavost");
    nadpis(3, 13, "Porostní");
    nadpis(5, 13, "Plocha");
    nadpis(6, 13, "Plocha");
    nadpis(7, 13, "Plocha");
    nadpis(9, 13, "Počet");
    nadpis(3, 14, "skupina");
    nadpis(5, 14, "por.skup.");
    nadpis(6, 14, "probírky");
    nadpis(7, 14, "prořezávky");
    nadpis(9, 14, "zásahů");

    // The pen width is restored so that the body's text and rules start from the canvas's own pen.
    const int puvodni = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    Cv.MoveTo(m.Px(ppol[1]), m.Ry(15));
    Cv.LineTo(m.Px(ppol[10]) + wpol[10], m.Ry(15));
    Cv.pen.width = puvodni;
    Cv.font.size = 10;
}

void TFSestCanvas::VypisVychova(lhp::Canvas& Cv)
{
    lhp::UI().ProcessPendingMessages();
    if (Closed())
        return;
    lhp::Dataset& q = *Query1;
    if (q.IsEmpty())
        return;
    const double mez = kMezStranky;

    // StrankaSePlni selects the layout pass, which only records page bounds in AStranky and sums
    // the grand total. The painting pass below reads those bounds back.
    if (StrankaSePlni) {
        // Lays the page out: which records it draws, and whether the
        // compartment's last row moves on with its subtotal.
        if (q.Eof())
            return;
        double y = kPrvniRadekVych;
        const size_t n = AStranky.size();
        // The first page begins at the cursor's record. Each later page begins one record after
        // the previous page's last.
        if (n == 1)
            AStranky.back().recOutfirst = CisloZaznamu();
        else {
            AStranky.back().recOutfirst = AStranky[n - 2].recOutlast + 1;
            // A row carried over from the previous page is drawn before this page's own rows,
            // together with its subtotal and a blank row. With nStrRecSum 1 and rowHeight 1.5, y
            // therefore starts at 16.5 + 3 × 1.5 = 21.
            if (nStrRecSum > 0)
                y = kPrvniRadekVych + (2 + nStrRecSum) * rowHeight;
        }
        nStrRecSum = 0;
        bool plna = false;
        do {
            const int odd = Oddeleni(q);
            // The grand total grows only here, once per record laid out, so painting a page again
            // does not change it.
            Pridej(VychCelkem, CisloPole(q, "PloPor"), CisloPole(q, "Probir"), CisloPole(q, "Prorez"));
            y += rowHeight;
            if (y > mez)
                plna = true;
            q.Next();
            // A compartment's end takes two more rows, one for the subtotal and one blank. If its
            // last row has already passed the limit, nStrRecSum moves that row to the next page
            // with its subtotal.
            if (q.Eof() || Oddeleni(q) != odd) {
                if (y <= mez)
                    y += 2 * rowHeight;  // the subtotal row and the blank row after it
                else {
                    nStrRecSum = 1;
                    y += rowHeight;
                }
                iDetailLine = 0;
            }
        } while (!q.Eof() && y <= mez && !plna);

        TRecStr& s = AStranky.back();
        // The last record drawn on the page is RecNo − 1 when the cursor already stands on the
        // next page's first record, or RecNo at the end of the table, less one for a carried row.
        // For example, the cursor at 41 with a carried row gives 39.
        s.recOutlast = (q.Eof() ? q.RecNo() : q.RecNo() - 1) - nStrRecSum;
        if (q.Eof()) {
            const int pocet = q.RecordCount();
            // At the end of the table a carried row still needs a page. That page holds the row
            // and its subtotal, so y starts two rows down.
            if (nStrRecSum > 0) {
                TRecStr prenos;
                prenos.cisloStranky = AStranky.back().cisloStranky + 1;
                prenos.recOutfirst = AStranky.back().recOutlast + 1;
                prenos.recOutlast = std::max(pocet, prenos.recOutfirst);
                AStranky.push_back(prenos);
                y = kPrvniRadekVych + 2 * rowHeight;
            }
            AStranky.back().recOutlast = pocet;
            // When the grand total no longer fits, a last page is added whose records all lie past
            // the record count, so painting it draws only the total.
            if (y > mez) {
                TRecStr celkem;
                celkem.cisloStranky = AStranky.back().cisloStranky + 1;
                celkem.recfirst = celkem.recOutfirst = celkem.reclast = celkem.recOutlast = pocet + 1;
                AStranky.push_back(celkem);
            }
            KonecSestavy = true;
        }
        return;
    }

    // Paints the page from the page table.
    const TOMira& m = *OMira;
    const auto c = [&](int i) { return m.Px(ppol[size_t(i) + 1]); };
    const auto w = [&](int i) { return wpol[size_t(i) + 1]; };
    const auto castky = [&](double y, double psk_p, double tv_p, double pror) {
        TextOutRealVpravo(Cv, c(5) + w(5), m.Ry(y), QStringLiteral("7.2"), psk_p);
        TextOutRealVpravo(Cv, c(6) + w(6), m.Ry(y), QStringLiteral("7.2"), tv_p);
        TextOutRealVpravo(Cv, c(7) + w(7), m.Ry(y), QStringLiteral("7.2"), pror);
    };
    // On screen the shown page's index chooses the entry. When printing, the entry is the page
    // number, counted from 1.
    int k = indexStr;
    if (Cv.IsPrinter())
        k = cisloStr - 1;
    if (k < 0 || k >= int(AStranky.size()))
        return;
    const TRecStr& s = AStranky[size_t(k)];
    double y = kPrvniRadekVych;
    const int pocet = q.RecordCount();
    // A page whose recfirst lies past the record count is the grand-total page and goes straight
    // to the total.
    if (pocet >= s.recfirst) {
        q.First();
        // The walk starts at recfirst, which may lie before recOutfirst. The rows above the page
        // then still feed the subtotal and the designation memory without being drawn.
        q.MoveBy(s.recfirst - 1);
        VychOdd = TRecVych{};
        iDetailLine = 0;
        for (;;) {
            const int cislo = q.RecNo();
            const bool preskoc = cislo < s.recOutfirst;
            const int odd = Oddeleni(q);
            // Detail step.
            if (iDetailLine == 0)
                VychPamet = TRecVych{};
            // The memory restarts with each compartment and keeps the last non-empty value of each
            // column, so a row that leaves a column blank inherits it from the rows above.
            QString vlastni[5];
            for (int i = 0; i < 5; ++i) {
                vlastni[i] = TextPole(q, kOznaceni[i]).trimmed();
                if (!vlastni[i].isEmpty())
                    Oznaceni(VychPamet, i) = vlastni[i];
            }
            const double psk_p = CisloPole(q, "PloPor"), tv_p = CisloPole(q, "Probir"), pror = CisloPole(q, "Prorez");
            if (!preskoc) {
                // Only the page's first drawn row prints the inherited designation. Later rows
                // print just their own non-empty values.
                const bool prvni = cislo == s.recOutfirst;
                QString t[5];
                for (int i = 0; i < 5; ++i)
                    t[i] = prvni ? Oznaceni(VychPamet, i) : vlastni[i];
                // The compartment ends at its heading's right edge, Dílec and Porost start at the
                // middle of their headings, and the group and storey start at their columns.
                const int x[5] = {c(0) + w(0), c(1) + w(1) / 2, c(2) + w(2) / 2, c(3), c(4)};
                for (int i = 0; i < 5; ++i) {
                    if (t[i].isEmpty())
                        continue;
                    if (i == 0)
                        TextOutVpravo(Cv, x[0], m.Ry(y), t[0]);
                    else
                        Cv.TextOut(x[i], m.Ry(y), t[i]);
                }
                castky(y, psk_p, tv_p, pror);
                TextOutCeleNaStred(Cv, c(8) + w(8) / 2, m.Ry(y), QStringLiteral("1"),
                                   q.FieldByName(QStringLiteral("Naleh")).AsInteger());
                TextOutCeleNaStred(Cv, c(9) + w(9) / 2, m.Ry(y), QStringLiteral("1"),
                                   q.FieldByName(QStringLiteral("PocZas")).AsInteger());
                y += rowHeight;
            }
            // Skipped rows count too, so the subtotal covers the whole compartment even when it
            // began on an earlier page.
            Pridej(VychOdd, psk_p, tv_p, pror);
            ++iDetailLine;
            q.Next();
            // Subtotal step.
            if (q.Eof() || Oddeleni(q) != odd) {
                VychOdd.Odd = QString::number(odd);
                // The subtotal is drawn only on the page that draws the compartment's last row.
                // Elsewhere the sums are just reset for the next compartment.
                if (!preskoc) {
                    const QString celkem = QString::fromUtf8("Celkem za oddělení: ");
                    Cv.TextOut(c(0), m.Ry(y), celkem);
                    // The number's right edge lies one "999" width past the label, so compartment
                    // numbers of up to three digits line up.
                    TextOutVpravo(Cv, c(0) + Cv.TextWidth(QStringLiteral("999")) + Cv.TextWidth(celkem), m.Ry(y),
                                  VychOdd.Odd);
                    castky(y, VychOdd.psk_p, VychOdd.tv_p, VychOdd.pror);
                    const int puvodni = Cv.pen.width;
                    const int konec = c(9) + w(9);
                    Cv.pen.width = m.MPx(kPeroTenke);
                    // A thin rule at the subtotal's row, then after the advance a second rule in
                    // the subtotal pen, which takes the blank row.
                    Cv.MoveTo(c(0), m.Ry(y));
                    Cv.LineTo(konec, m.Ry(y));
                    y += rowHeight;
                    Cv.pen.width = m.MPx(kPeroMezisouctu);
                    Cv.MoveTo(c(0), m.Ry(y));
                    Cv.LineTo(konec, m.Ry(y));
                    Cv.pen.width = puvodni;
                    y += rowHeight;
                }
                iDetailLine = 0;
                VychOdd = TRecVych{};
            }
            // The page ends at its recOutlast or at the end of the table.
            if (q.Eof() || q.RecNo() > s.recOutlast)
                break;
        }
        // Only the last entry of the page table, reached with the data exhausted, goes on to the
        // grand total.
        if (k != int(AStranky.size()) - 1 || !q.Eof())
            return;
    }
    // The grand total.
    y += rowHeight;
    Cv.font.bold = true;
    // The grand total stands one row below the last row drawn. Bold is switched off again so that
    // the next page's body starts in the normal weight.
    Cv.TextOut(c(0), m.Ry(y), QStringLiteral("Celkem"));
    castky(y, VychCelkem.psk_p, VychCelkem.tv_p, VychCelkem.pror);
    Cv.font.bold = false;
}

void ZobrazSestavuVychova()
{
    // VychCelkem is cleared before Strankuj because the layout pass adds every record to it.
    // iDetailLine is cleared on both sides of pagination so that painting starts on a fresh
    // compartment.
    OtevriSestavu(QStringLiteral("TABVYCHO.DB"), QLatin1String(kSCVych), [](TFSestCanvas& f) {
        TPraceSestavy prace(f);
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { f.HlavickaVychova(Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { f.VypisVychova(Cv); };
        f.SkupPolozka = QStringLiteral("POddel");
        f.VychCelkem = TRecVych{};
        lhp::UI().ProcessPendingMessages();
        if (f.Closed())
            return;
        f.SetCaption(QString::fromUtf8("LHP - Výchova do 40 let"));
        // Set before pagination, since the layout pass measures every row with it.
        f.rowHeight = 1.5;
        f.OtevriDotaz({QStringLiteral("select * from TABVYCHO.DB")});
        f.orientation = lhp::PageOrientation::Portrait;
        f.iDetailLine = 0;
        f.Strankuj();
        f.iDetailLine = 0;
    });
}
