// The compartment's batch operations reached by their names: each is a
// write-only action property of the compartment that is not stored, and
// assigning it does to a compartment what the direct call does to a twin.
#include "model/E_LesOdd.h"
#include "framework/TypInfo.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

#include <QRegularExpression>

#include <functional>
#include <set>

using lhp::fixtures::PlanFixture;

namespace {

using CompartmentOperationsByName = ModelTest;

// Two stands with groups, storeys, species, afforestation, damage and area
// rows, with values that the operations work on.
constexpr const char* kPlanOperaci =
    "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 1; DR BK; ZAL JD; ETAZ 2; DR BO;"
    "PSK XXX; ETAZ 1; DR SM; BZL 1; JP 1; OST 1;"
    "DIL b; POR 2; PSK 01; ETAZ 01; DR DB; OST 2";

// Fills the two-stand plan with values that differ from element to element: groups, then storeys,
// then species rows, each getting the next value of one counter. Both plans of a run are filled by
// this same function, so they start alike.
void NaplnPlanOperaci(PlanFixture& plan)
{
    // One counter serves all three passes and is never reset. The storeys therefore continue where
    // the groups stopped, and the rows continue after the storeys.
    int32_t i = 0;
    ProKazdouSkupinu(plan.Oddeleni(), [&](TPorostniSkupina* s) {
        s->FPlocha = 2.0 + i;
        // The site type alternates on the counter's parity: the first group (i = 0) gets area 2.0
        // and "3K", the second (i = 1) gets area 3.0 and "5N".
        s->SetPropertyStringByName(QStringLiteral("LT"), i % 2 ? QStringLiteral("5N") : QStringLiteral("3K"));
        s->SetPropertyStringByName(QStringLiteral("TER_TYP"), QStringLiteral("2 1"));
        ++i;
    });
    ProKazdouEtaz(plan.Oddeleni(), [&](TEtaz* e) {
        e->FETAZ_PS = 1.5;
        // The age cycles through 20, 50 and 80 as i % 3 goes 0, 1, 2, giving storeys of different
        // ages.
        e->FVEK = 20 + 30 * (i % 3);
        e->FZAKM = 8;
        e->VlastnostiMNCreate();
        ++i;
    });
    ProKazdouDrevinu(plan.Oddeleni(), [&](TDrevina* d) {
        // The share alternates between 60 and 50, so not every storey's rows add up to one round
        // figure.
        d->FZAST = 60 - 10 * (i % 2);
        d->FTLOUSTKA = 30;
        d->FVYSKA = 25;
        // Both stocks are offset by the counter, so no two rows carry the same stock.
        d->FDR_ZAS_HA = 250 + i;
        d->FDR_ZAS_CEL = 300 + i;
        d->VlastnostiMNCreate();
        ++i;
    });
}

// What a compartment holds: every element below it with its class, name and
// stored values, in order; references between elements are left out.
void PopisOddeleni(TElement* e, int hloubka, std::set<TElement*>& videne, QStringList& radky)
{
    // Elements already written, and null ones, are passed by. An element reached twice is then
    // described once, and a loop of ownership cannot recurse without end.
    if (!e || !videne.insert(e).second)
        return;
    // Each line is indented by one space per level of depth below the compartment.
    QString radek = QString(hloubka, QLatin1Char(' ')) + e->ClassName() + QLatin1Char(' ') + e->GetName();
    for (const PropertyDescriptor* d : e->ClassType()->Properties()) {
        // Class-valued properties (references to other elements) and methods are left out. So are
        // properties without a reader, which covers the write-only operations themselves, and
        // values not stored on this element.
        if (d->Kind() == tkClass || d->Kind() == tkMethod || !d->HasReader() || !d->IsStoredOn(e))
            continue;
        // A reader that throws is written as "=!" and the description goes on. Both runs being
        // compared then record the same failure at the same place instead of stopping.
        try {
            radek += QLatin1Char(' ') + d->Name + QLatin1Char('=') + PropertyStringByInfo(e, d);
        } catch (const std::exception&) {
            radek += QLatin1Char(' ') + d->Name + QStringLiteral("=!");
        }
    }
    radky << radek;
    // Only entities have children; each child is described one level deeper, in the entity's own
    // order.
    if (auto* entita = dynamic_cast<TEntity*>(e))
        for (int32_t i = 0; i < entita->GetCount(); ++i)
            PopisOddeleni(entita->Get(i), hloubka + 1, videne, radky);
}

// The compartment after the run, the messages shown and the error raised.
QStringList VysledekOperace(PlanFixture& plan, const std::function<void(TOddeleni*)>& beh)
{
    // Messages shown while the run lasts are recorded for this scope instead of being shown.
    lhp::ScopedRecordingUI ui;
    QString chyba;
    try {
        beh(plan.Oddeleni());
    } catch (const std::exception& e) {
        // The framework's exceptions carry their text in Message; any other standard exception
        // falls back to what().
        const auto* x = dynamic_cast<const Exception*>(&e);
        chyba = x ? x->Message : QString::fromUtf8(e.what());
    }
    QStringList radky;
    std::set<TElement*> videne;
    // The compartment is described even when the run threw, so changes made before the error are
    // compared too.
    PopisOddeleni(plan.Oddeleni(), 0, videne, radky);
    // The error line is always present and left empty when nothing was thrown. The by-name test
    // finds and rewrites this line.
    radky << QStringLiteral("chyba: ") + chyba;
    // Messages come after the error line, in the order they were shown.
    for (const QString& z : ui->Messages())
        radky << QStringLiteral("zpráva: ") + z;
    return radky;
}

// One operation under test: the property name, the text to assign to it, the property kind it must
// have, and the direct call whose outcome the assignment must match.
struct Operace {
    const char* jmeno;
    const char* hodnota;  // the text assigned by name
    TTypeKind druh;
    std::function<void(TOddeleni*)> primo;
};

// A parameterless operation is reached through an enumeration property assigned "TRUE". The name
// is stringized for the lookup and called without arguments for the direct run.
#define BEZ_PARAMETRU(op) {#op, "TRUE", tkEnumeration, [](TOddeleni* o) { o->op(); }}

// Built once on first use and returned by reference to both tests. A name may occur more than once
// with different values, one entry per value.
const std::vector<Operace>& Operace_()
{
    static const std::vector<Operace> operace = {
        // Completions of area elements.
        BEZ_PARAMETRU(VypCIL_HSzHS_TVL),
        BEZ_PARAMETRU(DoplnCIL_HSzHS),
        BEZ_PARAMETRU(DoplnTer_typDleLT),
        {"DoplnTskZTerTyp", "TRUE", tkEnumeration, [](TOddeleni* o) { o->DoplnTskZTerTyp(true); }},
        {"DoplnTskZTerTyp", "FALSE", tkEnumeration, [](TOddeleni* o) { o->DoplnTskZTerTyp(false); }},
        BEZ_PARAMETRU(DoplnDanDleKat),
        BEZ_PARAMETRU(DoplnStareOznDoPSK_text),
        {"DoplnLVS", "TRUE", tkEnumeration, [](TOddeleni* o) { o->DoplnLVS(true); }},
        {"DoplnLVS", "FALSE", tkEnumeration, [](TOddeleni* o) { o->DoplnLVS(false); }},
        {"DoplnSLTDoBZLJP", "TRUE", tkEnumeration, [](TOddeleni* o) { o->DoplnSLTDoBZLJP(true); }},
        {"DoplnSLTDoBZLJP", "FALSE", tkEnumeration, [](TOddeleni* o) { o->DoplnSLTDoBZLJP(false); }},
        {"DoplnLTDoBZLJP", "TRUE", tkEnumeration, [](TOddeleni* o) { o->DoplnLTDoBZLJP(true); }},
        {"DoplnLTDoBZLJP", "FALSE", tkEnumeration, [](TOddeleni* o) { o->DoplnLTDoBZLJP(false); }},
        BEZ_PARAMETRU(DoplnKateg),
        BEZ_PARAMETRU(DoplnZvlST),
        BEZ_PARAMETRU(DoplnZvlSTBezSmazaniModrych),
        BEZ_PARAMETRU(DoplnZvlSTBezSmazaniVsech),
        BEZ_PARAMETRU(Dopln10kdeNeniKategorie),
        BEZ_PARAMETRU(DoplnTxtPlanPeceDoCHKO),
        BEZ_PARAMETRU(DoplnOchranuProBorovinu),
        BEZ_PARAMETRU(DoplnPoznamkuDleKategPor),
        BEZ_PARAMETRU(DoplnOchrPrir),
        BEZ_PARAMETRU(DoplnOchrPrirJenBzlJineOst),
        BEZ_PARAMETRU(DoplnOchrPrirText),
        BEZ_PARAMETRU(DoplnPLTzLT),
        BEZ_PARAMETRU(DoplnPLTzLTAbyVyhovelPulcak),
        BEZ_PARAMETRU(DoplnCIL_HSzLT),
        BEZ_PARAMETRU(DoplnOlH_DleTb_Majetky),
        BEZ_PARAMETRU(DoplnCastParcely),
        BEZ_PARAMETRU(DoplnDrevineRadkyDoHolin),
        // Deletions and clean-ups.
        BEZ_PARAMETRU(SmazPrazdneTV),
        BEZ_PARAMETRU(SmazKubikyVProbirkachVcetnePtObl),
        BEZ_PARAMETRU(SmazKubikyVProbirkachMimoPtObl),
        BEZ_PARAMETRU(SmazKubikyVProbirkachMimoZvlST7azaroven56),
        BEZ_PARAMETRU(SmazKubProbKdyzProcTO),
        BEZ_PARAMETRU(SmazKubikyVProbirkachNad40),
        BEZ_PARAMETRU(SmazKubikyVTezbeObnovni),
        BEZ_PARAMETRU(SmazID_TOaID_TV),
        BEZ_PARAMETRU(SmazTO_NALiTV_NALKdeNeniPlocha),
        BEZ_PARAMETRU(Smaz0TO_NALi),
        BEZ_PARAMETRU(SmazTezbyDedukNad80),
        BEZ_PARAMETRU(SmazMZD),
        BEZ_PARAMETRU(SmazNulyVNasOchrPrir),
        BEZ_PARAMETRU(SmazZruseneStatutyOchPrir),
        BEZ_PARAMETRU(SmazXXXvv),
        BEZ_PARAMETRU(SmazEtazeKdeNejsouKubikyTezby),
        BEZ_PARAMETRU(smazprazdneZalesneni),
        BEZ_PARAMETRU(smazDilceaPorostzKdeJsouJenOstatni),
        BEZ_PARAMETRU(SmazSedaBezlesiJPaOst),
        BEZ_PARAMETRU(SmazBezlesiJPaOst),
        BEZ_PARAMETRU(SectiBezlesiaJP),
        BEZ_PARAMETRU(UberZasobyvZone2AB),
        BEZ_PARAMETRU(UberZasobyvZone2C),
        BEZ_PARAMETRU(UberProbirky),
        BEZ_PARAMETRU(UberNulyVPSK),
        BEZ_PARAMETRU(Uber0vOznPSK),
        // Repairs.
        BEZ_PARAMETRU(MajitelNa9Mist),
        BEZ_PARAMETRU(UpravORG_UROVEN3NaJednoMisto),
        BEZ_PARAMETRU(opravLesniOblastDleOddeleni),
        BEZ_PARAMETRU(PorostyDleDilcu),
        BEZ_PARAMETRU(vytvorDilceDlePorostu),
        BEZ_PARAMETRU(doplnDilceKPorostum),
        BEZ_PARAMETRU(UpravHSdleKolvin),
        BEZ_PARAMETRU(Uprav_Obm_ObnD_PocObn_Kolvin),
        BEZ_PARAMETRU(UpravHosp_zp_dleHSKolvin),
        BEZ_PARAMETRU(OpravDuvodTez0Ml80LetNa4a6),
        BEZ_PARAMETRU(UpravPOC_OBNOVYna1),
        BEZ_PARAMETRU(OpravBrusnicu),
        BEZ_PARAMETRU(OpravTresnaku1),
        BEZ_PARAMETRU(OpravLipnika),
        BEZ_PARAMETRU(maxOCHR_PRIR_pocet_RadkuProTisk),
        // Ageing: the number of years assigned.
        {"PostarsiDyn", "10", tkInteger, [](TOddeleni* o) { o->PostarsiDyn(10); }},
        {"PostarsiDyn", "0", tkInteger, [](TOddeleni* o) { o->PostarsiDyn(0); }},
        // Completions of storeys and species rows.
        BEZ_PARAMETRU(DoplnPodleZjistZasob),
        BEZ_PARAMETRU(DoplnVymlDub),
        BEZ_PARAMETRU(DoplnImisVelan),
        BEZ_PARAMETRU(DoplnImisVelan1),
        BEZ_PARAMETRU(DoplnImisVelan2),
        BEZ_PARAMETRU(DoplnImisVelan3),
        BEZ_PARAMETRU(DoplnCBPdoFDR_CBP),
        BEZ_PARAMETRU(DoplnMZDDleHS),
        BEZ_PARAMETRU(DoplnMZDDleHSkde999aNeniModre),
        BEZ_PARAMETRU(DoplnMZDKdeNeni),
        BEZ_PARAMETRU(DoplnMZDvOchrAtypech),
        BEZ_PARAMETRU(DoplnMZDSpecialne),
        BEZ_PARAMETRU(VyberMzdHsLTADoplndoMZDHospSoubMN),
        BEZ_PARAMETRU(DoplnZpZdPodleBarev),
        BEZ_PARAMETRU(PlHolinyDoZalesneni),
        BEZ_PARAMETRU(PlTezbyDoZalesneni),
        BEZ_PARAMETRU(doplnPlochyProbirek),
        // Recomputations.
        BEZ_PARAMETRU(SrovnejDrevinyPodleZastoupeni),
        BEZ_PARAMETRU(SrovnejZalesneniPodleZastoupeni),
        BEZ_PARAMETRU(PlVychEtaz),
        BEZ_PARAMETRU(prepoctiETAZ_PPzPSK_PdleQRD),
        BEZ_PARAMETRU(prepoctiDR_ZAS_HA),
        BEZ_PARAMETRU(prepoctiDR_ZAS_CEL),
        BEZ_PARAMETRU(prepoctiPodil_EtAEtaz_PS),
        BEZ_PARAMETRU(UJednoEtPSKDejPodil100aPlochuEtRovnouPSK_P),
        BEZ_PARAMETRU(prepoctiPodil_ET_parcPl_ZakmNaPS_ET),
        BEZ_PARAMETRU(prepoctiPodil_ET_parcPl_ZAS_CEL_NaPS_ET),
        BEZ_PARAMETRU(NastavPlochyNa1Ha),
        BEZ_PARAMETRU(OpravBonity),
        BEZ_PARAMETRU(OpravProbirky100),
        BEZ_PARAMETRU(OpravTezbyCele),
        BEZ_PARAMETRU(OpravTezbyDrBile),
        BEZ_PARAMETRU(ZasobyZeZastAZakm),
        BEZ_PARAMETRU(DopTVvsude),
        BEZ_PARAMETRU(DoplnPocitaneZakmeneniIntVsude),
        BEZ_PARAMETRU(OpravTVDreviny),
        BEZ_PARAMETRU(DoplnNoveTabulky),
        BEZ_PARAMETRU(SrovnejDR_ZAS_HAaN_ObjemHaTVDreviny),
        BEZ_PARAMETRU(OpravOdkorneni),
        BEZ_PARAMETRU(OdkorniPokudJePrikornnene),
        BEZ_PARAMETRU(SnizZakmProPradlu1),
        // An action runs whatever the value assigned.
        {"SmazXXXvv", "FALSE", tkEnumeration, [](TOddeleni* o) { o->SmazXXXvv(); }},
        {"DoplnDrevineRadkyDoHolin", "0", tkEnumeration, [](TOddeleni* o) { o->DoplnDrevineRadkyDoHolin(); }},
    };
    return operace;
}

#undef BEZ_PARAMETRU

// The first line in which two descriptions differ, both ways; empty when
// they are the same.
QString PrvniRozdil(const QStringList& a, const QStringList& b)
{
    // Runs to the longer list's length. A line missing on one side reads "(nic)", so extra lines
    // show up. For example, with three lines against two, index 2 gives a[2] against "(nic)".
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = a.value(i, QStringLiteral("(nic)"));
        const QString y = b.value(i, QStringLiteral("(nic)"));
        if (x != y)
            return QStringLiteral("řádek %1:\n%2\n%3").arg(i).arg(x, y);
    }
    return QString();
}

// Looks the name up among the compartment class's properties. It returns null when there is no
// such property, which PropertyIndex signals with a negative index.
const PropertyDescriptor* VlastnostOperace(const QString& jmeno)
{
    const TClass* c = TOddeleni::StaticClass();
    const int32_t i = c->PropertyIndex(jmeno);
    return i < 0 ? nullptr : c->Properties()[static_cast<size_t>(i)];
}

}  // namespace

TEST_F(CompartmentOperationsByName, EachRunsAsTheDirectCall)
{
    // Counts the entries whose run changed the compartment's description.
    int32_t zmenilo = 0;
    for (const Operace& op : Operace_()) {
        // Every failure inside the loop is labelled with the name and the text assigned.
        SCOPED_TRACE(std::string(op.jmeno) + " := " + op.hodnota);
        const QString jmeno = QString::fromLatin1(op.jmeno);
        const PropertyDescriptor* d = VlastnostOperace(jmeno);
        // The assertion ends the test here, so d is never read when it is null.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Kind(), op.druh);
        // The operation must be writable, unreadable and not stored. PopisOddeleni then skips it,
        // and the description holds only the values the operation changes.
        EXPECT_TRUE(d->HasWriter());
        EXPECT_FALSE(d->HasReader());
        EXPECT_EQ(d->StoredKind, PropertyDescriptor::Stored::False);

        // Two plans are built from the same text and filled alike: one gets the direct call, the
        // other the assignment by name.
        PlanFixture primo(QString::fromLatin1(kPlanOperaci));
        PlanFixture jmenem(QString::fromLatin1(kPlanOperaci));
        NaplnPlanOperaci(primo);
        NaplnPlanOperaci(jmenem);
        // Both are described before the run too: describing makes sets on
        // first read, and the two must go the same way.
        const QStringList pred = VysledekOperace(primo, [](TOddeleni*) {});
        EXPECT_EQ(PrvniRozdil(VysledekOperace(jmenem, [](TOddeleni*) {}), pred), QString());
        // The expected result is the direct call's description, error line and messages.
        QStringList ocekavane = VysledekOperace(primo, op.primo);
        // An error of an operation reached by name ends in the framework's
        // message of a failed assignment instead.
        const qsizetype radekChyby = ocekavane.indexOf(QRegularExpression(QStringLiteral("chyba: .+")));
        // When the direct call raised an error, the by-name run must not raise one. Instead its
        // error line is empty and one more message, naming the property and the text assigned,
        // follows the operation's own messages.
        if (radekChyby >= 0) {
            ocekavane[radekChyby] = QStringLiteral("chyba: ");
            ocekavane << QStringLiteral("zpráva: Error filling property ") + jmeno + QStringLiteral(" by string ")
                             + QString::fromLatin1(op.hodnota);
        }
        // Assigns the text to the property by name; whatever this does to the compartment is
        // described like the direct run.
        const QStringList skutecne = VysledekOperace(
            jmenem, [&](TOddeleni* o) { o->SetPropertyStringByName(jmeno, QString::fromLatin1(op.hodnota)); });
        EXPECT_EQ(PrvniRozdil(skutecne, ocekavane), QString());
        // Only runs that changed the pre-run description count towards the total checked below.
        zmenilo += ocekavane != pred;
    }
    // The compartment is one on which most operations have work to do.
    EXPECT_GT(zmenilo, int32_t(Operace_().size() / 3));
}

// The same names reach the operations through the Boolean and integer
// assignments by name; a compartment outside any unit takes every one of
// them without harm.
TEST_F(CompartmentOperationsByName, BareCompartmentTakesEveryOperation)
{
    // Each entry runs on its own empty compartment; repeated names run once per entry.
    for (const Operace& op : Operace_()) {
        SCOPED_TRACE(op.jmeno);
        // Messages an operation shows on the bare compartment are recorded instead of shown.
        lhp::ScopedRecordingUI ui;
        // The compartment belongs to no plan or unit and has no children; Owned releases it at the
        // end of each pass.
        Owned<TOddeleni> holy(new TOddeleni);
        const QString jmeno = QString::fromLatin1(op.jmeno);
        try {
            // Integer-kind properties get 1, so the ageing runs for one year. All others are set
            // through the Boolean assignment to true.
            if (op.druh == tkInteger)
                holy->SetPropertyIntByName(jmeno, 1);
            else
                holy->SetPropertyBooleanByName(jmeno, true);
        } catch (const std::exception&) {
            // An operation may refuse a compartment without a unit.
        }
    }
}
