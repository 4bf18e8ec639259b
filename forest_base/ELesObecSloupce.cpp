// Column settings of the grids that show a typed set one element per row:
// one column per published property of the element class, with caption,
// width, visibility and print layout.
#include "forest_base/ELesObec.h"

LHP_IMPLEMENT_CLASS(TVlastnostiSloupcu, TOwnerEntity, "ELesObec", nullptr)
LHP_IMPLEMENT_CLASS(TVlastnostiSloupcuMN, TLesniMnozina, "ELesObec", nullptr)

// ---- one column; none is tolerated ----

QString TVlastnostiSloupcu::GetNadpis(const TVlastnostiSloupcu* s)
{
    // Each getter returns a sentinel for a null column: "neni" for the texts, -1 for the indexes
    // and the width, and false for visibility. Each setter does nothing for a null column.
    return s ? s->FNadpis : QStringLiteral("neni");
}

void TVlastnostiSloupcu::SetNadpis(TVlastnostiSloupcu* s, const QString& v)
{
    if (s)
        s->FNadpis = v;
}

QString TVlastnostiSloupcu::GetNazevProperty(const TVlastnostiSloupcu* s)
{
    return s ? s->FNazevProperty : QStringLiteral("neni");
}

void TVlastnostiSloupcu::SetNazevProperty(TVlastnostiSloupcu* s, const QString& v)
{
    if (s)
        s->FNazevProperty = v;
}

int32_t TVlastnostiSloupcu::GetIndexVGridu(const TVlastnostiSloupcu* s)
{
    return s ? s->FIndexVGridu : -1;
}

void TVlastnostiSloupcu::SetIndexVGridu(TVlastnostiSloupcu* s, int32_t v)
{
    if (s)
        s->FIndexVGridu = v;
}

int32_t TVlastnostiSloupcu::GetIndexPropertyVElementu(const TVlastnostiSloupcu* s)
{
    return s ? s->FIndexPropertyVElementu : -1;
}

void TVlastnostiSloupcu::SetIndexPropertyVElementu(TVlastnostiSloupcu* s, int32_t v)
{
    if (s)
        s->FIndexPropertyVElementu = v;
}

int32_t TVlastnostiSloupcu::GetSirka(const TVlastnostiSloupcu* s)
{
    return s ? s->FSirka : -1;
}

void TVlastnostiSloupcu::SetSirka(TVlastnostiSloupcu* s, int32_t v)
{
    if (s)
        s->FSirka = v;
}

bool TVlastnostiSloupcu::Getviditelny(const TVlastnostiSloupcu* s)
{
    return s ? s->FViditelny : false;
}

void TVlastnostiSloupcu::Setviditelny(TVlastnostiSloupcu* s, bool v)
{
    if (s)
        s->FViditelny = v;
}

// ---- the columns of a grid ----

TVlastnostiSloupcuMN::TVlastnostiSloupcuMN()
    : TLesniMnozina(TVlastnostiSloupcu::StaticClass(), QStringLiteral("SLOUP"))
{
}

// Builds one column per property that follows "LastIndex" on a sample object created from the
// class. For example, if LastIndex sits at index 4 of 7 properties, the columns come from
// properties 5 and 6 and get grid indexes 0 and 1. A null class, or a Create that yields nothing,
// gives an empty set.
TVlastnostiSloupcuMN* TVlastnostiSloupcuMN::CreatePodle(const TClass* VClass)
{
    auto* result = new TVlastnostiSloupcuMN;
    TObject* vzor = VClass ? VClass->Create() : nullptr;
    if (!vzor)
        return result;
    const int32_t from = PropertyIndexOf(vzor, QStringLiteral("LastIndex")) + 1;
    const int32_t count = PropertyCountOf(vzor);
    int32_t k = 0;
    for (int32_t i = from; i < count; ++i, ++k) {
        const QString name = PropertyNameAt(vzor, i);
        // The item just added is the current one, so the cast below picks it up. The cast may
        // yield null, and the null-tolerant setters then leave it alone.
        result->SetNovyPrvekVzdy(name);
        using S = TVlastnostiSloupcu;
        auto* s = dynamic_cast<S*>(result->GetAktualniPrvek());
        S::SetNadpis(s, name);
        S::SetNazevProperty(s, name);
        S::SetIndexVGridu(s, k);
        S::SetIndexPropertyVElementu(s, i);
        S::SetSirka(s, 80);
        S::Setviditelny(s, true);
        if (s)
            s->FPoziceTisku = naLevo;
    }
    // The sample is used only for its property names and is freed once they are read.
    FreeObject(vzor);
    return result;
}

// Numbers the visible columns consecutively in set order and gives hidden ones -1. For example,
// visible, hidden, visible become 0, -1, 1, and the count ends at 2. Items that are not columns
// are skipped and not counted.
void TVlastnostiSloupcuMN::IndexujSe()
{
    pocetViditelnychPolozek = 0;
    for (int32_t i = 0; i < GetCount(); ++i) {
        auto* s = dynamic_cast<TVlastnostiSloupcu*>(Get(i));
        if (!s)
            continue;
        if (s->FViditelny)
            s->FIndexVGridu = pocetViditelnychPolozek++;
        else
            s->FIndexVGridu = -1;
    }
}
