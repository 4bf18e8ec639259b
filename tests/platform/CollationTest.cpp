#include "platform/Collation.h"

#include <gtest/gtest.h>

namespace {

struct OrderCase {
    const char* a;
    const char* b;
    lhp::CzechCase mode;
    int expected;  // sign of CzechCompare(a, b)
};

TEST(CzechCollation, OrdersTextsAsCzechDoes)
{
    using lhp::CzechCase;
    const OrderCase cases[] = {
        {"a", "á", CzechCase::Ignore, -1},      // accents count after letters
        {"á", "b", CzechCase::Ignore, -1},      // "á" sorts with "a"
        {"c", "č", CzechCase::Ignore, -1},      // "č" is a letter of its own, after "c"
        {"čaj", "d", CzechCase::Ignore, -1},
        {"hrad", "chata", CzechCase::Ignore, -1},  // "ch" after "h"
        {"chata", "i", CzechCase::Ignore, -1},
        {"Ž", "z", CzechCase::Ignore, 1},
        {"Brno", "brno", CzechCase::Ignore, 0},  // letter case ignored
        {"brno", "Brno", CzechCase::CaseLast, -1},  // case decides only a tie
        {"Brno", "cesta", CzechCase::CaseLast, -1},
        {"", "a", CzechCase::Ignore, -1},
    };
    for (const OrderCase& c : cases) {
        const int r = lhp::CzechCompare(QString::fromUtf8(c.a), QString::fromUtf8(c.b), c.mode);
        EXPECT_EQ((r > 0) - (r < 0), c.expected) << c.a << " vs " << c.b;
    }
}

}  // namespace
