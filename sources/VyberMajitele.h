// The owners of a loaded compartment: gathering them into an owners set, the
// stand's owner taken over from its non-stocked land, and a compartment cut
// down to one owner's parts.
//
// Rules the callers rely on:
// - The gatherer keeps one owner row per (MAJ_DRUH, MAJ_KOD), the texts
//   compared trimmed, named kind + "-" + code, and under it one stand row
//   per stand part, named compartment-DIL-POR. A stand already gathered for
//   the owner (kind, code, compartment, sub-compartment and stand equal) is
//   not gathered again.
// - Without `NacitatPoSkupinach1` every part of the stand (stand groups,
//   non-stocked rows, other-land rows) gets a row marked `JeCely` with the
//   list of all parts in `PSKVsechny`; with it only the stand groups do.
// - The owners set outlives the gatherer; the gatherer does not own it.
// - The filter removes in place, releasing what it removes: parts whose
//   transformed owner differs, stands left without parts and
//   sub-compartments left without stands.
#pragma once

#include "framework/Recursors.h"

#include <QString>
#include <cstdint>

class TmajetkyMN;
class TOddeleni;

// Collects the owners of the stands of the walked compartment.
class TVyberMajiteleOr : public TRecursor {
    LHP_CLASS(TVyberMajiteleOr, TRecursor)
public:
    bool FNacitatPoSkupinach1 = false;
    TmajetkyMN* FMajetkyMN = nullptr;  // not owned

    bool GetNacitatPoSkupinach1() const { return FNacitatPoSkupinach1; }
    void SetNacitatPoSkupinach1(bool v) { FNacitatPoSkupinach1 = v; }
    TmajetkyMN* GetMajetkyMN() const { return FMajetkyMN; }
    void SetMajetkyMN(TmajetkyMN* v) { FMajetkyMN = v; }

    bool QGoInside(TElement*) override { return true; }
    bool QBefore(TElement*) override { return true; }
    void Process(TElement* Element) override;
};

// Gives a stand without stand groups the owner of its first non-stocked row.
class TPresunMajiteleZBezlesiDoPorostu : public TRecursor {
    LHP_CLASS(TPresunMajiteleZBezlesiDoPorostu, TRecursor)
public:
    bool FBylaProvedenaZmenaMajitele = false;

    bool GetBylaProvedenaZmenaMajitele() const { return FBylaProvedenaZmenaMajitele; }

    bool QGoInside(TElement*) override { return true; }
    bool QBefore(TElement*) override { return true; }
    void Process(TElement* Element) override;
};

// Removes from the compartment every stand group, non-stocked and
// other-land row whose transformed owner is not the given one (codes
// compared without blanks), then the stands and sub-compartments left empty.
void PonechJenMajitele(int32_t MAJ_DRUHtransf, const QString& MAJ_KODtransf, TOddeleni* oddeleni);

void RegisterVyberMajiteleClasses();
