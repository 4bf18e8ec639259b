// Seed inputs of the fuzz targets, built by the test fixture builders from
// readable descriptions rather than kept as binary files. The replay driver
// runs them with the kept regressions; the seed tool writes them as the
// starting corpus of a fuzz run.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace lhp::fuzz {

struct Seed {
    QString name;
    QByteArray bytes;
};

// The seeds of a target (by its name, e.g. "object_file"); none for an
// unknown name. Needs the subsystems started (Start()).
std::vector<Seed> SeedsFor(const QString& target);

// The names of every target.
const std::vector<QString>& TargetNames();

}  // namespace lhp::fuzz
