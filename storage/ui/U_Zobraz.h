// The element grid `TStringGridMuj`: a string grid that shows a typed set of
// forest elements one row per element and one column per published property,
// and writes what the user types back into the properties; and its framework
// element `TStringGridMujElement`, which receives the grid's messages.
//
// Rules the callers rely on:
// - Grid coordinates are those of a string grid: row 0 is the heading row
//   (the column settings are its cells' objects), data rows start at 1 and
//   hold their element as the row's object. On screen the heading row is the
//   table's header, so it stays in place while the rows scroll.
// - The set belongs to the caller and is only referenced; the column
//   settings are built once, from the first set's element class, and owned.
// - Filling and writing back swallow their errors (the grid then shows or
//   stores less); drawing and key handling do not.
// - `SetEditText` runs on every change of the cell editor: it marks the field
//   aqua and the element edited when the text differs from the cell, then
//   checks the text against the column; a refused text is not stored, sounds
//   the beep 32 times and shows no message.
// - Enter (which opens and closes the cell editor) and "$" (which toggles the
//   field's mark) run the Enter sequence: the cells are written back, the
//   row's element becomes the set's current element, the cursor rules choose
//   the next control (the next column when there are none) and the message
//   "PoEntruIExitu,<key>" (code 10) is posted to the grid's element. Leaving
//   the grid posts "PoExitu,<key>" and "PoExitu,<grid name>". The key of a
//   field is the grid's name, "#" and the current column's property.
// - The key handler drops a key that arrives while another is being handled
//   (one flag for every grid of the program).
#pragma once

#include "forest_base/ELesObec.h"
#include "framework/Elements.h"
#include "storage/EKursor.h"
#include "storage/U_Zobraz.h"

#include <QPointer>
#include <QTableWidget>

#include <vector>

class QLineEdit;
class TStringGridMuj;

// What the grid highlights.
enum TZobrazeniGridu { nic, vybranePole, vybranyRadek, vybranySloupec };

// The grid's framework element: the receiver of its posted messages.
class TStringGridMujElement : public TOwnerElement {
    LHP_CLASS(TStringGridMujElement, TOwnerElement)
public:
    TStringGridMuj* StrGrMuj = nullptr;  // not owned
    bool alesponJednaAkceProvedena1 = false;  // an action ran in the last leave handling
    bool alesponJednaAkceProvedena2 = false;  // ... in the last enter handling

    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
};

class TStringGridMuj : public QTableWidget {
public:
    explicit TStringGridMuj(QWidget* owner = nullptr);
    ~TStringGridMuj() override;

    // ---- the string grid ----
    int ColCount() const { return columnCount(); }
    void SetColCount(int n) { setColumnCount(n); }
    // Rows including the heading row.
    int RowCount() const { return rowCount() + 1; }
    void SetRowCount(int n);
    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // The element of a data row; none for the heading row or outside.
    TElement* RowObject(int row) const;
    // The column setting of a column; none outside.
    TVlastnostiSloupcu* ColObject(int col) const;
    int Col() const { return col_; }
    int Row() const { return row_; }
    void SetCol(int col);
    // Moves to a cell as the user would (the leave actions run).
    void MoveTo(int col, int row);
    bool Editing() const { return editing_; }
    void SetEditing(bool on);
    bool EditorMode() const;
    // The open cell editor; none while it is closed.
    QLineEdit* Editor() const { return editor_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultRowHeight(int h);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int h);
    int ColWidth(int col) const { return columnWidth(col); }
    void SetColWidth(int col, int w) { setColumnWidth(col, w); }
    int FixedRows() const { return fixedRows_; }

    // ---- building ----
    virtual void UpravGrid() {}
    virtual void NastavGrid();
    void NastavVychoziVzhled();
    void PripravZobrazeniGridu();
    void PripravZobrazeniGriduDlePomeruStran(int staraSirka, int novaSirka);

    // ---- showing ----
    void MnozinuDoGridu();
    void MnozinuDoGriduAVlastnosti();
    void MnozinuZGridu();
    void prekresli();
    void Repaint();
    void aktRowDoViditelCasti();

    // ---- editing and rows ----
    void CellDoPropert();
    void PridejRadek();
    void SmazRadek();
    void ZkopirujRadek();
    void SetridPodleProperty(const QString& property, bool vzestupne);
    void SetridPodlePropertyLongInt(const QString& property, bool vzestupne);
    void SetEditText(int col, int row, const QString& text);
    // The key handler's steps (field full, "$", the grid, the Enter sequence);
    // the key is 0 afterwards when it was consumed or dropped.
    void KeyPress(QChar& key);
    // The check before the current cell changes.
    bool SelectCell(int col, int row);

    // ---- lookup ----
    bool VybranyCell(int col, int row) const;
    int ColDleProperty(const QString& property) const;
    int RowAktualnihoPrvku() const;
    int GetColLeft(int col) const;
    int GetRowTop(int row) const;
    TElement* GetAktualniPrGridu() const;
    void DoExitPublic() { DoExit(); }
    // The key of the current field: name, "#", the column's property.
    QString Klic() const;
    QString KlicSloupce(int col) const;

    // ---- properties ----
    TLesniMnozina* ObLesMN() const { return FObLesMN; }
    void SetObLesMN(TLesniMnozina* mn) { FObLesMN = mn; }
    TElement* AktualniPrGridu() const { return FAktualniPrGridu.Ziskej(); }
    void SetAktualniPrGridu(TElement* e) { FAktualniPrGridu.Nastav(e); }
    TVlastnostiSloupcuMN* VlastnostiSloupcuMN() const { return FVlastnostiSloupcuMN; }
    TZobrazeniGridu ZobrazeniGridu() const { return FZobrazeniGridu; }
    void SetZobrazeniGridu(TZobrazeniGridu z);
    bool MenitRowHeights() const { return FmenitRowHeights; }
    void SetMenitRowHeights(bool v) { FmenitRowHeights = v; }
    bool BylMenen() const { return FBylMenen; }
    void SetBylMenen(bool v) { FBylMenen = v; }
    bool SelektivniZobrazeni() const { return FSelektivniZobrazeni; }
    void SetSelektivniZobrazeni(bool v) { FSelektivniZobrazeni = v; }
    TStringGridMujElement* MElement() const { return FMElement; }
    bool VybiraloSe() const { return FVybiraloSe; }
    void SetVybiraloSe(bool v) { FVybiraloSe = v; }
    int PrvniRadaHeigth() const { return FprvniRadaHeigth; }
    void SetPrvniRadaHeigth(int h) { FprvniRadaHeigth = h; }
    const QFont& TitleFont() const { return FTitleFont; }
    void SetTitleFont(const QFont& f);
    TBarvaPole TitleColor() const { return FtitleColor; }
    void SetTitleColor(TBarvaPole c);
    bool PouzeCteni() const;
    void SetPouzeCteni(bool value);
    bool KontrolovatSdileni() const;
    void SetKontrolovatSdileni(bool value);
    bool DrzetRowVOknePoMnozineDoGridu() const { return FDrzetRowVOknePoMnozineDoGridu; }
    void SetDrzetRowVOknePoMnozineDoGridu(bool v) { FDrzetRowVOknePoMnozineDoGridu = v; }
    int LRow() const { return row_; }
    void SetLRow(int row);
    int ColLeft(int col) const { return GetColLeft(col); }
    int RowTop(int row) const { return GetRowTop(row); }
    bool PredEntremBylaZmena() const { return FPredEntremBylaZmena; }

    bool AkcePoSelect = true;
    int XMysDown = 0;
    int YMysDown = 0;

    // Draws one cell (row 0: a heading) into the rectangle (used by the
    // table's delegate and header).
    void KresliBunku(QPainter& painter, const QRect& rect, int col, int row);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    // Leaving the control.
    virtual void DoExit();

private:
    friend class TDelegatMrizky;
    void PripravSloupce(int staraSirka, int novaSirka);
    void OtevriEditor();
    void ZavriEditor();
    void PoEnteru();
    QString TextProperty(int col, int row) const;
    bool JeAktivni() const;
    void NastavEditor(QLineEdit* editor);
    bool FokusOdesel(QWidget* kam) const;

    TZobrazeniGridu FZobrazeniGridu = nic;
    QFont FTitleFont;
    TBarvaPole FtitleColor = BarvaPlochyTlacitka;
    int FprvniRadaHeigth = -1;
    TLesniMnozina* FObLesMN = nullptr;
    TVlastnostiSloupcuMN* FVlastnostiSloupcuMN = nullptr;  // owned
    bool FmenitRowHeights = false;
    bool FBylMenen = false;
    bool FSelektivniZobrazeni = false;
    TSlabyOdkaz FAktualniPrGridu;
    bool FDrzetRowVOknePoMnozineDoGridu = false;
    bool FVybiraloSe = false;
    bool FPredEntremBylaZmena = false;
    TStringGridMujElement* FMElement = nullptr;  // owned

    std::vector<TVlastnostiSloupcu*> sloupce_;  // the heading cells' objects
    std::vector<TElement*> radky_;              // the data rows' objects, row 1 first
    int col_ = 0;
    int row_ = 1;
    bool editing_ = false;
    int defaultRowHeight_ = 24;
    int fixedRows_ = 0;
    bool presun_ = false;  // the current cell is being set by the grid itself
    QPointer<QLineEdit> editor_;
};

// The form of a grid as the cursor rules see it: its named widgets in
// creation order; a widget that accepts the focus is a windowed control.
class TQtFormularKurzoru : public TFormularKurzoru {
public:
    explicit TQtFormularKurzoru(QWidget* formular);
    ~TQtFormularKurzoru() override;
    std::vector<TKomponentaFormulare*> Komponenty() override;

private:
    QWidget* formular_;
    std::vector<std::unique_ptr<TKomponentaFormulare>> komponenty_;
};
