// Building a compartment from the plan tables of a store: the walk down the
// linked views, the designations that must be unique in their set, and the
// messages for the rows that are skipped; the DB98 strategy.
#include "storage/UDtb_Les.h"
#include "storage/UDtb_LesCteni.h"

#include "framework/ForestCodes.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_LesSloupce.h"

using lhp::db98cteni::Sloupec;
using lhp::db98cteni::NovyBezlesi;
using lhp::nacteni::TCteniLesa;

namespace {

void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

QString Text(lhp::Dataset& t, const char* sloupec)
{
    return Sloupec(t, sloupec).AsString();
}

// "vazba=<VAZBA>  id=<ID>" of the current row.
QString VazbaId(lhp::Dataset& t, bool sId = true)
{
    return QStringLiteral("vazba=") + Text(t, "VAZBA") + QStringLiteral("  id=") + (sId ? Text(t, "ID") : QString());
}

template <class T>
T* Aktualni(TLesniMnozina* mn)
{
    return dynamic_cast<T*>(mn->GetAktualniPrvek());
}

// The special statuses of the stand: the rows of the special-status view
// joined with the status that the stand row made. A guarded step needs an
// open view and ends silently on any failure.
void NactiZvlastniStatutyBezHlidani(TPorost* por, TCteniLesa& c)
{
    lhp::Dataset* t = c.v.zvlSt;
    {
        TZvlStMN* mn = por->GetZvlStMn();
        for (t->First(); !t->Eof(); t->Next()) {
            const QString kod = Text(*t, "ZVL_STATUT");
            mn->SetNovyPrvek(kod);
            if (!mn->GetAktualniPrvek()) {
                mn->SetJmenoAktualnihoPrvku(kod);
                auto* stavajici = Aktualni<TZvlSt>(mn);
                if (!stavajici || !stavajici->GetBylNoveVytvoren()) {
                    if (c.hlasitDuplicity)
                        Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení násobného zvl. statutu \"")
                           + kod + QStringLiteral("\" vazba=") + Text(*t, "VAZBA") + QStringLiteral("  id=")
                           + Text(*t, "ID"));
                    continue;
                }
            }
            c.ZvlSt(Aktualni<TZvlSt>(mn));
        }
        // The status of the stand row that no row matched replaces the
        // status of the stand's first row; the next save writes it there.
        if (mn->GetPocetPrvku() > 1) {
            TZvlSt* prvni = por->GetIZvlSt(0);
            if (prvni->GetBylNoveVytvoren()) {
                TZvlSt* druhy = por->GetIZvlSt(1);
                druhy->SetZVL_STATUT(prvni->FZVL_STATUT);
                por->SetBylEditovan(true);
                druhy->SetBylEditovan(true);
                FreeObject(prvni);
            }
        }
    }
}

void NactiZvlastniStatuty(TPorost* por, TCteniLesa& c)
{
    if (!c.zvlStHlidane) {
        NactiZvlastniStatutyBezHlidani(por, c);
        return;
    }
    if (!c.v.zvlSt || !c.v.zvlSt->Active())
        return;
    try {
        NactiZvlastniStatutyBezHlidani(por, c);
    } catch (const std::exception&) {
    }
}

void NactiDrevinyEtaze(TEtaz* etaz, TCteniLesa& c)
{
    lhp::Dataset& t = *c.v.dr;
    TDrevinaMN* mn = etaz->GetDrevinaMN();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kod = Text(t, "DR_ZKR");
        // The set names its species by the code as the code setter stores
        // it (upper-cased, padded to three characters).
        const QString klic = DejZkratkuDreviny(kod);
        mn->SetNovyPrvek(klic);
        if (!mn->GetAktualniPrvek()) {
            // A species already in the storey: a dead-wood row and a living
            // row of one code are both kept. A row that found a new element
            // through the renamed dead-wood row adds no second one.
            mn->SetJmenoAktualnihoPrvku(klic);
            if (auto* stavajici = Aktualni<TDrevina>(mn); stavajici && stavajici->FPROC_SOUS == 100) {
                stavajici->SetName(kod + QStringLiteral("s DREV"));
                mn->SetNovyPrvek(klic);
            } else {
                mn->SetAktualniPrvek(nullptr);
            }
            if (!mn->GetAktualniPrvek() && Sloupec(t, "PROC_SOUS").AsInteger() == 100)
                mn->SetNovyPrvek(kod + QStringLiteral("s"));
        }
        auto* dr = Aktualni<TDrevina>(mn);
        if (!dr) {
            Zprava(etaz->GetCeleOznaceni() + kod + QStringLiteral(" vyskytuje se duplicitní drevina.") + QStringLiteral(" ")
                   + VazbaId(t));
            continue;
        }
        c.Drevina(dr);

        lhp::Dataset& p = *c.v.poskoz;
        TPoskozeniMN* pmn = dr->GetPoskozeniMN();
        for (p.First(); !p.Eof(); p.Next()) {
            const int druh = Sloupec(p, "Druh_poskozeni").AsInteger();
            if (druh == 0 && Sloupec(p, "Stupen_poskozeni").AsInteger() == 0)
                continue;
            const QString kodPoskozeni = Text(p, "Druh_poskozeni");
            pmn->SetNovyPrvek(kodPoskozeni);
            if (auto* posk = Aktualni<TPoskozeni>(pmn))
                c.Poskozeni(posk);
            else
                Zprava(dr->GetCeleOznaceni() + kodPoskozeni + QStringLiteral(" vyskytuje se duplicitní označení poškození.")
                       + QStringLiteral(" ") + VazbaId(p, false));
        }
    }
    if (mn->GetPocetPrvku() > 0)
        mn->SetAktualniPrvek(etaz->GetIDrevina(0));
}

void NactiEtaze(TPorostniSkupina* psk, TCteniLesa& c)
{
    lhp::Dataset& t = *c.v.etaz;
    TEtazMN* mn = psk->GetEtazMN();
    for (t.First(); !t.Eof(); t.Next()) {
        c.PredEtazi();
        const QString oznaceni = Text(t, "ETAZ");
        mn->SetNovyPrvek(oznaceni);
        auto* etaz = Aktualni<TEtaz>(mn);
        if (!etaz) {
            Zprava(psk->GetCeleOznaceni() + oznaceni + QStringLiteral(" vyskytuje se duplicitní označení etáže.")
                   + VazbaId(t));
            continue;
        }
        c.Etaz(etaz);

        lhp::Dataset& z = *c.v.zal;
        TZalesneniMN* zmn = etaz->GetZalesneniMN();
        for (z.First(); !z.Eof(); z.Next()) {
            const QString dr = Text(z, c.zalDr);
            zmn->SetNovyPrvek(DejZkratkuDreviny(dr));
            if (auto* zal = Aktualni<TZalesneni>(zmn))
                c.Zalesneni(zal);
            else
                Zprava(etaz->GetCeleOznaceni() + dr + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění.")
                       + QStringLiteral(" ") + VazbaId(z));
        }
        NactiDrevinyEtaze(etaz, c);
    }
}

void NactiSkupiny(TPorost* por, TCteniLesa& c)
{
    lhp::Dataset& t = *c.v.sk;
    TPorostniSkupinaMN* mn = por->GetPorostniSkupinaMN();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString oznaceni = Text(t, "PSK");
        // The link and the row id are taken for the message before the
        // group's reader runs; the message itself is made only when needed.
        const QString vazba = Text(t, "VAZBA");
        const QString id = Text(t, "ID");
        mn->SetNovyPrvek(oznaceni);
        auto* psk = Aktualni<TPorostniSkupina>(mn);
        if (!psk) {
            Zprava(por->GetCeleOznaceni() + oznaceni
                   + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.") + VazbaId(t));
            continue;
        }
        try {
            c.Skupina(psk);
        } catch (const std::exception&) {
            Zprava(QStringLiteral("Nemohu nacist polozky skupiny ") + por->GetCeleOznaceni() + QStringLiteral(" ")
                   + QLatin1Char('"') + oznaceni + QStringLiteral("\" VAZBA=") + vazba + QStringLiteral(" id=") + id);
        }
        NactiEtaze(psk, c);
    }
}

// Notes, categories, special statuses, non-stocked and other land and the
// stand groups of the stand at the current row.
void NactiObsahPorostu(TPorost* por, TCteniLesa& c, TVcetneBarev barvy)
{
    lhp::Dataset& pozn = *c.v.porPozn;
    pozn.First();
    if (barvy == VcetneBarvy1) {
        por->VlastnostiMNCreateKdyzNejsou();
        por->SetBarva(QStringLiteral("POR_TEXT_Vse"),
                      KodNaBarvu(pozn.IsEmpty() ? 0 : Sloupec(pozn, "Poznamka_br").AsInteger()));
    }
    for (; !pozn.Eof(); pozn.Next())
        por->GetPOR_TEXT().append(Text(pozn, "POZNAMKA"));

    lhp::Dataset& k = *c.v.prekryv;
    TKategorie1MN* kmn = por->GetKategorie1Mn();
    for (k.First(); !k.Eof(); k.Next()) {
        const QString kod = Text(k, "KTG_Str");
        kmn->SetNovyPrvek(kod);
        if (auto* kat = Aktualni<TKategorie1>(kmn))
            c.Kategorie(kat);
        else if (c.hlasitDuplicity)
            Zprava(por->GetCeleOznaceni() + kod + QStringLiteral(" vyskytuje se duplicitní označení kategorie v překryvu.")
                   + VazbaId(k));
    }

    NactiZvlastniStatuty(por, c);

    lhp::Dataset& b = *c.v.bzl;
    TBezlesiMN* bmn = por->GetBezlesiMN();
    for (b.First(); !b.Eof(); b.Next()) {
        if (Sloupec(b, "BZL").AsInteger() == 0) {
            Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        c.Bezlesi(NovyBezlesi(bmn, Text(b, "BZL")));
    }

    lhp::Dataset& j = *c.v.jine;
    for (j.First(); !j.Eof(); j.Next()) {
        por->GetJinyPozemekMN()->SetNovyPrvekVzdy(Text(j, "JP"));
        c.JinyPozemek(Aktualni<TJinyPozemek>(por->GetJinyPozemekMN()));
    }
    lhp::Dataset& o = *c.v.ost;
    for (o.First(); !o.Eof(); o.Next()) {
        por->GetOstatniMN()->SetNovyPrvekVzdy(Text(o, "OST"));
        c.Ostatni(Aktualni<TOstatni>(por->GetOstatniMN()));
    }

    NactiSkupiny(por, c);
}

// The DB98 strategy: the views of the module and its readers.
class TCteniDB98 final : public TCteniLesa {
public:
    TCteniDB98(TOvr98& m, TVcetneBarev barvy) : m_(m), barvy_(barvy)
    {
        v = {m.TB_DL, m.TB_Porost, m.TB_POR_POZN, m.TB_PREKRYV1, m.Tb_ZvlSt, m.Tb_BZL, m.Tb_jine, m.Tb_OST,
             m.TB_SK,  m.TB_ETAZ,  m.TB_DR,       m.TB_ZAL,      m.Tb_Poskoz};
    }

    void PredEtazi() override
    {
        if (m_.nastavSetrange1)
            m_.nastavSetrange1(m_);
    }
    // The compartment gets its first stand (a "-" one when it has none), the
    // zero protection codes go, and the compartment view steps on.
    void Dokonci(TOddeleni* odd) override
    {
        m_.TB_DL->First();
        m_.TB_Porost->First();
        odd->NastavNeboVytvorPrvniPorost();
        odd->SmazNulyVNasOchrPrir();
        m_.TB_ODD->Next();
    }

    void Oddeleni(TOddeleni* p) override { NactiPolozkyOddeleni_DB98(p, m_, barvy_); }
    void Dilec(TDilec* p) override { NactiPolozkyDilce_DB98(p, m_, barvy_); }
    void Porost(TPorost* p) override { NactiPolozkyPorostu_DB98(p, m_, barvy_); }
    void Skupina(TPorostniSkupina* p) override { NactiPolozkySkupiny_DB98(p, m_, barvy_); }
    void Etaz(TEtaz* p) override { NactiPolozkyEtaze_DB98(p, m_, barvy_); }
    void Zalesneni(TZalesneni* p) override { NactiPolozkyZalesneni_DB98(p, m_, barvy_); }
    void Drevina(TDrevina* p) override { NactiPolozkyDreviny_DB98(p, m_, barvy_); }
    void Poskozeni(TPoskozeni* p) override { NactiPolozkyPoskozeni_DB98(p, m_, barvy_); }
    void Bezlesi(TBezlesi* p) override { NactiPolozkyBezlesi_DB98(p, m_, barvy_); }
    void JinyPozemek(TJinyPozemek* p) override { NactiPolozkyJinehoPozemku_DB98(p, m_, barvy_); }
    void Ostatni(TOstatni* p) override { NactiPolozkyOstatniPlochy_DB98(p, m_, barvy_); }
    void Kategorie(TKategorie1* p) override { NactiPolozkyKategorie_DB98(p, m_); }
    void ZvlSt(TZvlSt* p) override { NactiPolozkyZvlSt_DB98(p, m_, barvy_); }

private:
    TOvr98& m_;
    TVcetneBarev barvy_;
};

}  // namespace

namespace lhp::nacteni {

Owned<TOddeleni> NactiOddeleni(TCteniLesa& c, TVcetneBarev barvy)
{
    Owned<TOddeleni> odd(new TOddeleni);
    c.Oddeleni(odd.get());

    lhp::Dataset& dl = *c.v.dl;
    TDilecMN* dmn = odd->GetDilecMN();
    for (dl.First(); !dl.Eof(); dl.Next()) {
        dmn->SetNovyPrvekVzdy(Text(dl, "DIL"));
        auto* dil = Aktualni<TDilec>(dmn);
        c.Dilec(dil);

        lhp::Dataset& p = *c.v.porost;
        TPorostMN* pmn = dil->GetPorostMN();
        for (p.First(); !p.Eof(); p.Next()) {
            const QString oznaceni = Text(p, "POR");
            pmn->SetNovyPrvek(oznaceni);
            auto* por = Aktualni<TPorost>(pmn);
            if (!por) {
                if (c.hlasitDuplicity)
                    Zprava(dil->GetCeleOznaceni() + oznaceni
                           + QStringLiteral(" vyskytuje se duplicitní označení porostu.") + VazbaId(p));
                continue;
            }
            c.Porost(por);
            NactiObsahPorostu(por, c, barvy);
        }
    }
    c.Dokonci(odd.get());
    return odd;
}

}  // namespace lhp::nacteni

Owned<TOddeleni> NactiOddeleni_DB98(TOvr98& m, TVcetneBarev barvy)
{
    TCteniDB98 c(m, barvy);
    return lhp::nacteni::NactiOddeleni(c, barvy);
}

Owned<TOddeleni> OddeleniDleCisla_DB98(const QString& cislo, TOvr98& m, TVcetneBarev barvy)
{
    if (!m.nastavOddeleni_dleCisla(cislo))
        return nullptr;
    return NactiOddeleni_DB98(m, barvy);
}
