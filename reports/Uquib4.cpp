// The print form of table 4: the painter, its header and the routines
// around them.
#include "reports/Uquib4.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/MalirTabulky45.h"
#include "reports/SouctyTabulek.h"
#include "reports/TiskFormulare.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kTrida = QStringLiteral("TFQuib4");

// The label of a category; another code is written as it stands.
QString NazevKategorie(const QString& kategorie, bool nemecky)
{
    struct Nazev {
        const char* kod;
        const char* cesky;
        const char* nemecky;
    };
    static constexpr Nazev kNazvy[] = {
        {"1", "Les hospodářský", "Wirtschaftswald"},
        {"2", "Les ochranný", "Schutzwald"},
        {"3", "Les zvl. určení", "Wald mit der Wohlfahrtswirkungen"},
        {"", "  Celkem", "  Gesamt"},
    };
    for (const Nazev& n : kNazvy)
        if (kategorie == QLatin1String(n.kod))
            return QString::fromUtf8(nemecky ? n.nemecky : n.cesky);
    return kategorie;
}

}  // namespace

TFQuib4::TFQuib4() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("LHP - Základní údaje dle kategorií lesa a obmýtí"));
    Pracovni = lhp::NewTable(QStringLiteral("TABULKA4.DB"), kQuibPracovni);
}

TFQuib4::~TFQuib4() = default;

void NovyObrazekTabulky(std::unique_ptr<lhp::PagePicture>& obrazek, int vysek, int vyskaVysek)
{
    obrazek.reset();
    lhp::PagePictureFactory* tovarna = lhp::CurrentPagePictureFactory();
    if (!tovarna)
        return;
    // The height of "A" in the form's font, measured on a scratch picture.
    int vyskaA = 0;
    {
        std::unique_ptr<lhp::PagePicture> mereni = tovarna->NewPicture(1, 1);
        lhp::Canvas& c = mereni->PictureCanvas();
        NastavTiskovePismo(c);
        vyskaA = c.TextHeight(QStringLiteral("A"));
    }
    const int sirka = int(lhp::RoundHalfEven(std::sqrt(2.0L) * vysek * vyskaA));
    obrazek = tovarna->NewPicture(sirka, std::max(vysek, vyskaVysek) * vyskaA);
    NastavTiskovePismo(obrazek->PictureCanvas());
}

void TFQuib4::HlavickaTab4(lhp::Canvas& canvas)
{
    TMalirTabulky45 m(*this, canvas);
    const lhp::CanvasPen zakladni = canvas.pen;
    m.Silne();
    m.Cesta({{4.5, 13.5}, {4.5, 5.5}, {66.5, 5.5}});
    m.Svisla(66.5, 7.5, 9.5);
    m.Svisla(66.5, 11.5, 13.5);
    canvas.pen = zakladni;
    m.Cesta({{66.5, 5.5}, {79.5, 5.5}, {79.5, 13.5}});
    m.Vodorovna(11.5, 4.5, 79.5);
    m.Vodorovna(13.5, 4.5, 79.5);
    for (double x : {22.5, 27.5, 40.5})
        m.Svisla(x, 5.5, 13.5);
    for (double x : {53.5, 66.5}) {
        m.Svisla(x, 7.5, 9.5);
        m.Svisla(x, 11.5, 13.5);
    }
    m.Vodorovna(7.5, 40.5, 79.5);
    m.Vodorovna(9.5, 27.5, 79.5);
    m.Svisla(7.5, 11.5, 13.5);

    struct Nadpis {
        const char* cesky;  // null: none in that language
        const char* nemecky;
        double xCesky, xNemecky, y;
        bool otoceny;
    };
    static constexpr Nadpis kNadpisy[] = {
        {"Kategorie", "Waldkategorie", 9, 9, 7, false},
        {"lesa", nullptr, 11, 11, 9, false},
        {"Obmýtí", "Umtrieb", 24, 24, 10, true},
        {"Porostní", "Bestandes-", 30, 29, 6.5, false},
        {"plocha", "fläche", 31, 31, 7.5, false},
        {"Zásoba", "Vorrat", 51, 51, 6, false},
        {"jehličnaté", "Nadelb.arten", 44, 42, 8, false},
        {"listnaté", "Laubb.arten", 58, 55, 8, false},
        {"celkem", "Gesamt", 72, 72, 8, false},
        {"m3 b.k.", "m3 rindenlos", 60, 57, 10, false},
    };
    for (const Nadpis& n : kNadpisy) {
        const char* text = m.Nemecky() ? n.nemecky : n.cesky;
        if (!text)
            continue;
        const double x = m.Nemecky() ? n.xNemecky : n.xCesky;
        if (n.otoceny)
            m.TextOtoceny(x, n.y, QString::fromUtf8(text));
        else
            m.Text(x, n.y, QString::fromUtf8(text));
    }
    const lhp::CanvasFont pismo = canvas.font;
    canvas.font.size = 8;
    canvas.font.bold = false;
    const double sloupce[] = {15, 25, 34, 47, 60, 73};
    for (int i = 0; i < 6; ++i)
        m.Text(sloupce[i], 12, QString::number(i + 1));
    canvas.font = pismo;
}

void TFQuib4::SestTab4(lhp::Canvas& canvas)
{
    TMalirTabulky45 m(*this, canvas);
    TFQuibGlo& glo = QuibGlo();
    struct Zavri {
        lhp::Dataset& d;
        ~Zavri()
        {
            if (d.Active())
                d.Close();
        }
    } zavri{*Pracovni};

    m.Pismo("Courier New", 10, false);
    const int ppi = canvas.PixelsPerInch();
    NastavMiru(canvas);
    NastavOkraj(canvas, 0.75, 1);
    m.UrciZakladniPero(ppi);

    // The title and the column header at the top of every sheet.
    const auto zahlavi = [&] {
        m.Pismo("Arial", 12, true);
        m.Text(5, 1, m.Jazyk("Tabulka: 4", "Tabelle: 4"));
        m.Text(5, 3, m.Jazyk("Základní údaje dle kategorií lesa a obmýtí",
                             "Grundangaben nach den Waldkategorien und Umtriebszeit"));
        m.Text(25, 1, glo.VypLHC_NAZ);
        m.Zakladni();
        m.Pismo("Arial", 10, false);
        m.Text(70, 1, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);
        m.Pismo("Arial", 10, true);
        HlavickaTab4(canvas);
    };
    // On the printer a row that would reach into the bottom margin (as high
    // as the top one) goes to a new sheet under the title and header again;
    // the row numbers run on. A picture holds all rows.
    lhp::Printer* tiskarna = canvas.IsPrinter() ? lhp::CurrentPrinter() : nullptr;
    const int spodek = canvas.ClipRect().bottom() + 1 - Mira.HOkraj;
    const auto vejdeSe = [&](double radek) { return !tiskarna || Ry(radek) <= spodek; };
    int k = 1;  // the row on this sheet
    const auto dalsiList = [&](double radek) {
        if (k > 1 && !vejdeSe(radek)) {
            tiskarna->NewPage();
            zahlavi();
            k = 1;
        }
    };

    zahlavi();

    // The totals row prints the sums of the rows above it as they are
    // stored now, not the sums the computation stored with it.
    const char* const sloupce[] = {"Por_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"};
    Pracovni->Open();
    const TSouctyTab4 soucty(*Pracovni);
    const auto hodnota = [&](int i) { return soucty.Hodnota(*Pracovni, sloupce[i]); };
    Pracovni->First();
    int p = 1;
    QString predchozi;
    while (!Pracovni->Eof()) {
        dalsiList(2 * k + 13.5);
        const double y = 2 * k + 12;
        m.Zakladni();
        for (double x : {7.5, 22.5, 27.5, 40.5, 53.5, 66.5})
            m.Svisla(x, y - 0.5, y + 1.5);

        m.Pismo("Arial", 8, false);
        m.Text(5, y, FormatMaskD(QStringLiteral("2"), p));
        m.Pismo("Arial", 10, true);

        // The totals row is written with one blank: a category of blanks
        // is the empty one.
        QString kategorie = Pracovni->FieldByName(QStringLiteral("Kategorie")).AsString().left(1);
        if (kategorie.trimmed().isEmpty())
            kategorie.clear();
        if (kategorie != predchozi) {
            predchozi = kategorie;
            if (m.Nemecky() && kategorie == QLatin1String("3")) {
                m.Pismo("Arial", 8, true);
                m.Text(8, y - 0.5, QStringLiteral("Wald mit der"));
                m.Text(8, y + 0.5, QStringLiteral("Wohlfahrtswirkungen"));
                m.Pismo("Arial", 10, true);
            } else {
                m.Text(8, y, NazevKategorie(kategorie, m.Nemecky()));
            }
        }

        const QString obmyti = Pracovni->FieldByName(QStringLiteral("Obmyti")).AsString();
        if (obmyti != QLatin1String("Cel"))
            m.TextVpravo(26, y, obmyti);
        m.TextVpravo(38, y, FormatMaskF(QStringLiteral("10.2"), hodnota(0)));
        for (int i = 1; i < 4; ++i)
            m.TextVpravo(38 + 13 * i, y, FormatMaskF(QStringLiteral("10.0"), hodnota(i)));

        // A step forward that finds the end marks this row as the last.
        Pracovni->Next();
        const bool posledni = Pracovni->Eof();
        posledni ? m.Zakladni() : m.Silne();
        m.Svisla(4.5, y - 0.5, y + 1.5);
        m.Svisla(66.5, y - 0.5, y + 1.5);
        m.Zakladni();
        m.Vodorovna(y + 1.5, 4.5, 79.5);
        m.Svisla(79.5, y - 0.5, y + 1.5);
        if (posledni) {
            m.Silne();
            m.Vodorovna(y - 0.5, 4.5, 66.5);
            m.Zakladni();
        }
        ++p;
        ++k;
    }
    Pracovni->Close();
    m.Pismo("Arial", 10, true);
    if (glo.VybernyLes && !m.Nemecky()) {
        dalsiList(2 * k + 13);
        m.Pismo("Arial", 10, true);
        m.Text(4.5, 2 * k + 12, QString::fromUtf8("V tabulce nejsou zahrnuty údaje výběrného lesa"));
    }
}

void TFQuib4::TiskClick()
{
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Portrait;
    TiskniTabulku(volby, [this](lhp::Canvas& c) { SestTab4(c); });
}

void ZobrazTab4()
{
    // The picture grows below its page for a table of more rows: two text
    // rows a table row, the title, header and note above and below them.
    int vyska = 52;
    if (CtiIniTab4()) {
        std::unique_ptr<lhp::Dataset> t = lhp::NewTable(QStringLiteral("TABULKA4.DB"), kQuibPracovni);
        t->Open();
        vyska = std::max(vyska, 2 * t->RecordCount() + 22);
        t->Close();
    }
    ZobrazTabulkuNaStranu<TFQuib4>(CtiIniTab4, kTrida, 52, &TFQuib4::SestTab4, vyska);
}

void PrekresliTab4() { PrekresliTabulkuNaStranu<TFQuib4>(CtiIniTab4, kTrida, 52, &TFQuib4::SestTab4); }

void TiskniTab4(bool& pokracovat)
{
    KrokHromadnehoTisku<TFQuib4>(pokracovat, CtiIniTab4, kTrida, [](TFQuib4& f, lhp::Canvas& c) { f.SestTab4(c); });
}

void ZavriTab4()
{
    ZavriFormular(kTrida);
    ZavriFormular(QStringLiteral("TFQuib4D"));
}
