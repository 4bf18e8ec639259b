// Small store descriptions and the ways into a loaded compartment shared by
// the compartment-loading tests of both stores.
#pragma once

#include "model/E_LesOdd.h"
#include "tests/fixtures/store/StoreFixture.h"

#include <QVariantMap>

#include <vector>

namespace lhp::test {

inline fixtures::PlanRow Radek(const char* tabulka, QVariantMap hodnoty, std::vector<fixtures::PlanRow> deti = {})
{
    return {QLatin1String(tabulka), std::move(hodnoty), std::move(deti)};
}

// One compartment with one stand whose rows below are given.
inline fixtures::StoreDescription JedenPorost(std::vector<fixtures::PlanRow> podPorostem, QVariantMap porost = {})
{
    using namespace lhp::fixtures;
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", std::move(podPorostem), std::move(porost))})})};
    return d;
}

// One stand with one stand group "1a" holding one storey "1".
inline fixtures::StoreDescription JednaEtaz(std::vector<fixtures::PlanRow> podEtazi, QVariantMap etaz = {},
                                            QVariantMap skupina = {})
{
    using namespace lhp::fixtures;
    return JedenPorost({Skupina("1a", {Etaz("1", std::move(podEtazi), std::move(etaz))}, std::move(skupina))});
}

inline TPorost* Porost1(TOddeleni* odd)
{
    return odd->GetIDilec(0)->GetIPorost(0);
}

inline TEtaz* Etaz1(TOddeleni* odd)
{
    return dynamic_cast<TEtaz*>(Porost1(odd)->GetIPorostniSkupina(0)->GetEtazMN()->Get(0));
}

}  // namespace lhp::test
