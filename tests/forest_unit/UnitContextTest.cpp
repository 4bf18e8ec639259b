// The forest-unit context without a store: the objects it makes on first
// use, the names of the data kinds and of the exchange folder, and the
// remembered compartment.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Lescisel.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

namespace {

Owned<TLesniCelek> NovyCelek()
{
    return Owned<TLesniCelek>(new TLesniCelek);
}

}  // namespace

TEST(UnitContext, StartsEmpty)
{
    auto c = NovyCelek();
    EXPECT_EQ(c->GetTypDatLHP(), NeniLHP);
    EXPECT_EQ(c->VcetneBarev, BezBarvy1);
    EXPECT_EQ(c->GetCount(), 0);
    EXPECT_EQ(c->GetJakBylNacten(), QString());
    EXPECT_EQ(c->GetLOraQRD(), nullptr);
    EXPECT_EQ(c->GetLU_DTB_LES(), nullptr);
    EXPECT_EQ(c->FObsahPhsIni, nullptr);
    EXPECT_EQ(c->GetSeznamExportStandard(), nullptr);
    EXPECT_EQ(c->PocetSkupin(), 0);  // no data module: nothing to walk
}

// Each object made on first use: the same object when asked again, one
// child of the unit, named as the plan elements look it up.
TEST(UnitContext, ObjectsMadeOnFirstUse)
{
    struct Pripad {
        const char* nazev;
        std::function<TElement*(TLesniCelek&)> dej;
        const char* jmeno;  // the child's name
    };
    const Pripad pripady[] = {
        {"LHC", [](TLesniCelek& c) { return c.GetLHC(); }, "TLHC"},
        {"CiselKruvo", [](TLesniCelek& c) { return c.GetCiselKruvo(); }, "CiselKruvo"},
        {"PoznNmdDto", [](TLesniCelek& c) { return c.GetPoznNmdDto(); }, "PoznNmdDto"},
        {"Ciselnik", [](TLesniCelek& c) { return c.GetCiselnik(); }, nullptr},
        {"Ciselnik_TB", [](TLesniCelek& c) { return c.GetCiselnik_TB(); }, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto c = NovyCelek();
        TElement* prvni = p.dej(*c);
        ASSERT_NE(prvni, nullptr);
        EXPECT_EQ(c->GetCount(), 1);
        EXPECT_EQ(p.dej(*c), prvni);
        EXPECT_EQ(c->GetCount(), 1);
        EXPECT_EQ(c->Get(0), prvni);
        if (p.jmeno) {
            EXPECT_EQ(prvni->GetName(), QLatin1String(p.jmeno));
        }
    }
    // The unit's own facade, not the program-wide one.
    auto c = NovyCelek();
    EXPECT_NE(c->GetCiselnik(), GlobCiselnik);
}

// A compartment of the plan finds the unit's plan root and code-list
// container through its owners.
TEST(UnitContext, PlanElementsFindTheUnitsObjects)
{
    auto c = NovyCelek();
    c->SetTypDatLHP(dir98);
    auto* odd = new TOddeleni;
    c->GetLHC()->GetOddeleniMN()->AddElement(odd);
    EXPECT_EQ(odd->GetLHCOwnEnt(), c->GetLHC());
    EXPECT_EQ(odd->GetciselKruvoOwnEnt(), c->GetCiselKruvo());
    EXPECT_EQ(c->GetCiselKruvoOwnEnt(), c->GetCiselKruvo());
    EXPECT_EQ(odd->GetCiselnik(), c->GetCiselnik());
    EXPECT_EQ(odd->GetTypDatLHP(), dir98);
}

// The program-wide Paradox holder is made once, shared by the units that
// ask for it, and forgotten with the last of them.
TEST(UnitContext, ParadoxCodeListHolderIsSharedAndGoesWithTheLastUnit)
{
    ASSERT_EQ(GlobCiselnik_TB, nullptr);
    auto a = NovyCelek();
    auto b = NovyCelek();
    tciselnik_TB* tb = a->GetCiselnik_TB();
    EXPECT_EQ(GlobCiselnik_TB, tb);
    EXPECT_EQ(b->GetCiselnik_TB(), tb);
    a.reset();
    EXPECT_EQ(GlobCiselnik_TB, tb);
    EXPECT_EQ(b->GetCiselnik_TB(), tb);
    EXPECT_EQ(tb->GetName(), QStringLiteral("tciselnik_TB"));  // still alive
    b.reset();
    EXPECT_EQ(GlobCiselnik_TB, nullptr);
}

TEST(UnitContext, NamesOfTheDataKinds)
{
    struct Pripad {
        TTypDatLHP typ;
        const char* nazev;
    };
    const Pripad pripady[] = {
        {LHP160, "LHP160"},       {rid97, "Rid97"},   {dir98, "Dir98"},  {IsHvozd98, "IsHvozd98"},
        {IsHvozd99a, "IsHvozd99"}, {OraQPX, "OraQPX"}, {ror99, ""},       {NeniLHP, "NeniLHP"},
        {isHvozd2000, "IsHvozd2000"}, {OraQRD, ""},   {DBlite, ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto c = NovyCelek();
        c->SetTypDatLHP(p.typ);
        EXPECT_EQ(c->GetTypDatLHP_nazev(), QLatin1String(p.nazev));
    }
    // A unit without a kind of its own takes its owner's.
    Owned<TObecnyLesniPrvek> vlastnik(new TObecnyLesniPrvek);
    vlastnik->SetTypDatLHP(IsHvozd98);
    auto* c = new TLesniCelek;
    vlastnik->AddElement(c);
    EXPECT_EQ(c->GetTypDatLHP_nazev(), QStringLiteral("IsHvozd98"));
}

TEST(UnitContext, ExchangeFolder)
{
    const QString sep = QDir::separator();
    struct Pripad {
        const char* nazev;
        QString ini;
        QString konec;
    };
    const Pripad pripady[] = {
        {"no ini file", QString(), sep + QStringLiteral("ISHVOZD")},
        {"QRD.INI", QStringLiteral("/data/ini") + sep + QStringLiteral("QRD.INI"), sep + QStringLiteral("ISHVOZDQRD")},
        {"qrd.ini in lower case", QStringLiteral("/data/ini") + sep + QStringLiteral("qrd.ini"),
         sep + QStringLiteral("ISHVOZD")},
        {"another ini", QStringLiteral("/data/ini") + sep + QStringLiteral("LHP.INI"), sep + QStringLiteral("ISHVOZD")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        auto c = NovyCelek();
        c->SetAdresarStandardu(QStringLiteral("/data/lhc"));
        c->SetAdrStandardIniFile(p.ini);
        EXPECT_EQ(c->GetAdresarIshvozdu(), QStringLiteral("/data/lhc") + p.konec);
        EXPECT_EQ(c->GetPropertyStringByName(QStringLiteral("AdresarIshvozdu")), c->GetAdresarIshvozdu());
    }
}

TEST(UnitContext, RememberedCompartment)
{
    struct Pripad {
        const char* stare;
        int32_t cislo;
    };
    const Pripad pripady[] = {{"12", 12}, {"  7", 7}, {"", -1}, {"PrvekNeni", -1}};
    auto bez = NovyCelek();
    EXPECT_EQ(bez->GetstareOddeleni(), -1);  // no plan root
    EXPECT_EQ(bez->GetCount(), 0);
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.stare);
        auto c = NovyCelek();
        c->GetLHC()->GetOddeleniMN()->SetJmenoStarehoPrvku(QString::fromLatin1(p.stare));
        EXPECT_EQ(c->GetstareOddeleni(), p.cislo);
    }
}

// The owners-file rows of a management outline: the cadastral groups of
// the owners' kinds, leaving out the groups of elements without a value.
TEST(UnitContext, OwnersFileRowsOfAnOutline)
{
    struct Skupina {
        const char* jmeno;
        std::vector<Skupina> deti;
    };
    std::function<TOwnerEntity*(const Skupina&)> vytvor = [&](const Skupina& s) {
        auto* e = new TOwnerEntity;
        e->SetName(QLatin1String(s.jmeno));
        for (const Skupina& d : s.deti)
            e->AddElement(vytvor(d));
        return e;
    };
    // owner code / owner kind / cadastral area
    const Skupina katastry{"katastry",
                           {{"MAJ1", {{"1", {{"600001", {}}, {"600002", {}}, {"___", {}}}}, {"___", {{"600003", {}}}}}},
                            {"___", {{"2", {{"600004", {}}}}}}}};
    auto c = NovyCelek();
    EXPECT_EQ(c->PocetRadkuVMajFstProOsnovy(), 0);
    Owned<TOwnerEntity> strom(vytvor(katastry));
    c->SetKatastryPodleMajitelu(strom.get());
    EXPECT_EQ(c->PocetRadkuVMajFstProOsnovy(), 3);  // 600001, 600002 and 600004
}
