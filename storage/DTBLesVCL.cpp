// The SQLite loader: the strategy that walks the module's queries, and the
// readers of the storey, species and afforestation rows, whose proposals the
// SQLite store keeps in columns of their own.
#include "storage/DTBLesVCL.h"

#include "forest_base/BarkConversion.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/OVR98VCL.h"
#include "storage/UDtb_LesCteni.h"
#include "storage/UDtb_LesSloupce.h"

#include <array>

using namespace lhp::db98cteni;

namespace {

void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

// The module's four edition flags for the shared readers, followed by a flag that every reader of
// this file sets to true.
TZdroj Zdroj(const TFOVR98VCL& m)
{
    return {m.VerzeProPark, m.VerzeProSLPSmrkovin, m.VerzeProVelan, m.VerzeProSkalovec, true};
}

// Short names for the three `Druh` values used in kEtazNavrhy.
constexpr Druh R = Druh::Realne;
constexpr Druh T = Druh::Text;
constexpr Druh C = Druh::Cele;

// The storey's cleaning, thinning, felling and afforestation, as stored.
constexpr std::array kEtazNavrhy{
    Pole{"PRO_P", "PRO_P", R},       Pole{"PRO_NAL", "PRO_NAL", T}, Pole{"PRO_POC", "PRO_POC", C},
    Pole{"TV_P", "TV_P", R},         Pole{"TV_NAL", "TV_NAL", T},   Pole{"TV_POC", "TV_POC", C},
    Pole{"TO_P", "TO_P", R},         Pole{"TO_NAL", "TO_NAL", T},   Pole{"TO_DUVOD", "TO_DUVOD", T},
    Pole{"ZAL_DRUH", "ZAL_DRUH", T}, Pole{"ZAL_P", "ZAL_P_DEZ", R},
};
// Read after the storey's other colours: ZAL_P_br decides "ZAL_P_DEZ".
constexpr std::array kEtazNavrhyBarvy{
    Barva{"PRO_P_br", "PRO_P"},       Barva{"PRO_NAL_br", "PRO_NAL"},   Barva{"PRO_POC_br", "PRO_POC"},
    Barva{"TV_P_br", "TV_P_DEZ"},     Barva{"TV_NAL_br", "TV_NAL"},     Barva{"TV_POC_br", "TV_POC"},
    Barva{"TO_P_br", "TO_P_DEZ"},     Barva{"TO_NAL_br", "TO_NAL"},     Barva{"TO_DUVOD_br", "TO_DUVOD"},
    Barva{"ZAL_DRUH_br", "ZAL_DRUH"}, Barva{"ZAL_P_br", "ZAL_P_DEZ"},
};
// A species' proposal colour companions, read only in VcetneBarvy1 mode. As in kEtazNavrhyBarvy,
// each entry pairs a `_br` column with the value it marks.
constexpr std::array kDrevinaNavrhyBarvy{
    Barva{"DR_TV_br", "DR_TV"}, Barva{"N_ProcentoTV_br", "N_ProcentoTV"}, Barva{"N_ObjemHaTV_br", "N_ObjemHaTV"},
    Barva{"DR_TO_br", "DR_TO"},
};

// The SQLite strategy: the module's queries and the readers of this file.
class TCteniVCL final : public lhp::nacteni::TCteniLesa {
public:
    // Binds the strategy to one module and one colour mode. Every override below reads through
    // `m_` and `barvy_`, so the strategy must not outlive the module.
    TCteniVCL(TFOVR98VCL& m, TVcetneBarev barvy) : m_(m), barvy_(barvy)
    {
        // Hands the shared walk the module's detail queries. FD_Odd is not among them: the
        // compartment row is the one the caller positioned.
        v = {m.FD_DL,  m.FD_POROST, m.FD_POR_POZN, m.FD_Prekryv,   m.FD_zvlSt, m.FD_BZL,   m.FD_JINE,
             m.FD_OST, m.FD_SK,     m.FD_ETAZ,     m.FD_DR,        m.FD_Zalesneni, m.FD_Poskoz};
        // Settings for this store. Repeated stands, categories and special statuses pass without a
        // message, the special-status step is unguarded, and afforestation is keyed by the ZAL_DR
        // column.
        hlasitDuplicity = false;
        zvlStHlidane = false;
        zalDr = "ZAL_DR";
    }

    // Each override passes the element to the matching reader of this file, which reads the
    // current row of that kind's query. Kategorie is the only one that takes no colour mode.
    void Oddeleni(TOddeleni* p) override { NactiPolozkyOddeleni_DB98VCL(p, m_, barvy_); }
    void Dilec(TDilec* p) override { NactiPolozkyDilce_DB98VCL(p, m_, barvy_); }
    void Porost(TPorost* p) override { NactiPolozkyPorostu_DB98VCL(p, m_, barvy_); }
    void Skupina(TPorostniSkupina* p) override { NactiPolozkySkupiny_DB98VCL(p, m_, barvy_); }
    void Etaz(TEtaz* p) override { NactiPolozkyEtaze_DB98VCL(p, m_, barvy_); }
    void Zalesneni(TZalesneni* p) override { NactiPolozkyZalesneni_DB98VCL(p, m_, barvy_); }
    void Drevina(TDrevina* p) override { NactiPolozkyDreviny_DB98VCL(p, m_, barvy_); }
    void Poskozeni(TPoskozeni* p) override { NactiPolozkyPoskozeni_DB98VCL(p, m_, barvy_); }
    void Bezlesi(TBezlesi* p) override { NactiPolozkyBezlesi_DB98VCL(p, m_, barvy_); }
    void JinyPozemek(TJinyPozemek* p) override { NactiPolozkyJinehoPozemku_DB98VCL(p, m_, barvy_); }
    void Ostatni(TOstatni* p) override { NactiPolozkyOstatniPlochy_DB98VCL(p, m_, barvy_); }
    void Kategorie(TKategorie1* p) override { NactiPolozkyKategorie_DB98VCL(p, m_); }
    void ZvlSt(TZvlSt* p) override { NactiPolozkyZvlSt_DB98VCL(p, m_, barvy_); }

private:
    TFOVR98VCL& m_;
    TVcetneBarev barvy_;
};

}  // namespace

// The strategy lives on the stack for this call only. The shared walk builds the whole tree from
// FD_Odd's current row.
Owned<TOddeleni> NactiOddeleni_DB98VCL(TFOVR98VCL& m, TVcetneBarev barvy)
{
    TCteniVCL c(m, barvy);
    return lhp::nacteni::NactiOddeleni(c, barvy);
}

Owned<TOddeleni> OddeleniDleCisla_DB98VCL(const QString& cislo, TFOVR98VCL& m, TVcetneBarev barvy)
{
    // False means the module found no such compartment. Null is returned without a message.
    if (!m.nastavOddeleni_dleCislaVCL(cislo))
        return nullptr;
    return NactiOddeleni_DB98VCL(m, barvy);
}

void NactiPolozkyOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiOddeleni(odd, *m.FD_Odd, barvy);
}

void NactiPolozkyDilce_DB98VCL(TDilec* dil, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiDilec(dil, *m.FD_DL, barvy);
}

void NactiPolozkyPorostu_DB98VCL(TPorost* por, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiPorost(por, *m.FD_POROST, Zdroj(m), barvy);
}

void NactiStanovisteAOchranu_DB98VCL(TLesniPlosnyPrvek* p, lhp::Dataset& t, TFOVR98VCL&, TVcetneBarev barvy)
{
    CtiStanovisteAOchranu(p, t, barvy);
}

void NactiPolozkySkupiny_DB98VCL(TPorostniSkupina* psk, TFOVR98VCL& m, TVcetneBarev barvy)
{
    // A group's notes are read from FD_PS_POZN together with its own row in FD_SK.
    CtiSkupinu(psk, *m.FD_SK, *m.FD_PS_POZN, Zdroj(m), barvy);
}

void NactiPolozkyEtaze_DB98VCL(TEtaz* etaz, TFOVR98VCL& m, TVcetneBarev barvy)
{
    lhp::Dataset& t = *m.FD_ETAZ;
    // The storey is read in pieces, so that this store's PODIL_ET and ZAKM columns can be read
    // between the shared parts.
    CtiEtazUvod(etaz, t);
    etaz->FPODIL_ET = Sloupec(t, "PODIL_ET").AsInteger();
    CtiEtazVek(etaz, t);
    // This store keeps the stocking in ZAKM, not ZAKM_ET as in the DB98 2011 layout.
    etaz->FZAKM = Sloupec(t, "ZAKM").AsInteger();
    CtiEtazZbytek(etaz, t, Zdroj(m), barvy, false);
    // The proposals are columns of the storey's own row. The kEtazNavrhy columns are copied as
    // stored, with no rounding.
    CtiPole(etaz, t, kEtazNavrhy);
    // Only VcetneBarvy1 reads proposal colours. Any other mode leaves their marks untouched.
    if (barvy == VcetneBarvy1)
        CtiBarvy(etaz, t, kEtazNavrhyBarvy);
}

void NactiPolozkyZalesneni_DB98VCL(TZalesneni* zal, TFOVR98VCL& m, TVcetneBarev barvy)
{
    // Afforestation is read from its own table, FD_Zalesneni, not from proposal rows.
    lhp::Dataset& t = *m.FD_Zalesneni;
    CtiIdentitu(zal, t);
    // `krok` records the last step reached, so the message can name where reading stopped. A
    // failure in the first two steps reports an empty step. CtiIdentitu runs outside the try, so
    // its errors reach the caller.
    QString krok;
    try {
        // ZAL_DR is read twice: here as the original designation and again below as the species
        // code.
        zal->SetPuvodni_oznaceni(Sloupec(t, "ZAL_DR").AsString());
        // Unlike the storey's proposals, ZAL_P goes through Zaokrouhli6 before it is set.
        NastavRealne(zal, QStringLiteral("ZAL_P"), Zaokrouhli6(Sloupec(t, "ZAL_P").AsFloat()));
        krok = QStringLiteral("a4");
        zal->SetZAL_DR(Sloupec(t, "ZAL_DR").AsString());
        krok = QStringLiteral("a5");
        zal->FZAL_DR_P = Sloupec(t, "ZAL_DR_P").AsInteger();
        krok = QStringLiteral("a6");
        zal->FZpZadZal = TextNaCislo(Sloupec(t, "ZpZadZal").AsString());
        krok = QStringLiteral("a7");
        // The three colour marks are read only in VcetneBarvy1 mode.
        if (barvy == VcetneBarvy1) {
            krok = QStringLiteral("a8");
            zal->VlastnostiMNCreateKdyzNejsou();
            krok = QStringLiteral("a9");
            CtiBarvu(zal, t, "ZAL_P_br", "ZAL_P");
            CtiBarvu(zal, t, "ZAL_DR_br", "ZAL_DR");
            krok = QStringLiteral("a10");
            CtiBarvu(zal, t, "ZAL_DR_P_br", "ZAL_DR_P");
            krok = QStringLiteral("a11");
        }
        krok = QStringLiteral("a12");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání zalesnění : ") + krok);
        // The designation lookup has its own guard, so a failure there cannot leave the reader.
        try {
            Zprava(QStringLiteral("Chyba při načítání zalesnění : ") + zal->GetCeleOznaceni());
        } catch (const std::exception&) {
        }
    }
}

void NactiPolozkyDreviny_DB98VCL(TDrevina* dr, TFOVR98VCL& m, TVcetneBarev barvy)
{
    // `bezKury` is a scope guard built with false. It holds for the whole reader, and its
    // destructor also runs when an error is caught.
    TStrazOdkorneni bezKury(false);
    lhp::Dataset& t = *m.FD_DR;
    try {
        CtiDrevinuZaklad(dr, t, Zdroj(m), barvy);
        // The species row's proposal columns, addressed below by their index in this list.
        static constexpr std::array<const char*, 8> kSloupce{"TV_STAV_ZPRAC", "DR_TV",   "N_ProcentoTV", "N_ObjemHaTV",
                                                             "TO_STAV_ZPRAC", "DR_TO",   "ZpZadTV",      "ZpZadTO"};
        const TRadek r(t, kSloupce);
        const QString tvStav = r.Text(0);
        // Each processing state, as a number, goes to SKuriDreviny with the species code. The TV
        // state serves DR_TV and N_ObjemHaTV, the TO state serves DR_TO.
        const int ntv = TextNaCislo(tvStav);
        dr->SetDR_TV(SKuriDreviny(r.Cele(1), dr->FDR_ZKR, ntv, true));
        // N_ProcentoTV is taken as read, with no conversion.
        dr->FN_ProcentoTV = r.Cele(2);
        dr->SetN_ObjemHaTV(SKuriDreviny(r.Cele(3), dr->FDR_ZKR, ntv, false));
        const QString toStav = r.Text(4);
        const int nto = TextNaCislo(toStav);
        dr->SetDR_TO(SKuriDreviny(r.Cele(5), dr->FDR_ZKR, nto, true));
        dr->FZpZadTV = r.Text(6);
        dr->FZpZadTO = r.Text(7);
        // The state texts are stored as read, after their numbers have been used above.
        dr->FTV_STAV_ZPRAC = tvStav;
        dr->FTO_STAV_ZPRAC = toStav;
        // This store always sets FDR_TVYB to 0.
        dr->FDR_TVYB = 0;
        if (barvy == VcetneBarvy1)
            CtiBarvy(dr, t, kDrevinaNavrhyBarvy);
    } catch (const std::exception&) {
        // Only the designation is reported. Fields set before the error keep their values.
        Zprava(QStringLiteral("Chyba při načítání dřeviny : ") + dr->GetCeleOznaceni());
    }
}

void NactiPolozkyPoskozeni_DB98VCL(TPoskozeni* posk, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiPoskozeni(posk, *m.FD_Poskoz, barvy);
}

void NactiPolozkyBezlesi_DB98VCL(TBezlesi* bzl, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiBezlesi(bzl, *m.FD_BZL, Zdroj(m), barvy);
}

void NactiPolozkyJinehoPozemku_DB98VCL(TJinyPozemek* jp, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiJinyPozemek(jp, *m.FD_JINE, Zdroj(m), barvy);
}

void NactiPolozkyOstatniPlochy_DB98VCL(TOstatni* ost, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiOstatni(ost, *m.FD_OST, Zdroj(m), barvy);
}

void NactiPolozkyKategorie_DB98VCL(TKategorie1* kat, TFOVR98VCL& m)
{
    CtiKategorii(kat, *m.FD_Prekryv);
}

void NactiPolozkyZvlSt_DB98VCL(TZvlSt* zvl, TFOVR98VCL& m, TVcetneBarev barvy)
{
    CtiZvlSt(zvl, *m.FD_zvlSt, barvy);
}
