// A record class for condition tests: one published property of every kind
// a condition may read, a descendant, and text answers for names it does not
// publish (as a record view computes values), plus the evaluation helpers.
#pragma once

#include "framework/E_Class.h"
#include "script/creacond.h"

#include <QMap>

enum TDruhPorostu : uint8_t { dpLes, dpHolina };
inline constexpr const char* TDruhPorostuNames[] = {"dpLes", "dpHolina"};
inline constexpr TTypeInfo TypeInfo_TDruhPorostu = EnumTypeInfo("TDruhPorostu", TDruhPorostuNames);

class TTestZaznam : public TOwnerEntity {
    LHP_CLASS(TTestZaznam, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FCislo = 0;
    uint8_t FBajt = 0;
    bool FPlatny = false;
    TDruhPorostu FDruh = dpLes;
    double FPlocha = 0;
    QString FNazev;
    QChar FZnak;
    int64_t FVelke = 0;
    TElement* FRodic = nullptr;
    QString FOdkazText;
    QMap<QString, QString> FOdpovedi;  // text answers for unpublished names (upper-cased)

    QString GetPropertyStringByName(const QString& AName) override;
};

class TTestPotomek : public TTestZaznam {
    LHP_CLASS(TTestPotomek, TTestZaznam)
};

// The value of an expression evaluated on a record: whether there is one,
// its type and its text (floats in the shortest form, "g" 15 digits).
struct Hodnota {
    bool ma = false;
    TType typ = _Other;
    QString text;
};
TOperator* Parse(const QString& expression, TEntity* vars = nullptr);
Hodnota Evaluate(const QString& expression, TElement* record = nullptr, TEntity* vars = nullptr);
