// The walk that the whole-compartment operations share.
//
// - The levels go in this order: sub-compartments; within each its stands;
//   within each stand its stand groups; within each group its storeys;
//   within each storey its species rows (or its afforestation rows). The
//   operations that also touch a stand's non-stocked, other-land and
//   other-area rows take them after the stand's groups, in that order.
// - Every set is walked by index from the first element to the last. Its
//   size is read once when its walk starts, and the set is asked for its
//   element anew at every step: an element added during the walk is not
//   visited. An index the set no longer reaches ends that set's walk.
// - A walk that deletes (`ProKazdyNeboZnic`) reads the size at every step
//   and moves past an element only when it is kept. A deleted element is
//   destroyed and leaves its set; it never goes into the twin set of
//   deleted children, and the store keeps its row.
// - The walks mark nothing edited; what an operation marks is its own
//   business.
#pragma once

#include "model/E_LesOdd.h"

#include <utility>

// Calls `f` on each element of class T of the set, by index.
template <class T, class F>
void ProKazdyPrvek(TLesniMnozina* mn, F&& f)
{
    if (!mn)
        return;
    const int32_t pocet = mn->GetCount();
    for (int32_t i = 0; i < pocet && i < mn->GetCount(); ++i)
        if (auto* e = dynamic_cast<T*>(mn->Get(i)))
            f(e);
}

// Walks the set, destroying each element for which `znicit` answers true.
template <class T, class F>
void ProKazdyNeboZnic(TLesniMnozina* mn, F&& znicit)
{
    if (!mn)
        return;
    int32_t i = 0;
    while (i < mn->GetCount()) {
        TElement* e = mn->Get(i);
        auto* t = dynamic_cast<T*>(e);
        if (t && znicit(t))
            mn->FreeElement(e);
        else
            ++i;
    }
}

template <class F>
void ProKazdyDilec(TOddeleni* odd, F&& f)
{
    ProKazdyPrvek<TDilec>(odd->GetDilecMN(), f);
}

template <class F>
void ProKazdyPorost(TOddeleni* odd, F&& f)
{
    ProKazdyDilec(odd, [&](TDilec* d) { ProKazdyPrvek<TPorost>(d->GetPorostMN(), f); });
}

template <class F>
void ProKazdouSkupinu(TOddeleni* odd, F&& f)
{
    ProKazdyPorost(odd, [&](TPorost* p) { ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), f); });
}

template <class F>
void ProKazdouEtaz(TOddeleni* odd, F&& f)
{
    ProKazdouSkupinu(odd, [&](TPorostniSkupina* s) { ProKazdyPrvek<TEtaz>(s->GetEtazMN(), f); });
}

template <class F>
void ProKazdouDrevinu(TOddeleni* odd, F&& f)
{
    ProKazdouEtaz(odd, [&](TEtaz* e) { ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), f); });
}

template <class F>
void ProKazdeZalesneni(TOddeleni* odd, F&& f)
{
    ProKazdouEtaz(odd, [&](TEtaz* e) { ProKazdyPrvek<TZalesneni>(e->GetZalesneniMN(), f); });
}

// The stand's groups, then its non-stocked rows, then its other-land rows.
template <class F>
void ProSkupinyBezlesiJinePozemky(TPorost* p, F&& f)
{
    ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetPorostniSkupinaMN(), f);
    ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetBezlesiMN(), f);
    ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetJinyPozemekMN(), f);
}
