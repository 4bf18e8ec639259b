// The national-park framework rules: reading the rule table, finding the
// fitting row and the presence marks of the main species.
#include "forest_base/VelanRSH.h"

#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Dataset.h"

namespace {

// The rule table's texts hold three characters at most.
QString KratkyText(const QString& s)
{
    return s.left(3);
}

// Two species codes match when they are equal after both pass through OdstranMezery; letter case
// still counts.
bool StejnaDrevina(const QString& a, const QString& b)
{
    return OdstranMezery(a) == OdstranMezery(b);
}

}  // namespace

LHP_IMPLEMENT_CLASS(TVelanRSH, TObecnyLesniPrvek, "VelanRSH", nullptr)

bool TVelanRSH::HlDrJeVyplnena(int i) const
{
    // Empty slots are skipped by the all-present checks and by the share sum, so a row may name
    // fewer than four main species.
    return !OdstranMezery(HL_DR[i]).isEmpty();
}

// Only slots 1 to 4 are cleared. This must run before a new round of ZaradDoHL_DR calls, because
// that method only ever sets marks and never clears them.
void TVelanRSH::VynulujJePritomnaVeSK()
{
    for (int i = 1; i <= 4; ++i) {
        JePritomnaVeSK50[i] = false;
        JePritomnaVeSK75[i] = false;
    }
}

void TVelanRSH::ZaradDoHL_DR(const QString& vHl_DR, double vZAST)
{
    for (int i = 1; i <= 4; ++i) {
        // A species equal to several slots marks each of them.
        if (!StejnaDrevina(HL_DR[i], vHl_DR))
            continue;
        // A target share of 0 gives no ratio: the species earns no mark.
        if (ZAST_DR[i] == 0)
            continue;
        // Example with a target of 40: an offer of 30 gives 0.75, which passes both marks. An
        // offer of 20 gives 0.5, which passes only the 50 mark. The limits 0.749 and 0.499 let an
        // exact three quarters or half pass.
        const double r = vZAST / ZAST_DR[i];
        if (r > 0.749)
            JePritomnaVeSK75[i] = true;
        if (r > 0.499)
            JePritomnaVeSK50[i] = true;
    }
}

bool TVelanRSH::JeV_DR(const QString& vV_DR) const
{
    // Only slots 1 to 7 are searched.
    for (int i = 1; i <= 7; ++i)
        if (StejnaDrevina(V_DR[i], vV_DR))
            return true;
    return false;
}

bool TVelanRSH::VsechnyHlDrBylyPritomny75() const
{
    // A row with no filled main species answers true, as does VsechnyHlDrBylyPritomny50.
    for (int i = 1; i <= 4; ++i)
        if (HlDrJeVyplnena(i) && !JePritomnaVeSK75[i])
            return false;
    return true;
}

bool TVelanRSH::VsechnyHlDrBylyPritomny50() const
{
    for (int i = 1; i <= 4; ++i)
        if (HlDrJeVyplnena(i) && !JePritomnaVeSK50[i])
            return false;
    return true;
}

int32_t TVelanRSH::ZASTdleHl_DR(const QString& vHl_DR) const
{
    int32_t vysledek = 0;
    // When a species fills more than one slot, the last slot's share wins; a species that is
    // absent gives 0.
    for (int i = 1; i <= 4; ++i)
        if (StejnaDrevina(HL_DR[i], vHl_DR))
            vysledek = ZAST_DR[i];
    return vysledek;
}

int32_t TVelanRSH::SumZASTHl_DR() const
{
    int32_t suma = 0;
    for (int i = 1; i <= 4; ++i)
        if (HlDrJeVyplnena(i))
            suma += ZAST_DR[i];
    return suma;
}

TVelanRSHMN::TVelanRSHMN() : TLesniMnozina(TVelanRSH::StaticClass(), QStringLiteral("VelanRSH")) {}

LHP_IMPLEMENT_CLASS(TVelanRSHMN, TLesniMnozina, "VelanRSH", nullptr)

void TVelanRSHMN::Nactise(lhp::Dataset* Table1)
{
    // A null dataset leaves the set unchanged.
    if (!Table1)
        return;
    Table1->Open();
    try {
        const auto text = [&](const QString& pole) { return Table1->FieldByName(pole).AsString(); };
        const auto cislo = [&](const QString& pole) { return TextNaCislo(text(pole)); };
        for (Table1->First(); !Table1->Eof(); Table1->Next()) {
            // A row enters the set only after all its fields have been read. If a field throws,
            // the row is freed and the error passes on, while the rows added before it stay in the
            // set.
            auto* r = new TVelanRSH;
            try {
                r->TVL = Table1->FieldByName(QStringLiteral("TVL")).AsInteger();
                for (int i = 1; i <= 3; ++i)
                    r->MNG[i] = cislo(QStringLiteral("MNG%1").arg(i));
                for (int i = 1; i <= 4; ++i) {
                    r->ZAST_DR[i] = cislo(QStringLiteral("ZAST_DR%1").arg(i));
                    r->HL_DR[i] = KratkyText(text(QStringLiteral("HL_DR%1").arg(i)));
                }
                for (int i = 1; i <= 7; ++i)
                    r->V_DR[i] = KratkyText(text(QStringLiteral("V_DR%1").arg(i)));
                for (int i = 1; i <= 10; ++i)
                    r->SLT_LT[i] = KratkyText(text(QStringLiteral("SLT_LT%1").arg(i)));
            } catch (...) {
                r->Free();
                throw;
            }
            AddElement(r);
        }
    } catch (...) {
        Table1->Close();
        throw;
    }
    Table1->Close();
}

TVelanRSH* TVelanRSHMN::NajdiVhodnyRadek(int32_t vTVL, const QString& vLT, int32_t vMNG)
{
    const QString lt = KratkyText(vLT);
    // The forest type is cut to three characters and, at three, to two ("3B2" becomes "3B"). Row
    // types are compared on their first two characters, so a one-character vLT matches only
    // one-character row types.
    const QString t = lt.size() < 3 ? lt : lt.left(2);
    TVelanRSH* vysledek = nullptr;
    const int32_t n = GetCount();
    for (int32_t k = 0; k < n; ++k) {
        auto* r = dynamic_cast<TVelanRSH*>(Get(k));
        if (!r || r->TVL != vTVL)
            continue;
        // All three codes at 0 make the row accept any management code.
        const bool kazdeMNG = r->MNG[1] == 0 && r->MNG[2] == 0 && r->MNG[3] == 0;
        if (!kazdeMNG && r->MNG[1] != vMNG && r->MNG[2] != vMNG && r->MNG[3] != vMNG)
            continue;
        bool lesniTyp = false;
        for (int j = 1; j <= 10 && !lesniTyp; ++j)
            lesniTyp = r->SLT_LT[j].left(2) == t;
        // A later fitting row replaces an earlier one, so the last fitting row in set order is
        // returned.
        if (lesniTyp)
            vysledek = r;
    }
    return vysledek;
}

