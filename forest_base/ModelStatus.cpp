/*
 * Looks up growth-model constant rows and evaluates formula steps without raising: each Vypocet
 * helper passes a finite result through Konecne or answers 0 through Selhani, which sets a mark
 * that nothing resets, so one object serves one formula evaluation.
 */
#include "forest_base/ModelStatus.h"

#include "framework/NumberRoutines.h"
#include "platform/Exception.h"

#include <cmath>

namespace lhp::growthmodels {

const RadekModelu* KonstantyModelu(int indexRustu, Model model)
{
    for (const auto& r : kKonstantyModelu) {
        if (r.indexRustu != indexRustu || r.model != model)
            continue;
        // The first row matching index and model decides: a NaN among its first pocet constants
        // gives null, without looking at later rows.
        for (int i = 0; i < r.pocet; ++i)
            if (std::isnan(r.c[i]))
                return nullptr;
        return &r;
    }
    return nullptr;
}

double Vypocet::Selhani()
{
    selhal_ = true;
    return 0;
}

double Vypocet::Mocnina(double zaklad, double exponent)
{
    try {
        return Konecne(::Mocnina(zaklad, exponent));
    } catch (const EMathError&) {  // a negative base to a fractional power, an overflow
        return Selhani();
    }
}

double Vypocet::Ln(double x)
{
    return x > 0 ? Konecne(std::log(x)) : Selhani();
}

double Vypocet::Log10(double x)
{
    return x > 0 ? Konecne(std::log10(x)) : Selhani();
}

double Vypocet::Exp(double x)
{
    return Konecne(std::exp(x));
}

double Vypocet::Podil(double citatel, double jmenovatel)
{
    return jmenovatel != 0 ? Konecne(citatel / jmenovatel) : Selhani();
}

double Vypocet::Konecne(double x)
{
    return std::isfinite(x) ? x : Selhani();
}

}  // namespace lhp::growthmodels
