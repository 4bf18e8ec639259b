// The typed forest set: naming, the cursor, creation by key, bulk changes,
// aggregates, value searches, the search by halving, runs of equal values
// and the sorts.
#include <gtest/gtest.h>

#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/ForestSamples.h"

namespace {

// A set "ODD" with rows keyed and valued from a list of codes.
Owned<TRadekTestMN> SadaKodu(std::initializer_list<int32_t> kody)
{
    // Keys run 1, 2, 3 by position, while KOD takes each code and TEXT its decimal text. The
    // string searches can therefore be checked against the number searches, and the sorts through
    // the keys.
    Owned<TRadekTestMN> m(new TRadekTestMN);
    int i = 0;
    for (int32_t k : kody)
        PridejRadek(m.get(), QString::number(++i), k, QString::number(k));
    return m;
}

// Names in set order with the prefix included, so a test sees the order a sort left.
QStringList Klice(TLesniMnozina* m)
{
    QStringList keys;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        keys << m->Get(i)->GetName();
    return keys;
}

// TEXT read by name through the property system, in set order.
QStringList Texty(TLesniMnozina* m)
{
    QStringList t;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        t << m->Get(i)->GetPropertyStringByName("TEXT");
    return t;
}

}  // namespace

TEST(ForestSet, NamesElementsByPrefixAndKey)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = {
        {"12", "ODD 12"},
        {"ODD 13", "ODD 13"},
        {"ODDx", "ODDx"},        // only the first length(prefix) characters are compared
        {"odd 14", "ODD odd 14"}, // exactly
    };
    // Each add must leave the cursor on the new row; only a name that already begins with the
    // prefix, compared case-sensitively, is kept as given.
    for (const Case& c : cases) {
        TRadekTest* r = PridejRadek(m.get(), c.name);
        EXPECT_EQ(r->GetName(), c.expected);
        EXPECT_EQ(m->GetAktualniPrvek(), r);
    }
    // The current name is the key without the prefix: "ODD odd 14" reads back as "odd 14".
    EXPECT_EQ(m->GetJmenoAktualnihoPrvku(), "odd 14");
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "odd 14");  // the added element's key
    EXPECT_EQ(m->GetPocetPrvku(), 4);
    // The lookup takes the bare key "12" although the stored name is "ODD 12".
    EXPECT_EQ(m->prvekDleJmena("12"), m->Get(0));
}

TEST(ForestSet, RefusesElementsOfAnotherClass)
{
    lhp::ScopedRecordingUI ui;
    Owned<TRadekTestMN> m(new TRadekTestMN);
    m->SetName("Oddeleni");
    Owned<TLHC> cizi(new TLHC);
    cizi->SetName("X");
    // The set was built for TRadekTest rows, so a TLHC is only reported, with the element's and
    // the set's names, and is not added.
    m->AddElement(cizi.get());
    EXPECT_EQ(m->GetCount(), 0);
    EXPECT_EQ(m->GetAktualniPrvek(), nullptr);
    EXPECT_EQ(ui->Messages(), QStringList{"Prvek \"X\" neni typem pro mnozinu \"Oddeleni\""});
}

TEST(ForestSet, CreatesElementsByKey)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    // Writing the NovyPrvek property by name creates a row with that key.
    m->SetPropertyStringByName("NovyPrvek", "5");
    TElement* pet = m->GetAktualniPrvek();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetName(), "ODD 5");

    // An existing key creates nothing and leaves no current element.
    m->SetNovyPrvek("5");
    EXPECT_EQ(m->GetCount(), 1);
    EXPECT_EQ(m->GetAktualniPrvek(), nullptr);
    // The refused key is still recorded as the old name.
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "5");

    // An existing key only moves the cursor; an unknown one creates a row.
    m->SetNovyNeboAktualniPrvek("5");
    EXPECT_EQ(m->GetAktualniPrvek(), pet);
    m->SetNovyNeboAktualniPrvek("6");
    EXPECT_EQ(m->GetCount(), 2);
    EXPECT_EQ(m->GetJmenoAktualnihoPrvku(), "6");

    // Always creates, even for a key that exists.
    m->SetNovyPrvekVzdy("5");
    EXPECT_EQ(m->GetCount(), 3);
    EXPECT_EQ(m->Get(2)->GetName(), "ODD 5");
    // Two rows are now named "ODD 5"; the lookup by key stops at the first.
    m->SetJmenoAktualnihoPrvku("5");
    EXPECT_EQ(m->GetAktualniPrvek(), pet);  // the first match
}

// Whichever writer makes the element, the cursor ends on it and the key left
// behind is its own, not the previous cursor's.
TEST(ForestSet, MadeElementLeavesItsOwnKeyBehind)
{
    struct Case {
        const char* writer;
        const char* key;
    } cases[] = {{"NovyPrvek", "7"}, {"NovyPrvekVzdy", "8"}, {"NovyNeboAktualniPrvek", "9"}, {"NovyPrvekVzdy", "7"}};
    Owned<TRadekTestMN> m(new TRadekTestMN);
    PridejRadek(m.get(), "1");
    int32_t pocet = 1;
    for (const Case& c : cases) {
        // The cursor is put back on row "1" each round, so each expected old name proves it is the
        // new row's key. The last case repeats key 7, which only NovyPrvekVzdy accepts.
        m->SetAktualniPrvek(m->Get(0));
        m->SetPropertyStringByName(c.writer, c.key);
        ASSERT_EQ(m->GetCount(), ++pocet) << c.writer;
        EXPECT_EQ(m->GetAktualniPrvek(), m->Get(pocet - 1)) << c.writer;
        EXPECT_EQ(m->GetAktualniPrvek()->GetName(), QStringLiteral("ODD ") + c.key) << c.writer;
        EXPECT_EQ(m->GetJmenoStarehoPrvku(), c.key) << c.writer;
    }
}

// The old name is the key of the element the cursor left, as it was named
// then; "PrvekNeni" when the cursor was on no member; a name written to it
// reads back as written.
TEST(ForestSet, TheOldNameIsTheKeyTheCursorLeft)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    TRadekTest* jedna = PridejRadek(m.get(), "1");
    TRadekTest* dva = PridejRadek(m.get(), "2");
    TRadekTest* tri = PridejRadek(m.get(), "3");

    m->SetAktualniPrvek(jedna);
    m->SetAktualniPrvek(dva);
    jedna->SetName("ODD 9");  // renamed after the cursor left it
    // The old name was taken when the cursor moved, so the later rename does not show; it is the
    // bare key "1".
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "1");
    EXPECT_EQ(m->GetPropertyStringByName("JmenoStarehoPrvku"), "1");

    m->SetAktualniPrvek(nullptr);
    m->SetAktualniPrvek(dva);
    // Leaving a null cursor records no key.
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "PrvekNeni");

    m->SetAktualniPrvek(tri);
    m->FreeElementIndex(2);  // the element under the cursor goes
    m->SetAktualniPrvek(dva);
    // Freeing the row under the cursor leaves nothing to name when the cursor moves again.
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "PrvekNeni");

    m->SetPropertyStringByName("JmenoStarehoPrvku", "ODD 5");
    // A name written by property is kept as given, prefix and all, until the next move replaces it
    // with the bare key of dva.
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "ODD 5");
    m->SetAktualniPrvek(jedna);
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "2");
}

TEST(ForestSet, KeepsOnlyOneElementWhenAsked)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    m->SetPropertyStringByName("NechavatJenJedenPrvek", "True");
    PridejRadek(m.get(), "1");
    TRadekTest* druhy = PridejRadek(m.get(), "2");
    // Each add replaces the single row, so the first row is gone and the second row's key is the
    // old name.
    ASSERT_EQ(m->GetCount(), 1);
    EXPECT_EQ(m->Get(0), druhy);
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "2");

    // Adding the one element again keeps it, once.
    m->AddElement(druhy);
    ASSERT_EQ(m->GetCount(), 1);
    EXPECT_EQ(m->Get(0), druhy);
    EXPECT_EQ(m->GetAktualniPrvek(), druhy);
    EXPECT_EQ(druhy->GetName(), "ODD 2");
}

TEST(ForestSet, CursorReadersOnEmptyAndFilledSets)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    EXPECT_EQ(m->GetAktualniPrvekKdyzJe(), nullptr);
    // On an empty set the position reads 0, while the name reads "PrvekNeni".
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), 0);
    EXPECT_EQ(m->GetJmenoAktualnihoPrvku(), "PrvekNeni");
    // With no current row, this reader creates one named "ODD Vzdy" and adds it.
    TElement* vzdy = m->GetAktualniPrvekVzdy();
    ASSERT_NE(vzdy, nullptr);
    EXPECT_EQ(vzdy->GetName(), "ODD Vzdy");

    PridejRadek(m.get(), "2");
    PridejRadek(m.get(), "3");
    // The set now holds "Vzdy", "2" and "3". With the cursor field cleared, the N reader answers
    // the first row and KdyzJe the last.
    m->NastavPoleAktualniho(nullptr);
    EXPECT_EQ(m->GetAktualniPrvekVzdyN(), m->Get(0));
    m->NastavPoleAktualniho(nullptr);
    EXPECT_EQ(m->GetAktualniPrvekKdyzJe(), m->Get(2));

    // A cursor that is no member reads -1 and moves on to the first element.
    Owned<TRadekTest> cizi(new TRadekTest);
    m->SetAktualniPrvek(cizi.get());
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), -1);
    EXPECT_EQ(m->GetJmenoAktualnihoPrvku(), "PrvekNeni");
    EXPECT_FALSE(m->AktualniPrvekJeVMnozine());
    // From a non-member cursor, Inc goes to 0 and Dec stays at 0. Three Incs stop at the last
    // position, 2, so the old name is "2", the key at position 1.
    m->IncAktualniPrvek();
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), 0);
    m->DecAktualniPrvek();
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), 0);
    m->IncAktualniPrvek();
    m->IncAktualniPrvek();
    m->IncAktualniPrvek();
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), 2);
    EXPECT_EQ(m->GetJmenoStarehoPrvku(), "2");

    // The empty row is created once and is no member.
    TElement* prazdny = m->GetPrazdny();
    // A second call returns the same row.
    EXPECT_EQ(m->GetPrazdny(), prazdny);
    EXPECT_FALSE(m->PrvekJeVMnozine(prazdny));
}

TEST(ForestSet, CursorNeverDanglesWhenItsElementIsFreed)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    PridejRadek(m.get(), "1");
    TRadekTest* druhy = PridejRadek(m.get(), "2");
    // Freeing the current row clears the cursor instead of leaving a pointer to freed memory.
    m->FreeElement(druhy);
    EXPECT_EQ(m->GetAktualniPrvek(), nullptr);
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), -1);
    EXPECT_EQ(m->GetJmenoAktualnihoPrvku(), "PrvekNeni");
    // New elements may take the freed memory; the cursor still is gone.
    for (int i = 0; i < 4; ++i)
        m->SetNovyPrvek(QString::number(10 + i));
    // Even with the cursor set straight into the field, freeing that row makes it read -1, and Inc
    // then starts from 0.
    m->NastavPoleAktualniho(m->Get(1));
    m->FreeElement(m->Get(1));
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), -1);
    m->IncAktualniPrvek();
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), 0);

    // An element that only leaves the set (to a twin set) stays the cursor.
    Owned<TRadekTestMN> dvojce(new TRadekTestMN);
    TElement* e = m->Get(0);
    // Once dvojce also owns e and m removes it, the cursor can still point at e; it reads as
    // position -1.
    dvojce->AddElement(e);
    m->RemoveElement(e);
    m->NastavPoleAktualniho(e);
    EXPECT_EQ(m->GetAktualniPrvek(), e);
    EXPECT_EQ(m->GetPoradiAktualnihoPrvku(), -1);
}

TEST(ForestSet, FillsValuesAndSpreadsSeparatedTexts)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    // Each part of "1/2/3" becomes one row, named with the prefix.
    m->SetStringNasobnychPrvku("1/2/3", "/");
    EXPECT_EQ(Klice(m.get()), (QStringList{"ODD 1", "ODD 2", "ODD 3"}));
    // The empty middle part clears that row's TEXT.
    m->SetStringNasobnychHodnot("TEXT", "a;;b", ";");
    EXPECT_EQ(Texty(m.get()), (QStringList{"a", "", "b"}));
    m->SetStringNasobnychHodnot("TEXT", "x;", ";");
    EXPECT_EQ(Texty(m.get()), (QStringList{"x", "", "b"}));  // elements beyond the parts keep theirs
    m->SetStringNasobnychHodnot("TEXT", "a,b", "");          // no separator: one part
    EXPECT_EQ(Texty(m.get()), (QStringList{"a,b", "", "b"}));
    // Every row gets KOD 4, so the sum over three rows is 12.
    m->VyplnHromadneHodnotu("KOD", "4");
    EXPECT_EQ(m->Suma("KOD"), 12);

    Owned<TRadekTestMN> druha(new TRadekTestMN);
    // The rows are shared, not copied: each gains a second owner, and detaching drops only that
    // ownership.
    druha->pripojLesniMnozinu(m.get());
    EXPECT_EQ(druha->GetCount(), 3);
    EXPECT_EQ(m->Get(0)->GetOwnersCount(), 2);
    druha->OdpojVsechnyPrvkyVMnozine();
    EXPECT_EQ(m->Get(0)->GetOwnersCount(), 1);
    // Deleting all rows clears the cursor with them.
    m->SmazVsechnyPrvkyVMnozine();
    EXPECT_EQ(m->GetCount(), 0);
    EXPECT_EQ(m->GetAktualniPrvek(), nullptr);
}

TEST(ForestSet, Aggregates)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    PridejRadek(m.get(), "1", 3, "a", 1.25);
    PridejRadek(m.get(), "2", 7, " ", 2.5);
    PridejRadek(m.get(), "3", 7, "c", -1);
    static_cast<TRadekTest*>(m->Get(1))->FSelekt = false;
    EXPECT_EQ(m->SelektPocet(), 2);
    // Suma counts every row regardless of FSelekt: 1.25 + 2.5 - 1 = 2.75. An unknown property sums
    // to 0.
    EXPECT_DOUBLE_EQ(m->Suma("CISLO"), 2.75);
    EXPECT_EQ(m->Suma("NIC"), 0);
    EXPECT_EQ(m->MaxPrvek("KOD"), m->Get(1));  // the first of equal maxima
    // The middle row, blank and unselected, is left out of the join.
    EXPECT_EQ(m->ZaSebouStr("TEXT", ", "), "a, c");
    // Each CISLO gets one decimal and a decimal comma: 1.25 as "1,3" and -1 as "-1,0".
    EXPECT_EQ(m->ZaSebouStrFlo("CISLO", "|", 15, 1), "1,3|2,5|-1,0");
    // " 7" matches KOD 7 despite the space. Of the two rows with 7, the last one's TEXT "c" is
    // answered; a missing code gives "*", and an empty set "*0".
    EXPECT_EQ(m->jakoPodleCiselniku("KOD", " 7", "TEXT"), "c");
    EXPECT_EQ(m->jakoPodleCiselniku("KOD", "8", "TEXT"), "*");
    Owned<TRadekTestMN> prazdna(new TRadekTestMN);
    EXPECT_EQ(prazdna->jakoPodleCiselniku("KOD", "8", "TEXT"), "*0");
    EXPECT_EQ(prazdna->MaxPrvek("KOD"), nullptr);

    m->Get(0)->SetPropertyStringByName("TEXT", "x");
    // A TEXT that is no number makes Suma throw instead of skipping the row.
    EXPECT_THROW(m->Suma("TEXT"), EConvertError);
}

TEST(ForestSet, ValueSearches)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    PridejRadek(m.get(), "1", 0, "ab");
    PridejRadek(m.get(), "2", 0, " AB ");
    PridejRadek(m.get(), "3", 0, "cd");
    // Matching ignores case and outer spaces, so "ab" and " AB " both match "aB".
    m->SetAktualniPrvek(m->Get(2));
    EXPECT_EQ(m->PrvekPodleHodnotyProperty("TEXT", "aB"), m->Get(1));  // the last match
    EXPECT_EQ(m->PrvekPodleHodnotyPropertyOdZadu("TEXT", "aB"), m->Get(0));
    EXPECT_EQ(m->GetAktualniPrvek(), m->Get(2));  // not moved
    m->SetAktualniPrvek(m->Get(0));
    EXPECT_EQ(m->PrvekPodleHodnotyProperty("TEXT", "ab"), m->Get(0));  // the cursor first
    EXPECT_EQ(m->PocetPrvkuPodleHodnotyProperty("TEXT", "AB"), 2);
    // The searched value is trimmed too.
    EXPECT_TRUE(m->HodnotaPropertyExistuje("TEXT", "cd "));
    EXPECT_FALSE(m->HodnotaPropertyExistuje("TEXT", "c"));

    {
        lhp::ScopedRecordingUI ui;
        m->SetAktualniPrvek(m->Get(2));
        // Each comparison is logged upper-cased and trimmed, one message per row, and the answer
        // is still the last match.
        EXPECT_EQ(m->PrvekPodleHodnotyPropertyKontrolneVypisuj("TEXT", "ab"), m->Get(1));
        EXPECT_EQ(ui->Messages(), (QStringList{"AB=AB", "AB=AB", "CD<>AB"}));
    }

    Owned<TRadekTestMN> rr(new TRadekTestMN);
    // The matches join rr as shared members, so rr is detached afterwards to leave them to m.
    m->VsechnyPrvkyPodlePropertyString("TEXT", "ab", rr.get());
    EXPECT_EQ(rr->GetCount(), 2);
    rr->OdpojVsechnyPrvkyVMnozine();

    // The search starts after the given row, or at the start for nullptr; an empty substring finds
    // nothing.
    EXPECT_EQ(m->NajdiSubstrVProperte("TEXT", "b", nullptr), m->Get(0));
    EXPECT_EQ(m->NajdiSubstrVProperte("TEXT", "b", m->Get(0)), m->Get(1));
    EXPECT_EQ(m->NajdiSubstrVProperte("TEXT", "b", m->Get(1)), nullptr);
    EXPECT_EQ(m->NajdiSubstrVProperte("TEXT", "", nullptr), nullptr);
    // A row must hold both substrings, case ignored: only row 3 has "d" in TEXT and "3" in its
    // name.
    EXPECT_EQ(m->NajdiSubstrVPropertach("TEXT", "D", "Name", "3", nullptr), m->Get(2));
    EXPECT_EQ(m->NajdiSubstrVPropertach("TEXT", "A", "Name", "3", nullptr), nullptr);
}

TEST(ForestSet, SearchByHalvingInASortedSet)
{
    auto m = SadaKodu({2, 4, 6});
    struct Case {
        int32_t value;
        int32_t index;
    } cases[] = {{5, 1}, {1, 0}, {7, 2}, {2, 0}, {6, 2}, {4, 1}};
    // A value between two rows gives the lower index (5 gives 1), a value below the first gives 0,
    // and one past the last gives 2; an exact value gives its own index.
    for (const Case& c : cases) {
        EXPECT_EQ(m->GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt("KOD", c.value), c.index)
            << c.value;
        EXPECT_EQ(m->GetNejblizsiPoradiIPodleSetridenePropertyString("TEXT", QString::number(c.value)),
                  c.index)
            << c.value;
    }
    EXPECT_EQ(m->GetNejblizsiPrvekPodleSetridenePropertyLongInt("KOD", 5), m->Get(1));
    EXPECT_EQ(m->GetNejblizsiPrvekPodleSetridenePropertyString("TEXT", "5"), m->Get(1));

    // An empty set answers -1, or nullptr for the element readers.
    auto prazdna = SadaKodu({});
    EXPECT_EQ(prazdna->GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt("KOD", 5), -1);
    EXPECT_EQ(prazdna->GetNejblizsiPoradiIPodleSetridenePropertyString("TEXT", "5"), -1);
    EXPECT_EQ(prazdna->GetIndexNejblizsihoPrvkuPodleSetridenePropertyString("TEXT", "5"), -1);
    EXPECT_EQ(prazdna->GetNejblizsiPrvekPodleSetridenePropertyLongInt("KOD", 5), nullptr);

    // Raw texts, with the cursor as a shortcut; accent-free keys elsewhere.
    Owned<TRadekTestMN> t(new TRadekTestMN);
    for (const char* s : {"Ca", "Cz", "Da"})
        PridejRadek(t.get(), s, 0, s);
    // Accent-free, "Čb" reads as "Cb" and falls between "Ca" and "Cz", giving 0.
    EXPECT_EQ(t->GetNejblizsiPoradiIPodleSetridenePropertyString("TEXT", "Čb"), 0);
    // Compared raw, "Č" comes after "D", so the answer is the last index, 2.
    EXPECT_EQ(t->GetIndexNejblizsihoPrvkuPodleSetridenePropertyString("TEXT", "Čb"), 2);
    t->SetAktualniPrvek(t->Get(0));
    EXPECT_EQ(t->GetIndexNejblizsihoPrvkuPodleSetridenePropertyString("TEXT", "Ca"), 0);
}

TEST(ForestSet, FirstIndexAndCountOfEqualValues)
{
    auto m = SadaKodu({1, 3, 3, 3, 8});
    struct Case {
        int32_t value;
        int32_t index;
        int32_t count;
    } cases[] = {{3, 1, 3}, {5, 4, 0}, {9, 5, 0}, {0, 0, 0}, {1, 0, 1}, {8, 4, 1}};
    for (const Case& c : cases) {
        int32_t index = -7, count = -7;
        // index is where the run of equal codes starts, or where the value would go; count is the
        // run's length. So 3 starts at 1 with three rows, 5 would go at 4, and 9 goes past the end
        // at 5.
        m->PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyLongInt("KOD", c.value, index, count);
        EXPECT_EQ(index, c.index) << c.value;
        EXPECT_EQ(count, c.count) << c.value;
        // The string twin over one-digit texts gives the same.
        m->PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyString("TEXT", QString::number(c.value),
                                                                    index, count);
        EXPECT_EQ(index, c.index) << c.value;
        EXPECT_EQ(count, c.count) << c.value;
    }
    int32_t index = -7, count = -7;
    auto prazdna = SadaKodu({});
    prazdna->PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyLongInt("KOD", 1, index, count);
    // An empty set gives 0 and 0, not the -1 of the nearest-element search.
    EXPECT_EQ(index, 0);
    EXPECT_EQ(count, 0);
}

TEST(ForestSet, AllElementsOfAValueAndPrecedingIndexes)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    // Keys are the count before each add, 0 to 4; TEXT "b " differs from "b" only by a trailing
    // space.
    for (const char* s : {"a", "b", "b ", "b", "c"})
        PridejRadek(m.get(), QString::number(m->GetCount()), 0, s);
    Owned<TRadekTestMN> rr(new TRadekTestMN);
    m->VsechnyPrvkyPodleSetridenePropertyString("TEXT", "b", rr.get());
    // The run for "b" holds three rows, "b " among them.
    EXPECT_EQ(rr->GetCount(), 3);
    rr->OdpojVsechnyPrvkyVMnozine();
    m->VsechnyPrvkyPodleSetridenePropertyString("TEXT", "bb", rr.get());
    EXPECT_EQ(rr->GetCount(), 0);

    EXPECT_TRUE(m->ExistujePredchazejiciIndexHledaneHodnoty("TEXT", "b", 2));
    // From index 2 an earlier "b" exists at 1; from 1 none does, since "a" lies before it.
    EXPECT_FALSE(m->ExistujePredchazejiciIndexHledaneHodnoty("TEXT", "b", 1));
    struct Case {
        const char* value;
        int32_t index;
        int32_t result;
    } cases[] = {{"b", 4, 3}, {"b", 2, 1}, {"c", 1, 4}, {"x", 3, 0}, {"a", -2, -2}};
    // Worked cases: "b" from 4 gives 3 and from 2 gives 1, "c" from 1 gives 4, the missing "x"
    // gives 0, and the index -2 comes back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(m->GetNejblizsiPredchazejiciIndexHledaneHodnoty("TEXT", c.value, c.index), c.result)
            << c.value << " " << c.index;
}

TEST(ForestSet, SortsByTextWithAccentFreeKeys)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    for (const char* s : {"D", "Čb", "Ca", "Cc", "B"})
        PridejRadek(m.get(), s, 0, s);
    // Accent-free keys put "Čb" between "Ca" and "Cc". Rows are re-added in the new order, which
    // leaves the cursor on the last one.
    m->setridPodlePropertyString("TEXT", true);
    EXPECT_EQ(Texty(m.get()), (QStringList{"B", "Ca", "Čb", "Cc", "D"}));
    EXPECT_EQ(m->GetAktualniPrvek(), m->Get(4));  // the last element re-added
    // Where the search answers 0 the element is compared with the first one
    // by its raw text, so "Čb" goes after "Cc" here, still among the C keys.
    m->setridPodlePropertyString("TEXT", false);
    EXPECT_EQ(Texty(m.get()), (QStringList{"D", "Čb", "Cc", "Ca", "B"}));
    EXPECT_EQ(m->GetAktualniPrvek(), m->Get(4));
    // Despite the re-adding, each row ends with one owner, not two.
    for (int32_t i = 0; i < m->GetCount(); ++i)
        EXPECT_EQ(m->Get(i)->GetOwnersCount(), 1);

    // Equal keys change places in an ascending sort.
    Owned<TRadekTestMN> eq(new TRadekTestMN);
    PridejRadek(eq.get(), "prvni", 0, "x");
    PridejRadek(eq.get(), "druhy", 0, "x");
    eq->setridPodlePropertyString("TEXT", true);
    EXPECT_EQ(Klice(eq.get()), (QStringList{"ODD druhy", "ODD prvni"}));
    // The Puvodni sort swaps the equal rows again, back to prvni before druhy.
    eq->setridPodlePropertyStringPuvodni("TEXT", true);
    EXPECT_EQ(Klice(eq.get()), (QStringList{"ODD prvni", "ODD druhy"}));
}

TEST(ForestSet, SortsByNumber)
{
    auto m = SadaKodu({5, 1, 5, 3});
    m->setridPodlePropertyLongInt("KOD", true);
    // Ascending gives 1, 3, 5, 5 with the two 5s swapped: key 3 comes before key 1.
    EXPECT_EQ(Klice(m.get()), (QStringList{"ODD 2", "ODD 4", "ODD 3", "ODD 1"}));
    m->setridPodlePropertyLongInt("KOD", false);
    EXPECT_EQ(Texty(m.get()), (QStringList{"5", "5", "3", "1"}));

    auto p = SadaKodu({5, 1, 5, 3});
    p->setridPodlePropertyLongIntPuvodni("KOD", true);
    EXPECT_EQ(Klice(p.get()), (QStringList{"ODD 2", "ODD 4", "ODD 3", "ODD 1"}));
    p->setridPodlePropertyLongIntPuvodni("KOD", false);
    // Descending from the ascending order reverses it fully, so key 3 leads and the cursor ends on
    // the last row.
    EXPECT_EQ(Klice(p.get()), (QStringList{"ODD 3", "ODD 1", "ODD 4", "ODD 2"}));
    EXPECT_EQ(p->GetAktualniPrvek(), p->Get(3));
}

TEST(ForestSet, SortByAMissingPropertyIsReportedAndLeavesTheSet)
{
    lhp::ScopedRecordingUI ui;
    auto m = SadaKodu({2, 1});
    m->SetName("MN");
    m->setridPodlePropertyString("NIC", true);
    m->setridPodlePropertyLongIntPuvodni("NIC", true);
    // Both sorts report the missing property with the set's name and leave the order unchanged.
    EXPECT_EQ(Texty(m.get()), (QStringList{"2", "1"}));
    EXPECT_EQ(ui->Messages(), (QStringList{"V prvcích množiny MN není properta \"NIC\"",
                                           "V prvcích množiny MN není properta \"NIC\""}));
    auto prazdna = SadaKodu({});
    prazdna->setridPodlePropertyString("NIC", true);
    // An empty set has no row to check, so no third message appears.
    EXPECT_EQ(ui->Messages().size(), 2);
}

TEST(ForestSet, SetsOrCreatesTheCurrentElementByAPropertyValue)
{
    auto m = SadaKodu({1, 3});
    m->nastavNeboVytvorAktualDleProperty("TEXT", "3");
    EXPECT_EQ(m->GetAktualniPrvek(), m->Get(1));
    // No row has TEXT "2", so a new row is appended and made current.
    m->nastavNeboVytvorAktualDleProperty("TEXT", "2");
    EXPECT_EQ(m->GetCount(), 3);
    EXPECT_EQ(m->GetAktualniPrvek(), m->Get(2));
    EXPECT_EQ(m->GetAktualniPrvek()->GetPropertyStringByName("TEXT"), "");  // left to the caller
}
