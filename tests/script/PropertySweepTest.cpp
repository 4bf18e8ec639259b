// The property-text sweep over the registry with the expression classes in it.
#include <gtest/gtest.h>

#include "framework/PropertySweep.h"

TEST(PropertySweep, EveryPropertyOfEveryClassTakesAnyText)
{
    for (const QString& text : lhp::SweepTexts(20261212, 30))
        EXPECT_NO_THROW(lhp::SweepPropertyTexts(text)) << text.toStdString();
}
