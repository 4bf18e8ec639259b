// The species-row writer of both stores with its step labels, and in the
// DB98 store the species' thinning (kind 11) and regeneration-felling
// (kind 10) rows of NAVRH.DB, kept in step with the storey's proposals.
// Volumes are stored with bark: every volume is read with the bark switch
// off, and a guard puts the switch back on every way out.
#include "storage/UDtb_LesZapisPomoc.h"

#include "framework/ForestCodes.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "storage/RadkoveOperace.h"
#include "storage/Sp_ovr98.h"

#include <algorithm>

#include <array>

namespace lhp::zapis {

using db98cteni::Barva;
using db98cteni::MaSloupec;
using db98cteni::Sloupec;

namespace {

// The colour companions of the species row, each with its step label.
struct BarvaDreviny {
    const char* krok;
    Barva barva;
};

constexpr std::array kBarvyDreviny{
    BarvaDreviny{"25", {"DR_ZKR_br", "DR_ZKR"}},
    BarvaDreviny{"26", {"ZAST_br", "ZAST"}},
    BarvaDreviny{"27", {"TLOUSTKA_br", "TLOUSTKA"}},
    BarvaDreviny{"28", {"VYSKA_br", "VYSKA"}},
    BarvaDreviny{"29", {"BON_A_br", "BON_A"}},
    BarvaDreviny{"30", {"ZAS_TAB_HA_br", "ZAS_TAB_HA"}},
    BarvaDreviny{"31", {"DR_ZAS_HA_br", "DR_ZAS_HA"}},
    BarvaDreviny{"32", {"DR_ZAS_CELK_br", "DR_ZAS_CEL"}},
    BarvaDreviny{"33", {"POCET_KMENU_br", "POCET_KMENU"}},
    BarvaDreviny{"34", {"VYCETNI_ZAKLADNA_br", "VYCETNI_ZAKLADNA"}},
    BarvaDreviny{"35", {"GEN_KLAS_br", "GEN_KLAS"}},
    BarvaDreviny{"36", {"VYB_STR_br", "VYB_STR"}},
    BarvaDreviny{"37", {"PUVOD_DR_br", "DR_PUVOD"}},
    BarvaDreviny{"38", {"IMISE_br", "IMISE"}},
    BarvaDreviny{"39", {"PROC_SOUS_br", "PROC_SOUS"}},
    BarvaDreviny{"40", {"DR_KVAL_br", "DR_KVAL"}},
    BarvaDreviny{"41", {"BON_R_br", "BON_R"}},
    BarvaDreviny{"42", {"Vi_br", "Vi"}},
    BarvaDreviny{"43", {"PLOCHA_DREVINY_br", "PLOCHA_DREVINY"}},
    BarvaDreviny{"44", {"POC_JEHL_br", "POC_JEHL"}},
    BarvaDreviny{"45", {"GEN_PUVOD_br", "GEN_PUVOD"}},
    BarvaDreviny{"45a", {"GEN_PUVOD_OBLAST_br", "GEN_PUVOD_OBLAST"}},
    BarvaDreviny{"45b", {"RS_KLON_br", "RS_KLON"}},
};
// The SQLite row's proposal companions, all under "45c".
constexpr std::array kBarvyNavrhuLite{
    Barva{"N_ObjemHaTV_br", "N_ObjemHaTV"},
    Barva{"DR_TV_br", "DR_TV"},
    Barva{"DR_TO_br", "DR_TO"},
    Barva{"N_ProcentoTV_br", "N_ProcentoTV"},
};
// The edition's diameter classes and selection felling (volumes).
constexpr std::array kObjemySLP{"TVyb", "TL8_16", "TL16_24", "TL24_36", "TL36_52", "TL52_72", "TL72_plus"};

// A volume as stored: read with the bark switch off.
int SKurou(TDrevina* dr, const char* vlastnost)
{
    TStrazOdkorneni bezOdkorneni(false);
    return Cele(dr, vlastnost);
}

// The species row's own columns, posted and left in edit mode.
void ZapisRadekDreviny(TDrevina* dr, const TCilZapisu& c, TVcetneBarev barvy, QString& krok)
{
    Dataset& t = *c.dr;
    krok = QStringLiteral("0");
    const QString kod = Text(dr, "DR_ZKR");
    ZapisText(t, "DR_ZKR", kod);
    krok = QStringLiteral("1");
    dr->SetPuvodni_oznaceni(kod);
    if (c.lite)
        ZapisPredkyEtaze(t, dr->OwnerEtaz());
    krok = QStringLiteral("2");
    ZapisCele(t, "ZAST", Cele(dr, "ZAST"));
    krok = QStringLiteral("3");
    ZapisCele(t, "TLOUSTKA", Cele(dr, "TLOUSTKA"));
    krok = QStringLiteral("4");
    ZapisCele(t, "VYSKA", Cele(dr, "VYSKA"));
    krok = QStringLiteral("5");
    ZapisCele(t, "BON_A", Cele(dr, "BON_A"));
    krok = QStringLiteral("6");
    ZapisCele(t, "ZAS_TAB_HA", SKurou(dr, "ZAS_TAB_HA"));
    krok = QStringLiteral("7");
    ZapisCele(t, "POCET_KMENU", Cele(dr, "POCET_KMENU"));
    krok = QStringLiteral("10");
    ZapisRealne(t, "VYCETNI_ZAKLADNA", Realne(dr, "VYCETNI_ZAKLADNA"));
    krok = QStringLiteral("11");
    ZapisText(t, "GEN_KLAS", Text(dr, "GEN_KLAS"));
    krok = QStringLiteral("12");
    ZapisText(t, "VYB_STR", Text(dr, "VYB_STR"));
    krok = QStringLiteral("13");
    ZapisText(t, "PUVOD_DR", Text(dr, "DR_PUVOD"));
    krok = QStringLiteral("14");
    // The property shows the code "01" as "0/1".
    const QString imise = Text(dr, "IMISE");
    ZapisText(t, "IMISE", imise == QLatin1String("0/1") ? QStringLiteral("01") : imise);
    krok = QStringLiteral("15");
    ZapisCele(t, "PROC_SOUS", Cele(dr, "PROC_SOUS"));
    krok = QStringLiteral("16");
    ZapisText(t, "DR_KVAL", Text(dr, "DR_KVAL"));
    krok = QStringLiteral("17");
    ZapisCele(t, "BON_R", Cele(dr, "BON_R"));
    krok = QStringLiteral("18");
    ZapisRealne(t, "Vi", Realne(dr, "Vi"));
    krok = QStringLiteral("19");
    ZapisCele(t, "METODA_ZJISTENI_PRIRUSTU", Cele(dr, "METODA_ZJISTENI_PRIRUSTU"));
    krok = QStringLiteral("20");
    ZapisCele(t, "DR_CBP", Cele(dr, c.lite ? "DR_CBP" : "ffDR_CBP"));
    krok = QStringLiteral("21");
    ZapisRealne(t, "PLOCHA_DREVINY", Realne(dr, "PLOCHA_DREVINY"));
    krok = QStringLiteral("22");
    ZapisText(t, "ZPZADZAS", Text(dr, "ZPZADZAS"));
    krok = QStringLiteral("23a");
    ZapisCele(t, "GEN_PUVOD", Cele(dr, "GEN_PUVOD"));
    krok = QStringLiteral("21a");
    ZapisText(t, "GEN_PUVOD_OBLAST", Text(dr, "GEN_PUVOD_OBLAST"));
    krok = QStringLiteral("23b");
    ZapisCele(t, "RS_KLON", Cele(dr, "RS_KLON"));
    krok = QStringLiteral("21b");
    {
        // Every volume with bark, the edition's diameter classes too (they
        // are read with bark, so a save with the switch on must not shrink
        // them).
        TStrazOdkorneni bezOdkorneni(false);
        if (c.slp)
            for (const char* s : kObjemySLP)
                ZapisCele(t, s, Cele(dr, s));
        ZapisText(t, "STAV_ZPRAC", QString());
        ZapisCele(t, "DR_ZAS_HA", Cele(dr, "DR_ZAS_HA"));
        ZapisCele(t, "DR_ZAS_CELK", Cele(dr, "DR_ZAS_CEL"));
        if (MaSloupec(t, "HMOT"))
            ZapisRealne(t, "HMOT", Realne(dr, "HMOT"));
        if (c.lite) {
            ZapisText(t, "TV_STAV_ZPRAC", QString());
            ZapisText(t, "TO_STAV_ZPRAC", QString());
            ZapisCele(t, "N_ObjemHaTV", Cele(dr, "N_ObjemHaTV"));
            ZapisCele(t, "DR_TV", Cele(dr, "DR_TV"));
            ZapisCele(t, "DR_TO", Cele(dr, "DR_TO"));
            ZapisCele(t, "N_ProcentoTV", Cele(dr, "N_ProcentoTV"));
            ZapisText(t, "ZpZadTV", Text(dr, "ZpZadTV"));
            ZapisText(t, "ZpZadTO", Text(dr, "ZpZadTO"));
        }
    }
    krok = QStringLiteral("24");
    ZapisCele(t, "POC_JEHL", Cele(dr, "POC_JEHL"));
    if (barvy == VcetneBarvy1) {
        for (const BarvaDreviny& b : kBarvyDreviny) {
            krok = QLatin1String(b.krok);
            ZapisBarvu(dr, t, b.barva.sloupec, b.barva.znacka);
        }
        krok = QStringLiteral("45c");
        if (c.lite)
            ZapisBarvy(dr, t, kBarvyNavrhuLite);
    }
    Posli(t, c);
    krok = QStringLiteral("46");
    t.Edit();
}

// The rows of the thinning view from the current one on that belong to no
// species of the storey (kinds "10", "11", "0" or empty) are dropped; the
// first row of a species of the storey, of another kind or the end stops.
void VycistiProbirky(TEtaz* etaz, TOvr98& m)
{
    Dataset& n = *m.TB_NAVRH;
    bool smazano = false;
    while (!n.IsEmpty()) {
        const QString kod = DejZkratkuDreviny(Sloupec(n, "N_Zkratka_Dreviny").AsString());
        if (etaz && etaz->GetDrevinaMN()->HodnotaPropertyExistuje(QStringLiteral("DR_ZKR"), kod))
            break;
        if (n.Eof())
            break;
        const QString druh = Sloupec(n, "N_DRUH_VYKONU").AsString();
        const QString bezMezer = OdstranMezery(druh);
        if (druh != QLatin1String("10") && druh != QLatin1String("11") && bezMezer != QLatin1String("0")
            && !bezMezer.isEmpty())
            break;
        n.Delete();
        smazano = true;
    }
    if (smazano)
        m.ZapisNavrhy(&n);
}

// The proposal row just appended, in edit mode. The append leaves the view
// on the row that took the new row's place in key order, not always on the
// new row; IDs only grow, so the new row holds the view's highest.
void NaNovyNavrh(Dataset& n)
{
    lhp::radky::PostujKdyzEdituje(n);
    int nejvyssi = -1;
    for (n.First(); !n.Eof(); n.Next())
        nejvyssi = std::max(nejvyssi, Sloupec(n, "ID").AsInteger());
    for (n.First(); !n.Eof() && Sloupec(n, "ID").AsInteger() != nejvyssi; n.Next()) {
    }
    n.Edit();
}

// The area of the storey's proposal into the row of its carrier: 0 in every
// other species' row; with no carrier yet, the species written first with
// an area above 0.001 becomes it.
void ZapisPlochu(Dataset& n, double plocha, bool existujeNositel, bool& nositel)
{
    ZapisRealne(n, "N_Plocha", 0);
    if (existujeNositel) {
        if (nositel)
            ZapisRealne(n, "N_Plocha", plocha);
    } else if (plocha > 0.001) {
        ZapisRealne(n, "N_Plocha", plocha);
        nositel = true;
    }
}

void ZapisProbirku(TDrevina* dr, TEtaz* etaz, TOvr98& m, TVcetneBarev barvy, QString& krok)
{
    Dataset& n = *m.TB_NAVRH;
    const double tvP = Realne(etaz, "TV_P");
    const bool maProbirku = !ShodaNaDesetinna(3, tvP, 0) || !Text(etaz, "TV_NAL").isEmpty()
                            || Cele(etaz, "TV_POC") != 0 || Cele(etaz, "Etaz_TV") > 0;
    if (!maProbirku) {
        if (m.nastavTezVychObjID(dr)) {
            n.Delete();
            m.ZapisNavrhy(&n);
        }
        return;
    }
    krok = QStringLiteral("51");
    if (m.nastavTezVychObjID(dr)) {
        krok = QStringLiteral("52");
        n.Edit();
        krok = QStringLiteral("53");
    } else {
        krok = QStringLiteral("54");
        m.PridejNavrhTV();
        NaNovyNavrh(n);
        // The species keeps its new row, so a second save edits it.
        dr->FId_TV = Sloupec(n, "ID").AsInteger();
        krok = QStringLiteral("55");
    }
    krok = QStringLiteral("56");
    ZapisText(n, "N_Zkratka_Dreviny", Text(dr, "DR_ZKR"));
    krok = QStringLiteral("57");
    ZapisCele(n, "N_Druh_Vykonu", 11);
    krok = QStringLiteral("58");
    ZapisPlochu(n, tvP, etaz->GetExistujeJedinaProTV_P(), dr->FJedinaProTV_P);
    krok = QStringLiteral("59");
    ZapisText(n, "N_Nalehavost", Text(etaz, "TV_NAL").trimmed());
    krok = QStringLiteral("60");
    ZapisCele(n, "Pocet_Zasahu", Cele(etaz, "TV_POC"));
    krok = QStringLiteral("62");
    ZapisCele(n, "N_Procento", Cele(dr, "N_ProcentoTV"));
    krok = QStringLiteral("63");
    ZapisCele(n, "N_ObjemHa", Cele(dr, "N_ObjemHaTV"));
    krok = QStringLiteral("64");
    ZapisText(n, "ZpZadTV", Text(dr, "ZpZadTV"));
    krok = QStringLiteral("66");
    ZapisText(n, "STAV_ZPRAC", QString());
    ZapisCele(n, "N_ObjemHa", SKurou(dr, "N_ObjemHaTV"));
    ZapisCele(n, "N_Objem", SKurou(dr, "DR_TV"));
    if (barvy == VcetneBarvy1) {
        krok = QStringLiteral("68");
        ZapisBarvu(etaz, n, "N_Plocha_br", "TV_P_DEZ");
        krok = QStringLiteral("69");
        ZapisBarvu(etaz, n, "N_Nalehavost_br", "TV_NAL");
        krok = QStringLiteral("70");
        ZapisBarvu(etaz, n, "Pocet_Zasahu_br", "TV_POC");
        krok = QStringLiteral("71");
        ZapisBarvu(dr, n, "N_Objem_br", "DR_TV");
        krok = QStringLiteral("72");
        ZapisBarvu(dr, n, "N_Procento_br", "N_ProcentoTV");
        krok = QStringLiteral("73");
        ZapisBarvu(dr, n, "N_ObjemHa_br", "N_ObjemHaTV");
        krok = QStringLiteral("74");
    }
    krok = QStringLiteral("75");
    n.Post();
    m.ZapisNavrhy(&n);
    krok = QStringLiteral("76");
    n.Edit();
    krok = QStringLiteral("77");
}

void ZapisObnovniTezbu(TDrevina* dr, TEtaz* etaz, TOvr98& m, TVcetneBarev barvy, QString& krok)
{
    Dataset& n = *m.TB_TEZOB;
    const double toP = Realne(etaz, "TO_P");
    const bool bezTezby = ShodaNaDesetinna(3, toP, 0) && Text(etaz, "TO_NAL").isEmpty()
                          && Text(etaz, "TO_DUVOD").trimmed().isEmpty() && Text(etaz, "TO_ZPUSOB").trimmed().isEmpty()
                          && Cele(etaz, "Etaz_TO") <= 0;
    if (bezTezby) {
        if (m.nastavTezObnObjID(dr)) {
            n.Delete();
            m.ZapisNavrhy(&n);
        }
        krok = QStringLiteral("103");
        return;
    }
    krok = QStringLiteral("81");
    if (m.nastavTezObnObjID(dr)) {
        krok = QStringLiteral("82");
        n.Edit();
        krok = QStringLiteral("83");
    } else {
        krok = QStringLiteral("84");
        m.PridejNavrhTO();
        NaNovyNavrh(n);
        dr->FId_TO = Sloupec(n, "ID").AsInteger();
        krok = QStringLiteral("85");
    }
    krok = QStringLiteral("86");
    ZapisText(n, "N_Zkratka_Dreviny", Text(dr, "DR_ZKR"));
    krok = QStringLiteral("87");
    ZapisCele(n, "N_Druh_Vykonu", 10);
    krok = QStringLiteral("88");
    if (barvy == VcetneBarvy1) {
        // How the felling was entered: "2" by the species' own volume, "3"
        // by the storey's area alone, "1" otherwise.
        const bool etazModra = etaz->GetBarva(QStringLiteral("TO_P_DEZ")) == BarvaModra;
        const bool drevinaModra = dr->GetBarva(QStringLiteral("DR_TO")) == BarvaModra;
        dr->FZpZadTO = etazModra ? (drevinaModra ? QStringLiteral("2") : QStringLiteral("3")) : QStringLiteral("1");
    }
    ZapisPlochu(n, toP, etaz->GetExistujeJedinaProTO_P(), dr->FJedinaProTO_P);
    krok = QStringLiteral("89");
    ZapisText(n, "N_Nalehavost", OdstranMezery(Text(etaz, "TO_NAL")));
    krok = QStringLiteral("91");
    // The column is named after thinning; a kind-10 row holds the felling's.
    ZapisText(n, "ZpZadTV", Text(dr, "ZpZadTO"));
    krok = QStringLiteral("92");
    ZapisText(n, "Duvod", Text(etaz, "TO_DUVOD"));
    krok = QStringLiteral("94");
    ZapisText(n, "STAV_ZPRAC", QString());
    ZapisCele(n, "N_Objem", SKurou(dr, "DR_TO"));
    if (barvy == VcetneBarvy1) {
        krok = QStringLiteral("95");
        ZapisBarvu(etaz, n, "N_Plocha_br", "TO_P_DEZ");
        krok = QStringLiteral("96");
        ZapisBarvu(etaz, n, "N_Nalehavost_br", "TO_NAL");
        krok = QStringLiteral("97");
        ZapisBarvu(dr, n, "N_Objem_br", "DR_TO");
        krok = QStringLiteral("98");
        ZapisBarvu(etaz, n, "Duvod_br", "TO_DUVOD");
        krok = QStringLiteral("99");
    }
    krok = QStringLiteral("100");
    n.Post();
    m.ZapisNavrhy(&n);
    krok = QStringLiteral("101");
    n.Edit();
    krok = QStringLiteral("103");
}

}  // namespace

void UlozDrevinu(TDrevina* dr, const TCilZapisu& c, TVcetneBarev barvy)
{
    QString krok = QStringLiteral("0");
    try {
        ZapisRadekDreviny(dr, c, barvy, krok);
        if (c.lite)
            return;
        krok = QStringLiteral("47");
        TEtaz* etaz = dr->OwnerEtaz();
        VycistiProbirky(etaz, *c.db98);
        if (!etaz)
            throw Exception(QStringLiteral("Dřevina nemá etáž."));
        ZapisProbirku(dr, etaz, *c.db98, barvy, krok);
        krok = QStringLiteral("78");
        ZapisObnovniTezbu(dr, etaz, *c.db98, barvy, krok);
    } catch (const std::exception&) {
        Zprava(krok);
    }
}

}  // namespace lhp::zapis
