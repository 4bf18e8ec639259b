// The stored fields of the plan classes: the published table of every class
// against the field tables, further names over one field, the read-only MZD,
// start values, a storey through an object file and the stand's joined
// description text.
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/model/ModelTest.h"
#include "tests/model/StoredFieldTable.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <map>
#include <set>

using plan_pole::TabulkovePole;

namespace {

using StoredFields = ModelTest;

// Every plan class, with the names under which five are registered.
const TClass* const* PlanoveTridy(std::size_t& pocet)
{
    // The array is static, so the returned pointer stays valid after the call. The count goes out
    // through `pocet` because callers need both ends, for std::find and for index loops.
    static const TClass* const tridy[] = {
        TLesniPrvek::StaticClass(),        TLesniSlozenyPrvek::StaticClass(),
        TLHC::StaticClass(),               TLHCMoje::StaticClass(),
        TMajitel::StaticClass(),           TOddeleni::StaticClass(),
        TOddeleniMoje::StaticClass(),      TDilec::StaticClass(),
        TDilecMoje::StaticClass(),         TPorost::StaticClass(),
        TPorostMoje::StaticClass(),        TLesniPlosnyPrvek::StaticClass(),
        TPorostniSkupina::StaticClass(),   TPorostniSkupinaMoje::StaticClass(),
        TCastParcely::StaticClass(),       TLesniPlosnyNeporostniPrvek::StaticClass(),
        TBezlesi::StaticClass(),           TJinyPozemek::StaticClass(),
        TOstatni::StaticClass(),           TEtaz::StaticClass(),
        TDrevina::StaticClass(),           TZalesneni::StaticClass(),
        TPoskozeni::StaticClass(),         TKategorie1::StaticClass(),
        TZvlSt::StaticClass(),             TOrg_Uroven::StaticClass(),
        TNasobny_LongInt::StaticClass(),   TNasobny_Vlastnik::StaticClass(),
        TRadekPole::StaticClass(),
    };
    // std::size on a built-in array gives its element count at compile time, so adding a class
    // above needs no other change.
    pocet = std::size(tridy);
    return tridy;
}

// The rows that hold for a class: those of the class and its bases, in
// table order; a row that names a field again replaces the earlier one in
// its place.
std::vector<TabulkovePole> RadkyTridy(const TClass* trida)
{
    std::vector<TabulkovePole> radky;
    // The whole table is walked once, in its own order, so the result keeps table order. Rows of
    // classes the given class does not inherit from are skipped.
    for (const TabulkovePole& r : plan_pole::kPole) {
        if (!trida->InheritsFrom(r.trida()))
            continue;
        // Names are compared as raw C strings with qstrcmp. A later row with the same name
        // overwrites the earlier entry at the earlier index, so the first row of a name fixes its
        // position in the result.
        auto stejny = std::find_if(radky.begin(), radky.end(),
                                   [&](const TabulkovePole& x) { return qstrcmp(x.jmeno, r.jmeno) == 0; });
        if (stejny != radky.end())
            *stejny = r;
        else
            radky.push_back(r);
    }
    return radky;
}

// Used only when a row gives no start text: integer and float fields read "0", enumerations
// "False", and any other kind, such as text, reads as an empty string.
QString NulaDruhu(TTypeKind druh)
{
    switch (druh) {
    case tkInteger:
    case tkFloat:
        return QStringLiteral("0");
    case tkEnumeration:
        return QStringLiteral("False");
    default:
        return QString();
    }
}

// The start value of a row as text.
QString Start(const TabulkovePole& r, const std::vector<TabulkovePole>& radky)
{
    // Resolution order: the row's own start text wins. Otherwise a row that names another field
    // (pole) takes the start of that field's row, looked up recursively in `radky`. Failing both,
    // or when no row carries that name, the kind's zero is used.
    if (r.start)
        return QString::fromLatin1(r.start);
    if (r.pole)
        for (const TabulkovePole& x : radky)
            if (qstrcmp(x.jmeno, r.pole) == 0)
                return Start(x, radky);
    return NulaDruhu(r.druh);
}

const PropertyDescriptor* Popis(const TClass* trida, const char* jmeno)
{
    // A linear scan over the published descriptors with an exact, case-sensitive comparison. A
    // null result means the class does not publish the name, and callers treat that as a missing
    // field.
    for (const PropertyDescriptor* d : trida->Properties())
        if (d->Name == QLatin1String(jmeno))  // exact spelling
            return d;
    return nullptr;
}

int32_t Pozice(const TClass* trida, const char* jmeno)
{
    // Returns the index in the published property list, or -1 when the name is absent. The first
    // test uses it to check that fields appear in table order.
    const auto& tabulka = trida->Properties();
    for (std::size_t i = 0; i < tabulka.size(); ++i)
        if (tabulka[i]->Name == QLatin1String(jmeno))
            return static_cast<int32_t>(i);
    return -1;
}

bool JeUkladana(const PropertyDescriptor* d)
{
    // Any stored kind other than exactly False counts as streamed into object files.
    return d->StoredKind != PropertyDescriptor::Stored::False;
}

// The first name of the field a row names.
const char* PrvniJmeno(const TabulkovePole& r)
{
    // For a further name this gives the field it stands for, so all rows of one field share one
    // key. A plain row gives its own name.
    return r.pole ? r.pole : r.jmeno;
}

}  // namespace

TEST_F(StoredFields, EveryPlanClassPublishesTheTabulatedFieldsInTableOrder)
{
    std::size_t pocet = 0;
    const TClass* const* tridy = PlanoveTridy(pocet);
    // Every table row must belong to a listed class; otherwise its rows would never be reached by
    // the per-class checks below.
    for (const TabulkovePole& r : plan_pole::kPole)
        EXPECT_NE(std::find(tridy, tridy + pocet, r.trida()), tridy + pocet) << r.jmeno;

    for (std::size_t t = 0; t < pocet; ++t) {
        const TClass* trida = tridy[t];
        SCOPED_TRACE(trida->ClassName().toStdString());
        // A fresh instance is needed so that reads below give start values. ASSERT_TRUE stops this
        // test if creation fails.
        Owned<TObject> novy(trida->Create());
        ASSERT_TRUE(novy);
        const std::vector<TabulkovePole> radky = RadkyTridy(trida);
        // Starting at -1 lets the first position, 0 or more, pass EXPECT_GT. Positions must then
        // rise strictly along the rows.
        int32_t predchozi = -1;
        std::set<QString> jmena;
        for (const TabulkovePole& r : radky) {
            SCOPED_TRACE(r.jmeno);
            jmena.insert(QString::fromLatin1(r.jmeno));
            const PropertyDescriptor* d = Popis(trida, r.jmeno);
            ASSERT_TRUE(d);
            const int32_t pozice = Pozice(trida, r.jmeno);
            EXPECT_GT(pozice, predchozi);
            predchozi = pozice;
            EXPECT_EQ(d->Kind(), r.druh);
            EXPECT_EQ(JeUkladana(d), r.ukladane);
            EXPECT_TRUE(d->HasReader());
            // A field that silently drops writes (zahazuje) still publishes a writer, so the
            // writer exists when the row is writable or discards.
            EXPECT_EQ(d->HasWriter(), r.zapis || r.zahazuje);
            // Reading through the descriptor on the new object must give the resolved start text,
            // including the start inherited from a first name.
            EXPECT_EQ(PropertyStringByInfo(novy.get(), d), Start(r, radky));
        }
        // Nothing else of the plan classes goes into object files.
        const TClass* zaklad = trida->InheritsFrom(TObecnyLesniPrvek::StaticClass())
                                   ? TObecnyLesniPrvek::StaticClass()
                                   : TElement::StaticClass();
        // Each streamed property not published by the base (TObecnyLesniPrvek for forest elements,
        // otherwise TElement) and not named by a row must be listed in kOdvozeneUkladane.
        for (const PropertyDescriptor* d : trida->Properties()) {
            if (!JeUkladana(d) || Popis(zaklad, d->Name.toLatin1().constData()) || jmena.count(d->Name))
                continue;
            const bool odvozena = std::any_of(std::begin(plan_pole::kOdvozeneUkladane),
                                              std::end(plan_pole::kOdvozeneUkladane),
                                              [&](const char* j) { return d->Name == QLatin1String(j); });
            EXPECT_TRUE(odvozena) << d->Name.toStdString() << " is streamed but not tabulated";
        }
    }
}

TEST_F(StoredFields, FurtherNamesReadAndWriteTheFieldOfTheFirstName)
{
    // LHO_OD and LHP_OD, POT_VLAST and KAT_PAR_KOD, POC_JEHL and
    // ROCNIKY_JEHLIC among them.
    std::size_t pocet = 0;
    const TClass* const* tridy = PlanoveTridy(pocet);
    for (std::size_t t = 0; t < pocet; ++t) {
        const TClass* trida = tridy[t];
        for (const TabulkovePole& r : RadkyTridy(trida)) {
            // Only further names are tested here; plain rows have no first name to compare
            // against.
            if (!r.pole)
                continue;
            SCOPED_TRACE(trida->ClassName().toStdString() + " " + r.jmeno);
            // A fresh object per row keeps earlier writes from leaking into later comparisons.
            Owned<TObject> o(trida->Create());
            const QString prvni = QString::fromLatin1(r.pole);
            const QString dalsi = QString::fromLatin1(r.jmeno);
            const bool text = r.druh == tkUString;
            const QString start = PropertyStringOf(o.get(), prvni);

            // Text fields get "ab", others "7". The check on the next line requires these to
            // differ from the start value.
            SetPropertyStringOf(o.get(), prvni, text ? QStringLiteral("ab") : QStringLiteral("7"));
            EXPECT_NE(PropertyStringOf(o.get(), prvni), start);
            EXPECT_EQ(PropertyStringOf(o.get(), dalsi), PropertyStringOf(o.get(), prvni));

            const QString pred = PropertyStringOf(o.get(), prvni);
            // Floats get "2,5", written with a decimal comma; integers get "9" and text "cd", all
            // different from the first write.
            SetPropertyStringOf(o.get(), dalsi,
                                text ? QStringLiteral("cd")
                                     : (r.druh == tkFloat ? QStringLiteral("2,5") : QStringLiteral("9")));
            // Only a writable further name passes the write on; otherwise the first name keeps its
            // value. Either way both names read alike afterwards.
            if (r.zapis)
                EXPECT_NE(PropertyStringOf(o.get(), prvni), pred);
            else
                EXPECT_EQ(PropertyStringOf(o.get(), prvni), pred);
            EXPECT_EQ(PropertyStringOf(o.get(), dalsi), PropertyStringOf(o.get(), prvni));
        }
    }
}

TEST_F(StoredFields, MZDReadsMZDiAndRefusesWrites)
{
    Owned<TEtaz> etaz(new TEtaz);
    EXPECT_EQ(etaz->GetPropertyIntByName("MZD"), 0);  // 0 counts as filled
    etaz->SetPropertyIntByName("MZDi", 35);
    EXPECT_EQ(etaz->GetPropertyIntByName("MZD"), 35);
    // Writing MZD has no effect: both MZD and FMZDi stay 35.
    etaz->SetPropertyIntByName("MZD", 60);
    EXPECT_EQ(etaz->GetPropertyIntByName("MZD"), 35);
    EXPECT_EQ(etaz->FMZDi, 35);
    // A negative MZDi is also read back unchanged through MZD.
    etaz->SetPropertyIntByName("MZDi", -1);
    EXPECT_EQ(etaz->GetPropertyIntByName("MZD"), -1);
}

TEST_F(StoredFields, NewElementsStartWithTheirOwnValues)
{
    Owned<TEtaz> etaz(new TEtaz);
    EXPECT_EQ(etaz->FPODIL_ET, 100);
    EXPECT_EQ(etaz->FM_TEZ_PROC, -1);
    EXPECT_EQ(etaz->FZAL_DRUH, "-");
    EXPECT_EQ(etaz->FMZDi, 0);

    Owned<TPorostniSkupina> skupina(new TPorostniSkupina);
    // A new group reads its area "Plocha" as "1", while FVymera starts at 0.
    EXPECT_EQ(skupina->GetPropertyStringByName("Plocha"), "1");
    EXPECT_EQ(skupina->FVymera, 0.0);
    Owned<TBezlesi> bezlesi(new TBezlesi);
    EXPECT_EQ(bezlesi->FPlocha, 0.0);

    Owned<TDrevina> drevina(new TDrevina);
    EXPECT_EQ(drevina->FSpocteneN_ProcentoTVVyhled, -99);

    Owned<TOddeleni> odd(new TOddeleni);
    EXPECT_EQ(odd->GetPropertyIntByName("ODD_ID"), -1);
    EXPECT_EQ(odd->GetPuvodni_oznaceni(), "-1");
    EXPECT_FALSE(odd->GetBylNoveVytvoren());
    EXPECT_FALSE(odd->FchybaVTransformaci);
    // ODD_ID writes the value that GetRId returns.
    odd->SetPropertyIntByName("ODD_ID", 812);
    EXPECT_EQ(odd->GetRId(), 812);
    Owned<TDilec> dil(new TDilec);
    // Unlike TOddeleni above, a new TDilec reports itself as newly created.
    EXPECT_TRUE(dil->GetBylNoveVytvoren());

    Owned<TLHC> lhc(new TLHC);
    EXPECT_EQ(lhc->FZpusobVyplneniPovinnehoMZD, dlePelunky2011);
    EXPECT_FALSE(lhc->FExportProQRD);
    EXPECT_FALSE(lhc->GetRadekLHEvidenceMN());
}

TEST_F(StoredFields, AStoreyKeepsItsStreamedFieldsThroughAnObjectFileAndDropsTheOthers)
{
    // Recording captures any message during save and load; the last check requires none.
    lhp::ScopedRecordingUI ui;
    const std::vector<TabulkovePole> radky = RadkyTridy(TEtaz::StaticClass());
    Owned<TEtaz> etaz(new TEtaz);
    // A value of its own for every field, through its first name. None is a
    // value that a computing reader would change: M_TEZ_PROC is given, MZDi
    // filled, the urgencies and the reason hold no blanks, and the side-storey
    // mark takes the one value its writer keeps besides the empty one.
    int k = 0;
    // Only first-name rows get values; further names follow their field. `k` counts these rows so
    // each gets a distinct value. For example, the third such row gets 13 as an integer, "3,25" as
    // a float, or "T3" as text.
    for (const TabulkovePole& r : radky) {
        if (r.pole)
            continue;
        ++k;
        QString hodnota;
        switch (r.druh) {
        case tkInteger:
            hodnota = QString::number(10 + k);
            break;
        case tkFloat:
            hodnota = QString::number(k) + QStringLiteral(",25");
            break;
        case tkEnumeration:
            // Taking the opposite of the start value guarantees the enumeration differs from
            // start, as checked below.
            hodnota = Start(r, radky) == "True" ? QStringLiteral("False") : QStringLiteral("True");
            break;
        default:
            hodnota = QLatin1String(r.jmeno) == QLatin1String("EtVedle") ? QStringLiteral("A")
                                                                        : QStringLiteral("T") + QString::number(k);
        }
        etaz->SetPropertyStringByName(QString::fromLatin1(r.jmeno), hodnota);
    }
    // Fields whose every name is left out of object files.
    std::map<QString, bool> ukladaneJmeno;
    // The map starts at false and |= makes a field count as stored if any one of its names is
    // stored.
    for (const TabulkovePole& r : radky)
        ukladaneJmeno[QString::fromLatin1(PrvniJmeno(r))] |= r.ukladane;
    std::map<QString, QString> pred;
    // The values read before saving are what stored fields must bring back after the reload.
    for (const TabulkovePole& r : radky) {
        const QString jmeno = QString::fromLatin1(r.jmeno);
        pred[jmeno] = etaz->GetPropertyStringByName(jmeno);
        // The removal class reads derived from the stand whatever is stored.
        if (jmeno != QLatin1String("ODVOZ_TEZ"))
            EXPECT_NE(pred[jmeno], Start(r, radky)) << r.jmeno;
    }

    lhp::test::TempDir dir;
    const QString soubor = dir.File("etaz.Kru");
    // UlozSeDoKruu writes the object file and NactiZKruu reads it back. The dynamic_cast checks
    // that the loaded element is again a TEtaz.
    ASSERT_TRUE(etaz->UlozSeDoKruu(soubor, 0));
    Owned<TElement> nactena(NactiZKruu(soubor, true));
    auto* znovu = dynamic_cast<TEtaz*>(nactena.get());
    ASSERT_TRUE(znovu);
    QStringList zahozene;
    for (const TabulkovePole& r : radky) {
        const QString jmeno = QString::fromLatin1(r.jmeno);
        const bool ulozene = ukladaneJmeno[QString::fromLatin1(PrvniJmeno(r))];
        if (!ulozene)
            zahozene << jmeno;
        // Stored fields keep their pre-save value; every name of a dropped field comes back at its
        // start value.
        EXPECT_EQ(znovu->GetPropertyStringByName(jmeno), ulozene ? pred[jmeno] : Start(r, radky)) << r.jmeno;
    }
    // The list order follows the order of the rows in `radky`.
    EXPECT_EQ(zahozene, (QStringList{"JeNactenCely", "ODVOZ_TEZ", "ZAL_P_DEZ", "ZAL_DRUH", "ChybaHSDlePhs"}));
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join("\n").toStdString();
}

TEST_F(StoredFields, ObjectFilesKeepAZeroInAFieldThatStartsElsewhere)
{
    lhp::ScopedRecordingUI ui;
    struct Pripad {
        int32_t podil, procento, rid;
    } pripady[] = {
        {0, 0, 0},       // a zero share, a zero felling percentage, record id 0
        {100, -1, -1},   // the start values
        {55, 12, 4711},
    };
    lhp::test::TempDir dir;
    // Each case reuses the same file name, so every save overwrites the previous case's file.
    for (const Pripad& p : pripady) {
        Owned<TEtaz> etaz(new TEtaz);
        etaz->FPODIL_ET = p.podil;
        etaz->FM_TEZ_PROC = p.procento;
        etaz->SetRId(p.rid);
        const QString soubor = dir.File("nuly.Kru");
        ASSERT_TRUE(etaz->UlozSeDoKruu(soubor, 0));
        Owned<TElement> nactena(NactiZKruu(soubor, true));
        auto* znovu = dynamic_cast<TEtaz*>(nactena.get());
        ASSERT_TRUE(znovu);
        EXPECT_EQ(znovu->FPODIL_ET, p.podil);
        EXPECT_EQ(znovu->FM_TEZ_PROC, p.procento);
        EXPECT_EQ(znovu->GetRId(), p.rid);
    }
}

TEST_F(StoredFields, TheStandTextJoinsItsLinesAndSplitsAtTheLineMark)
{
    Owned<TPorost> por(new TPorost);
    // With no lines, the joined text is empty.
    EXPECT_EQ(por->GetPropertyStringByName("POR_TEXT_Vse"), "");
    por->GetPOR_TEXT() = QStringList{" r1 ", "r2", "r3", "r4", "", "r6", "r7", "r8\t"};
    EXPECT_EQ(por->GetPropertyStringByName("POR_TEXT_Vse"), "r1 r2 r3@$&r4@$& r6@$&r7 r8");

    por->SetPropertyStringByName("POR_TEXT_Vse", "a b@$&c@$&@$& d ");
    // Splitting keeps inner and outer spaces and keeps an empty line between two marks.
    EXPECT_EQ(por->GetPOR_TEXT(), (QStringList{"a b", "c", "", " d "}));
    por->SetPropertyStringByName("POR_TEXT_Vse", "");
    // Setting an empty text leaves one empty line, which joins back to an empty text.
    EXPECT_EQ(por->GetPOR_TEXT(), QStringList{""});
    EXPECT_EQ(por->GetPropertyStringByName("POR_TEXT_Vse"), "");

    // Through an object file the lines come back as the join keeps them.
    lhp::ScopedRecordingUI ui;
    Owned<TPorostMoje> stand(new TPorostMoje);
    stand->GetPOR_TEXT() = QStringList{"l1", "l2", "l3", "l4", "l5", "l6", "l7"};
    EXPECT_EQ(stand->GetPropertyStringByName("POR_TEXT_Vse"), "l1 l2 l3@$&l4@$&l5 l6@$&l7");
    lhp::test::TempDir dir;
    const QString soubor = dir.File("porost.Kru");
    ASSERT_TRUE(stand->UlozSeDoKruu(soubor, 0));
    Owned<TElement> nacteny(NactiZKruu(soubor, true));
    auto* znovu = dynamic_cast<TPorost*>(nacteny.get());
    ASSERT_TRUE(znovu);
    // Only the joined form survives the file, so its four groups come back as four lines instead
    // of seven.
    EXPECT_EQ(znovu->GetPOR_TEXT(), (QStringList{"l1 l2 l3", "l4", "l5 l6", "l7"}));
    // Rejoining those four lines by the same grouping puts the first three into one group, giving
    // a different text than before saving.
    EXPECT_EQ(znovu->GetPropertyStringByName("POR_TEXT_Vse"), "l1 l2 l3 l4 l5 l6@$&l7");
}
