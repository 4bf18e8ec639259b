// The row operations both writable stores share: the ID counter, appending,
// positioning by element and by species, and deleting down the tree.
#include "storage/RadkoveOperace.h"

#include "forest_base/ELesObec.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

namespace lhp::radky {

namespace {

bool Edituje(const Dataset& t)
{
    return t.State() == DataSetState::Edit || t.State() == DataSetState::Insert;
}

// Opens a child table when closed and posts it when it is being edited, as
// every level does before it deletes the rows beneath its current row.
void PripravDetail(Dataset& t)
{
    if (!t.Active())
        t.Open();
    PostujKdyzEdituje(t);
}

// Deletes the rows the view shows, from its last row, each with everything
// under it (`smaz` deletes the current row so).
void SmazDetaily(Dataset& t, const std::function<void()>& smaz)
{
    PripravDetail(t);
    if (t.IsEmpty())
        return;
    t.Last();
    while (!t.IsEmpty()) {
        const int pred = t.RecordCount();
        smaz();
        if (t.RecordCount() >= pred)
            throw EDatabaseError(QStringLiteral("Řádek tabulky ") + t.Name() + QStringLiteral(" nelze smazat."));
    }
}

bool DrziOznaceni(Field& f, TOznaceni o, const QString& oznaceni)
{
    switch (o) {
    case TOznaceni::Zadne: return true;
    case TOznaceni::Presne: return f.AsString() == oznaceni;
    case TOznaceni::Orezane: return TrimText(f.AsString()) == TrimText(oznaceni);
    case TOznaceni::Cislo: return f.AsFloat() == DejCisliceBezOrezani(oznaceni).toDouble();
    }
    return false;
}

}  // namespace

void PostujKdyzEdituje(Dataset& t)
{
    if (Edituje(t))
        t.Post();
}

void SmazVsechnyRadky(Dataset& t)
{
    SmazDetaily(t, [&t] { t.Delete(); });
}

void NactiIdAVazbu(TObecnyLesniPrvek& prvek, Dataset& t)
{
    try {
        prvek.SetRId(t.FieldByName(QStringLiteral("Id")).AsInteger());
        prvek.SetVazba(t.FieldByName(QStringLiteral("Vazba")).AsInteger());
    } catch (const Exception&) {
        // What was read stays; a missing column is no reason to stop a save.
    }
}

void PridelId(Dataset& citace, Dataset& cil, const QString& jmeno, bool zapisHned)
{
    if (!citace.Active())
        citace.Open();
    // The name as the counter column holds it (ID.DB keeps 8 characters).
    const QString klic = citace.FieldByName(QStringLiteral("Tabulka")).Convert(jmeno).toString();
    citace.First();
    while (!citace.Eof() && citace.FieldByName(QStringLiteral("Tabulka")).AsString() != klic)
        citace.Next();
    if (citace.Eof()) {
        // A name without a counter row starts at 0; the target row is stored
        // once before it gets its ID.
        citace.Insert();
        citace.FieldByName(QStringLiteral("Tabulka")).SetAsString(klic);
        // Stored with ID 0, not empty: a view narrowed to IDs from 0 up (the
        // proposal views) keeps the row it is about to number.
        if (cil.FieldByName(QStringLiteral("ID")).IsNull())
            cil.FieldByName(QStringLiteral("ID")).SetAsInteger(0);
        PostujKdyzEdituje(cil);
        citace.FieldByName(QStringLiteral("ID")).SetAsInteger(0);
        citace.Post();
    }
    const int id = citace.FieldByName(QStringLiteral("ID")).AsInteger() + 1;
    citace.Edit();
    citace.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
    citace.Post();
    if (zapisHned)
        citace.FlushBuffers();
    if (cil.State() != DataSetState::Insert)
        cil.Edit();
    cil.FieldByName(QStringLiteral("ID")).SetAsInteger(id);
    cil.Post();
    if (zapisHned)
        cil.FlushBuffers();
    if (cil.IsEmpty())
        UI().ShowMessage(QString::fromUtf8("Po přidání ID nejsou v tabulce \"") + cil.Name()
                         + QString::fromUtf8(" žádné řádky."));
    else if (!Edituje(cil))
        cil.Edit();
}

void PridejRadek(Dataset& t, Dataset& rodic, const TZapisUloziste& z, const char* citac, THodnota predVazbou,
                 THodnota poVazbe)
{
    t.Insert();
    if (predVazbou.sloupec)
        t.FieldByName(QLatin1String(predVazbou.sloupec)).SetAsInteger(predVazbou.hodnota);
    t.FieldByName(QStringLiteral("VAZBA")).SetAsString(rodic.FieldByName(QStringLiteral("ID")).AsString());
    if (poVazbe.sloupec)
        t.FieldByName(QLatin1String(poVazbe.sloupec)).SetAsInteger(poVazbe.hodnota);
    if (citac)
        PridelId(*z.citace, t, QLatin1String(citac), z.zapisHned);
    t.Post();
    t.Edit();
}

bool NastavNaPrvek(Dataset& t, const TPozice& p, TObecnyLesniPrvek& prvek)
{
    const int vazba = prvek.GetVazba();
    const int id = prvek.GetRId();
    const QString oznaceni = prvek.GetPuvodni_oznaceni();
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName(QStringLiteral("VAZBA")).AsInteger() != vazba)
            continue;
        if (p.id && t.FieldByName(QStringLiteral("ID")).AsInteger() != id)
            continue;
        if (p.sloupec && !DrziOznaceni(t.FieldByName(QLatin1String(p.sloupec)), p.oznaceni, oznaceni))
            continue;
        return true;
    }
    return false;
}

bool NajdiNavrhDreviny(Dataset& t, const QString& zkratka, const QString& druh)
{
    const QString hledana = TrimText(zkratka);
    for (t.First(); !t.Eof(); t.Next())
        if (TrimText(t.FieldByName(QStringLiteral("N_ZKRATKA_DREVINY")).AsString()) == hledana
            && TrimText(t.FieldByName(QStringLiteral("N_DRUH_VYKONU")).AsString()) == druh)
            return true;
    return false;
}

bool NajdiNavrhId(Dataset& t, int id, const QString& druh)
{
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("ID")).AsInteger() == id
            && TrimText(t.FieldByName(QStringLiteral("N_DRUH_VYKONU")).AsString()) == druh)
            return true;
    return false;
}

void SmazOddeleni(const TStromUloziste& s)
{
    SmazDetaily(*s.dilec, [&s] { SmazDilec(s); });
    s.oddeleni->Delete();
}

void SmazDilec(const TStromUloziste& s)
{
    SmazDetaily(*s.porost, [&s] { SmazPorost(s); });
    s.dilec->Delete();
}

void SmazPorost(const TStromUloziste& s)
{
    SmazDetaily(*s.skupina, [&s] { SmazSkupinu(s); });
    // Categories in overlap and special statuses stay: no stand gets this
    // ID again, so nothing reads them.
    for (Dataset* t : {s.jinyPozemek, s.ostatni, s.bezlesi, s.porostPoznamka})
        SmazVsechnyRadky(*t);
    s.porost->Delete();
}

void SmazSkupinu(const TStromUloziste& s)
{
    SmazDetaily(*s.etaz, [&s] { SmazEtaz(s); });
    SmazVsechnyRadky(*s.skupinaPoznamka);
    s.skupina->Delete();
}

void SmazEtaz(const TStromUloziste& s)
{
    if (s.etaz->IsEmpty())
        return;
    s.smazNavrhyEtaze();
    SmazDreviny(s);
    s.etaz->Delete();
}

void SmazDreviny(const TStromUloziste& s)
{
    for (s.drevina->First(); !s.drevina->Eof(); s.drevina->Next())
        SmazVsechnyRadky(*s.poskozeni);
    SmazVsechnyRadky(*s.drevina);
}

void SmazDrevina(const TStromUloziste& s, const QString& zkratka, int idTV, int idTO)
{
    Dataset& dr = *s.drevina;
    if (!dr.IsEmpty()) {
        dr.First();
        while (!dr.Eof() && dr.FieldByName(QStringLiteral("DR_ZKR")).AsString() != zkratka)
            dr.Next();
        if (!dr.Eof()) {
            SmazVsechnyRadky(*s.poskozeni);
            dr.Delete();
        }
    }
    if (s.smazNavrhyDreviny)
        s.smazNavrhyDreviny(idTV, idTO);
}

}  // namespace lhp::radky
