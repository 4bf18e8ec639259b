// Reading the work tables of the special reports, shared by their RTF and
// Word writers: a data set opened for the length of a writer, and a column's
// value as trimmed text, as stored text or as a number.
#pragma once

#include "platform/Dataset.h"

#include <QString>

namespace cteni {

// Opens the data set and closes it when the writer leaves, also on an error.
class Otevreny {
public:
    explicit Otevreny(lhp::Dataset& ds) : ds_(ds) { ds_.Open(); }
    ~Otevreny()
    {
        if (ds_.Active())
            ds_.Close();
    }
    Otevreny(const Otevreny&) = delete;
    Otevreny& operator=(const Otevreny&) = delete;

private:
    lhp::Dataset& ds_;
};

// A column's value as text, trimmed of blanks.
inline QString T(lhp::Dataset& ds, const char* sloupec)
{
    return ds.FieldByName(QLatin1String(sloupec)).AsString().trimmed();
}

// A column's value as text, as stored.
inline QString Ulozene(lhp::Dataset& ds, const char* sloupec)
{
    return ds.FieldByName(QLatin1String(sloupec)).AsString();
}

inline double R(lhp::Dataset& ds, const char* sloupec)
{
    return ds.FieldByName(QLatin1String(sloupec)).AsFloat();
}

}  // namespace cteni
