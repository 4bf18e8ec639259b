// The registry of the program's forms: found by class name without regard
// to case while open, freed on close (but not under a running method), a
// window made only where the program gave a maker, and the settings'
// questions about open windows answered from it.
#include "app/Formulare.h"
#include "app/Uquibglo.h"

#include "tests/support/Scoped.h"

#include <gtest/gtest.h>

using lhp::test::AtScopeExit;

namespace {

struct Stopa {
    QStringList udalosti;
};

class Formular : public TFormular {
public:
    Formular(QString trida, Stopa* stopa, QString klic = QString())
        : TFormular(std::move(trida)), stopa_(stopa), klic_(std::move(klic))
    {
    }
    ~Formular() override { stopa_->udalosti << QStringLiteral("uvolnen ") + ClassName(); }
    QString JmenoSestavy() const override { return klic_; }

protected:
    void FormShow() override { stopa_->udalosti << QStringLiteral("show ") + ClassName(); }
    void FormClose() override { stopa_->udalosti << QStringLiteral("close ") + ClassName(); }

private:
    Stopa* stopa_;
    QString klic_;
};

class Okno : public TOknoFormulare {
public:
    explicit Okno(Stopa* stopa) : stopa_(stopa) {}
    ~Okno() override { stopa_->udalosti << QStringLiteral("okno pryc"); }
    void Zobraz() override { stopa_->udalosti << QStringLiteral("okno zobrazeno"); }
    void NastavTitulek(const QString& titulek) override { stopa_->udalosti << QStringLiteral("titulek ") + titulek; }

private:
    Stopa* stopa_;
};

struct Registr {
    std::shared_ptr<TOknaProgramu> predtim;
    AtScopeExit zpet;
    Registr()
        : zpet([this] {
              ZavriVsechnyFormulare();
              NastavOknaProgramu(predtim);
          })
    {
        predtim = NastavOknaProgramu(nullptr);
        InstalujRegistrFormularu();
    }
};

}  // namespace

TEST(FormRegistry, FormsAreFoundByClassNameWhileOpen)
{
    Stopa stopa;
    Registr registr;
    TFormular& f = VytvorFormular<Formular>(QStringLiteral("TFQuib1"), &stopa);
    VytvorFormular<Formular>(QStringLiteral("TFSestCanvas"), &stopa, QStringLiteral("SCQuib6"));

    const struct {
        const char* otazka;
        bool formular;  // ExistujeFormular, else ExistujeSestavaCanvas
        bool odpoved;
    } pripady[] = {
        {"tfquib1", true, true},       {"TFQUIB1", true, true},        {"TFQuib1D", true, false},
        {"tfsestcanvas", true, true},  {"SCQuib6", false, true},       {"scquib6", false, false},
        {"SCQuib6 ", false, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.otazka);
        const QString q = QString::fromLatin1(p.otazka);
        EXPECT_EQ(p.formular ? ExistujeFormular(q) : ExistujeSestavaCanvas(q), p.odpoved);
    }
    EXPECT_EQ(NajdiFormular(QStringLiteral("tfquib1")), &f);

    f.Close();
    EXPECT_FALSE(ExistujeFormular(QStringLiteral("tfquib1")));
    EXPECT_EQ(stopa.udalosti, QStringList({"close TFQuib1", "uvolnen TFQuib1"}));
}

// A form closed while one of its methods still runs (a painter lets pending
// messages run, and the user closes the window) leaves the registry at once
// and is freed when the method ends.
TEST(FormRegistry, ClosingAFormAtWorkFreesItAfterTheWork)
{
    Stopa stopa;
    Registr registr;
    TFormular& f = VytvorFormular<Formular>(QStringLiteral("TFQuib2"), &stopa);
    {
        TPraceFormulare prace(f);
        {
            TPraceFormulare vnorena(f);
            f.Close();
            f.Close();
        }
        EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFQuib2")));
        EXPECT_TRUE(f.Closed());
        EXPECT_EQ(stopa.udalosti, QStringList({"close TFQuib2"}));
    }
    EXPECT_EQ(stopa.udalosti, QStringList({"close TFQuib2", "uvolnen TFQuib2"}));
}

// The window comes from the maker of the class, when the form is first
// shown; closing takes it away. Closing by exact class name spares the
// same name in another letter case.
TEST(FormRegistry, WindowsAndClosingByClass)
{
    Stopa stopa;
    Registr registr;
    NastavVyrobceOkna(QStringLiteral("TFQuib4"), [&stopa](TFormular&) { return std::make_unique<Okno>(&stopa); });
    AtScopeExit bezOken([] { NastavVyrobceOkna(QStringLiteral("TFQuib4"), {}); });

    TFormular& s_okno = VytvorFormular<Formular>(QStringLiteral("TFQuib4"), &stopa);
    s_okno.SetCaption(QStringLiteral("Les"));
    EXPECT_EQ(s_okno.Okno(), nullptr);
    s_okno.Show();
    s_okno.Show();
    EXPECT_TRUE(s_okno.Visible());
    TFormular& bez = VytvorFormular<Formular>(QStringLiteral("TFQuib5"), &stopa);
    bez.Show();
    EXPECT_EQ(bez.Okno(), nullptr);
    EXPECT_TRUE(bez.Visible());
    EXPECT_EQ(stopa.udalosti, QStringList({"titulek Les", "show TFQuib4", "okno zobrazeno", "show TFQuib4",
                                           "okno zobrazeno", "show TFQuib5"}));
    stopa.udalosti.clear();

    VytvorFormular<Formular>(QStringLiteral("TFSestCanvas"), &stopa, QStringLiteral("SCA"));
    VytvorFormular<Formular>(QStringLiteral("TFSESTCANVAS"), &stopa, QStringLiteral("SCB"));
    VytvorFormular<Formular>(QStringLiteral("TFSestCanvas"), &stopa, QStringLiteral("SCC"));
    ZavriFormulareTridy(QStringLiteral("TFSestCanvas"));
    EXPECT_FALSE(ExistujeSestavaCanvas(QStringLiteral("SCA")));
    EXPECT_TRUE(ExistujeSestavaCanvas(QStringLiteral("SCB")));
    EXPECT_EQ(stopa.udalosti, QStringList({"close TFSestCanvas", "uvolnen TFSestCanvas", "close TFSestCanvas",
                                           "uvolnen TFSestCanvas"}));
    stopa.udalosti.clear();

    ZavriFormular(QStringLiteral("tfquib4"));
    EXPECT_EQ(stopa.udalosti, QStringList({"close TFQuib4", "okno pryc", "uvolnen TFQuib4"}));
}
