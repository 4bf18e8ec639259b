// Building a compartment from the DB98 tables: the walk down the linked
// views, the designations that must be unique in their set, and the messages
// for the rows that are skipped.
#include "storage/UDtb_Les.h"

#include "framework/ForestCodes.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_LesSloupce.h"

using lhp::db98cteni::Sloupec;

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
// joined with the status that the stand row made. Any failure ends the step
// silently.
void NactiZvlastniStatuty(TPorost* por, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset* t = m.Tb_ZvlSt;
    if (!t || !t->Active())
        return;
    try {
        TZvlStMN* mn = por->GetZvlStMn();
        for (t->First(); !t->Eof(); t->Next()) {
            const QString kod = Text(*t, "ZVL_STATUT");
            mn->SetNovyPrvek(kod);
            if (!mn->GetAktualniPrvek()) {
                mn->SetJmenoAktualnihoPrvku(kod);
                auto* stavajici = Aktualni<TZvlSt>(mn);
                if (!stavajici || !stavajici->GetBylNoveVytvoren()) {
                    Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení násobného zvl. statutu \"")
                           + kod + QStringLiteral("\" vazba=") + Text(*t, "VAZBA") + QStringLiteral("  id=")
                           + Text(*t, "ID"));
                    continue;
                }
            }
            NactiPolozkyZvlSt_DB98(Aktualni<TZvlSt>(mn), m, barvy);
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
    } catch (const std::exception&) {
    }
}

void NactiDrevinyEtaze(TEtaz* etaz, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset& t = *m.TB_DR;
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
        NactiPolozkyDreviny_DB98(dr, m, barvy);

        lhp::Dataset& p = *m.Tb_Poskoz;
        TPoskozeniMN* pmn = dr->GetPoskozeniMN();
        for (p.First(); !p.Eof(); p.Next()) {
            const int druh = Sloupec(p, "Druh_poskozeni").AsInteger();
            if (druh == 0 && Sloupec(p, "Stupen_poskozeni").AsInteger() == 0)
                continue;
            const QString kodPoskozeni = Text(p, "Druh_poskozeni");
            pmn->SetNovyPrvek(kodPoskozeni);
            if (auto* posk = Aktualni<TPoskozeni>(pmn))
                NactiPolozkyPoskozeni_DB98(posk, m, barvy);
            else
                Zprava(dr->GetCeleOznaceni() + kodPoskozeni + QStringLiteral(" vyskytuje se duplicitní označení poškození.")
                       + QStringLiteral(" ") + VazbaId(p, false));
        }
    }
    if (mn->GetPocetPrvku() > 0)
        mn->SetAktualniPrvek(etaz->GetIDrevina(0));
}

void NactiEtaze(TPorostniSkupina* psk, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset& t = *m.TB_ETAZ;
    TEtazMN* mn = psk->GetEtazMN();
    for (t.First(); !t.Eof(); t.Next()) {
        if (m.nastavSetrange1)
            m.nastavSetrange1(m);
        const QString oznaceni = Text(t, "ETAZ");
        mn->SetNovyPrvek(oznaceni);
        auto* etaz = Aktualni<TEtaz>(mn);
        if (!etaz) {
            Zprava(psk->GetCeleOznaceni() + oznaceni + QStringLiteral(" vyskytuje se duplicitní označení etáže.")
                   + VazbaId(t));
            continue;
        }
        NactiPolozkyEtaze_DB98(etaz, m, barvy);

        lhp::Dataset& z = *m.TB_ZAL;
        TZalesneniMN* zmn = etaz->GetZalesneniMN();
        for (z.First(); !z.Eof(); z.Next()) {
            const QString dr = Text(z, "N_Zkratka_Dreviny");
            zmn->SetNovyPrvek(DejZkratkuDreviny(dr));
            if (auto* zal = Aktualni<TZalesneni>(zmn))
                NactiPolozkyZalesneni_DB98(zal, m, barvy);
            else
                Zprava(etaz->GetCeleOznaceni() + dr + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění.")
                       + QStringLiteral(" ") + VazbaId(z));
        }
        NactiDrevinyEtaze(etaz, m, barvy);
    }
}

void NactiSkupiny(TPorost* por, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset& t = *m.TB_SK;
    TPorostniSkupinaMN* mn = por->GetPorostniSkupinaMN();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString oznaceni = Text(t, "PSK");
        const QString proZpravu = QLatin1Char('"') + oznaceni + QStringLiteral("\" VAZBA=") + Text(t, "VAZBA")
                                  + QStringLiteral(" id=") + Text(t, "ID");
        mn->SetNovyPrvek(oznaceni);
        auto* psk = Aktualni<TPorostniSkupina>(mn);
        if (!psk) {
            Zprava(por->GetCeleOznaceni() + oznaceni
                   + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.") + VazbaId(t));
            continue;
        }
        try {
            NactiPolozkySkupiny_DB98(psk, m, barvy);
        } catch (const std::exception&) {
            Zprava(QStringLiteral("Nemohu nacist polozky skupiny ") + por->GetCeleOznaceni() + QStringLiteral(" ")
                   + proZpravu);
        }
        NactiEtaze(psk, m, barvy);
    }
}

// Notes, categories, special statuses, non-stocked and other land and the
// stand groups of the stand at the current row.
void NactiObsahPorostu(TPorost* por, TOvr98& m, TVcetneBarev barvy)
{
    lhp::Dataset& pozn = *m.TB_POR_POZN;
    pozn.First();
    if (barvy == VcetneBarvy1) {
        por->VlastnostiMNCreateKdyzNejsou();
        por->SetBarva(QStringLiteral("POR_TEXT_Vse"),
                      KodNaBarvu(pozn.IsEmpty() ? 0 : Sloupec(pozn, "Poznamka_br").AsInteger()));
    }
    for (; !pozn.Eof(); pozn.Next())
        por->GetPOR_TEXT().append(Text(pozn, "POZNAMKA"));

    lhp::Dataset& k = *m.TB_PREKRYV1;
    TKategorie1MN* kmn = por->GetKategorie1Mn();
    for (k.First(); !k.Eof(); k.Next()) {
        const QString kod = Text(k, "KTG_Str");
        kmn->SetNovyPrvek(kod);
        if (auto* kat = Aktualni<TKategorie1>(kmn))
            NactiPolozkyKategorie_DB98(kat, m);
        else
            Zprava(por->GetCeleOznaceni() + kod + QStringLiteral(" vyskytuje se duplicitní označení kategorie v překryvu.")
                   + VazbaId(k));
    }

    NactiZvlastniStatuty(por, m, barvy);

    lhp::Dataset& b = *m.Tb_BZL;
    TBezlesiMN* bmn = por->GetBezlesiMN();
    for (b.First(); !b.Eof(); b.Next()) {
        if (Sloupec(b, "BZL").AsInteger() == 0) {
            Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        // A repeated number goes in under "3a", "3b", ...; the number
        // setter then gives it the plain number back.
        const QString cislo = Text(b, "BZL");
        bmn->SetNovyPrvek(cislo);
        for (char16_t c = u'a'; !bmn->GetAktualniPrvek(); ++c)
            bmn->SetNovyPrvek(cislo + QChar(c));
        NactiPolozkyBezlesi_DB98(Aktualni<TBezlesi>(bmn), m, barvy);
    }

    lhp::Dataset& j = *m.Tb_jine;
    for (j.First(); !j.Eof(); j.Next()) {
        por->GetJinyPozemekMN()->SetNovyPrvekVzdy(Text(j, "JP"));
        NactiPolozkyJinehoPozemku_DB98(Aktualni<TJinyPozemek>(por->GetJinyPozemekMN()), m, barvy);
    }
    lhp::Dataset& o = *m.Tb_OST;
    for (o.First(); !o.Eof(); o.Next()) {
        por->GetOstatniMN()->SetNovyPrvekVzdy(Text(o, "OST"));
        NactiPolozkyOstatniPlochy_DB98(Aktualni<TOstatni>(por->GetOstatniMN()), m, barvy);
    }

    NactiSkupiny(por, m, barvy);
}

}  // namespace

Owned<TOddeleni> NactiOddeleni_DB98(TOvr98& m, TVcetneBarev barvy)
{
    Owned<TOddeleni> odd(new TOddeleni);
    NactiPolozkyOddeleni_DB98(odd.get(), m, barvy);

    lhp::Dataset& dl = *m.TB_DL;
    TDilecMN* dmn = odd->GetDilecMN();
    for (dl.First(); !dl.Eof(); dl.Next()) {
        dmn->SetNovyPrvekVzdy(Text(dl, "DIL"));
        auto* dil = Aktualni<TDilec>(dmn);
        NactiPolozkyDilce_DB98(dil, m, barvy);

        lhp::Dataset& p = *m.TB_Porost;
        TPorostMN* pmn = dil->GetPorostMN();
        for (p.First(); !p.Eof(); p.Next()) {
            const QString oznaceni = Text(p, "POR");
            pmn->SetNovyPrvek(oznaceni);
            auto* por = Aktualni<TPorost>(pmn);
            if (!por) {
                Zprava(dil->GetCeleOznaceni() + oznaceni + QStringLiteral(" vyskytuje se duplicitní označení porostu.")
                       + VazbaId(p));
                continue;
            }
            NactiPolozkyPorostu_DB98(por, m, barvy);
            NactiObsahPorostu(por, m, barvy);
        }
    }

    dl.First();
    m.TB_Porost->First();
    odd->NastavNeboVytvorPrvniPorost();
    odd->SmazNulyVNasOchrPrir();
    m.TB_ODD->Next();
    return odd;
}

Owned<TOddeleni> OddeleniDleCisla_DB98(const QString& cislo, TOvr98& m, TVcetneBarev barvy)
{
    if (!m.nastavOddeleni_dleCisla(cislo))
        return nullptr;
    return NactiOddeleni_DB98(m, barvy);
}
