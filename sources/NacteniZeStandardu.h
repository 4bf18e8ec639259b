// Code lists and owners delivered as exchange-standard files (".FST"),
// copied line by line into in-memory sets.
//
// Rules the callers rely on:
// - One new element per data line, never merged with an existing one; the
//   set is not cleared first (the caller fills a set only while it is
//   empty), so loading a file twice gives every line twice, the copies
//   under the same names.
// - The element is named by the reader's number of its line ("1", "2", ...),
//   without the set's name prefix.
// - Each field of the line goes into the published property of the derived
//   name (code lists: the field name; owners: the field name + "_C") when
//   the element has one, after `PrevedZ852`, through the property's text
//   writer; a field without such a property is skipped, a property without
//   a field keeps its initial value.
// - A missing file adds nothing. A damaged file raises the reader's error
//   and a value the property cannot take raises its writer's error; the
//   elements added before stay in the set.
#pragma once

#include <QString>

class TLesniMnozina;
class TmajetkyMN;

// Appends one element of the set's class per data line of a code-list file.
void NactiCiselnikZeStandardu(const QString& soubor, TLesniMnozina* mnozina);

// Appends one owner per data line of the owners file "Maj.FST".
void NactiMajetkyZeStandardu(const QString& soubor, TmajetkyMN* majetky);
