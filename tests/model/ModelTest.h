// The base of every plan-model test: the model's session state at its
// start-up values before each test and again after it; and small helpers.
#pragma once

#include <gtest/gtest.h>

#include "forest_base/ELesObec.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"

class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
};

// The names of an entity's elements, in order.
inline QStringList Jmena(TEntity* m)
{
    QStringList jmena;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        jmena << m->Get(i)->GetName();
    return jmena;
}

// A reference that answers whether the element still lives.
inline TSlabyOdkaz Odkaz(TElement* e)
{
    TSlabyOdkaz o;
    o.Nastav(e);
    return o;
}

// Marks every element of the subtree as loaded from a store, so that a
// deletion moves it into a twin set instead of freeing it.
inline void JakoNactene(TEntity* e)
{
    if (auto* prvek = dynamic_cast<TLesniPrvek*>(e)) {
        prvek->SetPuvodni_oznaceni(QStringLiteral("ulozeno"));
        prvek->SetRId(100);
    }
    for (int32_t i = 0; i < e->GetCount(); ++i)
        if (auto* d = dynamic_cast<TEntity*>(e->Get(i)))
            JakoNactene(d);
}

// A floating-point property read and written by name, without a trip
// through its text.
inline const PropertyDescriptor* VlastnostFloat(TObject* o, const QString& jmeno)
{
    for (const PropertyDescriptor* d : o->ClassType()->Properties())
        if (d->Name.compare(jmeno, Qt::CaseInsensitive) == 0 && d->Kind() == tkFloat)
            return d;
    throw Exception(QStringLiteral("Žádná vlastnost ") + jmeno);
}
inline double CtiFloat(TObject* o, const QString& jmeno)
{
    const PropertyDescriptor* d = VlastnostFloat(o, jmeno);
    if (!d->GetFloat)
        throw Exception(QStringLiteral("Nečitelná vlastnost ") + jmeno);
    return static_cast<double>(d->GetFloat(o, d->Index));
}
inline void PisFloat(TObject* o, const QString& jmeno, double hodnota)
{
    const PropertyDescriptor* d = VlastnostFloat(o, jmeno);
    if (!d->SetFloat)
        throw Exception(QStringLiteral("Nezapisovatelná vlastnost ") + jmeno);
    d->SetFloat(o, d->Index, hodnota);
}
