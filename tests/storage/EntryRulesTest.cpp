// Data-entry rules of the DB98 plan components: rounding before a post,
// follow-up proposal rows and their defaults, the afforestation and damage
// refusals, the management set of a storey and the hooks.
#include "tests/storage/StoreEnvironment.h"

#include "platform/ParadoxFile.h"

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// The store holds compartment 1, subcompartment a, stand 1, group 1a and storey 1, with etaz as
// the storey's field values. Species SM is put first under the storey and carries podDrevinou,
// such as damage rows.
StoreDescription JednaEtaz(std::vector<PlanRow> podEtazi, QVariantMap etaz = {}, std::vector<PlanRow> podDrevinou = {})
{
    podEtazi.insert(podEtazi.begin(), Drevina(QStringLiteral("SM"), std::move(podDrevinou)));
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", std::move(podEtazi), etaz)})})})})};
    return d;
}

// The module over the store, on the first storey and species row.
TOvr98& NaEtazi(Db98Prostredi& p)
{
    // The compartment, storey and species tables are put on their first rows before nastavSetrange
    // is called.
    TOvr98& m = p.Vytvor();
    m.TB_ODD->First();
    m.TB_ETAZ->First();
    m.TB_DR->First();
    m.nastavSetrange();
    return m;
}

// Rows of NAVRH.DB by ID as stored.
std::map<int, std::vector<QVariant>> NavrhyVSouboru(const Db98Prostredi& p, int& plocha)
{
    // NAVRH.DB is read from disk to see what a post really stored, keyed by the first column (ID).
    // plocha receives the index of N_Plocha and stays untouched if there is no such column.
    const ParadoxContent c = ReadParadoxFile(p.Env().data + QStringLiteral("/NAVRH.DB"));
    std::map<int, std::vector<QVariant>> out;
    for (size_t i = 0; i < c.header.fields.size(); ++i)
        if (c.header.fields[i].Name == QLatin1String("N_Plocha"))
            plocha = int(i);
    for (const auto& r : c.rows)
        out[r[0].toInt()] = r;
    return out;
}

}  // namespace

TEST(EntryRules, RoundingToTwoDecimalsGoesHalfToEven)
{
    struct Pripad {
        double x, ocekavano;
    };
    // 1.115 is 1.11499... as a double: in extended precision it stays below the half.
    for (const Pripad& c : {Pripad{12.3456, 12.35}, Pripad{0.125, 0.12}, Pripad{0.375, 0.38}, Pripad{-0.125, -0.12},
                            Pripad{1.115, 1.11}})
        EXPECT_DOUBLE_EQ(Zaokrouhli2(c.x), c.ocekavano) << c.x;
}

TEST(EntryRules, StandGroupsAreStoredRounded)
{
    struct Pripad {
        const char* psk;
        double psk_p;
        const char* ulozeno;
        double ulozenaPlocha;
    };
    // The area is stored rounded half to even. An empty PSK is stored as "vv", as the last case
    // shows.
    const Pripad pripady[] = {{"1a", 12.3456, "1a", 12.35}, {"1a", 0.125, "1a", 0.12}, {"1a", 0.375, "1a", 0.38},
                              {"", 3.0, "vv", 3.0}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.psk_p);
        Db98Prostredi p(JednaEtaz({}));
        TOvr98& m = NaEtazi(p);
        m.TB_SK->Edit();
        m.TB_SK->FieldByName(QStringLiteral("PSK")).SetAsString(QLatin1String(c.psk));
        m.TB_SK->FieldByName(QStringLiteral("PSK_P")).SetAsFloat(c.psk_p);
        m.TB_SK->Post();
        // The single stored row of PS.DB is mapped by column name so values can be checked by
        // name.
        const ParadoxContent ps = ReadParadoxFile(p.Env().data + QStringLiteral("/PS.DB"));
        ASSERT_EQ(ps.rows.size(), 1u);
        std::map<QString, QVariant> r;
        for (size_t i = 0; i < ps.header.fields.size(); ++i)
            r[ps.header.fields[i].Name] = ps.rows[0][i];
        EXPECT_EQ(r[QStringLiteral("PSK")].toString(), QLatin1String(c.ulozeno));
        EXPECT_DOUBLE_EQ(r[QStringLiteral("PSK_P")].toDouble(), c.ulozenaPlocha);
    }
}

TEST(EntryRules, StoredSpeciesRowsFillTheProposalViews)
{
    struct Pripad {
        const char* nazev;
        std::vector<PlanRow> navrhy;
        int vek;
        bool tezobPozde;          // the regeneration view's defaults bound
        const char* pohled;       // the view checked
        int radku;                // its rows afterwards
        const char* nalehavost;   // urgency of the new row; null: no new row stored
    };
    // Posting a new BK species row adds a row to a proposal view only where the storey has a
    // proposal of that kind. For thinning (11) the urgency is "1" at age 40 and "2" at 41.
    // Regeneration felling (10) gets a row only after the rules are reattached with true.
    const Pripad pripady[] = {
        {"thinning of a storey aged 40", {Navrh(11, "SM")}, 40, false, "TB_NAVRH", 2, "1"},
        {"thinning of a storey aged 41", {Navrh(11, "SM")}, 41, false, "TB_NAVRH", 2, "2"},
        {"a storey without proposals", {}, 40, false, "TB_NAVRH", 0, nullptr},
        {"regeneration felling before the late binding", {Navrh(10, "SM")}, 40, false, "TB_TEZOB", 1, nullptr},
        {"regeneration felling after the late binding", {Navrh(10, "SM")}, 40, true, "TB_TEZOB", 2, "2"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Db98Prostredi p(JednaEtaz(c.navrhy, {{"VEK", c.vek}}));
        TOvr98& m = NaEtazi(p);
        if (c.tezobPozde) {
            // The rules are detached before attaching again with true, so only one set is
            // attached.
            m.OdpojPravidlaNavrhu();
            m.PripojPravidlaNavrhu(true);
        }
        Dataset& pohled = *m.Komponenta(QLatin1String(c.pohled));
        const int idNavrhu = int(c.navrhy.size());  // the fixture's last NAVRH ID
        m.TB_DR->Append();
        m.TB_DR->FieldByName(QStringLiteral("DR_ZKR")).SetAsString(QStringLiteral("BK"));
        m.TB_DR->FieldByName(QStringLiteral("ID")).SetAsInteger(50);
        // VAZBA links the new species row to the storey by its ID.
        m.TB_DR->FieldByName(QStringLiteral("VAZBA")).SetAsInteger(m.TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger());
        m.TB_DR->Post();
        if (!c.nalehavost) {
            // With no row expected, the view may still be inserting with only the master link
            // filled. Cancelling leaves RecordCount counting posted rows only.
            if (pohled.State() == DataSetState::Insert) {
                // Started, but only the master link filled it.
                EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Zkratka_Dreviny")).AsString(), QString());
                pohled.Cancel();
            }
            EXPECT_EQ(pohled.RecordCount(), c.radku);
            continue;
        }
        ASSERT_EQ(pohled.RecordCount(), c.radku);
        pohled.Last();
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Zkratka_Dreviny")).AsString(), QStringLiteral("BK"));
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Druh_Vykonu")).AsString(),
                  QLatin1String(c.pohled) == QLatin1String("TB_NAVRH") ? QStringLiteral("11") : QStringLiteral("10"));
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("N_Nalehavost")).AsString(), QLatin1String(c.nalehavost));
        // The new row takes the ID after the last stored proposal: with one fixture proposal, ID
        // 2.
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("ID")).AsInteger(), idNavrhu + 1);
        EXPECT_EQ(pohled.FieldByName(QStringLiteral("Pocet_Zasahu")).AsInteger(), 1);
        int plocha = 0;
        // The new row is also on disk, not just in the view.
        EXPECT_EQ(NavrhyVSouboru(p, plocha).count(idNavrhu + 1), 1u);
    }
}

TEST(EntryRules, AfforestationRowsOfOtherKindsOrUnknownSpeciesAreNotStored)
{
    struct Pripad {
        const char* nazev;
        int druh;
        const char* kod;
        bool drivejsiRadek;  // the view holds a row already
        bool ulozen;
        QStringList zpravy;
    };
    const QString chybna = QString::fromUtf8("Chybně zales.dřevina 1a1 1 \"XYZ\"");
    // Only kind 3 is stored. An unknown species code is refused with one message naming group,
    // storey and code, while an empty code is accepted. Kinds 0 and 6 are dropped without a
    // message.
    const Pripad pripady[] = {
        {"kind 3, unknown species", 3, "XYZ", false, false, {chybna}},
        {"kind 3, unknown species, after another row", 3, "XYZ", true, false, {chybna}},
        {"kind 3, no species", 3, "", false, true, {}},
        {"kind 3, known species", 3, "SM", false, true, {}},
        {"kind 0", 0, "SM", false, false, {}},
        {"kind 6", 6, "SM", true, false, {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<PlanRow> navrhy;
        if (c.drivejsiRadek)
            navrhy.push_back(Navrh(1, QStringLiteral("JD"), {{"N_Plocha", 0.5}}));
        Db98Prostredi p(JednaEtaz(navrhy));
        TOvr98& m = NaEtazi(p);
        m.TB_ZAL->Append();
        m.TB_ZAL->FieldByName(QStringLiteral("VAZBA")).SetAsInteger(m.TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger());
        m.TB_ZAL->FieldByName(QStringLiteral("ID")).SetAsInteger(777);
        m.TB_ZAL->FieldByName(QStringLiteral("N_Druh_Vykonu")).SetAsInteger(c.druh);
        m.TB_ZAL->FieldByName(QStringLiteral("N_Zkratka_Dreviny")).SetAsString(QLatin1String(c.kod));
        m.TB_ZAL->FieldByName(QStringLiteral("N_Plocha")).SetAsFloat(0.125);
        // A refused row must not make Post throw.
        EXPECT_NO_THROW(m.TB_ZAL->Post());
        EXPECT_EQ(p.Ui().Messages(), c.zpravy);
        int plocha = 0;
        const auto radky = NavrhyVSouboru(p, plocha);
        EXPECT_EQ(radky.count(777), c.ulozen ? 1u : 0u);
        if (c.ulozen) {
            // 0.125 is stored rounded half to even as 0.12.
            EXPECT_DOUBLE_EQ(radky.at(777)[size_t(plocha)].toDouble(), 0.12);
        }
        if (c.drivejsiRadek) {
            EXPECT_DOUBLE_EQ(radky.at(1)[size_t(plocha)].toDouble(), 0.5);  // stored unchanged
        }
        // The view keeps the earlier row plus the new one only if it was stored. The bools add as
        // 0 or 1.
        EXPECT_EQ(m.TB_ZAL->RecordCount(), c.drivejsiRadek + c.ulozen);
    }
}

TEST(EntryRules, ASecondDamageOfOneKindIsRefusedWhereTheTableKeysIt)
{
    struct Pripad {
        const char* nazev;
        bool klic;
        int druh;
        int radku;
        bool zprava;
    };
    // Only with poskozKlic set is a second damage of kind 1 on the same species refused, with one
    // message and the row dropped. Another kind, or the default store, keeps both rows.
    const Pripad pripady[] = {
        {"keyed, same kind", true, 1, 1, true},
        {"keyed, another kind", true, 2, 2, false},
        {"default store, same kind", false, 1, 2, false},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        StoreDescription d = JednaEtaz({}, {}, {Poskozeni(1, 2)});
        d.poskozKlic = c.klic;
        Db98Prostredi p(d);
        TOvr98& m = NaEtazi(p);
        // The fixture gives the SM row one damage row.
        ASSERT_EQ(m.Tb_Poskoz->RecordCount(), 1);
        m.Tb_Poskoz->Append();
        // Append fills VAZBA from the current species row.
        EXPECT_EQ(m.Tb_Poskoz->FieldByName(QStringLiteral("VAZBA")).AsInteger(),
                  m.TB_DR->FieldByName(QStringLiteral("ID")).AsInteger());
        m.Tb_Poskoz->FieldByName(QStringLiteral("Druh_poskozeni")).SetAsInteger(c.druh);
        m.Tb_Poskoz->FieldByName(QStringLiteral("Stupen_poskozeni")).SetAsInteger(3);
        EXPECT_NO_THROW(m.Tb_Poskoz->Post());
        EXPECT_EQ(p.Ui().Messages(),
                  c.zprava ? QStringList({QString::fromUtf8("U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh "
                                                            "poškozeni. Ruším poslední řádek.")})
                           : QStringList());
        EXPECT_EQ(m.Tb_Poskoz->RecordCount(), c.radku);
        // The row count on disk matches the view, so a refused row never reaches POSKOZ.DB.
        EXPECT_EQ(ReadParadoxFile(p.Env().data + QStringLiteral("/POSKOZ.DB")).rows.size(), size_t(c.radku));
        EXPECT_TRUE(bool(m.Tb_Poskoz->BeforePost));  // attached again
    }
}

TEST(EntryRules, StoreyManagementSetIsTheSetAtOrAfterItsNumber)
{
    struct Pripad {
        const char* hs;
        int obmyti;
    };
    // With sets keyed 1, 5 and 7: "1" takes set 1, "3" and "5" take set 5, and "9", past the last
    // key, takes set 7.
    const Pripad pripady[] = {{"1", 100}, {"3", 120}, {"5", 120}, {"9", 130}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.hs);
        Db98Prostredi p(JednaEtaz({}));
        ParadoxHeader h;
        for (const char* s : {"CISLO_HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "POD_MEL_DR"})
            h.fields.push_back({QLatin1String(s), FieldType::Integer});
        h.fields.push_back({QStringLiteral("ODVOZ_TEZ"), FieldType::String, 1});
        h.fields.push_back({QStringLiteral("SEST_DTO"), FieldType::String, 2});
        h.keyFields = 1;
        const std::vector<std::vector<QVariant>> sady = {
            {1, 100, 10, 2, 5, QVariant(), QVariant()},
            {5, 120, 20, 3, 7, QVariant(), QVariant()},
            {7, 130, 30, 4, 9, QVariant(), QVariant()},
        };
        std::vector<const std::vector<QVariant>*> radky;
        for (const auto& r : sady)
            radky.push_back(&r);
        // The table is written into the PHS folder before NaEtazi creates the module.
        WriteParadoxFile(p.Env().phs + QStringLiteral("/TAB_HS.DB"), h, QString(), radky);
        TOvr98& m = NaEtazi(p);
        m.TB_ETAZ->Edit();
        m.TB_ETAZ->FieldByName(QStringLiteral("HS")).SetAsString(QLatin1String(c.hs));
        // The change handler is called directly with the HS field after the value is set.
        m.TB_ETAZHSChange(m.TB_ETAZ->FieldByName(QStringLiteral("HS")));
        // Maps the expected OBMYTI back to its row in sady.
        const int i = c.obmyti == 100 ? 0 : c.obmyti == 120 ? 1 : 2;
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("OBMYTI")).AsInteger(), c.obmyti);
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("OBN_DOBA")).AsInteger(), sady[size_t(i)][2].toInt());
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("POC_OBNOVY")).AsInteger(), sady[size_t(i)][3].toInt());
        // MZD is filled from POD_MEL_DR, the fifth column of the set.
        EXPECT_EQ(m.TB_ETAZ->FieldByName(QStringLiteral("MZD")).AsInteger(), sady[size_t(i)][4].toInt());
    }
}

TEST(EntryRules, SetHooksReceiveTheChangedFieldOrTheDataSet)
{
    Db98Prostredi p(JednaEtaz({}));
    TOvr98& m = NaEtazi(p);
    Field& bonita = m.TB_DR->FieldByName(QStringLiteral("BON_A"));
    // With no procedure assigned, the handler must not throw.
    EXPECT_NO_THROW(m.TB_DRBON_AChange(bonita));  // unset: skipped
    QStringList volano;
    m.TB_DRBON_AChangeProc = [&](Field& f) { volano << f.FieldName(); };
    m.TB_DRAfterInsertProc = [&](Dataset& t) { volano << t.Name(); };
    m.TB_DRBON_AChange(bonita);
    // Append followed by Cancel still runs the after-insert procedure, which receives TB_DR
    // itself.
    m.TB_DR->Append();
    m.TB_DR->Cancel();
    EXPECT_EQ(volano, QStringList({"BON_A", "TB_DR"}));
}

}  // namespace lhp::test
