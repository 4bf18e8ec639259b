// The line scanner: the bytes before the first line end choose the readers
// (one byte each, some with a parameter byte after them); the UTF-8 text
// after it is the line. Every reader of the cursor is reachable.
#include "fuzz/FuzzSupport.h"
#include "framework/TCtiRadekClass.h"

namespace {

// Maps a parameter byte to one of six fixed sets by remainder. For example, byte 7 gives 7 % 6 =
// 1, the digits, and byte 5 gives the empty set. The array is static, so the returned reference
// outlives the call.
const TZnaky& SetOf(uint8_t b)
{
    static const TZnaky sets[] = {TZnaky(" "), TZnaky("0123456789"), TZnaky(";,="), TZnaky("'\""),
                                  TZnaky("abcdefghijklmnopqrstuvwxyz"), TZnaky()};
    return sets[b % (sizeof(sets) / sizeof(sets[0]))];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QByteArray bytes = lhp::fuzz::Bytes(data, size);
        const qsizetype split = bytes.indexOf('\n');
        const QByteArray ops = split < 0 ? QByteArray() : bytes.left(split);
        const QString line = QString::fromUtf8(split < 0 ? bytes : bytes.mid(split + 1));
        TCtiRadekClass r(line);
        qsizetype i = 0;
        // Takes the next ops byte as a parameter and advances past it. Once ops is used up it
        // yields 0, so a trailing reader without its parameter byte still runs.
        auto param = [&]() -> uint8_t { return i < ops.size() ? static_cast<uint8_t>(ops[i++]) : 0; };
        bool apostrofy = false;
        while (i < ops.size()) {
            // Readers 0 to 25 are named; 26 falls to the error check. Byte 27 wraps round to
            // reader 0.
            switch (static_cast<uint8_t>(ops[i++]) % 27) {
            case 0: r.ZnovuOdZacatkuRadku(); break;
            case 1: r.StepVl(); break;
            case 2: r.StepVp(); break;
            // The signed cast lets the target go negative. Byte 0xFF gives −1 · 3 = −3, so the
            // range is −384 to 381.
            case 3: r.JdiNa(static_cast<int8_t>(param()) * 3); break;
            case 4: (void)r.KonecRadku(); (void)r.AktualniZnak(); break;
            case 5: (void)r.DejInteger(); break;
            case 6: (void)r.DejLongInt(); break;
            case 7: (void)r.DejExtended(); break;
            case 8: (void)r.DejReal(); break;
            case 9: (void)r.DejBoolean(); break;
            case 10: (void)r.DejChar(); break;
            case 11: r.PreskocMezery(); break;
            case 12: (void)r.DejStringPoApostrof(); break;
            case 13: (void)r.DejStringMeziApostrofy(); break;
            case 14: (void)r.DejParametrStr(apostrofy); break;
            case 15: (void)r.DejStringPoZnak(QChar(char16_t(param()))); break;
            case 16: (void)r.DejDekodovanyReal(); break;
            case 17: r.PreskocMnozinu(SetOf(param())); break;
            case 18: r.JdiNaMnozinu(SetOf(param())); break;
            case 19: (void)r.DejString(static_cast<int8_t>(param()) * 2); break;
            case 20: {
                // The start is taken in its own statement so it consumes the first parameter byte.
                // Inside one call, the order in which arguments are evaluated is unspecified.
                const int from = static_cast<int8_t>(param()) * 2;
                (void)r.DejStringPos(from, static_cast<int8_t>(param()) * 2);
                break;
            }
            case 21: r.JdiZaZnak(QChar(char16_t(param()))); break;
            case 22: (void)r.DejStringPoMnozinu(SetOf(param())); break;
            // A start past the end of the line gives an empty string.
            case 23: r.NovyString(line.mid(param())); break;
            // Unsigned here, so the positions run from 0 to 510.
            case 24: r.JdiNa(param() * 2); break;
            // The factor runs from 1 to 256 and is never zero.
            case 25: (void)NaReal48(static_cast<long double>(r.DejExtended()) * (param() + 1)); break;
            default: (void)r.DosloKChybe(); break;
            }
        }
    });
}
