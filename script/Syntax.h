// The lexical layer of the expression language: the keyword table and its
// numbers, the character classes, the scanning routines that move a 1-based
// position through a text (0: no position, the text is used up), the
// scanners that find the operator at which an expression is split, and the
// exception with which every syntax error is raised.
#pragma once

#include "platform/Exception.h"

#include <QString>

#include <cstdint>
#include <vector>

// A syntax error with the 1-based position in the parsed text at which it was
// found.
class SyntaxExcept : public Exception {
public:
    SyntaxExcept(const QString& Msg, int32_t aPos) : Exception(Msg), Pos(aPos) {}
    static SyntaxExcept CreatePos(const QString& Msg, int32_t aPos) { return SyntaxExcept(Msg, aPos); }
    int32_t Pos;
};

// Keyword numbers the parser switches on (entries 1..43 of Keywords).
enum : int32_t {
    kwMATCH = 1, kwCONTAINSTEXT, kwSTARTSTEXT, kwENDSTEXT, kwFINDTOLEVEL, kwCLASS, kwANCESTOR,
    kwEXISTSPROP, kwROUND, kwTRUNC, kwCOS, kwSIN, kwARCTAN, kwEXP, kwFRAC, kwLN, kwSQR, kwSQRT,
    kwODD, kwABS, kwNOT, kwAND, kwOR, kwMOD, kwDIV, kwLess, kwGreater, kwEqual, kwLessEqual,
    kwGreaterEqual, kwNotEqual, kwPlus, kwMinus, kwTimes, kwSlash, kwTOBOOLEAN, kwTOCHAR,
    kwTOBYTE, kwTOFLOAT, kwTOSTRING, kwTOINTEGER, kwIS, kwNIL
};
inline constexpr int KeywordCount = 45;
// Entries 0 and 44 are empty; every keyword is stored upper-cased.
extern const char* const Keywords[KeywordCount];

// ASCII upper-casing: a-z become A-Z, everything else stays.
QString AsciiUpperCase(const QString& text);

int32_t KeywordNumber(const QString& text);
bool IsNameChar(QChar c);

// The scanning routines read a text up to position `to`, as if it ended
// there, so that a part of a text is scanned in place; the forms without
// `to` read the whole text.
void SkipBlanks(const QString& text, int32_t& pos, int32_t to);
bool RestIsBlank(const QString& text, int32_t pos, int32_t to);
QString ReadName(const QString& text, int32_t& pos, int32_t to);
QString ReadNumber(const QString& text, int32_t& pos, int32_t to);
QString ReadQuoted(const QString& text, int32_t& pos, int32_t to);
// The bracketed group at pos (after blanks): the positions of its opening
// and its matching closing bracket, pos after the group (0 at the end);
// raises SyntaxExcept.
void ReadBracket(const QString& text, int32_t& pos, int32_t to, int32_t& open, int32_t& close);

void SkipBlanks(const QString& text, int32_t& pos);
bool RestIsBlank(const QString& text, int32_t pos);
QString ReadName(const QString& text, int32_t& pos);
QString ReadNumber(const QString& text, int32_t& pos);
QString ReadQuoted(const QString& text, int32_t& pos);
QString ReadBracket(const QString& text, int32_t& pos);  // raises SyntaxExcept

// Operator scanners, one per binding level from the loosest. Each reports the
// last operator of its level outside quotes and brackets: its text as written
// and pos set right after it (0 when that is past the end).
bool FindLogicalOperator(const QString& text, int32_t& pos, QString& op);
bool FindComparison(const QString& text, int32_t& pos, QString& op);
bool FindWordOperator(const QString& text, int32_t& pos, QString& op);
bool FindAdditive(const QString& text, int32_t& pos, QString& op);
bool FindMultiplicative(const QString& text, int32_t& pos, QString& op);
// The five scanners in order; the first that finds an operator answers.
bool FindMainOperator(const QString& text, int32_t& pos, QString& op);

// An operator occurrence: the position of its first character and its length.
struct OperatorAt {
    int32_t start;
    int32_t length;
};
// Every operator of the loosest level that has one, within positions
// from..to read as a text of their own, in text order; empty when no level
// has one. The last of them is the one FindMainOperator reports for that
// text, and the text before each of them splits at the one before it, so the
// parser chains them without scanning again.
std::vector<OperatorAt> FindMainOperators(const QString& text, int32_t from, int32_t to);
