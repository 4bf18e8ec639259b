// The record writers of the DB98 and SQLite stores: every element kind
// written into fresh rows and loaded again, the notes in pieces, the colour
// switch and companions, the value conversions, the DB98 storey's cleaning
// proposal and the writers' own failure messages. Each behaviour runs on
// both stores wherever both have it.
#include "tests/storage/CompartmentDump.h"
#include "tests/storage/LoadedCompartment.h"
#include "tests/storage/StoreEnvironment.h"

#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/SqliteDatabase.h"
#include "storage/DTBLesVCL.h"
#include "storage/Db98Katalog.h"
#include "storage/UDtb_Les.h"
#include "storage/UDtb_LesZapis.h"

#include <gtest/gtest.h>

#include <functional>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// One of the two stores with its created module.
struct Modul {
    // Exactly one of db98 and lite is set. Every helper below branches on db98 alone to choose the
    // store.
    TOvr98* db98 = nullptr;
    TFOVR98VCL* lite = nullptr;
    ProstrediUloziste* prostredi = nullptr;
    // NaObou sets znovu. It replaces the module pointer with a fresh module over the same files
    // and clears the recorded messages.
    std::function<void()> znovu;  // a new module over the same files

    RecordingUserInteraction& Ui() { return prostredi->Ui(); }

    // Gets a view by its DB98 component name or by its SQLite name, depending on which module is
    // set.
    Dataset& T(const char* db98Jmeno, const char* liteJmeno) const
    {
        return db98 ? *db98->Komponenta(QLatin1String(db98Jmeno)) : *lite->Komponenta(QLatin1String(liteJmeno));
    }
    Dataset& Odd() const { return T("TB_ODD", "FD_Odd"); }
    Dataset& Por() const { return T("TB_Porost", "FD_POROST"); }
    Dataset& Sk() const { return T("TB_SK", "FD_SK"); }
    Dataset& Etaz() const { return T("TB_ETAZ", "FD_ETAZ"); }

    // Calls member a on the DB98 module or member b on the SQLite one with the same arguments. The
    // conditional operator deduces one result type, so both members must return compatible types.
    template <class A, class B, class... Args>
    auto Proved(A a, B b, Args... args)
    {
        return db98 ? (db98->*a)(args...) : (lite->*b)(args...);
    }
    // Calls the writer of the element for the store in use. The colour switch defaults to
    // VcetneBarvy1, as in a normal save.
    template <class E>
    void Uloz(void (*a)(E*, TOvr98&, TVcetneBarev), void (*b)(E*, TFOVR98VCL&, TVcetneBarev), E* e,
              TVcetneBarev barvy = VcetneBarvy1)
    {
        db98 ? a(e, *db98, barvy) : b(e, *lite, barvy);
    }

    // Loads compartment "1" through the store's own loader. Owned holds the result, which is empty
    // when loading fails.
    Owned<TOddeleni> Nacti(TVcetneBarev barvy = VcetneBarvy1)
    {
        const QString cislo = QStringLiteral("1");
        return db98 ? OddeleniDleCisla_DB98(cislo, *db98, barvy) : OddeleniDleCisla_DB98VCL(cislo, *lite, barvy);
    }

    // The rows of a table as its file holds them, read apart from the
    // module: the named columns joined by "|".
    QStringList NaDisku(const char* soubor, const char* tabulkaLite, const QString& sloupce) const
    {
        // The connection is declared before d, so d, which reads through it, is destroyed first.
        // For DB98 the connection is never used.
        SqliteConnection spojeni;
        std::unique_ptr<Dataset> d;
        if (db98) {
            // DB98 opens the table file in the data folder by its name, and tabulkaLite is not
            // used.
            d = NewTable(prostredi->Env().data + QLatin1Char('/') + QLatin1String(soubor));
        } else {
            // SQLite queries the store's database file by table name, so callers pass nullptr for
            // the DB98 name they do not need.
            spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + prostredi->Env().lite;
            d = NewQuery(&spojeni);
            d->SetSQL(QStringLiteral("Select * from ") + QLatin1String(tabulkaLite));
        }
        d->Open();
        QStringList out;
        // Each row gives the named columns, trimmed of blanks and read as strings, joined with
        // "|". For example, "ID, POZNAMKA" gives "0|text".
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList r;
            for (const QString& s : sloupce.split(QLatin1Char(',')))
                r << d->FieldByName(s.trimmed()).AsString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
};

// Runs f once on a DB98 store and once on a SQLite one. Each run has its own block, so the first
// environment is torn down before the second is built. popis gets the lite flag so a description
// can differ per store.
void NaObou(const std::function<StoreDescription(bool lite)>& popis, const std::function<void(Modul&)>& f)
{
    {
        SCOPED_TRACE("DB98");
        Db98Prostredi p(popis(false));
        // The lambda captures p and m by reference. znovu may only be called inside f, while both
        // are still alive.
        Modul m{&p.Vytvor(), nullptr, &p, {}};
        m.znovu = [&] {
            m.db98 = &p.Vytvor();
            p.Ui().Clear();
        };
        // Clears the messages of the creation, so f sees only what its own calls report.
        p.Ui().Clear();
        f(m);
    }
    {
        SCOPED_TRACE("SQLite");
        LiteProstredi p(popis(true));
        Modul m{nullptr, &p.Vytvor(), &p, {}};
        m.znovu = [&] {
            m.lite = &p.Vytvor();
            p.Ui().Clear();
        };
        p.Ui().Clear();
        f(m);
    }
}

// Passes the same description to both stores.
void NaObou(const StoreDescription& d, const std::function<void(Modul&)>& f)
{
    NaObou([&](bool) { return d; }, f);
}

// Positions the module's views on the rows of the loaded elements, top down.
void Nastav(Modul& m, TOddeleni* odd, TPorostniSkupina* psk = nullptr, TEtaz* etaz = nullptr)
{
    // Always uses the first sub-compartment and the first stand. An ASSERT failing in this void
    // helper returns from it only, so callers carry on.
    TDilec* dil = odd->GetIDilec(0);
    TPorost* por = dil->GetIPorost(0);
    if (m.db98) {
        ASSERT_TRUE(m.db98->nastavOddeleniObj(odd));
        ASSERT_TRUE(m.db98->nastavDilecObj(dil));
        ASSERT_TRUE(m.db98->nastavPorostObj(por));
        if (psk) {
            ASSERT_TRUE(m.db98->nastavSkupinuObj(psk));
        }
        if (etaz) {
            ASSERT_TRUE(m.db98->nastavEtazObj(etaz));
            // The DB98 storey view needs nastavSetrange after positioning. ZapisDoNovychRadku
            // calls it in the same place after appending a storey row.
            m.db98->nastavSetrange();
        }
    } else {
        ASSERT_TRUE(m.lite->nastavOddeleniObjVCL(odd));
        ASSERT_TRUE(m.lite->nastavDilecObjVCL(dil));
        ASSERT_TRUE(m.lite->nastavPorostObjVCL(por));
        if (psk) {
            ASSERT_TRUE(m.lite->nastavSkupinuObjVCL(psk));
        }
        if (etaz) {
            ASSERT_TRUE(m.lite->nastavEtazObjVCL(etaz));
        }
    }
}

// The first stand group of the first stand.
TPorostniSkupina* Skupina1(TOddeleni* odd)
{
    return Porost1(odd)->GetIPorostniSkupina(0);
}

// The set's first element cast to E, or null when it is not an E.
template <class E>
E* Prvni(TLesniMnozina* mn)
{
    return dynamic_cast<E*>(mn->Get(0));
}

// ---------------------------------------------------------------- round trip

// Writes the compartment into fresh rows, as a save of a new compartment
// does: each element's row appended under its parent's, then its writer.
void ZapisDoNovychRadku(Modul& m, TOddeleni* odd, TVcetneBarev barvy)
{
    // Visits each element of a set in order. The lambda is generic, so the callbacks can take
    // TElement* and cast it themselves.
    auto kazdy = [](TLesniMnozina* mn, const auto& f) {
        for (int i = 0; i < mn->GetPocetPrvku(); ++i)
            f(mn->Get(i));
    };
    // The DB98 proposal rules are detached for the whole write and attached again with false at
    // the end, as a save of a new compartment does.
    if (m.db98)
        m.db98->OdpojPravidlaNavrhu();
    // A parent's row is appended and written before any of its children, so each child's row is
    // appended under a parent row that already exists.
    m.Proved(&TOvr98::PridejRadekOdd, &TFOVR98VCL::PridejRadekOddVCL);
    m.Uloz(&UlozPolozkyOddeleni_DB98, &UlozPolozkyOddeleni_DB98VCL, odd, barvy);
    kazdy(odd->GetDilecMN(), [&](TElement* e1) {
        auto* dil = dynamic_cast<TDilec*>(e1);
        m.Proved(&TOvr98::PridejRadekDil, &TFOVR98VCL::PridejRadekDilVCL);
        m.Uloz(&UlozPolozkyDilce_DB98, &UlozPolozkyDilce_DB98VCL, dil, barvy);
        kazdy(dil->GetPorostMN(), [&](TElement* e2) {
            auto* por = dynamic_cast<TPorost*>(e2);
            m.Proved(&TOvr98::PridejRadekPor, &TFOVR98VCL::PridejRadekPorVCL);
            m.Uloz(&UlozPolozkyPorostu_DB98, &UlozPolozkyPorostu_DB98VCL, por, barvy);
            kazdy(por->GetKategorie1Mn(), [&](TElement* e) {
                // The two stores name the append of an overlap-category row differently:
                // PridejRadekPrekryv1 and PridejRadekPrekryvVCL.
                m.Proved(&TOvr98::PridejRadekPrekryv1, &TFOVR98VCL::PridejRadekPrekryvVCL);
                m.Uloz(&UlozPolozkyKategorie_DB98, &UlozPolozkyKategorie_DB98VCL, dynamic_cast<TKategorie1*>(e),
                       barvy);
            });
            kazdy(por->GetZvlStMn(), [&](TElement* e) {
                m.Proved(&TOvr98::PridejRadekZvlSt, &TFOVR98VCL::PridejRadekZvlStVCL);
                m.Uloz(&UlozPolozkyZvlSt_DB98, &UlozPolozkyZvlSt_DB98VCL, dynamic_cast<TZvlSt*>(e), barvy);
            });
            kazdy(por->GetBezlesiMN(), [&](TElement* e) {
                m.Proved(&TOvr98::PridejRadekBezlesi, &TFOVR98VCL::PridejRadekBezlesiVCL);
                m.Uloz(&UlozPolozkyBezlesi_DB98, &UlozPolozkyBezlesi_DB98VCL, dynamic_cast<TBezlesi*>(e), barvy);
            });
            kazdy(por->GetJinyPozemekMN(), [&](TElement* e) {
                m.Proved(&TOvr98::PridejRadekJinyPozemek, &TFOVR98VCL::PridejRadekJinyPozemekVCL);
                m.Uloz(&UlozPolozkyJinehoPozemku_DB98, &UlozPolozkyJinehoPozemku_DB98VCL,
                       dynamic_cast<TJinyPozemek*>(e), barvy);
            });
            kazdy(por->GetOstatniMN(), [&](TElement* e) {
                m.Proved(&TOvr98::PridejRadekOstatni, &TFOVR98VCL::PridejRadekOstatniVCL);
                m.Uloz(&UlozPolozkyOstatniPlochy_DB98, &UlozPolozkyOstatniPlochy_DB98VCL, dynamic_cast<TOstatni*>(e),
                       barvy);
            });
            kazdy(por->GetPorostniSkupinaMN(), [&](TElement* e3) {
                auto* psk = dynamic_cast<TPorostniSkupina*>(e3);
                m.Proved(&TOvr98::PridejRadekPS, &TFOVR98VCL::PridejRadekPSVCL);
                m.Uloz(&UlozPolozkySkupiny_DB98, &UlozPolozkySkupiny_DB98VCL, psk, barvy);
                kazdy(psk->GetEtazMN(), [&](TElement* e4) {
                    auto* etaz = dynamic_cast<TEtaz*>(e4);
                    m.Proved(&TOvr98::PridejRadekEtaz, &TFOVR98VCL::PridejRadekEtazVCL);
                    // Positions the DB98 storey's view right after its row is appended, before the
                    // storey writer runs, as Nastav does.
                    if (m.db98)
                        m.db98->nastavSetrange();
                    m.Uloz(&UlozPolozkyEtaze_DB98, &UlozPolozkyEtaze_DB98VCL, etaz, barvy);
                    kazdy(etaz->GetDrevinaMN(), [&](TElement* e5) {
                        auto* dr = dynamic_cast<TDrevina*>(e5);
                        m.Proved(&TOvr98::PridejRadekDrev, &TFOVR98VCL::PridejRadekDrevVCL);
                        m.Uloz(&UlozPolozkyDreviny_DB98, &UlozPolozkyDreviny_DB98VCL, dr, barvy);
                        kazdy(dr->GetPoskozeniMN(), [&](TElement* e) {
                            m.Proved(&TOvr98::PridejRadekPosk, &TFOVR98VCL::PridejRadekPoskVCL);
                            m.Uloz(&UlozPolozkyPoskozeni_DB98, &UlozPolozkyPoskozeni_DB98VCL,
                                   dynamic_cast<TPoskozeni*>(e), barvy);
                        });
                    });
                    kazdy(etaz->GetZalesneniMN(), [&](TElement* e) {
                        // In DB98 an afforestation is appended as a proposal row by PridejNavrh.
                        // SQLite appends a row of its own zalesneni table.
                        m.Proved(&TOvr98::PridejNavrh, &TFOVR98VCL::PridejRadekZalesneniVCL);
                        m.Uloz(&UlozPolozkyZalesneni_DB98, &UlozPolozkyZalesneni_DB98VCL, dynamic_cast<TZalesneni*>(e),
                               barvy);
                    });
                });
            });
        });
    });
    // Closing the DB98 tables posts the last pending edit; the compartment colour test shows the
    // same.
    if (m.db98) {
        m.db98->PripojPravidlaNavrhu(false);
        m.db98->ZavriSoubory1();
    }
}

// A compartment with one element of every kind the writers write, with
// values in their columns and colour codes in some companions. The SQLite
// store keeps the storey's proposals in its own row.
StoreDescription BohatyPopis(bool lite)
{
    // Turns name-value pairs into a QVariantMap. Hodnoty below does the same for the later tests.
    auto m = [](std::initializer_list<std::pair<const char*, QVariant>> h) {
        QVariantMap out;
        for (const auto& [k, v] : h)
            out.insert(QLatin1String(k), v);
        return out;
    };
    // Gives every storey column a value, so a column the writer loses or changes shows up in the
    // dump comparison.
    QVariantMap etaz = m({{"HS", "12"},          {"ETAZ_PP", 1.25},      {"ETAZ_PS", 1.2},    {"PODIL_ET", 90},
                          {"OBMYTI", 110},       {"OBN_DOBA", 30},       {"POC_OBNOVY", 2},   {"VEK", 45},
                          {"ZAKM_ET", 9},        {"Metoda_zjisteni_zasoby", 2}, {"KVAL_HS", 3},
                          {"Rok_zjisteni_zasoby", 15}, {"HOSP_TV", "P"}, {"EtVedle", "A"},
                          {"TO_ZPUSOB", "N"},    {"TBH_P", 0.4},         {"ProcentoTBH", 20}, {"ETAZ_br", 2},
                          {"VEK_br", 5},         {"HS_br", 1}});
    // One species with one damage record and all its columns, plus a proposal row of kind 3 for
    // BK.
    std::vector<PlanRow> podEtazi = {Drevina("SM", {Poskozeni(4, 2)},
                                             m({{"ZAST", 60}, {"TLOUSTKA", 28}, {"VYSKA", 24}, {"BON_A", 26},
                                                {"ZAS_TAB_HA", 310}, {"DR_ZAS_HA", 300}, {"DR_ZAS_CELK", 360},
                                                {"POCET_KMENU", 500}, {"VYCETNI_ZAKLADNA", 31.5},
                                                {"GEN_KLAS", "B"}, {"VYB_STR", "3"}, {"PUVOD_DR", "A"},
                                                {"IMISE", "01"}, {"PROC_SOUS", 2}, {"DR_KVAL", "B"}, {"Vi", 1.5},
                                                {"METODA_ZJISTENI_PRIRUSTU", 1},
                                                {"PLOCHA_DREVINY", 0.72}, {"ZPZADZAS", "1"}, {"GEN_PUVOD", 3},
                                                {"GEN_PUVOD_OBLAST", "16a"}, {"RS_KLON", 2}, {"POC_JEHL", 4},
                                                {"ZAST_br", 5}, {"DR_ZAS_CELK_br", 2}, {"IMISE_br", 1}})),
                                     Navrh(3, "BK", m({{"N_Plocha", 0.4}, {"N_Procento", 60}, {"ZpZadTV", "2"},
                                                       {"N_Plocha_br", 5}}))};
    // The SQLite writer stores the increment its property computes, the
    // DB98 one the stored value.
    if (!lite)
        podEtazi.front().hodnoty.insert(QStringLiteral("DR_CBP"), 7);
    // SQLite holds the storey's proposals as PRO_, TV_, TO_ and ZAL_ columns of the storey row. It
    // also names the stocking column ZAKM instead of ZAKM_ET.
    if (lite) {
        etaz.insert(m({{"PRO_P", 0.25}, {"PRO_NAL", "1"}, {"PRO_POC", 2}, {"TV_P", 0.5}, {"TV_NAL", "2"},
                       {"TV_POC", 1}, {"TO_P", 0.3}, {"TO_NAL", "3"}, {"TO_DUVOD", "5"}, {"ZAL_DRUH", "3"},
                       {"ZAL_P", 0.4}, {"PRO_P_br", 2}, {"ZAL_P_br", 5}}));
        etaz.insert(QStringLiteral("ZAKM"), 9);
        etaz.remove(QStringLiteral("ZAKM_ET"));
    } else {
        // DB98 holds the same values as proposal rows. Kind 11 carries the TV_ values (0.5,
        // urgency "2", 1 intervention), kind 10 the TO_ values (0.3, "3", reason "5") and kind 12
        // with species "000" the PRO_ values (0.25, "1", 2).
        podEtazi.push_back(Navrh(11, "SM", m({{"N_Plocha", 0.5}, {"N_Nalehavost", "2"}, {"Pocet_Zasahu", 1},
                                              {"N_Procento", 20}, {"N_ObjemHa", 30}, {"N_Objem", 25},
                                              {"ZpZadTV", "2"}, {"N_Objem_br", 5}})));
        podEtazi.push_back(Navrh(10, "SM", m({{"N_Plocha", 0.3}, {"N_Nalehavost", "3"}, {"Duvod", "5"},
                                              {"N_Objem", 40}, {"ZpZadTV", "1"}})));
        podEtazi.push_back(Navrh(12, "000", m({{"N_Plocha", 0.25}, {"N_Nalehavost", "1"}, {"Pocet_Zasahu", 2},
                                               {"N_Plocha_br", 2}})));
    }
    // The SQLite store gives an office code of 200000 and more back less
    // 200000 (the conversion's own test is below).
    const int urad = lite ? 7 : 200007;
    // The stand group's columns, with some _br colour companions. They are repeated in the
    // non-stocked row's office and cadastral codes.
    const QVariantMap skupina =
        m({{"LES_URAD", urad}, {"KU_KOD", 123456}, {"PRIB_VZD", 3}, {"HOSP_TVAR", "V"}, {"TER_TYP", "2"},
           {"Terenni_skupina", "A1"}, {"Uzivatel", 4}, {"HOSP_ZP", 1}, {"PSK_P", 1.25}, {"PSK_P0", 1.31},
           {"PSK_V", 1.3}, {"KVAL_P", 1}, {"POT_VLAST", 2}, {"SKUPPARC", "12/3"}, {"DAN", "A"},
           {"TXTNEPIS", "nepis"}, {"PocCasti", 2}, {"StareOzn", "1a9"}, {"CIL_HS", 21}, {"LVS", 3},
           {"LT", "3K"}, {"SLT", "3K"}, {"PLT", "3S"}, {"EVL_KOD", "5"}, {"PO_KOD", 7}, {"SCHU_KOD", 4},
           {"PSK_br", 5}, {"LT_br", 2}, {"TXTNEPIS_br", 1}, {"PO_KOD_BR", 5}});
    // The stand's columns, including one organisation level and two colour companions.
    const QVariantMap porost =
        m({{"MAJ_KOD", "M1"}, {"MAJ_DRUH", 3}, {"PAS_OHR", "A"}, {"LES_OBL", "10"}, {"LES_PODOBL", "b"},
           {"KAT_SPEC", 2}, {"ZVL_STATUS", "2a"}, {"ORG_UROVEN1", 5}, {"ORG_UROVEN2", 6}, {"SDR_POR", "Z"}, {"DRUH_POZ", "10"},
           {"OLH", 12}, {"POR_br", 2}, {"OLH_br", 5}});
    StoreDescription d;
    // One compartment "1", sub-compartment "a", stand "1". Under the stand go a note, an overlap
    // category, a special status, non-stocked land, other land, another area, and stand group "1a"
    // with its own note and storey "1".
    d.strom = {Oddeleni(
        1,
        {Dilec("a",
               {Porost("1",
                       {Radek("POR_POZN.DB", m({{"POZNAMKA", "Poznámka porostu"}, {"Poznamka_br", 2}})),
                        Radek("PREKRYV.DB", m({{"KTG_STR", "32a"}, {"KTG_STR_br", 5}})),
                        Radek("ZvlSt.DB", m({{"ZVL_STATUT", "2a"}, {"ZVL_STATUT_br", 2}})),
                        Radek("BEZLESI.DB", m({{"BZL", 1}, {"BZL_P", 0.5}, {"BZL_P0", 0.52}, {"BZL_V", 0.51},
                                               {"KU_KOD", 123456}, {"LES_URAD", urad}, {"KVAL_P", 1},
                                               {"BZL_VYUZ", "louka"}, {"POT_VLAST", 2}, {"SKUPPARC", "7"},
                                               {"BZL_DRUH", "L"}, {"INV_CIS", "123"}, {"CISLO_TEL", "1/2"},
                                               {"LVS", 2}, {"LT", "2K"}, {"SLT", "2K"}, {"PLT", "2S"}, {"CIL_HS", 11},
                                               {"EVL_KOD", "9"}, {"NP_KOD", 3}, {"BZL_br", 5}, {"LVS_BR", 2},
                                               {"NP_KOD_BR", 1}})),
                        Radek("JINE_POZ.DB", m({{"JP", 2}, {"JP_PUPFL", "P"}, {"JP_P", 0.3}, {"JP_P0", 0.31},
                                                {"JP_V", 0.32}, {"DRUH_POZ", "14"}, {"JP_VYUZ", "cesta"},
                                                {"JP_DRUH", "C"}, {"LT", "4K"}, {"LVS", 4}, {"JP_br", 2},
                                                {"LVS_BR", 5}})),
                        Radek("OST_POZ.DB", m({{"OST", 3}, {"OST_P", 0.2}, {"OST_P0", 0.21}, {"OST_V", 0.22},
                                               {"DRUH_POZ", "13"}, {"OST_VYUZ", "sklad"}, {"Vyuziti", "ab"},
                                               {"PR_KOD", 6}, {"OST_br", 1}})),
                        Skupina("1a",
                                {Radek("PS_POZN.DB", m({{"POZNAMKA", "Poznámka skupiny"}, {"POZNAMKA_br", 5}})),
                                 fixtures::Etaz("1", podEtazi, etaz)},
                                skupina)},
                       porost)})})};
    return d;
}

}  // namespace

TEST(RecordWriters, EveryKindWrittenIntoFreshRowsLoadsBackAsItWas)
{
    // BohatyPopis takes the lite flag, so each store gets the description shaped for it.
    NaObou(&BohatyPopis, [](Modul& m) {
        Owned<TOddeleni> puvodni = m.Nacti();
        ASSERT_TRUE(puvodni);
        // The dump of the first load is the expectation. After the rewrite and a reload from a new
        // module, the dump must match it line for line.
        const QStringList ocekavany = Vypis(puvodni.get());
        const QString vse = ocekavany.join(QLatin1Char('\n'));
        // Every kind is present in the source.
        for (const char* trida : {"TKategorie1", "TZvlSt", "TBezlesi", "TJinyPozemek", "TOstatni", "TEtaz",
                                  "TZalesneni", "TPoskozeni", "TOrg_Uroven"})
            EXPECT_TRUE(vse.contains(QLatin1String(trida))) << trida;

        // The compartment's rows go, then it is written anew.
        Nastav(m, puvodni.get());
        // Deleting the compartment's rows makes the write go into fresh rows, not update the
        // loaded ones.
        ASSERT_TRUE(m.Proved(&TOvr98::SmazOddeleniDleObjektu, &TFOVR98VCL::SmazOddeleniDleObjektuVCL, puvodni.get()));
        // The whole write must report nothing. Any writer's failure message would show here.
        ZapisDoNovychRadku(m, puvodni.get(), VcetneBarvy1);
        EXPECT_EQ(m.Ui().Messages(), QStringList());

        // The SQLite rows carry their ancestors' designations, which no
        // loader reads back; stand-group notes carry none.
        if (m.lite) {
            // For each SQLite table: the ancestor columns read and the one row they must form.
            struct Predci {
                const char* tabulka;
                const char* sloupce;
                const char* hodnoty;
            } predci[] = {
                {"dilec", "ODD", "1"},
                {"porost", "DIL, ODD", "a|1"},
                {"por_pozn", "POR, DIL, ODD", "1|a|1"},
                {"bezlesi", "POR, DIL, ODD", "1|a|1"},
                {"jine_poz", "POR, DIL, ODD", "1|a|1"},
                {"ost_poz", "POR, DIL, ODD", "1|a|1"},
                {"ps", "POR, DIL, ODD", "1|a|1"},
                // Stand-group and storey designations as the properties hold them.
                {"etaz", "PSK, POR, DIL, ODD", " 1a|1|a|1"},
                {"zalesneni", "ETAZ, PSK, POR, DIL, ODD", " 1 | 1a|1|a|1"},
                {"poskoz", "DR_ZKR, ETAZ, PSK, POR, DIL, ODD", "SM| 1 | 1a|1|a|1"},
            };
            // Each table holds exactly one row. The stand group " 1a" and storey " 1 " keep the
            // blanks their properties give them.
            for (const Predci& p : predci)
                EXPECT_EQ(m.NaDisku(nullptr, p.tabulka, QLatin1String(p.sloupce)),
                          QStringList{QLatin1String(p.hodnoty)})
                    << p.tabulka;
        }

        // The dump is compared only after a new module reloads from disk, so values held in the
        // old module's views cannot hide a lost column. An empty difference means every value came
        // back.
        m.znovu();
        Owned<TOddeleni> nactene = m.Nacti();
        ASSERT_TRUE(nactene);
        EXPECT_EQ(Rozdil(ocekavany, Vypis(nactene.get())).toStdString(), "");
    });
}

}  // namespace lhp::test

namespace lhp::test {

namespace {

// Builds a QVariantMap from name-value pairs, with Latin-1 names.
QVariantMap Hodnoty(std::initializer_list<std::pair<const char*, QVariant>> h)
{
    QVariantMap out;
    for (const auto& [k, v] : h)
        out.insert(QLatin1String(k), v);
    return out;
}

// A text of n characters whose pieces differ.
QString TextDelky(int n)
{
    // Characters 0 to 254 are 'a', 255 to 509 are 'b', and so on, wrapping after 26 pieces. A
    // piece stored out of order or cut at the wrong place changes the joined text.
    QString t;
    for (int i = 0; i < n; ++i)
        t += QChar(u'a' + (i / 255) % 26);
    return t;
}

}  // namespace

TEST(RecordWriters, NotesTakeOneRowPer255CharactersWithThePieceNumberAsId)
{
    // The cases run in order on the same stand group. 600 characters make 255 + 255 + 90, with IDs
    // 0, 1 and 2. The empty note still takes one row, "0|0". The last case, 100 after 600, checks
    // that pieces 1 and 2 are deleted.
    struct Case {
        int delka;
        QStringList radky;  // "ID|length" of the note rows
    } cases[] = {
        {0, {"0|0"}},
        {255, {"0|255"}},
        {256, {"0|255", "1|1"}},
        {600, {"0|255", "1|255", "2|90"}},
        {100, {"0|100"}},  // a shortened note deletes the later pieces
    };
    NaObou(JednaEtaz({}), [&](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        TPorostniSkupina* psk = Skupina1(odd.get());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.delka);
            Nastav(m, odd.get(), psk);
            // The stand-group view is put in edit mode before its writer, as every call of that
            // writer here does.
            m.Sk().Edit();
            psk->FPSK_TEXT = TextDelky(c.delka);
            m.Uloz(&UlozPolozkySkupiny_DB98, &UlozPolozkySkupiny_DB98VCL, psk);
            QStringList radky;
            QString text;
            // Rebuilds "ID|length" for each note row and joins the pieces in file order. The
            // joined text must equal the note.
            for (const QString& r : m.NaDisku("PS_POZN.DB", "ps_pozn", QStringLiteral("ID, POZNAMKA"))) {
                const QString poznamka = r.section(QLatin1Char('|'), 1);
                radky << r.section(QLatin1Char('|'), 0, 0) + QLatin1Char('|') + QString::number(poznamka.size());
                text += poznamka;
            }
            EXPECT_EQ(radky, c.radky);
            EXPECT_EQ(text, psk->FPSK_TEXT);
        }
        // No case may report anything on either store.
        EXPECT_EQ(m.Ui().Messages(), QStringList());
    });
}

TEST(RecordWriters, ColourSwitchAndElementsWithoutMarks)
{
    // The stand group's companions as stored, and one its writer never writes.
    const QVariantMap skupina =
        Hodnoty({{"PSK_br", 5}, {"KU_KOD_br", 2}, {"TXTNEPIS_br", 1}, {"LT_br", 2}, {"OLH_br", 5}});
    // PSK_P_br is absent from the fixture and gets a value only when written. OLH_br is the column
    // the writer never writes, so it stays 5 in every case.
    const QString sloupce = QStringLiteral("PSK_br, KU_KOD_br, TXTNEPIS_br, LT_br, PSK_P_br, OLH_br");
    struct Case {
        const char* nazev;
        TVcetneBarev nacteni;  // how the element was loaded (BezBarvy1: no marks at all)
        TVcetneBarev zapis;
        QString skupina;       // the companions above on disk afterwards
        QString poznamka;      // the companion of the note row the write appends
    } cases[] = {
        {"without colours nothing is touched", VcetneBarvy1, BezBarvy1, "5|2|1|2||5", ""},
        {"an element without marks writes -1", BezBarvy1, VcetneBarvy1, "-1|-1|-1|-1|-1|5", "-1"},
        {"marks give their codes", VcetneBarvy1, VcetneBarvy1, "2|2|1|2|0|5", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        NaObou(JednaEtaz({}, {}, skupina), [&](Modul& m) {
            Owned<TOddeleni> odd = m.Nacti(c.nacteni);
            TPorostniSkupina* psk = Skupina1(odd.get());
            // Marks exist only on an element loaded with colours. PSK is marked yellow there,
            // which stores 2 where the fixture had 5.
            if (c.nacteni == VcetneBarvy1)
                psk->SetBarva(QStringLiteral("PSK"), BarvaZluta);
            Nastav(m, odd.get(), psk);
            m.Sk().Edit();
            m.Uloz(&UlozPolozkySkupiny_DB98, &UlozPolozkySkupiny_DB98VCL, psk, c.zapis);
            // Without colours the companions keep their stored values and the appended note row
            // leaves its own empty. An element loaded without marks writes -1 to each companion
            // the writer handles.
            EXPECT_EQ(m.NaDisku("PS.DB", "ps", sloupce), QStringList{c.skupina});
            EXPECT_EQ(m.NaDisku("PS_POZN.DB", "ps_pozn", QStringLiteral("POZNAMKA_br")), QStringList{c.poznamka});
        });
    }
}

TEST(RecordWriters, CompartmentColourIsStoredWithTheRowsNextPostAndAtOnceInSqlite)
{
    StoreDescription d;
    // The compartment's colour companion starts at 2 on disk.
    d.strom = {Oddeleni(1, {}, Hodnoty({{"ODD_br", 2}}))};
    NaObou(d, [](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        // Blue is stored as 5, as the expectations below show.
        odd->SetBarva(QStringLiteral("ODD"), BarvaModra);
        ASSERT_TRUE(m.Proved(&TOvr98::nastavOddeleniObj, &TFOVR98VCL::nastavOddeleniObjVCL, odd.get()));
        m.Odd().Edit();
        m.Uloz(&UlozPolozkyOddeleni_DB98, &UlozPolozkyOddeleni_DB98VCL, odd.get());
        const QStringList ulozeno = m.NaDisku("ODDELENI.DB", "Oddeleni", QStringLiteral("ODD, ODD_br"));
        // Right after the DB98 write the disk still shows the old 2. The new 5 is posted only when
        // ZavriSoubory1 closes the tables.
        if (m.db98) {
            // The companion waits in the pending edit until the tables close.
            EXPECT_EQ(ulozeno, QStringList{"1|2"});
            m.db98->ZavriSoubory1();
        } else {
            // SQLite writes the 5 at once. Closing its files changes nothing on disk.
            EXPECT_EQ(ulozeno, QStringList{"1|5"});
            m.lite->zavriSouboryLHP();
        }
        EXPECT_EQ(m.NaDisku("ODDELENI.DB", "Oddeleni", QStringLiteral("ODD, ODD_br")), QStringList{"1|5"});
        // Writing the colour keeps the compartment's original designation.
        EXPECT_EQ(odd->GetPuvodni_oznaceni(), QStringLiteral("1"));
    });
}

TEST(RecordWriters, StandColumnsAndLevels)
{
    // Stand "1" has one organisation level; its values are written over the
    // row of stand "2", whose levels 2 and 3 must stay.
    StoreDescription d;
    // Stand "2" has levels 1 to 3. Writing stand "1", with only level 1, over that row changes POR
    // and level 1 and must leave 7 and 8.
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {}, Hodnoty({{"ORG_UROVEN1", 5}})),
                                        Porost("2", {}, Hodnoty({{"ORG_UROVEN1", 1}, {"ORG_UROVEN2", 7},
                                                                 {"ORG_UROVEN3", 8}}))})})};
    struct Case {
        const char* statut;
        const char* olh;
        // POR is now "1", since stand 1's designation is written over row 2.
        QString radek;  // POR, ORG_UROVEN1..3, ZVL_STATUS, OLH
    } cases[] = {
        {"1 2", "12a", "1|5|7|8|12|12"},
        {"", "", "1|5|7|8||0"},
    };
    NaObou(d, [&](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        TPorost* por = Porost1(odd.get());
        // A stand with more than one level would overwrite levels 2 and 3, so the case needs
        // exactly one.
        ASSERT_EQ(por->GetOrg_UrovenMn()->GetPocetPrvku(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.statut);
            por->SetPropertyStringByName(QStringLiteral("ZVL_STATUT"), QLatin1String(c.statut));
            por->FOLH_98 = QLatin1String(c.olh);
            Dataset& t = m.Por();
            // The empty loop just moves the view to the row with ID 2, or to the end.
            for (t.First(); !t.Eof() && t.FieldByName(QStringLiteral("ID")).AsInteger() != 2; t.Next()) {
            }
            ASSERT_FALSE(t.Eof());
            t.Edit();
            m.Uloz(&UlozPolozkyPorostu_DB98, &UlozPolozkyPorostu_DB98VCL, por);
            const QStringList radky = m.NaDisku(
                "POROST.DB", "porost", QStringLiteral("ID, POR, ORG_UROVEN1, ORG_UROVEN2, ORG_UROVEN3, ZVL_STATUS, OLH"));
            // The table holds both stands' rows, so the test checks that row 2 is among them.
            EXPECT_TRUE(radky.contains(QStringLiteral("2|") + c.radek)) << radky.join(QLatin1Char(' ')).toStdString();
        }
        EXPECT_EQ(m.Ui().Messages(), QStringList());
    });
}

TEST(RecordWriters, StandGroupAndStoreyConversions)
{
    // The storey starts with a year of 77 on disk.
    StoreDescription d = JednaEtaz({}, Hodnoty({{"Rok_zjisteni_zasoby", 77}}));
    // The cases share one row and run in order. TER_TYP "a3b" gives 3, while "xy" and "" give 0.
    // PSK_P0 is rounded to two decimals, so 1.125 gives 1,13 and 0.005 gives 0,01. The years 2015
    // and 1995 are stored as 15 and 95, and 1000 as it is. Office codes of 200000 and more lose
    // 200000 only in SQLite.
    struct Case {
        const char* terTyp;
        int urad;
        double p0;
        int rok;
        QString db98;  // TER_TYP, LES_URAD, PSK_P0 | Rok_zjisteni_zasoby
        QString lite;
    } cases[] = {
        {"a3b", 200004, 1.125, 2015, "3|200004|1,13|15", "3|4|1,13|15"},
        {"xy", 31, 2.004, 1995, "0|31|2|95", "0|31|2|95"},
        {"", 200000, 0.005, 1000, "0|200000|0,01|1000", "0|0|0,01|1000"},
        {"12", 5, 0.994, 0, "12|5|0,99|1000", "12|5|0,99|1000"},  // a year of 0 keeps the column
    };
    NaObou(d, [&](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        TPorostniSkupina* psk = Skupina1(odd.get());
        TEtaz* etaz = Etaz1(odd.get());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.terTyp);
            psk->FTER_TYP = QLatin1String(c.terTyp);
            psk->FLLES_URAD = c.urad;
            psk->FPlocha0 = c.p0;
            etaz->FRok_zjisteni_zasoby = c.rok;
            // The storey is positioned too, so the storey writer writes its own row.
            Nastav(m, odd.get(), psk, etaz);
            m.Sk().Edit();
            m.Uloz(&UlozPolozkySkupiny_DB98, &UlozPolozkySkupiny_DB98VCL, psk);
            m.Uloz(&UlozPolozkyEtaze_DB98, &UlozPolozkyEtaze_DB98VCL, etaz);
            // value(0) gives an empty string when a table has no row, so a lost row shows as a
            // wrong text, not a crash.
            const QString radek = m.NaDisku("PS.DB", "ps", QStringLiteral("TER_TYP, LES_URAD, PSK_P0")).value(0)
                                  + QLatin1Char('|')
                                  + m.NaDisku("ETAZ.DB", "etaz", QStringLiteral("Rok_zjisteni_zasoby")).value(0);
            EXPECT_EQ(radek, m.db98 ? c.db98 : c.lite);
        }
        EXPECT_EQ(m.Ui().Messages(), QStringList());
    });
}

TEST(RecordWriters, WritersWithTheirOwnHandlingReportAFailureAndReturn)
{
    using Zapis = std::function<TObecnyLesniPrvek*(Modul&, TOddeleni*)>;
    // Each writer on its element, the view positioned on its row.
    auto naPrvni = [](Dataset& t) {
        t.First();
        t.Edit();
    };
    const Zapis bezlesi = [&](Modul& m, TOddeleni* odd) {
        auto* e = Prvni<TBezlesi>(Porost1(odd)->GetBezlesiMN());
        naPrvni(m.T("Tb_BZL", "FD_BZL"));
        m.Uloz(&UlozPolozkyBezlesi_DB98, &UlozPolozkyBezlesi_DB98VCL, e);
        return e;
    };
    const Zapis jine = [&](Modul& m, TOddeleni* odd) {
        auto* e = Prvni<TJinyPozemek>(Porost1(odd)->GetJinyPozemekMN());
        naPrvni(m.T("Tb_jine", "FD_JINE"));
        m.Uloz(&UlozPolozkyJinehoPozemku_DB98, &UlozPolozkyJinehoPozemku_DB98VCL, e);
        return e;
    };
    const Zapis ostatni = [&](Modul& m, TOddeleni* odd) {
        auto* e = Prvni<TOstatni>(Porost1(odd)->GetOstatniMN());
        naPrvni(m.T("Tb_OST", "FD_OST"));
        m.Uloz(&UlozPolozkyOstatniPlochy_DB98, &UlozPolozkyOstatniPlochy_DB98VCL, e);
        return e;
    };
    const Zapis kategorie = [&](Modul& m, TOddeleni* odd) {
        auto* e = Prvni<TKategorie1>(Porost1(odd)->GetKategorie1Mn());
        naPrvni(m.T("TB_PREKRYV1", "FD_Prekryv"));
        m.Uloz(&UlozPolozkyKategorie_DB98, &UlozPolozkyKategorie_DB98VCL, e);
        return e;
    };
    const Zapis zvlSt = [&](Modul& m, TOddeleni* odd) {
        auto* e = Prvni<TZvlSt>(Porost1(odd)->GetZvlStMn());
        // The special-status view is only moved to its first row. The writer enters edit mode
        // itself, as SpecialStatusWritesItsNumber checks.
        m.T("Tb_ZvlSt", "FD_zvlSt").First();
        m.Uloz(&UlozPolozkyZvlSt_DB98, &UlozPolozkyZvlSt_DB98VCL, e);
        return e;
    };
    const Zapis etaz = [&](Modul& m, TOddeleni* odd) {
        TEtaz* e = Etaz1(odd);
        Nastav(m, odd, Skupina1(odd), e);
        m.Uloz(&UlozPolozkyEtaze_DB98, &UlozPolozkyEtaze_DB98VCL, e);
        return e;
    };
    struct Case {
        const char* nazev;
        const char* tabulka;
        // Removing a column the writer writes makes its write fail.
        const char* sloupec;  // left out of the table
        Zapis zapis;
        // The storey message quotes the designation and ends with the step number.
        QString zprava;  // followed by the element's full designation (the storey's in quotes)
    } cases[] = {
        {"non-stocked land", "BEZLESI.DB", "SKUPPARC", bezlesi, QString::fromUtf8("Chyba při ukládání bezlesí : ")},
        {"other land", "JINE_POZ.DB", "JP_DRUH", jine, QString::fromUtf8("Chyba při ukládání jiného pozemku : ")},
        {"other area", "OST_POZ.DB", "SKUPPARC", ostatni, QString::fromUtf8("Chyba při ukládání ostatní plochy : ")},
        {"category", "PREKRYV.DB", "KTG_STR_br", kategorie, QString::fromUtf8("Chyba při ukládání kategorie : ")},
        {"special status", "ZvlSt.DB", "ZVL_STATUT_br", zvlSt, QString::fromUtf8("Chyba \"4\" při ukládání ZvlSt : ")},
        {"storey", "ETAZ.DB", "PROC_HS_br", etaz, QString::fromUtf8("Nemohu uložit etáž \"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // Every case uses the same stand with one element of each kind. Only the removed column
        // differs between cases.
        StoreDescription d = JedenPorost({Radek("BEZLESI.DB", Hodnoty({{"BZL", 1}})),
                                          Radek("JINE_POZ.DB", Hodnoty({{"JP", 2}})),
                                          Radek("OST_POZ.DB", Hodnoty({{"OST", 3}})),
                                          Radek("PREKRYV.DB", Hodnoty({{"KTG_STR", "10"}})),
                                          Radek("ZvlSt.DB", Hodnoty({{"ZVL_STATUT", "2"}})),
                                          Skupina("1a", {fixtures::Etaz("1")})});
        d.bezSloupcu[QLatin1String(c.tabulka)] = QStringList{QLatin1String(c.sloupec)};
        NaObou(d, [&](Modul& m) {
            Owned<TOddeleni> odd = m.Nacti();
            m.Ui().Clear();
            Nastav(m, odd.get());
            TObecnyLesniPrvek* e = c.zapis(m, odd.get());
            // The full designation is read after the failed write, as the writer's message uses
            // it.
            const QString cele = e->GetPropertyStringByName(QStringLiteral("CeleOznaceni"));
            const QString ocekavana = dynamic_cast<TEtaz*>(e)
                                          ? c.zprava + cele + QStringLiteral("\" do tabulky DB ic=25")
                                          : c.zprava + cele;
            // Exactly one message: each of these writers reports its failure and returns, without
            // an exception reaching the test.
            EXPECT_EQ(m.Ui().Messages(), QStringList{ocekavana});
        });
    }
}

TEST(RecordWriters, StoreyWithoutProcHsColumn)
{
    // The DB98 writer adds the column first; the SQLite one fails at step 8.
    NaObou(
        [](bool lite) {
            StoreDescription d = JednaEtaz({}, Hodnoty({{"OBMYTI", 100}, {"OBN_DOBA", 20}}));
            // SQLite loses the PROC_HS column itself. DB98 is given bezKroku = {50} instead, and
            // its writer adds the column before writing.
            if (lite)
                d.bezSloupcu[QStringLiteral("ETAZ.DB")] = QStringList{QStringLiteral("PROC_HS")};
            else
                d.bezKroku = {50};
            return d;
        },
        [](Modul& m) {
            Owned<TOddeleni> odd = m.Nacti();
            m.Ui().Clear();
            TEtaz* etaz = Etaz1(odd.get());
            Nastav(m, odd.get(), Skupina1(odd.get()), etaz);
            m.Uloz(&UlozPolozkyEtaze_DB98, &UlozPolozkyEtaze_DB98VCL, etaz);
            if (m.db98) {
                EXPECT_EQ(m.Ui().Messages(), QStringList());
                // DB98 stores the value its property computes from the storey.
                EXPECT_EQ(m.NaDisku("ETAZ.DB", "etaz", QStringLiteral("PROC_HS")),
                          QStringList{QString::number(etaz->GetPROC_HS())});
            } else {
                // SQLite fails at step 8 with the storey's message and does not add the column.
                EXPECT_EQ(m.Ui().Messages(),
                          QStringList{QString::fromUtf8("Nemohu uložit etáž \"") + etaz->GetPropertyStringByName(QStringLiteral("CeleOznaceni"))
                                      + QStringLiteral("\" do tabulky DB ic=8")});
            }
        });
}

TEST(RecordWriters, SpecialStatusWritesItsNumberOnlyWhereTheTableHasTheColumn)
{
    for (bool sloupec : {true, false}) {
        SCOPED_TRACE(sloupec);
        StoreDescription d = JedenPorost({Radek("ZvlSt.DB", Hodnoty({{"ZVL_STATUT", "1"}}))});
        if (!sloupec)
            d.bezSloupcu[QStringLiteral("ZvlSt.DB")] = QStringList{QStringLiteral("IZVL_STAT")};
        NaObou(d, [&](Modul& m) {
            Owned<TOddeleni> odd = m.Nacti();
            m.Ui().Clear();
            auto* zvl = Prvni<TZvlSt>(Porost1(odd.get())->GetZvlStMn());
            zvl->SetZVL_STATUT(QStringLiteral("2a"));
            Nastav(m, odd.get());
            Dataset& t = m.T("Tb_ZvlSt", "FD_zvlSt");
            t.First();
            m.Uloz(&UlozPolozkyZvlSt_DB98, &UlozPolozkyZvlSt_DB98VCL, zvl);
            EXPECT_EQ(m.Ui().Messages(), QStringList());
            // The writer leaves the view in edit mode.
            EXPECT_EQ(t.State(), DataSetState::Edit);
            // The element's original designation follows the new status.
            EXPECT_EQ(zvl->GetPuvodni_oznaceni(), QStringLiteral("2a"));
            // With the column present, "2a" also goes in as the number 2.
            EXPECT_EQ(m.NaDisku("ZvlSt.DB", "ZvlSt", sloupec ? QStringLiteral("ZVL_STATUT, IZVL_STAT")
                                                              : QStringLiteral("ZVL_STATUT")),
                      QStringList{sloupec ? QStringLiteral("2a|2") : QStringLiteral("2a")});
        });
    }
}

TEST(RecordWriters, AfforestationWithoutStoreyOrElement)
{
    NaObou(JednaEtaz({}), [](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        m.Ui().Clear();
        Nastav(m, odd.get(), Skupina1(odd.get()), Etaz1(odd.get()));
        // A null afforestation is reported once, with nothing else.
        m.Uloz<TZalesneni>(&UlozPolozkyZalesneni_DB98, &UlozPolozkyZalesneni_DB98VCL, nullptr);
        EXPECT_EQ(m.Ui().Messages(), QStringList{QString::fromUtf8("Pozor zalesnění=nil")});
        m.Ui().Clear();

        // This afforestation belongs to no storey. Its full designation is read before writing,
        // for the expected messages.
        Owned<TZalesneni> zal(new TZalesneni);
        zal->SetZAL_DR(QStringLiteral("BK"));
        zal->FZAL_P = 0.3;
        const QString cele = zal->GetPropertyStringByName(QStringLiteral("CeleOznaceni"));
        // Appends the row the writer will fill.
        m.Proved(&TOvr98::PridejNavrh, &TFOVR98VCL::PridejRadekZalesneniVCL);
        m.Uloz(&UlozPolozkyZalesneni_DB98, &UlozPolozkyZalesneni_DB98VCL, zal.get());
        if (m.db98) {
            // No kind is written, the colour steps fail at the storey's mark
            // and the row is posted all the same.
            EXPECT_EQ(m.Ui().Messages(),
                      QStringList({QStringLiteral("Chyba při uložení barev zalesneni b13"),
                                   QStringLiteral("Chyba při uložení zalesneni ") + cele}));
            EXPECT_EQ(zal->GetPuvodni_oznaceni(), QStringLiteral("BBacha"));
            EXPECT_EQ(m.NaDisku("NAVRH.DB", nullptr, QStringLiteral("N_Druh_Vykonu, N_Zkratka_Dreviny, N_Plocha")),
                      QStringList{QStringLiteral("|BK|0,3")});
        } else {
            // The owners' designations fail: the row keeps what the append gave it.
            EXPECT_EQ(m.Ui().Messages(), QStringList{QString::fromUtf8("Chyba při ukládání zalesnění :") + cele});
            // SQLite keeps the designation given before writing, and its row's ZAL_DR stays empty.
            EXPECT_EQ(zal->GetPuvodni_oznaceni(), QStringLiteral("BK"));
            EXPECT_EQ(m.NaDisku(nullptr, "zalesneni", QStringLiteral("ZAL_DR")), QStringList{QString()});
        }
    });
}

TEST(RecordWriters, Db98StoreyKeepsItsCleaningRowAndDropsEmptyProposals)
{
    // The cases: an area of 0.0004 deletes the existing cleaning row, while 0.0006 updates it and
    // stores the urgency " 2 " as "2". An urgency or a count alone still makes a kind 12 row,
    // appended with area 0 when none exists. A tvP of 0 deletes the kind 11 and kind 10 rows.
    struct Case {
        const char* nazev;
        double proP;
        const char* proNal;
        int proPoc;
        bool stavajici;     // the store holds a cleaning row already
        double tvP;         // thinning and regeneration felling are stored; 0 deletes their rows
        QStringList navrhy; // kind|species|area|urgency|count of the storey's proposal rows
    } cases[] = {
        {"area below 0.0005 is no cleaning", 0.0004, "", 0, true, 0.5, {"11|SM|0,5||", "10|SM|0,2||"}},
        {"area of 0.0006 updates the row", 0.0006, " 2 ", 3, true, 0.5,
         {"12|000|0,0006|2|3", "11|SM|0,5||", "10|SM|0,2||"}},
        {"urgency alone appends the row", 0, "1", 0, false, 0, {"12|000|0|1|0"}},
        {"count alone", 0, "", 2, true, 0.5, {"12|000|0||2", "11|SM|0,5||", "10|SM|0,2||"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        std::vector<PlanRow> navrhy = {Drevina("SM"), Navrh(11, "SM", Hodnoty({{"N_Plocha", 0.5}})),
                                       Navrh(10, "SM", Hodnoty({{"N_Plocha", 0.2}}))};
        // The store's cleaning row is a kind 12 proposal for species "000".
        if (c.stavajici)
            navrhy.push_back(Navrh(12, "000", Hodnoty({{"N_Plocha", 0.25}, {"N_Nalehavost", "1"}})));
        Db98Prostredi p(JednaEtaz(navrhy));
        Modul m{&p.Vytvor(), nullptr, &p, {}};
        Owned<TOddeleni> odd = m.Nacti();
        p.Ui().Clear();
        TEtaz* etaz = Etaz1(odd.get());
        etaz->FPRO_P = c.proP;
        etaz->FPRO_NAL = QLatin1String(c.proNal);
        etaz->FPRO_POC = c.proPoc;
        etaz->FTV_P = c.tvP;
        etaz->FTV_NAL.clear();
        etaz->FTV_POC = 0;
        // TO_P follows tvP, so the kind 10 row holds 0,2 or goes away.
        etaz->FTO_P = c.tvP == 0 ? 0 : 0.2;
        etaz->FTO_NAL.clear();
        etaz->FTO_DUVOD.clear();
        etaz->FTO_ZPUSOB.clear();
        Nastav(m, odd.get(), Skupina1(odd.get()), etaz);
        UlozPolozkyEtaze_DB98(etaz, *m.db98, VcetneBarvy1);
        EXPECT_EQ(p.Ui().Messages(), QStringList());
        // Both lists are sorted because only the set of rows matters, not their order in the file.
        QStringList ulozene = m.NaDisku("NAVRH.DB", nullptr,
                                        QStringLiteral("N_Druh_Vykonu, N_Zkratka_Dreviny, N_Plocha, N_Nalehavost, "
                                                       "Pocet_Zasahu"));
        ulozene.sort();
        QStringList ocekavane = c.navrhy;
        ocekavane.sort();
        EXPECT_EQ(ulozene, ocekavane);
    }
}

}  // namespace lhp::test

namespace lhp::test {

// ---------------------------------------------------------------- species rows

namespace {

// The species of the loaded storey, its row the current one in edit mode.
void NaDrevinu(Modul& m, TOddeleni* odd, TDrevina* dr)
{
    // Positions every view down to the storey, then the species, and puts its row in edit mode as
    // the species writer expects.
    Nastav(m, odd, Skupina1(odd), Etaz1(odd));
    ASSERT_TRUE(m.Proved(&TOvr98::nastavDrevinuObj, &TFOVR98VCL::nastavDrevinuObjVCL, dr));
    m.T("TB_DR", "FD_DR").Edit();
}

// Inside this namespace the name hides fixtures::Drevina, so the tests below spell the fixture's
// function out.
TDrevina* Drevina(TOddeleni* odd, int i)
{
    return dynamic_cast<TDrevina*>(Etaz1(odd)->GetDrevinaMN()->Get(i));
}

// The proposal rows of a kind as NAVRH.DB holds them, in file order.
QStringList Navrhy(Modul& m, int druh, const QString& sloupce)
{
    // Keeps the rows of one proposal kind, in file order, without the kind column.
    QStringList out;
    for (const QString& r : m.NaDisku("NAVRH.DB", nullptr, QStringLiteral("N_Druh_Vykonu, ") + sloupce))
        if (r.section(QLatin1Char('|'), 0, 0) == QString::number(druh))
            out << r.section(QLatin1Char('|'), 1);
    return out;
}

}  // namespace

TEST(SpeciesRowWriter, ValuesAsStoredAndVolumesWithBark)
{
    struct Case {
        const char* nazev;
        const char* imise;
        bool odkorneni;  // the bark switch while writing
        QString radek;   // IMISE, DR_ZAS_CELK, STAV_ZPRAC, TVyb
    } cases[] = {
        {"code 01 shown as 0/1", "01", false, "01|1000||400"},
        {"empty pollution zone", "", false, "0|1000||400"},
        {"other code as it is", "A", false, "A|1000||400"},
        // The switch on: every volume still goes in with bark, the
        // edition's diameter classes too.
        {"bark switch on", "01", true, "01|1000||400"},
    };
    // The fixture stores 5 as the total volume and "3" as STAV_ZPRAC. Every case writes 1000 and
    // TVyb 400 instead, and STAV_ZPRAC comes out empty.
    StoreDescription d = JednaEtaz({fixtures::Drevina("SM", {}, Hodnoty({{"DR_ZAS_CELK", 5}, {"STAV_ZPRAC", "3"}}))});
    // The edition and the folder's ini switch are set so the writer takes the edition's path.
    d.vydani = lhp::db98::VydaniSLP;
    d.phsIni = QStringLiteral("[ObecneParametry]\nVerzeProSLPSmrkovin=ANO\n");
    NaObou(d, [&](Modul& m) {
        Owned<TOddeleni> odd = m.Nacti();
        TDrevina* dr = Drevina(odd.get(), 0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nazev);
            dr->FIMISE = QLatin1String(c.imise);
            dr->FDR_ZAS_CEL = 1000;
            dr->FTVyb = 400;
            // The guard sets the global bark switch for this scope. The check after the write
            // shows the writer leaves it as it found it.
            TStrazOdkorneni prepinac(c.odkorneni);
            NaDrevinu(m, odd.get(), dr);
            m.Uloz(&UlozPolozkyDreviny_DB98, &UlozPolozkyDreviny_DB98VCL, dr);
            // With the switch on or off the row is the same: IMISE "01" stays "01", an empty one
            // becomes "0" and "A" stays "A".
            EXPECT_EQ(PocitatOdkorneneZasoby, c.odkorneni);
            EXPECT_EQ(m.NaDisku("DREVINA.DB", "drevina", QStringLiteral("IMISE, DR_ZAS_CELK, STAV_ZPRAC, TVyb")),
                      QStringList{c.radek});
        }
        EXPECT_EQ(m.Ui().Messages(), QStringList());
    });
}

TEST(SpeciesRowWriter, MissingColumns)
{
    struct Case {
        const char* sloupec;
        QStringList zpravy;
        // Without HMOT the row is written with ZAST 60. Without DR_ZAS_HA the writer reports
        // "21b", and ZAST keeps the fixture's empty value.
        QString radek;  // ZAST after the write (the failure leaves the row unposted)
    } cases[] = {
        {"HMOT", {}, "60"},
        {"DR_ZAS_HA", {"21b"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sloupec);
        StoreDescription d = JednaEtaz({fixtures::Drevina("SM")});
        d.bezSloupcu[QStringLiteral("DREVINA.DB")] = QStringList{QLatin1String(c.sloupec)};
        NaObou(d, [&](Modul& m) {
            Owned<TOddeleni> odd = m.Nacti();
            m.Ui().Clear();
            TDrevina* dr = Drevina(odd.get(), 0);
            dr->FZAST = 60;
            TStrazOdkorneni prepinac(true);
            NaDrevinu(m, odd.get(), dr);
            m.Uloz(&UlozPolozkyDreviny_DB98, &UlozPolozkyDreviny_DB98VCL, dr);
            // A failing write still leaves the bark switch on.
            EXPECT_TRUE(PocitatOdkorneneZasoby);
            EXPECT_EQ(m.Ui().Messages(), c.zpravy);
            EXPECT_EQ(m.NaDisku("DREVINA.DB", "drevina", QStringLiteral("ZAST")), QStringList{c.radek});
        });
    }
}

TEST(SpeciesRowWriter, StoreyAreaGoesToOneCarrierRow)
{
    struct Case {
        const char* nazev;
        double tvP;
        const char* tvNal;
        // With an area of 2.5, SM, written first, carries it and BK and JD get 0. An area of
        // 0.0008 counts as none, but the urgency "1" still makes a kind 11 row per species, with
        // area 0 and no carrier.
        QStringList probirky;  // species|area of the kind-11 rows
        bool nositel;          // the first species became the carrier
    } cases[] = {
        {"area 2.5: the first written carries it", 2.5, "", {"SM|2,5", "BK|0", "JD|0"}, true},
        {"area 0.0008 is none, urgency calls for rows", 0.0008, "1", {"SM|0", "BK|0", "JD|0"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM"), fixtures::Drevina("BK"), fixtures::Drevina("JD")}));
        Modul m{&p.Vytvor(), nullptr, &p, {}};
        Owned<TOddeleni> odd = m.Nacti();
        p.Ui().Clear();
        // The proposal rules are detached, as in a save, so only the species writer makes the kind
        // 11 rows.
        m.db98->OdpojPravidlaNavrhu();
        TEtaz* etaz = Etaz1(odd.get());
        etaz->FTV_P = c.tvP;
        etaz->FTV_NAL = QLatin1String(c.tvNal);
        // The species are written in storey order, so the first one written is the carrier.
        for (int i = 0; i < 3; ++i) {
            NaDrevinu(m, odd.get(), Drevina(odd.get(), i));
            UlozPolozkyDreviny_DB98(Drevina(odd.get(), i), *m.db98, VcetneBarvy1);
        }
        EXPECT_EQ(p.Ui().Messages(), QStringList());
        EXPECT_EQ(Navrhy(m, 11, QStringLiteral("N_Zkratka_Dreviny, N_Plocha")), c.probirky);
        EXPECT_EQ(Drevina(odd.get(), 0)->FJedinaProTV_P, c.nositel);
        EXPECT_FALSE(Drevina(odd.get(), 1)->FJedinaProTV_P);
        // Each species took the ID of the row appended for it.
        EXPECT_GT(Drevina(odd.get(), 2)->FId_TV, Drevina(odd.get(), 0)->FId_TV);
    }
}

TEST(SpeciesRowWriter, StoreyWithoutProposalsDropsTheSpeciesRows)
{
    // The species has a kind 11 row and a kind 10 row. The kind 12 cleaning row belongs to the
    // storey.
    Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM"), Navrh(11, "SM", Hodnoty({{"N_Plocha", 0.5}})),
                               Navrh(10, "SM", Hodnoty({{"N_Plocha", 0.2}})), Navrh(12, "000")}));
    Modul m{&p.Vytvor(), nullptr, &p, {}};
    Owned<TOddeleni> odd = m.Nacti();
    p.Ui().Clear();
    TDrevina* dr = Drevina(odd.get(), 0);
    // The loaded species holds the IDs of its kind 11 and kind 10 rows.
    ASSERT_NE(dr->FId_TV, 0);
    ASSERT_NE(dr->FId_TO, 0);
    TEtaz* etaz = Etaz1(odd.get());
    etaz->FTV_P = 0;
    etaz->FTO_P = 0;
    dr->SetDR_TV(0);
    dr->SetDR_TO(0);
    NaDrevinu(m, odd.get(), dr);
    UlozPolozkyDreviny_DB98(dr, *m.db98, VcetneBarvy1);
    EXPECT_EQ(p.Ui().Messages(), QStringList());
    // With no area on the storey or the species, both of the species' rows go and only the
    // cleaning row stays.
    EXPECT_EQ(m.NaDisku("NAVRH.DB", nullptr, QStringLiteral("N_Druh_Vykonu")), QStringList{"12"});
}

TEST(SpeciesRowWriter, FellingEntryMarkAndUrgencies)
{
    struct Case {
        const char* nazev;
        bool etazModra;
        bool drevinaModra;
        // ZpZadTO is "2" when both the storey's TO_P_DEZ and the species' DR_TO are marked blue,
        // "3" when only the storey is, and "1" when the storey is not.
        QString zpZad;
    } cases[] = {
        {"both aqua", true, true, "2"},
        {"storey alone aqua", true, false, "3"},
        {"storey not aqua", false, true, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM")}));
        Modul m{&p.Vytvor(), nullptr, &p, {}};
        Owned<TOddeleni> odd = m.Nacti();
        p.Ui().Clear();
        m.db98->OdpojPravidlaNavrhu();
        TEtaz* etaz = Etaz1(odd.get());
        TDrevina* dr = Drevina(odd.get(), 0);
        etaz->FTO_P = 0.4;
        // The same urgency " 1 2 " goes into kind 10 as "12" and into kind 11 as "1 2".
        etaz->FTO_NAL = QStringLiteral(" 1 2 ");
        etaz->FTV_P = 0.3;
        etaz->FTV_NAL = QStringLiteral(" 1 2 ");
        etaz->SetBarva(QStringLiteral("TO_P_DEZ"), c.etazModra ? BarvaModra : BarvaZluta);
        dr->SetBarva(QStringLiteral("DR_TO"), c.drevinaModra ? BarvaModra : BarvaZluta);
        NaDrevinu(m, odd.get(), dr);
        UlozPolozkyDreviny_DB98(dr, *m.db98, VcetneBarvy1);
        EXPECT_EQ(p.Ui().Messages(), QStringList());
        EXPECT_EQ(dr->FZpZadTO, c.zpZad);
        EXPECT_EQ(Navrhy(m, 10, QStringLiteral("ZpZadTV, N_Nalehavost")), QStringList{c.zpZad + QStringLiteral("|12")});
        EXPECT_EQ(Navrhy(m, 11, QStringLiteral("N_Nalehavost")), QStringList{"1 2"});
    }
}

TEST(SpeciesRowWriter, ThinningCleanUpStopsAtASpeciesOfTheStorey)
{
    // The view holds, in key order, rows of species the storey no longer
    // has (kinds 11 and 10 are in separate views: only 11 here) and one of
    // its own species; the clean-up drops the strangers before it.
    Db98Prostredi p(JednaEtaz({fixtures::Drevina("SM"), Navrh(11, "DB"), Navrh(11, "BO"), Navrh(11, "SM")}));
    // Rows of DB and BO, species the storey does not have, sort before SM in the view. The
    // clean-up deletes them and stops at SM.
    Modul m{&p.Vytvor(), nullptr, &p, {}};
    Owned<TOddeleni> odd = m.Nacti();
    p.Ui().Clear();
    m.db98->OdpojPravidlaNavrhu();
    TEtaz* etaz = Etaz1(odd.get());
    etaz->FTV_P = 0.5;
    TDrevina* dr = Drevina(odd.get(), 0);
    NaDrevinu(m, odd.get(), dr);
    // The view is put on its first row, so the clean-up starts at DB.
    m.db98->TB_NAVRH->First();
    UlozPolozkyDreviny_DB98(dr, *m.db98, VcetneBarvy1);
    EXPECT_EQ(p.Ui().Messages(), QStringList());
    // Only the SM row of kind 11 is left.
    EXPECT_EQ(Navrhy(m, 11, QStringLiteral("N_Zkratka_Dreviny")), QStringList{"SM"});
}

}  // namespace lhp::test
