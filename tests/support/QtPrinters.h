// Prints Qt values readably in test failure messages (included in every test).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Overloads found by the test framework when it prints a failing value: strings and list items as
// quoted UTF-8, byte arrays as space-separated hex pairs, and a character as "U+" and its code in
// hex.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toUtf8().constData() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[';
    for (qsizetype i = 0; i < l.size(); ++i)
        *os << (i ? ", " : "") << '"' << l[i].toUtf8().constData() << '"';
    *os << ']';
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << "bytes(" << b.toHex(' ').constData() << ')';
}

// std::dec puts the stream back to decimal, so numbers printed after the character are not shown
// in hex.
inline void PrintTo(QChar c, std::ostream* os)
{
    *os << "U+" << std::hex << static_cast<unsigned>(c.unicode()) << std::dec;
}
