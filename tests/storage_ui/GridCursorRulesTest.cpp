// The element grid with cursor rules in the object model: Enter follows a
// jump rule and runs the immediate actions; the posted messages, when they
// reach the grid's element, run the enter and leave actions of their key.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "framework/Messages.h"
#include "framework/World.h"
#include "model/E_LesOdd.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "storage/ui/U_Zobraz.h"

namespace {

// What the cursor rules need of the forest unit: its plan root as "LHC".
class TJednotkaMrizky : public TOwnerEntity {
    LHP_CLASS(TJednotkaMrizky, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.AddClass<TLHC>("LHC").Read<&TJednotkaMrizky::GetLHC>().NotStored();
    }
    TLHC* GetLHC() { return lhc.get(); }
    Owned<TLHC> lhc{new TLHC};
};

LHP_IMPLEMENT_CLASS(TJednotkaMrizky, TOwnerEntity, "GridCursorRulesTest", &TJednotkaMrizky::DeclareProperties)

// An element with one text field.
class TKodPrvku : public TObecnyLesniPrvek {
    LHP_CLASS(TKodPrvku, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("KOD", TypeInfos::String).Read<&TKodPrvku::GetKOD>().Write<&TKodPrvku::SetKOD>();
    }
    QString GetKOD() { return kod; }
    void SetKOD(const QString& v) { kod = v; }
    QString kod;
};
class TMrizka : public TStringGridMuj {
public:
    using TStringGridMuj::TStringGridMuj;
    void UpravGrid() override
    {
        for (int32_t i = 0; i < VlastnostiSloupcuMN()->GetCount(); ++i) {
            auto* s = static_cast<TVlastnostiSloupcu*>(VlastnostiSloupcuMN()->Get(i));
            s->FViditelny = s->FNazevProperty == QLatin1String("KOD");
        }
    }
};

LHP_IMPLEMENT_CLASS(TKodPrvku, TObecnyLesniPrvek, "GridCursorRulesTest", &TKodPrvku::DeclareProperties)

// A one-column grid (KOD) over a set of one element, with the unit and a
// rule set for "Grid1#KOD" in the object model.
class GridRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        jednotka_ = new TJednotkaMrizky;
        jednotka_->SetName(QStringLiteral("TLesniCelek"));
        World->GetObjectModel()->AddElement(jednotka_);
        sada_ = new TPohybKurzoru;
        sada_->SetName(QStringLiteral("PohybKurzoru"));
        World->GetObjectModel()->AddElement(sada_);
        auto* skupina = new TPohybKurzoru;
        skupina->SetName(QStringLiteral("Grid1#KOD"));
        sada_->AddElement(skupina);
        Pravidlo(skupina, new TPodminkaSkoku, QStringLiteral("skok"), QStringLiteral("VZDY::NAPRED"), "Edit1");
        Pravidlo(skupina, new TAkcePoEntruIhned, QStringLiteral("TV_PMenit"), QStringLiteral("VZDY"));
        Pravidlo(skupina, new TAkcePoEntru, QStringLiteral("TO_PMenit"), QStringLiteral("VZDY"));
        Pravidlo(skupina, new TAkcePoExitu, QStringLiteral("PRO_PMenit"), QStringLiteral("VZDY"));

        mn_.reset(new TLesniMnozina(TKodPrvku::StaticClass(), QStringLiteral("K")));
        mn_->SetNovyPrvekVzdy(QStringLiteral("1"));
        auto* layout = new QVBoxLayout(&w_);
        grid_ = new TMrizka(&w_);
        grid_->setObjectName(QStringLiteral("Grid1"));
        edit_ = new QLineEdit(&w_);
        edit_->setObjectName(QStringLiteral("Edit1"));
        layout->addWidget(grid_);
        layout->addWidget(edit_);
        grid_->NastavVychoziVzhled();
        grid_->SetObLesMN(mn_.get());
        grid_->NastavGrid();
        grid_->MnozinuDoGriduAVlastnosti();
        w_.show();
        QApplication::setActiveWindow(&w_);
        grid_->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        grid_->SetObLesMN(nullptr);
        lhp::AppMessageQueue::Instance().SetObserver(nullptr);
        lhp::AppMessageQueue::Instance().Drain();
        World->GetObjectModel()->FreeElement(sada_);
        World->GetObjectModel()->FreeElement(jednotka_);
    }

    static void Pravidlo(TEntity* skupina, TPodminkaSkoku* r, const QString& jmeno, const QString& podminka,
                         const char* cil = nullptr)
    {
        r->SetName(jmeno);
        r->FPodminka = podminka;
        if (cil) {
            auto* t = new TOkynkoTlacitko;
            t->SetName(QString::fromLatin1(cil));
            r->AddElement(t);
        }
        skupina->AddElement(r);
    }

    bool Pole(const char* jmeno)
    {
        Owned<TLHCPrezCele> v(new TLHCPrezCele);
        v->FLHCpc = jednotka_->GetLHC();
        return v->GetPropertyBooleanByName(QString::fromLatin1(jmeno));
    }

    lhp::ScopedRecordingUI ui_;
    TJednotkaMrizky* jednotka_ = nullptr;
    TPohybKurzoru* sada_ = nullptr;
    Owned<TLesniMnozina> mn_;
    QWidget w_;
    TMrizka* grid_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

}  // namespace

TEST_F(GridRules, EnterFollowsTheJumpRuleAndRunsTheImmediateActions)
{
    // Seen as they are posted: the run of the immediate action lets the
    // queue release them.
    QStringList posted;
    lhp::AppMessageQueue::Instance().SetObserver([&](const lhp::AppMessage& m, bool jePostnuta) {
        if (auto* t = dynamic_cast<TKruvoTextMessage*>(static_cast<TElement*>(m.lParam)); t && jePostnuta)
            posted.append((t->FReceiver.get() == grid_->MElement() ? QStringLiteral("grid: ") : QString()) +
                          t->FMessageText);
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(grid_, &enter);
    EXPECT_TRUE(edit_->hasFocus());
    EXPECT_TRUE(Pole("TV_PMenit"));
    EXPECT_FALSE(Pole("TO_PMenit"));  // only when the message arrives
    ASSERT_GE(posted.size(), 1);
    EXPECT_EQ(posted[0], "grid: PoEntruIExitu,Grid1#KOD");
    EXPECT_TRUE(ui_->Messages().isEmpty());
}

TEST_F(GridRules, MessagesRunTheEnterAndLeaveActionsOfTheirKey)
{
    // Each flag keeps its value until its own handling runs again.
    struct Pripad {
        const char* text;
        bool exit, entry;  // the element's flags afterwards
    } pripady[] = {
        {"PoExitu,Grid1#KOD", true, false},
        {"PoEntru,Grid1#KOD", true, true},
        {"PoExitu,Grid1", false, true},  // no group of that name
        {"PoEntruIExitu,Grid1#KOD", true, true},
        {"PoEntru,Grid1", true, false},
    };
    for (const Pripad& p : pripady) {
        TKruvoMessage* m = TKruvoTextMessage::CreateAll(10, nullptr, grid_->MElement(), QString::fromLatin1(p.text));
        bool handled = false;
        grid_->MElement()->HandleMessage(m, handled);
        EXPECT_EQ(grid_->MElement()->alesponJednaAkceProvedena1, p.exit) << p.text;
        EXPECT_EQ(grid_->MElement()->alesponJednaAkceProvedena2, p.entry) << p.text;
        m->Free();
    }
    EXPECT_TRUE(Pole("TO_PMenit"));
    EXPECT_TRUE(Pole("PRO_PMenit"));
}
