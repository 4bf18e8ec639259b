// The spreadsheet automation routines over the office layer's workbooks.
#include "export/UExcelOle.h"

#include <algorithm>

#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

namespace UExcelOle {

namespace {

// This is a function-local static, so it starts false and keeps its value for the rest of the run.
// NastavSelhaniVytvoreni sets it, and ExcelVytvor reads it on every call.
bool& SelhaniVytvoreni()
{
    static bool selhat = false;
    return selhat;
}

[[noreturn]] void NeplatnaOperace()
{
    throw EVariantInvalidOpError(QStringLiteral("Neplatná operace s variantou"));
}

// An empty reference gives a null get(), and a reference to another kind of object fails the
// dynamic_cast. Both end in EVariantInvalidOpError.
template <class T>
T& Objekt(const TExcelVariant& v)
{
    T* objekt = dynamic_cast<T*>(v.get());
    if (!objekt)
        NeplatnaOperace();
    return *objekt;
}

// Once ExcelZavriSesit has reset Kniha, any further use of the same workbook object throws here.
lhp::office::XlsxWorkbook& Kniha(const TExcelVariant& sesit)
{
    TExcelSesit& s = Sesit(sesit);
    if (!s.Kniha)
        NeplatnaOperace();
    return *s.Kniha;
}

// The last worksheet of the workbook, addressed by its number.
std::shared_ptr<lhp::office::XlsxSheet> PosledniList(lhp::office::XlsxWorkbook& kniha)
{
    return kniha.Sheet(kniha.SheetCount());
}

// Only ASCII a–z change, by subtracting 32 (e.g. 'b' 98 becomes 'B' 66). ExcelNajdiList therefore
// matches "list" with "LIST", but "č" does not match "Č".
QString VelkaAscii(QString text)
{
    for (QChar& c : text)
        if (c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    return text;
}

// The new reference keeps the workbook object, so Bunky can later find the sheet's workbook and
// check it is open.
TExcelVariant NovyList(const TExcelVariant& sesit, std::shared_ptr<lhp::office::XlsxSheet> list)
{
    auto objekt = std::make_shared<TExcelList>();
    objekt->Parent = std::static_pointer_cast<TExcelSesit>(sesit);
    objekt->List = std::move(list);
    return objekt;
}

lhp::office::XlsxSheet& Bunky(const TExcelVariant& list)
{
    TExcelList& l = List(list);
    // A sheet of a closed workbook is gone with it.
    if (!l.List || !l.Parent || !l.Parent->Kniha)
        NeplatnaOperace();
    return *l.List;
}

}  // namespace

TExcelAplikace& Aplikace(const TExcelVariant& aplikace)
{
    return Objekt<TExcelAplikace>(aplikace);
}

TExcelSesit& Sesit(const TExcelVariant& sesit)
{
    return Objekt<TExcelSesit>(sesit);
}

TExcelList& List(const TExcelVariant& list)
{
    return Objekt<TExcelList>(list);
}

void NastavSelhaniVytvoreni(bool selhat)
{
    SelhaniVytvoreni() = selhat;
}

bool ExcelJePrirazen(const TExcelVariant& aplikace)
{
    return aplikace != nullptr;
}

// Failure is shown to the user instead of thrown, and `aplikace` is left as it was.
// ExcelJePrirazen then tells whether an application was assigned.
void ExcelVytvor(TExcelVariant& aplikace)
{
    try {
        if (SelhaniVytvoreni())
            throw EOleException(QStringLiteral("Neplatný řetězec třídy"));
        aplikace = std::make_shared<TExcelAplikace>();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message);
    }
}

void ExcelOtevriSesit(const TExcelVariant& aplikace, const QString& soubor, TExcelVariant& sesit)
{
    // EVariantInvalidOpError is declared as an Exception, so a bad application reference is also
    // caught below: shown and turned into an empty `sesit`.
    try {
        TExcelAplikace& app = Aplikace(aplikace);
        auto novy = std::make_shared<TExcelSesit>();
        novy->Kniha = std::make_unique<lhp::office::XlsxWorkbook>(soubor);
        // The workbook holds only a weak link to its application, while the application holds its
        // workbooks strongly, so the two do not keep each other alive.
        novy->Application = std::static_pointer_cast<TExcelAplikace>(aplikace);
        app.Workbooks.push_back(novy);
        sesit = novy;
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message);
        sesit.reset();
    }
}

// Unlike ExcelOtevriSesit, failures here reach the caller.
void ExcelPridejSesit(const TExcelVariant& aplikace, TExcelVariant& sesit)
{
    TExcelAplikace& app = Aplikace(aplikace);
    auto novy = std::make_shared<TExcelSesit>();
    novy->Kniha = std::make_unique<lhp::office::XlsxWorkbook>();
    novy->Application = std::static_pointer_cast<TExcelAplikace>(aplikace);
    app.Workbooks.push_back(novy);
    sesit = novy;
}

void ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor)
{
    ExcelUlozSesitJakoFormat(sesit, soubor, QVariant());
}

void ExcelUlozSesitJakoFormat(const TExcelVariant& sesit, const QString& soubor, const QVariant& /*format*/)
{
    Kniha(sesit).SaveAs(soubor);
}

void ExcelUlozSesit(const TExcelVariant& sesit)
{
    Kniha(sesit).Save();
}

void ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit)
{
    // The workbook is removed from its own application's list by address, and then its book is
    // dropped.
    TExcelSesit& s = Sesit(sesit);
    if (auto vlastni = s.Application.lock()) {
        auto& sesity = vlastni->Workbooks;
        sesity.erase(std::remove_if(sesity.begin(), sesity.end(), [&](auto& p) { return p.get() == &s; }),
                     sesity.end());
    }
    s.Kniha.reset();  // closed without saving
    TExcelAplikace& app = Aplikace(aplikace);
    // The count comes from `aplikace`, not from the workbook's own application. With two open
    // workbooks, closing one leaves 1 and Visible unchanged; closing the other leaves 0 and hides
    // the application.
    const int pocet = int(app.Workbooks.size());
    sesit.reset();
    if (pocet == 0)
        app.Visible = false;
}

// If several sheet names match, the last one found wins; if none match, `list` stays empty. The
// sheet is then fetched by its stored name, not by the asked one.
void ExcelNajdiList(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list)
{
    list.reset();
    lhp::office::XlsxWorkbook& kniha = Kniha(sesit);
    const int n = kniha.SheetCount();
    for (int i = 1; i <= n; ++i) {
        const QString jmeno = kniha.Sheet(i)->Name();
        if (VelkaAscii(jmeno) == VelkaAscii(nazev))
            list = NovyList(sesit, kniha.SheetByName(jmeno));
    }
}

void ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota)
{
    Bunky(list).SetNumber(radek, sloupec, hodnota);
}

void ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota, const QString& format)
{
    Bunky(list).SetNumber(radek, sloupec, hodnota);
    // Bunky checks the sheet again on each call; the number is written before its format.
    Bunky(list).SetNumberFormat(radek, sloupec, format);
}

void ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text)
{
    double cislo = 0;
    // `cislo` is used only when parsing succeeds. Bunky is resolved inside the chosen branch, so
    // an invalid sheet throws either way.
    if (lhp::TryParseFloat(text, cislo))
        Bunky(list).SetNumber(radek, sloupec, cislo);
    else
        Bunky(list).SetText(radek, sloupec, text);
}

void ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota)
{
    Bunky(list).SetNumber(radek, sloupec, hodnota);
}

void ExcelZapisVzorec(const TExcelVariant& list, int radek, int sloupec, const QString& vzorec)
{
    Bunky(list).SetFormula(radek, sloupec, vzorec);
}

void ExcelPridejList(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list)
{
    // The sheet goes before the active sheet, whereas ExcelPridejListNaKonec adds it after the
    // last one.
    list = NovyList(sesit, Kniha(sesit).AddSheetBeforeActive(nazev));
}

void ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list)
{
    lhp::office::XlsxWorkbook& kniha = Kniha(sesit);
    // The last sheet is looked up before the addition, so the new sheet becomes the last.
    list = NovyList(sesit, kniha.AddSheetAfter(*PosledniList(kniha), nazev));
}

void ExcelSmazList(TExcelVariant& list)
{
    TExcelList& l = List(list);
    // Bunky runs first, so a sheet of a closed workbook is rejected before the application is
    // looked up. The application must still exist through the workbook's weak link.
    lhp::office::XlsxSheet& bunky = Bunky(list);
    auto app = l.Parent->Application.lock();
    if (!app)
        NeplatnaOperace();
    const bool upozorneni = app->DisplayAlerts;
    app->DisplayAlerts = false;
    Kniha(l.Parent).Delete(bunky);
    list.reset();
    app->DisplayAlerts = upozorneni;
}

void ExcelPresunList(const TExcelVariant& list, const TExcelVariant& cil, TExcelVariant& vysledek)
{
    lhp::office::XlsxSheet& bunky = Bunky(list);
    // Both sheets are checked through Bunky, and the move is made in the workbook of `list`.
    // `vysledek` is always emptied.
    Kniha(List(list).Parent).MoveAfter(bunky, Bunky(cil));
    vysledek.reset();
}

void ExcelPresunListNaKonec(const TExcelVariant& list, TExcelVariant& vysledek)
{
    lhp::office::XlsxWorkbook& kniha = Kniha(List(list).Parent);
    // A temporary reference to the current last sheet serves as the target of the move.
    const TExcelVariant posledni = NovyList(List(list).Parent, PosledniList(kniha));
    ExcelPresunList(list, posledni, vysledek);
}

void ExcelVymazList(const TExcelVariant& list)
{
    Bunky(list).Clear();
}

void PismoBunek(const TExcelVariant& list, const QString& nazev, double velikost)
{
    Bunky(list).SetSheetFont(nazev, velikost);
}

void VelikostPismaBunky(const TExcelVariant& list, int radek, int sloupec, double velikost)
{
    Bunky(list).SetFontSize(radek, sloupec, velikost);
}

void PrizpusobSloupec(const TExcelVariant& list, int sloupec)
{
    Bunky(list).AutoFitColumn(sloupec);
}

void PrizpusobSloupecRozsahu(const TExcelVariant& list, int sloupec, int prvniRadek, int posledniRadek)
{
    // The two rows may come in either order; min and max sort them, so 10 and 3 give rows 3 to 10.
    Bunky(list).AutoFitColumn(sloupec, std::min(prvniRadek, posledniRadek), std::max(prvniRadek, posledniRadek));
}

}  // namespace UExcelOle
