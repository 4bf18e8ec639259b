// Published properties driven through their text form: every creatable
// class of the registry is made, a text is written into each of its
// published properties and every property is read back as text. A text that
// does not fit a property is answered with the program's own error, which is
// the expected outcome and is passed over property by property.
#pragma once

#include "framework/E_Class.h"

#include <functional>
#include <vector>

namespace lhp::fuzz {

// The registered element classes that can be constructed, in registry order.
std::vector<const TClass*> CreatableClasses();

// Writes `textFor(n)` into the n-th published property written (counting
// over the calls of one object), then reads every property back.
void WriteAndReadEveryProperty(TObject* obj, const std::function<QString(int)>& textFor);

}  // namespace lhp::fuzz
