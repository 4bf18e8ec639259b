// Class-typed fields that refer to an element freed elsewhere read as none
// (or as a fresh part where the reader makes one), never as the freed
// element: under the sanitizers a dangling field is a use after free.
#include <gtest/gtest.h>

#include "framework/IniFileTool.h"
#include "framework/Messages.h"
#include "framework/Recursors.h"
#include "framework/TLesniStringListElement.h"
#include "framework/TypedValues.h"
#include "framework/World.h"
#include "platform/UserInteraction.h"

#include <functional>

TEST(References, FieldOfAFreedElementReadsAsNone)
{
    lhp::ScopedRecordingUI ui;
    struct Case {
        const char* property;
        std::function<TElement*()> holder;
        std::function<TElement*()> target;
        bool heldByTheHolder;  // the setter adds the target to the holder's list
    } cases[] = {
        {"MainTool", [] { return new TWorld; }, [] { return new TTechnology; }, true},
        {"SystemRegister", [] { return new TWorld; }, [] { return new TSystemRegister; }, true},
        {"WorkPlace", [] { return new TWorld; }, [] { return new TWorkPlace; }, true},
        {"ObjectModel", [] { return new TWorld; }, [] { return new TObjectModel; }, true},
        {"Sender", [] { return new TKruvoMessage; }, [] { return new TNameElement; }, false},
        {"Receiver", [] { return new TKruvoMessage; }, [] { return new TNameElement; }, false},
        {"Data", [] { return new TKruvoMessage; }, [] { return new TNameElement; }, false},
        {"BeforeTool", [] { return new TRecursorWithTools; }, [] { return new TTool; }, false},
        {"AfterTool", [] { return new TRecursorWithTools; }, [] { return new TTool; }, false},
        {"QGoInsideTool", [] { return new TRecursorWithTools; }, [] { return new TTool; }, false},
        {"Criterion", [] { return new TGroupper; }, [] { return new TOwnerEntity; }, true},
        {"ElseTool", [] { return new TSelectTechnology; }, [] { return new TTool; }, true},
        {"PreSetStringListElement", [] { return new TIniFileTool; }, [] { return new TStringListElement; },
         false},
        {"StringListElement", [] { return new TLesniStringListElement; },
         [] { return new TStringListElement; }, true},
    };
    // Each case stores a handle in the property, checks that it reads back, then frees the target
    // and checks that the old handle no longer reads.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        Owned<TElement> holder(c.holder());
        TElement* target = c.target();
        const QString handle = QString::number(ObjectHandle(target));
        holder->SetPropertyStringByName(c.property, handle);
        ASSERT_EQ(holder->GetPropertyStringByName(c.property), handle);
        // Where the setter put the target in the holder's list, it is freed through the holder;
        // otherwise it is freed directly.
        if (c.heldByTheHolder)
            holder->SetPropertyStringByName("ElementToFree", handle);
        else
            target->Free();
        ASSERT_EQ(ObjectFromHandle(handle.toLongLong()), nullptr);
        // Not compared with "0": where the reader makes a fresh part, it reads as that part's
        // handle instead.
        EXPECT_NE(holder->GetPropertyStringByName(c.property), handle);
    }
}

// The program's registry, held by a world, is never freed through it.
TEST(References, TheProgramRegistryOutlivesAWorldThatLetsItGo)
{
    TKruvoClasses* registry = ProgramKruvoClasses();
    // The registry is program-wide; its owner count is kept to compare after the world is gone.
    const int32_t owners = registry->GetOwnersCount();
    {
        Owned<TWorld> world(new TWorld);
        world->SetPropertyStringByName("ElementToFree", QString::number(ObjectHandle(registry)));
        EXPECT_EQ(ObjectFromHandle(ObjectHandle(registry)), registry);
        // The world does not list the registry, so asking it to free the registry must neither
        // free it nor change its owner count.
        EXPECT_EQ(world->IndexOf(registry), -1);
    }
    EXPECT_EQ(registry->GetOwnersCount(), owners);
    // The registry still answers class lookups after the world is destroyed.
    EXPECT_EQ(GetKruvoClass("TWorld"), TWorld::StaticClass());
}
