// The cursor rules of data entry: the jump walk in its two passes, the
// action runners, and moving the focus to a target control.
#include <gtest/gtest.h>

#include "framework/World.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "storage/EKursor.h"
#include "storage/U_Zobraz.h"

namespace {

// What the cursor rules need of the forest unit: its plan root under the
// published name "LHC".
class TJednotkaPravidel : public TOwnerEntity {
    LHP_CLASS(TJednotkaPravidel, TOwnerEntity)
public:
    // Publishes the plan root as a read-only class property named "LHC". It is marked NotStored,
    // so the property table exposes it by name but it is not written out with the unit.
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.AddClass<TLHC>("LHC").Read<&TJednotkaPravidel::GetLHC>().NotStored();
    }
    TLHC* GetLHC() { return lhc.get(); }
    // The unit creates its plan root when it is constructed and owns it. GetLHC hands out a
    // borrowed pointer that lives only as long as the unit.
    Owned<TLHC> lhc{new TLHC};
};

LHP_IMPLEMENT_CLASS(TJednotkaPravidel, TOwnerEntity, "CursorRulesTest", &TJednotkaPravidel::DeclareProperties)

struct Pravidlo {
    // Skupina instantiates this class through Create and casts the result to TPodminkaSkoku, so
    // one list can hold both jump rules and action rules.
    const TClass* trida;
    QString jmeno;
    // For jump rules, an optional "::NAPRED" or "::ZPET" after the condition picks the pass. The
    // cases below show it is matched in any case and with spaces around "::".
    QString podminka;
    QString cil;  // the target of a jump rule
};

// A rule set with one group per key, the forest unit in the object model,
// and a recording user-interaction service; all taken out again afterwards.
class CursorRules : public ::testing::Test {
protected:
    void SetUp() override
    {
        jednotka_ = new TJednotkaPravidel;
        // Registered in the object model under this name. One test frees it to show that the rules
        // then answer as if none existed.
        jednotka_->SetName(QStringLiteral("TLesniCelek"));
        World->GetObjectModel()->AddElement(jednotka_);
    }
    void TearDown() override
    {
        // TearDown frees only what the test created. A test that frees the unit itself must null
        // jednotka_ so it is not freed a second time here.
        if (sada_)
            World->GetObjectModel()->FreeElement(sada_);
        if (jednotka_)
            World->GetObjectModel()->FreeElement(jednotka_);
    }

    void Skupina(const QString& klic, const std::vector<Pravidlo>& pravidla)
    {
        // The rule set "PohybKurzoru" is made only on the first call. Later groups are added to
        // the same set, and TearDown frees it together with all of them.
        if (!sada_) {
            sada_ = new TPohybKurzoru;
            sada_->SetName(QStringLiteral("PohybKurzoru"));
            World->GetObjectModel()->AddElement(sada_);
        }
        auto* skupina = new TPohybKurzoru;
        skupina->SetName(klic);
        sada_->AddElement(skupina);
        for (const Pravidlo& p : pravidla) {
            // Each rule is made from its own class and added in list order. The walk and the
            // runners both go by that order.
            auto* r = static_cast<TPodminkaSkoku*>(p.trida->Create());
            r->SetName(p.jmeno);
            r->FPodminka = p.podminka;
            // A target becomes a child button carrying its name. An empty target, as action rules
            // use, adds no child.
            if (!p.cil.isEmpty()) {
                auto* t = new TOkynkoTlacitko;
                t->SetName(p.cil);
                r->AddElement(t);
            }
            skupina->AddElement(r);
        }
    }

    // A field of the record under the unit's cursor, through a record view.
    QString Pole(const QString& jmeno)
    {
        // Each call makes a fresh view pointed at the unit's plan root, so reads and writes reach
        // the same record. Owned frees the view on return.
        Owned<TLHCPrezCele> v(new TLHCPrezCele);
        v->FLHCpc = jednotka_->GetLHC();
        return v->GetPropertyStringByName(jmeno);
    }
    void NastavPole(const QString& jmeno, const QString& hodnota)
    {
        Owned<TLHCPrezCele> v(new TLHCPrezCele);
        v->FLHCpc = jednotka_->GetLHC();
        v->SetPropertyStringByName(jmeno, hodnota);
    }

    // cil goes in holding its default and comes back as DalsiKontrola left it. A walk that decides
    // nothing shows the default, a walk ended without a jump shows an empty string, and a jump
    // shows the button name.
    QString Dalsi(const QString& klic, int32_t pruchod, QString cil = QStringLiteral("beze zmeny"))
    {
        DalsiKontrola(klic, pruchod, cil);
        return cil;
    }

    // Records every message the code under test shows, so a test can assert the messages or their
    // absence.
    lhp::ScopedRecordingUI ui_;
    TJednotkaPravidel* jednotka_ = nullptr;
    TPohybKurzoru* sada_ = nullptr;
};

const TClass* const Skok = TPodminkaSkoku::StaticClass();

}  // namespace

TEST_F(CursorRules, JumpWalkTakesTheLeadingRulesOfItsPass)
{
    // With VEK at 5, conditions "VEK = 5" hold and "VEK = 6" fail.
    NastavPole(QStringLiteral("VEK"), QStringLiteral("5"));
    Skupina(QStringLiteral("G#VZDY"), {{Skok, "a", "VZDY::NAPRED", "CIL#A"}});
    Skupina(QStringLiteral("G#BEZSMERU"), {{Skok, "a", "VEK = 5", "CIL#B"}});
    Skupina(QStringLiteral("G#NEPRAVDA"),
            {{Skok, "a", "VEK = 6 :: napred", "CIL#C"}, {Skok, "b", "VZDY", "CIL#D"}});
    Skupina(QStringLiteral("G#PODMINKA"),
            {{Skok, "a", "VEK = 6::NAPRED", "CIL#E"}, {Skok, "b", "VEK=5::NAPRED", "CIL#F"}});
    Skupina(QStringLiteral("G#JINYSMER"), {{Skok, "a", "VEK = 5::ZPET", "CIL#G"}});
    Skupina(QStringLiteral("G#KONEC"), {{Skok, "a", "VEK = 6::NAPRED", "CIL#H"}});
    Skupina(QStringLiteral("G#AKCE"), {{TAkcePoExitu::StaticClass(), "TV_PMenit", "VZDY", ""},
                                       {Skok, "b", "VZDY::NAPRED", "CIL#I"}});

    // Pass 0 follows rules marked "::NAPRED", pass 1 the rules without that mark. The walk takes
    // the first holding rule of its own pass. It stops with an empty target at the first rule
    // belonging to the other pass. If all its own rules fail, it keeps the default, as G#KONEC
    // shows.
    struct Pripad {
        const char* klic;
        int32_t pruchod;
        const char* cil;
    } pripady[] = {
        {"G#VZDY", 0, "CIL#A"},
        {"G#VZDY", 1, ""},
        {"G#BEZSMERU", 0, ""},
        {"G#BEZSMERU", 1, "CIL#B"},
        {"G#NEPRAVDA", 0, ""},  // ends at the second rule
        {"G#NEPRAVDA", 1, ""},  // ends at the first
        {"G#PODMINKA", 0, "CIL#F"},
        {"G#JINYSMER", 1, "CIL#G"},
        {"G#KONEC", 0, "beze zmeny"},  // no rule decided
        {"G#AKCE", 0, "CIL#I"},        // action rules are passed over
        {"G#NENI", 0, "PohybKurzoru=nil"},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(Dalsi(QString::fromLatin1(p.klic), p.pruchod), QString::fromLatin1(p.cil))
            << p.klic << " pass " << p.pruchod;
    // Neither failing conditions nor an unknown key produce any message.
    EXPECT_TRUE(ui_->Messages().isEmpty()) << ui_->Messages().join("|").toStdString();
}

TEST_F(CursorRules, AConditionThatCannotBeParsedIsNamedAndLeavesTheAnswer)
{
    // The first condition has an unclosed parenthesis. Rule b would jump to CIL#B if the walk
    // reached it.
    Skupina(QStringLiteral("G#CHYBA"), {{Skok, "a", "VEK = (5::NAPRED", "CIL#A"}, {Skok, "b", "VZDY::NAPRED", "CIL#B"}});
    // The walk stops at the bad rule, so the answer keeps its default and rule b is never taken.
    EXPECT_EQ(Dalsi(QStringLiteral("G#CHYBA"), 0), "beze zmeny");
    // The message quotes only the condition part before "::".
    EXPECT_EQ(ui_->Messages(), QStringList{QString::fromUtf8("Nedokážu vyhodnotit podminku \"VEK = (5\".")});
}

TEST_F(CursorRules, WithoutRulesOrWithoutTheUnitThereAreNoRules)
{
    // Before any group exists there is no rule set at all, and the walk answers
    // kBezPravidelKurzoru.
    EXPECT_EQ(Dalsi(QStringLiteral("G#A"), 0), kBezPravidelKurzoru);
    Skupina(QStringLiteral("G#A"), {{Skok, "a", "VZDY::NAPRED", "CIL#A"},
                                    {TAkcePoExitu::StaticClass(), "TV_PMenit", "VZDY", ""}});
    // ASSERT so that the checks after freeing the unit only count once the walk is known to work
    // with the unit present.
    ASSERT_EQ(Dalsi(QStringLiteral("G#A"), 0), "CIL#A");
    World->GetObjectModel()->FreeElement(jednotka_);
    // Nulled so that TearDown does not free the unit a second time.
    jednotka_ = nullptr;
    EXPECT_EQ(Dalsi(QStringLiteral("G#A"), 0), kBezPravidelKurzoru);
    // Starts true so the check shows the runner itself sets it to false when the unit is gone.
    bool provedeno = true;
    ProvedAkcePoExitu(QStringLiteral("G#A"), provedeno);
    EXPECT_FALSE(provedeno);
}

TEST_F(CursorRules, EveryActionOfTheRunnersClassWhoseConditionHoldsRuns)
{
    NastavPole(QStringLiteral("VEK"), QStringLiteral("5"));
    // ProvedAkcePoExitu runs only rules of this class. Each rule's name, with trailing "%"
    // removed, is the field it sets to "True", as the reads below check.
    const TClass* exit = TAkcePoExitu::StaticClass();
    // Trailing "%" signs let one group name an action more than once.
    Skupina(QStringLiteral("G#A"), {{exit, "TV_PMenit%", "VEK = 5", ""},
                                    {exit, "TO_PMenit%%", "VZDY", ""},
                                    {exit, "ETAZ_PSMenit", "VEK = 6", ""},
                                    {TAkcePoEntru::StaticClass(), "PRO_PMenit", "VZDY", ""}});
    bool provedeno = false;
    ProvedAkcePoExitu(QStringLiteral("G#A"), provedeno);
    EXPECT_TRUE(provedeno);
    EXPECT_EQ(Pole(QStringLiteral("TV_PMenit")), "True");
    EXPECT_EQ(Pole(QStringLiteral("TO_PMenit")), "True");
    // Stays False because "VEK = 6" fails.
    EXPECT_EQ(Pole(QStringLiteral("ETAZ_PSMenit")), "False");
    // Belongs to TAkcePoEntru, so the exit runner leaves it untouched.
    EXPECT_EQ(Pole(QStringLiteral("PRO_PMenit")), "False");

    // The group has no TAkcePoEntruIhned rule, so this runner resets provedeno to false.
    ProvedAkcePoEntruIhned(QStringLiteral("G#A"), provedeno);
    EXPECT_FALSE(provedeno);
    ProvedAkcePoEntru(QStringLiteral("G#A"), provedeno);
    EXPECT_TRUE(provedeno);
    EXPECT_EQ(Pole(QStringLiteral("PRO_PMenit")), "True");

    // In the runners a condition error goes to the caller.
    Skupina(QStringLiteral("G#B"), {{exit, "TV_PMenit", "VEK = (", ""}});
    // The walk reported a bad condition and stopped quietly; a runner throws instead.
    EXPECT_ANY_THROW(ProvedAkcePoExitu(QStringLiteral("G#B"), provedeno));
}

namespace {

// Stub control that records its last Nastav call; "-" in nastaveno means Nastav was never called.
struct Komponenta : TKomponentaFormulare {
    Komponenta(QString j, bool o) : jmeno(std::move(j)), okenni(o) {}
    QString Jmeno() const override { return jmeno; }
    bool JeOkenni() const override { return okenni; }
    void Nastav(const QString& property, bool rozbalit) override
    {
        nastaveno = property;
        rozbaleno = rozbalit;
    }
    QString jmeno;
    bool okenni;
    QString nastaveno = QStringLiteral("-");
    bool rozbaleno = false;
};

struct Formular : TFormularKurzoru {
    std::vector<TKomponentaFormulare*> Komponenty() override
    {
        std::vector<TKomponentaFormulare*> k;
        for (Komponenta& c : komponenty)
            k.push_back(&c);
        return k;
    }
    // Label1 is the only control that is not windowed, and the controls are searched in this
    // order.
    std::vector<Komponenta> komponenty{{"Label1", false}, {"Grid1", true}, {"Combo", true}};
};

}  // namespace

TEST(CursorFocus, TheFirstWindowedControlOfTheNameTakesTheFocus)
{
    // The target is split at "#" into a control name, matched without regard to case, and a
    // property. "Combo" has no "#", so it gets an empty property. A match that is not windowed is
    // named in upper case in a message and nothing is set. An unknown name sets nothing and shows
    // nothing.
    struct Pripad {
        const char* cil;
        bool rozbalit;
        int32_t kontrola;  // -1: none
        const char* property;
        const char* hlaska;
    } pripady[] = {
        {"grid1#KOD", false, 1, "KOD", nullptr},
        {"Combo", true, 2, "", nullptr},
        {"label1#KOD", false, -1, nullptr, "Nastavovaná kontrola \"LABEL1\" neni typu TWinControl"},
        {"Nikdo#X", false, -1, nullptr, nullptr},
    };
    for (const Pripad& p : pripady) {
        lhp::ScopedRecordingUI ui;
        Formular f;
        // The stopwatch is restarted for each case, so UplynulyCas measures only that call.
        SpustStopky();
        NastavKontrolu(f, QString::fromLatin1(p.cil), p.rozbalit);
        for (int32_t i = 0; i < 3; ++i) {
            const Komponenta& k = f.komponenty[static_cast<size_t>(i)];
            EXPECT_EQ(k.nastaveno, i == p.kontrola ? QString::fromLatin1(p.property) : QStringLiteral("-")) << p.cil;
            EXPECT_EQ(k.rozbaleno, i == p.kontrola && p.rozbalit) << p.cil;
        }
        EXPECT_EQ(ui->Messages(), p.hlaska ? QStringList{QString::fromUtf8(p.hlaska)} : QStringList{}) << p.cil;
        // The elapsed time is shown in every case.
        EXPECT_TRUE(UplynulyCas().startsWith(QStringLiteral("0:0"))) << p.cil;
    }
}

TEST(CursorFocus, RuleClassesAreRegisteredForObjectFiles)
{
    // Each rule class, including the button that serves as a jump target, must be found by name
    // for rule sets to be read from object files.
    for (const char* jmeno : {"TOkynkoTlacitko", "TPodminkaSkoku", "TPohybKurzoru", "TAkcePoExitu", "TAkcePoEntru",
                              "TAkcePoEntruIhned"})
        EXPECT_NE(GetKruvoClass(QString::fromLatin1(jmeno)), nullptr) << jmeno;
}
