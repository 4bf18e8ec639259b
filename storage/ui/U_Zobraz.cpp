// The element grid: the string grid on a Qt table, owner-drawn cells and
// headings, the cell editor, the set's rows, the key and mouse handling, and
// the grid's framework element.
#include "storage/ui/U_Zobraz.h"

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"
#include "storage/U_Zobraz.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

#include <cmath>

// Shows a set of forest elements (FObLesMN) in a Qt table. Grid row 0 is the horizontal header and
// grid row r is table row r-1, so every lookup adds or subtracts one. The delegate and the header
// pass all drawing to KresliBunku. The delegate's line editor is registered through NastavEditor,
// so the grid's eventFilter and KeyPress see its keys before the editor does. MnozinuDoGridu fills
// radky_ and the cell texts from element properties through the column settings in sloupce_, and
// CellDoPropert writes the texts back. Leaving a cell or the grid, or pressing Enter, runs the
// after-exit and after-enter actions, partly later through kind-10 text messages that the grid's
// TStringGridMujElement handles.
LHP_IMPLEMENT_CLASS(TStringGridMujElement, TOwnerElement, "U_Zobraz", nullptr)

namespace {

// The fonts of the original screens and their metric-compatible stand-ins.
QString PismoNaObrazovce(const QString& jmeno)
{
    // Matching ignores case. Any name beginning with "Arial", such as the constructor's "Arial
    // CE", and the exact name "Small Fonts" both map to the same family.
    if (jmeno.startsWith(QLatin1String("Arial"), Qt::CaseInsensitive) ||
        jmeno.compare(QLatin1String("Small Fonts"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    // Every other name passes through unchanged and is left to Qt's own font matching.
    return jmeno;
}

QColor Barva(TBarvaPole b)
{
    // Goes through BarvaNaRgb, so every field colour in this file is converted in one place.
    return QColor::fromRgb(BarvaNaRgb(b));
}

// The canvas of the cell layout on a painter: text at its top-left corner.
class TPlatnoMrizky : public lhp::Canvas {
public:
    // Holds only a reference to the painter, so it must not outlive the paint call; KresliBunku
    // creates it on the stack.
    explicit TPlatnoMrizky(QPainter& p) : p_(p) {}
    // The pen colour for TextOut. KresliBunku sets it to black, or to yellow on a highlighted
    // cell.
    QColor barvaTextu = Qt::black;

    // Rebuilt on every call from the inherited `font`, so a new platno.font takes effect at the
    // next measurement or drawing, with no cache to reset.
    QFont Pismo() const
    {
        QFont f(PismoNaObrazovce(font.name));
        f.setPointSize(font.size);
        f.setBold(font.bold);
        f.setItalic(font.italic);
        f.setUnderline(font.underline);
        f.setStrikeOut(font.strikeOut);
        return f;
    }
    // Measured against the painter's device, so widths and heights follow that device's DPI.
    QFontMetrics Miry() const { return QFontMetrics(Pismo(), p_.device()); }
    int TextWidth(const QString& text) override { return Miry().horizontalAdvance(text); }
    // The height of one line; the text itself is ignored.
    int TextHeight(const QString&) override { return Miry().height(); }
    int FontPixelHeight() override { return Miry().height(); }
    // Falls back to 96 when the painter has no device.
    int PixelsPerInch() const override { return p_.device() ? p_.device()->logicalDpiY() : 96; }
    void TextOut(int x, int y, const QString& text) override
    {
        p_.setFont(Pismo());
        p_.setPen(barvaTextu);
        // drawText expects the baseline, so the ascent is added to make y the top edge. For
        // example, y=10 with an ascent of 12 puts the baseline at 22.
        p_.drawText(x, y + Miry().ascent(), text);
    }
    // The angle is ignored and turned text is drawn upright.
    void TextOutTurned(int x, int y, const QString& text, int) override { TextOut(x, y, text); }
    void LineTo(int x, int y) override
    {
        // Draws from the stored pen position and then moves it to the end point, so consecutive
        // LineTo calls join up.
        p_.drawLine(penPos_, QPoint(x, y));
        penPos_ = QPoint(x, y);
    }
    void Polyline(const std::vector<QPoint>& points) override
    {
        p_.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    // Fills with the canvas brush colour, not the painter's brush. Rectangle and Polyline use the
    // painter's current pen and brush instead.
    void FillRect(const QRect& rect) override { p_.fillRect(rect, QColor::fromRgb(brush.color)); }
    void Rectangle(const QRect& rect) override { p_.drawRect(rect); }
    // Reports the whole painter viewport, not the rectangle of the cell being drawn.
    QRect ClipRect() const override { return p_.viewport(); }

private:
    QPainter& p_;
};

lhp::CanvasFont PismoPlatna(const QFont& f)
{
    lhp::CanvasFont c;
    c.name = f.family();
    // A font given in pixels has pointSize() of -1, so it falls back to 10 points. Underline and
    // strike-out are not copied and keep their defaults.
    c.size = f.pointSize() > 0 ? f.pointSize() : 10;
    c.bold = f.bold();
    c.italic = f.italic();
    return c;
}

QString TextChyby(const std::exception& e)
{
    // Turns the exception text from UTF-8 into a QString for the error message in SelectCell.
    return QString::fromUtf8(e.what());
}

// The key handler's re-entry flag, one for every grid.
bool KlavesaSeZpracovava = false;

}  // namespace

// The table's delegate: cells drawn by the grid, its own line editor whose
// keys the grid sees first.
class TDelegatMrizky : public QStyledItemDelegate {
public:
    // Parented to the grid, so Qt deletes it with the grid.
    explicit TDelegatMrizky(TStringGridMuj* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The table row is shifted by one to the grid row, because grid row 0 is the header.
        grid_->KresliBunku(*painter, option.rect, index.column(), index.row() + 1);
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // A frameless editor that fits inside the cell. NastavEditor makes it editor_, filters its
        // events and connects its edits to SetEditText.
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        grid_->NastavEditor(editor);
        return editor;
    }
    // Filled once, when it opens: the cell then follows the editor (each
    // change goes through SetEditText), not the other way round.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // The "naplnen" property marks an editor that is already filled. Without it, every SetCell
        // made while typing could trigger a refill that resets the text and the selection.
        if (editor->property("naplnen").toBool())
            return;
        editor->setProperty("naplnen", true);
        auto* e = static_cast<QLineEdit*>(editor);
        e->setText(grid_->Cell(index.column(), index.row() + 1));
        // The whole text is selected, so the first key that keyPressEvent forwards replaces it.
        e->selectAll();
    }
    // The cells take every change as it is typed (SetEditText).
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    // Keys and focus of the editor are the grid's (its event filter).
    bool eventFilter(QObject*, QEvent*) override { return false; }

private:
    TStringGridMuj* grid_;
};

namespace {

// The heading row, drawn by the grid as its row 0.
class THlavickaMrizky : public QHeaderView {
public:
    // Parented to the grid, which it also uses for drawing.
    explicit THlavickaMrizky(TStringGridMuj* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // Saved and restored around the call because KresliBunku changes the painter's font, pen
        // and brush.
        painter->save();
        grid_->KresliBunku(*painter, rect, logicalIndex, 0);
        painter->restore();
    }

private:
    TStringGridMuj* grid_;
};

}  // namespace

// ---- the framework element ----

void TStringGridMujElement::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    // Only text messages of kind 10 are handled here; PoEnteru and DoExit post them. Every other
    // message goes to the base class.
    auto* zprava = dynamic_cast<TKruvoTextMessage*>(aMessage);
    if (!zprava || zprava->FMessage != 10) {
        TOwnerElement::HandleMessage(aMessage, Handled);
        return;
    }
    QString druh;
    QString klic;
    // The text is split at the comma into the kind and the key. The key is either "name#property"
    // from Klic or the grid's bare name.
    RozdelText(zprava->FMessageText, QStringLiteral(","), druh, klic);
    // "PoEntruIExitu" runs both the exit actions and the enter actions, exit first.
    if (druh == QLatin1String("PoExitu") || druh == QLatin1String("PoEntruIExitu"))
        ProvedAkcePoExitu(klic, alesponJednaAkceProvedena1);
    if (druh == QLatin1String("PoEntru") || druh == QLatin1String("PoEntruIExitu"))
        ProvedAkcePoEntru(klic, alesponJednaAkceProvedena2);
    // The parent widget is repainted once either flag shows that an action ran.
    if ((alesponJednaAkceProvedena1 || alesponJednaAkceProvedena2) && StrGrMuj && StrGrMuj->parentWidget())
        StrGrMuj->parentWidget()->update();
    // A kind-10 message counts as handled even when no action ran.
    Handled = true;
}

// ---- construction ----

TStringGridMuj::TStringGridMuj(QWidget* owner) : QTableWidget(owner)
{
    // Each grid owns one element. StrGrMuj points back so HandleMessage can reach the grid, and
    // the destructor clears it.
    FMElement = new TStringGridMujElement;
    FMElement->StrGrMuj = this;
    // The custom header lets KresliBunku draw grid row 0 like any other row.
    setHorizontalHeader(new THlavickaMrizky(this));
    // Row numbers come only from position; no row header is shown.
    verticalHeader()->hide();
    // A minimum of 1 keeps small sizes such as the 12-pixel header from being raised to the
    // style's default minimum.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new TDelegatMrizky(this));
    // Qt never opens the editor by itself; only OtevriEditor does, on Enter or on typing.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Qt selects nothing. KresliBunku draws the highlight from VybranyCell instead.
    setSelectionMode(QAbstractItemView::NoSelection);
    setShowGrid(true);
    // Tracking makes mouseMoveEvent fire with no button held, so the scroll deferred by
    // MnozinuDoGridu runs on the first move.
    setMouseTracking(true);
    QFont bunky(QStringLiteral("Arial CE"));
    bunky.setPointSize(10);
    bunky.setBold(true);
    setFont(bunky);
    FTitleFont = QFont(QStringLiteral("Small Fonts"));
    FTitleFont.setPointSize(7);
    verticalHeader()->setDefaultSectionSize(defaultRowHeight_);
}

TStringGridMuj::~TStringGridMuj()
{
    // The column settings belong to the grid once NastavGrid has created them.
    if (FVlastnostiSloupcuMN)
        FVlastnostiSloupcuMN->Free();
    // The back pointer is cleared first so the element no longer reaches this grid.
    FMElement->StrGrMuj = nullptr;
    FMElement->Free();
}

void TStringGridMuj::NastavVychoziVzhled()
{
    // Data rows are 18 pixels and the header 12; the header height is applied below.
    SetDefaultRowHeight(18);
    FprvniRadaHeigth = 12;
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    SetEditing(true);
    // With `nic`, VybranyCell is false everywhere and no highlight is drawn.
    FZobrazeniGridu = nic;
    FtitleColor = BarvaPlochyTlacitka;
    FTitleFont = QFont(QStringLiteral("Small Fonts"));
    FTitleFont.setPointSize(7);
    horizontalHeader()->setFixedHeight(FprvniRadaHeigth);
    viewport()->update();
}

// ---- the string grid ----

void TStringGridMuj::SetRowCount(int n)
{
    // n includes the header row. n=5 gives 4 table rows, while n=1 and any n<=0 give none.
    const int data = std::max(n - 1, 0);
    if (data == rowCount())
        return;
    // presun_ stops currentChanged from running SelectCell while Qt moves the current index during
    // the resize.
    presun_ = true;
    setRowCount(data);
    presun_ = false;
    // radky_ is kept parallel to the table rows: new slots are nullptr and shrinking drops the
    // tail.
    radky_.resize(static_cast<size_t>(data), nullptr);
    // row_ is clamped to the new count. For example, row_=7 with 4 rows becomes 4. With no rows it
    // becomes 1.
    if (row_ > data)
        row_ = std::max(data, 1);
    // fixedRows_ becomes 1 only when there are data rows and the header height is not -1;
    // otherwise it keeps its value.
    fixedRows_ = data > 0 && FprvniRadaHeigth != -1 ? 1 : fixedRows_;
}

QString TStringGridMuj::Cell(int col, int row) const
{
    // Grid row 0 reads the header item; a missing item gives an empty text.
    if (row == 0) {
        const QTableWidgetItem* h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* i = item(row - 1, col);
    return i ? i->text() : QString();
}

void TStringGridMuj::SetCell(int col, int row, const QString& text)
{
    // The upper bound rowCount() is inclusive because grid rows run one above table rows.
    // Out-of-range calls are ignored.
    if (col < 0 || col >= columnCount() || row < 0 || row > rowCount())
        return;
    if (row == 0) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h)
            setHorizontalHeaderItem(col, h = new QTableWidgetItem);
        h->setText(text);
        return;
    }
    QTableWidgetItem* i = item(row - 1, col);
    if (!i) {
        i = new QTableWidgetItem;
        // Items are enabled and editable but not selectable, in line with NoSelection.
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        setItem(row - 1, col, i);
    }
    i->setText(text);
}

TElement* TStringGridMuj::RowObject(int row) const
{
    // Only rows 1 to radky_.size() have elements; row 0 and rows out of range give nullptr.
    if (row < 1 || row > static_cast<int>(radky_.size()))
        return nullptr;
    return radky_[static_cast<size_t>(row - 1)];
}

TVlastnostiSloupcu* TStringGridMuj::ColObject(int col) const
{
    if (col < 0 || col >= static_cast<int>(sloupce_.size()))
        return nullptr;
    return sloupce_[static_cast<size_t>(col)];
}

void TStringGridMuj::SetCol(int col)
{
    // Asking for the current column does nothing. Any other column keeps row_.
    if (col < 0 || col >= columnCount() || col == col_)
        return;
    MoveTo(col, row_);
}

void TStringGridMuj::MoveTo(int col, int row)
{
    // Out-of-range targets are ignored. setCurrentCell triggers currentChanged, which runs
    // SelectCell and updates col_ and row_.
    if (row >= 1 && row <= rowCount() && col >= 0 && col < columnCount())
        setCurrentCell(row - 1, col);
}

void TStringGridMuj::SetLRow(int row)
{
    if (row < 1 || row > rowCount())
        return;
    // If the table already stands on that row, only row_ and col_ are synchronised and no
    // currentChanged fires.
    const QModelIndex c = currentIndex();
    if (c.isValid() && c.row() == row - 1) {
        row_ = row;
        col_ = c.column();
        return;
    }
    // AkcePoSelect is off during this programmatic move, so SelectCell neither writes back nor
    // runs exit actions for the cell being left.
    AkcePoSelect = false;
    // A negative col_ is taken as column 0.
    MoveTo(std::max(col_, 0), row);
    AkcePoSelect = true;
}

void TStringGridMuj::SetEditing(bool on)
{
    editing_ = on;
    // Switching editing off closes any open editor.
    if (!on)
        ZavriEditor();
}

bool TStringGridMuj::EditorMode() const
{
    // editor_ is a QPointer, so it also reads as null once the editor widget has been deleted.
    return !editor_.isNull();
}

void TStringGridMuj::SetDefaultRowHeight(int h)
{
    defaultRowHeight_ = h;
    verticalHeader()->setDefaultSectionSize(h);
    // Existing rows are reset too, which removes any heights grown by KresliBunku.
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

int TStringGridMuj::RowHeight(int row) const
{
    // The height of row 0 is the header's height.
    return row == 0 ? horizontalHeader()->height() : rowHeight(row - 1);
}

void TStringGridMuj::SetRowHeight(int row, int h)
{
    if (row == 0)
        horizontalHeader()->setFixedHeight(h);
    else
        setRowHeight(row - 1, h);
}

void TStringGridMuj::SetZobrazeniGridu(TZobrazeniGridu z)
{
    // Repainted because the highlight drawn by KresliBunku depends on this mode.
    FZobrazeniGridu = z;
    viewport()->update();
}

void TStringGridMuj::SetTitleFont(const QFont& f)
{
    FTitleFont = f;
    // Only the header viewport is repainted, since only row 0 uses the title font.
    horizontalHeader()->viewport()->update();
}

void TStringGridMuj::SetTitleColor(TBarvaPole c)
{
    FtitleColor = c;
    horizontalHeader()->viewport()->update();
}

// ---- building ----

void TStringGridMuj::NastavGrid()
{
    // The column settings are created from the set's class only once; existing ones are kept.
    if (!FVlastnostiSloupcuMN && FObLesMN)
        FVlastnostiSloupcuMN = TVlastnostiSloupcuMN::CreatePodle(FObLesMN->FClass);
    UpravGrid();
    PripravZobrazeniGridu();
}

void TStringGridMuj::PripravSloupce(int staraSirka, int novaSirka)
{
    // SloupceMrizky supplies the heading, width and settings of each column from the old and new
    // widths. PripravZobrazeniGridu passes 0 for both.
    const std::vector<TSloupecMrizky> sloupce = SloupceMrizky(FVlastnostiSloupcuMN, staraSirka, novaSirka);
    SetColCount(static_cast<int>(sloupce.size()));
    // sloupce_ is rebuilt in column order, and ColObject reads it.
    sloupce_.assign(sloupce.size(), nullptr);
    for (size_t c = 0; c < sloupce.size(); ++c) {
        SetCell(static_cast<int>(c), 0, sloupce[c].Nadpis);
        SetColWidth(static_cast<int>(c), sloupce[c].Sirka);
        sloupce_[c] = sloupce[c].Nastaveni;
    }
    // col_ is pulled back to the last column when there are now fewer columns.
    if (col_ >= columnCount())
        col_ = std::max(columnCount() - 1, 0);
}

void TStringGridMuj::PripravZobrazeniGridu()
{
    PripravSloupce(0, 0);
}

void TStringGridMuj::PripravZobrazeniGriduDlePomeruStran(int staraSirka, int novaSirka)
{
    PripravSloupce(staraSirka, novaSirka);
}

// ---- showing ----

void TStringGridMuj::MnozinuDoGridu()
{
    try {
        // With no set, or an empty one, only the header row is left.
        if (!FObLesMN || FObLesMN->GetCount() == 0) {
            SetRowCount(1);
            return;
        }
        // With selective display only the selected elements get rows. Either way the row count is
        // that number plus the header.
        const int pocet = FSelektivniZobrazeni ? FObLesMN->SelektPocet() : FObLesMN->GetCount();
        if (RowCount() != pocet + 1)
            SetRowCount(pocet + 1);
        int r = 1;
        // Filling stops once every row is used. An element that is not a TObecnyLesniPrvek is
        // never skipped by the selection test.
        for (int32_t i = 0; i < FObLesMN->GetCount() && r < RowCount(); ++i) {
            TElement* e = FObLesMN->Get(i);
            auto* lp = dynamic_cast<TObecnyLesniPrvek*>(e);
            if (FSelektivniZobrazeni && lp && !lp->GetSelekt())
                continue;
            if (radky_[static_cast<size_t>(r - 1)] != e)
                radky_[static_cast<size_t>(r - 1)] = e;
            ++r;
        }
        // A header height of -1 leaves both the header height and fixedRows_ unchanged.
        if (FprvniRadaHeigth != -1) {
            SetRowHeight(0, FprvniRadaHeigth);
            if (RowCount() > 1)
                fixedRows_ = 1;
        }
        // The grid's own current element (FAktualniPrGridu) takes precedence over the set's
        // current element.
        TElement* aktualni = GetAktualniPrGridu();
        for (int row = 1; row < RowCount(); ++row) {
            TElement* e = RowObject(row);
            bool zmenen = false;
            for (int col = 0; col < ColCount(); ++col) {
                TVlastnostiSloupcu* s = ColObject(col);
                if (!e || !s)
                    continue;
                // Cells are written only when their text differs, so unchanged cells keep their
                // items as they are.
                const QString text = PropertyStringAt(e, s->FIndexPropertyVElementu);
                if (Cell(col, row) != text) {
                    SetCell(col, row, text);
                    zmenen = true;
                }
            }
            // With FmenitRowHeights, a changed row goes back to the default height, and
            // KresliBunku grows it again if its text needs more room.
            if (zmenen && FmenitRowHeights)
                SetRowHeight(row, defaultRowHeight_);
            // SetLRow moves to the current element's row without running exit actions.
            if (e && e == aktualni && row != row_)
                SetLRow(row);
        }
        // Restores a current cell from row_ and col_ when Qt has none. For example, row_=0 gives
        // table row 0, and col_=9 with 5 columns gives column 4. presun_ keeps SelectCell from
        // running.
        if (!currentIndex().isValid() && rowCount() > 0) {
            presun_ = true;
            setCurrentCell(std::min(std::max(row_, 1), rowCount()) - 1, std::max(std::min(col_, columnCount() - 1), 0));
            presun_ = false;
        }
        // The next mouse move scrolls the current row into view once.
        FDrzetRowVOknePoMnozineDoGridu = true;
        // Pending messages are processed here, so queued kind-10 messages can run before this call
        // returns.
        lhp::UI().ProcessPendingMessages();
    } catch (...) {
        // The grid then shows less.
    }
}

void TStringGridMuj::MnozinuDoGriduAVlastnosti()
{
    if (!FObLesMN) {
        SetRowCount(1);
        return;
    }
    // Each forest element gets its property sets before MnozinuDoGridu reads them.
    for (int32_t i = 0; i < FObLesMN->GetCount(); ++i)
        if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(FObLesMN->Get(i)))
            e->VlastnostiMNCreateKdyzNejsou();
    MnozinuDoGridu();
    lhp::UI().ProcessPendingMessages();
}

void TStringGridMuj::MnozinuZGridu()
{
    // The rows are forgotten and the set detached. The set object itself is not freed here.
    std::fill(radky_.begin(), radky_.end(), nullptr);
    FObLesMN = nullptr;
    SetRowCount(1);
}

void TStringGridMuj::prekresli()
{
    // A hidden grid is not refreshed at all.
    if (!isVisible())
        return;
    MnozinuDoGriduAVlastnosti();
    viewport()->update();
}

void TStringGridMuj::Repaint()
{
    if (!FObLesMN)
        viewport()->repaint();
}

void TStringGridMuj::aktRowDoViditelCasti()
{
    // The view scrolls only when the current row lies below or above the viewport, aligning it
    // with that edge.
    if (!FObLesMN || row_ < 1 || row_ > rowCount())
        return;
    const QModelIndex i = model()->index(row_ - 1, std::max(col_, 0));
    const QRect r = visualRect(i);
    if (r.bottom() > viewport()->height())
        scrollTo(i, QAbstractItemView::PositionAtBottom);
    else if (r.top() < 0)
        scrollTo(i, QAbstractItemView::PositionAtTop);
}

// ---- editing and rows ----

void TStringGridMuj::CellDoPropert()
{
    try {
        // Every cell of every row is written back, not just the edited ones.
        for (int row = 1; row < RowCount(); ++row) {
            TElement* e = RowObject(row);
            for (int col = 0; col < ColCount(); ++col) {
                TVlastnostiSloupcu* s = ColObject(col);
                if (e && s)
                    SetPropertyStringAt(e, s->FIndexPropertyVElementu, Cell(col, row));
            }
        }
    } catch (...) {
        // The first failure ends the write-back.
    }
}

void TStringGridMuj::PridejRadek()
{
    if (!FObLesMN)
        return;
    // The current element count is passed as text, so 3 elements give "3".
    FObLesMN->SetNovyPrvekVzdy(QString::number(FObLesMN->GetCount()));
    MnozinuDoGriduAVlastnosti();
    // The last row is selected after the refill.
    SetLRow(RowCount() - 1);
}

void TStringGridMuj::SmazRadek()
{
    if (!FObLesMN || RowCount() <= 1 || row_ < 1)
        return;
    TElement* e = RowObject(row_);
    if (!e)
        return;
    const int radek = row_;
    // The slot is cleared before the element is freed, so radky_ holds no freed pointer during the
    // refill.
    radky_[static_cast<size_t>(radek - 1)] = nullptr;
    FObLesMN->FreeElement(e);
    MnozinuDoGriduAVlastnosti();
    // The same row number stays selected when it still exists; otherwise the last row is. For
    // example, deleting row 5 of 5 leaves row 4 selected.
    SetLRow(radek < RowCount() ? radek : RowCount() - 1);
}

void TStringGridMuj::ZkopirujRadek()
{
    if (!FObLesMN)
        return;
    auto* e = dynamic_cast<TObecnyLesniPrvek*>(RowObject(row_));
    if (!e)
        return;
    // The copy is added to the set, and after the refill the last row is selected.
    FObLesMN->AddElement(e->KopieElementu());
    MnozinuDoGriduAVlastnosti();
    SetLRow(RowCount() - 1);
}

void TStringGridMuj::SetridPodleProperty(const QString& property, bool vzestupne)
{
    if (!FObLesMN)
        return;
    // Sorts and refills without refreshing property sets.
    FObLesMN->setridPodlePropertyString(property, vzestupne);
    MnozinuDoGridu();
}

void TStringGridMuj::SetridPodlePropertyLongInt(const QString& property, bool vzestupne)
{
    if (!FObLesMN)
        return;
    FObLesMN->setridPodlePropertyLongInt(property, vzestupne);
    MnozinuDoGridu();
}

// Runs on every keystroke, through the editor's textEdited connection.
void TStringGridMuj::SetEditText(int col, int row, const QString& text)
{
    TVlastnostiSloupcu* s = ColObject(col);
    // A changed text marks the property blue and the element edited, before the text is checked
    // against the column.
    if (text != Cell(col, row)) {
        if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(RowObject(row)); e && s) {
            e->SetBarva(s->FNazevProperty, BarvaModra);
            e->SetBylEditovan(true);
        }
    }
    // Text that does not fit the column beeps and leaves the cell's stored text as it was.
    if (!TextVyhovujeSloupci(s, text)) {
        Pipej();
        return;
    }
    SetCell(col, row, text);
}

QString TStringGridMuj::TextProperty(int col, int row) const
{
    TElement* e = RowObject(row);
    TVlastnostiSloupcu* s = ColObject(col);
    // Without a row element or column settings, the cell's own text comes back, so comparisons
    // with Cell find no change.
    if (!e || !s)
        return Cell(col, row);
    return PropertyStringAt(e, s->FIndexPropertyVElementu);
}

void TStringGridMuj::KeyPress(QChar& key)
{
    // A key that arrives while another is still being processed, in any grid, is swallowed.
    if (KlavesaSeZpracovava) {
        key = QChar();
        return;
    }
    KlavesaSeZpracovava = true;
    // The destructor clears the flag on every return and on an exception.
    struct Uvolni {
        ~Uvolni() { KlavesaSeZpracovava = false; }
    } uvolni;

    TVlastnostiSloupcu* s = ColObject(col_);
    // The editor's text is used while it is open; otherwise the cell's.
    const QString text = editor_ ? editor_->text() : Cell(col_, row_);
    const int vybrano = editor_ ? static_cast<int>(editor_->selectedText().size()) : 0;
    // The selected length is passed too, because the key replaces the selection. A key that would
    // exceed the column's FPocetZnaku is dropped without running PoEnteru.
    if (s && ZnakPresahujePocetZnaku(s->FPocetZnaku, text, vybrano, key)) {
        key = QChar();
        return;
    }
    // '$' toggles the field's marker through PrepniZnackuPole and is consumed.
    if (key == QLatin1Char('$')) {
        if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(RowObject(row_)); e && s) {
            PrepniZnackuPole(e, s->FNazevProperty);
            viewport()->update();
        }
        key = QChar();
    } else if (key == QLatin1Char('\r')) {
        // The grid's own use of Enter: it opens and closes the cell editor.
        if (editor_)
            ZavriEditor();
        else
            OtevriEditor();
        key = QChar();
    }
    // Runs after every consumed key, which here means Enter and '$'.
    if (key.isNull())
        PoEnteru();
}

void TStringGridMuj::PoEnteru()
{
    SpustStopky();
    // The change is remembered because CellDoPropert below makes the cell and the property equal,
    // and SelectCell must still run the exit actions later.
    if (Cell(col_, row_) != TextProperty(col_, row_))
        FPredEntremBylaZmena = true;
    CellDoPropert();
    if (TElement* e = RowObject(row_); e && FObLesMN)
        FObLesMN->SetAktualniPrvek(e);
    const QString klic = Klic();
    QString cil;
    // DalsiKontrola is tried at stage 0 first, and at stage 1 only when stage 0 gives no target.
    DalsiKontrola(klic, 0, cil);
    // The posted message runs the exit and enter actions later, in HandleMessage;
    // ProvedAkcePoEntruIhned runs the immediate ones now.
    FMElement->PostTextMsg(10, QStringLiteral("PoEntruIExitu,") + klic, FMElement);
    bool provedeno = false;
    ProvedAkcePoEntruIhned(klic, provedeno);
    if (provedeno)
        MnozinuDoGriduAVlastnosti();
    if (cil.isEmpty())
        DalsiKontrola(klic, 1, cil);
    // With no cursor rule, the target is the next column's key, or empty after the last column.
    if (cil == kBezPravidelKurzoru)
        cil = col_ + 1 < ColCount() ? KlicSloupce(col_ + 1) : QString();
    // The wrapper exposes the window's named widgets, so NastavKontrolu can move focus to the
    // target.
    TQtFormularKurzoru formular(window());
    NastavKontrolu(formular, cil, true);
}

bool TStringGridMuj::SelectCell(int col, int row)
{
    // krok records how far the checks got, for the error message.
    int krok = 0;
    try {
        krok = 1;
        // Runs before col_ and row_ are updated in currentChanged, so the check applies to the
        // cell being left.
        const bool zmena = Cell(col_, row_) != TextProperty(col_, row_);
        krok = 2;
        if (zmena || FPredEntremBylaZmena) {
            krok = 3;
            FPredEntremBylaZmena = false;
            if (AkcePoSelect) {
                krok = 4;
                if (editing_)
                    CellDoPropert();
                krok = 5;
                bool provedeno = false;
                ProvedAkcePoExitu(Klic(), provedeno);
            }
        }
    } catch (const std::exception& e) {
        QString text = QStringLiteral(" V SelectCell ") + objectName() + QString::fromUtf8(" je chyba číslo ") +
                       QString::number(krok) + QString::fromUtf8(" hláška:") + TextChyby(e);
        if (krok == 1) {
            TVlastnostiSloupcu* s = ColObject(col_);
            text += QStringLiteral(" colcount=%1 rowcount=%2 col=%3 row=%4 index=%5")
                        .arg(ColCount())
                        .arg(RowCount())
                        .arg(col_)
                        .arg(row_)
                        .arg(s ? s->FIndexPropertyVElementu : -1);
        }
        // The error is shown and not rethrown, and the selection check below still decides the
        // result.
        lhp::UI().ShowMessage(text);
    }
    // The string grid's own check: no fixed cell can be selected.
    return row >= fixedRows_ && col >= 0;
}

// ---- lookup ----

bool TStringGridMuj::VybranyCell(int col, int row) const
{
    // vybranePole highlights one cell, vybranyRadek the row and vybranySloupec the column. Any
    // other mode, such as nic, highlights nothing.
    switch (FZobrazeniGridu) {
    case vybranePole: return col == col_ && row == row_;
    case vybranyRadek: return row == row_;
    case vybranySloupec: return col == col_;
    default: return false;
    }
}

int TStringGridMuj::ColDleProperty(const QString& property) const
{
    return ::ColDleProperty(FVlastnostiSloupcuMN, property);
}

int TStringGridMuj::RowAktualnihoPrvku() const
{
    // Gives 0 when there is no set, no current element or no matching row. With duplicates, the
    // last matching row wins.
    if (!FObLesMN)
        return 0;
    TElement* aktualni = FObLesMN->GetAktualniPrvek();
    int row = 0;
    for (int r = 1; r < RowCount(); ++r)
        if (aktualni && RowObject(r) == aktualni)
            row = r;
    return row;
}

int TStringGridMuj::GetColLeft(int col) const
{
    // Assumes one-pixel grid lines. For example, column 2 with widths 50 and 60 starts at
    // 1+51+61=113.
    int x = 1;
    for (int c = 0; c < col; ++c)
        x += columnWidth(c) + 1;
    return x;
}

int TStringGridMuj::GetRowTop(int row) const
{
    // Includes the header row's height for any row above 0.
    int y = 1;
    for (int r = 0; r < row; ++r)
        y += RowHeight(r) + 1;
    return y;
}

TElement* TStringGridMuj::GetAktualniPrGridu() const
{
    // The grid's own current element comes first; otherwise the set's.
    if (TElement* e = FAktualniPrGridu.Ziskej())
        return e;
    return FObLesMN ? FObLesMN->GetAktualniPrvek() : nullptr;
}

QString TStringGridMuj::KlicSloupce(int col) const
{
    TVlastnostiSloupcu* s = ColObject(col);
    // For example, object name "g" and property "X" give "g#X". A column without settings gives
    // "g#".
    return objectName() + QLatin1Char('#') + (s ? s->FNazevProperty : QString());
}

QString TStringGridMuj::Klic() const
{
    return KlicSloupce(col_);
}

// ---- properties ----

bool TStringGridMuj::PouzeCteni() const
{
    // A grid without a set counts as read-only.
    return FObLesMN ? FObLesMN->GetPouzeCteni() : true;
}

void TStringGridMuj::SetPouzeCteni(bool value)
{
    int krok = 0;
    try {
        krok = 1;
        if (FObLesMN) {
            if (value) {
                krok = 2;
                FObLesMN->SetPouzeCteni(true);
                krok = 3;
                lhp::UI().ProcessPendingMessages();
                krok = 4;
                SetEditing(false);
                krok = 5;
                // From column 2 on, the cursor moves one column left; columns 0 and 1 stay.
                if (col_ > 1)
                    SetCol(col_ - 1);
            } else {
                krok = 6;
                FObLesMN->SetPouzeCteni(false);
                krok = 7;
                // Editing is switched on only if the set actually became writable.
                if (!FObLesMN->GetPouzeCteni())
                    SetEditing(true);
            }
        } else if (editing_) {
            krok = 8;
            SetEditing(false);
        }
    } catch (const std::exception&) {
        // The message carries krok so the failing step can be seen.
        lhp::UI().ShowMessage(QStringLiteral("Pozor v TStringGridMuj.SetPouzeCteni  ") + QString::number(krok));
    }
}

bool TStringGridMuj::KontrolovatSdileni() const
{
    // Reads false without a set, and the setter does nothing without one.
    return FObLesMN ? FObLesMN->FKontrolovatSdileni : false;
}

void TStringGridMuj::SetKontrolovatSdileni(bool value)
{
    if (FObLesMN)
        FObLesMN->FKontrolovatSdileni = value;
}

// ---- drawing ----

bool TStringGridMuj::JeAktivni() const
{
    // The grid counts as active when focus is on it or on its editor; only then is the highlight
    // drawn.
    QWidget* f = window()->focusWidget();
    return f && (f == this || isAncestorOf(f));
}

void TStringGridMuj::KresliBunku(QPainter& painter, const QRect& rect, int col, int row)
{
    TPlatnoMrizky platno(painter);
    // A clear brush makes the text draw over the fill already painted.
    platno.brush.clear = true;
    if (row == 0) {
        painter.fillRect(rect, Barva(FtitleColor));
        TVlastnostiSloupcu* s = ColObject(col);
        platno.font = PismoPlatna(FTitleFont);
        // The heading comes from the column settings' FNadpis, or else from the header item, and
        // is centred.
        VypisTextDoBunky(platno, rect, s ? s->FNadpis : Cell(col, 0), uprostred);
        return;
    }
    auto* e = dynamic_cast<TObecnyLesniPrvek*>(RowObject(row));
    TVlastnostiSloupcu* s = ColObject(col);
    if (!e || !s) {
        // Cells without an element or settings are filled plain and left empty.
        painter.fillRect(rect, Barva(BarvaBezZnacky));
        return;
    }
    const bool zvyrazneno = VybranyCell(col, row) && JeAktivni();
    // A highlighted cell is navy; every other cell takes the colour stored in the element for its
    // property.
    painter.fillRect(rect, Barva(zvyrazneno ? BarvaNavy : e->GetBarva(s->FNazevProperty)));
    const int32_t chyba = e->GetChyba(s->FNazevProperty);
    // Draws a red wedge at the right edge. For example, a 100x20 rect at (0,0) gives x80=80, y20=4
    // and y80=16, with points (99,0), (80,4), (80,16) and (99,19); the error number is written at
    // (80,4).
    if (chyba > 0) {
        auto procent = [](int delka, double p) { return static_cast<int>(std::nearbyint(delka * p)); };
        const int x80 = rect.left() + procent(rect.width(), 0.8);
        const int y20 = rect.top() + procent(rect.height(), 0.2);
        const int y80 = rect.top() + procent(rect.height(), 0.8);
        const QPoint klin[] = {QPoint(rect.right(), rect.top()), QPoint(x80, y20), QPoint(x80, y80),
                               QPoint(rect.right(), rect.bottom())};
        painter.save();
        painter.setPen(Barva(BarvaCervena));
        painter.setBrush(Barva(BarvaCervena));
        painter.drawPolygon(klin, 4);
        painter.restore();
        lhp::CanvasFont male;
        male.name = QStringLiteral("Small Fonts");
        male.size = 7;
        platno.font = male;
        platno.barvaTextu = Qt::black;
        platno.TextOut(x80, y20, QString::number(chyba));
    }
    platno.font = PismoPlatna(font());
    platno.barvaTextu = zvyrazneno ? QColor(Qt::yellow) : QColor(Qt::black);
    // VypisTextDoBunky returns the bottom edge of the text it wrote.
    const int konec = VypisTextDoBunky(platno, rect, Cell(col, row), s->FPoziceTisku);
    if (FmenitRowHeights && konec > rect.top() + rect.height()) {
        // Grown two pixels at a time until the text fits, after this paint.
        int vyska = rect.height();
        // For example, top 40, height 18 and end 61 go from 18 to 20 to 22, because 40+22=62
        // covers 61.
        while (rect.top() + vyska < konec)
            vyska += 2;
        // Deferred so row heights do not change during painting. The check allows only growth, and
        // only while the row still exists.
        QTimer::singleShot(0, this, [this, row, vyska] {
            if (row < RowCount() && RowHeight(row) < vyska)
                SetRowHeight(row, vyska);
        });
    }
}

// ---- the cell editor ----

void TStringGridMuj::NastavEditor(QLineEdit* editor)
{
    // The editor is filtered by the grid so keys reach the grid first. textEdited fires only for
    // user edits, not for setText.
    editor_ = editor;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textEdited, this, [this](const QString& text) { SetEditText(col_, row_, text); });
}

void TStringGridMuj::OtevriEditor()
{
    // Opens only when editing is on, no editor is open and the current cell is valid.
    if (!editing_ || editor_ || row_ < 1 || row_ > rowCount() || col_ < 0 || col_ >= columnCount())
        return;
    QTableWidgetItem* i = item(row_ - 1, col_);
    // Makes sure the cell has an item with the flags that SetCell gives.
    if (!i)
        SetCell(col_, row_, QString());
    // edit() calls createEditor, which sets editor_ through NastavEditor.
    edit(model()->index(row_ - 1, col_));
    if (editor_)
        editor_->setFocus();
}

void TStringGridMuj::ZavriEditor()
{
    if (!editor_)
        return;
    // editor_ is cleared before closing, so calls made while closing, such as a deferred
    // focus-out, see no editor.
    QWidget* e = editor_;
    editor_ = nullptr;
    closeEditor(e, QAbstractItemDelegate::NoHint);
    // Focus returns to the grid when the grid had it, when nothing is focused, or when the closing
    // editor had it.
    if (hasFocus() || !window()->focusWidget() || window()->focusWidget() == e)
        setFocus();
}

bool TStringGridMuj::FokusOdesel(QWidget* kam) const
{
    // A null target, such as another window or no focus at all, counts as leaving the grid.
    return !kam || (kam != this && !isAncestorOf(kam));
}

bool TStringGridMuj::eventFilter(QObject* watched, QEvent* e)
{
    // Only the current editor is filtered here.
    if (watched != editor_)
        return QTableWidget::eventFilter(watched, e);
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        FVybiraloSe = true;
        // Escape only closes the editor. Each keystroke has already reached the cell through
        // SetEditText, so the old text does not come back.
        if (k->key() == Qt::Key_Escape) {
            ZavriEditor();
            return true;
        }
        QChar znak;
        // Enter and printable keys go through KeyPress. A key it consumes is eaten; any other key
        // goes on into the editor.
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            znak = QLatin1Char('\r');
        else if (!k->text().isEmpty() && k->text().at(0).isPrint())
            znak = k->text().at(0);
        else if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
            // Up and down leave the editor for the next row, as in the grid.
            keyPressEvent(k);
            // Forwarded to the grid's keyPressEvent, which closes the editor before the table
            // moves.
            return true;
        }
        // Keys such as Backspace or Left and Right go to the editor as usual.
        if (znak.isNull())
            return false;
        KeyPress(znak);
        return znak.isNull();
    }
    // Deferred because the new focus widget is not yet known at FocusOut. Only a move outside the
    // grid closes the editor and runs DoExit.
    if (e->type() == QEvent::FocusOut) {
        QTimer::singleShot(0, this, [this] {
            if (FokusOdesel(QApplication::focusWidget())) {
                ZavriEditor();
                DoExit();
            }
        });
    }
    return false;
}

// ---- events ----

void TStringGridMuj::keyPressEvent(QKeyEvent* e)
{
    FVybiraloSe = true;
    // Enter toggles the editor through KeyPress, as in the editor's filter.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QChar znak = QLatin1Char('\r');
        KeyPress(znak);
        return;
    }
    const QString text = e->text();
    if (!text.isEmpty() && text.at(0).isPrint()) {
        // '$' does not open the editor; it goes to KeyPress as the marker toggle.
        if (editing_ && text.at(0) != QLatin1Char('$')) {
            // Typing opens the editor with the cell's text selected, which
            // the key then replaces.
            OtevriEditor();
            if (editor_) {
                // A copy of the key is sent to the new editor, where the grid's filter sees it
                // first and the selected text is then replaced.
                QKeyEvent kopie(e->type(), e->key(), e->modifiers(), text);
                QApplication::sendEvent(editor_, &kopie);
                return;
            }
        }
        QChar znak = text.at(0);
        KeyPress(znak);
        return;
    }
    // Closing first means currentChanged finds no editor and does not reopen it in the next row.
    if (editor_ && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down))
        ZavriEditor();
    QTableWidget::keyPressEvent(e);
}

void TStringGridMuj::mousePressEvent(QMouseEvent* e)
{
    FVybiraloSe = true;
    // The press position is kept in XMysDown and YMysDown.
    XMysDown = e->position().toPoint().x();
    YMysDown = e->position().toPoint().y();
    QTableWidget::mousePressEvent(e);
}

void TStringGridMuj::mouseMoveEvent(QMouseEvent* e)
{
    // Scrolls the current row into view once, after MnozinuDoGridu has set the flag.
    if (FDrzetRowVOknePoMnozineDoGridu) {
        aktRowDoViditelCasti();
        FDrzetRowVOknePoMnozineDoGridu = false;
    }
    QTableWidget::mouseMoveEvent(e);
}

void TStringGridMuj::focusOutEvent(QFocusEvent* e)
{
    QTableWidget::focusOutEvent(e);
    // Only a move to another control leaves the grid, not another window.
    if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason &&
        FokusOdesel(QApplication::focusWidget()))
        DoExit();
}

void TStringGridMuj::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Called before col_ and row_ change, so SelectCell works on the cell being left. presun_
    // suppresses this during programmatic moves.
    if (!presun_ && current.isValid())
        SelectCell(current.column(), current.row() + 1);
    // Read before the base call, which may close the editor.
    const bool editorMode = !editor_.isNull();
    QTableWidget::currentChanged(current, previous);
    // The old editor belonged to the old cell.
    editor_ = nullptr;
    if (current.isValid()) {
        col_ = current.column();
        row_ = current.row() + 1;
    }
    viewport()->update();
    // The editor follows the current cell while the grid is in editor mode.
    if (editorMode && !presun_)
        QTimer::singleShot(0, this, [this] { OtevriEditor(); });
}

void TStringGridMuj::DoExit()
{
    // Nothing happens without a set or with an empty one.
    if (!FObLesMN || FObLesMN->GetCount() == 0)
        return;
    if (TElement* e = RowObject(row_))
        FObLesMN->SetAktualniPrvek(e);
    if (editing_)
        CellDoPropert();
    // Two messages are posted: one keyed by column and one by the grid name. HandleMessage runs
    // the exit actions for each.
    FMElement->PostTextMsg(10, QStringLiteral("PoExitu,") + Klic(), FMElement);
    FMElement->PostTextMsg(10, QStringLiteral("PoExitu,") + objectName(), FMElement);
}

// ---- the form as the cursor rules see it ----

namespace {

class TQtKomponenta : public TKomponentaFormulare {
public:
    explicit TQtKomponenta(QWidget* w) : w_(w) {}
    QString Jmeno() const override { return w_->objectName(); }
    // A widget counts as windowed when it accepts focus.
    bool JeOkenni() const override { return w_->focusPolicy() != Qt::NoFocus; }
    void Nastav(const QString& property, bool rozbalit) override
    {
        // A hidden widget is shown first so it can take focus.
        if (w_->isHidden())
            w_->show();
        w_->setFocus();
        if (auto* grid = dynamic_cast<TStringGridMuj*>(w_.data())) {
            // Moves to the current element's row. RowAktualnihoPrvku gives 0 when there is none,
            // and SetLRow ignores 0.
            grid->SetLRow(grid->RowAktualnihoPrvku());
            // A grid without a column for the property keeps its column.
            const int col = grid->ColDleProperty(property);
            if (col >= 0)
                grid->SetCol(col);
            grid->show();
            grid->setFocus();
        } else if (auto* combo = dynamic_cast<QComboBox*>(w_.data()); combo && rozbalit) {
            // The list opens only when rozbalit asks for it.
            combo->showPopup();
        }
    }

private:
    QPointer<QWidget> w_;
};

}  // namespace

TQtFormularKurzoru::TQtFormularKurzoru(QWidget* formular) : formular_(formular)
{
    // A null form gives no components.
    if (!formular_)
        return;
    // Every descendant with a name is included, except Qt's internal names starting with "qt_".
    // Unnamed widgets are skipped.
    for (QWidget* w : formular_->findChildren<QWidget*>())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            komponenty_.push_back(std::make_unique<TQtKomponenta>(w));
}

TQtFormularKurzoru::~TQtFormularKurzoru() = default;

// The pointers stay owned by this object and are valid only while it lives.
std::vector<TKomponentaFormulare*> TQtFormularKurzoru::Komponenty()
{
    std::vector<TKomponentaFormulare*> k;
    for (auto& c : komponenty_)
        k.push_back(c.get());
    return k;
}
