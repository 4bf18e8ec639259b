// Czech collation through ICU's collator for "cs_CZ".
#include "platform/Collation.h"

#include <unicode/ucol.h>

namespace lhp {

namespace {

// One collator per strength, opened once; ucol_strcoll does not change the
// collator, so threads may share it.
UCollator* OpenCollator(UCollationStrength strength)
{
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("cs_CZ", &status);
    if (U_FAILURE(status) || !c) {
        status = U_ZERO_ERROR;
        c = ucol_open("", &status);
    }
    if (c) {
        status = U_ZERO_ERROR;
        ucol_setStrength(c, strength);
    }
    return c;
}

UCollator* Collator(CzechCase mode)
{
    static UCollator* const ignore = OpenCollator(UCOL_SECONDARY);
    static UCollator* const caseLast = OpenCollator(UCOL_TERTIARY);
    return mode == CzechCase::Ignore ? ignore : caseLast;
}

}  // namespace

int CzechCompare(QStringView a, QStringView b, CzechCase mode)
{
    UCollator* c = Collator(mode);
    if (!c)
        return a.compare(b, mode == CzechCase::Ignore ? Qt::CaseInsensitive : Qt::CaseSensitive);
    const UCollationResult r = ucol_strcoll(c, reinterpret_cast<const UChar*>(a.utf16()), int32_t(a.size()),
                                            reinterpret_cast<const UChar*>(b.utf16()), int32_t(b.size()));
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

}  // namespace lhp
