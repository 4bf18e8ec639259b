// The workbook handling of the table workbooks: opening or creating a
// workbook, the frame every sheet writer runs in, the ordering of the
// sheets, and the entry routines of the computation run.
#include "export/UTabExc.h"

#include <QFileInfo>

#include "app/Uquibglo.h"
#include "export/UExcelOle.h"
#include "export/UTabExcPopisy.h"
#include "platform/NumberFormat.h"
#include "platform/Paths.h"

namespace UTabExc {

// Entry routines set it to a ".xlsx" name; `OtevriSesit` then replaces its extension according to
// the program version.
QString NazevSesitu;

TFTabExc& FTabExc()
{
    // Created on the first call and never deleted, so the set of failed workbooks carries over
    // between runs until cleared.
    static TFTabExc* formular = new TFTabExc;  // lives until the process ends
    return *formular;
}

namespace {

// Only ASCII a to z are raised, by subtracting 32, so "tabulka_1" becomes "TABULKA_1" and accented
// letters stay as they are.
QString VelkaAscii(QString text)
{
    for (QChar& c : text)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    return text;
}

// The name with its extension replaced.
QString SJinouPriponou(const QString& nazev, const QString& pripona)
{
    // The text after the last dot is replaced, e.g. "Tabulky.xlsx" with ".xls" gives
    // "Tabulky.xls"; a name without a dot just gets the extension appended.
    const qsizetype tecka = nazev.lastIndexOf(QLatin1Char('.'));
    return (tecka < 0 ? nazev : nazev.left(tecka)) + pripona;
}

}  // namespace

int32_t PoradiListu(const QString& nazev)
{
    const QString velky = VelkaAscii(nazev);
    for (const TListTabulky& l : kListy)
        if (velky == VelkaAscii(QString::fromUtf8(l.nazev)))
            return l.poradi;
    // Names that match no entry of `kListy` get the foreign-sheet key.
    return kPoradiCiziho;
}

void SeradBublinkou(TARecSheet& listy)
{
    const int m = int(listy.size());
    // Each pass moves the largest remaining key to the end, so the next pass stops one place
    // earlier; fewer than two entries give no pass.
    for (int j = m - 2; j >= 0; --j) {
        bool prohozeno = false;
        for (int i = 0; i <= j; ++i)
            if (listy[size_t(i)].id > listy[size_t(i) + 1].id) {
                std::swap(listy[size_t(i)], listy[size_t(i) + 1]);
                prohozeno = true;
            }
        if (!prohozeno)
            break;
    }
}

// ---- TFTabExc ----

QString TFTabExc::Format2des()
{
    QString format = QStringLiteral("0.00");
    // The character after the leading "0" is the separator and is replaced by the program's one.
    format[1] = lhp::GlobalFormatSettings().DecimalSeparator;
    return format;
}

bool TFTabExc::OtevriSesit()
{
    TExcelVariant aplikace;
    UExcelOle::ExcelVytvor(aplikace);
    ExcelApp = aplikace;
    if (!UExcelOle::ExcelJePrirazen(ExcelApp))
        return false;

    // Excel 2003 and older write the old format.
    QString verze = UExcelOle::Aplikace(ExcelApp).Version;
    // The dot of the version text is swapped for the program's decimal separator before parsing;
    // versions up to 11, e.g. "11.0", give ".xls", later ones such as "16.0" give ".xlsx".
    const qsizetype tecka = verze.indexOf(QLatin1Char('.'));
    if (tecka >= 0)
        verze[tecka] = lhp::GlobalFormatSettings().DecimalSeparator;
    double cislo = 0;
    lhp::TryParseFloat(verze, cislo);
    NazevSesitu = SJinouPriponou(NazevSesitu, cislo <= 11 ? QStringLiteral(".xls") : QStringLiteral(".xlsx"));

    QString cesta = QuibGlo().AdresarPracovni + NazevSesitu;
    const QString nalezena = lhp::ResolveCase(cesta);
    // When the workbook is missing, a new one is added, saved under that path and closed, so the
    // open below always goes through the same path.
    if (QFileInfo::exists(nalezena)) {
        cesta = nalezena;
    } else {
        UExcelOle::ExcelPridejSesit(ExcelApp, ExcelSesit);
        UExcelOle::ExcelUlozSesitJako(ExcelSesit, cesta);
        UExcelOle::ExcelZavriSesit(ExcelApp, ExcelSesit);
    }
    UExcelOle::ExcelOtevriSesit(ExcelApp, cesta, ExcelSesit);
    return true;
}

void TFTabExc::ZavriExcel()
{
    if (UExcelOle::ExcelJePrirazen(ExcelSesit))
        UExcelOle::ExcelZavriSesit(ExcelApp, ExcelSesit);
    ExcelApp.reset();
}

bool TFTabExc::OtevriProZapis()
{
    // The name is taken before `OtevriSesit` replaces its extension, so the set holds names as the
    // entry routines give them.
    const QString nazev = NazevSesitu;
    if (neotevrene_.contains(nazev))
        return false;
    OtevriSesit();
    if (UExcelOle::ExcelJePrirazen(ExcelSesit))
        return true;
    // The layer has told the user why; the later writers of the run skip
    // this workbook quietly.
    neotevrene_.insert(nazev);
    ZavriExcel();
    return false;
}

bool TFTabExc::Skutecna() const
{
    // Compares the name up to and including the dot, ignoring case, so both ".xls" and ".xlsx" of
    // the actual-area workbook match.
    return NazevSesitu.startsWith(SJinouPriponou(kSesitSkutecna, QStringLiteral(".")), Qt::CaseInsensitive);
}

TExcelVariant TFTabExc::PripravList(const QString& nazev)
{
    TExcelVariant list;
    UExcelOle::ExcelNajdiList(ExcelSesit, nazev, list);
    if (!UExcelOle::ExcelJePrirazen(list))
        UExcelOle::ExcelPridejList(ExcelSesit, nazev, list);
    UExcelOle::ExcelVymazList(list);
    UExcelOle::PismoBunek(list, QStringLiteral("Arial"), 10);
    const TFQuibGlo& glo = QuibGlo();
    // Row 1: the unit's code in the first column and its name in the second.
    UExcelOle::ExcelZapisText(list, 1, 1, glo.VypLHC_KOD);
    UExcelOle::ExcelZapisText(list, 1, 2, glo.VypLHC_NAZ);
    return list;
}

void TFTabExc::UlozAZavri()
{
    UExcelOle::ExcelUlozSesit(ExcelSesit);
    ZavriExcel();
}

void TFTabExc::SeradListy()
{
    if (!OtevriProZapis())
        return;
    TARecSheet listy;
    {
        const lhp::office::XlsxWorkbook& kniha = *UExcelOle::Sesit(ExcelSesit).Kniha;
        const int n = kniha.SheetCount();
        for (int i = 1; i <= n; ++i) {
            const QString nazev = kniha.Sheet(i)->Name();
            TRecSheet r;
            r.name = nazev;
            UExcelOle::ExcelNajdiList(ExcelSesit, nazev, r.Sheet);
            r.id = PoradiListu(nazev);
            listy.push_back(std::move(r));
        }
    }
    // Foreign sheets are deleted from the back, so removing an entry does not shift the ones still
    // to be checked.
    for (int i = int(listy.size()) - 1; i >= 0; --i)
        if (listy[size_t(i)].id == kPoradiCiziho) {
            UExcelOle::ExcelSmazList(listy[size_t(i)].Sheet);
            listy.erase(listy.begin() + i);
        }
    SeradBublinkou(listy);
    // Moving each sheet to the end in sorted order leaves the workbook in that order.
    for (TRecSheet& r : listy) {
        TExcelVariant vysledek;
        UExcelOle::ExcelPresunListNaKonec(r.Sheet, vysledek);
    }
    UlozAZavri();
}

// ---- the entry routines ----

namespace {

template <class F>
void DoObouSesitu(F&& zapis)
{
    // Both passes use the one object, and the second workbook's name stays set afterwards.
    NazevSesitu = kSesitPorostni;
    zapis(FTabExc());
    NazevSesitu = kSesitSkutecna;
    zapis(FTabExc());
}

}  // namespace

void ExcelTab1(const TSeznamKategorii& seznamTab1)
{
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka1(seznamTab1); });
}

void ExcelEtat(TZaznEtat zaznEtat)
{
    DoObouSesitu([&](TFTabExc& f) { f.TezebniUkazatele(zaznEtat); });
}

void ExcelTab2(const TSumTab2& dataTab2)
{
    // Table 2 is the first export of a run.
    FTabExc().ZapomenSelhani();
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka2(dataTab2); });
}

void ExcelTab3(const TUdaje& udaje)
{
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka3(udaje); });
}

void ExcelTab4(const TSezKatU& sezKatU)
{
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka4(sezKatU); });
}

void ExcelTab5(TSumTab5 sumTab)
{
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka5(sumTab); });
}

void ExcelTab6(const TSeznamKatastru& sezKat)
{
    DoObouSesitu([&](TFTabExc& f) { f.Tabulka6(sezKat); });
}

void ExcelPripravSesity()
{
    DoObouSesitu([](TFTabExc& f) { f.SeradListy(); });
    // Cleared after the ordering, so failures of this run do not skip workbooks in the next.
    FTabExc().ZapomenSelhani();
}

}  // namespace UTabExc
