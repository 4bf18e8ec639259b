// Dotted paths through properties and entity searches.
#include <gtest/gtest.h>

#include "tests/framework/SampleClasses.h"

#include <functional>

namespace {

// A holder whose Odkaz refers to an entity with two named elements.
struct PathFixture : ::testing::Test {
    // The fixture owns both objects; holder reaches set only through FOdkaz, which SetUp points at
    // it.
    Owned<TVzorek> holder{new TVzorek};
    Owned<TOwnerEntity> set{new TOwnerEntity};
    TStringEntity* porost = nullptr;

    void SetUp() override
    {
        // A named string entity inside holder, so a search from holder can find it by name or by
        // class.
        porost = new TStringEntity;
        porost->SetName("Porost 1");
        porost->FValue = "abc";
        holder->AddElement(porost);
        // One named element and one unnamed element, so Odkaz.Count is 2 and the unnamed element
        // is listed under its class name.
        auto* other = new TNameElement;
        other->SetName("Druhy");
        set->AddElement(other);
        set->AddElement(new TNameElement);
        holder->FOdkaz = set.get();
    }

    // Runs a walk and returns the text of the Exception it throws, or "no error" when it throws
    // none.
    QString ErrorOf(const std::function<void()>& walk)
    {
        try {
            walk();
        } catch (const Exception& e) {
            return e.Message;
        }
        return "no error";
    }
};

}  // namespace

TEST_F(PathFixture, WalksThroughSearchesAndProperties)
{
    EXPECT_EQ(holder->ExecuteCommandLine("FindElementByName(Porost 1).Name"), "Porost 1");
    // Search verbs ignore letter case; the argument is trimmed and matched without regard to case.
    EXPECT_EQ(holder->ExecuteCommandLine("findelementbyname( porost 1 ).Value"), "abc");
    EXPECT_EQ(holder->ExecuteCommandLine("FindElementByClass(TStringEntity).Value"), "abc");
    // Odkaz leads to set, so this is the count of set's elements.
    EXPECT_EQ(holder->ExecuteCommandLine("Odkaz.Count"), "2");
    EXPECT_EQ(holder->ExecuteCommandLine("Odkaz.FindElementByName(Druhy).Name"), "Druhy");
    EXPECT_EQ(holder->ExecuteCommandLine("Cele"), "0");
    // ELEMENT steps into each element of the entity and gives one value per element; the unnamed
    // element's Name reads as its class name.
    EXPECT_EQ(holder->ExecuteCommandLineToList("Odkaz.ELEMENT.Name"), (QStringList{"Druhy", "TNameElement"}));
    // A path without ELEMENT still gives a list, with one item.
    EXPECT_EQ(holder->ExecuteCommandLineToList("Odkaz.Count"), QStringList{"2"});
    EXPECT_EQ(holder->ExecuteCommandLineToElement("Odkaz"), set.get());
    EXPECT_EQ(holder->ExecuteCommandLineToElement("FindElementByName(Porost 1)"), porost);
    // Here a failed search gives nullptr; in ExecuteCommandLine the same search throws, as the
    // next test shows.
    EXPECT_EQ(holder->ExecuteCommandLineToElement("FindElementByName(Neni)"), nullptr);
    EXPECT_EQ(holder->ExecuteCommandLineToElement("Odkaz.FindElementByName(Druhy)")->GetName(), "Druhy");
    // An unknown search verb gives none.
    EXPECT_EQ(holder->ExecuteCommandLineToElement("Najdi(Porost 1)"), nullptr);
}

TEST_F(PathFixture, FailuresCarryTheirTextsAndPositions)
{
    // An element that is not an entity, to show that a search needs an entity to search in.
    Owned<TNameElement> plain(new TNameElement);
    // Each path with the exact message it must throw.
    const std::vector<std::pair<QString, QString>> textCases = {
        {"FindElementByName(Porost 1)", "Chyba syntaxe. .. na pozici 27 očekávám \".\""},
        {"FindElementByName(Porost 1)x", "Chyba syntaxe. .. na pozici 27 očekávám \".\""},
        {"FindElementByName(a.Name", "Chyba syntaxe. .. na pozici 20 očekávám \")\""},
        {"FindElementByName(Neni).Name", "Chyba ... nenalezl jsem objekt Neni"},
        {"Odkaz.Odkaz.Name", "Chyba ... nenalezl jsem objekt "},
        {"Cele.Name", "Chyba ... nenalezl jsem objekt "},
        {"Odkaz.FindElementByName(Druhy).X(a).Name",
         "Objekt na pozici 32 není Entita ... nelze prohledávat"},
    };
    for (const auto& [path, message] : textCases)
        EXPECT_EQ(ErrorOf([&] { holder->ExecuteCommandLine(path); }), message) << path.toStdString();

    // Position 1 is where X stands. In the longer path above, X is likewise the 32nd character.
    EXPECT_EQ(ErrorOf([&] { plain->ExecuteCommandLine("X(a).Name"); }),
              "Objekt na pozici 1 není Entita ... nelze prohledávat");
    // ELEMENT needs an entity before it, and Druhy is only a named element.
    EXPECT_EQ(ErrorOf([&] { holder->ExecuteCommandLineToList("Odkaz.FindElementByName(Druhy).ELEMENT.Name"); }),
              "Poslední objekt není Entita - nelze vytvořit seznam !");
    EXPECT_EQ(ErrorOf([&] { holder->ExecuteCommandLineToList("ELEMENT.Name.Value"); }),
              "Chybné zakončení příkazu: .");
    // ToList, too, needs a property after a search.
    EXPECT_EQ(ErrorOf([&] { holder->ExecuteCommandLineToList("FindElementByName(Porost 1)"); }),
              "Chyba syntaxe. .. na pozici 27 očekávám \".\"");
    // An unknown class name in FindElementByClass throws EClassNotFound.
    EXPECT_THROW(holder->ExecuteCommandLine("FindElementByClass(TNeni).Name"), EClassNotFound);
}
