// A sweep of texts through every published property of every creatable
// class: the property writers and readers must take any text, including the
// handles of live, related and freed objects, without reaching freed memory
// or undefined behaviour. Tests run it over seeded texts; the fuzz target
// over arbitrary ones.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace lhp {

// For every class in the program's registry that can be created: a new
// instance gets `text` written into each of its published properties that
// has a writer, in table order, with every property read back as text after
// each write; then pending messages run and the instance is let go. In
// `text`, "#self" stands for the handle of the instance, "#other" for that of
// another element of the same class made beside it, "#next" for that of an
// element of the next class in the registry, and "#gone" for that of an
// element of the class freed just before. Errors that a write or a read raises are the
// program's answers to bad text and are caught; the sweep itself does not
// raise. Messages and questions go to a recording user interaction. As some
// properties write files, the sweep works in a temporary folder of its own,
// made the current one meanwhile, and "/", "\" and ":" in `text` become "_",
// so that no text names a place outside it.
void SweepPropertyTexts(const QString& text);

// Texts for the sweep, the same for the same seed: the edges of the number
// forms (0, the 32- and 64-bit limits, 7e79, NaN), enumeration and Boolean
// names, the reference placeholders, then `count` texts drawn from digits,
// letters, signs, separators and the placeholders.
QStringList SweepTexts(uint32_t seed, int count);

}  // namespace lhp
