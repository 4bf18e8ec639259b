// Values written into the text of the server stores' statements: one
// quoting rule for texts and one condition per key value, shared by the
// store's loaders, its unit operations and the part administration.
//
// Rules the callers rely on:
// - A text goes between apostrophes with every apostrophe inside doubled
//   (`ZdvojApostrofy`): a stored or typed value can only be compared, it
//   can never close the literal or extend the statement.
// - An empty designation (a sub-compartment letter, a stand, a group...)
//   matches both forms a store may hold it in, null and the empty text a
//   copy writes: "DIL is null or DIL=''". A designation with text is
//   compared as it is: "DIL='a'". The condition has no parentheses of its
//   own; the callers put each one between "and(" and ")".
// - An empty number matches null ("BZL is null"); a whole number goes as it
//   is; anything else goes as a text literal, so it only fails the
//   comparison.
#pragma once

#include <QString>

// The text literal: between apostrophes, every apostrophe inside doubled.
QString LiteralSQL(const QString& text);

// The condition of a designation column on the value.
QString PodminkaTextuSQL(const char* sloupec, const QString& hodnota);

// The condition of a number column on the value (blanks around it ignored).
QString PodminkaCislaSQL(const char* sloupec, const QString& hodnota);
