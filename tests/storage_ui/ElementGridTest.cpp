// The element grid on screen (offscreen platform): filling from a set, rows,
// typed input, the "$" toggle, the messages it posts, the cursor rules'
// focus moves and the painted marks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/Messages.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"
#include "storage/ui/U_Zobraz.h"

namespace {

// A forest element with three published fields.
class TPolozkaMrizky : public TObecnyLesniPrvek {
    LHP_CLASS(TPolozkaMrizky, TObecnyLesniPrvek)
public:
    // Registers the three fields by name with their getters and setters. The tests expect the
    // visible columns in this order: column 0 is KOD, 1 is POCET and 2 is PLOCHA, so the heading
    // cell at column 1 reads "POCET".
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        using P = TPolozkaMrizky;
        p.Add("KOD", TypeInfos::String).Read<&P::GetKOD>().Write<&P::SetKOD>();
        p.Add("POCET", TypeInfos::Integer).Read<&P::GetPOCET>().Write<&P::SetPOCET>();
        p.Add("PLOCHA", TypeInfos::String).Read<&P::GetPLOCHA>().Write<&P::SetPLOCHA>();
    }
    QString GetKOD() { return kod; }
    void SetKOD(const QString& v) { kod = v; }
    int32_t GetPOCET() { return pocet; }
    void SetPOCET(int32_t v) { pocet = v; }
    QString GetPLOCHA() { return plocha; }
    void SetPLOCHA(const QString& v) { plocha = v; }
    QString kod;
    int32_t pocet = 0;
    QString plocha;
};

LHP_IMPLEMENT_CLASS(TPolozkaMrizky, TObecnyLesniPrvek, "ElementGridTest", &TPolozkaMrizky::DeclareProperties)

// A set of `n` elements with KOD "K1".."Kn" and POCET 1..n.
Owned<TLesniMnozina> Mnozina(int n)
{
    Owned<TLesniMnozina> mn(new TLesniMnozina(TPolozkaMrizky::StaticClass(), QStringLiteral("POL")));
    // Each pass adds an element under the key i and fills it through the current element. Get(i)
    // therefore holds element i+1: with n = 5, Get(3) has KOD "K4" and POCET 4.
    for (int i = 1; i <= n; ++i) {
        mn->SetNovyPrvekVzdy(QString::number(i));
        auto* e = static_cast<TPolozkaMrizky*>(mn->GetAktualniPrvek());
        e->kod = QStringLiteral("K%1").arg(i);
        e->pocet = i;
    }
    return mn;
}

// The grid of the tests: only the element's own three fields are shown.
class TMrizkaPolozek : public TStringGridMuj {
public:
    using TStringGridMuj::TStringGridMuj;
    // Hides every column whose property is not one of the three, so even an empty set gives a grid
    // of three columns.
    void UpravGrid() override
    {
        for (int32_t i = 0; i < VlastnostiSloupcuMN()->GetCount(); ++i) {
            auto* s = static_cast<TVlastnostiSloupcu*>(VlastnostiSloupcuMN()->Get(i));
            s->FViditelny = QStringList{"KOD", "POCET", "PLOCHA"}.contains(s->FNazevProperty);
        }
    }
};

TVlastnostiSloupcu* Sloupec(TStringGridMuj& g, int col)
{
    return g.ColObject(col);
}

// A window with a label, the grid named "Grid1" and an edit after it.
struct Okno {
    Okno()
    {
        // The object names matter: posted message texts carry "Grid1", and the cursor rules find
        // "Edit1" and "Label1" by name.
        auto* layout = new QVBoxLayout(&w);
        label = new QLabel(QStringLiteral("Popisek"), &w);
        label->setObjectName(QStringLiteral("Label1"));
        grid = new TMrizkaPolozek(&w);
        grid->setObjectName(QStringLiteral("Grid1"));
        edit = new QLineEdit(&w);
        edit->setObjectName(QStringLiteral("Edit1"));
        layout->addWidget(label);
        layout->addWidget(grid);
        layout->addWidget(edit);
        w.resize(400, 300);
    }
    // The set goes before the window: nothing is posted on the way out.
    ~Okno()
    {
        grid->SetObLesMN(nullptr);
        // Clears what the grid left in the application message queue, so nothing posted by this
        // window reaches a later test.
        lhp::AppMessageQueue::Instance().Drain();
    }
    void Ukaz(TLesniMnozina* mn)
    {
        // The order is default look, then set, then the columns built from its class, then the
        // rows filled from its elements. Showing, activating and focusing the window and then
        // processing events gives the grid real focus on the offscreen platform before any key is
        // sent.
        grid->NastavVychoziVzhled();
        grid->SetObLesMN(mn);
        grid->NastavGrid();
        grid->MnozinuDoGriduAVlastnosti();
        w.show();
        QApplication::setActiveWindow(&w);
        w.activateWindow();
        grid->setFocus();
        QApplication::processEvents();
    }
    QWidget w;
    QLabel* label;
    TStringGridMuj* grid;
    QLineEdit* edit;
};

void Stiskni(QWidget* w, int key, const QString& text = QString())
{
    // sendEvent delivers the press at once, so its effects can be checked on the next line; `text`
    // is the character the widget sees as typed.
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

void Napis(TStringGridMuj& g, const QString& text)
{
    for (QChar c : text) {
        // The target is chosen per character because the first key sent to the grid opens the cell
        // editor, and later keys must go to that editor. The key code is the uppercase letter's:
        // 'x' is sent as Qt::Key_X with text "x".
        QWidget* cil = g.Editor() ? static_cast<QWidget*>(g.Editor()) : &g;
        Stiskni(cil, c.toUpper().unicode(), QString(c));
    }
}

// The framework text messages posted while it lives.
class Zpravy {
public:
    Zpravy()
    {
        // Records only posted messages whose lParam is a TKruvoTextMessage, as "number:text", for
        // example "10:PoExitu,Grid1".
        lhp::AppMessageQueue::Instance().SetObserver([this](const lhp::AppMessage& m, bool posted) {
            auto* t = dynamic_cast<TKruvoTextMessage*>(static_cast<TElement*>(m.lParam));
            if (posted && t)
                texty_.append(QString::number(t->FMessage) + QLatin1Char(':') + t->FMessageText);
        });
    }
    ~Zpravy()
    {
        lhp::AppMessageQueue::Instance().SetObserver(nullptr);
        lhp::AppMessageQueue::Instance().Drain();
    }
    // Returns the recorded texts and forgets them, so each call sees only what was posted since
    // the previous one. Tests call it once to discard what showing the window posted.
    QStringList Vezmi()
    {
        QStringList t = texty_;
        texty_.clear();
        return t;
    }

private:
    QStringList texty_;
};

}  // namespace

TEST(ElementGrid, RowsFollowTheSetAndItsSelection)
{
    lhp::ScopedRecordingUI ui;
    {
        // An empty set leaves the heading row; deleting does nothing.
        Owned<TLesniMnozina> prazdna = Mnozina(0);
        Okno o;
        o.Ukaz(prazdna.get());
        EXPECT_EQ(o.grid->RowCount(), 1);
        EXPECT_EQ(o.grid->ColCount(), 3);
        EXPECT_EQ(o.grid->Cell(1, 0), "POCET");
        o.grid->SmazRadek();
        EXPECT_EQ(o.grid->RowCount(), 1);
    }
    {
        Owned<TLesniMnozina> pet = Mnozina(5);
        // Deselecting elements 0, 2 and 4 leaves K2 and K4. With selective display on, the grid
        // shows those two under the heading (three rows), and its row 2 maps back to Get(3).
        for (int i : {0, 2, 4})
            static_cast<TObecnyLesniPrvek*>(pet->Get(i))->SetSelekt(false);
        Okno o;
        o.grid->SetSelektivniZobrazeni(true);
        o.Ukaz(pet.get());
        EXPECT_EQ(o.grid->RowCount(), 3);
        EXPECT_EQ(o.grid->Cell(0, 1), "K2");
        EXPECT_EQ(o.grid->Cell(0, 2), "K4");
        EXPECT_EQ(o.grid->RowObject(2), pet->Get(3));
    }
    {
        Owned<TLesniMnozina> tri = Mnozina(3);
        Okno o;
        o.Ukaz(tri.get());
        // Deleting row 3 removes K3 from the set. Two elements plus the heading leave three rows,
        // and the cursor moves up to row 2 (K2).
        o.grid->SetLRow(3);
        o.grid->SmazRadek();
        EXPECT_EQ(tri->GetCount(), 2);
        EXPECT_EQ(o.grid->RowCount(), 3);
        EXPECT_EQ(o.grid->LRow(), 2);
        EXPECT_EQ(o.grid->Cell(0, 2), "K2");

        o.grid->SetLRow(1);
        // Copying row 1 appends a copy of K1 as row 3 and moves the cursor there. Adding a row
        // then appends a new element with POCET 0 as row 4, five rows in all.
        o.grid->ZkopirujRadek();
        EXPECT_EQ(tri->GetCount(), 3);
        EXPECT_EQ(o.grid->LRow(), 3);
        EXPECT_EQ(o.grid->Cell(0, 3), "K1");
        o.grid->PridejRadek();
        EXPECT_EQ(o.grid->RowCount(), 5);
        EXPECT_EQ(o.grid->LRow(), 4);
        EXPECT_EQ(o.grid->Cell(1, 4), "0");

        // With false, K2 (POCET 2) comes first, ahead of both K1 rows (1) and the new row (0).
        o.grid->SetridPodlePropertyLongInt(QStringLiteral("POCET"), false);
        EXPECT_EQ(o.grid->Cell(0, 1), "K2");
        // Handing the rows back to the set detaches it: only the heading row stays and the grid
        // holds no set.
        o.grid->MnozinuZGridu();
        EXPECT_EQ(o.grid->RowCount(), 1);
        EXPECT_EQ(o.grid->ObLesMN(), nullptr);
    }
}

TEST(ElementGrid, EditedTextsAreMarkedThenCheckedAgainstTheColumn)
{
    Owned<TLesniMnozina> mn = Mnozina(1);
    Okno o;
    o.Ukaz(mn.get());
    Sloupec(*o.grid, 0)->FPocetZnaku = 3;
    Sloupec(*o.grid, 1)->FTypPolozky = QLatin1Char('I');
    Sloupec(*o.grid, 2)->FTypPolozky = QLatin1Char('F');
    Sloupec(*o.grid, 2)->FDesMista = 2;
    // Column 0 allows 3 characters, column 1 is of kind 'I', and column 2 is of kind 'F' with 2
    // decimal places. Each refused text records 32 beeps: "1234" is cut to "123", "12a" keeps "1",
    // and "1,234" (three decimals) leaves the cell empty. An empty text passes in both the integer
    // and the decimal column.
    struct Pripad {
        int col;
        const char* text;
        const char* bunka;  // the cell afterwards
        int pipnuti;
    } pripady[] = {
        {0, "123", "123", 0},
        {0, "1234", "123", 32},
        {1, "12a", "1", 32},
        {1, "12", "12", 0},
        {2, "1,234", "", 32},
        {2, "1,23", "1,23", 0},
        {2, "", "", 0},
        {1, "", "", 0},
    };
    auto* e = static_cast<TPolozkaMrizky*>(mn->Get(0));
    for (const Pripad& p : pripady) {
        lhp::ScopedRecordingUI ui;
        // The flag and the mark are reset before each case, so the checks see what this edit alone
        // did; a yellow mark turns aqua.
        e->SetBylEditovan(false);
        e->SetBarva(Sloupec(*o.grid, p.col)->FNazevProperty, BarvaZluta);
        o.grid->SetEditText(p.col, 1, QString::fromLatin1(p.text));
        EXPECT_EQ(o.grid->Cell(p.col, 1), QString::fromLatin1(p.bunka)) << p.text;
        EXPECT_EQ(ui->Beeps(), p.pipnuti) << p.text;
        EXPECT_TRUE(ui->Messages().isEmpty());
        // A changed text marks the field and the element, refused or not.
        EXPECT_EQ(e->GetBarva(Sloupec(*o.grid, p.col)->FNazevProperty), BarvaModra) << p.text;
        EXPECT_TRUE(e->GetBylEditovan()) << p.text;
    }
}

TEST(ElementGrid, AFullFieldDropsATypedDigitUnlessPartIsSelected)
{
    lhp::ScopedRecordingUI ui;
    Zpravy zpravy;
    Owned<TLesniMnozina> mn = Mnozina(1);
    static_cast<TPolozkaMrizky*>(mn->Get(0))->kod = QStringLiteral("123");
    Okno o;
    o.Ukaz(mn.get());
    Sloupec(*o.grid, 0)->FPocetZnaku = 3;
    o.grid->MoveTo(0, 1);

    // With the editor closed the whole text counts.
    QChar ctyri = QLatin1Char('4');
    // KeyPress takes the character by reference and nulls it when the key is dropped. The editor
    // is closed and "123" already fills the 3 allowed characters, so the 4 is lost.
    o.grid->KeyPress(ctyri);
    EXPECT_TRUE(ctyri.isNull());
    EXPECT_EQ(o.grid->Cell(0, 1), "123");
    EXPECT_EQ(o.grid->Col(), 0);  // dropped: no Enter sequence

    // Typing opens the editor with the text selected: the digit replaces it.
    Napis(*o.grid, QStringLiteral("4"));
    ASSERT_NE(o.grid->Editor(), nullptr);
    EXPECT_EQ(o.grid->Cell(0, 1), "4");
    // With "456" typed the field is full again, so the next 7 is dropped. Once "56" is selected, a
    // 7 replaces it, giving "47", and the cell follows the editor's text.
    Napis(*o.grid, QStringLiteral("56"));
    Napis(*o.grid, QStringLiteral("7"));
    EXPECT_EQ(o.grid->Editor()->text(), "456");
    o.grid->Editor()->setSelection(1, 2);
    Napis(*o.grid, QStringLiteral("7"));
    EXPECT_EQ(o.grid->Editor()->text(), "47");
    EXPECT_EQ(o.grid->Cell(0, 1), "47");
    // A comma still passes into a full field (and is refused by no kind).
    Napis(*o.grid, QStringLiteral("8"));
    Napis(*o.grid, QStringLiteral(","));
    EXPECT_EQ(o.grid->Editor()->text(), "478,");
    EXPECT_EQ(o.grid->Cell(0, 1), "478");
    EXPECT_EQ(ui->Beeps(), 32);
}

TEST(ElementGrid, EnterAndDollarRunTheEnterSequenceAndLeavingPostsTheExitMessages)
{
    lhp::ScopedRecordingUI ui;
    Zpravy zpravy;
    Owned<TLesniMnozina> mn = Mnozina(2);
    Okno o;
    o.Ukaz(mn.get());
    o.grid->MoveTo(0, 2);
    auto* e = static_cast<TPolozkaMrizky*>(mn->Get(1));
    zpravy.Vezmi();

    // Enter in a typed cell: written back, the row's element current, the
    // message posted, the next column (no rules).
    Napis(*o.grid, QStringLiteral("X9"));
    // The posted text names the grid and, after "#", the property of the cell that was left; its
    // message number is 10.
    Stiskni(o.grid->Editor(), Qt::Key_Return);
    EXPECT_EQ(e->kod, "X9");
    EXPECT_EQ(mn->GetAktualniPrvek(), e);
    EXPECT_EQ(o.grid->Col(), 1);
    EXPECT_EQ(zpravy.Vezmi(), QStringList{"10:PoEntruIExitu,Grid1#KOD"});
    EXPECT_FALSE(UplynulyCas().isEmpty());

    // "$" toggles the mark: yellow (no mark counts as not aqua) -> aqua -> yellow.
    struct Pripad {
        TBarvaPole pred;
        TBarvaPole po;
    } pripady[] = {{BarvaZluta, BarvaModra}, {BarvaModra, BarvaZluta}, {BarvaBila, BarvaModra}};
    // Each case puts the cursor on POCET of row 2 and sets the mark before the key. "$" then sets
    // the mark shown as after, marks the element edited, moves to column 2 and posts the Enter
    // message. The value itself stays 2.
    for (const Pripad& p : pripady) {
        o.grid->MoveTo(1, 2);
        e->SetBarva(QStringLiteral("POCET"), p.pred);
        e->SetBylEditovan(false);
        zpravy.Vezmi();
        Stiskni(o.grid, Qt::Key_Dollar, QStringLiteral("$"));
        EXPECT_EQ(e->GetBarva(QStringLiteral("POCET")), p.po);
        EXPECT_TRUE(e->GetBylEditovan());
        EXPECT_EQ(o.grid->Col(), 2);
        EXPECT_EQ(zpravy.Vezmi(), QStringList{"10:PoEntruIExitu,Grid1#POCET"});
    }
    EXPECT_EQ(e->pocet, 2);

    // In the last column there is no next control: the cursor stays.
    o.grid->MoveTo(2, 1);
    zpravy.Vezmi();
    Stiskni(o.grid, Qt::Key_Dollar, QStringLiteral("$"));
    EXPECT_EQ(o.grid->Col(), 2);
    EXPECT_EQ(zpravy.Vezmi(), QStringList{"10:PoEntruIExitu,Grid1#PLOCHA"});

    // Moving focus to the edit leaves the grid, and the element of the cursor's row 1 becomes
    // current. Two exit messages follow: the first for the cell's property, then one for the grid.
    o.edit->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(mn->GetAktualniPrvek(), mn->Get(0));
    EXPECT_EQ(zpravy.Vezmi(), (QStringList{"10:PoExitu,Grid1#PLOCHA", "10:PoExitu,Grid1"}));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ElementGrid, CursorRulesMoveTheFocusToWindowedControlsOnly)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniMnozina> mn = Mnozina(3);
    Okno o;
    o.Ukaz(mn.get());
    o.edit->setFocus();  // leaving the grid makes its row's element current
    mn->SetAktualniPrvek(mn->Get(1));
    TQtFormularKurzoru formular(&o.w);

    // Names are matched regardless of case, so "grid1#PLOCHA" finds Grid1. The row comes from the
    // current element (Get(1) is row 2) and the column from PLOCHA (2).
    NastavKontrolu(formular, QStringLiteral("grid1#PLOCHA"), false);
    EXPECT_EQ(o.grid->LRow(), 2);
    EXPECT_EQ(o.grid->Col(), 2);
    EXPECT_TRUE(o.grid->hasFocus() || o.grid->isAncestorOf(QApplication::focusWidget()));

    // A grid without a column for the property keeps its column.
    mn->SetAktualniPrvek(mn->Get(0));
    // The row still follows the current element (Get(0), row 1); with no NENI column, the column
    // stays 2.
    NastavKontrolu(formular, QStringLiteral("Grid1#NENI"), false);
    EXPECT_EQ(o.grid->LRow(), 1);
    EXPECT_EQ(o.grid->Col(), 2);

    NastavKontrolu(formular, QStringLiteral("Edit1"), false);
    EXPECT_TRUE(o.edit->hasFocus());
    // A label is not a windowed control. The message names it in upper case, and the focus stays
    // on the edit.
    NastavKontrolu(formular, QStringLiteral("Label1#X"), false);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Nastavovaná kontrola \"LABEL1\" neni typu TWinControl")});
    EXPECT_TRUE(o.edit->hasFocus());
}

TEST(ElementGrid, ReadOnlySwitchFollowsTheSet)
{
    lhp::ScopedRecordingUI ui;
    {
        Okno o;
        // Without a set, the default look is read-only with no share check, and turning read-only
        // on leaves no editor open.
        o.grid->NastavVychoziVzhled();
        EXPECT_TRUE(o.grid->PouzeCteni());
        EXPECT_FALSE(o.grid->KontrolovatSdileni());
        o.grid->SetPouzeCteni(true);
        EXPECT_FALSE(o.grid->Editing());
    }
    Owned<TLesniMnozina> mn = Mnozina(1);
    Okno o;
    o.Ukaz(mn.get());
    o.grid->MoveTo(2, 1);
    // With a set, read-only is passed on to the set and the editor is closed; the cursor goes from
    // column 2 to column 1.
    o.grid->SetPouzeCteni(true);
    EXPECT_TRUE(mn->GetPouzeCteni());
    EXPECT_TRUE(o.grid->PouzeCteni());
    EXPECT_FALSE(o.grid->Editing());
    EXPECT_EQ(o.grid->Col(), 1);
    o.grid->SetKontrolovatSdileni(true);
    EXPECT_TRUE(mn->FKontrolovatSdileni);
}

TEST(ElementGrid, MarksAndErrorWedgesArePaintedInTheirCells)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniMnozina> mn = Mnozina(2);
    Okno o;
    o.Ukaz(mn.get());
    for (int c = 0; c < 3; ++c)
        o.grid->SetColWidth(c, 100);
    auto* e1 = static_cast<TPolozkaMrizky*>(mn->Get(0));
    auto* e2 = static_cast<TPolozkaMrizky*>(mn->Get(1));
    e1->SetBarva(QStringLiteral("KOD"), BarvaModra);
    e1->SetBarva(QStringLiteral("POCET"), BarvaZluta);
    e2->SetChyba(QStringLiteral("PLOCHA"), 3);
    e2->SetBarva(QStringLiteral("PLOCHA"), BarvaBila);
    o.edit->setFocus();  // no highlight
    QApplication::processEvents();

    const QImage obraz = o.grid->viewport()->grab().toImage();
    auto bod = [&](int col, int row, double fx, double fy) {
        // The grid's rows count the heading row and the model's rows do not, hence row - 1. The
        // mask drops the alpha byte before comparing.
        const QRect r = o.grid->visualRect(o.grid->model()->index(row - 1, col));
        return obraz.pixelColor(r.left() + static_cast<int>(r.width() * fx), r.top() + static_cast<int>(r.height() * fy))
            .rgb() & 0xFFFFFF;
    };
    struct Pripad {
        int col, row;
        double fx, fy;
        uint32_t rgb;
    } pripady[] = {
        {0, 1, 0.9, 0.5, 0x00FFFF},  // aqua
        {1, 1, 0.9, 0.5, 0xFFFF00},  // yellow
        {2, 1, 0.9, 0.5, 0xFFFFE1},  // the new mark's tool-tip background
        {2, 2, 0.95, 0.5, 0xFF0000}, // the wedge on the right part
        {2, 2, 0.6, 0.5, 0xFFFFFF},  // white outside it
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(bod(p.col, p.row, p.fx, p.fy), p.rgb) << p.col << "," << p.row;
}
