// The data-entry rules shared by the two Paradox data modules: rounding and
// defaults before a post, the proposal rows that follow a stored species
// row, the afforestation and damage refusals and the management set of a
// storey.
#include "storage/PravidlaZadavani.h"

#include "storage/RadkoveOperace.h"

#include "forest_base/GrowthIndex.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <utility>

double Zaokrouhli2(double x)
{
    return double(std::nearbyint(static_cast<long double>(x) * 100) / 100);
}

bool JePrazdna(lhp::Dataset& t)
{
    return !t.Active() || t.IsEmpty();
}

namespace lhp::pravidla {

namespace {

// Values given as texts to the columns of a new proposal row.
struct Vychozi {
    const char* sloupec;
    const char* hodnota;
};
constexpr Vychozi kTezbaObnovni[] = {
    {"N_Druh_Vykonu", "10"}, {"N_NALEHAVOST", "2"}, {"N_OBJEM", "0"}, {"N_PLOCHA", "0"},
    {"POCET_ZASAHU", "1"},   {"DUVOD", "0"},        {"ZpZadTV", "1"},
};
constexpr Vychozi kTezbaVychovna[] = {
    {"N_Druh_Vykonu", "11"}, {"N_OBJEM", "0"}, {"N_PLOCHA", "0"}, {"POCET_ZASAHU", "1"}, {"DUVOD", "0"},
};
// A thinning is urgent (1) in a storey up to this age, later 2.
constexpr int kVekNaleharvePrebirky = 40;

QString Text(Dataset* t, const char* sloupec)
{
    return t && t->Active() ? t->FieldByName(QLatin1String(sloupec)).AsString() : QString();
}

int Radku(Dataset* t)
{
    return !t || JePrazdna(*t) ? 0 : t->RecordCount();
}

// Rounds a column with its change event held off, so that the rounding is
// not taken for an entry of the user.
void Zaokrouhli(Dataset& t, const char* sloupec)
{
    Field& f = t.FieldByName(QLatin1String(sloupec));
    const TProcField zmena = std::exchange(f.OnChange, nullptr);
    struct Vrat {
        Field& f;
        const TProcField& zmena;
        ~Vrat() { f.OnChange = zmena; }
    } vrat{f, zmena};
    f.SetAsFloat(Zaokrouhli2(f.AsFloat()));
}

}  // namespace

void Volej(const TProcField& hak, Field& f)
{
    if (hak)
        hak(f);
}

void Volej(const TProcData& hak, Dataset& t)
{
    if (hak)
        hak(t);
}

void SkupinaPredUlozenim(Dataset& t)
{
    Field& psk = t.FieldByName(QStringLiteral("PSK"));
    if (psk.AsString().isEmpty())
        psk.SetAsString(QStringLiteral("vv"));
    for (const char* s : {"PSK_P0", "PSK_V", "PSK_P"})
        Zaokrouhli(t, s);
}

void EtazPredUlozenim(Dataset& t)
{
    Zaokrouhli(t, "ETAZ_PP");
    Zaokrouhli(t, "ETAZ_PS");
}

void SadaHospodarstvi(Field& hs, Dataset& sady)
{
    sady.FindNearest({hs.AsInteger()});
    if (sady.Eof())
        sady.Last();
    Dataset& etaz = hs.DataSet();
    for (const char* s : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY"})
        etaz.FieldByName(QLatin1String(s)).SetAsInteger(sady.FieldByName(QLatin1String(s)).AsInteger());
    etaz.FieldByName(QStringLiteral("MZD")).SetAsInteger(sady.FieldByName(QStringLiteral("POD_MEL_DR")).AsInteger());
}

void SmazNedokoncenyRadek(Dataset& t, const char* sloupec)
{
    if (t.FieldByName(QLatin1String(sloupec)).AsString().isEmpty() && !JePrazdna(t))
        t.Delete();
}

void DrevinaPoUlozeni(const TPohledy& p, Dataset& dr, bool vyjimkaCisteni)
{
    const int druhu = dr.RecordCount();
    // A view is filled up to the number of species only once it holds a
    // proposal.
    const int vychovne = Radku(p.vychovne);
    const bool jenCisteni = vyjimkaCisteni && vychovne == 1
                         && Text(p.vychovne, "N_Zkratka_dreviny") == QLatin1String("000")
                         && Text(p.vychovne, "N_Druh_vykonu") == QLatin1String("12");
    if (vychovne >= 1 && vychovne < druhu && !jenCisteni)
        p.vychovne->Insert();
    const int obnovni = Radku(p.obnovni);
    if (obnovni >= 1 && obnovni < druhu)
        p.obnovni->Insert();
    radky::PostujKdyzEdituje(*p.citace);
    dr.FlushBuffers();
}

void VychoziNavrhu(const TPohledy& p, Dataset& t, TDruhNavrhu druh, bool jenDoPoctuDrevin)
{
    // The new row is not counted yet.
    if (jenDoPoctuDrevin && t.RecordCount() == Radku(p.drevina)) {
        UI().ShowMessage(QString::fromUtf8("Nelze přidávat, chybí další dřevina."));
        t.Cancel();
        if (!JePrazdna(t))
            t.Edit();
        return;
    }
    t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(p.etaz->FieldByName(QStringLiteral("ID")).AsInteger());
    t.FieldByName(QStringLiteral("N_ZKRATKA_DREVINY")).SetAsString(Text(p.drevina, "DR_ZKR"));
    if (druh == TDruhNavrhu::Obnovni) {
        for (const Vychozi& v : kTezbaObnovni)
            t.FieldByName(QLatin1String(v.sloupec)).SetAsString(QLatin1String(v.hodnota));
    } else {
        for (const Vychozi& v : kTezbaVychovna)
            t.FieldByName(QLatin1String(v.sloupec)).SetAsString(QLatin1String(v.hodnota));
        const int vek = p.etaz->FieldByName(QStringLiteral("VEK")).AsInteger();
        t.FieldByName(QStringLiteral("N_NALEHAVOST"))
            .SetAsString(vek <= kVekNaleharvePrebirky ? QStringLiteral("1") : QStringLiteral("2"));
    }
    radky::PridelId(*p.citace, t, QStringLiteral("NAVRH"), true);
}

void NavrhPoUlozeni(const TPohledy& p, Dataset& t)
{
    radky::PostujKdyzEdituje(*p.citace);
    t.FlushBuffers();
}

void ZalesneniPredUlozenim(const TPohledy& p, Dataset& t)
{
    Zaokrouhli(t, "N_PLOCHA");
    const int druh = t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger();
    if (druh >= 1 && druh <= 5) {
        const QString kod = t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString();
        if (kod.isEmpty() || IndexRustuDreviny(kod) != kIndexNeuvedeny)
            return;
        UI().ShowMessage(QString::fromUtf8("Chybně zales.dřevina ") + Text(p.oddeleni, "ODD") + Text(p.dilec, "DIL")
                         + Text(p.porost, "POR") + QLatin1Char(' ') + Text(p.etaz, "ETAZ") + QStringLiteral(" \"")
                         + kod + QLatin1Char('"'));
    }
    // Refused without an error: the post under way stores the current row
    // as it was.
    t.Cancel();
    if (!JePrazdna(t))
        t.Edit();
}

void ZadanoProcentem(Field& f)
{
    f.DataSet().FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("1"));
}

void ZadanoPlochou(Field& f)
{
    f.DataSet().FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("2"));
}

void PoskozeniPoVlozeni(const TPohledy& p, Dataset& t)
{
    t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(p.drevina->FieldByName(QStringLiteral("ID")).AsInteger());
}

void PoskozeniPredUlozenim(Dataset& t)
{
    // The nested post must not run this rule again; the event is put back
    // on every way out.
    const DataSetNotifyEvent pravidlo = std::exchange(t.BeforePost, nullptr);
    struct Znovu {
        Dataset& t;
        const DataSetNotifyEvent& pravidlo;
        ~Znovu() { t.BeforePost = pravidlo; }
    } znovu{t, pravidlo};
    try {
        t.Post();
        t.Edit();
    } catch (const EDatabaseError&) {
        UI().ShowMessage(QString::fromUtf8(
            "U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek."));
        t.Delete();
        if (!JePrazdna(t))
            t.Edit();
    }
}

}  // namespace lhp::pravidla
