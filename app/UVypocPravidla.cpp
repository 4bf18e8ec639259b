// The classification of stands, stand groups and storeys, the records of
// the first walk into the stocking accumulator, and every sum of the second
// walk into the accumulators of tables 1 to 4 and the harvest indicators.
// Table 1 and the harvest-indicator table are in UVypocTabulka1.cpp.
//
// The classification, shared by both walks:
// - category text: the stand's category (UrciKategoriiPorostu) cut to 3
//   characters and trimmed, "100" read as "10"; its group (1 commercial, 2
//   protective, 3 special-purpose) is the first character as a digit, 1
//   when it is none, clamped to 1..3;
// - special status of a stand group: 2 in the first zone of a national
//   park, 6 in the first zone of a protected landscape area, 10 in a
//   national nature reserve, 11 in a nature reserve, the last that applies
//   winning;
// - a stand group counts into the derived ("Ded") etat unless it is
//   protective, its special status makes it inductive, or an etat option
//   (subcategory 32e, a 32g anywhere among the stand's categories, a bird
//   area) does; inductive commercial and special-purpose groups go to the
//   etat group of zones `ZvUP`. A selection-forest stand is inductive in the
//   first walk only;
// - with the management sets' harvest-removal switch every storey is
//   reclassified from its stand group's group by its management set ("I"
//   inductive), a selection-forest storey staying inductive.
#include "app/UVypoc.h"

#include "app/ObnovaAProbirky.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>

// What the rules know of the stand, stand group and storey they are at.
struct TStavPravidel {
    // the stand
    QString kategorie;   // category text
    int skupinaKat = 1;  // category group 1..3
    bool ma32g = false;  // a category row "32g"
    bool vyberny = false;
    TZaznam* zaznamKat = nullptr;  // the category's record (second walk)
    // the stand group
    int zvlSt = 0;
    bool odvozenySkupiny = true;
    TEtKat etKatSkupiny = HospL;
    int sumZakm = 0;           // stocking summed over the group's storeys
    bool plochaSkupinyZapoctena = false;  // into the urgent tending areas
    // the storey of the first walk
    bool odvozenyEtaze = true;
    // abbreviations reported as missing from the species code list
    QSet<QString> nahlaseneDreviny;
    // The names of the natural forest regions and the forest authorities
    // met so far, by the codes they were looked up by: the unit's code
    // lists do not change during a run.
    QHash<QString, QString> nazvyOblasti;
    QHash<int32_t, QString> nazvyUradu;
    // What the species code list of the second walk says of an
    // abbreviation: whether it has the row, its group row and description.
    struct TDrevinaVCiselniku {
        bool nalezena = false;
        int radek = 0;
        QString popis;
    };
    QHash<QString, TDrevinaVCiselniku> drevinyVCiselniku;
    // The species codes found in the code list so far, by the stored
    // abbreviation they were looked up by. Only a code that was found is
    // kept: a failed lookup may have shown its message, and it shows it
    // again at each row as it did.
    QHash<QString, int> kodyDrevin;
};

namespace {

// The storey's classification: derived flag and etat group.
struct TTridaEtaze {
    bool odvozeny;
    TEtKat etKat;
};

// The storey override by the management set's harvest-removal class.
TTridaEtaze TridaEtazeDleHS(TTridaEtaze t, TEtaz* etaz, bool vyberny)
{
    if (etaz->GetODVOZ_TEZzHS() == QLatin1String("I")) {
        t.odvozeny = false;
        if (t.etKat == HospL || t.etKat == ZvUL)
            t.etKat = ZvUP;
    } else {
        t.odvozeny = true;
        if (t.etKat == OchL || t.etKat == ZvUP)
            t.etKat = ZvUL;
    }
    if (vyberny)
        t.odvozeny = false;
    return t;
}

// The species code in the code list, remembered by the stored abbreviation.
int PametKodu(TStavPravidel& s, TDrevina* d)
{
    if (auto znamy = s.kodyDrevin.constFind(d->FDR_ZKR); znamy != s.kodyDrevin.constEnd())
        return *znamy;
    const int kod = d->GetDR_KOD();
    if (kod >= 0)
        s.kodyDrevin.insert(d->FDR_ZKR, kod);
    return kod;
}

// The species code of the computation: 97 for "JRO", 98 for the codes
// from 100 on, 0 for none.
int KodDreviny(TStavPravidel& s, TDrevina* d)
{
    if (d->GetDR_ZKR() == QLatin1String("JRO"))
        return 97;
    const int kod = PametKodu(s, d);
    if (kod >= 100)
        return 98;
    return kod < 0 ? 0 : kod;
}

int SoucetZakmeneni(TPorostniSkupina* psk)
{
    int s = 0;
    for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e)
        s += psk->GetIEtaz(e)->FZAKM;
    return s;
}

// The split of an area by the stand's owner kind.
void PripoctiVlastnika(TZaznam& z, int majDruh, double plocha)
{
    switch (majDruh) {
    case 1:
    case 2: z.LPStat += plocha; break;
    case 4: z.LPObec += plocha; break;
    case 7: z.LPFyOs += plocha; break;
    default: z.LPPrOs += plocha; break;
    }
}

// The thinning percentage at an average stocking: interpolated between the
// whole stockings below and above it (at most 10).
double ProcentoPriZakmeneni(int kod, int vek, double zakm, int bonita, QString& skupina)
{
    const int lo = int(std::trunc(zakm));
    const int hi = std::min(lo + 1, 10);
    const double gHi = ProbirkoveProcento(kod, vek, hi, bonita, skupina);
    if (lo >= hi)
        return gHi;
    const double gLo = ProbirkoveProcento(kod, vek, lo, bonita, skupina);
    return (gHi - gLo) * (zakm - lo) / (hi - lo) + gLo;
}

}  // namespace

// ---- the accumulators ----

void TFVypoc::ZalozAkumulatory()
{
    ZaznEtat = {};
    SeznamKategorii = std::make_unique<TSeznamKategorii>();
    SumTab2 = std::make_unique<TSumTab2>();
    SezKatU.clear();
    Udaje = std::make_unique<TUdaje>();
    stavPravidel_ = std::make_shared<TStavPravidel>();
}

void TFVypoc::UvolniAkumulatory()
{
    SeznamKategorii.reset();
    SumTab2.reset();
    SezKatU.clear();
    Udaje.reset();
    stavPravidel_.reset();
}

TStavPravidel& TFVypoc::StavPravidel()
{
    if (!stavPravidel_)
        stavPravidel_ = std::make_shared<TStavPravidel>();
    return *stavPravidel_;
}

int TFVypoc::KodZCiselniku(TDrevina* drevina)
{
    return PametKodu(StavPravidel(), drevina);
}

// ---- classification ----

void TFVypoc::TridaPorostu(TPorost* porost, bool faze2)
{
    TStavPravidel& s = StavPravidel();
    QString kategorie;
    UrciKategoriiPorostu(porost, kategorie);
    kategorie = kategorie.left(3).trimmed();
    s.ma32g = PorostMaKategorii(QStringLiteral("32g"), porost);
    if (kategorie == QLatin1String("100"))
        kategorie = QStringLiteral("10");
    s.kategorie = kategorie;
    const QChar prvni = kategorie.isEmpty() ? QChar() : kategorie.front();
    s.skupinaKat = std::clamp(prvni.isDigit() ? prvni.digitValue() : 1, 1, 3);
    s.vyberny = porost->FVyb_Les.startsWith(QLatin1Char('A'));
    s.zaznamKat = nullptr;
    if (faze2 && SeznamKategorii) {
        // The total row "Cel" is no category a stand can name.
        int i = SeznamKategorii->IndexOf(kategorie);
        if (i < 0 || i == SeznamKategorii->Count() - 1)
            i = 0;
        s.zaznamKat = SeznamKategorii->Objects(i);
    }
}

void TFVypoc::TridaSkupiny(TPorostniSkupina* psk, bool faze1)
{
    TStavPravidel& s = StavPravidel();
    const TFQuibGlo& glo = QuibGlo();
    s.zvlSt = 0;
    if (psk->FNP_Z_KOD == 1)
        s.zvlSt = 2;
    if (psk->FCHKO_Z_KOD == 1)
        s.zvlSt = 6;
    if (!psk->GetNPR_KOD().trimmed().isEmpty())
        s.zvlSt = 10;
    if (psk->FPR_KOD != 0)
        s.zvlSt = 11;

    s.etKatSkupiny = s.skupinaKat == 1 ? HospL : s.skupinaKat == 2 ? OchL : ZvUL;
    s.odvozenySkupiny = true;
    if (s.skupinaKat == 2)
        s.odvozenySkupiny = false;
    if (glo.ZvlStInduktivni.contains(s.zvlSt)) {
        s.odvozenySkupiny = false;
        if (s.skupinaKat != 2)
            s.etKatSkupiny = ZvUP;
    }
    const TVolbyEtatu& volby = glo.VolbyEtatu;
    if ((volby.CB32eInd && s.kategorie == QLatin1String("32e")) || (volby.CB32gInd && s.ma32g)
        || (volby.CBPtOInd && psk->FPO_KOD != 0)) {
        s.odvozenySkupiny = false;
        s.etKatSkupiny = ZvUP;
    }
    if (faze1 && s.vyberny) {
        QuibGlo().VybernyLes = true;
        s.odvozenySkupiny = false;
    }
    s.odvozenyEtaze = s.odvozenySkupiny;
    s.sumZakm = SoucetZakmeneni(psk);
    s.plochaSkupinyZapoctena = false;
}

// ---- the first walk ----

void TFVypoc::KategoriePorostuFaze1(TPorost* porost)
{
    TridaPorostu(porost, false);
}

void TFVypoc::OdvozenyEtatSkupinyFaze1(TPorostniSkupina* skupina)
{
    TridaSkupiny(skupina, true);
}

void TFVypoc::OdvozenyEtatEtazeFaze1(TEtaz* etaz)
{
    TStavPravidel& s = StavPravidel();
    s.odvozenyEtaze = TridaEtazeDleHS({s.odvozenySkupiny, s.etKatSkupiny}, etaz, s.vyberny).odvozeny;
}

void TFVypoc::ZaznamDoHS(TDrevina* drevina)
{
    TStavPravidel& s = StavPravidel();
    TEtaz* etaz = drevina->OwnerEtaz();
    if (!etaz || !HSDrevPrIntVek)
        return;
    const int vekst = std::min(VekovyStupen(etaz->FVEK), 20);
    const double zast = drevina->FZAST;
    HSDrevPrIntVek->ZaznamHS(etaz->FHS, KodDreviny(s, drevina), vekst, s.odvozenyEtaze ? deduk : induk,
                             zast * etaz->FETAZ_PP / 100, zast * etaz->FETAZ_PS / 100, s.sumZakm, etaz->FZAKM);
}

// ---- the second walk ----

void TFVypoc::PravidlaPorostuFaze2(TPorost* porost)
{
    TridaPorostu(porost, true);
    for (int i = 0; i < porost->GetPorostniSkupinaMN()->GetCount(); ++i) {
        TPorostniSkupina* psk = porost->GetIPorostniSkupina(i);
        if (JeSkupinaNeu(psk))
            continue;
        PravidlaSkupiny(porost, psk);
    }
    if (!SeznamKategorii)
        return;
    TZaznam& cel = *SeznamKategorii->Objects(SeznamKategorii->Count() - 1);
    std::vector<TLesniPlosnyPrvek*> pozemky;
    for (int i = 0; i < porost->GetBezlesiMN()->GetCount(); ++i)
        pozemky.push_back(porost->GetIBezlesi(i));
    for (int i = 0; i < porost->GetJinyPozemekMN()->GetCount(); ++i)
        pozemky.push_back(porost->GetIJinyPozemek(i));
    for (TLesniPlosnyPrvek* p : pozemky) {
        const double plocha = p->GetPlocha();
        PripoctiVlastnika(cel, porost->FMAJ_DRUH, plocha);
        cel.LesniP += plocha;
    }
}

void TFVypoc::PravidlaSkupiny(TPorost* porost, TPorostniSkupina* psk)
{
    TridaSkupiny(psk, false);
    TStavPravidel& s = StavPravidel();
    const double a = psk->GetPlocha();
    if (s.zaznamKat) {
        s.zaznamKat->Plocha += a;
        PripoctiVlastnika(*s.zaznamKat, porost->FMAJ_DRUH, a);
    }
    auto oblast = s.nazvyOblasti.constFind(porost->FLES_OBL);
    if (oblast == s.nazvyOblasti.constEnd())
        oblast = s.nazvyOblasti.insert(porost->FLES_OBL,
                                       porost->GetPropertyStringByName(QStringLiteral("LES_OBL_nazev")));
    LesOblasti.addplo(porost->GetLES_OBL(), *oblast, a);
    auto urad = s.nazvyUradu.constFind(psk->FLLES_URAD);
    if (urad == s.nazvyUradu.constEnd())
        urad = s.nazvyUradu.insert(psk->FLLES_URAD, psk->GetLES_URAD_Nazev());
    Okresy.addplo(QString::number(psk->GetLES_URAD()).trimmed(), *urad, a);
    for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e)
        PravidlaEtaze(psk, psk->GetIEtaz(e));
}

std::vector<TEtKat> TFVypoc::SkupinyEtatu(TEtKat etKat, bool sNpr) const
{
    const TStavPravidel& s = *stavPravidel_;
    std::vector<TEtKat> skupiny{etKat};
    if (s.skupinaKat == 2) {
        const bool induktivni = QuibGlo().ZvlStInduktivni.contains(s.zvlSt);
        skupiny.push_back(induktivni ? OchP : OchBezP);
        if (sNpr)
            skupiny.push_back(s.zvlSt == 10 ? OchNpr : OchBezNpr);
    }
    return skupiny;
}

void TFVypoc::PravidlaEtaze(TPorostniSkupina* psk, TEtaz* etaz)
{
    TStavPravidel& s = StavPravidel();
    const TFQuibGlo& glo = QuibGlo();
    TTridaEtaze trida{s.odvozenySkupiny, s.etKatSkupiny};
    if (glo.OdvozTezzHS)
        trida = TridaEtazeDleHS(trida, etaz, s.vyberny);

    const double pp = etaz->FETAZ_PP;
    const double ps = etaz->FETAZ_PS;
    int u = etaz->FOBMYTI;
    const int o = etaz->FOBN_DOBA;
    if (u < 1) {
        TPorost* porost = psk->OwnerPorost();
        TDilec* dilec = porost ? porost->OwnerDilec() : nullptr;
        TOddeleni* odd = dilec ? dilec->OwnerOddeleni() : nullptr;
        const QString oznaceni = (odd ? QString::number(odd->FODD) : QString()) + (dilec ? dilec->FDIL : QString())
                                 + (porost ? porost->FPOR : QString()) + psk->FPSK + etaz->FETAZ;
        lhp::UI().ShowMessage(QString::fromUtf8("V etáži ") + oznaceni
                              + QString::fromUtf8(" je chybný údaj obmýtí = ") + QString::number(u)
                              + QString::fromUtf8("!!!  Prozatím se použije 100."));
        u = 100;
    }
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    const bool maDreviny = dreviny->GetCount() > 0;
    if (!maDreviny && Udaje) {
        (s.vyberny ? Udaje->HolinaVyb : Udaje->Holina) += pp;
        (s.vyberny ? Udaje->HolinaSkutVyb : Udaje->HolinaSkut) += ps;
    }
    if (!s.vyberny)
        PlochyPodleObmytiAObnDoby(u, o, pp, ps);

    TEtazVypoctu et;
    et.etaz = etaz;
    et.trida = trida.etKat;
    et.odvozeny = trida.odvozeny;
    et.u = u;
    et.o = o;
    const int dRaw = VekovyStupen(etaz->FVEK);
    et.trida17 = std::clamp(dRaw, 1, 17);
    et.d20 = std::min(dRaw, 20);
    et.stredniVek = dRaw * 10 - 5;
    et.mytniStupen = VekovyStupen(int(lhp::RoundHalfEven(static_cast<long double>(u) - o / 2.0L)));

    if (!s.vyberny) {
        if (SumTab2) {
            TSumTab2Kat& kat = (*SumTab2)[size_t(s.skupinaKat)];
            if (maDreviny) {
                kat.Tridy[et.trida17 - 1][st2PloEt] += pp;
                kat.Tridy[et.trida17 - 1][st2PloSkutEt] += ps;
            } else {
                kat.Hol[0] += pp;
                kat.Hol[1] += ps;
            }
        }
        // The key: the category group, then the rotation right-aligned in
        // three characters.
        char klic[32];
        std::snprintf(klic, sizeof klic, "%d%3d", s.skupinaKat, u);
        std::unique_ptr<TZaznam4>& z4 = SezKatU[QString::fromLatin1(klic)];
        if (!z4)
            z4 = std::make_unique<TZaznam4>();
        z4->Plocha += pp;
        z4->PlochaSkut += ps;
        et.zaznam4 = z4.get();
    }
    for (TEtKat k : SkupinyEtatu(trida.etKat, true)) {
        TRecEtat& r = ZaznEtat[size_t(k)];
        if (s.vyberny) {
            r.VybLPlocha += pp;
            r.VybLPlochaSkut += ps;
            continue;
        }
        r.EtPlocha[size_t(et.d20)] += pp;
        r.EtPlochaSkut[size_t(et.d20)] += ps;
        r.SPloObm += u * pp;
        r.SPloSkutObm += u * ps;
        r.SPloObD += o * pp;
        r.SPloSkutObD += o * ps;
        if (et.d20 >= et.mytniStupen) {
            r.EtPloMyt += pp;
            r.EtPloSkutMyt += ps;
        }
        r.NormPasHa += pp / u * DelkaPlanu;
        r.NormPasSkutHa += ps / u * DelkaPlanu;
    }

    for (int i = 0; i < dreviny->GetCount(); ++i)
        PravidlaDreviny(psk, et, etaz->GetIDrevina(i));
    PravidlaVychovy(psk, etaz);
    if (s.zaznamKat) {
        const QString druh = etaz->GetZAL_DRUH().trimmed();
        for (int i = 0; i < etaz->GetZalesneniMN()->GetCount(); ++i) {
            const double zal = etaz->GetIZalesneni(i)->FZAL_P;
            if (druh == QLatin1String("1"))
                s.zaznamKat->ZalHol += zal;
            else if (druh == QLatin1String("3"))
                s.zaznamKat->ZalTez += zal;
        }
    }
}

int TFVypoc::RadekSLHP(TDrevina* drevina, int kod, QString& popis)
{
    TStavPravidel& s = StavPravidel();
    const QString zkr = drevina->GetDR_ZKR();
    const bool souse = VolbyVypoctu().VyclenitSouse;
    // The list is only read during the run: each abbreviation is looked up
    // once.
    auto vCiselniku = s.drevinyVCiselniku.constFind(zkr);
    if (vCiselniku == s.drevinyVCiselniku.constEnd()) {
        TStavPravidel::TDrevinaVCiselniku d;
        if (NaDrevinuVCiselniku(zkr)) {
            d.nalezena = true;
            d.radek = TabCisDrev->FieldByName(QStringLiteral("CISLO_SLHP")).AsInteger();
            d.popis = TabCisDrev->FieldByName(QStringLiteral("POPIS_CS")).AsString();
        }
        vCiselniku = s.drevinyVCiselniku.insert(zkr, d);
    }
    bool nalezena = vCiselniku->nalezena;
    int radek = vCiselniku->radek;
    popis = vCiselniku->popis;
    if (souse) {
        if (kod >= 40)
            radek += 1;
        if (zkr == QLatin1String("SOJ"))
            radek = 10, nalezena = true;
        else if (zkr == QLatin1String("SOL"))
            radek = 26, nalezena = true;
    }
    // A species the code list does not know, or whose group lies beyond the
    // table's species groups, is counted in no group: the row the code list
    // happened to be on would be a wrong one.
    if (!nalezena || radek >= 27) {
        if (!s.nahlaseneDreviny.contains(zkr)) {
            s.nahlaseneDreviny.insert(zkr);
            lhp::UI().ShowMessage(QString::fromUtf8("Dřevina \"") + zkr
                                  + QString::fromUtf8("\" nemá v číselníku dřevin \"Cis_drev.DB\" platnou skupinu "
                                                      "dřevin; do tabulky 3 se nezapočítá."));
        }
        return nalezena ? -1 : -2;
    }
    return radek;
}

void TFVypoc::PravidlaDreviny(TPorostniSkupina* psk, const TEtazVypoctu& et, TDrevina* drevina)
{
    TStavPravidel& s = StavPravidel();
    TEtaz* etaz = et.etaz;
    const double pp = etaz->FETAZ_PP;
    const double ps = etaz->FETAZ_PS;
    const double z = drevina->FZAST;
    const double v = drevina->GetDR_ZAS_CEL();
    const int kod = KodDreviny(s, drevina);
    const double L = DelkaPlanu;
    const bool jehlicnan = kod < 40 || kod == 99;

    // table 4
    if (!s.vyberny && et.zaznam4)
        (kod >= 40 ? et.zaznam4->ZasList : et.zaznam4->ZasJehl) += v;

    // table 3
    QString popis;
    const int radek = RadekSLHP(drevina, kod, popis);
    if (Udaje) {
        const double a = pp / 100 * z;
        const double sk = ps / 100 * z;
        const int bonA = drevina->FBON_A;
        const int bonR = drevina->GetBON_R();
        const auto pripocti = [&](std::unique_ptr<Uquibglo::TDrevina>& d, const QString& nazev) {
            if (!d) {
                d = std::make_unique<Uquibglo::TDrevina>();
                d->Nazev = nazev.left(30);
            }
            if (!s.vyberny) {
                d->Plochy[size_t(et.trida17 - 1)] += a;
                d->PlochySkut[size_t(et.trida17 - 1)] += sk;
                d->Zasoba += v;
                if (bonA >= 1) {
                    d->BonPloA += bonA * a;
                    d->BonPloSkutA += bonA * sk;
                    d->PloKBonA += a;
                    d->PloSkutKBonA += sk;
                }
                if (bonR >= 1) {
                    d->BonPloR += bonR * a;
                    d->BonPloSkutR += bonR * sk;
                    d->PloKBonR += a;
                    d->PloSkutKBonR += sk;
                }
            } else {
                d->PlochaVyb += a;
                d->PlochaSkutVyb += sk;
                d->ZasobaVyb += v;
                if (bonA >= 1) {
                    d->BonPloVybA += bonA * a;
                    d->BonPloSkutVybA += bonA * sk;
                    d->PloVybKBonA += a;
                    d->PloSkutVybKBonA += sk;
                }
                if (bonR >= 1) {
                    d->BonPloVybR += bonR * a;
                    d->BonPloSkutVybR += bonR * sk;
                    d->PloVybKBonR += a;
                    d->PloSkutVybKBonR += sk;
                }
            }
        };
        if (radek >= 1) {
            const QString nazev =
                radek <= SeznamDrevSLHP.size() ? SeznamDrevSLHP.at(radek - 1) : drevina->GetDR_ZKR();
            pripocti(Udaje->DrevinaSLHP[size_t(radek)], nazev);
        }
        // A species the code list does not know has no detail row either.
        if (kod >= 1 && radek != -2)
            pripocti(Udaje->DrevDet[size_t(kod)], popis);
    }

    // table 1 and the harvest indicators
    TZaznam* zk = s.zaznamKat;
    if (zk)
        zk->Zasoba += v;
    const std::vector<TEtKat> skupiny = SkupinyEtatu(et.trida, false);
    const int to = drevina->GetDR_TO();
    const int tv = drevina->GetDR_TV();
    const int tvyb = drevina->GetTVyb();
    if (to >= 1) {
        if (zk) {
            zk->TezObnUmis += to;
            if (et.trida == HospL || et.trida == ZvUL)
                zk->TezObn += to;
        }
        for (TEtKat k : skupiny)
            (s.vyberny ? ZaznEtat[size_t(k)].VybLTO : ZaznEtat[size_t(k)].ObnUmis) += to;
    }
    if (tv >= 1) {
        if (zk)
            zk->TezVych += tv;
        for (TEtKat k : skupiny)
            (s.vyberny ? ZaznEtat[size_t(k)].VybLTV : ZaznEtat[size_t(k)].VychUmis) += tv;
    }
    if (tvyb >= 1)
        for (TEtKat k : skupiny)
            ZaznEtat[size_t(k)].VybLTVyb += tvyb;

    const double obnova = PodilObnovy(et.u, et.o, VekovyStupen(etaz->FVEK)) / 100 * L / 10 * v;
    double vychV = 0, vychVEt = 0, vychVEtSkut = 0, vych = 0, vychEt = 0;
    double zakmEt = 0;
    QString skupinaDreviny;
    if (!(obnova > 0)) {
        const TOdvEt odvEt = et.odvozeny ? deduk : induk;
        const int bonA = drevina->FBON_A;
        const auto tezba = [&](double g) { return g / 100 * L / 10 * v; };
        double z1 = 0, z3 = 0;
        if (HSDrevPrIntVek) {
            z1 = HSDrevPrIntVek->Zakmeneni(etaz->FHS, kod, et.d20, odvEt);
            zakmEt = HSDrevPrIntVek->ZakmeneniEt(etaz->FHS, kod, et.d20, odvEt);
            z3 = HSDrevPrIntVek->ZakmeneniSkut(etaz->FHS, kod, et.d20, odvEt);
        }
        // The percentage (and the group name each look-up leaves) depends
        // on the stocking alone here: a stocking met again takes the
        // percentage already worked out.
        const double gV = ProcentoPriZakmeneni(kod, et.stredniVek, z1, bonA, skupinaDreviny);
        const double gVSkut = z3 == z1 ? gV : ProcentoPriZakmeneni(kod, et.stredniVek, z3, bonA, skupinaDreviny);
        const int zakmSkupiny = std::min(s.sumZakm, 10);
        const int zakmEtaze = std::min(etaz->FZAKM, 10);
        const double g = ProbirkoveProcento(kod, etaz->FVEK, zakmSkupiny, bonA, skupinaDreviny);
        const double gEt =
            zakmEtaze == zakmSkupiny ? g : ProbirkoveProcento(kod, etaz->FVEK, zakmEtaze, bonA, skupinaDreviny);
        const double gVEt = zakmEt == z1   ? gV
                            : zakmEt == z3 ? gVSkut
                                           : ProcentoPriZakmeneni(kod, et.stredniVek, zakmEt, bonA, skupinaDreviny);
        vychV = tezba(gV);
        vychVEtSkut = tezba(gVSkut);
        vych = tezba(g);
        vychEt = tezba(gEt);
        vychVEt = tezba(gVEt);
        if (zk) {
            zk->TezVychProcV += vychV;
            if (!s.vyberny) {
                zk->TezVychProcVEt += vychVEt;
                zk->TezVychProcVEtSkut += vychVEtSkut;
                zk->TezVychProc += vych;
                zk->TezVychProcEt += vychEt;
            }
        }
    }
    if (zk) {
        if (!s.vyberny)
            zk->TezObnProc += obnova;
        if (et.trida == OchL || et.trida == ZvUP)
            zk->TezObn += obnova;
    }
    for (TEtKat k : skupiny) {
        TRecEtat& r = ZaznEtat[size_t(k)];
        if (s.vyberny) {
            r.VybLZasoba += v;
            continue;
        }
        r.EtZasoba[size_t(et.d20)] += v;
        r.ObnProc += obnova;
        if (!(obnova > 0)) {
            r.VychProc += vych;
            r.VychProcV += vychV;
            r.VychProcEt += vychEt;
            r.VychProcVEt += vychVEt;
            r.VychProcVEtSkut += vychVEtSkut;
        }
        if (et.d20 >= et.mytniStupen)
            r.EtZasMyt += v;
    }

    // table 2
    if (!s.vyberny && SumTab2) {
        double* t = (*SumTab2)[size_t(s.skupinaKat)].Tridy[et.trida17 - 1];
        if (etaz->FVEK >= 1) {
            t[st2PloZakm] += z * pp / 100 * etaz->FZAKM;
            t[st2PloSkutZakm] += z * ps / 100 * etaz->FZAKM;
            t[jehlicnan ? st2PloJehl : st2PloList] += z * pp / 100;
            t[jehlicnan ? st2PloSkutJehl : st2PloSkutList] += z * ps / 100;
        }
        t[jehlicnan ? st2ZasJehl : st2ZasList] += v;
        t[jehlicnan ? st2TOJehl : st2TOList] += to;
        t[jehlicnan ? st2TVJehl : st2TVList] += tv;
        t[st2PloTez] += z * etaz->FTO_P / 100;
    }

    if (TabPrumZakm && TabPrumZakm->Active())
        ZapisProbProc(psk, et, drevina, kod, skupinaDreviny, zakmEt, obnova, vychVEt);
}

void TFVypoc::PravidlaVychovy(TPorostniSkupina* psk, TEtaz* etaz)
{
    TStavPravidel& s = StavPravidel();
    TZaznam* zk = s.zaznamKat;
    if (!zk)
        return;
    const double plochaSkupiny = psk->GetPlocha();
    const auto skupinaJednou = [&](double& pole) {
        if (!s.plochaSkupinyZapoctena) {
            pole += plochaSkupiny;
            s.plochaSkupinyZapoctena = true;
        }
    };
    const double tvP = etaz->FTV_P;
    if (tvP > 0) {
        const bool nal = etaz->GetTV_NAL_XML() == QLatin1String("1");
        const int pocet = std::max(etaz->FTV_POC, 1);
        zk->PloTV += etaz->FTV_POC * tvP;
        zk->PloTVMan += tvP;
        zk->PloTVNal += tvP * (nal ? 1 : 0);
        if (nal)
            zk->PloTVNalMan += tvP;
        if (!s.vyberny && etaz->FVEK < 41) {
            zk->PloTV40 += pocet * tvP;
            zk->PloTV40Man += tvP;
            zk->PloTV40Nal += tvP * (nal ? 1 : 0);
            if (nal)
                zk->PloTV40NalMan += tvP;
            if (pocet >= 2 || nal)
                skupinaJednou(zk->PloSkTV40Nal);
        }
    }
    const double proP = etaz->FPRO_P;
    if (!s.vyberny && proP > 0) {
        const bool nal = etaz->GetPRO_NAL_XML() == QLatin1String("1");
        const int pocet = std::max(etaz->FPRO_POC, 1);
        zk->PloPro += pocet * proP;
        zk->PloProMan += proP;
        zk->PloProNal += proP * (nal ? 1 : 0);
        if (nal)
            zk->PloProNalMan += proP;
        if ((pocet >= 2 || nal) && etaz->FVEK < 41)
            skupinaJednou(zk->PloSkProNal);
    }
}

void TFVypoc::ZapisProbProc(TPorostniSkupina* psk, const TEtazVypoctu& et, TDrevina* drevina, int kod,
                            const QString& skupinaDreviny, double zakmEt, double obnova, double vychVEt)
{
    (void)kod;
    TStavPravidel& s = StavPravidel();
    TEtaz* etaz = et.etaz;
    TPorost* porost = psk->OwnerPorost();
    TDilec* dilec = porost ? porost->OwnerDilec() : nullptr;
    TOddeleni* odd = dilec ? dilec->OwnerOddeleni() : nullptr;
    lhp::Dataset& t = *TabPrumZakm;
    const auto text = [&t](const char* pole, const QString& hodnota, int delka) {
        t.FieldByName(QLatin1String(pole)).SetAsString(hodnota.left(delka));
    };
    const auto cislo = [&t](const char* pole, int hodnota) { t.FieldByName(QLatin1String(pole)).SetAsInteger(hodnota); };
    const auto realne = [&t](const char* pole, double hodnota) { t.FieldByName(QLatin1String(pole)).SetAsFloat(hodnota); };
    const double v = drevina->GetDR_ZAS_CEL();
    t.Append();
    text("LHC_KOD", QuibGlo().VypLHC_KOD, 6);
    cislo("ODD", odd ? odd->FODD : 0);
    text("DIL", dilec ? dilec->FDIL : QString(), 1);
    text("POR", porost ? porost->FPOR : QString(), 1);
    text("PSK", psk->FPSK, 15);
    text("ETAZ", etaz->FETAZ, 3);
    text("Kat", s.kategorie, 3);
    cislo("ZvlSt", s.zvlSt);
    text("EtKat", QLatin1String(kJmenaEtKat[et.trida]), 6);
    text("OdvEtatu", et.odvozeny ? QStringLiteral("Ded") : QStringLiteral("Ind"), 4);
    text("HS", etaz->FHS, 10);
    cislo("U", et.u);
    cislo("O", et.o);
    cislo("VEK", etaz->FVEK);
    cislo("VEK_ST", et.d20);
    realne("ETAZ_PP", etaz->FETAZ_PP);
    text("DR_ZKR", drevina->GetDR_ZKR(), 3);
    text("DR_SPOL", skupinaDreviny, 3);
    cislo("BONITA", drevina->FBON_A);
    realne("PRUM_ZAKM", zakmEt);
    realne("ETAZ_ZAKM", etaz->FZAKM);
    realne("PSK_ZAKM", s.sumZakm);
    realne("DR_ZAS_CEL", v);
    realne("DR_TO", obnova);
    if (v > 0)
        realne("PROB_PROC", vychVEt / v * 100);
    realne("VYSLEDEK", vychVEt);
    t.Post();
}
