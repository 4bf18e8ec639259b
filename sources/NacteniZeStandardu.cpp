// Filling code-list and owner sets from exchange-standard files.
#include "sources/NacteniZeStandardu.h"

#include "sources/PrenasecZeStandardu.h"

#include "forest_base/ELesObec.h"
#include "forest_base/Majetky.h"
#include "framework/LetterRoutines.h"
#include "framework/ValueLists.h"

namespace {

// The reader's loop shared by both routines: while not at the end, read a
// line; the read that reaches the end adds nothing.
template <class Prenasec>
void PrenesRadky(Prenasec& prenasec, TLesniMnozina* mnozina, const QString& priponaProperty)
{
    while (!prenasec.Konec()) {
        prenasec.NactiRadek();
        if (prenasec.Konec())
            break;
        const QString jmeno = QString::number(prenasec.CisloNactenehoRadku);
        mnozina->SetNovyPrvekVzdy(jmeno);
        TElement* prvek = mnozina->GetAktualniPrvek();
        if (!prvek)
            continue;
        // The set puts its prefix before the name it is given; the line
        // number alone names the element.
        if (prvek->GetName() != jmeno)
            prvek->SetName(jmeno);
        TStringListElement* nosic = prenasec.NosicHlavicka();
        const int32_t n = nosic->GetCount();
        for (int32_t i = 0; i < n; ++i) {
            const QString properta = nosic->GetNameAtIndex(i) + priponaProperty;
            if (prvek->HasPropertyByName(properta))
                prvek->SetPropertyStringByName(properta, PrevedZ852(nosic->GetString(i)));
        }
    }
}

}  // namespace

void NactiCiselnikZeStandardu(const QString& soubor, TLesniMnozina* mnozina)
{
    if (!mnozina)
        return;
    Owned<TPrenasecZeStandarduCiselnik> prenasec(TPrenasecZeStandarduCiselnik::Create(soubor));
    PrenesRadky(*prenasec, mnozina, QString());
}

void NactiMajetkyZeStandardu(const QString& soubor, TmajetkyMN* majetky)
{
    if (!majetky)
        return;
    Owned<TPrenasecZeStandarduData> prenasec(TPrenasecZeStandarduData::Create(soubor));
    PrenesRadky(*prenasec, majetky, QStringLiteral("_C"));
}
