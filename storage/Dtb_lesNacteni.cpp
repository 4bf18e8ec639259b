// The LHP 160 loaders: the unit header from the first record and the unit
// code list, one compartment from its consecutive records, and the merging
// of stand groups as the map-block table lists them.
#include "storage/Dtb_les160.h"

#include "framework/ForestCodes.h"
#include "framework/NumberRoutines.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/PodminkySQL.h"

#include <QDate>
#include <QDir>

#include <cmath>

namespace {

// The number in a field of the current record, by TextNaCislo.
int32_t N(TUnivStareLHP& r, int pole)
{
    return TextNaCislo(r.D(pole));
}

double Plocha(TUnivStareLHP& r, int pole)
{
    // Hundredths of a hectare to hectares: "01250" gives 12.5.
    return N(r, pole) / 100.0;
}

void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

void Postup(const TPostupLHP160& postup, const QString& text)
{
    // Without a callback the text goes to ZobrazPostup.
    if (postup)
        postup(text);
    else
        ZobrazPostup(text, nullptr);
}

// Rounded to the nearest integer, halves to the even neighbour.
int32_t Zaokrouhli(long double x)
{
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int32_t(std::nearbyint(x));
}

// The owner code of the current record: n(D10) mod 100 and n(D31) * 100,
// each as decimal text.
QString MajKod(TUnivStareLHP& r)
{
    // The two parts are joined as text, not added. D10 "315" with D31 "007" gives "15" and "700",
    // that is "15700".
    return QString::number(N(r, 10) % 100) + QString::number(N(r, 31) * 100);
}

int32_t MajDruh(TUnivStareLHP& r)
{
    // D10 "315" gives 3.
    return N(r, 10) / 100;
}

// The current elements below the compartment.
TDilec* Dil(TOddeleni* odd)
{
    return odd->GetDilec();
}
TPorost* Por(TOddeleni* odd)
{
    // Each helper yields null as soon as a level has no current element.
    TDilec* d = Dil(odd);
    return d ? d->GetPorost() : nullptr;
}
TPorostniSkupina* Psk(TOddeleni* odd)
{
    TPorost* p = Por(odd);
    return p ? p->GetPorostniSkupina() : nullptr;
}
TEtaz* Etaz(TOddeleni* odd)
{
    TPorostniSkupina* s = Psk(odd);
    return s ? s->GetEtaz() : nullptr;
}

template <class T>
T* Nutne(T* prvek, const char* co)
{
    // The exception lands in the calling loader's catch, which reports it and moves the reader
    // past the record.
    if (!prvek)
        throw Exception(QStringLiteral("chybí ") + QLatin1String(co));
    return prvek;
}

QString OznaceniSkupiny(const QString& d16)
{
    return DejCastPSKBezNuly(d16);
}

// The record belongs to the stand group: the group's designation, and the
// owner of the group's stand (a stand is the run of one owner's records, so
// another owner's group of the same designation is another stand's).
bool PatriKeSkupine(TUnivStareLHP& r, TPorost* por, TPorostniSkupina* psk)
{
    // The designations are compared without blanks.
    return OdstranMezery(OznaceniSkupiny(r.D(16))) == OdstranMezery(DejCastPSKBezNuly(psk->FPSK))
           && por->FMAJ_KOD == MajKod(r) && por->FMAJ_DRUH == MajDruh(r);
}

// The record lies in the compartment and sub-compartment being built.
bool VDilci(TUnivStareLHP& r, TOddeleni* odd, TDilec* dil)
{
    // Eof1 is tested first, and a null sub-compartment gives false.
    return !r.Eof1() && N(r, 7) == odd->FODD && dil && dil->FDIL == r.D(8);
}

// After a failure: a reader still on the record it failed on moves past it.
void ZaVetu(TUnivStareLHP& r, int64_t poradi)
{
    // The reader moves only if its counter still equals the value taken before the failing step. A
    // step that has already advanced is not skipped a second time.
    if (r.PoradiVety() == poradi && !r.Eof1())
        r.Next();
}

// Adds an area to one of the storey's measures and sets its urgency: D46
// and one measure once the area is not 0; urgency "3" becomes "1" with two.
void PridejOpatreni(TUnivStareLHP& r, double& plocha, QString& nal, int32_t& poc, double pridat)
{
    // The urgency is taken from the current record every time the sum is not 0 to three decimals.
    // With 0 + 0.25 and D46 "3", the urgency is "1" and the count 2. Adding 0 to a sum of 0 leaves
    // both as they were.
    plocha += pridat;
    if (ShodaNaDesetinna(3, plocha, 0))
        return;
    nal = r.D(46);
    poc = 1;
    if (OdstranMezery(nal) == QStringLiteral("3")) {
        nal = QStringLiteral("1");
        poc = 2;
    }
}

}  // namespace

// ---- header ----

void NactiLHCZeStareVety(TLHC* lhc, TUnivStareLHP& r)
{
    // The unit code is D2 to D5 joined as text and then read as a number. The start date is today
    // and the end date empty unless the code list has the unit.
    const QString kod = r.D(2) + r.D(3) + r.D(4) + r.D(5);
    lhc->FLHC_KOD = TextNaCislo(kod);
    lhc->FLHC_NAZ = QStringLiteral("Ze staré věty :") + kod + QStringLiteral("  ") + r.D(1);
    lhc->FLHP_OD = QDate::currentDate().toString(QStringLiteral("d.M.yyyy"));
    lhc->FLHP_DO.clear();
    lhc->FPUVOD_DAT = QStringLiteral("LHP 160");
    try {
        std::unique_ptr<lhp::Dataset> t =
            lhp::NewTable(lhp::ResolveCase(QDir(lhp::ProgramFolder()).filePath(QStringLiteral("ciselnik/SEZLHC00.DB"))));
        // The code list is opened exclusive and read-only.
        t->SetExclusive(true);
        t->SetReadOnly(true);  // the program folder's code list is only read
        t->Open();
        // The key through the text writers: the code column may be a number
        // or a text.
        t->SetKey();
        t->FieldByName(QStringLiteral("LHC_KOD")).SetAsString(QString::number(lhc->FLHC_KOD));
        // Column A is part of the key and is matched as empty.
        t->FieldByName(QStringLiteral("A")).SetAsString(QString());
        // When the key is not found, the defaults set above stay.
        if (t->GotoKey()) {
            lhc->FLHP_OD = t->FieldByName(QStringLiteral("LHP_OD")).AsString();
            lhc->FLHP_DO = t->FieldByName(QStringLiteral("LHP_DO")).AsString();
            lhc->FLHC_NAZ = t->FieldByName(QStringLiteral("LHC_NAZ")).AsString();
        }
        t->Close();
    } catch (const std::exception&) {
        // Any failure, such as a missing code list, keeps the defaults and shows one message.
        Zprava(QStringLiteral("Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC"));
    }
}

// ---- compartment ----

void NactiOddeleniZeStareVety(Owned<TOddeleni>& odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    // Replaces whatever odd held with a new compartment named and numbered by D7.
    odd.reset(new TOddeleni);
    odd->SetName(r.D(7));
    odd->SetODD(N(r, 7));
    Postup(postup, QStringLiteral("Z lhp načítám oddělení ") + r.D(7));
    // Each call consumes or skips at least the records of one sub-compartment. The loop stops at
    // the first record with another D7 number or at the end.
    while (!r.Eof1() && N(r, 7) == odd->FODD)
        NactiDilec_LHP(odd.get(), r, postup);
}

void NactiDilec_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    const QString d8 = r.D(8);
    TDilecMN* dilce = odd->GetDilecMN();
    dilce->SetNovyPrvek(d8);
    auto* dil = static_cast<TDilec*>(dilce->GetAktualniPrvek());
    // No current element after the add is taken as a sub-compartment met again.
    if (!dil) {
        Zprava(QStringLiteral("nelze přidat stejný dílec"));
        // The records of a sub-compartment met again are skipped, so that
        // the compartment loop, which calls here on the same record, goes on.
        while (!r.Eof1() && N(r, 7) == odd->FODD && r.D(8) == d8)
            r.Next();
        return;
    }
    dil->SetDIL(d8);
    try {
        // One stand per call. Each call reads or skips at least one record, so the loop ends at a
        // new D8, a new compartment or the end.
        while (dil->FDIL == r.D(8) && !r.Eof1() && N(r, 7) == odd->FODD)
            NactiPorost_LHP(odd, r, postup);
    } catch (const std::exception&) {
        Zprava(QStringLiteral(" Bacha Bacha"));
    }
}

void NactiPorost_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    // The counter before any reading, so that ZaVetu can tell whether this stand consumed a
    // record.
    const int64_t poradi = r.PoradiVety();
    TDilec* dil = Dil(odd);
    TPorostMN* porosty = dil->GetPorostMN();
    // Each call makes a new stand under the first free designation.
    const QString ozn = porosty->GetPrvniVolneOznPorostu();
    try {
        // A failure here is only reported; the null check below decides whether the stand goes on.
        porosty->SetNovyPrvekVzdy(ozn);
    } catch (const std::exception& e) {
        Zprava(QStringLiteral("NactiPorost_LHP: porost ") + ozn + QStringLiteral(" nelze vytvořit. ")
               + QString::fromUtf8(e.what()));
    }
    auto* por = static_cast<TPorost*>(porosty->GetAktualniPrvek());
    if (!por) {
        Zprava(QStringLiteral(" bacha porost je nil"));
        ZaVetu(r, poradi);
        return;
    }
    try {
        por->SetPOR(ozn);
        Postup(postup, QStringLiteral("Z lhp načítám porost   ") + por->GetCeleOznaceni());
        por->FPAS_OHR = r.D(14);
        por->FKATEG_ST = r.D(9);
        por->FDRUH_UZIV_ST = MajDruh(r);
        por->FTER_SK_POR_ST = r.D(13);
        por->FDRUH_POZ = QStringLiteral("10");
        por->FSDR_POR = QStringLiteral("N");
        por->FMAJ_DRUH = MajDruh(r);
        por->FMAJ_KOD = MajKod(r);
        // Two organisational levels, D6 and D64.
        TOrg_UrovenMN* urovne = por->GetOrg_UrovenMN();
        // Level 0 comes from D6 and level 1 from D64; the counts keep a level that exists from
        // being added again.
        if (urovne->GetCount() == 0)
            urovne->SetNovyPrvek(r.D(6));
        static_cast<TOrg_Uroven*>(urovne->Get(0))->FORG_UROVEN = N(r, 6);
        if (urovne->GetCount() < 2)
            urovne->SetNovyPrvek(r.D(64));
        static_cast<TOrg_Uroven*>(urovne->Get(1))->FORG_UROVEN = N(r, 64);
        TKategorie1MN* kategorie = por->GetKategorie1MN();
        kategorie->SetNovyPrvek(r.D(9));
        if (auto* k = static_cast<TKategorie1*>(kategorie->GetAktualniPrvek()))
            k->FKATEGORIE = r.D(9);
        if (r.PopisFileExistuje) {
            try {
                static const char* const kPredpony[] = {
                    "Popis porostu: ", nullptr, nullptr, "Zdravotní stav: ", "Plán hosp.opatření: ", nullptr,
                    "Perspektivní záměr: ", nullptr,
                };
                const QString mezery(22, QLatin1Char(' '));
                for (int radek = 2; radek <= 9; ++radek) {
                    const char* p = kPredpony[radek - 2];
                    por->GetPOR_TEXT().append((p ? QString::fromUtf8(p) : mezery) + r.GetSPopis().Radek(radek - 1));
                }
            } catch (const std::exception&) {
                Zprava(QStringLiteral(" bacha plnění textu dle TLH."));
            }
        }
    } catch (const std::exception&) {
        Zprava(QStringLiteral(" bacha plnění NactiPorost_LHP"));
    }

    // The run of records of this owner; records of an owner met before in
    // the sub-compartment go on in that owner's stand.
    try {
        // A stand belongs to the record when its owner code and owner kind both match D10 and D31.
        const auto stejnyMajitel = [&r](TPorost* p) { return p && p->FMAJ_KOD == MajKod(r) && p->FMAJ_DRUH == MajDruh(r); };
        // Stand groups are read while the records stay in this sub-compartment and with the
        // current stand's owner.
        while (!r.Eof1() && stejnyMajitel(static_cast<TPorost*>(porosty->GetAktualniPrvek())) && dil->FDIL == r.D(8)
               && N(r, 7) == odd->FODD) {
            NactiEtazSkupina(odd, r, postup);
            if (stejnyMajitel(static_cast<TPorost*>(porosty->GetAktualniPrvek())))
                continue;
            // When the record has another owner, the last earlier stand of that owner in the
            // sub-compartment becomes current and the loop goes on in it. With none, the loop ends
            // and the next call makes a new stand.
            for (int32_t i = 0; i < porosty->GetCount(); ++i) {
                auto* p = static_cast<TPorost*>(porosty->Get(i));
                if (stejnyMajitel(p))
                    porosty->SetAktualniPrvek(p);
            }
        }
    } catch (const std::exception&) {
        Zprava(QStringLiteral(" bacha cyklus NactiPorost_LHP"));
    }
    // A stand whose owner was not set reads no record: its record is
    // skipped, so that the sub-compartment does not make stands without end.
    ZaVetu(r, poradi);
}

// Makes the stand group named from D16 and one storey of the same name, fills both from the
// current record, then reads species rows while the records stay in this group.
void NactiEtazSkupina(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    const int64_t poradi = r.PoradiVety();
    try {
        TPorost* por = Nutne(Por(odd), "porost");
        const QString ozn = OznaceniSkupiny(r.D(16));
        TPorostniSkupinaMN* skupiny = por->GetPorostniSkupinaMN();
        skupiny->SetNovyPrvek(ozn);
        auto* psk = static_cast<TPorostniSkupina*>(skupiny->GetAktualniPrvek());
        // A designation already used in the stand is reported, and only its current record is
        // skipped.
        if (!psk) {
            Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny.")
                   + r.D(16));
            r.Next();
            return;
        }
        psk->SetPSK(ozn);
        psk->FLT = r.D(21);
        // The first two characters of D21.
        psk->FSLT = psk->FLT.left(2);
        psk->FPRIB_VZD = N(r, 60);
        psk->FTER_TYP = r.D(38);
        psk->FTerenni_skupina = r.D(13);
        // D17 in hundredths is the area of both the group and the storey: "00250" gives 2.5 ha.
        psk->SetPSK_P(Plocha(r, 17));
        psk->FPlocha0 = Plocha(r, 17);
        psk->FVymera = Plocha(r, 17);
        Postup(postup, QStringLiteral("Z lhp načítám porSkup    ") + psk->GetCeleOznaceni());

        TEtazMN* etaze = psk->GetEtazMN();
        etaze->SetNovyPrvek(ozn);
        auto* etaz = Nutne(static_cast<TEtaz*>(etaze->GetAktualniPrvek()), "etáž");
        etaz->SetETAZ(ozn);
        Postup(postup, QStringLiteral("Z lhp načítám etáž      ") + etaz->GetCeleOznaceni());
        etaz->FVEK = N(r, 18);
        etaz->FHS = r.D(59) + r.D(19);
        etaz->FETAZ_PP = Plocha(r, 17);
        etaz->FETAZ_PS = Plocha(r, 17);
        // D20 holds two values: "01204" gives 12 and 4.
        etaz->FOBMYTI = N(r, 20) / 100;
        etaz->FOBN_DOBA = N(r, 20) % 100;
        etaz->FZAKM = N(r, 22);
        etaz->FZP_TEZ_ST = N(r, 37);
        etaz->FTER_TYP_ST = N(r, 38);
        etaz->FNALEH_ST = N(r, 46);
        etaz->FM_Z_ZASOBY = N(r, 62);
        etaz->FHOSP_TV = QStringLiteral("V");

        TDilec* dil = Dil(odd);
        // Each row reads at least one record or is skipped past, so the loop ends when the group,
        // sub-compartment or compartment changes.
        while (VDilci(r, odd, dil) && PatriKeSkupine(r, por, psk))
            NactiDrevinaZalesneni(odd, r, postup);
        // Once every row is in, the afforestation shares are worked out from the afforestation
        // areas.
        etaz->GetZalesneniMN()->ProcentaZalesneniDlePlochyZalesneni();
    } catch (const std::exception&) {
        Zprava(QStringLiteral(" bacha NactiEtazSkupina"));
        ZaVetu(r, poradi);
    }
}

void NactiDrevinaZalesneni(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    const int64_t poradi = r.PoradiVety();
    int krok = 0;
    try {
        TEtaz* etaz = Nutne(Etaz(odd), "etáž");
        // A storey with an age of 0 or less reads every record of its group here. Each one adds
        // afforestation and cleaning, and the loop moves the reader itself.
        if (etaz->FVEK <= 0) {
            // A storey without age: afforestation and cleaning only.
            TDilec* dil = Dil(odd);
            TPorost* por = Por(odd);
            TPorostniSkupina* psk = Psk(odd);
            krok = 50;
            while (VDilci(r, odd, dil) && PatriKeSkupine(r, por, psk)) {
                krok = 51;
                NactiZalesneni_LHP(odd, r, postup);
                krok = 52;
                PridejOpatreni(r, etaz->FPRO_P, etaz->FPRO_NAL, etaz->FPRO_POC, Plocha(r, 47));
                krok = 53;
                r.Next();
                krok = 54;
            }
            krok = 60;
            return;
        }
        krok = 1;
        TDrevinaMN* dreviny = etaz->GetDrevinaMN();
        // A new species row named by D23 without blanks is added each time.
        dreviny->SetNovyPrvekVzdy(r.D(23).trimmed());
        auto* dr = Nutne(static_cast<TDrevina*>(dreviny->GetAktualniPrvek()), "dřevina");
        krok = 2;
        dr->SetDR_ZKR(r.D(23));
        krok = 3;
        Postup(postup, QStringLiteral("Z lhp načítám drevinu  ") + dr->GetCeleOznaceni());
        krok = 4;
        dr->FZAST = N(r, 24);
        krok = 5;
        dr->FTLOUSTKA = N(r, 27);
        krok = 6;
        dr->FVYSKA = N(r, 26);
        krok = 7;
        dr->SetBON_A(N(r, 28));
        krok = 8;
        dr->SetZAS_TAB_HA(N(r, 30));
        krok = 9;
        dr->SetDR_ZAS_CEL(N(r, 32));
        krok = 10;
        const int32_t plochaSkupiny = N(r, 17);
        // Stock per hectare is D32 over D17's hundredths times 100. D32 "350" on D17 "250" (2.5
        // ha) gives 140. An area of 0 or less gives 0.
        const int32_t zasHa =
            plochaSkupiny <= 0 ? 0 : Zaokrouhli((long double)N(r, 32) / (long double)plochaSkupiny * 100.0L);
        dr->SetDR_ZAS_HA(zasHa);
        krok = 11;
        dr->FPOCET_KMENU = 0;
        krok = 12;
        dr->FVYCETNI_ZAKLADNA = 0;
        krok = 13;
        dr->FGEN_KLAS = r.D(28);
        krok = 14;
        dr->SetIMISE(r.D(61));
        krok = 15;
        dr->FDR_KVAL = r.D(45);
        krok = 16;
        dr->FPLOCHA_DREVINY = Plocha(r, 25);
        krok = 17;
        dr->FZPZADZAS = QStringLiteral("8");
        krok = 18;
        dr->SetDR_TV(N(r, 44));
        krok = 19;
        dr->FN_ProcentoTV = N(r, 43);
        krok = 20;
        // With 140 per hectare and D43 at 15 percent, the volume is 21.
        dr->SetN_ObjemHaTV(Zaokrouhli((long double)zasHa * dr->FN_ProcentoTV / 100.0L));
        krok = 21;
        dr->FZpZadTV = QStringLiteral("3");
        krok = 22;
        dr->SetDR_TO(N(r, 40));
        krok = 23;
        dr->FZpZadTO = QStringLiteral("1");
        krok = 30;
        PridejOpatreni(r, etaz->FPRO_P, etaz->FPRO_NAL, etaz->FPRO_POC, Plocha(r, 47));
        krok = 31;
        PridejOpatreni(r, etaz->FTV_P, etaz->FTV_NAL, etaz->FTV_POC, Plocha(r, 42));
        krok = 32;
        // The area from D39 sets the urgency and reason once the sum is not 0; no count is kept
        // for it.
        etaz->FTO_P += Plocha(r, 39);
        if (!ShodaNaDesetinna(3, etaz->FTO_P, 0)) {
            etaz->FTO_NAL = r.D(46);
            etaz->FTO_DUVOD = QStringLiteral("1");
        }
        krok = 40;
        // Afforestation and damage read the same record before the reader moves on; krok in the
        // message shows the failing step.
        NactiZalesneni_LHP(odd, r, postup);
        krok = 41;
        NactiPoskozeni_LHP(odd, r, postup);
        krok = 42;
        r.Next();
        krok = 49;
    } catch (const std::exception&) {
        Zprava(QStringLiteral(" bacha NactiDrevinaZalesneni chyb=") + QString::number(krok));
        ZaVetu(r, poradi);
    }
}

void NactiZalesneni_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    TEtaz* etaz = Nutne(Etaz(odd), "etáž");
    // Three slots of species number, kind and area.
    static constexpr int kSloty[3][3] = {{48, 49, 50}, {51, 52, 53}, {54, 55, 56}};
    for (const auto& slot : kSloty) {
        const int32_t cislo = N(r, slot[0]);
        // A species number of 0 leaves the slot out. An unknown number gets the abbreviation "
        // ".
        if (cislo == 0)
            continue;
        const QString zkratka = ZkratkaDrevinyDleCisla(cislo);
        TZalesneniMN* zalesneni = etaz->GetZalesneniMN();
        zalesneni->SetNovyPrvekVzdy(zkratka);
        auto* zal = Nutne(static_cast<TZalesneni*>(zalesneni->GetAktualniPrvek()), "zalesnění");
        zal->SetZAL_DR(zkratka);
        Postup(postup, QStringLiteral("Z lhp načítám zalesnění  ") + zal->GetCeleOznaceni());
        // The storey holds one kind, so the last filled slot's kind stays.
        etaz->FZAL_DRUH = r.D(slot[1]);
        zal->FZAL_P = Plocha(r, slot[2]);
        zal->FZpZadZal = 2;
    }
}

void NactiPoskozeni_LHP(TOddeleni* odd, TUnivStareLHP& r, const TPostupLHP160& postup)
{
    // Damage goes to the storey's current species, the row just made by NactiDrevinaZalesneni.
    TEtaz* etaz = Nutne(Etaz(odd), "etáž");
    TDrevina* dr = Nutne(etaz->GetDrevina(), "dřevina");
    // Two slots of kind and rate; a kind of 0 leaves the slot out.
    static constexpr int kSloty[2][2] = {{33, 34}, {35, 36}};
    for (int i = 0; i < 2; ++i) {
        const int32_t druh = N(r, kSloty[i][0]);
        if (druh == 0)
            continue;
        TPoskozeniMN* poskozeni = dr->GetPoskozeniMN();
        poskozeni->SetNovyPrvekVzdy(r.D(kSloty[i][0]));
        auto* posk = Nutne(static_cast<TPoskozeni*>(poskozeni->GetAktualniPrvek()), "poškození");
        Postup(postup, (i == 0 ? QStringLiteral("Z lhp načítám 1.poskozeni  ") : QStringLiteral("Z lhp načítám 2.poskozeni  "))
                           + posk->GetCeleOznaceni());
        posk->SetPOSKOZ_D(druh);
        posk->FPOSKOZ_ST = druh;
        // The rate is stored ten times the field's number: "4" gives 40.
        posk->FPOSKOZ_R = N(r, kSloty[i][1]) * 10;
    }
}

// ---- stand groups from the map-block table ----

void DoplnSkupinyDilcu(const QString& cesta, TOddeleni* odd)
{
    // One query is reused for every sub-compartment and closed before each new statement. A
    // failing query raises to the caller and stops the remaining sub-compartments.
    std::unique_ptr<lhp::Dataset> q = lhp::NewQuery();
    TDilecMN* dilce = odd->GetDilecMN();
    for (int32_t i = 0; i < dilce->GetCount(); ++i) {
        auto* dil = static_cast<TDilec*>(dilce->Get(i));
        const auto dotaz = [&](const char* sloupec) {
            q->Close();
            q->SQL().clear();
            q->SQL() << QStringLiteral("select * from ") + LiteralSQL(cesta)
                     << QStringLiteral("where ODDELENI=") + QString::number(odd->FODD) + QStringLiteral("and ")
                            + QLatin1String(sloupec) + QLatin1Char('=') + LiteralSQL(dil->FDIL)
                     << QStringLiteral("order by SKUPINA");
            q->Open();
        };
        // Rows matching the sub-compartment in column POROST come first. Only when there are none
        // is column DILEC used.
        dotaz("POROST");
        if (q->Eof())
            dotaz("DILEC");
        // Each listed group, in the order of SKUPINA, is merged into the sub-compartment.
        for (q->First(); !q->Eof(); q->Next())
            SlucSkupinyDilce(dil, q->FieldByName(QStringLiteral("Skupina")).AsString(), false);
        q->Close();
    }
}
