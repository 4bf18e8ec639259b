// The tables by which the record view finds its actions and checks by
// name, for the files that hold them: LHCPrezCeleAkce.cpp (fill-ins,
// normalisations, rows, cursor moves and switches), LHCPrezCeleNavrhy.cpp
// (proposals and recomputations) and LHCPrezCeleKontroly.cpp (checks,
// messages and questions). Only the view's own files include it.
#pragma once

#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"

#include <span>

namespace lhp::pohled {

// One run of an action: the view, its bound unit (never none) and the value
// assigned, which only `ZpusobVyplneniPovinnehoMZD` looks at.
struct TVolaniAkce {
    TLHCPrezCele& pohled;
    TLHC* lhc;
    int32_t hodnota;
};

struct TAkcePohledu {
    const char* jmeno;
    void (*pravidlo)(const TVolaniAkce&);
};

struct TKontrolaPohledu {
    const char* jmeno;
    int32_t (*pravidlo)(TLHCPrezCele& pohled, TLHC* lhc);
};

std::span<const TAkcePohledu> AkceNavrhu();
std::span<const TAkcePohledu> AkceHlaseni();
std::span<const TKontrolaPohledu> KontrolyPohledu();

// Another action of the view, run as the cursor rules run it: by name.
void SpustAkci(TLHCPrezCele& pohled, const char* jmeno);

// The shared question form with "Ano" and "Ne" only and an empty third
// line; "Ne" has the focus unless `anoVPopredi`. Asked anew every time.
QuestionAnswer ZeptejSe(const QString& titulek, const QString& radek1, const QString& radek2,
                        bool anoVPopredi = false);

// A field entered by hand: its mark is aqua ("blue").
inline bool JeZadanoRucne(TObecnyLesniPrvek* prvek, const char* pole)
{
    return BarvaNaKod(prvek->GetBarva(QLatin1String(pole))) == BarvaNaKod(BarvaModra);
}

}  // namespace lhp::pohled
