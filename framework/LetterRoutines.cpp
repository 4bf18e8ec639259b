// Replacement of letters through the letter tables: each character found in
// the source table is replaced by the letter at the same place of the target
// table; the first place of a character counts.
#include "framework/LetterRoutines.h"

#include "framework/TextRoutineTables.h"

#include <string_view>

namespace {

using namespace lhp::texttables;

QString ReplaceLetters(const QString& text, std::u16string_view from, std::u16string_view to)
{
    QString out = text;
    for (QChar& c : out) {
        const auto p = from.find(c.unicode());
        if (p != std::u16string_view::npos)
            c = QChar(to[p]);
    }
    return out;
}

std::u16string_view View(const std::array<char16_t, kLetterCount>& table)
{
    return {table.data(), table.size()};
}

}  // namespace

QString OdstranDiakritiku(const QString& text)
{
    return ReplaceLetters(text, View(kAccentedLetters), kPlainLetters);
}

QString PrevedZ852(const QString& text)
{
    return ReplaceLetters(text, View(kCp852Letters), View(kAccentedLetters));
}

QString PrevedZKodovani2(const QString& text)
{
    return ReplaceLetters(text, View(kSecondCodepageLetters), View(kAccentedLetters));
}

QString PrevedHexKodyNaPismena(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i + 1 < text.size()) {
        const char16_t a = text[i].unicode();
        const char16_t b = text[i + 1].unicode();
        bool found = false;
        for (const HexLetter& h : kCp852HexLetters) {
            if (h.code[0] == a && h.code[1] == b) {
                out.append(QChar(h.letter));
                found = true;
                break;
            }
        }
        if (found) {
            i += 2;
        } else {
            out.append(text[i]);
            ++i;
        }
    }
    if (i < text.size())
        out.append(text[i]);
    return out;
}
