// The expression and condition language: the text (UTF-8) is parsed as a
// condition and evaluated on a record with a property of every kind a
// condition reads, a parent reference, a reference written as text and a
// child; then parsed as an expression and evaluated once more.
#include "fuzz/FuzzSupport.h"
#include "script/creacond.h"

namespace {

// Record type declaring one property of each kind a condition can read, plus a parent reference
// and a reference held as text.
class TFuzzZaznam : public TOwnerEntity {
    LHP_CLASS(TFuzzZaznam, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        // Each entry binds a property name and type to a member field, so conditions can look the
        // value up by name.
        p.Add("Cislo", TypeInfos::Integer).Field<&TFuzzZaznam::FCislo>();
        p.Add("Bajt", TypeInfos::Byte).Field<&TFuzzZaznam::FBajt>();
        p.Add("Platny", TypeInfos::Boolean).Field<&TFuzzZaznam::FPlatny>();
        p.Add("Plocha", TypeInfos::Double).Field<&TFuzzZaznam::FPlocha>();
        p.Add("Nazev", TypeInfos::String).Field<&TFuzzZaznam::FNazev>();
        p.Add("Znak", TypeInfos::Char).Field<&TFuzzZaznam::FZnak>();
        p.Add("Velke", TypeInfos::Int64).Field<&TFuzzZaznam::FVelke>();
        p.AddClass<TElement>("Rodic").Field<&TFuzzZaznam::FRodic>();
        p.Add("OdkazText", TypeInfos::String).Field<&TFuzzZaznam::FOdkazText>();
    }

    // The defaults are non-empty, non-zero values, so comparisons on a fresh record meet real
    // data.
    int32_t FCislo = 12;
    uint8_t FBajt = 200;
    bool FPlatny = true;
    double FPlocha = 2.75;
    QString FNazev = QStringLiteral("Smrk ztepilý");
    QChar FZnak = QLatin1Char('S');
    int64_t FVelke = 5;
    TElement* FRodic = nullptr;
    QString FOdkazText;
};

// Registers the class under "FuzzCondition", with its property table built by DeclareProperties.
LHP_IMPLEMENT_CLASS(TFuzzZaznam, TOwnerEntity, "FuzzCondition", &TFuzzZaznam::DeclareProperties)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        // Bytes that are not valid UTF-8 become replacement characters rather than failing.
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        Owned<TFuzzZaznam> rodic(new TFuzzZaznam);
        // The parent gets a name and number different from the defaults, so reads through the
        // parent differ from reads on the record itself.
        rodic->FNazev = QStringLiteral("rodič");
        rodic->FCislo = 9;
        Owned<TFuzzZaznam> clen(new TFuzzZaznam);
        clen->SetName(QStringLiteral("Clen"));
        Owned<TFuzzZaznam> zaznam(new TFuzzZaznam);
        zaznam->FRodic = rodic.get();
        // The parent's handle as decimal text, so a reference written as text leads to rodic.
        zaznam->FOdkazText = QString::number(ObjectHandle(rodic.get()));
        zaznam->AddElement(clen.get());
        // Locals are destroyed in reverse order, so the child is removed from zaznam before zaznam
        // or clen is destroyed, whichever way the lambda exits.
        struct Detach {
            TFuzzZaznam* owner;
            TFuzzZaznam* child;
            ~Detach() { owner->RemoveElement(child); }
        } detach{zaznam.get(), clen.get()};

        try {
            // Evaluated on zaznam and on rodic, whose FRodic is null, so both the set-parent and
            // null-parent paths run.
            Owned<TElement> tree(CreateCondition(text));
            (void)ConditionHolds(zaznam.get(), tree.get());
            (void)ConditionHolds(rodic.get(), tree.get());
        } catch (const Exception&) {
        }

        Owned<TExpressionCreator> creator(new TExpressionCreator());
        creator->SetCommand(text);
        creator->DoIt();
        // GetOutput is null when no expression tree was built, which the next check skips.
        Owned<TOperator> root(static_cast<TOperator*>(creator->GetOutput()));
        if (root) {
            root->SetParamItem(0, static_cast<TObject*>(zaznam.get()));
            try {
                root->DoIt();
                if (TElement* out = root->GetOutput(); out && out->InheritsFrom(TTypeElement::StaticClass()))
                    (void)static_cast<TTypeElement*>(out)->GetAsString();
            } catch (const Exception&) {
            }
            // Outside the try, so it runs even when evaluation threw.
            root->CleanData();
        }
    });
}
