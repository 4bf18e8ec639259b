// Small tools for the tool, recursor and world tests: one that answers a fixed
// element, one that answers its Input's first element, and one that records
// every Input it is run on.
#pragma once

#include "framework/Tools.h"

// Output := Cil.
class TPevnyVystup : public TTool {
    LHP_CLASS(TPevnyVystup, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TElement* FCil = nullptr;
    int32_t FCislo = 0;
    QString FPopis;
    void DoIt() override;
};

// Output := the first element of the Input entity, none otherwise.
class TPrvniPrvek : public TTool {
    LHP_CLASS(TPrvniPrvek, TTool)
public:
    void DoIt() override;
};

// Records the name of every Input; Output := Input.
class TZapisovac : public TTool {
    LHP_CLASS(TZapisovac, TTool)
public:
    QStringList FVidene;
    void DoIt() override;
};

// Registers the sample tools once.
void RegisterSampleTools();
