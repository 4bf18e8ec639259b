// The property-text sweep over the registered classes.
#include "framework/PropertySweep.h"

#include "framework/E_Class.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>
#include <vector>

namespace lhp {

namespace {

std::vector<const TClass*> CreatableClasses()
{
    std::vector<const TClass*> classes;
    TKruvoClasses* registry = ProgramKruvoClasses();
    if (!registry)
        return classes;
    for (int32_t i = 0; i < registry->GetCount(); ++i)
        if (TKruvoClass* entry = registry->Entry(i))
            if (entry->FElementClass && entry->FElementClass->CanCreate())
                classes.push_back(entry->FElementClass);
    return classes;
}

TElement* NewElement(const TClass* cls)
{
    TObject* obj = nullptr;
    try {
        obj = cls->Create();
    } catch (...) {
        return nullptr;
    }
    auto* e = dynamic_cast<TElement*>(obj);
    if (!e)
        FreeObject(obj);
    return e;
}

void ReadAll(TObject* obj, const std::vector<const PropertyDescriptor*>& table)
{
    for (const PropertyDescriptor* d : table) {
        try {
            (void)PropertyStringByInfo(obj, d);
        } catch (...) {
        }
    }
}

void DrainMessages()
{
    try {
        AppMessageQueue::Instance().Drain();
    } catch (...) {
    }
}

// One class: the instance and its companion are held by a quick list, as any
// element a list holds, so that whatever the writes make of them (a message
// that sends itself, an element added to its own list) they are freed once,
// by whichever holder lets them go last.
void SweepClass(const TClass* cls, const TClass* next, const QString& text)
{
    std::vector<const PropertyDescriptor*> table;
    try {
        table = cls->Properties();
    } catch (...) {
        return;  // a class whose declaration fails has no properties to sweep
    }
    TElement* gone = NewElement(cls);
    if (!gone)
        return;
    const QString goneHandle = QString::number(ObjectHandle(gone));
    gone->Free();

    Owned<TQuickEntity> keeper(new TQuickEntity);
    TElement* instance = NewElement(cls);
    TElement* other = NewElement(cls);
    TElement* neighbour = NewElement(next);
    keeper->AddElement(instance);
    keeper->AddElement(other);
    keeper->AddElement(neighbour);
    if (!instance || !other || !neighbour)
        return;
    QString written = text;
    written.replace(QStringLiteral("#self"), QString::number(ObjectHandle(instance)));
    written.replace(QStringLiteral("#other"), QString::number(ObjectHandle(other)));
    written.replace(QStringLiteral("#next"), QString::number(ObjectHandle(neighbour)));
    written.replace(QStringLiteral("#gone"), goneHandle);
    const uint32_t instanceHandle = ObjectHandle(instance);
    for (const PropertyDescriptor* d : table) {
        if (!d->HasWriter())
            continue;
        try {
            SetPropertyStringByInfo(instance, d, written);
        } catch (...) {
        }
        // A write may let the instance go (an element that frees itself):
        // the sweep of this class ends with it.
        if (ObjectFromHandle(instanceHandle) != instance)
            break;
        ReadAll(instance, table);
    }
    DrainMessages();
    keeper.reset();
    DrainMessages();
}

}  // namespace

QStringList SweepTexts(uint32_t seed, int count)
{
    QStringList texts = {
        QString(), QStringLiteral("0"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("9"),
        QStringLiteral("255"), QStringLiteral("65536"), QStringLiteral("2147483647"),
        QStringLiteral("-2147483648"), QStringLiteral("4294967296"), QStringLiteral("9223372036854775807"),
        QStringLiteral("-9223372036854775809"), QStringLiteral("99999999999999999999999"),
        QStringLiteral("7e79"), QStringLiteral("-7e79"), QStringLiteral("1e4933"), QStringLiteral("NaN"),
        QStringLiteral("INF"), QStringLiteral("3,5"), QStringLiteral("3.5"), QStringLiteral("-0,0000001"),
        QStringLiteral("True"), QStringLiteral("FALSE"), QStringLiteral("tkClass"), QStringLiteral("[1,2]"),
        QStringLiteral("#self"), QStringLiteral("#other"), QStringLiteral("#gone"),
        QStringLiteral("#next"), QStringLiteral(" #other "), QStringLiteral("-#self"),
        QStringLiteral("Žluťoučký kůň"),
        QString(300, QLatin1Char('x')), QStringLiteral("a/../b"), QStringLiteral("C:\\..\\x"),
    };
    static const QString alphabet = QStringLiteral("0123456789-+,.eE xyzAZŽ/\\:;[]()'\"\t\r\n");
    static const QString pieces[] = {QStringLiteral("#self"), QStringLiteral("#other"), QStringLiteral("#gone"),
                                     QStringLiteral("#next")};
    std::mt19937 random(seed);
    for (int i = 0; i < count; ++i) {
        const int length = static_cast<int>(random() % 24);
        QString text;
        for (int j = 0; j < length; ++j) {
            if (random() % 8 == 0)
                text += pieces[random() % 4];
            else
                text += alphabet[static_cast<qsizetype>(random() % static_cast<uint32_t>(alphabet.size()))];
        }
        texts << text;
    }
    return texts;
}

void SweepPropertyTexts(const QString& text)
{
    ScopedRecordingUI ui;
    // Some properties write files (a list's SaveToFile, an ini tool's Value):
    // the sweep works in a folder of its own, and its texts cannot name a
    // place outside it.
    QTemporaryDir folder;
    if (!folder.isValid())
        return;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    struct Back {
        QString path;
        ~Back() { QDir::setCurrent(path); }
    } back{previous};
    QString confined = text;
    for (const QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        confined.replace(c, QLatin1Char('_'));

    // A world adopts the program's registry, and a counting pass over it
    // (its WholeCount, WholeSize) marks the registry's entries, whose IDs are
    // their registration numbers: they are put back afterwards.
    std::vector<std::pair<TRef<TElement>, int32_t>> ids;
    if (TKruvoClasses* registry = ProgramKruvoClasses()) {
        ids.emplace_back(registry, registry->FID);
        for (int32_t i = 0; i < registry->GetCount(); ++i)
            if (TElement* entry = registry->Get(i))
                ids.emplace_back(entry, entry->FID);
    }
    const std::vector<const TClass*> classes = CreatableClasses();
    for (std::size_t i = 0; i < classes.size(); ++i)
        SweepClass(classes[i], classes[(i + 1) % classes.size()], confined);
    for (const auto& [element, id] : ids)
        if (element)
            element->FID = id;
}

}  // namespace lhp
