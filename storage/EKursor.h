// Cursor rules for data entry: where the cursor goes after Enter in a field,
// and which actions run when a field is entered, confirmed or left.
//
// Rules the callers rely on:
// - A field is named by its key: the control's name, "#", and the field's
//   property name (for a grid, its name and the property of the column).
// - The rule set is the element "PohybKurzoru" in the world's object model;
//   its children are groups named by keys, and a group's children are its
//   rules, in order. No routine here creates or caches the rules: each call
//   reads them afresh.
// - Conditions and actions need the forest unit, found in the object model
//   as "TLesniCelek" (its plan root through the published "LHC"). Without
//   the world, the rule set, the group or the unit, `DalsiKontrola` answers
//   "PohybKurzoru=nil" and the action runners run nothing.
// - A jump rule's `Podminka` is the condition, "::" and the direction; a
//   rule without "::" has no direction. Pass 0 follows the leading "NAPRED"
//   rules of the group, pass 1 the leading rules of any other direction.
//   A condition that cannot be evaluated ends the walk with a message and
//   leaves the answer as it was.
// - An action rule's action is its element name with trailing "%" removed
//   (so one group may hold the same action several times); every rule of
//   the runner's class whose condition holds runs, in order; an error of a
//   condition or an action goes to the caller.
// - Each condition and each action works on a new record view.
#pragma once

#include "framework/Elements.h"

#include <QString>

#include <vector>

// The entity class of the rule set and of its groups.
class TPohybKurzoru : public TOwnerEntity {
    LHP_CLASS(TPohybKurzoru, TOwnerEntity)
};

// A jump rule: `Podminka` is the condition, "::" and the direction; the
// first child of class TOkynkoTlacitko names the target.
class TPodminkaSkoku : public TOwnerEntity {
    LHP_CLASS(TPodminkaSkoku, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FPodminka;
    QString GetPodminka() { return FPodminka; }
    void SetPodminka(const QString& v) { FPodminka = v; }
};

// Action rules: `Podminka` is a condition alone, the element name the action.
class TAkcePoEntru : public TPodminkaSkoku {
    LHP_CLASS(TAkcePoEntru, TPodminkaSkoku)
};
class TAkcePoEntruIhned : public TPodminkaSkoku {
    LHP_CLASS(TAkcePoEntruIhned, TPodminkaSkoku)
};
class TAkcePoExitu : public TPodminkaSkoku {
    LHP_CLASS(TAkcePoExitu, TPodminkaSkoku)
};

// Names a target control by its element name: a key, or a control name.
class TOkynkoTlacitko : public TOwnerEntity {
    LHP_CLASS(TOkynkoTlacitko, TOwnerEntity)
};

// The answer of DalsiKontrola when there are no rules for the key.
inline const QString kBezPravidelKurzoru = QStringLiteral("PohybKurzoru=nil");

// Whether the condition holds on the record under the unit's cursor; "VZDY"
// (upper-cased, blanks removed) always holds. A text that cannot be parsed
// raises the parser's error.
bool PlatiPodminka(const QString& podminka);
// Sets the record view's Boolean action property named by the text (less
// its trailing "%") to true.
void ProvedAkci(const QString& akce);

// The key of the control to go to after Enter in the field of `klic`.
void DalsiKontrola(const QString& klic, int32_t pruchod, QString& cil);

// Runs every action of the key's group of the runner's class whose condition
// holds; `provedeno` tells whether one ran.
void ProvedAkcePoEntru(const QString& klic, bool& provedeno);
void ProvedAkcePoEntruIhned(const QString& klic, bool& provedeno);
void ProvedAkcePoExitu(const QString& klic, bool& provedeno);

// A component of a form as the cursor rules move the focus to it.
class TKomponentaFormulare {
public:
    virtual ~TKomponentaFormulare() = default;
    virtual QString Jmeno() const = 0;
    // A control that can take the focus (a label cannot).
    virtual bool JeOkenni() const = 0;
    // Makes the control visible and the form's active control; an element
    // grid also selects the row of its set's current element and the column
    // of the property; a combo box drops its list down when asked.
    virtual void Nastav(const QString& property, bool rozbalit) = 0;
};

// The components of a form, in the form's order.
class TFormularKurzoru {
public:
    virtual ~TFormularKurzoru() = default;
    virtual std::vector<TKomponentaFormulare*> Komponenty() = 0;
};

// Moves the focus to the control of the target key, then shows the time
// since the stopwatch started.
void NastavKontrolu(TFormularKurzoru& formular, const QString& cil, bool rozbalit);

// Registers the rule classes, in their start-up order.
void RegisterEKursorClasses();
