// The cursor rules: rule classes, conditions and actions on the record view,
// the jump walk, the action runners and moving the focus.
#include "storage/EKursor.h"

#include "framework/E_Class.h"
#include "framework/TextRoutines.h"
#include "framework/World.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "script/creacond.h"
#include "storage/U_Zobraz.h"

// Publishes `Podminka` through the getter and setter, so a rule's condition text is read and
// stored through the property table. The three action classes derive from this class and get the
// property with it.
void TPodminkaSkoku::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TPodminkaSkoku;
    p.Add("Podminka", TypeInfos::String).Read<&P::GetPodminka>().Write<&P::SetPodminka>();
}

// Each rule class is registered under the unit "EKursor". Only `TPodminkaSkoku` declares
// properties.
LHP_IMPLEMENT_CLASS(TPohybKurzoru, TOwnerEntity, "EKursor", nullptr)
LHP_IMPLEMENT_CLASS(TPodminkaSkoku, TOwnerEntity, "EKursor", &TPodminkaSkoku::DeclareProperties)
LHP_IMPLEMENT_CLASS(TAkcePoEntru, TPodminkaSkoku, "EKursor", nullptr)
LHP_IMPLEMENT_CLASS(TAkcePoEntruIhned, TPodminkaSkoku, "EKursor", nullptr)
LHP_IMPLEMENT_CLASS(TAkcePoExitu, TPodminkaSkoku, "EKursor", nullptr)
LHP_IMPLEMENT_CLASS(TOkynkoTlacitko, TOwnerEntity, "EKursor", nullptr)

namespace {

TElement* VModeluObjektu(const QString& jmeno)
{
    // Without the world there is no object model to search, so every lookup that starts here gives
    // null.
    if (!World)
        return nullptr;
    return World->GetObjectModel()->FindElementName(jmeno);
}

// The plan root of the forest unit in the object model; none without one.
TLHC* LHCJednotky()
{
    TElement* celek = VModeluObjektu(QStringLiteral("TLesniCelek"));
    // Null when the unit element is missing or its `LHC` property is not a `TLHC`.
    return celek ? dynamic_cast<TLHC*>(PropertyElementOf(celek, QStringLiteral("LHC"))) : nullptr;
}

// A new record view bound to the unit's plan root.
Owned<TLHCPrezCele> NovyPohled()
{
    // Each call makes a separate view. `FLHCpc` stays null when the unit has no plan root.
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    pohled->FLHCpc = LHCJednotky();
    return pohled;
}

// The key's group of rules; none without the unit, the rule set or the group.
TEntity* SkupinaPravidel(const QString& klic)
{
    // The plan root is checked before the rule set, so without a unit no rules are read at all.
    if (!LHCJednotky())
        return nullptr;
    auto* pravidla = dynamic_cast<TEntity*>(VModeluObjektu(QStringLiteral("PohybKurzoru")));
    if (!pravidla)
        return nullptr;
    return dynamic_cast<TEntity*>(pravidla->FindElementName(klic));
}

bool JeAkce(TElement* e)
{
    // Action classes derive from `TPodminkaSkoku`, so the jump walk needs this test to keep them
    // out of its rule list.
    return dynamic_cast<TAkcePoEntru*>(e) || dynamic_cast<TAkcePoEntruIhned*>(e) || dynamic_cast<TAkcePoExitu*>(e);
}

QString BezKoncovychProcent(QString text)
{
    // Removes every trailing percent sign, e.g. "A%%" becomes "A".
    while (text.endsWith(QLatin1Char('%')))
        text.chop(1);
    return text;
}

template <class TAkce>
void ProvedAkceTridy(const QString& klic, bool& provedeno)
{
    // Cleared before the lookup, so a missing group reports that nothing ran.
    provedeno = false;
    TEntity* skupina = SkupinaPravidel(klic);
    if (!skupina)
        return;
    for (int32_t i = 0; i < skupina->GetCount(); ++i) {
        TElement* e = skupina->Get(i);
        auto* akce = dynamic_cast<TAkce*>(e);
        // Children of other classes and rules whose condition fails are skipped. A parser or
        // action error leaves the loop and reaches the caller, and the actions that already ran
        // stay done.
        if (!akce || !PlatiPodminka(akce->FPodminka))
            continue;
        ProvedAkci(akce->GetName());
        provedeno = true;
    }
}

}  // namespace

bool PlatiPodminka(const QString& podminka)
{
    // Blanks are removed first, so " v z d y " matches without calling the parser.
    if (OdstranMezery(podminka).toUpper() == QLatin1String("VZDY"))
        return true;
    // The parsed tree and the view are both owned here and freed on return.
    Owned<TElement> strom(CreateCondition(podminka));
    Owned<TLHCPrezCele> pohled = NovyPohled();
    return ConditionHolds(pohled.get(), strom.get());
}

void ProvedAkci(const QString& akce)
{
    Owned<TLHCPrezCele> pohled = NovyPohled();
    // Example: the text "A%" sets the Boolean property "A" of the new view to true.
    pohled->SetPropertyBooleanByName(BezKoncovychProcent(akce), true);
}

void DalsiKontrola(const QString& klic, int32_t pruchod, QString& cil)
{
    // When there is no group, the answer tells the caller that there are no rules for the key.
    TEntity* skupina = SkupinaPravidel(klic);
    if (!skupina) {
        cil = kBezPravidelKurzoru;
        return;
    }
    // If every rule is skipped or fails its condition, the loop ends and `cil` keeps the value the
    // caller passed in.
    for (int32_t i = 0; i < skupina->GetCount(); ++i) {
        auto* pravidlo = dynamic_cast<TPodminkaSkoku*>(skupina->Get(i));
        if (!pravidlo || JeAkce(pravidlo))
            continue;
        QString podminka;
        QString smer;
        // The text is split at the first "::". For "X>0 :: napred" the condition is "X>0 " and the
        // direction is "NAPRED". A text without "::" has an empty direction, so it is not
        // "NAPRED".
        const int32_t oddel = pravidlo->FPodminka.indexOf(QStringLiteral("::"));
        if (oddel < 0) {
            podminka = pravidlo->FPodminka;
        } else {
            podminka = pravidlo->FPodminka.left(oddel);
            smer = OdstranMezery(pravidlo->FPodminka.mid(oddel + 2)).toUpper();
        }
        const bool napred = smer == QLatin1String("NAPRED");
        // The first rule whose direction does not suit the pass ends the walk with an empty
        // answer. Pass 0 therefore sees only the leading "NAPRED" rules, and pass 1 only the
        // leading rules of other directions.
        if ((pruchod == 0 && !napred) || (pruchod == 1 && napred)) {
            cil.clear();
            return;
        }
        bool plati = false;
        try {
            plati = PlatiPodminka(podminka);
        } catch (const std::exception&) {
            lhp::UI().ShowMessage(QString::fromUtf8("Nedokážu vyhodnotit podminku \"") + podminka +
                                  QStringLiteral("\"."));
            return;
        }
        if (plati) {
            // The name of the first `TOkynkoTlacitko` child is the target. A rule without such a
            // child answers empty text.
            auto* tlacitko = dynamic_cast<TOkynkoTlacitko*>(pravidlo->FindElementClass(TOkynkoTlacitko::StaticClass()));
            cil = tlacitko ? tlacitko->GetName() : QString();
            return;
        }
    }
}

void ProvedAkcePoEntru(const QString& klic, bool& provedeno)
{
    // The three runners differ only in the rule class they select.
    ProvedAkceTridy<TAkcePoEntru>(klic, provedeno);
}

void ProvedAkcePoEntruIhned(const QString& klic, bool& provedeno)
{
    ProvedAkceTridy<TAkcePoEntruIhned>(klic, provedeno);
}

void ProvedAkcePoExitu(const QString& klic, bool& provedeno)
{
    ProvedAkceTridy<TAkcePoExitu>(klic, provedeno);
}

void NastavKontrolu(TFormularKurzoru& formular, const QString& cil, bool rozbalit)
{
    QString jmeno;
    QString property;
    // The target splits at "#" into a control name and a property, e.g. "EDIT1#VEK". The name is
    // compared without regard to case.
    RozdelText(cil, QStringLiteral("#"), jmeno, property);
    jmeno = jmeno.toUpper();
    TKomponentaFormulare* nalezena = nullptr;
    // The first matching component that can take the focus wins. A matching component that cannot
    // take the focus gets a message when the name is not empty, and the search goes on.
    for (TKomponentaFormulare* k : formular.Komponenty()) {
        if (k->Jmeno().toUpper() != jmeno)
            continue;
        if (k->JeOkenni()) {
            nalezena = k;
            break;
        }
        if (!jmeno.isEmpty())
            lhp::UI().ShowMessage(QString::fromUtf8("Nastavovaná kontrola \"") + jmeno +
                                  QStringLiteral("\" neni typu TWinControl"));
    }
    // When no component matches, the focus stays where it was, but the elapsed time is still
    // shown.
    if (nalezena)
        nalezena->Nastav(property, rozbalit);
    ZobrazUplynulyCas();
}

void RegisterEKursorClasses()
{
    // The classes are registered in this order.
    RegisterKruvoClass(TOkynkoTlacitko::StaticClass());
    RegisterKruvoClass(TPodminkaSkoku::StaticClass());
    RegisterKruvoClass(TPohybKurzoru::StaticClass());
    RegisterKruvoClass(TAkcePoExitu::StaticClass());
    RegisterKruvoClass(TAkcePoEntru::StaticClass());
    RegisterKruvoClass(TAkcePoEntruIhned::StaticClass());
}
