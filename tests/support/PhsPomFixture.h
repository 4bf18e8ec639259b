// The management-set overview report "PHS.POM" written from a readable
// description: code page 852 text with CR LF line ends, the three tables
// drawn with the box-drawing characters, and the lines that open them.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lhp::test {

struct PhsPom {
    // Table 1: a set's number, the number of its second column and its
    // coded cells ("A1", "B2", "" for an empty cell).
    struct Soubor {
        QString cislo;
        QString typ;
        QStringList bunky;
    };
    // Table 2: a row's number and its cells (set numbers, "" for empty).
    struct Radek2 {
        QString cislo;
        QStringList bunky;
    };
    // Table 3: one line of a row: its number ("" on a continuation line),
    // the category items ("10a:1 10b") and the species items ("BK,SM").
    struct Radek3 {
        QString cislo;
        QString kategorie;
        QString dreviny;
    };

    std::vector<Soubor> soubory;
    std::vector<QStringList> zahlavi;  // table 2: the header lines, codes by column
    std::vector<Radek2> radky2;
    std::vector<std::vector<Radek3>> radky3;  // each row one line or more
    // The three lines that open the tables; a table without its line gets
    // a look-alike that misses one horizontal line.
    bool m1 = true;
    bool m2 = true;
    bool m3 = true;
};

QByteArray PhsPomSoubor(const PhsPom& p);

}  // namespace lhp::test
