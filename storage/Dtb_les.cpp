// Loading from the older plan layout: the header, the walk of a compartment
// down the module's linked views, the per-kind readers and the code-table
// handles.
#include "storage/Dtb_les.h"

#include "storage/Sp_ovr.h"
#include "storage/UDtb_LesSloupce.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <array>

using namespace lhp::db98cteni;

namespace {

// Every report made during a load goes through this one call, and the load carries on after each
// message is shown.
void Zprava(const QString& text)
{
    lhp::UI().ShowMessage(text);
}

// Reads the named column as text from whatever row the view stands on, so the result depends on
// where the caller's loop has moved the view.
QString Text(lhp::Dataset& t, const char* sloupec)
{
    return Sloupec(t, sloupec).AsString();
}

// The cast yields null both when there is no current element and when it is of another type. The
// walk below treats a null right after SetNovyPrvek as a designation that was refused and reports
// it as a duplicate.
template <class T>
T* Aktualni(TLesniMnozina* mn)
{
    return dynamic_cast<T*>(mn->GetAktualniPrvek());
}

// The species' code as its proposal rows carry it: without the blanks the
// code setter pads it with.
QString Kod(TDrevina* dr)
{
    // Only trailing blanks are removed: "SM  " becomes "SM", while a leading blank stays. A code
    // made only of blanks ends as an empty string.
    QString k = dr->FDR_ZKR;
    while (k.endsWith(QLatin1Char(' ')))
        k.chop(1);
    return k;
}

// A view counts as empty when it is closed or has no row.
bool Prazdna(lhp::Dataset* t)
{
    // The null test comes first so that Active() is never called through a null view. A missing
    // view, a closed one and one with no row all give the same answer.
    return !t || !t->Active() || t->IsEmpty();
}

// Short aliases so that the column tables below fit on a few lines.
constexpr Druh C = Druh::Cele;
constexpr Druh T = Druh::Text;
constexpr Druh R = Druh::Realne;

// The columns CtiPole copies from the stand row. Where an entry's two names differ, as in
// ZVL_STATUS and ZVL_STATUT, they are kept as written.
constexpr std::array kPorost{
    Pole{"PAS_OHR", "PAS_OHR", T}, Pole{"LES_OBL", "LES_OBL", T}, Pole{"KAT_SPEC", "KAT_SPEC", C},
    Pole{"ZVL_STATUS", "ZVL_STATUT", T},
};
// These stand columns are read separately, after the organisation levels, at the end of
// NactiPolozkyPorostu_db.
constexpr std::array kPorostDruhy{Pole{"SDR_POR", "SDR_POR", T}, Pole{"DRUH_POZ", "DRUH_POZ", Druh::CeleJakoText},
                                  Pole{"OLH", "OLH_98n", T}};

// The stand-group columns; PSK_P is paired with the name Plocha, unlike the other area entries.
constexpr std::array kSkupina{
    Pole{"LT", "LT", T},             Pole{"SLT", "SLT", T},               Pole{"PRIB_VZD", "PRIB_VZD", C},
    Pole{"HOSP_TVAR", "HOSP_TVAR", T}, Pole{"TER_TYP", "TER_TYP", T},     Pole{"Terenni_skupina", "Terenni_skupina", T},
    Pole{"Uzivatel", "Uzivatel", C}, Pole{"HOSP_ZP", "HOSP_ZP", C},       Pole{"PSK_P", "Plocha", R},
    Pole{"PSK_P0", "PSK_P0", R},     Pole{"PSK_V", "PSK_V", R},           Pole{"KVAL_P", "KVAL_P", C},
    Pole{"POT_VLAST", "POT_VLAST", C}, Pole{"SKUPPARC", "SKUPPARC", T},   Pole{"DAN", "DAN", T},
};

// The storey columns; the remaining storey values and its three measures are read by hand in
// NactiPolozkyEtaze_db.
constexpr std::array kEtaz{
    Pole{"HS", "HS", Druh::CeleJakoText}, Pole{"ETAZ_PP", "ETAZ_PP", R}, Pole{"ETAZ_PS", "ETAZ_PS", R},
    Pole{"OBMYTI", "OBMYTI", C},          Pole{"OBN_DOBA", "OBN_DOBA", C}, Pole{"POC_OBNOVY", "POC_OBNOVY", C},
    Pole{"VEK", "VEK", C},                Pole{"ZAKM", "ZAKM", C},
};

// The species columns; DR_ZAS_CELK is paired with the shorter DR_ZAS_CEL.
constexpr std::array kDrevina{
    Pole{"ZAST", "ZAST", C},         Pole{"TLOUSTKA", "TLOUSTKA", C},     Pole{"VYSKA", "VYSKA", C},
    Pole{"BON_A", "BON_A", C},       Pole{"ZAS_TAB_HA", "ZAS_TAB_HA", C}, Pole{"DR_ZAS_HA", "DR_ZAS_HA", C},
    Pole{"DR_ZAS_CELK", "DR_ZAS_CEL", C}, Pole{"POCET_KMENU", "POCET_KMENU", C},
    Pole{"VYCETNI_ZAKLADNA", "VYCETNI_ZAKLADNA", R}, Pole{"GEN_KLAS", "GEN_KLAS", T},
    Pole{"VYB_STR", "VYB_STR", T},   Pole{"PUVOD_DR", "DR_PUVOD", T},     Pole{"IMISE", "IMISE", T},
    Pole{"PROC_SOUS", "PROC_SOUS", C}, Pole{"DR_KVAL", "DR_KVAL", Druh::CeleJakoText}, Pole{"BON_R", "BON_R", C},
    Pole{"Vi", "Vi", R},             Pole{"METODA_ZJISTENI_PRIRUSTU", "METODA_ZJISTENI_PRIRUSTU", C},
    Pole{"DR_CBP", "DR_CBP", C},     Pole{"PLOCHA_DREVINY", "PLOCHA_DREVINY", R}, Pole{"ZPZADZAS", "ZPZADZAS", T},
};

// The three item kinds without stock: their number column, the message's
// record kind and their columns.
struct Neporostni {
    // The column holding the item's number, also used as the key NastavCele sets it under.
    const char* cislo;
    // Inserted into the failure message, between "Chyba při načítání " and the designation.
    const char* zprava;
    // The remaining columns, which CtiPole copies for this kind.
    std::span<const Pole> pole;
};

// The non-stocked land table. Shared column names such as KVAL_P, POT_VLAST and SKUPPARC are each
// paired with a kind-specific name.
constexpr std::array kBezlesi{
    Pole{"BZL_P0", "BZL_P0", R},        Pole{"BZL_P", "BZL_P", R},       Pole{"BZL_V", "BZL_V", R},
    Pole{"KVAL_P", "KVAL_P_BZL", C},    Pole{"BZL_VYUZ", "BZL_VYUZ", T}, Pole{"POT_VLAST", "POT_VLAST_BZL", C},
    Pole{"SKUPPARC", "SKUPPARC_BZL", T}, Pole{"Vyuziti", "BZL_DRUH", T},
};
// The other-land table. It alone carries JP_PUPFL, and it has the same DRUH_POZ entry as the
// stand.
constexpr std::array kJine{
    Pole{"JP_PUPFL", "JP_PUPFL", T},    Pole{"JP_P0", "JP_P0", R},       Pole{"JP_P", "JP_P", R},
    Pole{"JP_V", "JP_V", R},            Pole{"KVAL_P", "KVAL_P_JP", C},  Pole{"DRUH_POZ", "DRUH_POZ", Druh::CeleJakoText},
    Pole{"JP_VYUZ", "JP_VYUZ", T},      Pole{"POT_VLAST", "POT_VLAST_JP", C}, Pole{"SKUPPARC", "SKUPPARC_JP", T},
    Pole{"Vyuziti", "JP_DRUH", T},
};
// The other-area table, built like the other land but without the JP_PUPFL column.
constexpr std::array kOstatni{
    Pole{"OST_P0", "OST_P0", R},        Pole{"OST_P", "OST_P", R},       Pole{"OST_V", "OST_V", R},
    Pole{"KVAL_P", "KVAL_P_OST", C},    Pole{"DRUH_POZ", "DRUH_POZ", Druh::CeleJakoText},
    Pole{"OST_VYUZ", "OST_VYUZ", T},    Pole{"POT_VLAST", "POT_VLAST_OST", C}, Pole{"SKUPPARC", "SKUPPARC_OST", T},
    Pole{"Vyuziti", "OP_DRUH", T},
};

// The guarded reader of the three kinds; true when it read every column.
bool CtiNeporostni(TLesniPlosnyPrvek* p, lhp::Dataset& t, const Neporostni& druh, const QString& celeOznaceni)
{
    // One try covers every column, so a single failing column abandons the rest. Values set before
    // the failure stay on the element.
    try {
        CtiIdentitu(p, t);
        // The item's number goes in under the kind's own column name, for example "BZL" for
        // non-stocked land.
        NastavCele(p, QLatin1String(druh.cislo), Sloupec(t, druh.cislo).AsInteger());
        p->FKU_KOD = Sloupec(t, "KU_KOD").AsInteger();
        p->SetLES_URAD(Sloupec(t, "LES_URAD").AsInteger());
        CtiPole(p, t, druh.pole);
        return true;
    } catch (const std::exception&) {
        // The message names the record kind and the element's full designation, which the caller
        // computes before the read starts.
        Zprava(QStringLiteral("Chyba při načítání ") + QString::fromUtf8(druh.zprava) + QStringLiteral(" : ")
               + celeOznaceni);
        return false;
    }
}

// ---- the walk ----

void NactiDreviny(TEtaz* etaz, TOvr& m)
{
    // For each storey, the species rows are walked from the first row of TB_DR to its end.
    lhp::Dataset& t = *m.TB_DR;
    TDrevinaMN* mn = etaz->GetDrevinaMN();
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kod = Text(t, "DR_ZKR");
        // This tries to create an element named after the code. If the code is taken already, no
        // element is current and the block below handles the clash.
        mn->SetNovyPrvek(kod);
        if (!mn->GetAktualniPrvek()) {
            // A living and a dead-wood row of one code are both kept.
            mn->SetJmenoAktualnihoPrvku(kod);
            // Example: the first row BK has PROC_SOUS 100 and the second row BK has 0. The first
            // element is renamed "BKs DREV", which frees "BK" for the second row.
            if (auto* stavajici = Aktualni<TDrevina>(mn); stavajici && stavajici->FPROC_SOUS == 100) {
                stavajici->SetName(stavajici->FDR_ZKR + QStringLiteral("s DREV"));
                mn->SetNovyPrvek(kod);
            } else {
                // The existing element is a living one, so nothing is renamed and the current
                // element is cleared.
                mn->SetAktualniPrvek(nullptr);
            }
            // Example: the first row BK has 0 and the second has 100. The second row is created as
            // "BKs". If both rows have 0, nothing is created and the row is reported below.
            if (!mn->GetAktualniPrvek() && Sloupec(t, "PROC_SOUS").AsInteger() == 100)
                mn->SetNovyPrvek(kod + QStringLiteral("s"));
        }
        // Any clash the renaming could not resolve ends here. The row and its damage rows are then
        // passed over.
        auto* dr = Aktualni<TDrevina>(mn);
        if (!dr) {
            Zprava(etaz->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní drevina."));
            continue;
        }
        // Reads the species' columns together with its thinning and regeneration proposals.
        NactiPolozkyDreviny_db(dr, m);

        // The damage view is walked from its top for each species read.
        lhp::Dataset& p = *m.Tb_Poskoz;
        TPoskozeniMN* pmn = dr->GetPoskozeniMN();
        for (p.First(); !p.Eof(); p.Next()) {
            // A damage row whose kind is already held under this species is reported, and its
            // columns are not read.
            pmn->SetNovyPrvek(Text(p, "Druh_poskozeni"));
            if (auto* posk = Aktualni<TPoskozeni>(pmn))
                NactiPolozkyPoskozeni_db(posk, m);
            else
                Zprava(dr->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení poškození."));
        }
    }
}

// For each stand group, the storey rows are walked from the first row of TB_ETAZ.
void NactiEtaze(TPorostniSkupina* psk, TOvr& m)
{
    lhp::Dataset& t = *m.TB_ETAZ;
    TEtazMN* mn = psk->GetEtazMN();
    for (t.First(); !t.Eof(); t.Next()) {
        // When the module supplies this hook, it runs before each storey row is turned into an
        // element.
        if (m.nastavSetrange1)
            m.nastavSetrange1(m);
        mn->SetNovyPrvek(Text(t, "ETAZ"));
        auto* etaz = Aktualni<TEtaz>(mn);
        // A designation the group holds already: the row and what hangs on
        // it are passed over.
        if (!etaz)
            continue;
        // Storey columns are read only for a newly created storey, so the first row of a
        // designation wins.
        NactiPolozkyEtaze_db(etaz, m);

        lhp::Dataset& z = *m.TB_ZAL;
        TZalesneniMN* zmn = etaz->GetZalesneniMN();
        // The afforestation rows are walked from the top for each storey; a repeated species code
        // is reported and skipped.
        for (z.First(); !z.Eof(); z.Next()) {
            zmn->SetNovyPrvek(Text(z, "N_Zkratka_Dreviny"));
            if (auto* zal = Aktualni<TZalesneni>(zmn))
                NactiPolozkyZalesneni_db(zal, m);
            else
                Zprava(etaz->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní drevina k zalesnění."));
        }
        // Species are read after afforestation, for the same storey.
        NactiDreviny(etaz, m);
    }
}

void NactiObsahPorostu(TPorost* por, TOvr& m)
{
    // 4. Notes.
    lhp::Dataset& pozn = *m.TB_POR_POZN;
    // Each note row is appended in view order, so the stand's text is built from the notes one
    // after another.
    for (pozn.First(); !pozn.Eof(); pozn.Next())
        por->GetPOR_TEXT().append(Text(pozn, "POZNAMKA"));

    // 5. Categories in overlap: a repeated code ends the stand's categories.
    lhp::Dataset& k = *m.TB_PREKRYV;
    TKategorie1MN* kmn = por->GetKategorie1Mn();
    // Each new category code is read. The first repeated code is reported and stops the walk, so
    // any later overlap rows are left unread for this stand.
    for (k.First(); !k.Eof(); k.Next()) {
        const QString kod = Text(k, "Ktg_str");
        kmn->SetNovyPrvek(kod);
        if (auto* kat = Aktualni<TKategorie1>(kmn)) {
            NactiPolozkyKategorie_db(kat, m);
            continue;
        }
        Zprava(por->GetCeleOznaceni() + QStringLiteral(" KTG:\"") + kod
               + QStringLiteral("\" vyskytuje se duplicitní označení kategorie v překryvu."));
        // This moves the view one row past the duplicate before the loop is left.
        k.Next();
        break;
    }

    // 6. Non-stocked land.
    lhp::Dataset& b = *m.Tb_BZL;
    TBezlesiMN* bmn = por->GetBezlesiMN();
    for (b.First(); !b.Eof(); b.Next()) {
        // An item number of 0 is rejected as an invalid designation. Example: BZL 3 becomes the
        // item "3", while BZL 0 is only reported.
        if (Sloupec(b, "BZL").AsInteger() == 0) {
            Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se chybné označení bezlesi."));
            continue;
        }
        // NovyBezlesi creates the item from the column's text, and the reader then fills it from
        // the same row.
        NactiPolozkyBezlesi_db(NovyBezlesi(bmn, Text(b, "BZL")), m);
    }

    // 7. Stand groups.
    lhp::Dataset& s = *m.TB_SK;
    TPorostniSkupinaMN* smn = por->GetPorostniSkupinaMN();
    // The storeys of a group are read only when the group is newly created, so a repeated group
    // designation drops its storeys as well.
    for (s.First(); !s.Eof(); s.Next()) {
        smn->SetNovyPrvek(Text(s, "PSK"));
        auto* psk = Aktualni<TPorostniSkupina>(smn);
        if (!psk) {
            Zprava(por->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení porostní skupiny."));
            continue;
        }
        NactiPolozkySkupiny_db(psk, m);
        NactiEtaze(psk, m);
    }
}

// The callback is optional, but pending UI messages are processed on every call, so the window
// keeps responding during a long load.
void Ukaz(const TPostupNacteni& postup, const QString& text)
{
    if (postup)
        postup(text);
    lhp::UI().ProcessPendingMessages();
}

}  // namespace

// ---- the header ----

void NactiLHC_db(TLHC* lhc, TOvr& m)
{
    // Reads the current row of Tb_LHC; this function does not move the view.
    lhp::Dataset& t = *m.Tb_LHC;
    lhc->FLHC_KOD = Sloupec(t, "LHC_KOD").AsInteger();
    lhc->FLHC_NAZ = Text(t, "LHC_NAZ");
    lhc->FLHP_OD = Text(t, "LHP_OD");
    lhc->FLHP_DO = Text(t, "LHP_DO");
    // A fixed default origin, kept unless the Puv_Dat column below supplies a usable value.
    lhc->FPUVOD_DAT = QStringLiteral("DEZ 97");
    // If either read throws, both values become -1. A half-read pair therefore never remains.
    try {
        lhc->FETAT_TO = Sloupec(t, "ETAT_TO").AsInteger();
        lhc->FETAT_TV = Sloupec(t, "ETAT_TV").AsInteger();
    } catch (const Exception&) {
        lhc->FETAT_TO = -1;
        lhc->FETAT_TV = -1;
    }
    // The column is optional. A value that is empty or "0" leaves the default in place.
    if (lhp::Field* f = t.FindField(QStringLiteral("Puv_Dat"))) {
        const QString puvod = f->AsString();
        if (!puvod.isEmpty() && puvod != QLatin1String("0"))
            lhc->FPUVOD_DAT = puvod;
    }
}

// ---- compartments ----

Owned<TOddeleni> OddeleniDleCisla_db(const QString& cislo, TOvr& m, const TPostupNacteni& postup)
{
    // The unit's ID, read as a float, links compartments to the unit row that Tb_LHC currently
    // stands on.
    const QVariant vazba = m.Tb_LHC->FieldByName(QStringLiteral("ID")).AsFloat();
    bool ok = false;
    const int odd = cislo.toInt(&ok);
    // Text that is not a number, such as "12a", finds nothing and returns null before the view is
    // moved.
    if (!ok)
        return nullptr;
    // The search stops at the nearest row, not necessarily a match, so the checks below confirm
    // the link value and the number.
    NajdiNejblizsi(*m.TB_ODD, {QStringLiteral("VAZBA"), QStringLiteral("ODD")}, {vazba, odd});
    // ODD is compared as text with cislo, so cislo must match the column's own text form and not
    // only its value. An empty view also gives null.
    if (m.TB_ODD->IsEmpty() || m.TB_ODD->FieldByName(QStringLiteral("VAZBA")).AsFloat() != vazba.toDouble()
        || m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsString() != cislo)
        return nullptr;
    // The compartment is built from the row the search left TB_ODD on.
    return NactiOddeleni_db(m, postup);
}

Owned<TOddeleni> NactiOddeleni_db(TOvr& m, const TPostupNacteni& postup)
{
    // 1.
    Ukaz(postup, QStringLiteral("V NactiOddeleni_db "));
    // The compartment is owned from here on, so a failure that escapes a reader frees it.
    Owned<TOddeleni> odd(new TOddeleni);
    NactiPolozkyOddeleni_db(odd.get(), m);
    Ukaz(postup, QStringLiteral("Za NactiPolozkyOddeleni_db ") + QString::number(odd->FODD));

    // 2. Sub-compartments: a repeated designation is passed over silently.
    lhp::Dataset& dl = *m.TB_DL;
    TDilecMN* dmn = odd->GetDilecMN();
    // The sub-compartment rows are walked from the top. A repeated designation skips that row
    // together with its stands, without any report.
    for (dl.First(); !dl.Eof(); dl.Next()) {
        dmn->SetNovyPrvek(Text(dl, "DIL"));
        auto* dil = Aktualni<TDilec>(dmn);
        if (!dil)
            continue;
        NactiPolozkyDilce_db(dil, m);
        Ukaz(postup, QStringLiteral("Za NactiPolozkyDilce_db ") + dil->GetCeleOznaceni());

        // 3. Stands.
        lhp::Dataset& p = *m.TB_Porost;
        TPorostMN* pmn = dil->GetPorostMN();
        // The stands of each sub-compartment are walked from the first row of TB_Porost.
        for (p.First(); !p.Eof(); p.Next()) {
            pmn->SetNovyPrvek(Text(p, "POR"));
            auto* por = Aktualni<TPorost>(pmn);
            if (!por) {
                Zprava(dil->GetCeleOznaceni() + QStringLiteral(" vyskytuje se duplicitní označení porostu."));
                continue;
            }
            NactiPolozkyPorostu_db(por, m);
            Ukaz(postup, QStringLiteral("Za NactiPolozkyPorostu_db ") + dil->GetCeleOznaceni());
            // Reads the stand's notes, categories, non-stocked land and stand groups, in that
            // order.
            NactiObsahPorostu(por, m);
        }
    }

    // 8.
    dl.First();
    m.TB_Porost->First();
    // This must come before the next line, which takes stand 0 of sub-compartment 0 without
    // checking for one.
    odd->NastavNeboVytvorPrvniPorost();
    TPorost* prvni = odd->GetIDilec(0)->GetIPorost(0);

    // 9. Other land, each row a new item.
    lhp::Dataset& j = *m.Tb_jine;
    for (j.First(); !j.Eof(); j.Next()) {
        // SetNovyPrvekVzdy creates an item even for a number already used, so two rows with JP 4
        // give two items. The result is used without a null check.
        prvni->GetJinyPozemekMN()->SetNovyPrvekVzdy(QString::number(Sloupec(j, "JP").AsInteger()));
        auto* jp = Aktualni<TJinyPozemek>(prvni->GetJinyPozemekMN());
        Ukaz(postup, QStringLiteral("Za jinypozemek ") + jp->GetCeleOznaceni());
        NactiPolozkyJinehoPozemku_db(jp, m);
    }
    // 10. Other areas: a repeated number is passed over silently.
    lhp::Dataset& o = *m.Tb_ost;
    for (o.First(); !o.Eof(); o.Next()) {
        Ukaz(postup, QStringLiteral("Pred ostatni "));
        // Unlike other land, a repeated OST number is refused, and that row's columns are not
        // read.
        prvni->GetOstatniMN()->SetNovyPrvek(QString::number(Sloupec(o, "OST").AsInteger()));
        if (auto* ost = Aktualni<TOstatni>(prvni->GetOstatniMN())) {
            Ukaz(postup, QStringLiteral("Za Ostatni ") + ost->GetCeleOznaceni());
            NactiPolozkyOstatniPlochy_db(ost, m);
        }
    }
    // Ownership of the finished compartment passes to the caller.
    return odd;
}

// ---- the readers ----

void NactiPolozkyOddeleni_db(TOddeleni* odd, TOvr& m)
{
    lhp::Dataset& t = *m.TB_ODD;
    // Both the name and the number come from ODD read as an integer: 7 gives the name "7".
    odd->SetName(QString::number(Sloupec(t, "ODD").AsInteger()));
    odd->SetODD(Sloupec(t, "ODD").AsInteger());
}

void NactiPolozkyDilce_db(TDilec* dil, TOvr& m)
{
    lhp::Dataset& t = *m.TB_DL;
    // Reads the identity and designation from the current row of TB_DL.
    CtiIdentitu(dil, t);
    dil->SetDIL(Text(t, "DIL"));
}

void NactiPolozkyPorostu_db(TPorost* por, TOvr& m)
{
    lhp::Dataset& t = *m.TB_Porost;
    CtiIdentitu(por, t);
    // The owner code and kind are set both before and after the column table, so they end with
    // this row's values.
    por->FMAJ_KOD = Text(t, "MAJ_KOD");
    por->FMAJ_DRUH = Sloupec(t, "MAJ_DRUH").AsInteger();
    por->SetPOR(Text(t, "POR"));
    CtiPole(por, t, kPorost);
    por->FMAJ_KOD = Text(t, "MAJ_KOD");
    por->FMAJ_DRUH = Sloupec(t, "MAJ_DRUH").AsInteger();
    // Organisation levels as the DB98 reader makes them, two levels only.
    const int urovne[] = {Sloupec(t, "ORG_UROVEN1").AsInteger(), Sloupec(t, "ORG_UROVEN2").AsInteger()};
    auto pridejUroven = [por](int hodnota) {
        TOrg_UrovenMN* mn = por->GetOrg_UrovenMn();
        // The level's name is its number. When that name is refused, no element is current and the
        // value is not stored.
        mn->SetNovyPrvek(QString::number(hodnota));
        if (auto* u = dynamic_cast<TOrg_Uroven*>(mn->GetAktualniPrvek()))
            u->FORG_UROVEN = hodnota;
    };
    if (urovne[0] > 0 || urovne[1] > 0) {
        pridejUroven(urovne[0]);
        if (urovne[1] > 0)
            pridejUroven(urovne[1]);
    }
    // These columns are read last, after the organisation levels.
    CtiPole(por, t, kPorostDruhy);
}

void NactiPolozkySkupiny_db(TPorostniSkupina* psk, TOvr& m)
{
    lhp::Dataset& t = *m.TB_SK;
    CtiIdentitu(psk, t);
    psk->SetPSK(Text(t, "PSK"));
    psk->SetLES_URAD(Sloupec(t, "LES_URAD").AsInteger());
    // The cadastre code is stored through the generic integer setter under the key KU_KOD.
    NastavCele(psk, QStringLiteral("KU_KOD"), Sloupec(t, "KU_KOD").AsInteger());
    CtiPole(psk, t, kSkupina);
    // The text of the group's first note row only.
    lhp::Dataset& pozn = *m.TB_PS_POZN;
    // The note view is rewound, and its first row alone gives the text. A view with no rows gives
    // an empty text.
    pozn.First();
    psk->FPSK_TEXT = pozn.Eof() ? QString() : Text(pozn, "Poznamka");
}

void NactiPolozkyEtaze_db(TEtaz* etaz, TOvr& m)
{
    lhp::Dataset& t = *m.TB_ETAZ;
    CtiIdentitu(etaz, t);
    etaz->SetETAZ(Text(t, "ETAZ"));
    CtiPole(etaz, t, kEtaz);
    etaz->FM_Z_ZASOBY = Sloupec(t, "Metoda_zjisteni_zasoby").AsInteger();
    etaz->FRok_zjisteni_zasoby = Sloupec(t, "Rok_zjisteni_zasoby").AsInteger();
    etaz->SetMZDs(Text(t, "MZD"));
    etaz->FHOSP_TV = Text(t, "HOSP_TV");

    // The storey's measures from the first row of each narrowed view.
    if (lhp::Dataset* v = m.TB_Pror; Prazdna(v)) {
        etaz->FPRO_P = 0;
        etaz->FPRO_NAL.clear();
        etaz->FPRO_POC = 0;
    } else {
        v->First();
        etaz->FPRO_P = Sloupec(*v, "N_Plocha").AsFloat();
        etaz->FPRO_NAL = Text(*v, "N_Nalehavost");
        etaz->FPRO_POC = Sloupec(*v, "Pocet_Zasahu").AsInteger();
    }
    // The thinning measure follows the same rule, using the same column names as the first
    // measure.
    if (lhp::Dataset* v = m.TB_NAVRH; Prazdna(v)) {
        etaz->FTV_P = 0;
        etaz->FTV_NAL.clear();
        etaz->FTV_POC = 0;
    } else {
        v->First();
        etaz->FTV_P = Sloupec(*v, "N_Plocha").AsFloat();
        etaz->FTV_NAL = Text(*v, "N_Nalehavost");
        etaz->FTV_POC = Sloupec(*v, "Pocet_Zasahu").AsInteger();
    }
    // The regeneration measure stores a reason instead of a count of interventions.
    if (lhp::Dataset* v = m.TB_TEZOB; Prazdna(v)) {
        etaz->FTO_P = 0;
        etaz->FTO_NAL.clear();
        etaz->FTO_DUVOD.clear();
    } else {
        v->First();
        etaz->FTO_P = Sloupec(*v, "N_Plocha").AsFloat();
        etaz->FTO_NAL = Text(*v, "N_Nalehavost");
        etaz->FTO_DUVOD = Text(*v, "Duvod");
    }
}

void NactiPolozkyZalesneni_db(TZalesneni* zal, TOvr& m)
{
    lhp::Dataset& t = *m.TB_ZAL;
    CtiIdentitu(zal, t);
    try {
        // The afforestation kind is written to the owning storey as decimal text, and only when
        // such a storey exists.
        if (TEtaz* etaz = zal->OwnerEtaz())
            NastavText(etaz, QStringLiteral("ZAL_DRUH"), QString::number(Sloupec(t, "N_Druh_vykonu").AsInteger()));
        NastavRealne(zal, QStringLiteral("ZAL_P"), Sloupec(t, "N_Plocha").AsFloat());
        zal->SetZAL_DR(Text(t, "N_Zkratka_dreviny"));
        zal->FZAL_DR_P = Sloupec(t, "N_Procento").AsInteger();
        bool ok = false;
        // The text is trimmed before parsing, so " 2 " gives 2. Text such as "x" throws, and
        // FZpZadZal keeps its earlier value.
        const int zp = Text(t, "ZpZadTV").trimmed().toInt(&ok);
        if (!ok)
            throw EConvertError(QStringLiteral("'") + Text(t, "ZpZadTV") + QStringLiteral("' není celé číslo"));
        zal->FZpZadZal = zp;
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání zalesnění : ") + zal->GetCeleOznaceni());
    }
}

void NactiPolozkyDreviny_db(TDrevina* dr, TOvr& m)
{
    lhp::Dataset& t = *m.TB_DR;
    try {
        // The species' own columns are guarded separately, so a failure here still lets both
        // proposals below be read.
        CtiIdentitu(dr, t);
        dr->SetDR_ZKR(Text(t, "DR_ZKR"));
        CtiPole(dr, t, kDrevina);
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání dřeviny : ") + dr->GetCeleOznaceni());
    }

    // Thinning: the first row of the species' code, searched from the top.
    bool tv = false;
    if (!Prazdna(m.TB_NAVRH)) {
        // The view is rewound before the search, so the first row of the species' code is the one
        // found.
        m.TB_NAVRH->First();
        if (m.HL_NAVRH->FindText(Kod(dr), true)) {
            // The flag is set before the reads, so a read that fails part-way keeps the values set
            // so far instead of zeros.
            tv = true;
            try {
                lhp::Dataset& n = *m.TB_NAVRH;
                dr->SetDR_TV(Sloupec(n, "N_Objem").AsInteger());
                dr->FN_ProcentoTV = Sloupec(n, "N_Procento").AsInteger();
                dr->SetN_ObjemHaTV(Sloupec(n, "N_ObjemHa").AsInteger());
                dr->FZpZadTV = Text(n, "ZpZadTV");
            } catch (const std::exception&) {
                Zprava(QStringLiteral("Chyba při načítání těžby výchovné : ") + dr->GetCeleOznaceni());
            }
        }
    }
    // With no proposal view or no row for the code, all four thinning values are reset.
    if (!tv) {
        dr->SetDR_TV(0);
        dr->FN_ProcentoTV = 0;
        dr->SetN_ObjemHaTV(0);
        dr->FZpZadTV.clear();
    }

    // Regeneration felling.
    bool to = false;
    if (!Prazdna(m.TB_TEZOB)) {
        m.TB_TEZOB->First();
        // The code is matched without trailing blanks, through Kod.
        if (m.HL_TezOB->FindText(Kod(dr), true)) {
            to = true;
            try {
                lhp::Dataset& n = *m.TB_TEZOB;
                dr->SetDR_TO(Sloupec(n, "N_Objem").AsInteger());
                dr->FZpZadTO = Text(n, "ZpZadTV");
                dr->FDR_TVYB = 0;
            } catch (const std::exception&) {
                Zprava(QStringLiteral("Chyba při načítání těžby obnovní : ") + dr->GetCeleOznaceni());
            }
        } else {
            // Only a non-empty felling view with no row for this species gives this report,
            // followed by the reset below.
            Zprava(dr->GetCeleOznaceni() + QStringLiteral("chybí v TO dřevina . Zruš TO a navrhni jej znovu."));
        }
    }
    // Without a felling row, the volume, method and selection value are all reset.
    if (!to) {
        dr->SetDR_TO(0);
        dr->FZpZadTO.clear();
        dr->FDR_TVYB = 0;
    }
}

void NactiPolozkyPoskozeni_db(TPoskozeni* posk, TOvr& m)
{
    lhp::Dataset& t = *m.Tb_Poskoz;
    // The row ID is reset before the guarded reads, so it is zero even when they fail.
    posk->SetRId(0);
    try {
        posk->SetVazba(Sloupec(t, "Vazba").AsInteger());
        posk->SetPOSKOZ_D(Sloupec(t, "Druh_poskozeni").AsInteger());
        posk->FPOSKOZ_R = Sloupec(t, "Stupen_poskozeni").AsInteger();
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání poškození : ") + posk->GetCeleOznaceni());
    }
}

void NactiPolozkyBezlesi_db(TBezlesi* bzl, TOvr& m)
{
    // The record kind and the designation are passed in for the failure message.
    CtiNeporostni(bzl, *m.Tb_BZL, {"BZL", "bezlesí", kBezlesi}, bzl->GetCeleOznaceni());
}

void NactiPolozkyJinehoPozemku_db(TJinyPozemek* jp, TOvr& m)
{
    CtiNeporostni(jp, *m.Tb_jine, {"JP", "jiného pozemku", kJine}, jp->GetCeleOznaceni());
    // The category is set from the same row whether or not the guarded read succeeded.
    jp->GetKategorieMN()->SetNovaKategorieVcetnePrekryvu(Text(*m.Tb_jine, "Kategorie"));
}

void NactiPolozkyOstatniPlochy_db(TOstatni* ost, TOvr& m)
{
    // Other areas are read from Tb_ost with their own column table.
    CtiNeporostni(ost, *m.Tb_ost, {"OST", "ostatní plochy", kOstatni}, ost->GetCeleOznaceni());
}

void NactiPolozkyKategorie_db(TKategorie1* kat, TOvr& m)
{
    try {
        // Identity and category text both come from the current overlap row.
        CtiIdentitu(kat, *m.TB_PREKRYV);
        kat->FKATEGORIE = Text(*m.TB_PREKRYV, "Ktg_str");
    } catch (const std::exception&) {
        Zprava(QStringLiteral("Chyba při načítání kategorie : ") + kat->GetCeleOznaceni());
    }
}

// ---- the code-table handles ----

namespace {

struct PredaniTabulky {
    // The list slot that the component's table fills.
    TSeznamTB seznam;
    // The name the data module is asked for.
    const char* komponenta;
};

// The 1999 forest-area and emission lists are the 1998 tables.
constexpr PredaniTabulky kPredaniRid97[] = {
    {TSeznamTB::Tb_HS, "TB_HS"},             {TSeznamTB::Tb_LT, "Tb_LT"},
    {TSeznamTB::Tb_SLT, "Tb_SLT"},           {TSeznamTB::Tb_Ktg, "Tb_kategorie"},
    {TSeznamTB::Tb_PorKtg1, "TB_porKTG"},    {TSeznamTB::tb_nal, "Tb_Nal"},
    {TSeznamTB::tb_tvar, "Tb_tvar"},         {TSeznamTB::tb_HZ, "TB_HZ"},
    {TSeznamTB::tb_ZJZ, "TB_ZJZ"},           {TSeznamTB::tb_ZVL_Stat, "Tb_Zvl_Stat"},
    {TSeznamTB::tb_Druh_vla, "Tb_DRUH_VLA"}, {TSeznamTB::Tb_PaOh, "Tb_paoh"},
    {TSeznamTB::tb_LeOb98, "Tb_leob"},       {TSeznamTB::tb_LeOb99, "Tb_leob"},
    {TSeznamTB::tb_sdr_por, "Tb_sdr_por"},   {TSeznamTB::tb_Druh_poz, "Tb_druh_poz"},
    {TSeznamTB::tb_Pot_vla, "Tb_pot_vla"},   {TSeznamTB::tb_TeTy1, "Tb_tety"},
    {TSeznamTB::tb_LDU, "TB_LDU"},           {TSeznamTB::tb_Kval_P, "Tb_kval_p"},
    {TSeznamTB::tb_Duv_tezb, "Tb_duv_tezb"}, {TSeznamTB::tb_Druh_Zal, "Tb_druh_zal"},
    {TSeznamTB::tb_Dan, "Tb_dan"},           {TSeznamTB::tb_Majetky, "TB_Majetky"},
    {TSeznamTB::tb_Katastry, "Tb_katastry"}, {TSeznamTB::tb_OLH, "TB_OLH"},
    {TSeznamTB::tb_genKl, "TB_GenKL"},       {TSeznamTB::tb_imise98, "tb_imise"},
    {TSeznamTB::tb_imise99, "tb_imise"},     {TSeznamTB::Tb_puvod, "Tb_Puvod"},
    {TSeznamTB::tb_posk, "TB_POSK"},         {TSeznamTB::tb_DrevCis, "tb_DrevCis"},
    {TSeznamTB::Tb_OrgUr1, "TB_OrgUr1"},     {TSeznamTB::Tb_OrgUr2, "TB_OrgUr2"},
    {TSeznamTB::TB_Cis_Bezl, "Tb_CIS_BEZL"}, {TSeznamTB::TB_Cis_Jine, "TB_Cis_Jine"},
    {TSeznamTB::TB_Zp_TEZBY, "Tb_ZP_TEZBY"},
};

}  // namespace

void NaplnTciselnikTBzOvr(tciselnik_TB* ciselnik, TOvr& m)
{
    // A null record makes the call do nothing.
    if (!ciselnik)
        return;
    // Each pair is looked up by name. A component the module lacks leaves its slot untouched, and
    // one component may fill two slots, as tb_imise does for 98 and 99.
    for (const PredaniTabulky& p : kPredaniRid97)
        if (lhp::Dataset* t = m.Komponenta(QLatin1String(p.komponenta)))
            ciselnik->NastavTabulku(p.seznam, t);
}
