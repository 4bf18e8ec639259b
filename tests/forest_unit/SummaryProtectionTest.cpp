// The nature-protection summaries on small plans built from descriptions:
// the areas per protected site, the group rows with their short lists of
// covered parts, the selections and break tests, and the sorted writers.
#include "forest_unit/LesVypocOchrana.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

using lhp::fixtures::PlanFixture;

namespace {

// Makes a summary set with its computation switch on; a set switched off adds nothing when fed, as
// SwitchedOffSetAddsAndWritesNothing in the sets file shows.
template <class M>
Owned<M> Nova()
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(true);
    return m;
}

// Feeds one compartment the way the unit does. PripoctiOddeleni reads the compartment from
// inputOddeleni, so the field is set just for the call and cleared after it. That leaves the set
// holding no pointer into a fixture destroyed before the set.
void Pripocti(TSouhrnnaMnozina& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    m.inputOddeleni = nullptr;
}

// Writes the set into a table file in the temporary folder and returns the dump of that file, with
// the field header line first.
QString Zapis(TSouhrnnaMnozina& m, const lhp::test::TempDir& dir, const QString& soubor)
{
    const QString cesta = dir.Path() + QLatin1Char('/') + soubor;
    {
        // The dataset lives only in the inner block, so its use of the file ends before
        // VypisTabulky reads the file back.
        std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(cesta);
        m.DoTabulky(*tb, nullptr);
    }
    return lhp::VypisTabulky(cesta);
}

// "kind code zone: stand groups / non-stocked / other land / other areas"
QString Popis(TPlochyOchrPrir* r)
{
    // Numbers take the default arg formatting, so whole areas print without decimals: group area 2
    // and non-stocked area 0.25 of CHKO 12 zone 2 give "CHKO 12 2: 2/0.25/0/0".
    return QStringLiteral("%1 %2 %3: %4/%5/%6/%7")
        .arg(r->OchrPrir)
        .arg(r->SpecOchr)
        .arg(r->Zona)
        .arg(r->porPuda)
        .arg(r->Bzl_Pl)
        .arg(r->Jine_Pl)
        .arg(r->Ost_PL);
}

// Lists the rows in the set's current order. DoTabulky changes that order, so the same call gives
// different lists before and after writing.
QStringList Popisy(TPlochyOchrPrirMN& m)
{
    QStringList s;
    for (int32_t i = 0; i < m.GetCount(); ++i)
        s << Popis(static_cast<TPlochyOchrPrir*>(m.Get(i)));
    return s;
}

}  // namespace

// ---- areas per protected site ----

TEST(ProtectionSummaries, EveryEntryOfAnElementCountsItsArea)
{
    // One compartment, one sub-compartment and one stand holding two groups, a non-stocked land,
    // an other land and an other area, so every area column of a row can be fed.
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 1; JP 2; OST 3"));
    TPorost* por = p.Porost();
    // The first group is taken from the stand's list; Skupina() gives the group added last, the
    // second one.
    auto* sk1 = static_cast<TPorostniSkupina*>(por->GetPorostniSkupinaMN()->Get(0));
    auto* sk2 = p.Skupina();
    sk1->FPlocha = 2.0;
    // A site with two codes split by a slash makes one row per code, each with the full group
    // area. The CHKO-Z entry sets the zone of the CHKO row.
    sk1->SetOCHR_PRIR(QStringLiteral("EVL:1001/1002; CHKO:12; CHKO-Z:2; "));
    sk2->FPlocha = 1.0;
    sk2->SetOCHR_PRIR(QStringLiteral("CHKO:12; CHKO-Z:1; PO:7; "));
    p.Bezlesi()->FPlocha = 0.25;
    p.Bezlesi()->SetOCHR_PRIR(QStringLiteral("CHKO:12; CHKO-Z:2; "));
    p.JinyPozemek()->FPlocha = 0.5;
    // The other land gets an area but no protection text, so only the stand's status row takes its
    // 0.5.
    p.Ostatni()->FPlocha = 0.75;
    p.Ostatni()->SetOCHR_PRIR(QStringLiteral("SCHU:4; "));
    // The stand's special status reaches each of its elements.
    por->SetZVL_STATUT(QStringLiteral("5"));

    auto m = Nova<TPlochyOchrPrirMN>();
    // Traced: the status row takes every element, with groups 2 + 1 = 3, non-stocked 0.25, other
    // land 0.5 and other area 0.75. CHKO 12 splits by zone into 2 + 0.25 for zone 2 and 1 for zone
    // 1.
    Pripocti(*m, p.Oddeleni());
    // The second group's bird area comes before its landscape area.
    EXPECT_EQ(Popisy(*m),
              (QStringList{"EVL 1001 0: 2/0/0/0", "EVL 1002 0: 2/0/0/0", "ZvlSt 5 0: 3/0.25/0.5/0.75",
                           "CHKO 12 2: 2/0.25/0/0", "PO 7 0: 1/0/0/0", "CHKO 12 1: 1/0/0/0", "SCHU 4 0: 0/0/0/0.75"}));
    // plochaLHC counts each element once, however many rows it feeds: 2 + 1 + 0.25 + 0.5 + 0.75 =
    // 4.5.
    EXPECT_DOUBLE_EQ(m->plochaLHC, 4.5);
    // Row 3 is CHKO 12 zone 2; its sort key pads the kind and the code with "-" and ends with the
    // zone.
    EXPECT_EQ(static_cast<TPlochyOchrPrir*>(m->Get(3))->GetOchrPrir_SpecOchr_Zona(),
              QStringLiteral("-CHKO--------122"));

    // The writer sorts the set itself, descending by the sort key (the
    // padding "-" sorts before letters and digits).
    lhp::test::TempDir dir;
    // Writing also reorders the rows held in memory, as the second Popisy check shows.
    const QString vypis = Zapis(*m, dir, QStringLiteral("PlOchrPrir.db"));
    EXPECT_TRUE(
        vypis.startsWith(QStringLiteral("OchrPrir:A6\tSpecOchr:I\tOchrJmeno:A255\tZona:I\tporPuda:N\tBzl_Pl:N\t"
                                        "Jine_Pl:N\tOst_PL:N\n")));
    EXPECT_EQ(Popisy(*m),
              (QStringList{"ZvlSt 5 0: 3/0.25/0.5/0.75", "SCHU 4 0: 0/0/0/0.75", "CHKO 12 2: 2/0.25/0/0",
                           "CHKO 12 1: 1/0/0/0", "EVL 1002 0: 2/0/0/0", "EVL 1001 0: 2/0/0/0", "PO 7 0: 1/0/0/0"}));
    const QStringList radky = vypis.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One header line and the seven rows.
    ASSERT_EQ(radky.size(), 8);
    // Descending order puts the status row first in the file and the PO row last, the same as in
    // memory after writing.
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("ZvlSt\t5\t"))) << radky[1].toStdString();
    EXPECT_TRUE(radky[7].startsWith(QStringLiteral("PO\t7\t"))) << radky[7].toStdString();
    // The protection table file is written with no key fields.
    EXPECT_EQ(lhp::test::ReadParadoxRaw(dir.Path() + QStringLiteral("/PlOchrPrir.db")).keyFields, 0);
}

TEST(ProtectionSummaries, SelectionSharesTheRowsOfTheSet)
{
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2"));
    // The first group gets CHKO 12 zone 2 and PO 3, and the second gets CHKO 9 zone 1, giving
    // three rows. No area is set here, so the porPuda of 1 expected below comes from the fixture's
    // groups.
    static_cast<TPorostniSkupina*>(p.Porost()->GetPorostniSkupinaMN()->Get(0))
        ->SetOCHR_PRIR(QStringLiteral("CHKO:12; CHKO-Z:2; PO:3; "));
    p.Skupina()->SetOCHR_PRIR(QStringLiteral("CHKO:9; CHKO-Z:1; "));
    auto m = Nova<TPlochyOchrPrirMN>();
    Pripocti(*m, p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 3);
    {
        // " ch ko" still matches both CHKO rows, so blanks and letter case do not count in the
        // match. The selected rows are the set's own objects, as the pointer comparison checks.
        Owned<TPlochyOchrPrirMN> vyber(m->vyberPodleOchrPrir(QStringLiteral(" ch ko")));
        ASSERT_EQ(vyber->GetCount(), 2);
        EXPECT_EQ(static_cast<TPlochyOchrPrir*>(vyber->Get(0))->SpecOchr, 9);
        EXPECT_EQ(vyber->Get(1), m->Get(1));
    }
    // The selection is gone, the rows are not.
    ASSERT_EQ(m->GetCount(), 3);
    // Dropping the selection leaves the shared rows in the set with their areas unchanged.
    EXPECT_EQ(Popisy(*m)[1], QStringLiteral("CHKO 12 2: 1/0/0/0"));
}

TEST(ProtectionSummaries, AFailingRowSearchNamesItsStepAndTheWalkGoesOn)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture p(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    p.Skupina()->FPlocha = 1.0;
    p.Skupina()->SetOCHR_PRIR(QStringLiteral("CHKO:12; CHKO-Z:2; PO:3; "));
    auto m = Nova<TPlochyOchrPrirMN>();
    // A row of another class, let in while the set took any class, breaks
    // the search at the row.
    m->FClass = TOwnerEntity::StaticClass();
    m->AddElement(new TOwnerEntity);
    m->FClass = TPlochyOchrPrir::StaticClass();
    // The group names two sites, CHKO and PO. Each search meets the foreign row, stops at step 3
    // and adds no row, so the count stays at the foreign row and one message per site is recorded.
    Pripocti(*m, p.Oddeleni());
    EXPECT_EQ(m->GetCount(), 1);
    ASSERT_EQ(ui->History().size(), 2u);
    for (const auto& zprava : ui->History())
        EXPECT_EQ(zprava.text, QString::fromUtf8("najdiNeboVytvorPrvekOchr chyba č.:3"));
}

// ---- groups per site, organisational unit and compartment ----

namespace {

// Compartment 7: sub-compartment a (stand 1: group 1), b (stand 1: group 1;
// stand 2: groups 1, 2, 3 and non-stocked land 1); the given protection
// text on the named parts.
struct Oddeleni7 {
    // Six parts in all: a/1/1, b/1/1, then b/2/1, b/2/2, b/2/3 and b/2/BZL1, matching the first
    // case below.
    PlanFixture p{QStringLiteral("ODD 7; DIL a; POR 1; PSK 1; DIL b; POR 1; PSK 1; POR 2; PSK 1; PSK 2; PSK 3; BZL 1")};

    // Finds a part by sub-compartment, stand and label. Groups are matched by their designation
    // and non-stocked land as "BZL" with its number. Trimming lets padded fields compare, and null
    // comes back when nothing matches.
    TLesniPlosnyPrvek* Cast(const char* dil, const char* por, const char* cast)
    {
        TDilecMN* dilce = p.Oddeleni()->GetDilecMN();
        for (int32_t d = 0; d < dilce->GetCount(); ++d) {
            auto* dl = static_cast<TDilec*>(dilce->Get(d));
            if (dl->FDIL.trimmed() != QLatin1String(dil))
                continue;
            for (int32_t i = 0; i < dl->GetPorostMN()->GetCount(); ++i) {
                auto* pr = static_cast<TPorost*>(dl->GetPorostMN()->Get(i));
                if (pr->FPOR.trimmed() != QLatin1String(por))
                    continue;
                for (TLesniPlosnyPrvek* e : pr->PlosnePrvky()) {
                    QString ozn;
                    if (auto* sk = dynamic_cast<TPorostniSkupina*>(e))
                        ozn = sk->FPSK;
                    else if (auto* b = dynamic_cast<TBezlesi*>(e))
                        ozn = QStringLiteral("BZL") + QString::number(b->FBZL);
                    if (ozn.trimmed() == QLatin1String(cast))
                        return e;
                }
            }
        }
        return nullptr;
    }
};

}  // namespace

TEST(ProtectionSummaries, ShortListsOfTheCoveredParts)
{
    struct Pripad {
        std::vector<std::array<const char*, 3>> casti;
        const char* zkratka;
    };
    // Traced: all six parts give the whole-compartment text. Leaving out b2 group 2 and BZL1 keeps
    // a and b1 whole but lists b2 by part as "b2(1,3)". A non-stocked land is listed by its bare
    // number after the groups, as in "b2(2,1)". All of b without a gives just "b".
    const Pripad pripady[] = {
        {{{"a", "1", "1"}, {"b", "1", "1"}, {"b", "2", "1"}, {"b", "2", "2"}, {"b", "2", "3"}, {"b", "2", "BZL1"}},
         "Celé odd.7"},
        {{{"a", "1", "1"}, {"b", "1", "1"}, {"b", "2", "1"}, {"b", "2", "3"}}, "a,b1,b2(1,3)"},
        {{{"b", "2", "2"}, {"b", "2", "BZL1"}}, "b2(2,1)"},
        {{{"b", "1", "1"}, {"b", "2", "1"}, {"b", "2", "2"}, {"b", "2", "3"}, {"b", "2", "BZL1"}}, "b"},
    };
    for (const Pripad& c : pripady) {
        // A fresh plan per case, so the texts set by one case do not reach the next.
        Oddeleni7 o;
        for (const auto& [dil, por, cast] : c.casti) {
            TLesniPlosnyPrvek* e = o.Cast(dil, por, cast);
            ASSERT_NE(e, nullptr) << dil << por << cast;
            e->SetOCHR_PRIR(QStringLiteral("PR:33; "));
        }
        auto m = Nova<TSkupinyOchrPrirMN>();
        Pripocti(*m, o.p.Oddeleni());
        // Every part carries the same site, so one group row holds all of them.
        ASSERT_EQ(m->GetCount(), 1) << c.zkratka;
        EXPECT_EQ(static_cast<TSkupinyOchrPrir*>(m->Get(0))->ZkrDilPorPSK, QString::fromUtf8(c.zkratka));
    }

    // A group designated with a blank, and a stand without any part, which
    // every row of its compartment lists as covered.
    Oddeleni7 o;
    // Sub-compartment c gets a stand with no groups and no land.
    o.p.Pridej(QStringLiteral("DIL c; POR 1"));
    TLesniPlosnyPrvek* e = o.Cast("b", "2", "3");
    // The blank inside "1 a" is dropped in the list, giving "1a".
    static_cast<TPorostniSkupina*>(e)->FPSK = QStringLiteral("1 a");
    e->SetOCHR_PRIR(QStringLiteral("PR:33; "));
    o.Cast("b", "2", "1")->SetOCHR_PRIR(QStringLiteral("PR:33; "));
    auto m = Nova<TSkupinyOchrPrirMN>();
    Pripocti(*m, o.p.Oddeleni());
    ASSERT_EQ(m->GetCount(), 1);
    EXPECT_EQ(static_cast<TSkupinyOchrPrir*>(m->Get(0))->ZkrDilPorPSK, QStringLiteral("b2(1,1a),c"));
}

TEST(ProtectionSummaries, GroupRowsBelongToOneCompartmentAndSortForTheirBreaks)
{
    auto m = Nova<TSkupinyOchrPrirMN>();
    struct Skupina {
        int odd;
        const char* sprava;
        const char* ochrana;
    };
    // Four one-compartment plans: compartment 1 of district 12 twice, compartment 1 of district
    // 13, and compartment 2 of district 12. The first text gives three rows (CHKO zone 2, EVL 5
    // and EVL 6) and the others one row each, six in all.
    for (const Skupina& s : {Skupina{1, "12", "CHKO:12; CHKO-Z:2; EVL:5/6; "}, Skupina{1, "12", "CHKO:12; CHKO-Z:1; "},
                             Skupina{1, "13", "CHKO:12; CHKO-Z:1; "}, Skupina{2, "12", "CHKO:12; CHKO-Z:2; "}}) {
        PlanFixture p(QStringLiteral("ODD %1; DIL a; POR %2; PSK 1").arg(s.odd).arg(QLatin1String(s.sprava)));
        p.Porost()->SetORG_UROVEN1(QLatin1String(s.sprava));
        p.Skupina()->FPlocha = 1.0;
        p.Skupina()->SetOCHR_PRIR(QLatin1String(s.ochrana));
        Pripocti(*m, p.Oddeleni());
    }
    // Each compartment is fed alone, so the same site in another
    // compartment makes a row of its own.
    ASSERT_EQ(m->GetCount(), 6);
    // IPrvnihoRadkuODD is 5, the index of the one row the last compartment added.
    EXPECT_EQ(m->IPrvnihoRadkuODD, 5);
    // Row 0 is EVL 5: its key, padded further at the front, sorts before every CHKO key.
    auto* r0 = static_cast<TSkupinyOchrPrir*>(m->Get(0));
    EXPECT_EQ(r0->OchrPrir, QStringLiteral("EVL"));
    EXPECT_EQ(r0->OrgUR1Och, QStringLiteral("12"));
    EXPECT_EQ(r0->GetDilPorPskMN()->GetCount(), 1);
    // The key joins kind, code, zone, the OrgUr1 value and the compartment, each padded with "-".
    EXPECT_EQ(r0->GetOchrPrir_SpecOchr_Zona_Orgur_ODD(), QStringLiteral("--EVL---------50---12-------------1"));

    {
        Owned<TSkupinyOchrPrirMN> chko(m->vyberPodleOchrPrir(QStringLiteral("CHKO")));
        ASSERT_EQ(chko->GetCount(), 4);
        // Zone 1 of district 12, zone 1 of district 13, zone 2 of
        // compartments 1 and 2.
        struct Zlom {
            int iv;
            bool lokalita, zona, org;
        };
        // Traced: row 0 always breaks. Row 1 keeps site and zone 1 but moves to district 13. Row 2
        // moves to zone 2 and back to district 12. Row 3 differs only by compartment, so nothing
        // breaks. Indexes 4 and 9, past the end, report every break.
        for (const Zlom& z : {Zlom{0, true, true, true}, Zlom{1, false, false, true}, Zlom{2, false, true, true},
                              Zlom{3, false, false, false}, Zlom{4, true, true, true}, Zlom{9, true, true, true}}) {
            EXPECT_EQ(chko->ZmenaOchrLokality(z.iv), z.lokalita) << z.iv;
            EXPECT_EQ(chko->ZmenaOchrLokalityCiZony(z.iv), z.zona) << z.iv;
            EXPECT_EQ(chko->ZmenaOrgUr(z.iv), z.org) << z.iv;
        }
    }
    // The selection is gone and all six rows remain.
    ASSERT_EQ(m->GetCount(), 6);

    lhp::test::TempDir dir;
    const QStringList radky =
        Zapis(*m, dir, QStringLiteral("SkOchrPrir.db")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Besides the area columns, the group table carries three organisational levels with their
    // names, the compartment and the list of covered parts.
    EXPECT_EQ(radky.first(), QStringLiteral("OchrPrir:A6\tSpecOchr:I\tOchrJmeno:A255\tZona:I\tOrgUr1:A4\tOrgUr2:A4\t"
                                            "OrgUr3:A4\tOrU1Naz:A50\tOrU2Naz:A50\tOrU3Naz:A50\tODD:I\t"
                                            "DilPorPsk:A255\tporPuda:N\tBzl_Pl:N\tJine_Pl:N\tOst_PL:N"));
    ASSERT_EQ(radky.size(), 7);
    // The writer sorts descending, so compartment 2's CHKO zone 2 row is written first and EVL 5
    // last.
    EXPECT_TRUE(radky[1].startsWith(QStringLiteral("CHKO\t12\t"))) << radky[1].toStdString();
    // That row covers the whole of compartment 2, with group area 1 and no other areas.
    EXPECT_TRUE(radky[1].contains(QString::fromUtf8("\t2\tCelé odd.2\t1\t0\t0\t0"))) << radky[1].toStdString();
    EXPECT_TRUE(radky[6].startsWith(QStringLiteral("EVL\t5\t"))) << radky[6].toStdString();
}
