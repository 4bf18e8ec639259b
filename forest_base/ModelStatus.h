// How a growth or yield routine came to its value, and the helpers through
// which the formulas look up their constants and evaluate without raising.
#pragma once

#include "forest_base/GrowthModelCoefficients.h"

#include <cstdint>

enum class StavVypoctu : uint8_t {
    Spocteno,    // the value follows from the formula and its rules
    BezModelu,   // the species has no published constants for it; the value is 0
    BezHodnoty,  // the formula is undefined for these inputs (a zero divisor,
                 // the logarithm of a non-positive number, a negative base to a
                 // fractional power, an overflow); the value is 0
};

namespace lhp::growthmodels {

// The row of a growth index and model when all its constants are known,
// otherwise null.
const RadekModelu* KonstantyModelu(int indexRustu, Model model);

// Evaluates one formula; each step that would raise a floating-point error
// answers 0 and marks the whole evaluation as without value.
class Vypocet {
public:
    double Mocnina(double zaklad, double exponent);  // the power routine of the formulas
    double Ln(double x);
    double Log10(double x);
    double Exp(double x);
    double Podil(double citatel, double jmenovatel);
    // x itself, or 0 with the mark when x is not finite.
    double Konecne(double x);
    bool BezHodnoty() const { return selhal_; }

private:
    double Selhani();
    bool selhal_ = false;
};

}  // namespace lhp::growthmodels
