// The guard through which code switches the bark switch for a while.
#include "forest_base/ELesObec.h"
#include "tests/model/ModelTest.h"

#include <stdexcept>

namespace {
using BarkGuard = ModelTest;
}

// Runs all four pairings of the value held before the guard and the value the guard sets, and
// leaves the guard's scope both normally and by an exception.
TEST_F(BarkGuard, RestoresTheSwitchOnEveryExit)
{
    for (bool pred : {false, true}) {
        for (bool behem : {false, true}) {
            PocitatOdkorneneZasoby = pred;
            {
                TStrazOdkorneni straz(behem);
                EXPECT_EQ(PocitatOdkorneneZasoby, behem);
            }
            EXPECT_EQ(PocitatOdkorneneZasoby, pred);

            // The guard's destructor must also put back the earlier value while an exception
            // unwinds the stack, not only at a normal end of scope.
            EXPECT_THROW(
                {
                    TStrazOdkorneni straz(behem);
                    throw std::runtime_error("chyba");
                },
                std::runtime_error);
            EXPECT_EQ(PocitatOdkorneneZasoby, pred);
        }
    }
}

TEST_F(BarkGuard, NestedGuardsEachRestoreTheirOwnState)
{
    PocitatOdkorneneZasoby = true;
    {
        TStrazOdkorneni vnejsi(false);
        {
            TStrazOdkorneni vnitrni(true);
            EXPECT_TRUE(PocitatOdkorneneZasoby);
            // The innermost guard is left by an exception that is caught inside the middle scope,
            // so only its own change is undone and the middle guard's value shows again.
            try {
                TStrazOdkorneni nejvnitrnejsi(false);
                EXPECT_FALSE(PocitatOdkorneneZasoby);
                throw std::runtime_error("chyba");
            } catch (const std::runtime_error&) {
            }
            EXPECT_TRUE(PocitatOdkorneneZasoby);
        }
        EXPECT_FALSE(PocitatOdkorneneZasoby);
    }
    EXPECT_TRUE(PocitatOdkorneneZasoby);
}

TEST_F(BarkGuard, TheYieldTableWalkRestoresTheSwitchWhenItFails)
{
    // Static so that the capture-less callback can record into it.
    static bool behem;
    SetTabulkovaZasobaDreviny([](TObecnyLesniPrvek*) -> bool {
        behem = PocitatOdkorneneZasoby;
        throw std::runtime_error("chyba");
    });
    Owned<TObecnyLesniPrvek> prvek(new TObecnyLesniPrvek);
    PocitatOdkorneneZasoby = true;
    EXPECT_THROW(prvek->VypoctiVsechnyTabulkoveZasoby(), std::runtime_error);
    // Puts the standard callback back so that later tests walk the yield table with it.
    SetTabulkovaZasobaDreviny(&UlozTabulkovouZasobuDreviny);
    // The walk had turned the switch off around the callback, and it is back on although the
    // callback threw.
    EXPECT_FALSE(behem);
    EXPECT_TRUE(PocitatOdkorneneZasoby);
}
