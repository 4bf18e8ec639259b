// State probes of the framework (see StateProbes.h), for test programs that
// link it: the test main lists WatchFrameworkState after the framework's
// start-up.
#pragma once

#include "framework/E_Class.h"
#include "framework/Elements.h"
#include "framework/EntityLife.h"
#include "framework/World.h"
#include "tests/support/StateProbes.h"

namespace lhp::test {

// Watches the class registry, the live entity count, the World and WorldTestElement variables and
// the element messaging hooks.
inline void WatchFrameworkState()
{
    WatchState(QStringLiteral("registered classes"), [] {
        TKruvoClasses* registry = ProgramKruvoClasses();
        // A missing registry is reported as "no registry" instead of a count.
        return registry ? QString::number(registry->GetCount()) : QStringLiteral("no registry");
    });
    WatchState(QStringLiteral("live entities"), [] { return QString::number(LiveEntityCount()); });
    WatchVariable(QStringLiteral("World"), World);
    WatchVariable(QStringLiteral("WorldTestElement"), WorldTestElement);
    // The six messaging members are each turned to text by StateText and joined by spaces, so a
    // change in any one of them changes the probe's value.
    WatchVariable<TElementMessaging>(QStringLiteral("element messaging"), ElementMessaging(),
                                     [](const TElementMessaging& m) {
                                         return QStringList{StateText(m.Dispatch), StateText(m.DispatchText),
                                                            StateText(m.Code), StateText(m.SetReceiver),
                                                            StateText(m.HoldPayload),
                                                            StateText(m.ReleasePayload)}
                                             .join(QLatin1Char(' '));
                                     });
}

}  // namespace lhp::test
