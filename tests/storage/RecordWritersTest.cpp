// The record writers of the DB98 and SQLite stores: every element kind
// written into fresh rows and loaded again, the notes in pieces, the colour
// switch and companions, the value conversions, the DB98 storey's cleaning
// proposal and the writers' own failure messages. Each behaviour runs on
// both stores wherever both have it.
#include "tests/storage/LoadedCompartment.h"
#include "tests/storage/StoreEnvironment.h"

#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/SqliteDatabase.h"
#include "storage/DTBLesVCL.h"
#include "storage/UDtb_Les.h"
#include "storage/UDtb_LesZapis.h"

#include <gtest/gtest.h>

#include <functional>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// One of the two stores with its created module.
struct Modul {
    TOvr98* db98 = nullptr;
    TFOVR98VCL* lite = nullptr;
    ProstrediUloziste* prostredi = nullptr;
    std::function<void()> znovu;  // a new module over the same files

    RecordingUserInteraction& Ui() { return prostredi->Ui(); }

    Dataset& T(const char* db98Jmeno, const char* liteJmeno) const
    {
        return db98 ? *db98->Komponenta(QLatin1String(db98Jmeno)) : *lite->Komponenta(QLatin1String(liteJmeno));
    }
    Dataset& Odd() const { return T("TB_ODD", "FD_Odd"); }
    Dataset& Por() const { return T("TB_Porost", "FD_POROST"); }
    Dataset& Sk() const { return T("TB_SK", "FD_SK"); }
    Dataset& PsPozn() const { return T("TB_PS_POZN", "FD_PS_POZN"); }
    Dataset& Etaz() const { return T("TB_ETAZ", "FD_ETAZ"); }

    template <class A, class B, class... Args>
    auto Proved(A a, B b, Args... args)
    {
        return db98 ? (db98->*a)(args...) : (lite->*b)(args...);
    }
    template <class E>
    void Uloz(void (*a)(E*, TOvr98&, TVcetneBarev), void (*b)(E*, TFOVR98VCL&, TVcetneBarev), E* e,
              TVcetneBarev barvy = VcetneBarvy1)
    {
        db98 ? a(e, *db98, barvy) : b(e, *lite, barvy);
    }

    Owned<TOddeleni> Nacti(const QString& cislo = QStringLiteral("1"))
    {
        Owned<TOddeleni> odd = db98 ? OddeleniDleCisla_DB98(cislo, *db98, VcetneBarvy1)
                                    : OddeleniDleCisla_DB98VCL(cislo, *lite, VcetneBarvy1);
        return odd;
    }

    // The rows of a table as its file holds them, read apart from the
    // module: the named columns joined by "|".
    QStringList NaDisku(const char* soubor, const char* tabulkaLite, const QString& sloupce) const
    {
        SqliteConnection spojeni;
        std::unique_ptr<Dataset> d;
        if (db98) {
            d = NewTable(prostredi->Env().data + QLatin1Char('/') + QLatin1String(soubor));
        } else {
            spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + prostredi->Env().lite;
            d = NewQuery(&spojeni);
            d->SetSQL(QStringLiteral("Select * from ") + QLatin1String(tabulkaLite));
        }
        d->Open();
        QStringList out;
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList r;
            for (const QString& s : sloupce.split(QLatin1Char(',')))
                r << d->FieldByName(s.trimmed()).AsString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
};

void NaObou(const std::function<StoreDescription(bool lite)>& popis, const std::function<void(Modul&)>& f)
{
    {
        SCOPED_TRACE("DB98");
        Db98Prostredi p(popis(false));
        Modul m{&p.Vytvor(), nullptr, &p, {}};
        m.znovu = [&] {
            m.db98 = &p.Vytvor();
            p.Ui().Clear();
        };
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

void NaObou(const StoreDescription& d, const std::function<void(Modul&)>& f)
{
    NaObou([&](bool) { return d; }, f);
}

// Positions the module's views on the rows of the loaded elements, top down.
void Nastav(Modul& m, TOddeleni* odd, TPorostniSkupina* psk = nullptr, TEtaz* etaz = nullptr)
{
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

TPorostniSkupina* Skupina1(TOddeleni* odd)
{
    return Porost1(odd)->GetIPorostniSkupina(0);
}

template <class E>
E* Prvni(TLesniMnozina* mn)
{
    return dynamic_cast<E*>(mn->Get(0));
}

// ---------------------------------------------------------------- round trip

// The stored published properties and colour marks of the element and
// everything below it, one "Class.name=value" line each; identities left
// out (fresh rows get new IDs).
void Vypis(TObecnyLesniPrvek* p, const QString& cesta, QStringList& out)
{
    static const QStringList kBez = {QStringLiteral("RId"), QStringLiteral("Vazba"),
                                     QStringLiteral("Puvodni_oznaceni"), QStringLiteral("ODD_ID")};
    const QString jmeno = cesta + QLatin1Char('/') + p->ClassName() + QLatin1Char(' ') + p->GetName();
    const auto& vlastnosti = p->ClassType()->Properties();
    for (std::size_t i = 0; i < vlastnosti.size(); ++i) {
        const PropertyDescriptor* d = vlastnosti[i];
        if (d->Kind() == tkClass || d->Kind() == tkMethod || !d->HasReader() || !d->IsStoredOn(p)
            || kBez.contains(d->Name))
            continue;
        out << jmeno + QLatin1Char('.') + d->Name + QLatin1Char('=') + PropertyStringByInfo(p, d);
    }
    if (TVlastnostiMN* znacky = p->FVlastnostiMN)
        for (int i = 0; i < znacky->GetPocetPrvku(); ++i)
            if (auto* z = dynamic_cast<TVlastnosti*>(znacky->Get(i)))
                out << jmeno + QStringLiteral(" mark ") + z->GetName() + QLatin1Char('=')
                           + QString::number(BarvaNaKod(z->barva));
    auto deti = [&](TLesniMnozina* mn) {
        for (int i = 0; mn && i < mn->GetPocetPrvku(); ++i)
            if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(mn->Get(i)))
                Vypis(e, jmeno, out);
    };
    if (auto* odd = dynamic_cast<TOddeleni*>(p))
        deti(odd->GetDilecMN());
    if (auto* dil = dynamic_cast<TDilec*>(p))
        deti(dil->GetPorostMN());
    if (auto* por = dynamic_cast<TPorost*>(p)) {
        deti(por->GetKategorie1Mn());
        deti(por->GetZvlStMn());
        deti(por->GetOrg_UrovenMn());
        deti(por->GetBezlesiMN());
        deti(por->GetJinyPozemekMN());
        deti(por->GetOstatniMN());
        deti(por->GetPorostniSkupinaMN());
    }
    if (auto* psk = dynamic_cast<TPorostniSkupina*>(p))
        deti(psk->GetEtazMN());
    if (auto* etaz = dynamic_cast<TEtaz*>(p)) {
        deti(etaz->GetDrevinaMN());
        deti(etaz->GetZalesneniMN());
    }
    if (auto* dr = dynamic_cast<TDrevina*>(p))
        deti(dr->GetPoskozeniMN());
}

QStringList Vypis(TOddeleni* odd)
{
    QStringList out;
    Vypis(odd, QString(), out);
    return out;
}

// The lines of one dump that the other lacks, each marked "-" or "+".
QString Rozdil(const QStringList& ocekavany, const QStringList& skutecny)
{
    QStringList out;
    for (const QString& r : ocekavany)
        if (!skutecny.contains(r))
            out << QStringLiteral("- ") + r;
    for (const QString& r : skutecny)
        if (!ocekavany.contains(r))
            out << QStringLiteral("+ ") + r;
    return out.join(QLatin1Char('\n'));
}

// Writes the compartment into fresh rows, as a save of a new compartment
// does: each element's row appended under its parent's, then its writer.
// Species rows (whose writer lives elsewhere) get their code only.
void ZapisDoNovychRadku(Modul& m, TOddeleni* odd, TVcetneBarev barvy)
{
    auto kazdy = [](TLesniMnozina* mn, const auto& f) {
        for (int i = 0; i < mn->GetPocetPrvku(); ++i)
            f(mn->Get(i));
    };
    if (m.db98)
        m.db98->OdpojPravidlaNavrhu();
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
                    if (m.db98)
                        m.db98->nastavSetrange();
                    m.Uloz(&UlozPolozkyEtaze_DB98, &UlozPolozkyEtaze_DB98VCL, etaz, barvy);
                    kazdy(etaz->GetDrevinaMN(), [&](TElement* e5) {
                        auto* dr = dynamic_cast<TDrevina*>(e5);
                        m.Proved(&TOvr98::PridejRadekDrev, &TFOVR98VCL::PridejRadekDrevVCL);
                        Dataset& t = m.T("TB_DR", "FD_DR");
                        t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(dr->GetPropertyStringByName(QStringLiteral("DR_ZKR")));
                        t.Post();
                        kazdy(dr->GetPoskozeniMN(), [&](TElement* e) {
                            m.Proved(&TOvr98::PridejRadekPosk, &TFOVR98VCL::PridejRadekPoskVCL);
                            m.Uloz(&UlozPolozkyPoskozeni_DB98, &UlozPolozkyPoskozeni_DB98VCL,
                                   dynamic_cast<TPoskozeni*>(e), barvy);
                        });
                    });
                    kazdy(etaz->GetZalesneniMN(), [&](TElement* e) {
                        m.Proved(&TOvr98::PridejNavrh, &TFOVR98VCL::PridejRadekZalesneniVCL);
                        m.Uloz(&UlozPolozkyZalesneni_DB98, &UlozPolozkyZalesneni_DB98VCL, dynamic_cast<TZalesneni*>(e),
                               barvy);
                    });
                });
            });
        });
    });
    if (m.db98) {
        m.db98->PripojPravidlaNavrhu(false);
        m.db98->ZavriSoubory1();
    }
}

QString Text(int n, char c)
{
    return QString(n, QLatin1Char(c));
}

// A compartment with one element of every kind the writers write, with
// values in their columns and colour codes in some companions. The SQLite
// store keeps the storey's proposals in its own row.
StoreDescription BohatyPopis(bool lite)
{
    auto m = [](std::initializer_list<std::pair<const char*, QVariant>> h) {
        QVariantMap out;
        for (const auto& [k, v] : h)
            out.insert(QLatin1String(k), v);
        return out;
    };
    QVariantMap etaz = m({{"HS", "12"},          {"ETAZ_PP", 1.25},      {"ETAZ_PS", 1.2},    {"PODIL_ET", 90},
                          {"OBMYTI", 110},       {"OBN_DOBA", 30},       {"POC_OBNOVY", 2},   {"VEK", 45},
                          {"ZAKM_ET", 9},        {"Metoda_zjisteni_zasoby", 2}, {"KVAL_HS", 3},
                          {"Rok_zjisteni_zasoby", 15}, {"HOSP_TV", "P"}, {"EtVedle", "A"},
                          {"TO_ZPUSOB", "N"},    {"TBH_P", 0.4},         {"ProcentoTBH", 20}, {"ETAZ_br", 2},
                          {"VEK_br", 5},         {"HS_br", 1}});
    std::vector<PlanRow> podEtazi = {Drevina("SM", {Poskozeni(4, 2)}),
                                     Navrh(3, "BK", m({{"N_Plocha", 0.4}, {"N_Procento", 60}, {"ZpZadTV", "2"},
                                                       {"N_Plocha_br", 5}}))};
    if (lite) {
        etaz.insert(m({{"PRO_P", 0.25}, {"PRO_NAL", "1"}, {"PRO_POC", 2}, {"TV_P", 0.5}, {"TV_NAL", "2"},
                       {"TV_POC", 1}, {"TO_P", 0.3}, {"TO_NAL", "3"}, {"TO_DUVOD", "5"}, {"ZAL_DRUH", "3"},
                       {"ZAL_P", 0.4}, {"PRO_P_br", 2}, {"ZAL_P_br", 5}}));
        etaz.insert(QStringLiteral("ZAKM"), 9);
        etaz.remove(QStringLiteral("ZAKM_ET"));
    } else {
        podEtazi.push_back(Navrh(12, "000", m({{"N_Plocha", 0.25}, {"N_Nalehavost", "1"}, {"Pocet_Zasahu", 2},
                                               {"N_Plocha_br", 2}})));
    }
    // The SQLite store gives an office code of 200000 and more back less
    // 200000 (the conversion's own test is below).
    const int urad = lite ? 7 : 200007;
    const QVariantMap skupina =
        m({{"LES_URAD", urad}, {"KU_KOD", 123456}, {"PRIB_VZD", 3}, {"HOSP_TVAR", "V"}, {"TER_TYP", "2"},
           {"Terenni_skupina", "A1"}, {"Uzivatel", 4}, {"HOSP_ZP", 1}, {"PSK_P", 1.25}, {"PSK_P0", 1.31},
           {"PSK_V", 1.3}, {"KVAL_P", 1}, {"POT_VLAST", 2}, {"SKUPPARC", "12/3"}, {"DAN", "A"},
           {"TXTNEPIS", "nepis"}, {"PocCasti", 2}, {"StareOzn", "1a9"}, {"CIL_HS", 21}, {"LVS", 3},
           {"LT", "3K"}, {"SLT", "3K"}, {"PLT", "3S"}, {"EVL_KOD", "5"}, {"PO_KOD", 7}, {"SCHU_KOD", 4},
           {"PSK_br", 5}, {"LT_br", 2}, {"TXTNEPIS_br", 1}, {"PO_KOD_BR", 5}});
    const QVariantMap porost =
        m({{"MAJ_KOD", "M1"}, {"MAJ_DRUH", 3}, {"PAS_OHR", "A"}, {"LES_OBL", "10"}, {"LES_PODOBL", "b"},
           {"KAT_SPEC", 2}, {"ZVL_STATUS", "2a"}, {"ORG_UROVEN1", 5}, {"ORG_UROVEN2", 6}, {"SDR_POR", "Z"}, {"DRUH_POZ", "10"},
           {"OLH", 12}, {"POR_br", 2}, {"OLH_br", 5}});
    StoreDescription d;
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
    NaObou(&BohatyPopis, [](Modul& m) {
        Owned<TOddeleni> puvodni = m.Nacti();
        ASSERT_TRUE(puvodni);
        const QStringList ocekavany = Vypis(puvodni.get());
        const QString vse = ocekavany.join(QLatin1Char('\n'));
        // Every kind is present in the source.
        for (const char* trida : {"TKategorie1", "TZvlSt", "TBezlesi", "TJinyPozemek", "TOstatni", "TEtaz",
                                  "TZalesneni", "TPoskozeni", "TOrg_Uroven"})
            EXPECT_TRUE(vse.contains(QLatin1String(trida))) << trida;

        // The compartment's rows go, then it is written anew.
        Nastav(m, puvodni.get());
        ASSERT_TRUE(m.Proved(&TOvr98::SmazOddeleniDleObjektu, &TFOVR98VCL::SmazOddeleniDleObjektuVCL, puvodni.get()));
        ZapisDoNovychRadku(m, puvodni.get(), VcetneBarvy1);
        EXPECT_EQ(m.Ui().Messages(), QStringList());

        m.znovu();
        Owned<TOddeleni> nactene = m.Nacti();
        ASSERT_TRUE(nactene);
        EXPECT_EQ(Rozdil(ocekavany, Vypis(nactene.get())).toStdString(), "");
    });
}

}  // namespace lhp::test
