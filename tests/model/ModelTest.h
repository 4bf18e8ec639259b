// The base of every plan-model test: the model's session state at its
// start-up values before each test and again after it; and small helpers.
#pragma once

#include <gtest/gtest.h>

#include "forest_base/ELesObec.h"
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
