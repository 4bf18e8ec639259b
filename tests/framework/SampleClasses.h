// Small element classes for the framework tests: one property of every kind
// the system uses, a descendant that redeclares and adds properties, and a
// class that is not an element.
#pragma once

#include "framework/E_Class.h"

enum TBarva : uint8_t { bCervena, bZelena, bModra };
inline constexpr const char* TBarvaNames[] = {"bCervena", "bZelena", "bModra"};
inline constexpr TTypeInfo TypeInfo_TBarva = EnumTypeInfo("TBarva", TBarvaNames);
inline constexpr TTypeInfo TypeInfo_TBarvy = SetTypeInfo("TBarvy", TypeInfo_TBarva);

// Not an element: a plain object with published properties.
class TCizi : public TObject {
    LHP_CLASS(TCizi, TObject)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FHodnota = 3;
};

class TVzorek : public TOwnerEntity {
    LHP_CLASS(TVzorek, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FCele = 0;
    uint8_t FBajt = 0;
    bool FPravda = false;
    TBarva FBarva = bCervena;
    uint32_t FBarvy = 0;
    double FCislo = 0;
    double FDatum = 0;
    QString FText;
    QChar FZnak;
    uint8_t FAnsiZnak = 0;
    int64_t FVelke = 0;
    TElement* FOdkaz = nullptr;
    TCizi* FCizi = nullptr;
    int32_t FJenCteni = 7;
    int32_t FZapsano = 0;
    bool FUlozit = false;
    int32_t FUlozene = 0;
    int32_t FPole[3] = {0, 0, 0};

    int32_t GetJenCteni() { return FJenCteni; }
    void SetJenZapis(int32_t v) { FZapsano = v; }
    int32_t GetPole(int32_t i) { return FPole[i]; }
    void SetPole(int32_t i, int32_t v) { FPole[i] = v; }
};

// Redeclares Cele with a default and adds Nova after its ancestors' properties.
class TPotomek : public TVzorek {
    LHP_CLASS(TPotomek, TVzorek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FNova = 0;
};

// A stored class-typed property whose class is not an element class.
class TSCizim : public TOwnerEntity {
    LHP_CLASS(TSCizim, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TCizi* FCizi = nullptr;
};

// Empty classes named as the registry tests need them.
class TA : public TOwnerEntity {
    LHP_CLASS(TA, TOwnerEntity)
};
class TB : public TOwnerEntity {
    LHP_CLASS(TB, TOwnerEntity)
};
class TC : public TOwnerEntity {
    LHP_CLASS(TC, TOwnerEntity)
};

// Registers the sample classes that the object-file tests write and read
// (ObjectFileTest.cpp); the test main does, at start-up.
void RegisterObjectFileTestClasses();
