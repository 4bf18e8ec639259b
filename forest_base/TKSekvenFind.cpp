/*
 * Searches the data source's dataset row by row. SearchedDataset checks that the source, field and
 * open state are usable. Find positions the cursor by FindStyle, then walks forward with Next,
 * testing the field with a predicate supplied by the three Find methods. Controls stay disabled
 * during the walk through ControlsOff. FindTextCount walks every row independently of FindStyle
 * and ToBack, and then restores the position.
 */
#include "forest_base/TKSekvenFind.h"

#include "framework/TextRoutines.h"
#include "platform/Exception.h"

namespace {

// Keeps DisableControls / EnableControls balanced on every way out.
class ControlsOff {
public:
    explicit ControlsOff(lhp::Dataset& ds) : ds_(ds) { ds_.DisableControls(); }
    ~ControlsOff() { ds_.EnableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    lhp::Dataset& ds_;
};

}  // namespace

lhp::Dataset* TKSekvenFind::SearchedDataset() const
{
    lhp::Dataset* ds = FDataSource ? FDataSource->DataSet() : nullptr;
    if (!ds || FDataField.isEmpty() || !ds->Active() || !ds->FindField(FDataField))
        return nullptr;
    return ds;
}

bool TKSekvenFind::Find(const std::function<bool(lhp::Field&)>& matches)
{
    lhp::Dataset* ds = SearchedDataset();
    if (!ds)
        return false;
    lhp::Bookmark mark;
    // With ToBack, the bookmark is the row before anything moved, and both outcomes return there.
    // Otherwise it is the walk's first row, returned to only on failure.
    if (FToBack)
        mark = ds->GetBookmark();
    switch (FFindStyle) {
    case FromTop: ds->First(); break;
    case FromNext:
        // At the beginning the current row has not been looked at yet.
        if (!ds->Bof())
            ds->Next();
        break;
    case FromCurrent: break;
    }
    // The destructor re-enables controls on every return, and also when the predicate raises.
    ControlsOff off(*ds);
    if (!FToBack)
        mark = ds->GetBookmark();
    // SearchedDataset has already confirmed that the field exists.
    lhp::Field& field = *ds->FindField(FDataField);
    for (;;) {
        if (ds->Eof()) {
            ds->GotoBookmark(mark);
            ds->FreeBookmark(mark);
            return false;
        }
        // FromCurrent tests the current row before moving.
        if (matches(field)) {
            if (FToBack)
                ds->GotoBookmark(mark);
            ds->FreeBookmark(mark);
            return true;
        }
        ds->Next();
    }
}

bool TKSekvenFind::FindText(const QString& What, bool Rozlisovat)
{
    // Without Rozlisovat, "sm" matches a field holding "Sm" or "SM".
    const QString what = Rozlisovat ? What : What.toUpper();
    return Find([&](lhp::Field& f) {
        return (Rozlisovat ? f.AsString() : f.AsString().toUpper()) == what;
    });
}

bool TKSekvenFind::FindTextBezKoncovychMezer(const QString& What, bool Rozlisovat)
{
    const QChar mezera(QLatin1Char(' '));
    const QString what = OdstranKoncoveZnaky(Rozlisovat ? What : What.toUpper(), mezera);
    return Find([&](lhp::Field& f) {
        return OdstranKoncoveZnaky(Rozlisovat ? f.AsString() : f.AsString().toUpper(), mezera) == what;
    });
}

bool TKSekvenFind::FindNumber(double What)
{
    return Find([&](lhp::Field& f) {
        try {
            // Exact floating-point equality: 2.5 matches 2.5 but not 2.4999.
            return f.AsFloat() == What;
        } catch (const EConvertError&) {
            return false;  // a text that is no number equals nothing
        }
    });
}

int TKSekvenFind::FindTextCount(const QString& What)
{
    lhp::Dataset* ds = SearchedDataset();
    if (!ds)
        return 0;
    // Compares case-sensitively with no trimming, unlike FindText.
    lhp::Bookmark mark = ds->GetBookmark();
    ds->First();
    int count = 0;
    {
        ControlsOff off(*ds);
        lhp::Field& field = *ds->FindField(FDataField);
        for (; !ds->Eof(); ds->Next())
            if (field.AsString() == What)
                ++count;
        // The position is restored inside the block, before ControlsOff re-enables controls.
        ds->GotoBookmark(mark);
        ds->FreeBookmark(mark);
    }
    return count;
}
