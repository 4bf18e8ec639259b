/*
 * Runs one user action under a catch-all. ExceptionMessage rethrows the stored exception to pick
 * its text by type, and RunUserAction passes that text to UI() for every exception except EAbort.
 */
#include "platform/UserAction.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"

namespace lhp {

QString ExceptionMessage(const std::exception_ptr& e)
{
    try {
        std::rethrow_exception(e);
    } catch (const Exception& x) {
        return x.Message;
    } catch (const std::exception& x) {
        return QString::fromLocal8Bit(x.what());
    } catch (...) {
        return QString::fromUtf8("Neznámá chyba");
    }
}

bool RunUserAction(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (...) {
        UI().ShowMessage(ExceptionMessage(std::current_exception()), MessageKind::Error);
        return false;
    }
}

}  // namespace lhp
