/*
 * Collects the constructible element classes from the program's class registry, in registry order,
 * and drives one object's published properties through text. All writes run before any read. Each
 * write and each read catches the program's own Exception separately, so one rejected property
 * does not stop the others. textFor receives the property's index.
 */
#include "fuzz/PropertyTexts.h"

namespace lhp::fuzz {

std::vector<const TClass*> CreatableClasses()
{
    std::vector<const TClass*> classes;
    TKruvoClasses* registry = ProgramKruvoClasses();
    if (!registry)
        return classes;
    for (int32_t i = 0; i < registry->GetCount(); ++i)
        if (TKruvoClass* entry = registry->Entry(i); entry && entry->ElementClass() && entry->ElementClass()->CanCreate())
            classes.push_back(entry->ElementClass());
    return classes;
}

void WriteAndReadEveryProperty(TObject* obj, const std::function<QString(int)>& textFor)
{
    const int32_t count = PropertyCountOf(obj);
    for (int32_t i = 0; i < count; ++i) {
        try {
            SetPropertyStringAt(obj, i, textFor(i));
        } catch (const Exception&) {
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        try {
            (void)PropertyStringAt(obj, i);
        } catch (const Exception&) {
        }
    }
}

}  // namespace lhp::fuzz
