// A temporary folder for one test, removed afterwards, with helpers to lay
// out files from readable descriptions.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace lhp::test {

class TempDir {
public:
    TempDir();
    QString Path() const { return dir_.path(); }
    // Path of a file below the folder ("a/b.txt").
    QString File(const QString& relative) const;
    // Writes bytes to a file below the folder, creating folders on the way.
    QString Write(const QString& relative, const QByteArray& bytes) const;
    QByteArray Read(const QString& relative) const;
    // Creates a folder below the folder.
    QString MakeDir(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

}  // namespace lhp::test
