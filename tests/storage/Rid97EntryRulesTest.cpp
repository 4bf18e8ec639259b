// Data-entry rules of the data module of the older layout, on real tables:
// the proposal views narrowed when they open, rounding with the area
// columns' change events held off, follow-up proposals and the refusal of a
// proposal beyond the species, afforestation and damage refusals, the
// management set of a storey and the column hooks.
#include "tests/storage/Rid97Environment.h"

#include "platform/ParadoxFile.h"

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Builds compartment 1 / "a" / stand "1" / group "1a" / storey "1". An SM species row is always
// placed first, ahead of podEtazi. etaz fills storey columns and podDrevinou goes under that SM
// row.
Rid97Description JednaEtaz(std::vector<PlanRow> podEtazi, QVariantMap etaz = {}, std::vector<PlanRow> podDrevinou = {})
{
    podEtazi.insert(podEtazi.begin(), Drevina(QStringLiteral("SM"), std::move(podDrevinou)));
    Rid97Description d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", std::move(podEtazi), etaz)})})})})};
    return d;
}

// The module over the store, on the first storey and species row.
TOvr& NaEtazi(Rid97Prostredi& p)
{
    TOvr& m = p.Vytvor();
    m.TB_ODD->First();
    m.TB_ETAZ->First();
    m.TB_DR->First();
    // Called last, once ETAZ and DR are on their first rows. The first test shows that opening the
    // module already narrows the views by itself.
    m.nastavSetrange();
    return m;
}

// The rows of a table file, by column name.
std::vector<QVariantMap> Soubor(const Rid97Prostredi& p, const char* soubor)
{
    // Reads the table file from disk rather than through the module, so a test sees what was
    // actually stored. Names are upper-cased so lookups such as "N_PLOCHA" match the stored column
    // whatever its case.
    const ParadoxContent c = ReadParadoxFile(p.Env().data + QLatin1Char('/') + QLatin1String(soubor));
    std::vector<QVariantMap> out;
    for (const auto& r : c.rows) {
        QVariantMap m;
        for (size_t i = 0; i < c.header.fields.size(); ++i)
            m.insert(c.header.fields[i].Name.toUpper(), r[i]);
        out.push_back(m);
    }
    return out;
}

// Returns a pointer into radky, valid only while that vector lives. Returns null when no row has
// that ID.
const QVariantMap* RadekId(const std::vector<QVariantMap>& radky, int id)
{
    for (const QVariantMap& r : radky)
        if (r.value(QStringLiteral("ID")).toInt() == id)
            return &r;
    return nullptr;
}

// Appends and posts a species row, which sets off the module's insert rules for the storey's
// proposal views.
void NovaDrevina(TOvr& m, const char* kod, int id)
{
    m.TB_DR->Append();
    m.TB_DR->FieldByName(QStringLiteral("DR_ZKR")).SetAsString(QLatin1String(kod));
    m.TB_DR->FieldByName(QStringLiteral("ID")).SetAsInteger(id);
    m.TB_DR->Post();
}

}  // namespace

// After opening, TB_NAVRH shows only kind 11, TB_TEZOB kind 10 and TB_ZAL kind 3, all for storey 1
// only. Storey 2's kind-11 rows stay hidden, and kind 12 appears in no view.
TEST(Rid97EntryRules, OpeningTheModuleNarrowsTheProposalViewsToTheFirstStorey)
{
    Rid97Description d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {
        Etaz("1", {Drevina(QStringLiteral("SM")), Navrh(11, QStringLiteral("SM")), Navrh(10, QStringLiteral("SM")),
                   Navrh(3, QStringLiteral("BK")), Navrh(12, QStringLiteral("SM"))}),
        Etaz("2", {Drevina(QStringLiteral("BO")), Navrh(11, QStringLiteral("BO")), Navrh(11, QStringLiteral("BK"))}),
    })})})})};
    Rid97Prostredi p(d);
    TOvr& m = p.Vytvor();  // no call of nastavSetrange: the opening rules did it
    struct Pripad {
        Dataset* pohled;
        QStringList druhy;
    };
    for (const Pripad& c : {Pripad{m.TB_NAVRH, {"11"}}, Pripad{m.TB_TEZOB, {"10"}}, Pripad{m.TB_ZAL, {"3"}}}) {
        SCOPED_TRACE(c.pohled->Name().toStdString());
        QStringList druhy;
        // N_Druh_vykonu is read as text, so each expected list holds codes such as "11" as
        // strings.
        for (c.pohled->First(); !c.pohled->Eof(); c.pohled->Next())
            druhy << c.pohled->FieldByName(QStringLiteral("N_Druh_vykonu")).AsString();
        EXPECT_EQ(druhy, c.druhy);
    }
}

TEST(Rid97EntryRules, StandGroupsAndStoreysAreStoredRoundedWithoutCallingTheAreaHook)
{
    struct Pripad {
        const char* psk;
        double psk_p;
        const char* ulozeno;
        double ulozenaPlocha;
    };
    const Pripad pripady[] = {{"1a", 12.3456, "1a", 12.35}, {"1a", 0.125, "1a", 0.12}, {"1a", 0.375, "1a", 0.38},
                              {"", 3.0, "vv", 3.0}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.psk_p);
        Rid97Prostredi p(JednaEtaz({}));
        TOvr& m = NaEtazi(p);
        int zmenPlochy = 0;
        // Counts calls of the area hook. Only the SetAsFloat entry may fire it; the rounded value
        // written back must not.
        m.TB_SKPSK_PChangeProc = [&](Field&) { ++zmenPlochy; };
        m.TB_SK->Edit();
        m.TB_SK->FieldByName(QStringLiteral("PSK")).SetAsString(QLatin1String(c.psk));
        m.TB_SK->FieldByName(QStringLiteral("PSK_P")).SetAsFloat(c.psk_p);
        m.TB_SK->Post();
        EXPECT_EQ(zmenPlochy, 1);  // the entry, not the rounding
        const auto ps = Soubor(p, "PS.DB");
        ASSERT_EQ(ps.size(), 1u);
        EXPECT_EQ(ps[0].value(QStringLiteral("PSK")).toString(), QLatin1String(c.ulozeno));
        EXPECT_DOUBLE_EQ(ps[0].value(QStringLiteral("PSK_P")).toDouble(), c.ulozenaPlocha);

        // The storey's two area columns take the same value and must be stored with the same
        // rounding as PSK_P.
        m.TB_ETAZ->Edit();
        m.TB_ETAZ->FieldByName(QStringLiteral("ETAZ_PP")).SetAsFloat(c.psk_p);
        m.TB_ETAZ->FieldByName(QStringLiteral("ETAZ_PS")).SetAsFloat(c.psk_p);
        m.TB_ETAZ->Post();
        const auto etaz = Soubor(p, "ETAZ.DB");
        ASSERT_EQ(etaz.size(), 1u);
        EXPECT_DOUBLE_EQ(etaz[0].value(QStringLiteral("ETAZ_PP")).toDouble(), c.ulozenaPlocha);
        EXPECT_DOUBLE_EQ(etaz[0].value(QStringLiteral("ETAZ_PS")).toDouble(), c.ulozenaPlocha);
    }
}

// Adding a species appends a proposal row for it to a view that already has rows. The thinning
// urgency is "1" at age 40 and "2" at 41. A regeneration felling gets urgency "2" and ZpZadTV "1".
// With no proposals, nothing is added.
TEST(Rid97EntryRules, StoredSpeciesRowsFillTheProposalViewsUpToTheNumberOfSpecies)
{
    struct Pripad {
        const char* nazev;
        std::vector<PlanRow> navrhy;
        int vek;
        const char* pohled;      // the view checked
        int radku;               // its rows afterwards
        const char* nalehavost;  // urgency of the new row; null: no new row
        const char* zpZad;       // ZpZadTV of the new row
    };
    const Pripad pripady[] = {
        {"thinning of a storey aged 40", {Navrh(11, "SM")}, 40, "TB_NAVRH", 2, "1", ""},
        {"thinning of a storey aged 41", {Navrh(11, "SM")}, 41, "TB_NAVRH", 2, "2", ""},
        {"regeneration felling, bound from the start", {Navrh(10, "SM")}, 40, "TB_TEZOB", 2, "2", "1"},
        {"a storey without proposals", {}, 40, "TB_NAVRH", 0, nullptr, nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Rid97Prostredi p(JednaEtaz(c.navrhy, {{"VEK", c.vek}}));
        TOvr& m = NaEtazi(p);
        Dataset& pohled = *m.Komponenta(QLatin1String(c.pohled));
        // The fixture numbers NAVRH rows from 1, so the proposal count equals the last ID. The new
        // row is then expected at count + 1.
        const int idNavrhu = int(c.navrhy.size());  // the fixture's last NAVRH ID
        NovaDrevina(m, "BK", 50);
        // Checks that the species row itself reached DREVINA.DB under the given ID 50.
        EXPECT_TRUE(RadekId(Soubor(p, "DREVINA.DB"), 50));
        ASSERT_EQ(pohled.RecordCount(), c.radku);
        if (!c.nalehavost)
            continue;
        pohled.Last();
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Zkratka_Dreviny")).AsString(), QStringLiteral("BK"));
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Nalehavost")).AsString(), QLatin1String(c.nalehavost));
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("ZpZadTV")).AsString(), QLatin1String(c.zpZad));
        const auto navrhy = Soubor(p, "NAVRH.DB");
        const QVariantMap* r = RadekId(navrhy, idNavrhu + 1);
        ASSERT_TRUE(r);
        // The new proposal is linked to the current storey through VAZBA. Its kind follows the
        // view (11 for TB_NAVRH, 10 otherwise) and it counts one intervention.
        EXPECT_EQ(r->value(QStringLiteral("VAZBA")).toInt(), m.TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger());
        EXPECT_EQ(r->value(QStringLiteral("N_DRUH_VYKONU")).toInt(),
                  QLatin1String(c.pohled) == QLatin1String("TB_NAVRH") ? 11 : 10);
        EXPECT_EQ(r->value(QStringLiteral("POCET_ZASAHU")).toInt(), 1);
    }
}

// A new proposal is refused, with a message, once the view already has as many rows as the storey
// has species. With 2 species and 1 proposal it is accepted.
TEST(Rid97EntryRules, AProposalBeyondTheNumberOfSpeciesIsRefused)
{
    const QString zprava = QString::fromUtf8("Nelze přidávat, chybí další dřevina.");
    struct Pripad {
        const char* pohled;
        int druh;
        int drevin;  // species rows of the storey
        int navrhu;  // proposals of the view's kind
        bool odmitnut;
    };
    const Pripad pripady[] = {
        {"TB_TEZOB", 10, 3, 3, true},
        {"TB_NAVRH", 11, 3, 3, true},
        {"TB_NAVRH", 11, 1, 1, true},
        {"TB_TEZOB", 10, 2, 1, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.pohled) + " " + std::to_string(c.drevin) + "/" + std::to_string(c.navrhu));
        // "SM" is the species JednaEtaz already adds, so the species loop starts at index 1.
        // Proposals take the first navrhu codes. For example, 2 species and 1 proposal give
        // species SM and BK and one SM proposal.
        const char* kody[] = {"SM", "BK", "JD"};
        std::vector<PlanRow> podEtazi;
        for (int i = 1; i < c.drevin; ++i)
            podEtazi.push_back(Drevina(QLatin1String(kody[i])));
        for (int i = 0; i < c.navrhu; ++i)
            podEtazi.push_back(Navrh(c.druh, QLatin1String(kody[i])));
        Rid97Prostredi p(JednaEtaz(podEtazi));
        TOvr& m = NaEtazi(p);
        Dataset& pohled = *m.Komponenta(QLatin1String(c.pohled));
        ASSERT_EQ(pohled.RecordCount(), c.navrhu);
        pohled.Insert();
        EXPECT_EQ(p.Ui().Messages(), c.odmitnut ? QStringList{zprava} : QStringList());
        // Refused: back on its current row; accepted: stored and left in edit.
        EXPECT_EQ(pohled.State(), DataSetState::Edit);
        // After a refusal, this Post stores nothing new, so both the view and NAVRH.DB keep their
        // old count. An accepted row adds one to each.
        pohled.Post();
        const int radku = c.navrhu + (c.odmitnut ? 0 : 1);
        EXPECT_EQ(pohled.RecordCount(), radku);
        EXPECT_EQ(Soubor(p, "NAVRH.DB").size(), size_t(radku));
    }
}

// An afforestation row is stored only when its kind is 3. An unknown species code is refused with
// a message, while an empty code is accepted. The fixture's kind-1 JD proposal (ID 1, area 0.5)
// must stay untouched in every case.
TEST(Rid97EntryRules, AfforestationRowsOfOtherKindsOrUnknownSpeciesAreNotStored)
{
    const QString chybna = QString::fromUtf8("Chybně zales.dřevina 1a1 1 \"XYZ\"");
    struct Pripad {
        const char* nazev;
        int druh;
        const char* kod;
        bool procentem;  // the share entered after the area
        bool ulozen;
        QStringList zpravy;
        const char* zpZad;  // ZpZadTV stored
    };
    const Pripad pripady[] = {
        {"kind 3, unknown species", 3, "XYZ", false, false, {chybna}, nullptr},
        {"kind 3, no species, area entered", 3, "", false, true, {}, "2"},
        {"kind 3, known species, share entered last", 3, "SM", true, true, {}, "1"},
        {"kind 0", 0, "SM", false, false, {}, nullptr},
        {"kind 6", 6, "SM", true, false, {}, nullptr},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Rid97Prostredi p(JednaEtaz({Navrh(1, QStringLiteral("JD"), {{"N_Plocha", 0.5}})}));
        TOvr& m = NaEtazi(p);
        m.TB_ZAL->Append();
        m.TB_ZAL->FieldByName(QStringLiteral("ID")).SetAsInteger(777);
        m.TB_ZAL->FieldByName(QStringLiteral("N_Druh_Vykonu")).SetAsInteger(c.druh);
        m.TB_ZAL->FieldByName(QStringLiteral("N_Zkratka_Dreviny")).SetAsString(QLatin1String(c.kod));
        // Entered as 0.125 and expected in the file as 0.12, the same rounding as the stand-group
        // areas.
        m.TB_ZAL->FieldByName(QStringLiteral("N_Plocha")).SetAsFloat(0.125);
        if (c.procentem)
            m.TB_ZAL->FieldByName(QStringLiteral("N_Procento")).SetAsFloat(40);
        // A discarded row must not throw out of Post. It is dropped silently, or with the species
        // message.
        EXPECT_NO_THROW(m.TB_ZAL->Post());
        EXPECT_EQ(p.Ui().Messages(), c.zpravy);
        const auto navrhy = Soubor(p, "NAVRH.DB");
        const QVariantMap* r = RadekId(navrhy, 777);
        ASSERT_EQ(bool(r), c.ulozen);
        if (r) {
            EXPECT_DOUBLE_EQ(r->value(QStringLiteral("N_PLOCHA")).toDouble(), 0.12);
            // ZpZadTV is stored as "2" when only the area was entered, and as "1" when the share
            // was entered after it.
            EXPECT_EQ(r->value(QStringLiteral("ZPZADTV")).toString(), QLatin1String(c.zpZad));
        }
        EXPECT_DOUBLE_EQ(RadekId(navrhy, 1)->value(QStringLiteral("N_PLOCHA")).toDouble(), 0.5);  // unchanged
        // The view's count grows by one only when the row reached the file.
        EXPECT_EQ(m.TB_ZAL->RecordCount(), 1 + c.ulozen);
    }
}

// A second damage of the same kind is refused only when POSKOZ.DB has a key. In that case the
// message is shown and the last row is removed. Without a key, the duplicate is stored.
TEST(Rid97EntryRules, ASecondDamageOfOneKindIsRefusedWhereTheTableKeysIt)
{
    struct Pripad {
        const char* nazev;
        bool klic;
        int druh;
        int radku;
        bool zprava;
    };
    const Pripad pripady[] = {
        {"keyed, same kind", true, 1, 1, true},
        {"keyed, another kind", true, 2, 2, false},
        {"without a key, same kind", false, 1, 2, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Rid97Description d = JednaEtaz({}, {}, {Poskozeni(1, 2)});
        d.poskozKlic = c.klic;
        Rid97Prostredi p(d);
        TOvr& m = NaEtazi(p);
        QStringList zmeny;
        // Only the kind column's hook is set. Recording names shows that the hook fires once, on
        // that column, during entry.
        m.Tb_PoskozDruh_poskozeniChangeProc = [&](Field& f) { zmeny << f.FieldName(); };
        ASSERT_EQ(m.Tb_Poskoz->RecordCount(), 1);
        m.Tb_Poskoz->Append();
        // Append fills VAZBA with the current species row's ID, linking the damage to that
        // species.
        EXPECT_EQ(m.Tb_Poskoz->FieldByName(QStringLiteral("VAZBA")).AsInteger(),
                  m.TB_DR->FieldByName(QStringLiteral("ID")).AsInteger());
        m.Tb_Poskoz->FieldByName(QStringLiteral("Druh_poskozeni")).SetAsInteger(c.druh);
        m.Tb_Poskoz->FieldByName(QStringLiteral("Stupen_poskozeni")).SetAsInteger(3);
        EXPECT_NO_THROW(m.Tb_Poskoz->Post());
        EXPECT_EQ(zmeny, QStringList{QStringLiteral("Druh_poskozeni")});
        EXPECT_EQ(p.Ui().Messages(),
                  c.zprava ? QStringList({QString::fromUtf8("U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh "
                                                            "poškozeni. Ruším poslední řádek.")})
                           : QStringList());
        EXPECT_EQ(m.Tb_Poskoz->RecordCount(), c.radku);
        EXPECT_EQ(Soubor(p, "POSKOZ.DB").size(), size_t(c.radku));
        // Holds in all three cases, including the refused one.
        EXPECT_TRUE(bool(m.Tb_Poskoz->BeforePost));  // attached again
    }
}

// Setting HS copies the values of the first set whose number is at or after it. For example, 3
// takes set 5, and 5 takes set 5. 9 is beyond every set and takes the last one, 7.
TEST(Rid97EntryRules, ChangingAStoreysManagementSetTakesTheSetAtOrAfterIt)
{
    struct Pripad {
        const char* hs;
        int sada;  // row of the set table
    };
    const std::vector<QVariantList> sady = {{1, 100, 10, 2, 5}, {5, 120, 20, 3, 7}, {7, 130, 30, 4, 9}};
    for (const Pripad& c : {Pripad{"1", 0}, Pripad{"3", 1}, Pripad{"5", 1}, Pripad{"9", 2}}) {
        SCOPED_TRACE(c.hs);
        Rid97Description d = JednaEtaz({});
        // Adds TAB_HS.DB keyed on its first column. Its POD_MEL_DR value is expected to land in
        // the storey's MZD column.
        d.ciselniky.push_back({QStringLiteral("TAB_HS.DB"), QString(),
                               {.fields = QStringLiteral("CISLO_HS:I, OBMYTI:I, OBN_DOBA:I, POC_OBNOVY:I, POD_MEL_DR:I"),
                                .keyFields = 1,
                                .rows = sady}});
        Rid97Prostredi p(d);
        TOvr& m = NaEtazi(p);
        m.TB_ETAZ->Edit();
        // The values are checked before any Post, so they are filled in by the change of HS
        // itself.
        m.TB_ETAZ->FieldByName(QStringLiteral("HS")).SetAsString(QLatin1String(c.hs));
        const QVariantList& s = sady[size_t(c.sada)];
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("OBMYTI")).AsInteger(), s[1].toInt());
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("OBN_DOBA")).AsInteger(), s[2].toInt());
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("POC_OBNOVY")).AsInteger(), s[3].toInt());
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("MZD")).AsInteger(), s[4].toInt());
    }
}

// Every column hook is empty after creation. A change made while a hook is unset calls nothing.
// Once a hook is set, one change calls it exactly once with its own column.
TEST(Rid97EntryRules, ColumnHooksAreEmptyAfterCreationAndReceiveTheirColumnWhenSet)
{
    Rid97Prostredi p(JednaEtaz({Navrh(10, QStringLiteral("SM")), Navrh(11, QStringLiteral("SM"))}, {},
                               {Poskozeni(1, 2)}));
    TOvr& m = NaEtazi(p);
    struct Pripad {
        Dataset* tabulka;
        const char* pole;
        TOvr98::TProcField* hak;
    };
    const Pripad pripady[] = {
        {m.TB_DR, "BON_A", &m.TB_DRBON_AChangeProc},
        {m.TB_DR, "DR_ZAS_CELK", &m.TB_DRDR_ZAS_CELKChangeProc},
        {m.TB_DR, "POCET_KMENU", &m.TB_DRPOCET_KMENUChangeProc},
        {m.TB_DR, "VYCETNI_ZAKLADNA", &m.TB_DRVYCETNI_ZAKLADNAChangeProc},
        {m.TB_DR, "GEN_KLAS", &m.TB_DRGEN_KLASChangeProc},
        {m.TB_DR, "PUVOD_DR", &m.TB_DRPUVOD_DRChangeProc},
        {m.TB_DR, "IMISE", &m.TB_DRIMISEChangeProc},
        {m.TB_DR, "DR_ZAS_HA", &m.TB_DRDR_ZAS_HAChangeProc},
        {m.TB_DR, "TLOUSTKA", &m.TB_DRTloustkaChangeProc},
        {m.TB_DR, "VYSKA", &m.TB_DRVyskaChangeProc},
        {m.TB_DR, "ZAST", &m.TB_DRZastChangeProc},
        {m.TB_DR, "VYB_STR", &m.TB_DRVyb_StrChangeProc},
        {m.TB_TEZOB, "Duvod", &m.TB_TEZOBDuvodChangeProc},
        {m.TB_NAVRH, "N_Procento", &m.TB_NAVRHN_ProcentoChangeProc},
        {m.TB_NAVRH, "N_ObjemHa", &m.TB_NAVRHN_ObjemHaChangeProc},
        {m.TB_NAVRH, "N_Objem", &m.TB_NAVRHN_ObjemChangeProc},
        {m.Tb_Poskoz, "Druh_poskozeni", &m.Tb_PoskozDruh_poskozeniChangeProc},
        {m.Tb_Poskoz, "Stupen_poskozeni", &m.Tb_PoskozStupen_poskozeniChangeProc},
        {m.TB_SK, "PSK_P", &m.TB_SKPSK_PChangeProc},
        {m.TB_ETAZ, "ZAKM", &m.TB_ETAZZAKMChangeProc},
    };
    QStringList volano;
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.pole);
        EXPECT_FALSE(bool(*c.hak));
        c.tabulka->Edit();
        // The first change happens with the hook unset, so the hook set on the next line sees only
        // the second change.
        c.tabulka->FieldByName(QLatin1String(c.pole)).SetAsString(QStringLiteral("1"));  // unset: skipped
        *c.hak = [&](Field& f) { volano << f.DataSet().Name() + QLatin1Char('.') + f.FieldName(); };
        volano.clear();
        c.tabulka->FieldByName(QLatin1String(c.pole)).SetAsString(QStringLiteral("2"));
        EXPECT_EQ(volano, QStringList{c.tabulka->Name() + QLatin1Char('.') + QLatin1String(c.pole)});
        // Cancel drops the edit, so each case starts from the stored values of the shared tables.
        c.tabulka->Cancel();
    }
    // The insert hooks of the species and afforestation tables also start empty.
    EXPECT_FALSE(bool(m.TB_DRAfterInsertProc));
    EXPECT_FALSE(bool(m.TB_ZALAfterInsertProc));
}

}  // namespace lhp::test
