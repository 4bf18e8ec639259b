// Batch printing of tables 0 to 6 and the harvest indicators on the
// recording printer, with a report service whose print steps behave as the
// report engine's: a table not computed for the loaded unit clears the go-on
// flag silently and prints nothing.
#include "app/HromadnyTisk.h"
#include "app/TiskoveSluzby.h"

#include "tests/support/Scoped.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/RecordingCanvas.h"

#include <gtest/gtest.h>

using lhp::test::AtScopeExit;

namespace {

const QString kNevypocteno = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");

// The print steps: each one that runs is named in `kroky`; a computed table
// writes its name on the printer page.
class TiskTabulek : public TTiskoveSluzby {
public:
    bool spocteno = true;       // "Quib.ini" names the loaded unit
    bool tabulka6 = true;       // "TABULKA6.DB" exists
    QString chyba;              // the step of that name raises an error
    QStringList kroky;
    QStringList oznameni;       // the printing notice shown and closed

    void TiskniTab0(bool& p) override { Krok(QStringLiteral("0"), spocteno, p); }
    void TiskniTab1(bool& p) override { Krok(QStringLiteral("1"), spocteno, p); }
    void TiskniTab2(bool& p) override { Krok(QStringLiteral("2"), spocteno, p); }
    void TiskniTab3(bool detail, bool& p) override
    {
        Krok(detail ? QStringLiteral("3 podrobná") : QStringLiteral("3 SLHP"), spocteno, p);
    }
    void TiskniTab4(bool& p) override { Krok(QStringLiteral("4"), spocteno, p); }
    void TiskniTab5(bool& p) override { Krok(QStringLiteral("5"), spocteno, p); }
    void TiskniSestavuTab6(bool& p) override { Krok(QStringLiteral("6"), tabulka6, p); }
    void TiskniEtat(bool rezervace, bool npr, bool& p) override
    {
        Krok(QStringLiteral("etat %1 %2").arg(rezervace).arg(npr), spocteno, p);
    }
    void ZobrazHlTisk() override { oznameni << QStringLiteral("zobraz"); }
    void ZavriHlTisk() override { oznameni << QStringLiteral("zavri"); }

private:
    void Krok(const QString& nazev, bool hotovo, bool& pokracovat)
    {
        kroky << nazev;
        if (nazev == chyba)
            throw EDatabaseError(QStringLiteral("Tabulka je poškozená"));
        if (!hotovo) {
            pokracovat = false;
            return;
        }
        lhp::CurrentPrinter()->PrinterCanvas().TextOut(0, 0, nazev);
    }
};

struct Prostredi {
    std::shared_ptr<lhp::RecordingPrinter> tiskarna = std::make_shared<lhp::RecordingPrinter>();
    std::shared_ptr<TiskTabulek> sluzby = std::make_shared<TiskTabulek>();
    lhp::ScopedRecordingUI ui;
    std::shared_ptr<TTiskoveSluzby> predchozi;
    AtScopeExit vrat;

    Prostredi()
        : predchozi(NastavTiskoveSluzby(sluzby)), vrat([this] {
              NastavTiskoveSluzby(predchozi);
              lhp::SetPrinter(nullptr);
          })
    {
        lhp::SetPrinter(tiskarna);
    }
};

int NovychStran(const lhp::RecordingCanvas& c)
{
    int n = 0;
    for (const auto& item : c.Items())
        n += item.kind == lhp::DrawnItem::Kind::NewPage;
    return n;
}

}  // namespace

// The run stops before the job when the printer is busy or the set-up is
// cancelled; otherwise a page per table while every table was computed.
TEST(BatchPrinting, WhenTheJobStartsAndWhatReachesThePaper)
{
    const QStringList vsechny = {"0", "1", "2", "3 SLHP", "4", "5", "6", "etat 0 0"};
    const struct {
        const char* nazev;
        bool zaneprazdnena;
        lhp::Answer nastaveni;
        bool spocteno;
        bool tabulka6;
        bool detail;
        QStringList kroky;
        QStringList texty;  // drawn on the printer
        int novychStran;
        int dokumentu, zrusenych;
        QStringList zpravy;
    } pripady[] = {
        {"printer busy", true, lhp::Answer::Ok, true, true, false, {}, {}, 0, 0, 0,
         {QString::fromUtf8("Tiskárna je zaneprázdněna !")}},
        {"set-up cancelled", false, lhp::Answer::Cancel, true, true, false, {}, {}, 0, 0, 0, {}},
        {"every table computed", false, lhp::Answer::Ok, true, true, false, vsechny, vsechny, 7, 1, 0, {}},
        {"detailed species list", false, lhp::Answer::Ok, true, true, true,
         {"0", "1", "2", "3 podrobná", "4", "5", "6", "etat 0 0"},
         {"0", "1", "2", "3 podrobná", "4", "5", "6", "etat 0 0"}, 7, 1, 0, {}},
        // Before any computation the title page already stops the run.
        {"nothing computed", false, lhp::Answer::Ok, false, false, false, {"0"}, {}, 0, 0, 1, {kNevypocteno}},
        {"table 6 missing", false, lhp::Answer::Ok, true, false, false, {"0", "1", "2", "3 SLHP", "4", "5", "6"},
         {"0", "1", "2", "3 SLHP", "4", "5"}, 6, 0, 1, {kNevypocteno}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi env;
        env.tiskarna->SetBusy(p.zaneprazdnena);
        env.tiskarna->SetOrientation(lhp::PageOrientation::Landscape);
        env.sluzby->spocteno = p.spocteno;
        env.sluzby->tabulka6 = p.tabulka6;
        env.ui->QueueAnswer(p.nastaveni);

        TiskVsechSestav(p.detail);

        EXPECT_EQ(env.sluzby->kroky, p.kroky);
        const auto texty = env.tiskarna->Recorded().Texts();
        EXPECT_EQ(QStringList(texty.begin(), texty.end()), p.texty);
        EXPECT_EQ(NovychStran(env.tiskarna->Recorded()), p.novychStran);
        EXPECT_EQ(env.tiskarna->Documents(), p.dokumentu);
        EXPECT_EQ(env.tiskarna->Aborted(), p.zrusenych);
        EXPECT_EQ(env.ui->Messages(), p.zpravy);
        const bool tiskl = !p.kroky.isEmpty();
        EXPECT_EQ(env.sluzby->oznameni, (tiskl ? QStringList{"zobraz", "zavri"} : QStringList{}));
        EXPECT_EQ(env.tiskarna->Orientation(),
                  tiskl ? lhp::PageOrientation::Portrait : lhp::PageOrientation::Landscape);
        if (!p.zaneprazdnena) {
            EXPECT_FALSE(env.tiskarna->Printing());
        }
    }
}

// An error inside a step aborts the job and shows its own message; the
// go-on flag was not cleared, so the not-computed notice does not follow.
TEST(BatchPrinting, AnErrorAbortsTheJobAndShowsItsMessage)
{
    Prostredi env;
    env.sluzby->chyba = QStringLiteral("2");
    env.ui->QueueAnswer(lhp::Answer::Ok);

    TiskVsechSestav(false);

    EXPECT_EQ(env.sluzby->kroky, (QStringList{"0", "1", "2"}));
    EXPECT_EQ(env.tiskarna->Aborted(), 1);
    EXPECT_EQ(env.tiskarna->Documents(), 0);
    EXPECT_FALSE(env.tiskarna->Printing());
    EXPECT_EQ(env.ui->Messages(), QStringList{QStringLiteral("Tabulka je poškozená")});
    EXPECT_EQ(env.sluzby->oznameni, (QStringList{"zobraz", "zavri"}));
}

// Without an installed service nothing is printed and nothing said but
// the end: the do-nothing routines leave the go-on flag as they found it.
TEST(BatchPrinting, TheDefaultServicePrintsBlankPagesWithoutAMessage)
{
    auto tiskarna = std::make_shared<lhp::RecordingPrinter>();
    lhp::SetPrinter(tiskarna);
    AtScopeExit vrat([] { lhp::SetPrinter(nullptr); });
    lhp::ScopedRecordingUI ui;
    ui->QueueAnswer(lhp::Answer::Ok);

    TiskVsechSestav(true);

    EXPECT_TRUE(tiskarna->Recorded().Texts().empty());
    EXPECT_EQ(tiskarna->Documents(), 1);
    EXPECT_TRUE(ui->Messages().isEmpty());
}
