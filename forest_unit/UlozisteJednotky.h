// The store of a forest unit as the compartment reading sees it: one small
// interface per store kind, through which the unit lists the compartment
// numbers, loads the first compartment, asks the end of the sequential
// reading, loads the next compartment or one by its number, and reads and
// saves the unit header.
//
// Rules the implementations keep:
// - A loaded compartment is handed back owned and not yet in the plan; the
//   unit adds it to its plan root and runs the after-load steps. Only the
//   first-compartment load puts the compartment into the plan itself (with
//   the header before it), as the stores' own first loaders do.
// - A store whose compartment loader moves a cursor (the DB98 table) answers
//   the end test from that cursor. A store without one reads on along the
//   unit's compartment list (`TUlozistePodleSeznamu`): the next compartment
//   is the list entry after the current compartment's; the end is reached
//   when there is no current compartment, the list is nil or empty, the
//   current compartment is the list's last entry or is not in the list.
//   The cursor never goes back to the first entry, so a walk always ends.
// - Listing returns false when the kind cannot list its compartments; the
//   unit then shows its message and keeps no list.
#pragma once

#include "forest_base/LesCiselTBiVCL.h"
#include "framework/TypInfo.h"

#include <QList>
#include <QString>

#include <cstdint>

class TLesniCelek;
class TOddeleni;

// A compartment number as the list keys it: right-aligned in a width of 3
// characters, blanks on the left; four digits keep their four.
QString KlicOddeleni(int32_t cislo);
// The number of a list key (blanks ignored); 0 when it is none.
int32_t CisloZKlice(const QString& klic);

class TUlozisteJednotky {
public:
    virtual ~TUlozisteJednotky() = default;

    // The numbers of the unit's compartments in any order; false when the
    // kind cannot list them.
    virtual bool CislaOddeleni(TLesniCelek& c, QList<int32_t>& cisla) = 0;
    // The header and then the first compartment, added to the plan root.
    virtual void NactiPrvniOddeleni(TLesniCelek& c) = 0;
    // No further compartment can be read sequentially.
    virtual bool KonecOddeleni(TLesniCelek& c) = 0;
    // The next compartment of the sequential reading; none when nothing is
    // loaded.
    virtual Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool GaugeVisible) = 0;
    // The compartment of that number; none when the store has none.
    virtual Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) = 0;
    // The unit header into the plan root / from it into the store.
    virtual void NactiHlavicku(TLesniCelek& c) = 0;
    virtual void UlozHlavicku(TLesniCelek& c) = 0;
};

// A store without a sequential loader: reads on along the unit's list.
class TUlozistePodleSeznamu : public TUlozisteJednotky {
public:
    bool KonecOddeleni(TLesniCelek& c) override;
    Owned<TOddeleni> NactiDalsiOddeleni(TLesniCelek& c, bool GaugeVisible) override;

protected:
    // The list entry after the current compartment's; empty at the end.
    static QString DalsiKlic(TLesniCelek& c);
};

// The store of a data kind that has one here (the two Paradox layouts,
// SQLite, LHP 160, the server kinds and the exchange-standard sets); none
// for the other kinds.
TUlozisteJednotky* UlozisteDleTypu(TTypDatLHP typ);
