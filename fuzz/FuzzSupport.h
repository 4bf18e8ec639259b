// What every fuzz target shares: the start-up of the subsystems, a folder for
// the files written from inputs, and the rule that separates an expected
// outcome from a finding.
//
// A reader given bad input may raise the program's own error (`Exception`
// and its descendants): that is the expected outcome. Anything else - a
// crash, a sanitizer report, another exception escaping, a hang or running
// out of memory - is a finding. The same entry function runs under libFuzzer
// and under the plain replay driver of the test build.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace lhp {
class Dataset;
}

namespace lhp::fuzz {

// A target's entry function; the replay driver holds every target's under a
// name of its own and finds it by the target's name (null for an unknown
// target).
using Entry = int (*)(const uint8_t* data, size_t size);
Entry ReplayEntry(const char* target);

// Starts Qt and the subsystems once per process, with a recording
// user-interaction service so that messages never block or print.
void Start();

// A folder of this process for the files written from inputs.
QString WorkFolder();
// Writes the bytes to a file of the work folder and returns its path.
QString WriteWorkFile(const QString& name, const QByteArray& bytes);

// Opens the table, reads every field of every row as text and closes it.
void ReadEveryRow(Dataset& table);

// Clears what one input left behind: shown messages, queued framework
// messages.
void AfterInput();

inline QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Runs one input through `body`; the program's own error is expected.
template <class Body>
int RunInput(Body&& body)
{
    Start();
    try {
        body();
    } catch (const Exception&) {
    }
    AfterInput();
    return 0;
}

}  // namespace lhp::fuzz
