// The special reports composed line by line into the rich-text document and
// saved as RTF files.
#include "export/USestRTF.h"
#include "export/CteniSestav.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/NumberFormat.h"

#include <QDir>

#include <initializer_list>
#include <utility>

using lhp::office::RtfAlignment;
using lhp::office::RtfDocument;

namespace {

using cteni::Otevreny;
using cteni::R;
using cteni::T;
using cteni::Ulozene;

// Reads the named column of the current record as an integer.
int I(lhp::Dataset& ds, const char* sloupec)
{
    return ds.FieldByName(QLatin1String(sloupec)).AsInteger();
}

// "%w.df" with the program's decimal separator.
QString Cislo(int sirka, int desetin, double hodnota)
{
    return lhp::FormatFixedWidth(sirka, desetin, hodnota);
}

// Right-aligns the value to at least `sirka` characters and never cuts a wider one, e.g. Cele(8,
// 45) gives six spaces and "45".
QString Cele(int sirka, long long hodnota)
{
    return QString::asprintf("%*lld", sirka, hodnota);
}

// Puts a tab before every part, so a line starts at the first tab stop: {"a", "b"} gives "\ta\tb",
// and an empty list gives an empty string.
QString Tab(std::initializer_list<QString> casti)
{
    QString s;
    for (const QString& c : casti) {
        s += QLatin1Char('\t');
        s += c;
    }
    return s;
}

// Sets size, bold and underline together, so a call without flags also clears bold and underline
// left by an earlier call.
void Pismo(RtfDocument& d, double velikost, bool tucne = false, bool podtrzene = false)
{
    d.SetSize(velikost);
    d.SetBold(tucne);
    d.SetUnderline(podtrzene);
}

// A rule line made of `pocet` copies of one character.
QString Cara(int pocet, char znak = '_')
{
    return QString(pocet, QLatin1Char(znak));
}

// The header line of a unit's report: the name as stored, then the
// validity one or two stops further on, and the forest authority where given.
struct Hlavicka {
    QString nazev;
    QString platnost;
    QString urad;
};

// Leaves the cursor on the first record; an empty data set returns all three values empty, and the
// authority is read only when `sUradem` is set.
Hlavicka PrvniZaznam(lhp::Dataset& ds, bool sUradem)
{
    Hlavicka h;
    ds.First();
    if (ds.Eof())
        return h;
    h.nazev = Ulozene(ds, "LHC_NAZ");
    h.platnost = T(ds, "Platnost");
    if (sUradem)
        h.urad = T(ds, "Okr_nazev");
    return h;
}

// Three tab-separated parts meant for the tab stops at 200 and 320 pt.
QString RadekHlavicky(const Hlavicka& h)
{
    return h.nazev + QLatin1Char('\t') + QStringLiteral("Platnost: ") + h.platnost + QLatin1Char('\t') +
           QString::fromUtf8("Lesní úřad: ") + h.urad;
}

// Two tabs, so the validity lands on the second stop, where the one-line header of the other
// reports also has it.
QString RadekHlavickyBezUradu(const QString& nazev, const QString& platnost)
{
    return nazev + QStringLiteral("\t\tPlatnost: ") + platnost;
}

// The left header and the centred 14 pt bold heading that open the
// afforestation, species, phenotype and tending reports, and the empty line
// in 10 pt bold after them.
void Zahlavi(RtfDocument& d, const QString& hlavicka, const QString& nadpis)
{
    d.SetAlignment(RtfAlignment::Left);
    d.SetTabStops({200, 320});
    Pismo(d, 10);
    d.AddLine(hlavicka);
    d.SetAlignment(RtfAlignment::Centre);
    Pismo(d, 14, true);
    d.AddLine(nadpis);
    d.SetAlignment(RtfAlignment::Left);
    Pismo(d, 10, true);
    d.EndParagraph();
}

// A4 with margins of 1.25 cm, turned for the wide list of phenotype classes
// (its preview is landscape too).
void Papir(RtfDocument& d, bool naSirku = false)
{
    // Taken as default-constructed; only the landscape case swaps width and height and marks the
    // page turned.
    lhp::office::RtfPage page;
    if (naSirku) {
        std::swap(page.width, page.height);
        page.landscape = true;
    }
    d.SetPage(page);
}

// The share taken to the nearest whole number, halves to even.
long long Cely(double hodnota)
{
    return lhp::RoundHalfEven(static_cast<long double>(hodnota));
}

}  // namespace

// Each data set is made on the work folder; the six tables and the query are opened only inside a
// report method.
TFSestRTF::TFSestRTF()
    : TbMeldr(lhp::NewTable(QStringLiteral("TBMelDr1.DB"), kQuibPracovni)),
      TBDuvTO(lhp::NewTable(QStringLiteral("TBDuvTO.DB"), kQuibPracovni)),
      TBZales(lhp::NewTable(QStringLiteral("TBHolina.DB"), kQuibPracovni)),
      QZalDre(lhp::NewQuery(kQuibPracovni)),
      TBGenet(lhp::NewTable(QStringLiteral("TBGenKL.DB"), kQuibPracovni)),
      TBVych(lhp::NewTable(QStringLiteral("TABVYCHO.DB"), kQuibPracovni))
{
    // The species query returns rows ordered by `kod`, which fixes the row order of the species
    // report.
    QZalDre->SQL() = QStringList{QStringLiteral("select * from TBZalDre"), QStringLiteral("order by kod")};
}

TFSestRTF::~TFSestRTF() = default;

void TFSestRTF::NastavPismo()
{
    // Plain 10 pt, with bold and underline cleared, and the tab stops of the header line.
    Pismo(RichEdit1_, 10);
    RichEdit1_.SetTabStops({200, 320});
}

void TFSestRTF::MelDRTF()
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    NastavPismo();
    lhp::Dataset& ds = *TbMeldr;
    Otevreny otevreny(ds);
    // Header values come from the first record before the loop, whatever the filter below does
    // with that record.
    const Hlavicka h = PrvniZaznam(ds, true);

    d.SetAlignment(RtfAlignment::Left);
    Pismo(d, 10);
    d.AddLine(RadekHlavicky(h));
    d.SetAlignment(RtfAlignment::Centre);
    // Only the first heading line is underlined; the second is set again without underline.
    Pismo(d, 14, true, true);
    d.AddLine(QString::fromUtf8("Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    Pismo(d, 14, true);
    d.AddLine(QString::fromUtf8("mel. a zpev. dřevin dle přílohy č.2 vyhlášky č.298/2018 Sb."));
    d.SetAlignment(RtfAlignment::Left);
    // The first column-head line has three parts on three stops; the stops are then reset for the
    // second line.
    d.SetTabStops({30, 200, 320});
    Pismo(d, 10, true);
    d.AddLine(Tab({QString::fromUtf8("Označení"), QString::fromUtf8("Skutečná"),
                   QString::fromUtf8("Meliorační a zpevňující dřev.")}));
    d.SetTabStops({10, 32, 54, 76, 190, 255, 290, 330, 390});
    d.AddLine(Tab({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"), QStringLiteral("Skup"),
                   QString::fromUtf8("Etáž"), QString::fromUtf8("plocha etáže"), QStringLiteral("HS"),
                   QStringLiteral("LT"), QStringLiteral("% dle vyhl."), QStringLiteral("% dle LHP")}));
    d.EndParagraph();

    for (ds.First(); !ds.Eof(); ds.Next()) {
        // A share never filled in is stored as -1: listed, its share left blank.
        const long long mzd = Cely(R(ds, "MZD"));
        const long long dleHS = Cely(R(ds, "MZDDleHS"));
        // Only records whose rounded actual share is below the rounded required share are listed,
        // e.g. MZD 17.6 rounds to 18 and MZDDleHS 20 stays 20, so 18 < 20 and the record is
        // listed; equal rounded values are skipped.
        if (!(mzd < dleHS))
            continue;
        Pismo(d, 10, true);
        d.AddLine(Tab({T(ds, "Odd"), T(ds, "Dil"), T(ds, "Por"), T(ds, "Skup"), T(ds, "Etaz"),
                       Cislo(10, 2, R(ds, "ETAZ_PS")), T(ds, "HS"), T(ds, "LT"), Cele(8, dleHS),
                       R(ds, "MZD") < 0 ? QString() : Cele(8, mzd)}));
        Pismo(d, 8, true);
        // The reason line follows in 8 pt, and its text goes to the first tab stop.
        d.AddLine(QString::fromUtf8("Důvod nedodržení:") + QLatin1Char('\t') + Ulozene(ds, "Poznamka"));
        // An empty paragraph after each record separates the entries.
        d.EndParagraph();
    }
    // Set only after composing, so `UlozRTF` saves under the name of the report composed last.
    JmenoRTF_ = QStringLiteral("SMelDr.rtf");
}

void TFSestRTF::DuvTORTF(bool neum)
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    // The font as NastavPismo sets it, without its tab stops.
    Pismo(d, 10);
    lhp::Dataset& ds = *TBDuvTO;
    // The table name is set before the data set is opened in the next line, so the opened table
    // follows `neum`.
    ds.SetTableName(neum ? QStringLiteral("TBDuvTO_N.DB") : QStringLiteral("TBDuvTO.DB"));
    Otevreny otevreny(ds);

    // The header, headings and column heads of a block; an empty table
    // gets one block with empty values, as its preview shows the header.
    const auto blok = [&](const Hlavicka& h, const QString& tento) {
        d.SetTabStops({200, 320});
        d.AddLine(RadekHlavicky(h));
        d.SetAlignment(RtfAlignment::Centre);
        Pismo(d, 14, true, true);
        d.AddLine(QString::fromUtf8("Mýtní těžby vyžadující povolení orgánu státní správy lesů "));
        d.AddText(QStringLiteral("podle ") + tento.trimmed() + QString::fromUtf8(" lesního zákona"));
        // The note on unplaced felling is added to the heading only for the variant that includes
        // them, in 10 pt.
        if (neum) {
            Pismo(d, 10);
            d.AddText(QString::fromUtf8("  (včetně neumístěných těžeb)"));
        }
        d.EndParagraph();
        d.SetAlignment(RtfAlignment::Left);
        d.SetTabStops({10, 32, 54, 76, 160, 190, 260, 310, 360});
        Pismo(d, 10);
        d.AddLine(Tab({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"), QStringLiteral("Skup"),
                       QString::fromUtf8("Etáž"), QStringLiteral("HS"), QString::fromUtf8("věk"),
                       QString::fromUtf8("důvod"), QString::fromUtf8("pl.těž.mýt")}));
        Pismo(d, 8);
        d.AddLine(Cara(100));
        Pismo(d, 10);
        d.EndParagraph();
    };

    bool prvni = true;
    QString paragraf;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString tento = Ulozene(ds, "Paragraf");
        // A new block starts whenever `Paragraf` differs from the previous record's, so grouping
        // depends on the table order: values A, A, B, A give three blocks.
        if (prvni || tento != paragraf) {
            // Before every block except the first, an empty paragraph closes the previous one.
            if (!prvni)
                d.EndParagraph();
            if (prvni)
                Pismo(d, 10);  // later blocks keep the size of the note line before
            // Unlike the other reports, each block's header is read from the record that opens it.
            blok({Ulozene(ds, "LHC_NAZ"), T(ds, "Platnost"), T(ds, "Okr_nazev")}, tento);
            paragraf = tento;
            prvni = false;
        }
        Pismo(d, 10);
        d.AddLine(Tab({T(ds, "Odd"), T(ds, "Dil"), T(ds, "Por"), T(ds, "Skup"), T(ds, "Etaz"), T(ds, "HS"),
                       T(ds, "VEK"), T(ds, "DuvTO"), Cislo(10, 2, R(ds, "PlochTO"))}));
        Pismo(d, 8);
        d.AddLine(QString::fromUtf8("Důvod:") + QLatin1Char('\t') + Ulozene(ds, "Poznamka"));
        d.EndParagraph();
    }
    // No record was read, so one block with an empty header and paragraph is written.
    if (prvni)
        blok({}, QString());
    JmenoRTF_ = neum ? QStringLiteral("SDuvTO_N.rtf") : QStringLiteral("SDuvTO.rtf");
}

void TFSestRTF::Zalesneni(TDruhZal z)
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    NastavPismo();
    lhp::Dataset& ds = *TBZales;
    Otevreny otevreny(ds);
    const Hlavicka h = PrvniZaznam(ds, false);

    QStringList druhy;  // the kinds taken; none: every record
    QString nadpis;
    QString soubor;
    // The kinds of afforestation kept per variant: holina 1, 4 and 6, vylepšení 2, těžba 3 and 5;
    // the default keeps every kind.
    switch (z) {
    case hol:
        druhy = {QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("6")};
        nadpis = QString::fromUtf8("Zalesnění holin");
        soubor = QStringLiteral("SHolina.rtf");
        break;
    case vyl:
        druhy = {QStringLiteral("2")};
        nadpis = QString::fromUtf8("Plánované vylepšení");
        soubor = QStringLiteral("SVyleps.rtf");
        break;
    case tez:
        druhy = {QStringLiteral("3"), QStringLiteral("5")};
        nadpis = QString::fromUtf8("Zalesnění z umístěné těžby");
        soubor = QStringLiteral("SZTezby.rtf");
        break;
    default:
        nadpis = QString::fromUtf8("Plánované zalesnění");
        soubor = QStringLiteral("SZales.rtf");
        break;
    }
    // The old-designation column is filled only in the holina and vylepšení variants; in the
    // others its column stays empty.
    const bool stareOzn = z == hol || z == vyl;

    Zahlavi(d, RadekHlavickyBezUradu(h.nazev, h.platnost), nadpis);
    d.SetTabStops({8, 30, 48, 70, 100, 170, 250, 350, 385, 420});
    d.AddLine(Tab({QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"), QStringLiteral("Skup"),
                   stareOzn ? QString::fromUtf8("Staré ozn.") : QString(), QString::fromUtf8("Druh zalesnění"),
                   QString::fromUtf8("Plocha zalesnění"), QString::fromUtf8("Dřevina"), QStringLiteral("v %"),
                   QStringLiteral("ha")}));
    Pismo(d, 8, true);
    d.AddLine(Cara(100));
    d.EndParagraph();
    // The data lines use a sixth stop of 200 pt instead of the 170 pt of the column heads.
    d.SetTabStops({8, 30, 48, 70, 100, 200, 250, 350, 385, 420});

    double soucet = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const QString druh = T(ds, "Zp_zal");
        // The kind is compared as text with the list of the variant.
        if (!druhy.isEmpty() && !druhy.contains(druh))
            continue;
        const lhp::Field& plocha = ds.FieldByName(QStringLiteral("PlochZal"));
        // A record with no area leaves the area column empty.
        QString radek = Tab({T(ds, "Odd"), T(ds, "Dil"), T(ds, "Por"), T(ds, "Skup"),
                             stareOzn ? T(ds, "StareOzn") : QString(), druh,
                             plocha.IsNull() ? QString() : Cislo(10, 2, plocha.AsFloat())});
        // Species, percentage and species area are appended only to lines whose afforestation area
        // is null.
        if (plocha.IsNull())
            radek += Tab({T(ds, "Drev"), Cele(3, I(ds, "Procento")), Cislo(6, 2, R(ds, "PlochDrev"))});
        // Every record that passed the filter adds its area to the total.
        soucet += plocha.AsFloat();
        Pismo(d, 8, true);
        d.AddLine(radek);
    }
    Pismo(d, 8, true);
    d.AddLine(Cara(100));
    // Tabs carry "Celkem" and the sum to the columns of the lines above.
    d.AddLine(QStringLiteral("\t\t\t\t\tCelkem\t\t") + Cislo(10, 2, soucet));
    JmenoRTF_ = soubor;
}

void TFSestRTF::ZalDrevin()
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    NastavPismo();
    lhp::Dataset& ds = *QZalDre;
    Otevreny otevreny(ds);
    const Hlavicka h = PrvniZaznam(ds, false);

    Zahlavi(d, RadekHlavickyBezUradu(h.nazev, h.platnost), QString::fromUtf8("Zalesnění po dřevinách"));
    d.SetTabStops({10, 90, 180, 270, 360, 440});
    d.AddLine(Tab({QString::fromUtf8("Dřevina"), QStringLiteral("Holina [ha]"), QString::fromUtf8("Vylepšení [ha]"),
                   QString::fromUtf8("Z těžby [ha]"), QStringLiteral("Celkem [ha]"), QStringLiteral("%")}));
    Pismo(d, 8, true);
    d.AddLine(Cara(104));
    d.EndParagraph();

    // The column totals, plus the total area split by the `Jehl` flag into conifers and
    // broadleaves.
    double hol = 0, vyl = 0, tez = 0, cel = 0, proc = 0, jehl = 0, list = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        const double c = R(ds, "PlochCel");
        hol += R(ds, "PlochHol");
        vyl += R(ds, "PlochVyl");
        tez += R(ds, "PlochTez");
        cel += c;
        // The percentages are summed as stored, not computed again from the areas.
        proc += R(ds, "ProcPloCel");
        (ds.FieldByName(QStringLiteral("Jehl")).AsBoolean() ? jehl : list) += c;
        Pismo(d, 8, true);
        d.AddLine(Tab({T(ds, "DREV"), Cislo(10, 2, R(ds, "PlochHol")), Cislo(10, 2, R(ds, "PlochVyl")),
                       Cislo(10, 2, R(ds, "PlochTez")), Cislo(10, 2, c), Cislo(5, 1, R(ds, "ProcPloCel"))}));
    }
    // The share of the total area in percent, e.g. 3 ha of conifers in 12 ha gives 25.0; a total
    // of zero gives 0 instead of a division.
    auto podil = [cel](double cast) { return cel > 0 ? cast / cel * 100 : 0.0; };
    Pismo(d, 8, true);
    d.AddLine(Cara(104));
    d.EndParagraph();
    d.AddLine(Tab({QStringLiteral("Celkem"), Cislo(10, 2, hol), Cislo(10, 2, vyl), Cislo(10, 2, tez),
                   Cislo(10, 2, cel), Cislo(5, 1, proc)}));
    d.EndParagraph();
    d.AddLine(QString::fromUtf8("\t\t\t\tJehličnaté") + Tab({Cislo(10, 2, jehl), Cislo(5, 1, podil(jehl))}));
    d.EndParagraph();
    d.AddLine(QString::fromUtf8("\t\t\t\tListnaté") + Tab({Cislo(10, 2, list), Cislo(5, 1, podil(list))}));
    JmenoRTF_ = QStringLiteral("SZalDr.rtf");
}

void TFSestRTF::GenKl()
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    NastavPismo();
    lhp::Dataset& ds = *TBGenet;
    Otevreny otevreny(ds);
    const Hlavicka h = PrvniZaznam(ds, false);
    // The page set in portrait a few lines above is set again, turned, before anything is written.
    Papir(d, true);

    Zahlavi(d, RadekHlavickyBezUradu(h.nazev, h.platnost), QString::fromUtf8("Fenotypově hodnotné porosty"));
    d.SetTabStops({5, 29, 75, 103, 121, 139, 157, 205, 277, 305, 343, 369, 401, 435, 453, 483, 513, 549});
    Pismo(d, 8, true);
    d.AddLine(Tab({QString::fromUtf8("L.úřad"), QStringLiteral("Majetek"), QStringLiteral("lesObl"),
                   QStringLiteral("Odd"), QStringLiteral("Dil"), QStringLiteral("Por"), QStringLiteral("Skup"),
                   QString::fromUtf8("St.označení"), QString::fromUtf8("Dřev"), QString::fromUtf8("Fenot.tř"),
                   QString::fromUtf8("Věk"), QStringLiteral("Pl.Skup"), QString::fromUtf8("Pl.dřev."),
                   QStringLiteral("LVS"), QStringLiteral("LT"), QStringLiteral("HS"), QString::fromUtf8("Zásoba"),
                   QStringLiteral("OT")}));
    d.AddLine(Cara(127));
    d.EndParagraph();

    for (ds.First(); !ds.Eof(); ds.Next()) {
        QString skup = T(ds, "Skup");
        // All spaces are taken out of the group, e.g. " 1 a" becomes "1a".
        skup.remove(QLatin1Char(' '));
        Pismo(d, 8, true);
        d.AddLine(Tab({T(ds, "Okres"), T(ds, "Majetek"), T(ds, "LesObl"), T(ds, "Odd"), T(ds, "Dil"), T(ds, "Por"),
                       skup, T(ds, "StareOzn"), T(ds, "Drev"), T(ds, "GenKl"), T(ds, "Vek"),
                       Cislo(6, 2, R(ds, "Plocha")), Cislo(6, 2, R(ds, "PlDrev")), T(ds, "LVS"), T(ds, "LT"),
                       T(ds, "HospSoub"), Cele(6, I(ds, "ZasobaDrev")), Cele(4, I(ds, "ObnTez"))}));
    }
    JmenoRTF_ = QStringLiteral("SGenKl.rtf");
}

void TFSestRTF::vychova()
{
    RtfDocument& d = RichEdit1_;
    d.Clear();
    Papir(d);
    NastavPismo();
    lhp::Dataset& ds = *TBVych;
    Otevreny otevreny(ds);

    // The header values come from the object's fields, which the caller sets, not from the table.
    Zahlavi(d, RadekHlavickyBezUradu(NazevLHC, PlatnostLHP),
            QString::fromUtf8("Minimální plošný rozsah výchovy do 40 let"));
    d.SetTabStops({10, 50, 80, 110, 160, 210, 260, 310, 360, 410});
    Pismo(d, 8, true);
    d.AddLine(Tab({QString::fromUtf8("Oddělení"), QString::fromUtf8("Dílec"), QStringLiteral("Porost"),
                   QString::fromUtf8("Porostní"), QString::fromUtf8("Etáž"), QStringLiteral("Plocha"),
                   QStringLiteral("Plocha"), QStringLiteral("Plocha"), QString::fromUtf8("Naléhavost"),
                   QString::fromUtf8("Počet")}));
    d.AddLine(Tab({QString(), QString(), QString(), QStringLiteral("skupina"), QString(),
                   QStringLiteral("por.skup."), QString::fromUtf8("probírky"), QString::fromUtf8("prořezávky"),
                   QString(), QString::fromUtf8("zásahů")}));
    d.AddLine(Cara(100));
    d.EndParagraph();

    // A tending area under 0.005 ha is left out of its line but counted.
    auto plocha = [](double v) { return v < 0.005 ? QString() : Cislo(6, 2, v); };
    // Grand totals over all records, and running subtotals for the current compartment, reset
    // after each subtotal line.
    double celkem[3] = {0, 0, 0};
    double oddeleni[3] = {0, 0, 0};
    ds.First();
    // The compartment key of the first record; an empty table skips the loop and gives the heads
    // and zero grand totals.
    QString poddel = ds.Eof() ? QString() : Ulozene(ds, "POddel");
    while (!ds.Eof()) {
        const double v[3] = {R(ds, "PloPor"), R(ds, "Probir"), R(ds, "Prorez")};
        Pismo(d, 8, true);
        d.AddLine(Tab({T(ds, "Oddel"), T(ds, "Dilec"), T(ds, "Porost"), T(ds, "PorSk"), T(ds, "Etaz"), plocha(v[0]),
                       plocha(v[1]), plocha(v[2]), T(ds, "Naleh"), T(ds, "PocZas")}));
        for (int i = 0; i < 3; ++i) {
            oddeleni[i] += v[i];
            celkem[i] += v[i];
        }
        // The cursor moves before the check, so the key below is the next record's and a subtotal
        // is written when it changes or the data end; keys 1, 1, 2 give a subtotal after the
        // second record and another after the third, which assumes records of one compartment lie
        // together.
        ds.Next();
        const bool posledni = ds.Eof();
        if (!posledni && Ulozene(ds, "POddel") == poddel)
            continue;
        Pismo(d, 8, true);
        d.AddLine(Cara(196, '.'));
        Pismo(d, 10, true);
        d.AddLine(QString::fromUtf8("\tCelkem za oddělení:\t") + poddel.trimmed() + QLatin1Char('\t') +
                  Tab({Cislo(6, 2, oddeleni[0]), Cislo(6, 2, oddeleni[1]), Cislo(6, 2, oddeleni[2])}));
        Pismo(d, 8, true);
        d.AddLine(Cara(116));
        // A paragraph break and the next key are taken only if records remain.
        if (!posledni) {
            d.EndParagraph();
            poddel = Ulozene(ds, "POddel");
        }
        oddeleni[0] = oddeleni[1] = oddeleni[2] = 0;
    }
    Pismo(d, 8, true);
    // The grand total follows the last subtotal with its own rule line.
    d.AddLine(Cara(130));
    d.AddLine(QStringLiteral("\tCelkem :\t\t\t\t") +
              Tab({Cislo(6, 2, celkem[0]), Cislo(6, 2, celkem[1]), Cislo(6, 2, celkem[2])}));
    JmenoRTF_ = QStringLiteral("SVychova.rtf");
}

void TFSestRTF::UlozRTF(const QString& Cesta)
{
    // A folder given without a trailing '/' gets one, so "C:/out" and "C:/out/" name the same
    // file.
    QString soubor = Cesta;
    if (!soubor.endsWith(QLatin1Char('/')))
        soubor += QLatin1Char('/');
    RichEdit1_.Save(soubor + JmenoRTF_);
}
