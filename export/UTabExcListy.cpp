// The seven sheet writers of the table workbooks: table 1 and the harvest
// indicators, then tables 2 to 6. Each runs in the frame of UTabExc.cpp and
// writes its content between the unit's code and name and the save.
#include "export/UTabExc.h"

#include "app/Uquibglo.h"
#include "export/UExcelOle.h"
#include "export/UTabExcPopisy.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "reports/LesniCelekSestav.h"

namespace UTabExc {

namespace {

// Number format for whole-number cells. The `Cele` helper writes through it, so the value is kept
// as a double but shown without decimals.
const QString kCele = QStringLiteral("0");

// Cell writes through the automation routines, for one sheet.
class Bunky {
public:
    // Wraps one sheet handle and forwards each write to UExcelOle as (row, column). Columns count
    // from 1 here, as `PismenoSloupce` shows.
    explicit Bunky(TExcelVariant list) : list_(std::move(list)) {}
    const TExcelVariant& List() const { return list_; }
    void Text(int r, int s, const QString& text) const { UExcelOle::ExcelZapisText(list_, r, s, text); }
    void Text(int r, int s, const char* text) const { Text(r, s, QString::fromUtf8(text)); }
    void Cislo(int r, int s, double v, const QString& format) const
    {
        UExcelOle::ExcelZapisRealFormat(list_, r, s, v, format);
    }
    void Cele(int r, int s, double v) const { Cislo(r, s, v, kCele); }
    void Dve(int r, int s, double v) const { Cislo(r, s, v, TFTabExc::Format2des()); }
    void Int(int r, int s, int v) const { UExcelOle::ExcelZapisInt(list_, r, s, v); }
    void Vzorec(int r, int s, const QString& vzorec) const { UExcelOle::ExcelZapisVzorec(list_, r, s, vzorec); }
    template <size_t N>
    void Popisy(const TPopisBunky (&popisy)[N]) const
    {
        for (const TPopisBunky& p : popisy)
            Text(p.radek, p.sloupec, p.text);
    }
    void Prizpusob(int sloupec) const { UExcelOle::PrizpusobSloupec(list_, sloupec); }

private:
    TExcelVariant list_;
};

// Maps a 1-based column number to its single letter, for example 2 to 'B' and 11 to 'K'. It yields
// only one letter, so it covers columns 1 to 26; table 1 uses 2 to 11.
QChar PismenoSloupce(int sloupec)
{
    return QChar(QLatin1Char('A').unicode() + sloupec - 1);
}

// The printed tables' language and caption list, switched to Czech for the
// time of the table-1 writer and put back on every exit.
class CeskePopisy {
public:
    // Keeps the current language flag and clears it, then rebuilds the category captions so table
    // 1 reads them in Czech. The destructor restores the flag and rebuilds again, also when the
    // writer returns early.
    CeskePopisy() : nemecky_(QuibGlo().NemeckeTexty)
    {
        QuibGlo().NemeckeTexty = false;
        NaplnNazvyKategorii();
    }
    ~CeskePopisy()
    {
        QuibGlo().NemeckeTexty = nemecky_;
        NaplnNazvyKategorii();
    }
    CeskePopisy(const CeskePopisy&) = delete;
    CeskePopisy& operator=(const CeskePopisy&) = delete;

private:
    bool nemecky_;
};

// The ten data columns of a table-1 row.
void RadekTab1(const Bunky& b, int r, const TZaznam& z)
{
    // Column 4 (Celková) is the sum of the two parts that follow it. For example, TezObnUmis 1200
    // and TezVych 300 give 1500 in D, 1200 in E and 300 in F.
    b.Dve(r, 2, z.Plocha);
    b.Cele(r, 3, z.Zasoba);
    b.Cele(r, 4, z.TezObnUmis + z.TezVych);
    b.Cele(r, 5, z.TezObnUmis);
    b.Cele(r, 6, z.TezVych);
    b.Dve(r, 7, z.PloTV);
    b.Dve(r, 8, z.PloTV40Nal);
    b.Dve(r, 9, z.PloPro);
    b.Dve(r, 10, z.ZalHol);
    b.Dve(r, 11, z.ZalTez);
}

// A species row of table 3, when the species has area or stock.
bool RadekDreviny(const Bunky& b, int r, const Uquibglo::TDrevina* d, bool skutecna)
{
    // Skips a null species or one with neither area nor stock. The test always reads Plochy[17],
    // the class written under "Celkem" in column 19, whichever area kind is printed.
    if (!d || d->Plochy[17] + d->Zasoba <= 0)
        return false;
    b.Text(r, 1, d->Nazev);
    const Uquibglo::TVekoveStupne& plochy = skutecna ? d->PlochySkut : d->Plochy;
    for (int k = 0; k < 18; ++k)
        b.Dve(r, 2 + k, plochy[size_t(k)]);
    b.Cele(r, 20, d->Zasoba);
    const double bonita = skutecna ? d->BonPloSkutA : d->BonPloA;
    const double delitel = skutecna ? d->PloSkutKBonA : d->PloKBonA;
    // Average site index is BonPloA over PloKBonA, for example 120 / 50 = 2.40. The cell stays
    // empty when the divisor is 0.
    if (delitel > 0)
        b.Dve(r, 21, bonita / delitel);
    // True tells the caller to advance to the next row.
    return true;
}

}  // namespace

void TFTabExc::Tabulka1(const TSeznamKategorii& seznamTab1)
{
    // Made before `OtevriProZapis` so the language is put back on its early return too.
    CeskePopisy cesky;
    if (!OtevriProZapis())
        return;
    const Bunky b(PripravList(QStringLiteral("Tabulka_1")));
    b.Popisy(kHlavickaTab1);
    UExcelOle::VelikostPismaBunky(b.List(), 3, 8, 8);

    // Captions are taken in order, one per category or sum row. QStringList::value gives an empty
    // string past the end instead of failing.
    const QStringList& popisy = *QuibGlo().NazvyKategorii;
    // List items 1 to 15 feed the 15 category rows. The last item (Count() - 1) feeds the CELKEM
    // row.
    int polozka = 1;
    int popis = 0;
    int r = kPrvniRadekTab1;
    for (const TRozvrhTab1& radek : kRozvrhTab1) {
        switch (radek.druh) {
        case TRadekTab1::Kategorie:
            b.Text(r, 1, popisy.value(popis++));
            RadekTab1(b, r, *seznamTab1.Objects(polozka++));
            break;
        // A sum row adds the pocetSectenych rows just above it. For example, row 9 with 3 gives
        // "=sum(B6:B8)" and row 22 with 11 gives "=sum(B11:B21)", for columns B to K.
        case TRadekTab1::Soucet:
            b.Text(r, 1, popisy.value(popis++));
            for (int s = 2; s <= 11; ++s) {
                const QChar p = PismenoSloupce(s);
                b.Vzorec(r, s,
                         QStringLiteral("=sum(%1%2:%1%3)").arg(p).arg(r - radek.pocetSectenych).arg(r - 1));
            }
            break;
        // Left empty here; rows 5 and 10 get their group captions after the column fit.
        case TRadekTab1::Prazdny: break;
        }
        ++r;
    }
    for (int s : kSloupceFitTab1)
        b.Prizpusob(s);

    // Written after the fit, like table 3's header, so these long captions do not widen column A.
    b.Popisy(kPopisySkupinTab1);
    b.Text(kRadekCelkemTab1, 1, kCelkemTab1);
    RadekTab1(b, kRadekCelkemTab1, *seznamTab1.Objects(seznamTab1.Count() - 1));
    b.Text(kRadekEtatu, 1, kMaximalniTezby);

    // The allowed cuts come from the unit record, read after loading the first compartment. They
    // go under Celková, Mýtní and Předmýtní (columns D to F).
    TLesniCelek* celek = LesniCelekVzdy();
    celek->nactiPrvniOddeleni();
    const TLHC* lhc = celek->GetLHC();
    b.Cele(kRadekEtatu, 4, lhc->FETAT);
    b.Cele(kRadekEtatu, 5, lhc->FETAT_TO);
    b.Cele(kRadekEtatu, 6, lhc->FETAT_TV);
    UlozAZavri();
}

void TFTabExc::TezebniUkazatele(TZaznEtat zaznEtat)
{
    if (!OtevriProZapis())
        return;
    const Bunky b(PripravList(QStringLiteral("Tezebni ukazatele")));
    b.Popisy(kHlavickaEtat);

    // The combined group (Hosp+ZU) supplies the hectare stock of felling-age stands for every
    // row's column G and for the averages below.
    const TRecEtat& S = zaznEtat[SHosp];
    int r = 4;
    for (const TRadekEtatu& radek : kRadkyEtatu) {
        const TRecEtat& R = zaznEtat[size_t(radek.skupina)];
        // Area of the group is the sum of all its EtPlocha entries.
        double plocha = 0;
        for (double v : R.EtPlocha)
            plocha += v;
        b.Text(r, 1, radek.popis);
        b.Dve(r, 2, plocha);
        b.Cele(r, 3, R.VychUmis);
        b.Cele(r, 5, R.ObnUmis);
        // Only the first three rows (HospL, ZvUL, SHosp) carry columns D and F to J.
        if (radek.vsechnySloupce) {
            b.Dve(r, 4, R.VychProcVEt);
            b.Dve(r, 6, R.ObnProc);
            // Normal clearing area times the combined group's hectare stock. For example, 10 ha ×
            // (30000 / 100) = 3000. It is 0 when that group has no felling-age area.
            b.Dve(r, 7, S.PloMytV > 0 ? R.NormPasHa * S.ZasMytV / S.PloMytV : 0);
            b.Dve(r, 8, R.PloMytV);
            b.Cele(r, 9, R.ZasMytV);
            b.Dve(r, 10, R.NormPasHa);
        }
        ++r;
    }
    b.Prizpusob(1);
    b.Prizpusob(7);

    b.Popisy(kPrumeryEtatu);
    b.Dve(12, 4, S.PrumerObm);
    b.Dve(13, 4, S.PrumerObnD);
    // Hectare stock stays empty when there is no felling-age area, instead of dividing by zero.
    if (S.PloMytV > 0)
        b.Dve(14, 4, S.ZasMytV / S.PloMytV);

    // Rows 16 and 17 are written only for a unit with selection forest.
    if (QuibGlo().VybernyLes) {
        b.Popisy(kVybernyLesEtatu);
        b.Dve(17, 2, S.VybLPlocha);
        b.Cele(17, 3, S.VybLZasoba);
        b.Cele(17, 4, S.VybLTVyb);
    }
    UlozAZavri();
}

void TFTabExc::Tabulka2(const TSumTab2& dataTab2)
{
    if (!OtevriProZapis())
        return;
    const bool skutecna = Skutecna();
    const Bunky b(PripravList(QStringLiteral("Tabulka_2")));
    b.Text(2, 1, "Věk. stupeň");
    // Age classes 1 to 17 go in columns B to R. The loop below fills 18 classes into columns 2 to
    // 19, so class index 17 lands under "Celkem" in column S.
    for (int k = 1; k <= 17; ++k)
        b.Int(2, 1 + k, k);
    b.Text(2, 19, "Celkem");

    const char* plocha = skutecna ? kPlochaSkutecna : kPlochaPorostni;
    // Blocks start at rows 3, 22, 41 and 60, for categories 1, 2, 3 and then the total (0).
    int prvni = kPrvniRadekBlokuTab2;
    for (int kategorie : kBlokyTab2) {
        const TSumTab2Kat& data = dataTab2[size_t(kategorie)];
        for (int i = 0; i < int(std::size(kRadkyTab2)); ++i) {
            const TRadekTab2& radek = kRadkyTab2[i];
            const int r = prvni + i;
            if (i == 0)
                b.Text(r, 1, kategorie == 0 ? QStringLiteral("Kategorie celkem")
                                            : QStringLiteral("Kategorie %1").arg(kategorie));
            else
                b.Text(r, 1, radek.popis ? radek.popis : plocha);
            // Caption-only rows get no numbers.
            if (radek.zdroj == TZdrojTab2::Zadny)
                continue;
            for (int t = 0; t < 18; ++t) {
                const double* v = data.Tridy[t];
                const int s = 2 + t;
                double hodnota = 0;
                switch (radek.zdroj) {
                case TZdrojTab2::Zadny: break;
                case TZdrojTab2::Hodnota: hodnota = v[radek.hodnota]; break;
                case TZdrojTab2::Soucet: hodnota = v[radek.hodnota] + v[radek.hodnota2]; break;
                // hodnota is the stand-area column and hodnota2 the actual-area column of the same
                // species kind.
                case TZdrojTab2::Plocha: hodnota = v[skutecna ? radek.hodnota2 : radek.hodnota]; break;
                case TZdrojTab2::SoucetPloch:
                    hodnota = skutecna ? v[st2PloSkutJehl] + v[st2PloSkutList] : v[st2PloJehl] + v[st2PloList];
                    break;
                case TZdrojTab2::Zakmeneni: {
                    const double citatel = skutecna ? v[st2PloSkutZakm] : v[st2PloZakm];
                    const double jmenovatel = skutecna ? v[st2PloSkutEt] : v[st2PloEt];
                    // With no area to divide by, the class gets an integer 0. The `continue` moves
                    // on to the next class, not the next row. Otherwise, for example, 45 / 50 =
                    // 0.90.
                    if (jmenovatel <= 0) {
                        b.Int(r, s, 0);
                        continue;
                    }
                    hodnota = citatel / jmenovatel;
                    break;
                }
                }
                if (radek.dvaDesetinne)
                    b.Dve(r, s, hodnota);
                else
                    b.Cele(r, s, hodnota);
            }
        }
        prvni += kRadkuBlokuTab2;
    }
    // After the loop prvni is 79, so the note goes on row 78, the empty row closing the total
    // block.
    if (QuibGlo().VybernyLes)
        b.Text(prvni - 1, 1, kBezVyberneho);
    b.Prizpusob(1);
    UlozAZavri();
}

void TFTabExc::Tabulka3(const TUdaje& udaje)
{
    if (!OtevriProZapis())
        return;
    const bool skutecna = Skutecna();
    const Bunky b(PripravList(QStringLiteral("Tabulka_3")));

    int r = kPrvniRadekTab3;
    // Groups 1 to 27 and details 1 to 100 are read; index 0 of both arrays is not used.
    for (size_t i = 1; i <= 27; ++i)
        if (RadekDreviny(b, r, udaje.DrevinaSLHP[i].get(), skutecna))
            ++r;
    // r is the first row after the printed species. For example, 3 species give captions on row 8,
    // normal areas on 9, Holina on 10, "Detailní dřeviny" on 12 and details from 13.
    b.Text(r, 2, kNormalniPlocha);
    const Uquibglo::TVekoveStupne& normalni = skutecna ? udaje.NorPloSkut : udaje.NorPlo;
    for (int k = 0; k < 18; ++k)
        b.Dve(r + 1, 2 + k, normalni[size_t(k)]);
    b.Text(r + 2, 1, kHolina);
    b.Dve(r + 2, 2, skutecna ? udaje.HolinaSkut : udaje.Holina);
    r += 4;
    b.Text(r, 1, kDetailniDreviny);
    ++r;
    for (size_t i = 1; i <= 100; ++i)
        if (RadekDreviny(b, r, udaje.DrevDet[i].get(), skutecna))
            ++r;
    b.Prizpusob(1);

    // The header after the fit, so that its long captions run over.
    b.Popisy(kHlavickaTab3);
    for (int k = 1; k <= 17; ++k)
        b.Int(3, 1 + k, k);
    if (QuibGlo().VybernyLes)
        b.Text(r, 1, kBezVyberneho);
    UlozAZavri();
}

void TFTabExc::Tabulka4(const TSezKatU& sezKatU)
{
    if (!OtevriProZapis())
        return;
    const bool skutecna = Skutecna();
    const Bunky b(PripravList(QStringLiteral("Tabulka_4")));
    b.Popisy(kHlavickaTab4);
    if (skutecna)
        b.Text(3, 3, kSkutecna);
    int r = 4;
    // Rows follow the container's own order from row 4. The key's first character goes to column A
    // and its next three to column B (Obmýtí).
    for (const auto& [klic, z] : sezKatU) {
        b.Text(r, 1, klic.left(1));
        b.Text(r, 2, klic.mid(1, 3));
        // Only the area follows the workbook's kind; the stock columns are the same in both.
        b.Dve(r, 3, skutecna ? z->PlochaSkut : z->Plocha);
        b.Cele(r, 4, z->ZasJehl);
        b.Cele(r, 5, z->ZasList);
        b.Cele(r, 6, z->ZasCel);
        ++r;
    }
    if (QuibGlo().VybernyLes)
        b.Text(r, 1, kBezVyberneho);
    UlozAZavri();
}

void TFTabExc::Tabulka5(TSumTab5 sumTab)
{
    if (!OtevriProZapis())
        return;
    const bool skutecna = Skutecna();
    const Bunky b(PripravList(QStringLiteral("Tabulka_5")));
    b.Popisy(kHlavickaTab5);
    if (skutecna)
        b.Text(3, 3, kSkutecna);
    // v[0] is the stand area, v[1] the actual area, and v[2] to v[4] the conifer, broadleaf and
    // total stock.
    const auto hodnoty = [&](int r, const double (&v)[5]) {
        b.Dve(r, 3, v[skutecna ? 1 : 0]);
        b.Cele(r, 4, v[2]);
        b.Cele(r, 5, v[3]);
        b.Cele(r, 6, v[4]);
    };
    for (int c = 0; c < 4; ++c)
        for (int f = 0; f < 4; ++f) {
            // Each category takes four rows, one per form. For example, category 2 with form 1
            // goes on row 14, so rows 5 to 20 are filled. The category name goes only on its first
            // row.
            const int r = 5 + 4 * c + f;
            if (f == 0)
                b.Text(r, 1, kKategorieTab5[c]);
            b.Text(r, 2, kTvaryTab5[f]);
            hodnoty(r, sumTab.kat[c][f]);
        }
    // Selection-forest rows 22 to 25, one per category, sit under the heading of row 21.
    for (int c = 0; c < 4; ++c) {
        b.Text(22 + c, 1, kKategorieTab5[c]);
        hodnoty(22 + c, sumTab.katv[c]);
    }
    // Fits column A to rows 22 to 25 only, so the long captions of rows 4 and 21 do not set its
    // width.
    UExcelOle::PrizpusobSloupecRozsahu(b.List(), 1, 22, 25);
    UlozAZavri();
}

void TFTabExc::Tabulka6(const TSeznamKatastru& sezKat)
{
    if (!OtevriProZapis())
        return;
    const Bunky b(PripravList(QStringLiteral("Tabulka_6")));
    b.Popisy(kHlavickaTab6);
    int r = 4;
    // One row per cadastre from row 4, in the container's order.
    for (const auto& [klic, z] : sezKat) {
        b.Text(r, 1, z->Nazev);
        b.Int(r, 2, z->Kod);
        b.Dve(r, 3, z->PlPor);
        b.Dve(r, 4, z->PlBezl);
        b.Dve(r, 5, z->PlJinPoz);
        b.Dve(r, 6, z->VyPor);
        b.Dve(r, 7, z->VyBezl);
        b.Dve(r, 8, z->VyJinPoz);
        ++r;
    }
    b.Prizpusob(2);
    UlozAZavri();
}

}  // namespace UTabExc
