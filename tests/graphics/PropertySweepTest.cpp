// The property-text sweep over the registry with the geometry classes in it.
#include <gtest/gtest.h>

#include "tests/support/StateProbes.h"

#include "framework/PropertySweep.h"

TEST(PropertySweep, EveryPropertyOfEveryClassTakesAnyText)
{
    // Texts that make entities hold each other in a loop leave them alive:
    // a loop is let go, never freed twice.
    lhp::test::AllowStateChange(QStringLiteral("live entities"));
    for (const QString& text : lhp::SweepTexts(20261212, 30))
        EXPECT_NO_THROW(lhp::SweepPropertyTexts(text)) << text.toStdString();
}
