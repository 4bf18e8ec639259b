// Fixtures of the script interpreter's tests: an element class with
// published properties of the kinds a script reads and writes (its element
// reference is held as a handle, so a freed element reads as none), a tool
// with numbered properties and a text result, a small object tree in the
// world, and a runner that executes lines with errors reported into the
// result lines.
#pragma once

#include "framework/World.h"
#include "script/T_cmdln.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

class TSkriptPrvek : public TOwnerElement {
    LHP_CLASS(TSkriptPrvek, TOwnerElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FKod;
    QString FNazev;
    int32_t FCislo = 0;
    double FPlocha = 0;
    bool FPlatny = false;
    uint32_t FOdkaz = 0;  // handle of the referenced element

    TElement* GetOdkaz() const;
    void SetOdkaz(TElement* aElement);
};

// Numbered properties 0 "Prvni" and 1 "Druhy"; the result joins them with
// "|" and the output is the input.
class TZkusebniNastroj : public TResultTool {
    LHP_CLASS(TZkusebniNastroj, TResultTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPrvni;
    QString FDruhy;

    QString NumberToPropertyName(int32_t aNumber) override;
    void DoIt() override;
};

// Interpreter runs over a tree in the world: the entity "Pokus" with the
// members A1, A2, A3 (Kod k1.., Nazev n1..), the empty entity "Prazdna",
// and the entities "Dvojice1" and "Dvojice2" that both hold the element
// "Spolecny". Everything is taken out of the world again after each test.
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new world member (owned by the world until TearDown).
    template <class T>
    T* AddToWorld(const QString& name)
    {
        auto* e = new T();
        e->SetName(name);
        World->AddElement(e);
        added_.push_back(e);
        return e;
    }

    // Runs the lines in a fresh interpreter with ByDDE set; the result lines.
    QStringList Run(const QStringList& lines);
    // The last result line of Run ("<žádný>" when there is none).
    QString Last(const QStringList& lines);
    // The value of a variable of the last run ("<není>" when not declared).
    QString Var(const QString& name);
    // Writes a script file into the temporary folder; its full path.
    QString WriteScript(const QString& name, const QByteArray& bytes);

    Owned<TCommandLine> cl;
    TOwnerEntity* pokus = nullptr;
    TSkriptPrvek* a1 = nullptr;
    QTemporaryDir dir;

private:
    std::vector<TElement*> added_;
};

// Registers the fixture classes once.
void RegisterScriptTestClasses();
