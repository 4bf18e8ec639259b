// What a folder holds, for telling whether an action left it as it was:
// one line per entry below it, hidden ones included, sorted by path. A
// folder is its path relative to the snapshot's folder with a trailing
// "/", a file its relative path, its size and the SHA-1 of its bytes. A
// folder that does not exist gives an empty list.
#pragma once

#include <QString>
#include <QStringList>

namespace lhp::test {

QStringList SnimekSlozky(const QString& slozka);

}  // namespace lhp::test
