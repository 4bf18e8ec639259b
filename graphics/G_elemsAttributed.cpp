// The rectangle entities with attributes: the drawing rectangle, the placed
// text, the selection holder and the path information rectangle; and the
// registration of the unit's classes.
#include "graphics/G_elems.h"

#include "framework/E_Class.h"
#include "framework/FileElements.h"
#include "framework/ValueStream.h"
#include "platform/NumberFormat.h"

namespace {

// Publishes the properties of the drawing rectangle, the placed text, the selection holder and the
// path information rectangle, and registers these classes with the coordinate and rectangle
// classes. The drawing rectangle and the text take pen, brush and font values from canvas
// descriptions through SetPen, SetBrush and SetFont. Their CreateEnvelope overrides copy those
// fields onto the object the base class builds. TText streams its string, orientation and height
// after the base data, so its Load and Save must keep one order. Canvas colours pass through
// ColorFromRgb, which swaps the outer two bytes.
constexpr TTypeInfo TypeInfo_TColor{tkInteger, "TColor", otSLong};
// The name list of TPenStyle as published through the property table.
constexpr const char* kPenStyleNames[] = {"psSolid",     "psDash",        "psDot",
                                          "psDashDot",   "psDashDotDot",  "psClear",
                                          "psInsideFrame", "psUserStyle", "psAlternate"};
constexpr TTypeInfo TypeInfo_TPenStyle = EnumTypeInfo("TPenStyle", kPenStyleNames);
constexpr const char* kBrushStyleNames[] = {"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                            "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
constexpr TTypeInfo TypeInfo_TBrushStyle = EnumTypeInfo("TBrushStyle", kBrushStyleNames);
constexpr const char* kFontStyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr TTypeInfo TypeInfo_TFontStyle = EnumTypeInfo("TFontStyle", kFontStyleNames);
// FFontStyle holds this set as a bit mask with one bit per TFontStyle value, as SetFont builds it.
constexpr TTypeInfo TypeInfo_TFontStyles = SetTypeInfo("TFontStyles", TypeInfo_TFontStyle);
constexpr TTypeInfo TypeInfo_TFontCharset{tkInteger, "TFontCharset", otUByte};

// Zero reads the same before and after the byte swap of ColorFromRgb.
constexpr int32_t clBlack = 0;

}  // namespace

int32_t ColorFromRgb(uint32_t rgb)
{
    // Swaps byte 0 and byte 2, keeps byte 1 and drops byte 3: 0x00112233 gives 0x00332211, and
    // 0xFF000000 gives 0.
    return static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

uint32_t RgbFromColor(int32_t color)
{
    // The same swap in the other direction, so the pair round-trips any value below 0x1000000 and
    // always loses the top byte.
    const auto c = static_cast<uint32_t>(color);
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

// ---- TDrawRectangle ----

void TDrawRectangle::DeclareProperties(PropertyTableBuilder& p)
{
    // Each property reads and writes its field directly, with no setter logic.
    p.Add("PenWidth", TypeInfos::Double).Field<&TDrawRectangle::FPenWidth>();
    p.Add("PenColor", TypeInfo_TColor).Field<&TDrawRectangle::FPenColor>();
    p.Add("PenStyle", TypeInfo_TPenStyle).Field<&TDrawRectangle::FPenStyle>();
    p.Add("BrushColor", TypeInfo_TColor).Field<&TDrawRectangle::FBrushColor>();
    p.Add("BrushStyle", TypeInfo_TBrushStyle).Field<&TDrawRectangle::FBrushStyle>();
}

LHP_IMPLEMENT_CLASS(TDrawRectangle, TRectEntity, "G_elems", &TDrawRectangle::DeclareProperties)

void TDrawRectangle::SetPen(const lhp::CanvasPen& aPen)
{
    // Only a dotted canvas pen maps to psDot and every other style to psSolid. The pen width is
    // not taken from aPen.
    FPenColor = ColorFromRgb(aPen.color);
    FPenStyle = aPen.style == lhp::PenStyle::Dot ? psDot : psSolid;
}

void TDrawRectangle::SetBrush(const lhp::CanvasBrush& aBrush)
{
    FBrushColor = ColorFromRgb(aBrush.color);
    // The result is bsClear or bsSolid, never a hatch style.
    FBrushStyle = aBrush.clear ? bsClear : bsSolid;
}

TElement* TDrawRectangle::CreateEnvelope()
{
    // The base builds the envelope. If it is not a TDrawRectangle, or is null, only the base state
    // is copied.
    TElement* e = inherited::CreateEnvelope();
    if (auto* envelope = dynamic_cast<TDrawRectangle*>(e)) {
        envelope->FPenWidth = FPenWidth;
        envelope->FPenColor = FPenColor;
        envelope->FPenStyle = FPenStyle;
        envelope->FBrushColor = FBrushColor;
        envelope->FBrushStyle = FBrushStyle;
    }
    return e;
}

// ---- TText ----

void TText::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Text", TypeInfos::String).Field<&TText::FText>();
    p.Add("Orientation", TypeInfos::Double).Field<&TText::FOrientation>();
    p.Add("Color", TypeInfo_TColor).Field<&TText::FColor>();
    p.Add("FontName", TypeInfos::String).Field<&TText::FFontName>();
    p.Add("FontStyle", TypeInfo_TFontStyles).Field<&TText::FFontStyle>();
    p.Add("Charset", TypeInfo_TFontCharset).Field<&TText::FCharSet>();
}

LHP_IMPLEMENT_CLASS(TText, TRectEntity, "G_elems", &TText::DeclareProperties)

void TText::SetFont(const lhp::CanvasFont& aFont)
{
    FFontName = aFont.name;
    // The text colour is always reset to black, since the canvas font colour is not read.
    FColor = clBlack;
    // Each true flag sets the bit numbered by its enumerator, so bold plus underline sets two bits
    // and no flags leaves 0.
    uint8_t style = 0;
    if (aFont.bold)
        style |= 1u << fsBold;
    if (aFont.italic)
        style |= 1u << fsItalic;
    if (aFont.underline)
        style |= 1u << fsUnderline;
    if (aFont.strikeOut)
        style |= 1u << fsStrikeOut;
    FFontStyle = style;
    // The charset is cut to its low 8 bits to fit the unsigned-byte TFontCharset.
    FCharSet = static_cast<uint8_t>(aFont.charset);
}

void TText::Load(TReader& aReader, TEntity* aIndex)
{
    // After the base data come the text, the orientation and the height, in the same order as Save
    // writes them.
    inherited::Load(aReader, aIndex);
    FText = aReader.ReadString();
    FOrientation = static_cast<double>(aReader.ReadFloat());
    // The height is applied after the base has loaded the rectangle, so it resizes the rectangle
    // just read.
    SetHeight(static_cast<double>(aReader.ReadFloat()));
}

void TText::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteString(FText);
    aWriter.WriteFloat(FOrientation);
    // Through TRectEntity::GetHeight, a text of zero height is written as 0.00001, not 0.
    aWriter.WriteFloat(GetHeight());
}

TElement* TText::CreateEnvelope()
{
    TElement* e = inherited::CreateEnvelope();
    if (auto* envelope = dynamic_cast<TText*>(e)) {
        envelope->FText = FText;
        envelope->FFontName = FFontName;
        envelope->FFontStyle = FFontStyle;
        envelope->FCharSet = FCharSet;
        envelope->FColor = FColor;
        envelope->FOrientation = FOrientation;
        // The height is set after the base copied the rectangle, so it resizes the envelope's
        // copy.
        envelope->SetHeight(GetHeight());
    }
    return e;
}

void TText::Update()
{
    // Recomputes the height from the current extent. Unlike TRectEntity::Update, this does not
    // fold owned elements into the rectangle.
    SetHeight(GetMaxY() - GetMinY());
}

// ---- TSelectedElement ----

void TSelectedElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Read-only and computed, so it is never stored.
    p.Add("SelectName", TypeInfos::String).Read<&TSelectedElement::GetSelectName>().NotStored();
}

LHP_IMPLEMENT_CLASS(TSelectedElement, TRectEntity, "G_elems", &TSelectedElement::DeclareProperties)

QString TSelectedElement::GetSelectName()
{
    // A null Sel gives an empty name, and so does any std::exception raised while reading Sel or
    // its name.
    try {
        TRectEntity* selected = Sel;
        return selected ? selected->GetName() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// ---- TPathRectInfoElement ----

void TPathRectInfoElement::DeclareProperties(PropertyTableBuilder& p)
{
    // Every property here is stored except aTimeString, which is derived from aTime.
    p.Add("Path", TypeInfos::String).Field<&TPathRectInfoElement::FPath>();
    p.Add("aTime", TypeInfos::TDateTime).Field<&TPathRectInfoElement::FaTime>();
    p.Add("CheckSum", TypeInfos::Double).Field<&TPathRectInfoElement::FCheckSum>();
    p.Add("aTimeString", TypeInfos::String).Read<&TPathRectInfoElement::GetaTimeString>().NotStored();
    p.Add("A", TypeInfos::Boolean).Field<&TPathRectInfoElement::FA>();
    p.Add("L", TypeInfos::Boolean).Field<&TPathRectInfoElement::FL>();
    p.Add("P", TypeInfos::Boolean).Field<&TPathRectInfoElement::FP>();
    p.Add("T", TypeInfos::Boolean).Field<&TPathRectInfoElement::FT>();
    p.Add("R", TypeInfos::Boolean).Field<&TPathRectInfoElement::FR>();
}

LHP_IMPLEMENT_CLASS(TPathRectInfoElement, TRectEntity, "G_elems", &TPathRectInfoElement::DeclareProperties)

QString TPathRectInfoElement::GetaTimeString()
{
    return DateTimeValueText(FaTime);
}

QString DateTimeValueText(double value)
{
    // A value whose time is exactly 00:00:00 (milliseconds not checked) shows only the short date.
    // Any other time adds a space and the long time format.
    const lhp::FormatSettings& fs = lhp::GlobalFormatSettings();
    const QDateTime t = ValueToDateTime(value);
    const QTime time = t.time();
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0)
        return t.date().toString(fs.ShortDateFormat);
    return t.toString(fs.ShortDateFormat + QLatin1Char(' ') + fs.LongTimeFormat);
}

void TPathRectInfoElement::Reset()
{
    // Empties the rectangle and clears the five flags; path, time and checksum stay as they are.
    GetRect()->Reset();
    FL = FA = FP = FT = FR = false;
}

// ---- start-up ----

void RegisterGeometryElementClasses()
{
    // Registers eight classes; TCoordinate itself is not among them.
    RegisterKruvoClass(T2DCoordinate::StaticClass());
    RegisterKruvoClass(T3DCoordinate::StaticClass());
    RegisterKruvoClass(TRectangle::StaticClass());
    RegisterKruvoClass(TDrawRectangle::StaticClass());
    RegisterKruvoClass(TText::StaticClass());
    RegisterKruvoClass(TRectEntity::StaticClass());
    RegisterKruvoClass(TSelectedElement::StaticClass());
    RegisterKruvoClass(TPathRectInfoElement::StaticClass());
}
