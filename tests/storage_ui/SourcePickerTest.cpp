// The source picker on screen (offscreen platform), driven by scripted
// clicks: its results, what "Vybrat" records, the list switch, the grid of
// known sources and the new-folder button.
#include "storage/ui/Sp_vyhso.h"

#include "platform/AppMessages.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/ui/U_Zobraz.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <functional>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

QString U(const char* text)
{
    return QString::fromUtf8(text);
}

TS_VyhlSoub1* OtevrenyVyber()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = dynamic_cast<TS_VyhlSoub1*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Runs the script on the picker once it is shown (looked for again every
// few milliseconds, since the picker may let events run while it is being
// made); a picker that does not show fails the test, one the script leaves
// open is left with "Opustit".
void PriOtevreni(std::function<void(TS_VyhlSoub1&)> skript, int pokusu = 500)
{
    QTimer::singleShot(pokusu == 500 ? 0 : 10, [skript, pokusu] {
        TS_VyhlSoub1* d = OtevrenyVyber();
        if (!d) {
            if (pokusu > 0)
                PriOtevreni(skript, pokusu - 1);
            else
                ADD_FAILURE() << "the picker is not shown";
            return;
        }
        skript(*d);
        if (d->isVisible())
            d->CancelBtn->click();
    });
}

// The program folder with its list of known sources and templates, and the
// state the picker touches, put back afterwards.
struct Prostredi {
    Prostredi()
        : program(dir.MakeDir(QStringLiteral("program"))), slozka(lhp::CurrentDir()),
          vratSlozku([s = slozka] { lhp::SetCurrentDir(s); })
    {
    }
    ~Prostredi() { lhp::AppMessageQueue::Instance().Drain(); }
    QString Slozka(const QString& jmeno) const { return dir.MakeDir(jmeno); }
    QByteArray Soubor() const { return dir.Read(QStringLiteral("program/ZdrojeAdr.Kru")); }
    // The list file with entries of these folders.
    void Seznam(const QStringList& adresare) const
    {
        Owned<TZdrojeMN> mn(new TZdrojeMN);
        for (const QString& a : adresare) {
            auto* z = new TZdroje;
            z->FZDROJ_ADR = a;
            mn->AddElement(z);
        }
        UlozZnameZdroje(mn.get());
    }
    QStringList Zapsane() const
    {
        QStringList a;
        Owned<TZdrojeMN> mn(NactiZnameZdroje());
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            a << mn->Zdroj(i)->FZDROJ_ADR;
        return a;
    }
    TempDir dir;
    ScopedProgramFolder program;
    ScopedValue<bool> pouzivat{PouzivatSeznamZdroju, true};
    lhp::ScopedRecordingUI ui;
    QString slozka;
    AtScopeExit vratSlozku;
};

// A mouse click into a data row of the grid.
void Klikni(TStringGridMuj* g, int col, int row)
{
    const QPoint p = g->visualRect(g->model()->index(row - 1, col)).center();
    const QPoint globalni = g->viewport()->mapToGlobal(p);
    QMouseEvent stisk(QEvent::MouseButtonPress, p, globalni, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &stisk);
    QMouseEvent pusteni(QEvent::MouseButtonRelease, p, globalni, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &pusteni);
}

QString Adresar(bool ukazNovAdr, const QString& start, TUkazstGrmZdr ukaz = ukazZdroje, bool alias = true)
{
    QString vysledek;
    VyberAdresarZdroje(ukazNovAdr, start, QStringLiteral("Vyber"), vysledek, ukaz, alias, QStringLiteral("*.db"));
    return vysledek;
}

}  // namespace

// The buttons and the close box give the picker's three kinds of result;
// only "Vybrat" touches the list file, and a "LHC.DB" that cannot be read
// is reported and leaves the file while the folder is still the result.
TEST(SourcePicker, ResultsOfTheButtons)
{
    const struct {
        const char* nazev;
        std::function<void(TS_VyhlSoub1&)> akce;
        bool poskozenaLHC;
        int vysledek;  // 0 nothing chosen, 1 alias, 2 the folder
        bool zapsano;
        int zprav;
    } pripady[] = {
        {"Opustit", [](TS_VyhlSoub1& d) { d.CancelBtn->click(); }, false, 0, false, 0},
        {"close box", [](TS_VyhlSoub1& d) { d.close(); }, false, 0, false, 0},
        {"ALIAS", [](TS_VyhlSoub1& d) { d.ButAlias->click(); }, false, 1, false, 0},
        {"Vybrat", [](TS_VyhlSoub1& d) { d.OKBtn->click(); }, false, 2, true, 0},
        {"Vybrat, damaged LHC.DB", [](TS_VyhlSoub1& d) { d.OKBtn->click(); }, true, 2, false, 1},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        env.Seznam({QStringLiteral("/stary")});
        const QByteArray puvodni = env.Soubor();
        const QString zdroj = env.Slozka(QStringLiteral("zdroj"));
        if (p.poskozenaLHC)
            env.dir.Write(QStringLiteral("zdroj/LHC.DB"), "not a table");
        QString edit;
        PriOtevreni([&](TS_VyhlSoub1& d) {
            edit = d.Edit1->text();
            p.akce(d);
        });
        const QString vysledek = Adresar(false, zdroj);
        EXPECT_EQ(edit, zdroj);
        EXPECT_EQ(vysledek, (QStringList{lhp::kNicSeNevybralo, lhp::kAliasZdroje, zdroj}[p.vysledek]));
        if (p.zapsano)
            EXPECT_EQ(env.Zapsane(), (QStringList{QStringLiteral("/stary"), zdroj}));
        else
            EXPECT_EQ(env.Soubor(), puvodni);
        EXPECT_EQ(env.ui->Messages().size(), p.zprav);
    }
}

// "Vybrat" records the edit line and returns what it names: a path typed or
// pasted there is the choice whatever the folder list shows (a folder that
// does not exist included, the caller then finds no store); a file stands
// for its folder; an emptied line leaves the folder list's folder. In file
// mode a typed file is the choice, else the file picked in the list. "@" is
// the test's folder.
TEST(SourcePicker, EditLineIsRecordedAndChosen)
{
    const struct {
        const char* nazev;
        bool souborovy;        // VyberSouborZdroje
        const char* vyber;     // the file selected in the file list, "" none
        const char* napsano;   // typed into the edit line afterwards; null: nothing
        const char* vysledek;  // "-" the empty text
        const char* zapsano;
    } pripady[] = {
        {"folder, file picked", false, "a.db", nullptr, "@/zdroj", "@/zdroj/a.db"},
        {"folder, another folder typed", false, "", "@/jinde", "@/jinde", "@/jinde"},
        {"folder, typed with blanks and a slash", false, "", "  @/jinde/ ", "@/jinde", "  @/jinde/ "},
        {"folder, typed in other letter case", false, "", "@/JINDE", "@/jinde", "@/JINDE"},
        {"folder, a file pasted", false, "", "@/jinde/plan.DB", "@/jinde", "@/jinde/plan.DB"},
        {"folder, a folder that is not there", false, "", "@/jinam", "@/jinam", "@/jinam"},
        {"folder, line emptied", false, "", "", "@/zdroj", ""},
        {"file mode, file picked", true, "b.DB", nullptr, "@/zdroj/b.DB", "@/zdroj/b.DB"},
        {"file mode, none picked", true, "", nullptr, "-", "@/zdroj"},
        {"file mode, a file typed", true, "a.db", "@/jinde/plan.DB", "@/jinde/plan.DB", "@/jinde/plan.DB"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        const QString zdroj = env.Slozka(QStringLiteral("zdroj"));
        env.Slozka(QStringLiteral("jinde"));
        const QString koren = env.dir.Path();
        const auto cesta = [&koren](const char* t) { return QString::fromUtf8(t).replace(QLatin1Char('@'), koren); };
        env.dir.Write(QStringLiteral("zdroj/a.db"), "a");
        env.dir.Write(QStringLiteral("zdroj/b.DB"), "b");
        env.dir.Write(QStringLiteral("zdroj/c.txt"), "c");
        env.dir.Write(QStringLiteral("jinde/plan.DB"), "p");
        QStringList soubory;
        PriOtevreni([&](TS_VyhlSoub1& d) {
            for (int i = 0; i < d.FileListBox1->count(); ++i)
                soubory << d.FileListBox1->item(i)->text();
            if (*p.vyber) {
                const auto nalez = d.FileListBox1->findItems(QString::fromUtf8(p.vyber), Qt::MatchExactly);
                ASSERT_EQ(nalez.size(), 1);
                d.FileListBox1->setCurrentItem(nalez.first());
                EXPECT_EQ(d.Edit1->text(), zdroj + QLatin1Char('/') + QString::fromUtf8(p.vyber));
            }
            if (p.napsano)
                d.Edit1->setText(cesta(p.napsano));
            d.OKBtn->click();
        });
        QString vysledek;
        if (p.souborovy)
            VyberSouborZdroje(zdroj, QStringLiteral("Soubor"), QStringLiteral("*.db"), vysledek, ukazZdroje);
        else
            vysledek = Adresar(false, zdroj);
        EXPECT_EQ(soubory, (QStringList{"a.db", "b.DB"}));
        EXPECT_EQ(vysledek, *p.vysledek == '-' ? QString() : cesta(p.vysledek));
        EXPECT_EQ(env.Zapsane(), QStringList{cesta(p.zapsano)});
    }
}

// The list switch of the file mode holds for later pickers: off, they start
// empty and never write; on again, they read and write; a picker with the
// list hidden still records its choice while the switch is on.
TEST(SourcePicker, ListSwitchOfTheFileMode)
{
    Prostredi env;
    const QString a = env.Slozka(QStringLiteral("a"));
    const QString b = env.Slozka(QStringLiteral("b"));
    env.Seznam({QStringLiteral("/stary")});
    const QByteArray puvodni = env.Soubor();
    int zobrazeno = -1;
    auto vybrat = [&](TS_VyhlSoub1& d) {
        zobrazeno = d.ZdrojeMN->GetCount();
        EXPECT_EQ(d.stGrmZdroje->RowCount(), zobrazeno + 1);
        d.OKBtn->click();
    };
    QString vysledek;

    PriOtevreni(vybrat);
    VyberSouborZdroje(a, QStringLiteral("Soubor"), QStringLiteral("*.*"), vysledek, neukazZdroje);
    EXPECT_FALSE(PouzivatSeznamZdroju);
    EXPECT_EQ(zobrazeno, 0);
    EXPECT_EQ(env.Soubor(), puvodni);

    PriOtevreni(vybrat);
    Adresar(false, a);
    EXPECT_EQ(zobrazeno, 0);
    EXPECT_EQ(env.Soubor(), puvodni);

    PriOtevreni(vybrat);
    VyberSouborZdroje(a, QStringLiteral("Soubor"), QStringLiteral("*.*"), vysledek, ukazZdroje);
    EXPECT_TRUE(PouzivatSeznamZdroju);
    EXPECT_EQ(zobrazeno, 1);
    EXPECT_EQ(env.Zapsane(), (QStringList{QStringLiteral("/stary"), a}));

    PriOtevreni(vybrat);
    EXPECT_EQ(Adresar(false, b, neukazZdroje), b);
    EXPECT_EQ(zobrazeno, 2);
    EXPECT_EQ(env.Zapsane(), (QStringList{QStringLiteral("/stary"), a, b}));
}

// The dialog as each mode shows it: width, the list and its buttons, the
// caption, the mask, and the four columns of known sources.
TEST(SourcePicker, ControlsOfEachMode)
{
    const struct {
        const char* nazev;
        TUkazstGrmZdr ukaz;
        bool novy, alias;
        int sirka;
    } pripady[] = {
        {"list shown, both buttons", ukazZdroje, true, true, 878},
        {"list hidden, no buttons", neukazZdroje, false, false, 484},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        const QString zdroj = env.Slozka(QStringLiteral("zdroj"));
        PriOtevreni([&](TS_VyhlSoub1& d) {
            EXPECT_EQ(d.width(), p.sirka);
            EXPECT_EQ(d.height(), 366);
            EXPECT_EQ(d.windowTitle(), QStringLiteral("Vyber"));
            EXPECT_EQ(d.FileListBox1->Mask(), QStringLiteral("*.db"));
            EXPECT_EQ(d.PanelStrGrm->isVisible(), p.ukaz == ukazZdroje);
            EXPECT_EQ(d.ButUbRad->isVisible(), p.ukaz == ukazZdroje);
            EXPECT_EQ(d.ButNovAdr->isVisible(), p.novy);
            EXPECT_EQ(d.ButAlias->isVisible(), p.alias);
            EXPECT_EQ(d.OKBtn->text(), QStringLiteral("Vybrat"));
            EXPECT_EQ(d.CancelBtn->text(), QStringLiteral("Opustit"));
            EXPECT_TRUE(d.OKBtn->isDefault());
            QStringList sloupce;
            for (int c = 0; c < d.stGrmZdroje->ColCount(); ++c)
                sloupce << d.stGrmZdroje->Cell(c, 0) + QLatin1Char(':') + QString::number(d.stGrmZdroje->ColWidth(c));
            EXPECT_EQ(sloupce, (QStringList{"LHC_KOD:35", "LHC_NAZ:140", U("Adresář zdroje dat LHC:511"),
                                            U("Poslední přihlášení:140")}));
            // The folder's drive is in the drive box.
            EXPECT_GE(d.DriveComboBox1->currentIndex(), 0);
        });
        Adresar(p.novy, zdroj, p.ukaz, p.alias);
    }
    // A start folder that does not exist gives way to drive "C:".
    Prostredi env;
    QString start;
    PriOtevreni([&](TS_VyhlSoub1& d) { start = d.DirectoryListBox1->Directory(); });
    EXPECT_EQ(Adresar(false, env.dir.File(QStringLiteral("nic"))), lhp::kNicSeNevybralo);
    EXPECT_EQ(start, QDir::cleanPath(lhp::NativePath(QStringLiteral("C:\\"))));
}

// A click on a known source puts it into the edit line and moves the folder
// list there when it is a folder; "Uber řádek" drops the entry, which the
// file loses only with "Vybrat".
TEST(SourcePicker, KnownSourcesInTheGrid)
{
    const struct {
        const char* nazev;
        int radek;       // the grid row clicked
        bool vybrat;     // "Vybrat" after "Uber řádek"
        bool slozkaSePohne;
    } pripady[] = {
        {"a folder, left", 1, false, true},
        {"no folder, left", 2, false, false},
        {"a folder, removed with Vybrat", 1, true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        const QString start = env.Slozka(QStringLiteral("start"));
        const QString znamy = env.Slozka(QStringLiteral("znamy"));
        const QString chybi = env.dir.File(QStringLiteral("chybi"));
        env.Seznam({znamy, chybi});
        const QByteArray puvodni = env.Soubor();
        QString edit, slozka;
        int zbyva = -1;
        PriOtevreni([&](TS_VyhlSoub1& d) {
            d.activateWindow();
            d.stGrmZdroje->setFocus();
            Klikni(d.stGrmZdroje, 0, p.radek);
            edit = d.Edit1->text();
            slozka = d.DirectoryListBox1->Directory();
            d.ButUbRad->setFocus();
            d.ButUbRad->click();
            zbyva = d.ZdrojeMN->GetCount();
            if (p.vybrat)
                d.OKBtn->click();
        });
        Adresar(false, start);
        EXPECT_EQ(edit, p.radek == 1 ? znamy : chybi);
        EXPECT_EQ(slozka, p.slozkaSePohne ? znamy : start);
        EXPECT_EQ(zbyva, 1);
        if (p.vybrat)
            EXPECT_EQ(env.Zapsane(), (QStringList{chybi, znamy}));
        else
            EXPECT_EQ(env.Soubor(), puvodni);
    }
}

// "Vytvoř nový adresář": the prompt, the folder made below the folder list's
// and entered; the next "Vybrat" fills the edit line's folder from the
// templates, even when the user went elsewhere meanwhile.
TEST(SourcePicker, NewFolderThenVybrat)
{
    const struct {
        const char* nazev;
        bool potvrdit;
        const char* jmeno;
        bool jinam;        // another folder before "Vybrat"
        const char* vytvoren;  // the folder made, "" none
        const char* sablony;   // the folder given the templates, "" none
    } pripady[] = {
        {"created and chosen", true, " novy/dalsi ", false, "lhc/novy/dalsi", "lhc/novy/dalsi"},
        {"created, another chosen", true, "novy", true, "lhc/novy", "lhc/jiny"},
        {"prompt dropped", false, "novy", false, "", ""},
        {"no name", true, "  ", false, "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        env.dir.Write(QStringLiteral("program/PRAZDDATA/ZDROJ/oddeleni.db"), "template");
        env.dir.Write(QStringLiteral("lhc/PHS/phs.db"), "phs");
        const QString lhc = env.Slozka(QStringLiteral("lhc"));
        const QString jiny = env.Slozka(QStringLiteral("lhc/jiny"));
        env.ui->QueuePrompt({p.potvrdit, QString::fromUtf8(p.jmeno), QString(), false});
        QString poVytvoreni;
        bool znacka = false;
        PriOtevreni([&](TS_VyhlSoub1& d) {
            d.ButNovAdr->click();
            poVytvoreni = d.Edit1->text();
            znacka = d.zmacknutNovAdr;
            if (p.jinam)
                d.DirectoryListBox1->SetDirectory(jiny);
            d.OKBtn->click();
        });
        const QString vysledek = Adresar(true, lhc);

        ASSERT_EQ(env.ui->PromptRequests().size(), 1u);
        const lhp::PromptRequest& r = env.ui->PromptRequests()[0];
        EXPECT_EQ(r.caption, U("Vyhledání řetězce"));
        EXPECT_EQ(r.label1, U("Zadej název nového adresáře:"));
        EXPECT_EQ(r.label2 + r.label3 + r.label4, QString());
        EXPECT_EQ(r.edit1, QStringLiteral("zdroj"));
        EXPECT_FALSE(r.showEdit2);
        EXPECT_FALSE(r.showCheckBox);
        EXPECT_EQ(r.active, lhp::PromptRequest::Control::Edit1);

        const QString vytvoren = *p.vytvoren ? env.dir.File(QString::fromUtf8(p.vytvoren)) : QString();
        EXPECT_EQ(znacka, !vytvoren.isEmpty());
        EXPECT_EQ(poVytvoreni, vytvoren.isEmpty() ? lhc : vytvoren);
        if (!vytvoren.isEmpty()) {
            EXPECT_TRUE(QFileInfo(vytvoren).isDir());
            EXPECT_EQ(lhp::CurrentDir(), vytvoren);
        }
        EXPECT_EQ(vysledek, p.jinam ? jiny : poVytvoreni);
        QStringList sablony;
        for (const QString& s : {lhc, jiny, vytvoren})
            if (!s.isEmpty() && QFileInfo::exists(s + QStringLiteral("/oddeleni.db")))
                sablony << s;
        EXPECT_EQ(sablony, *p.sablony ? QStringList{env.dir.File(QString::fromUtf8(p.sablony))} : QStringList());
        EXPECT_EQ(QDir(lhc).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), vytvoren.isEmpty() ? 2 : 3);
    }
}
