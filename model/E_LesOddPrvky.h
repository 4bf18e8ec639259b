// Walks over the children of a plan set inside the model's own files: the
// elements of one class in set order, taken once so that a walk that
// changes the set does not skip or repeat an element.
#pragma once

#include "framework/Elements.h"

#include <vector>

template <class T>
std::vector<T*> PrvkySady(TEntity* mn)
{
    std::vector<T*> r;
    if (!mn)
        return r;
    const int32_t pocet = mn->GetCount();
    r.reserve(size_t(pocet));
    for (int32_t i = 0; i < pocet; ++i)
        if (auto* p = dynamic_cast<T*>(mn->Get(i)))
            r.push_back(p);
    return r;
}
