// The boundary of one user action (opening a unit, computing, printing,
// exporting, a grid's edit): what the action throws ends that action, not
// the program.
//
// Rules the callers rely on:
// - `RunUserAction` runs the action to its end or to its first exception.
//   An exception of the program's own family shows its message, a standard
//   exception its text, anything else "Neznámá chyba", each once as an
//   error box through the user-interaction service; `EAbort` ends the
//   action silently. The answer is false after any exception.
// - Actions are caught here and nowhere in between: a routine inside an
//   action lets its exceptions go up, unless its own rules catch them.
// - Nothing may throw through Qt's event handling (an exception escaping a
//   slot or an event handler ends the process), so every slot and event
//   handler that starts work on the user's behalf runs it through here.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace lhp {

// The message the user is shown for an exception.
QString ExceptionMessage(const std::exception_ptr& e);

bool RunUserAction(const std::function<void()>& action);

}  // namespace lhp
