// Names of the codes of plan fields over one-row code lists handed to the
// code-list facade, the special cases of the name family (office and region
// codes, the owner-name sources), the numeric species code, and the values
// derived from species codes, site indexes and forest types.
#include "ModelTest.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Lescisel.h"
#include "forest_base/Majetky.h"
#include "forest_base/SpOraQRD.h"
#include "framework/E_Class.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/support/SqlFixtures.h"

#include <functional>

using lhp::fixtures::PlanFixture;
using lhp::test::ParadoxFixture;
using S = TSeznamFasady;

namespace {

// The plan text each PlanFixture is built from; the tests reach its elements through the fixture's
// accessors, such as Skupina, Drevina or Bezlesi.
constexpr const char* kPlan = "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 12; BZL 1; JP 2; OST 3";

// A program folder with an empty code-list folder; lists are handed to the
// program-wide facade as open Paradox tables written from one description.
class CodeNames : public ModelTest {
protected:
    // Each list is written to its own file: the name uses how many tables are held so far, so the
    // third call writes L2.DB and no earlier file is overwritten.
    void Predej(S seznam, const QString& pole, std::vector<QVariantList> radky)
    {
        const QString soubor = prostredi.Dir().File(QStringLiteral("L%1.DB").arg(tabulky.size()));
        auto t = lhp::NewTable(lhp::test::WriteParadoxFixture(soubor, ParadoxFixture{pole, 0, 1250, QString(), std::move(radky)}));
        // The table is opened before it is handed over, so the facade receives a table it can read
        // at once.
        t->Open();
        GlobCiselnik->NastavSeznam(seznam, TMujTFDQueryTTable(t.get()));
        // The dataset stays in `tabulky` for the whole test, because the facade holds only a
        // pointer to it.
        tabulky.push_back(std::move(t));
    }
    // A list with the code's row (key and result columns of text).
    void Predej(S seznam, const char* klic, const char* vysledek, const QString& kod, const QString& hodnota)
    {
        // Builds a two-column description, such as "Kod:A20, POPIS:A60", and writes the single row
        // {kod, hodnota}.
        Predej(seznam, QStringLiteral("%1:A20, %2:A60").arg(QLatin1String(klic), QLatin1String(vysledek)),
               {{kod, hodnota}});
    }
    // The container of the code lists, held by the unit's owner.
    TCiselKruvo* Kontejner(PlanFixture& plan)
    {
        // The container goes to the plan's holder; the test keeps only the raw pointer, to add
        // rows and set the source.
        auto* k = new TCiselKruvo;
        k->SetName(QStringLiteral("CiselKruvo"));
        plan.Drzitel()->AddElement(k);
        return k;
    }

    lhp::test::ProgramSCiselniky prostredi;
    // Keeps every dataset handed to the facade alive until the fixture ends.
    std::vector<std::unique_ptr<lhp::Dataset>> tabulky;
    // Records the messages the lookups post, so tests can check that there were none or that there
    // was exactly one.
    lhp::ScopedRecordingUI ui;
};

// Reads a published property as text by its name; this is how the tests reach names that have no
// direct getter.
QString Cti(TObject* o, const char* vlastnost)
{
    return PropertyStringOf(o, QLatin1String(vlastnost));
}

// One row of the name table: which property to read, which element of a fresh plan to read it
// from, how to store the code, and which list to hand over, with its columns and the code the
// lookup should find.
struct RadekNazvu {
    // The property read back through Cti.
    const char* vlastnost;
    // Picks the element out of a freshly built plan.
    std::function<TLesniPrvek*(PlanFixture&)> prvek;
    std::function<void(TLesniPrvek*)> nastav;  // stores the field's value
    // The list the lookup uses; the test clears it before each step and then hands it a new table.
    S seznam;
    // The name of the key column written into the one-row list.
    const char* klic;
    // The name of the column whose value the property returns.
    const char* vysledek;
    const char* kod;  // the code as the lookup takes it
};

// Adapts a setter for one element type to the shared element pointer with a static_cast, so the
// row's `prvek` must return that type; for example Drevina goes with Nastav<TDrevina>.
template <class T>
std::function<void(TLesniPrvek*)> Nastav(std::function<void(T*)> f)
{
    return [f](TLesniPrvek* p) { f(static_cast<T*>(p)); };
}

// Plain functions, so that each converts to the std::function held in the row.
TLesniPrvek* Skupina(PlanFixture& f) { return f.Skupina(); }
TLesniPrvek* Porost(PlanFixture& f) { return f.Porost(); }
TLesniPrvek* Etaz(PlanFixture& f) { return f.Etaz(); }
TLesniPrvek* Drevina(PlanFixture& f) { return f.Drevina(); }
TLesniPrvek* Bezlesi(PlanFixture& f) { return f.Bezlesi(); }
TLesniPrvek* Jiny(PlanFixture& f) { return f.JinyPozemek(); }
TLesniPrvek* Ostatni(PlanFixture& f) { return f.Ostatni(); }
TLesniPrvek* Poskozeni(PlanFixture& f) { return f.Poskozeni(); }
// Adds a special-status row under key "7" to the stand's status set, stores the status "7" in it
// and returns that row, so the status rows read their names from it.
TLesniPrvek* Status(PlanFixture& f)
{
    TZvlStMN* mn = f.Porost()->GetZvlStMN();
    mn->SetNovyPrvek(QStringLiteral("7"));
    auto* z = static_cast<TZvlSt*>(mn->GetAktualniPrvek());
    z->SetZVL_STATUT(QStringLiteral("7"));
    return z;
}

using PSK = TPorostniSkupina;
using L = TLesniPlosnyPrvek;

// Built once on the first call and kept. Where `kod` differs from the stored value, the row shows
// how the code is normalised before the lookup; for example " 9 " is looked up as "9" and " c " as
// "C".
const std::vector<RadekNazvu>& Radky()
{
    static const std::vector<RadekNazvu> radky = {
        {"KU_NAZ", Skupina, Nastav<L>([](L* p) { p->FKU_KOD = 600; }), S::TB_KU6a, "Kod", "POPIS", "600"},
        {"NazevKatastru_BZL", Bezlesi, Nastav<L>([](L* p) { p->FKU_KOD = 601; }), S::TB_KU6a, "Kod", "POPIS", "601"},
        {"KU_NAZ_JP", Jiny, Nastav<L>([](L* p) { p->FKU_KOD = 602; }), S::TB_KU6a, "Kod", "POPIS", "602"},
        {"LES_URAD_Nazev", Skupina, Nastav<L>([](L* p) { p->FLLES_URAD = 123; }), S::TB_LDU, "Kod", "POPIS", "123"},
        {"LES_URAD_BZL_nazev", Bezlesi, Nastav<L>([](L* p) { p->FLLES_URAD = 206102; }), S::TB_ORP, "Kod", "POPIS", "206102"},
        {"MAJ_DR_NAZ", Porost, Nastav<TPorost>([](TPorost* p) { p->FMAJ_DRUH = 2; }), S::TB_Druh_vla, "KOD", "POPIS", "2"},
        {"DR_PUVOD_nazev", Drevina, Nastav<TDrevina>([](TDrevina* p) { p->FDR_PUVOD = QStringLiteral("A "); }), S::TB_puvod, "Kod", "POPIS", "A "},
        {"DR_NAZ", Drevina, Nastav<TDrevina>([](TDrevina* p) { p->FDR_ZKR = QStringLiteral("JDO"); }), S::TB_DrevCis, "CKOD", "POPIS_CS", "JDO"},
        {"DR_ZKR_nazev", Drevina, Nastav<TDrevina>([](TDrevina* p) { p->FDR_ZKR = QStringLiteral("JDO"); }), S::TB_DrevCis, "CKOD", "POPIS_CS", "JDO"},
        {"Nazev_nemecky", Drevina, Nastav<TDrevina>([](TDrevina* p) { p->FDR_ZKR = QStringLiteral("JDO"); }), S::TB_DrevCis, "CKOD", "POP_NEMEC", "JDO"},
        {"KVAL_P_nazev", Skupina, Nastav<L>([](L* p) { p->FKVAL_P = 3; }), S::TB_Kval_P, "Kod", "POPIS", "3"},
        {"KVAL_P_BZL_nazev", Bezlesi, Nastav<L>([](L* p) { p->FKVAL_P = 4; }), S::TB_Kval_P, "Kod", "POPIS", "4"},
        {"JP_DRUH_nazev", Jiny, Nastav<TJinyPozemek>([](TJinyPozemek* p) { p->FVYUZITI = QStringLiteral(" 9 "); }), S::TB_Cis_Jine, "Kod", "POPIS", "9"},
        {"OP_DRUH_nazev", Ostatni, Nastav<TOstatni>([](TOstatni* p) { p->FVYUZITI = QStringLiteral("8 "); }), S::TB_Cis_Ost, "Kod", "POPIS", "8"},
        {"BZL_DRUH_nazev", Bezlesi, Nastav<TBezlesi>([](TBezlesi* p) { p->FVYUZITI = QStringLiteral(" 7"); }), S::TB_Cis_Bezl, "Kod", "POPIS", "7"},
        {"HOSP_ZP_Nazev", Skupina, Nastav<PSK>([](PSK* p) { p->FHOSP_ZP = 2; }), S::TB_HZ, "Kod", "POPIS", "2"},
        {"TER_TYP_Nazev", Skupina, Nastav<PSK>([](PSK* p) { p->FTER_TYP = QStringLiteral("15"); }), S::TB_TeTy1, "Kod", "POPIS", "15"},
        {"TypManag_Nazev", Skupina, Nastav<PSK>([](PSK* p) { p->FTypManag = QStringLiteral("B"); }), S::TB_TypManag, "Kod", "POPIS", "B"},
        {"DAN_Nazev", Skupina, Nastav<PSK>([](PSK* p) { p->FDAN = QStringLiteral(" N "); }), S::TB_Dan, "Kod", "POPIS", "N"},
        {"POT_VLAST_Nazev", Skupina, Nastav<PSK>([](PSK* p) { p->FKAT_PAR_KOD = 5; }), S::TB_Pot_vla, "Kod", "POPIS", "5"},
        {"PLT_nazev", Skupina, Nastav<L>([](L* p) { p->FPLT = QStringLiteral("3Kp"); }), S::TB_PLT, "Kod", "POPIS", "3Kp"},
        {"LT_nazev", Skupina, Nastav<L>([](L* p) { p->FLT = QStringLiteral("3K1"); }), S::TB_LT, "Kod", "POPIS", "3K1"},
        // The forest-type group reads from LT when its own value is blank.
        {"SLT_nazev", Skupina, Nastav<L>([](L* p) { p->FSLT = QStringLiteral(" 4"); p->FLT = QStringLiteral("3K1"); }), S::TB_SLT, "Kod", "POPIS", "3K"},
        {"PO_Nazev", Skupina, Nastav<L>([](L* p) { p->FPO_KOD = 11; }), S::TB_PO, "Kod", "POPIS", "11"},
        {"CHKO_Nazev", Skupina, Nastav<L>([](L* p) { p->FCHKO_KOD = 12; }), S::TB_CHKO, "Kod", "POPIS", "12"},
        {"CHKO_Z_Nazev", Skupina, Nastav<L>([](L* p) { p->FCHKO_Z_KOD = 2; }), S::TB_ZONA, "Kod", "POPIS", "2"},
        {"NP_Nazev", Skupina, Nastav<L>([](L* p) { p->FNP_KOD = 13; }), S::TB_NP, "Kod", "POPIS", "13"},
        {"NP_Z_Nazev", Skupina, Nastav<L>([](L* p) { p->FNP_Z_KOD = 3; }), S::TB_ZONA, "Kod", "POPIS", "3"},
        {"PP_Nazev", Skupina, Nastav<L>([](L* p) { p->FPP_KOD = 14; }), S::TB_PP, "Kod", "POPIS", "14"},
        {"PR_Nazev", Skupina, Nastav<L>([](L* p) { p->FPR_KOD = 15; }), S::TB_PR, "Kod", "POPIS", "15"},
        {"LVS_Nazev", Skupina, Nastav<L>([](L* p) { p->FLVS = 4; }), S::TB_LVS, "Kod", "POPIS", "4"},
        {"HOSP_TV_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FHOSP_TV = QStringLiteral(" V"); }), S::TB_tvar, "Kod", "POPIS", "V"},
        {"M_Z_ZASOBY_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FM_Z_ZASOBY = 2; }), S::TB_ZJZ, "Kod", "POPIS", "2"},
        {"PRO_NAL_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FPRO_NAL = QStringLiteral("1 "); }), S::TB_nal, "Kod", "POPIS", "1"},
        {"TV_NAL_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FTV_NAL = QStringLiteral("2"); }), S::TB_nal, "Kod", "POPIS", "2"},
        {"TO_NAL_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FTO_NAL = QStringLiteral(" 3"); }), S::TB_nal, "Kod", "POPIS", "3"},
        {"TVYB_NAL_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FTVYB_NAL = QStringLiteral("4"); }), S::TB_nal, "Kod", "POPIS", "4"},
        {"TO_DUVOD_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FTO_DUVOD = QStringLiteral(" 5 "); }), S::TB_Duv_tezb, "Kod", "POPIS", "5"},
        // The felling method loses all its blanks.
        {"TO_ZPUSOB_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FTO_ZPUSOB = QStringLiteral(" 4 1"); }), S::TB_Zp_TEZBY, "Kod", "POPIS", "41"},
        {"ZAL_DRUH_nazev", Etaz, Nastav<TEtaz>([](TEtaz* e) { e->FZAL_DRUH = QStringLiteral(" 3 "); }), S::TB_Druh_Zal, "Kod", "POPIS", "3"},
        {"POSKOZ_D_nazev", Poskozeni, Nastav<TPoskozeni>([](TPoskozeni* p) { p->FPOSKOZ_D = 12; }), S::TB_posk, "Kod", "POPIS", "12"},
        // The pollution zone "0/1" is listed as "01".
        {"IMISE_nazev", Drevina, Nastav<TDrevina>([](TDrevina* d) { d->FIMISE = QStringLiteral("0 1"); }), S::TB_imise98, "Kod", "POPIS", "01"},
        // The genetic class derived from the age.
        {"GEN_KLAS_nazev", Drevina, Nastav<TDrevina>([](TDrevina* d) { d->OwnerEtaz()->FVEK = 61; }), S::TB_genKl, "Kod", "POPIS", "C"},
        {"DRUH_POZ_nazev", Porost, Nastav<TPorost>([](TPorost* p) { p->FDRUH_POZ = QStringLiteral("10"); }), S::TB_Druh_poz, "Kod", "POPIS", "10"},
        {"DRUH_POZ_JP_nazev", Jiny, Nastav<TJinyPozemek>([](TJinyPozemek* p) { p->FDRUH_POZ = QStringLiteral("14"); }), S::TB_Druh_poz, "Kod", "POPIS", "14"},
        {"LES_OBL_nazev", Porost, Nastav<TPorost>([](TPorost* p) { p->FLES_OBL = QStringLiteral("16"); }), S::TB_LeOb98, "Kod", "POPIS", "16"},
        {"LES_PODOBL_nazev", Porost, Nastav<TPorost>([](TPorost* p) { p->FLES_PODOBL = QStringLiteral("a"); }), S::TB_Podob, "Kod", "POPIS", "a"},
        {"SDR_POR_nazev", Porost, Nastav<TPorost>([](TPorost* p) { p->FSDR_POR = QStringLiteral("M"); }), S::TB_sdr_por, "Kod", "POPIS", "M"},
        // The threat zone upper-cased without blanks.
        {"PAS_OHR_nazev", Porost, Nastav<TPorost>([](TPorost* p) { p->FPAS_OHR = QStringLiteral(" c "); }), S::TB_PaOh, "Kod", "POPIS", "C"},
        {"ZVL_STATUT_nazev", Status, Nastav<TZvlSt>([](TZvlSt*) {}), S::TB_ZVL_Stat, "Kod", "POPIS", "7"},
        {"ZVL_ST_Zkr", Status, Nastav<TZvlSt>([](TZvlSt*) {}), S::TB_ZVL_StatZkr, "Kod", "POPIS", "7"},
        {"OLH_LIC", Porost, Nastav<TPorost>([](TPorost* p) { p->FOLH_98 = QStringLiteral("42"); }), S::TB_OLH, "Kod", "OLH_LIC", "42"},
        {"OLH_PRAV_TIT", Porost, Nastav<TPorost>([](TPorost* p) { p->FOLH_98 = QStringLiteral("42"); }), S::TB_OLH, "Kod", "OLH_PRAV_TIT", "42"},
        {"OLH_ID", Porost, Nastav<TPorost>([](TPorost* p) { p->FOLH_98 = QStringLiteral("42"); }), S::TB_OLH, "Kod", "OLH_ID", "42"},
        {"OlH_DleTb_Majetky", Porost, Nastav<TPorost>([](TPorost* p) { p->FMAJ_KOD = QStringLiteral("314"); }), S::TB_Majetky, "MAJ_KOD", "OLH", "314"},
    };
    return radky;
}

}  // namespace

// Each row runs three steps, each on a fresh plan. In step 0 the list holds the code, which gives
// "Název " plus the code. In step 1 the list holds only another code, which gives "*zz2*" plus the
// code. In step 2 no list is handed, which gives "*zz1*" plus the code.
TEST_F(CodeNames, EachNameRowAnswersTheNameOrTheFailureTextOfItsCode)
{
    for (const RadekNazvu& r : Radky()) {
        SCOPED_TRACE(r.vlastnost);
        const QString kod = QString::fromLatin1(r.kod);
        for (int krok = 0; krok < 3; ++krok) {
            // A new plan for each step, so that values stored in an earlier step do not carry
            // over.
            PlanFixture plan(QString::fromLatin1(kPlan));
            TLesniPrvek* prvek = r.prvek(plan);
            r.nastav(prvek);
            // Clears the row's list before each step; step 2 relies on this to see no list, and
            // steps 0 and 1 hand their own table right after it.
            GlobCiselnik->NastavSeznam(r.seznam, TMujTFDQueryTTable());
            if (krok == 0) {
                Predej(r.seznam, r.klic, r.vysledek, kod, QStringLiteral("Název ") + kod);
                EXPECT_EQ(Cti(prvek, r.vlastnost), QStringLiteral("Název ") + kod);
            } else if (krok == 1) {
                Predej(r.seznam, r.klic, r.vysledek, QStringLiteral("jiný"), QStringLiteral("Jiný"));
                // The code is missing from a list that exists; for code 600 this reads "*zz2*600".
                EXPECT_EQ(Cti(prvek, r.vlastnost), QStringLiteral("*zz2*") + kod);
            } else {
                EXPECT_EQ(Cti(prvek, r.vlastnost), QStringLiteral("*zz1*") + kod);
            }
        }
    }
}

// No list is handed in this test, so a name that did go through a lookup would read "*zz1*"; an
// empty result shows that no lookup was made.
TEST_F(CodeNames, EmptyCodesOfSomeRowsGiveAnEmptyNameWithoutALookup)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Drevina()->FDR_ZKR = QStringLiteral("   ");
    plan.Drevina()->FDR_PUVOD = QStringLiteral("  ");
    plan.Skupina()->FTypManag = QStringLiteral(" ");
    // For these species properties a blank abbreviation or origin gives an empty text.
    for (const char* v : {"DR_NAZ", "Nazev_nemecky", "DR_PUVOD_nazev", "GEN_KLAS_nazev", "Zkratka_nebo_Nazev_nemecky"})
        EXPECT_EQ(Cti(plan.Drevina(), v), QString()) << v;
    EXPECT_EQ(Cti(plan.Skupina(), "TypManag_Nazev"), QString());
    // Other rows look an empty code up.
    EXPECT_EQ(Cti(plan.Skupina(), "DAN_Nazev"), QStringLiteral("*zz1*"));
}

// Handing over the ORP list with its region column KN and the LDU list shows that the stored
// office value decides where the name comes from: the six-digit values are found in ORP, while 123
// is found in LDU.
TEST_F(CodeNames, OfficesLookInTheirListByTheStoredValueAndGiveTheRegion)
{
    Predej(S::TB_ORP, QStringLiteral("Kod:A10, POPIS:A40, KN:A6"),
           {{"206102", "Brno - venkov - jih", "CZ061"}, {"206103", "Kolín", "CZ021"}, {"206104", "Tábor", "CZ031"}});
    Predej(S::TB_LDU, QStringLiteral("Kod:A10, POPIS:A40"), {{"123", "Lesní úřad"}});
    struct Case {
        int32_t urad;
        const char* nazev;
        const char* bezCisla;
        const char* kraj;
    } cases[] = {
        {206102, "Brno - venkov - jih", " jih", "CZ063"},
        {206103, "Kolín", "Kolín", "CZ020"},
        {206104, "Tábor", "Tábor", "CZ031"},
        {206199, "*zz2*206199", "*zz2*206199", "*zz2*206199"},
        {123, "Lesní úřad", "Lesní úřad", "*++"},
    };
    // One plan serves all the cases, because each case overwrites only the office value.
    PlanFixture plan(QString::fromLatin1(kPlan));
    for (const Case& c : cases) {
        plan.Skupina()->FLLES_URAD = c.urad;
        EXPECT_EQ(Cti(plan.Skupina(), "LES_URAD_Nazev"), QString::fromUtf8(c.nazev)) << c.urad;
        EXPECT_EQ(Cti(plan.Skupina(), "LES_URAD_NazevBezCisla"), QString::fromUtf8(c.bezCisla)) << c.urad;
        EXPECT_EQ(Cti(plan.Skupina(), "KRAJ"), QString::fromUtf8(c.kraj)) << c.urad;
    }
}

// NENI.DB does not exist in the program folder, so opening the table fails inside the lookup; the
// region reads "*++" instead of the error being passed on.
TEST_F(CodeNames, ARegionLookupThatRaisesGivesTheRegionMark)
{
    // A list whose table cannot be opened raises inside the lookup.
    auto chybna = lhp::NewTable(prostredi.Dir().File(QStringLiteral("NENI.DB")));
    GlobCiselnik->NastavSeznam(S::TB_ORP, TMujTFDQueryTTable(chybna.get()));
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Skupina()->FLLES_URAD = 206102;
    EXPECT_EQ(Cti(plan.Skupina(), "KRAJ"), QStringLiteral("*++"));
    // Clears the list before `chybna` is destroyed at the end of the scope, so the facade holds no
    // pointer to the freed dataset.
    GlobCiselnik->NastavSeznam(S::TB_ORP, TMujTFDQueryTTable());
}

TEST_F(CodeNames, OwnerNamesComeFromTheEnterpriseSourceThenTheOwnerRowsThenTheList)
{
    // The list row has code 314 and kind "2", matching the values the stand is given next.
    Predej(S::TB_Majetky, QStringLiteral("MAJ_KOD:A10, MAJ_NAZ:A40, MAJ_DRUH:A4"), {{"314", "Z číselníku", "2"}});
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Porost()->FMAJ_KOD = QStringLiteral("314");
    plan.Porost()->FMAJ_DRUH = 2;
    const auto jmena = [&] {
        return QStringList{Cti(plan.Porost(), "MAJ_NAZ"), Cti(plan.Porost(), "MAJ_NAZ_xml"),
                           Cti(plan.JinyPozemek(), "MAJ_NAZ_JP"), Cti(plan.Ostatni(), "MAJ_NAZ_OST")};
    };
    // Before any container exists, all four owner-name properties, read from the stand, the other
    // land and the other element, come from the list.
    EXPECT_EQ(jmena(), QStringList(4, QStringLiteral("Z číselníku")));

    // A container without owner rows leaves the list in charge.
    TCiselKruvo* k = Kontejner(plan);
    EXPECT_EQ(jmena(), QStringList(4, QStringLiteral("Z číselníku")));

    // Writing the exchange name adds the owner row once.
    SetPropertyStringOf(plan.Porost(), QStringLiteral("MAJ_NAZ_xml"), QStringLiteral("Obec Lhota"));
    SetPropertyStringOf(plan.Porost(), QStringLiteral("MAJ_NAZ_xml"), QStringLiteral("Jiná obec"));
    ASSERT_EQ(k->majetkyMN()->GetCount(), 1);
    auto* radek = static_cast<Tmajetky*>(k->majetkyMN()->Get(0));
    EXPECT_EQ(radek->GetMAJ_KOD_C(), QStringLiteral("314"));
    EXPECT_EQ(radek->GetMAJ_DRUH_C(), QStringLiteral("2"));
    // Once the container has the row, all four properties read it instead of the list.
    EXPECT_EQ(jmena(), QStringList(4, QStringLiteral("Obec Lhota")));
    plan.Porost()->FMAJ_KOD = QStringLiteral("315");
    // Code 315 has neither an owner row nor a list row and reads just "*".
    EXPECT_EQ(Cti(plan.Porost(), "MAJ_NAZ"), QStringLiteral("*"));

    // The enterprise source answers first; without a unit identifier it
    // asks nothing and reports the code as missing.
    Owned<TFOraQRD> zdroj(new TFOraQRD);
    // Once the container has the source, the source is asked before the rows; with no unit
    // identifier set, the name reads "-315-" and the level name reads "ORG_UROVEN3 neumím".
    k->SetLOraQRD(zdroj.get());
    EXPECT_EQ(Cti(plan.Porost(), "MAJ_NAZ"), QStringLiteral("-315-"));
    EXPECT_EQ(Cti(plan.Porost(), "ORG_UROVEN3_nazev"), QStringLiteral("ORG_UROVEN3 neumím"));
    // Detaches the source so the container keeps no pointer to it after `zdroj` is destroyed.
    k->SetLOraQRD(nullptr);
}

TEST_F(CodeNames, OrganisationalLevelAndManagerNamesFollowTheirSources)
{
    Predej(S::TB_OrgUr1, "Kod", "POPIS", QStringLiteral("5"), QStringLiteral("Správa z číselníku"));
    Predej(S::TB_OrgUr2, "Kod", "POPIS", QStringLiteral("6"), QStringLiteral("Polesí z číselníku"));
    Predej(S::TB_OLH, "Kod", "POPIS", QStringLiteral("42"), QStringLiteral("Hajný z číselníku"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    TPorost* por = plan.Porost();
    por->FOLH_98 = QStringLiteral("42");
    // The first row holds code 5 and is read for level 1; the second holds code 6 and is read for
    // level 2.
    for (int32_t kod : {5, 6}) {
        TOrg_UrovenMN* mn = por->GetOrg_UrovenMN();
        mn->SetNovyPrvek(QString::number(kod));
        static_cast<TOrg_Uroven*>(mn->GetAktualniPrvek())->FORG_UROVEN = kod;
    }
    EXPECT_EQ(Cti(por, "ORG_UROVEN1_nazev"), QStringLiteral("Správa z číselníku"));
    EXPECT_EQ(Cti(por, "ORG_UROVEN2_nazev"), QStringLiteral("Polesí z číselníku"));
    // Level 3 has no row: its empty code is looked up.
    EXPECT_EQ(Cti(por, "ORG_UROVEN3_nazev"), QStringLiteral("*zz1*"));
    EXPECT_EQ(Cti(por, "OLH_nazev"), QStringLiteral("Hajný z číselníku"));

    TCiselKruvo* k = Kontejner(plan);
    // Adds a row to one of the container's sets under the code and fills its KOD field and the
    // named description field by property name.
    auto pridej = [](TLesniMnozina* mn, const QString& kod, const char* pole, const QString& popis) {
        mn->SetNovyPrvek(kod);
        SetPropertyStringOf(mn->GetAktualniPrvek(), QStringLiteral("KOD"), kod);
        SetPropertyStringOf(mn->GetAktualniPrvek(), QLatin1String(pole), popis);
    };
    // Level 2 takes the level-2 rows only while level 1 has rows.
    pridej(k->OrgUr2MN(), QStringLiteral("6"), "POPIS", QStringLiteral("Polesí z kontejneru"));
    // Level-2 rows alone change nothing: the name still comes from the list.
    EXPECT_EQ(Cti(por, "ORG_UROVEN2_nazev"), QStringLiteral("Polesí z číselníku"));
    pridej(k->OrgUr1MN(), QStringLiteral("5"), "POPIS", QStringLiteral("Správa z kontejneru"));
    EXPECT_EQ(Cti(por, "ORG_UROVEN1_nazev"), QStringLiteral("Správa z kontejneru"));
    EXPECT_EQ(Cti(por, "ORG_UROVEN2_nazev"), QStringLiteral("Polesí z kontejneru"));
    // With container rows present, level 3, which has no row, reads "*0" instead of the "*zz1*"
    // seen above.
    EXPECT_EQ(Cti(por, "ORG_UROVEN3_nazev"), QStringLiteral("*0"));
    pridej(k->OLHMN(), QStringLiteral("42"), "JMENO", QStringLiteral("Hajný z kontejneru"));
    // The manager's name comes from the JMENO field of the container's row.
    EXPECT_EQ(Cti(por, "OLH_nazev"), QStringLiteral("Hajný z kontejneru"));
}

TEST_F(CodeNames, ManagementSetNameAndReportFlag)
{
    // The report flag follows SEST_DTO: "N" turns it off and "A" leaves it on.
    Predej(S::TB_HS, QStringLiteral("CISLO_HS:A4, NAZEV_HS:A40, SEST_DTO:A2"), {{"245", "Kyselá", "N"}, {"213", "Živná", "A"}});
    PlanFixture plan(QString::fromLatin1(kPlan));
    TEtaz* e = plan.Etaz();
    struct Case {
        const char* hs;
        const char* nazev;
        bool dto;
    } cases[] = {{"245", "Kyselá", false}, {"213", "Živná", true}, {"999", "*zz2*999", true}};
    for (const Case& c : cases) {
        e->FHS = QLatin1String(c.hs);
        EXPECT_EQ(Cti(e, "HS_nazev"), QString::fromUtf8(c.nazev)) << c.hs;
        EXPECT_EQ(e->GetHS_JdeDoSestavDTO(), c.dto) << c.hs;
    }
}

TEST_F(CodeNames, NamesWithoutTheirCodeInFront)
{
    Predej(S::TB_Zp_TEZBY, "Kod", "POPIS", QStringLiteral("4"), QStringLiteral("4 - clonná - okrajová"));
    Predej(S::TB_Druh_Zal, "Kod", "POPIS", QStringLiteral("3"), QStringLiteral("obnova"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Etaz()->FTO_ZPUSOB = QStringLiteral("4");
    plan.Etaz()->FZAL_DRUH = QStringLiteral("3");
    // The code in front of the name is dropped up to the first hyphen, so "4 - clonná - okrajová"
    // gives " clonná - okrajová"; a name without a hyphen, such as "obnova", is left as it is.
    EXPECT_EQ(Cti(plan.Etaz(), "TO_ZPUSOB_JenomNazev"), QStringLiteral(" clonná - okrajová"));
    EXPECT_EQ(Cti(plan.Etaz(), "ZAL_DRUH_JenomNazev"), QStringLiteral("obnova"));
    // The felling method "0" is no method.
    plan.Etaz()->FTO_ZPUSOB = QStringLiteral(" 0 ");
    // A stored " 0 " for the felling method reads as an empty code.
    EXPECT_EQ(Cti(plan.Etaz(), "TO_ZPUSOB"), QString());
}

TEST_F(CodeNames, NumericSpeciesCodeAndItsFailures)
{
    // NKOD " 1 2" reads 12 because blanks are dropped. "x1" is not a number and reads -1, and a
    // blank value reads 0. The number column reads 7, or 0 for "x" and for a blank value.
    Predej(S::TB_DrevCis, QStringLiteral("CKOD:A4, NKOD:A6, Cislo_SLHP:A6"),
           {{"JDO", " 1 2", "7"}, {"KOS", "x1", "x"}, {"DGX", "  ", "  "}});
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Case {
        const char* kod;
        int32_t drKod;
        int32_t slhp;
    } cases[] = {{"JDO", 12, 7}, {"kos", -1, 0}, {"DGX", 0, 0}, {"XYZ", -1, 0}, {"   ", -1, 0}};
    for (const Case& c : cases) {
        d->FDR_ZKR = QLatin1String(c.kod);
        EXPECT_EQ(d->GetDR_KOD(), c.drKod) << c.kod;
        EXPECT_EQ(d->GetCislo_SLHP(), c.slhp) << c.kod;
    }
    // None of these failures posts a message; only a lookup that raises does, as the next test
    // shows.
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(CodeNames, ANumericSpeciesCodeWhoseLookupRaisesIsMinusOneWithAMessage)
{
    auto chybna = lhp::NewTable(prostredi.Dir().File(QStringLiteral("NENI.DB")));
    GlobCiselnik->NastavSeznam(S::TB_DrevCis, TMujTFDQueryTTable(chybna.get()));
    PlanFixture plan(QString::fromLatin1(kPlan));
    // The table cannot be opened, so the code reads -1 and exactly one message names the species
    // by its full designation.
    EXPECT_EQ(plan.Drevina()->GetDR_KOD(), -1);
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Dřevina: ") + plan.Drevina()->GetCeleOznaceni()
                                          + QStringLiteral(" není v pořádku.")});
    GlobCiselnik->NastavSeznam(S::TB_DrevCis, TMujTFDQueryTTable());
}

TEST_F(CodeNames, SpeciesChecksCountLetterCaseWhileNamesIgnoreIt)
{
    // For JDO the KOD_NEM column is empty, so the German text falls back to POP_NEMEC; for SMC the
    // non-empty KOD_NEM "Sti" is returned instead.
    Predej(S::TB_DrevCis, QStringLiteral("CKOD:A4, POPIS_CS:A30, KOD_NEM:A6, POP_NEMEC:A30"),
           {{"JDO", "jedle obrovská", "", "Küstentanne"}, {"SMC", "smrk pichlavý", "Sti", "Stechfichte"}});
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Case {
        const char* kod;
        bool vPoradku;
        const char* nazev;
        const char* nemecky;
    } cases[] = {
        {"JDO", true, "jedle obrovská", "Küstentanne"},
        {"jdo", false, "jedle obrovská", "Küstentanne"},
        {"SMC", true, "smrk pichlavý", "Sti"},
        {"XYZ", false, "*zz2*XYZ", "*zz2*XYZ"},
        {"", false, "", ""},
    };
    for (const Case& c : cases) {
        d->FDR_ZKR = QLatin1String(c.kod);
        // Lower-case "jdo" fails the check although both of its names are still found; an empty
        // abbreviation gives empty names and fails the check.
        EXPECT_EQ(d->GetDR_ZKRvPoradku(), c.vPoradku) << c.kod;
        EXPECT_EQ(Cti(d, "DR_NAZ"), QString::fromUtf8(c.nazev)) << c.kod;
        EXPECT_EQ(Cti(d, "Zkratka_nebo_Nazev_nemecky"), QString::fromUtf8(c.nemecky)) << c.kod;
    }
}

TEST_F(CodeNames, SpeciesAbbreviationsMatchTheirListKeyWhetherPaddedOrNot)
{
    // The plan holds two-letter abbreviations padded to three characters;
    // lists key them either way. A blank inside a code still counts.
    struct Case {
        const char* klic;  // the list's key
        const char* kod;   // the plan's abbreviation
        bool nalezena;
    } cases[] = {
        {"SM", "SM ", true}, {"SM ", "SM ", true}, {"SM ", "SM", true}, {"SM", "SM", true},
        {"SM", "SMC", false}, {"SM", " SM", false}, {"S M", "SM ", false},
    };
    // The plan adds an afforestation row, so the same matching is checked for the afforestation
    // species.
    PlanFixture plan(QString::fromLatin1("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; ZAL SM"));
    TDrevina* d = plan.Drevina();
    TZalesneni* z = plan.Zalesneni();
    for (const Case& c : cases) {
        // Each case writes and hands over a new one-row list, which replaces the previous one.
        // KOD_NEM is left null, so the German text comes from POP_NEMEC, "Fichte".
        Predej(S::TB_DrevCis, QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S, CISLO_SLHP:S, KOD_NEM:A4, POP_NEMEC:A30"),
               {{QLatin1String(c.klic), QStringLiteral("smrk ztepilý"), 21, 3, QVariant(), QStringLiteral("Fichte")}});
        d->FDR_ZKR = QLatin1String(c.kod);
        z->FZAL_DR = QLatin1String(c.kod);
        const std::string pripad = std::string("key '") + c.klic + "', code '" + c.kod + "'";
        EXPECT_EQ(d->GetDR_KOD(), c.nalezena ? 21 : -1) << pripad;
        EXPECT_EQ(d->GetCislo_SLHP(), c.nalezena ? 3 : 0) << pripad;
        // The failure text repeats the abbreviation as it is stored, for example "*zz2*SMC".
        EXPECT_EQ(Cti(d, "DR_NAZ"), c.nalezena ? QStringLiteral("smrk ztepilý") : QStringLiteral("*zz2*") + d->FDR_ZKR)
            << pripad;
        EXPECT_EQ(d->GetDR_ZKRvPoradku(), c.nalezena) << pripad;
        EXPECT_EQ(z->GetZAL_DRvPoradku(), c.nalezena) << pripad;
        for (const QString& nemecky :
             {Cti(d, "Zkratka_nebo_Nazev_nemecky"), Cti(z, "ZAL_DR_zkratka_nebo_nazev_nemecky")}) {
            if (c.nalezena)
                EXPECT_EQ(nemecky, QStringLiteral("Fichte")) << pripad;
            else
                EXPECT_TRUE(nemecky.startsWith(QStringLiteral("*zz2*"))) << pripad;
        }
    }
    // Neither a found nor a missing abbreviation posts a message.
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(CodeNames, LandKindChecksRefuseFailureTexts)
{
    Predej(S::TB_Cis_Bezl, "Kod", "POPIS", QStringLiteral("7"), QStringLiteral("průsek"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    struct Case {
        const char* druh;
        bool vPoradku;
    } cases[] = {{"7", true}, {"8", false}};
    for (const Case& c : cases) {
        plan.Bezlesi()->FVYUZITI = QLatin1String(c.druh);
        // Code 7 is in the list. Code 8 is missing, so its name is a failure text and the check
        // fails.
        EXPECT_EQ(plan.Bezlesi()->GetBZL_DRUHVPoradku(), c.vPoradku) << c.druh;
    }
    // Without the list the other kinds read "*zz1*...".
    EXPECT_FALSE(plan.JinyPozemek()->GetJP_DRUHVPoradku());
    EXPECT_FALSE(plan.Ostatni()->GetOP_DRUHVPoradku());
}

TEST_F(CodeNames, ProtectedAreaNameNeedsTheContainerRows)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    L* s = plan.Skupina();
    // Code 0 gives an empty name.
    EXPECT_EQ(Cti(s, "SCHU_Nazev"), QString());
    s->FSCHU_KOD = 4;
    // A non-zero code without a container reads "*", and so does a container that has no row for
    // it.
    EXPECT_EQ(Cti(s, "SCHU_Nazev"), QStringLiteral("*"));
    TCiselKruvo* k = Kontejner(plan);
    EXPECT_EQ(Cti(s, "SCHU_Nazev"), QStringLiteral("*"));
    k->CisSCHUMN()->PridejSCHU(4, QStringLiteral("Šumava"), QString(), QString());
    EXPECT_EQ(Cti(s, "SCHU_Nazev"), QStringLiteral("Šumava"));
}

TEST_F(CodeNames, MultiValuedProtectionCodesNameTheirRows)
{
    Predej(S::TB_NPP, "Kod", "POPIS", QStringLiteral("17"), QStringLiteral("Památka"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    // Every code added to the multi-valued set is named by its index: index 0 holds 16, which is
    // not in the list, and index 1 holds 17, which is.
    TNasobny_LongIntMN* mn = plan.Skupina()->GetNPP_KODmn();
    for (int32_t kod : {16, 17}) {
        mn->SetNovyPrvek(QString::number(kod));
        static_cast<TNasobny_LongInt*>(mn->GetAktualniPrvek())->SetCISLO_LongInt(kod);
    }
    EXPECT_EQ(plan.Skupina()->GetINPP_Nazev(0), QStringLiteral("*zz2*16"));
    EXPECT_EQ(plan.Skupina()->GetINPP_Nazev(1), QStringLiteral("Památka"));
}

// ---- site index, zones, classes, forest type ----

TEST_F(CodeNames, SiteIndexInBothDirections)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Zapis {
        const char* drevina;
        int32_t zapsano;
        int32_t ulozeno;
    } zapisy[] = {{"SM", 5, 26}, {"SM", 26, 26}, {"SM", 0, 0}, {"SM", -3, -3}, {"SM", 10, 10}, {"KOS", 5, 0}, {"BO", 1, 30}};
    for (const Zapis& z : zapisy) {
        d->SetDR_ZKR(QLatin1String(z.drevina));
        SetPropertyStringOf(d, QStringLiteral("BON_A"), QString::number(z.zapsano));
        EXPECT_EQ(d->FBON_A, z.ulozeno) << z.drevina << " " << z.zapsano;
    }
    struct Cteni {
        const char* drevina;
        int32_t bonA;
        int32_t relativni;
    } cteni[] = {{"SM", 26, 5}, {"SM", 9, 0}, {"SM", 51, 0}, {"SM", 38, 1}, {"SM", 14, 9}, {"KOS", 26, 0}};
    for (const Cteni& c : cteni) {
        d->SetDR_ZKR(QLatin1String(c.drevina));
        d->FBON_A = c.bonA;
        EXPECT_EQ(d->GetBON_RVyhl(), c.relativni) << c.drevina << " " << c.bonA;
    }
    // A relative index outside 0 to 9 clears the absolute one.
    d->SetDR_ZKR(QStringLiteral("SM"));
    d->SetBON_RVyhl(10);
    // Writing the relative 10 does not convert; it stores 0.
    EXPECT_EQ(d->FBON_A, 0);
}

TEST_F(CodeNames, SiteIndexRangeByGrowthIndex)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Case {
        const char* drevina;
        int32_t bonA;
        bool vPoradku;
    } cases[] = {{"SM", 14, true}, {"SM", 13, false}, {"SM", 40, false}, {"SM", 38, true}, {"KOS", 0, true},
                 {"KOS", 12, false}, {"XYZ", 0, true}, {"XYZ", 20, false}, {"DG", 26, true}, {"DG", 24, false}};
    for (const Case& c : cases) {
        d->SetDR_ZKR(QLatin1String(c.drevina));
        d->FBON_A = c.bonA;
        EXPECT_EQ(d->GetBON_AvPoradku(), c.vPoradku) << c.drevina << " " << c.bonA;
    }
}

TEST_F(CodeNames, PollutionZoneReadsAndWrites)
{
    struct Case {
        TTypDatLHP typ;
        const char* ulozeno;
        const char* precteno;
        const char* poCteni;
    } cases[] = {
        {dir98, "0 1", "0/1", "01"}, {dir98, "", "0", ""},    {dir98, " 2 ", "2", "2"},
        {dir98, "4a", "4a", "4a"},   {ror99, "4 a", "4", "4a"}, {ror99, "4b", "4", "4b"},
        {ror99, "hol", "0", "hol"},
    };
    for (const Case& c : cases) {
        // A new plan for each case, because the plan's data type is chosen when it is built.
        PlanFixture plan(QString::fromLatin1(kPlan), c.typ);
        TDrevina* d = plan.Drevina();
        d->FIMISE = QLatin1String(c.ulozeno);
        EXPECT_EQ(Cti(d, "IMISE"), QLatin1String(c.precteno)) << c.ulozeno;
        // Reading also rewrites the stored zone: "0 1" reads "0/1" and is stored as "01", " 2 "
        // becomes "2", and under ror99 "4 a" reads "4" and is stored as "4a".
        EXPECT_EQ(d->FIMISE, QLatin1String(c.poCteni)) << c.ulozeno;
    }
    PlanFixture plan(QString::fromLatin1(kPlan));
    struct Zapis {
        const char* zapsano;
        const char* ulozeno;
    } zapisy[] = {{"0/1", "01"}, {"0 / 1", "01"}, {"3 ", "3 "}};
    for (const Zapis& z : zapisy) {
        SetPropertyStringOf(plan.Drevina(), QStringLiteral("IMISE"), QLatin1String(z.zapsano));
        EXPECT_EQ(plan.Drevina()->FIMISE, QLatin1String(z.ulozeno)) << z.zapsano;
    }
}

TEST_F(CodeNames, GeneticClassKeptOrDerivedFromTheAge)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Case {
        const char* drevina;
        const char* ulozeno;
        int32_t vek;
        const char* trida;
    } cases[] = {
        {"SM", "a", 10, "A"},  {"SM", "d", 10, "D"}, {"SM", "S", 10, "S"}, {"SM", "s", 70, "C"},
        {"BR", "", 31, "C"},   {"BR", "", 30, ""},   {"DG", "", 41, "C"},  {"DG", "", 40, ""},
        {"SM", "", 60, ""},    {"SM", "x", 61, "C"},
    };
    for (const Case& c : cases) {
        d->SetDR_ZKR(QLatin1String(c.drevina));
        d->FGEN_KLAS = QLatin1String(c.ulozeno);
        d->OwnerEtaz()->FVEK = c.vek;
        EXPECT_EQ(Cti(d, "GEN_KLAS"), QLatin1String(c.trida)) << c.drevina << " " << c.ulozeno << " " << c.vek;
    }
}

TEST_F(CodeNames, SelectionTreeCodeAndSlenderness)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    TDrevina* d = plan.Drevina();
    struct Case {
        const char* ulozeno;
        int32_t cislo;
    } cases[] = {{"V", 99}, {"12", 12}, {"X", 0}, {"", 0}};
    for (const Case& c : cases) {
        d->FVYB_STR = QLatin1String(c.ulozeno);
        EXPECT_EQ(d->GetVYB_STRInt(), c.cislo) << c.ulozeno;
    }
    SetPropertyStringOf(d, QStringLiteral("VYB_STR_XML"), QStringLiteral("99"));
    // Writing the exchange value "99" stores "99" itself and not "V".
    EXPECT_EQ(d->FVYB_STR, QStringLiteral("99"));
    d->FVYSKA = 30;
    d->FTLOUSTKA = 0;
    // The slenderness is height divided by thickness, 30 / 40 = 0.75, and it is 1 when the
    // thickness is 0.
    EXPECT_EQ(d->GetStihlKoef(), 1);
    d->FTLOUSTKA = 40;
    EXPECT_DOUBLE_EQ(d->GetStihlKoef(), 0.75);
}

TEST_F(CodeNames, ForestTypeGroupTargetSetAndItsText)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    L* s = plan.Skupina();
    struct Skupina {
        const char* slt;
        const char* lt;
        const char* cteno;
    } skupiny[] = {{"4", "4K1", "4K"}, {" ", "3", "3"}, {"5 N", "4K1", "5 N"}, {"", "", ""}};
    for (const Skupina& k : skupiny) {
        s->FSLT = QLatin1String(k.slt);
        s->FLT = QLatin1String(k.lt);
        EXPECT_EQ(Cti(s, "SLT"), QLatin1String(k.cteno)) << k.slt << "/" << k.lt;
    }
    struct Chs {
        int32_t hs;
        const char* text;
    } chs[] = {{21, "21"}, {5, "05"}, {0, "00"}};
    for (const Chs& c : chs) {
        s->FCIL_HS = c.hs;
        EXPECT_EQ(Cti(s, "CHS"), QLatin1String(c.text));
    }
}

TEST_F(CodeNames, TargetManagementSetDropsInProtectiveCategories)
{
    struct Case {
        const char* lt;
        const char* kategorie;  // none: no category row
        int32_t hs;
    } cases[] = {{"3K2", nullptr, 43}, {"3K2", "32a", 42}, {"3K2", "31c", 42}, {"3K2", "32i", 43},
                 {"3K2", "10", 43},    {"9Q", "32a", 0}};
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kPlan));
        plan.Skupina()->FLT = QLatin1String(c.lt);
        if (c.kategorie) {
            TKategorie1MN* mn = plan.Porost()->GetKategorie1MN();
            mn->SetNovyPrvek(QLatin1String(c.kategorie));
            static_cast<TKategorie1*>(mn->GetAktualniPrvek())->FKATEGORIE = QLatin1String(c.kategorie);
            // Confirms that the category set reports the row just added before the target set is
            // read.
            EXPECT_TRUE(mn->ObsahujeKategorii(QLatin1String(c.kategorie)));
        }
        EXPECT_EQ(plan.Skupina()->GetCIL_HSdleLT_z_tabulky(), c.hs) << c.lt << " " << (c.kategorie ? c.kategorie : "-");
    }
}

TEST_F(CodeNames, PltOfTheForestTypeFitsThePltList)
{
    // The forest-type list is keyed by forest type and region; the region is written through its
    // property as "10" so it matches the rows.
    Predej(S::TB_PLT_LT, QStringLiteral("LT:A6, PLO:A4, PLT:A4"),
           {{"3K1", "10", "3K"}, {"3K2", "10", "3Kp"}, {"4B1", "10", "4Bx"}});
    Predej(S::TB_PLT, QStringLiteral("Kod:A4, POPIS:A30"), {{"3K", "kyselá"}, {"3Kp", "kyselá p"}});
    PlanFixture plan(QString::fromLatin1(kPlan));
    SetPropertyStringOf(plan.Porost(), QStringLiteral("LES_OBL"), QStringLiteral("10"));
    struct Case {
        const char* lt;
        const char* plt;
        const char* vyhovujici;
    } cases[] = {{"3K1", "3K", "3K"}, {"3K2", "3Kp", "3K-"}, {"4B1", "4Bx", "4B-"}};
    for (const Case& c : cases) {
        plan.Skupina()->FLT = QLatin1String(c.lt);
        EXPECT_EQ(plan.Skupina()->GetPLTdleLT_z_tabulky(), QLatin1String(c.plt)) << c.lt;
        EXPECT_EQ(plan.Skupina()->GetPLTdleLT_z_tabulkyAbyVyhovelPulcak(), QLatin1String(c.vyhovujici)) << c.lt;
    }
}

TEST_F(CodeNames, RegionCodesAreNormalisedWhenWritten)
{
    PlanFixture plan(QString::fromLatin1(kPlan));
    struct Case {
        const char* zapsano;
        const char* ulozeno;
    } cases[] = {{"16", "16"}, {"5", " 5"}, {"1A", " 1a"}, {"XXX", "XXX"}};
    for (const Case& c : cases) {
        SetPropertyStringOf(plan.Porost(), QStringLiteral("LES_OBL"), QLatin1String(c.zapsano));
        SetPropertyStringOf(plan.Porost(), QStringLiteral("LES_PODOBL"), QLatin1String(c.zapsano));
        EXPECT_EQ(plan.Porost()->FLES_OBL, QLatin1String(c.ulozeno)) << c.zapsano;
        EXPECT_EQ(plan.Porost()->FLES_PODOBL, QLatin1String(c.ulozeno)) << c.zapsano;
    }
    plan.Porost()->FPAS_OHR = QStringLiteral(" b ");
    // The threat zone reads upper-cased without its blanks.
    EXPECT_EQ(Cti(plan.Porost(), "PAS_OHR"), QStringLiteral("B"));
}

TEST_F(CodeNames, RequiredShareOfSoilImprovingSpecies)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
    TEtaz* e = plan.Etaz();
    e->FHS = QStringLiteral("0");
    // The code "0" reads 0. With forest type 1L1, code 195 reads 50, and forest type 9Q1 reads -1.
    EXPECT_EQ(e->GetMZDDleHS(), 0);
    plan.Skupina()->FLT = QStringLiteral("1L1");
    e->FHS = QStringLiteral("195");
    EXPECT_EQ(e->GetMZDDleHS(), 50);
    plan.Skupina()->FLT = QStringLiteral("9Q1");
    EXPECT_EQ(e->GetMZDDleHS(), -1);
}

TEST_F(CodeNames, StockOfAYieldKey)
{
    Predej(S::TB_LT, QStringLiteral("TVL:A6, ZASOBA:A8"), {{"1a", "2 50"}, {"1b", "x"}, {"1c", "  "}});
    const TMujTFDQueryTTable t = GlobCiselnik->Seznam(S::TB_LT);
    // Blanks inside the stock are dropped, so "2 50" gives 250. "x" and a missing key give -1, and
    // a blank stock gives 0.
    EXPECT_EQ(DejZasobuDleTVL(t, QStringLiteral("1a")), 250);
    EXPECT_EQ(DejZasobuDleTVL(t, QStringLiteral("1b")), -1);
    EXPECT_EQ(DejZasobuDleTVL(t, QStringLiteral("1c")), 0);
    EXPECT_EQ(DejZasobuDleTVL(t, QStringLiteral("1d")), -1);
}

TEST_F(CodeNames, NamesComeFromTheSqliteCodeListsUnderTheSqliteStoreKind)
{
    using lhp::fixtures::CiselnikFixture;
    const CiselnikFixture katastry{QStringLiteral("KU6.DB"), QStringLiteral("KU6"),
                                   {QStringLiteral("Kod:A10, POPIS:A40"), 0, 1250, QString(), {{"600", "Lhota"}}}};
    const CiselnikFixture dreviny{QStringLiteral("CIS_DREV.DB"), QStringLiteral("Cis_Drev"),
                                  {QStringLiteral("CKOD:A4, POPIS_CS:A30"), 0, 1250, QString(), {{"JDO", "jedle obrovská"}}}};
    // Builds the SQLite code lists, with the cadastre and species tables bound into the SQLite
    // facade through the two setters.
    lhp::test::SqliteCiselniky lite(prostredi.Dir().File(QStringLiteral("ciselniky.s3db")),
                                    {{katastry, [](tciselnikVCL& v, lhp::Dataset* q) { v.FD_KU6 = q; }},
                                     {dreviny, [](tciselnikVCL& v, lhp::Dataset* q) { v.fd_DrevCis = q; }}});
    // The Paradox form holds other names; the program-wide kind decides.
    Predej(S::TB_KU6a, "Kod", "POPIS", QStringLiteral("600"), QStringLiteral("Z Paradoxu"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    plan.Skupina()->FKU_KOD = 600;
    plan.Drevina()->FDR_ZKR = QStringLiteral("JDO");
    // Under the default data kind, the Paradox list handed over just before answers.
    EXPECT_EQ(Cti(plan.Skupina(), "KU_NAZ"), QStringLiteral("Z Paradoxu"));
    // From here on the program-wide kind is SQLite, so the same properties read the SQLite tables.
    lhp::test::ScopedTypDat k(DBlite);
    EXPECT_EQ(Cti(plan.Skupina(), "KU_NAZ"), QStringLiteral("Lhota"));
    EXPECT_EQ(Cti(plan.Drevina(), "DR_NAZ"), QStringLiteral("jedle obrovská"));
    EXPECT_TRUE(plan.Drevina()->GetDR_ZKRvPoradku());
    plan.Drevina()->FDR_ZKR = QStringLiteral("jdo");
    // The species check counts letter case under SQLite too.
    EXPECT_FALSE(plan.Drevina()->GetDR_ZKRvPoradku());
}

TEST_F(CodeNames, TheEnterpriseSourceIsAskedForTheLevelsOrderAndCode)
{
    lhp::test::OdbcFixture odbc;
    // The test needs the SQLite ODBC driver and is skipped without it.
    if (!odbc.Available())
        GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    lhp::test::WriteSqliteFile(
        odbc.SourceFile(QStringLiteral("QRD")),
        {QStringLiteral("create table C_ORG_UR (KOD INTEGER, LHC_ID INTEGER, PORADI INTEGER, POPIS VARCHAR(40))"),
         QStringLiteral("insert into C_ORG_UR values (3, 5, 1, 'Správa'), (6, 5, 2, 'Polesí'), (3, 5, 2, 'Jiné')"),
         QStringLiteral("create table C_054 (LHC_ID INTEGER, KOD INTEGER, JMENO VARCHAR(40))"),
         QStringLiteral("insert into C_054 values (5, 42, 'Ing. Dvořák')")});
    Owned<TFOraQRD> zdroj(new TFOraQRD);
    // The unit identifier 5 matches LHC_ID in both tables; without it the source asks nothing, as
    // the owner-name test shows.
    zdroj->SetVLHC_ID(QStringLiteral("5"));
    PlanFixture plan(QString::fromLatin1(kPlan));
    TCiselKruvo* k = Kontejner(plan);
    k->SetLOraQRD(zdroj.get());
    TPorost* por = plan.Porost();
    por->FOLH_98 = QStringLiteral("42");
    for (int32_t kod : {3, 6}) {
        TOrg_UrovenMN* mn = por->GetOrg_UrovenMN();
        mn->SetNovyPrvek(QString::number(kod));
        static_cast<TOrg_Uroven*>(mn->GetAktualniPrvek())->FORG_UROVEN = kod;
    }
    EXPECT_EQ(Cti(por, "ORG_UROVEN1_nazev"), QStringLiteral("Správa"));
    EXPECT_EQ(Cti(por, "ORG_UROVEN2_nazev"), QStringLiteral("Polesí"));
    // The manager's name comes from C_054 by unit 5 and code 42.
    EXPECT_EQ(Cti(por, "OLH_nazev"), QStringLiteral("Ing. Dvořák"));
    // Detaches the source before `zdroj` is destroyed.
    k->SetLOraQRD(nullptr);
}
