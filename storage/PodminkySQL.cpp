/*
 * Writes values into the text of SQL statements: a quoted literal, and conditions on designation
 * and number columns built from that literal.
 */
#include "storage/PodminkySQL.h"

#include "framework/TextRoutines.h"

QString LiteralSQL(const QString& text)
{
    return QLatin1Char('\'') + ZdvojApostrofy(text) + QLatin1Char('\'');
}

QString PodminkaTextuSQL(const char* sloupec, const QString& hodnota)
{
    const QString sl = QString::fromLatin1(sloupec);
    if (hodnota.isEmpty())
        return sl + QStringLiteral(" is null or ") + sl + QStringLiteral("=''");
    return sl + QLatin1Char('=') + LiteralSQL(hodnota);
}

QString PodminkaCislaSQL(const char* sloupec, const QString& hodnota)
{
    const QString sl = QString::fromLatin1(sloupec);
    const QString v = hodnota.trimmed();
    if (v.isEmpty())
        return sl + QStringLiteral(" is null");
    bool cislo = false;
    // The trimmed text must parse as a whole number: for column BZL, " 12 " gives BZL=12, while
    // "1.5" gives BZL='1.5'.
    v.toLongLong(&cislo);
    if (cislo)
        return sl + QLatin1Char('=') + v;
    return sl + QLatin1Char('=') + LiteralSQL(v);
}
