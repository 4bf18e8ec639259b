// The coordinate elements: the point base and its 2D and 3D forms.
#include "graphics/G_elems.h"

#include "framework/ValueStream.h"

#include <cstring>

namespace {

// Implements the coordinate classes. TCoordinate's X, Y and Z getters read -1 and its setters
// discard the value, so duplication and envelope copying go only through GetX/SetX and the others.
// Streaming runs base first: the CS byte as an integer, then for the 2D form a raw 16-byte block
// with X and Y as little-endian doubles, then for the 3D form Z through the float writer.
// PutDouble and GetDouble fix that byte order whatever the host order is.
void PutDouble(char* out, double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// Builds the bits from byte 7 down to byte 0, so byte 0 ends lowest, the inverse of PutDouble.
double GetDouble(const char* in)
{
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | static_cast<unsigned char>(in[i]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

// ---- TCoordinate ----

void TCoordinate::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("CS", TypeInfos::Byte).Field<&TCoordinate::FCS>();
    p.Add("X", TypeInfos::Double).Read<&TCoordinate::GetX>().Write<&TCoordinate::SetX>();
    p.Add("Y", TypeInfos::Double).Read<&TCoordinate::GetY>().Write<&TCoordinate::SetY>();
}

LHP_IMPLEMENT_CLASS(TCoordinate, TElement, "G_elems", &TCoordinate::DeclareProperties)

double TCoordinate::GetX()
{
    // The base holds no position, so a bare TCoordinate reads as the point (-1, -1) in GetRegion
    // too.
    return -1;
}

double TCoordinate::GetY()
{
    return -1;
}

double TCoordinate::GetZ()
{
    return -1;
}

void TCoordinate::SetX(double) {}
void TCoordinate::SetY(double) {}
void TCoordinate::SetZ(double) {}

TCoordinate* TCoordinate::CreateDuplicate()
{
    // Creates an object of the object's own runtime class, so a 3D coordinate duplicates as 3D. If
    // that object is not a TCoordinate it is freed and null is returned; otherwise the caller owns
    // the copy.
    TObject* obj = ClassType()->Create();
    auto* copy = dynamic_cast<TCoordinate*>(obj);
    if (!copy) {
        FreeObject(obj);
        return nullptr;
    }
    copy->SetX(GetX());
    copy->SetY(GetY());
    copy->SetZ(GetZ());
    copy->FCS = FCS;
    return copy;
}

TDoubleRect TCoordinate::GetRegion()
{
    // A point gives a degenerate region with equal minimum and maximum.
    const double x = GetX();
    const double y = GetY();
    return {x, y, x, y};
}

void TCoordinate::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // CS is read as an integer and cut to 8 bits.
    FCS = static_cast<uint8_t>(aReader.ReadInteger());
}

void TCoordinate::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteInteger(FCS);
}

TElement* TCoordinate::CreateEnvelope()
{
    // The envelope gets the position but not CS, unlike CreateDuplicate.
    TElement* e = inherited::CreateEnvelope();
    if (auto* c = dynamic_cast<TCoordinate*>(e)) {
        c->SetX(GetX());
        c->SetY(GetY());
        c->SetZ(GetZ());
    }
    return e;
}

// ---- T2DCoordinate ----

LHP_IMPLEMENT_CLASS(T2DCoordinate, TCoordinate, "G_elems", nullptr)

void T2DCoordinate::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // X sits in bytes 0–7 and Y in bytes 8–15 of the block, as Save writes them.
    const QByteArray raw = aReader.ReadRaw(16);
    FX = GetDouble(raw.constData());
    FY = GetDouble(raw.constData() + 8);
}

void T2DCoordinate::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    char raw[16];
    PutDouble(raw, FX);
    PutDouble(raw + 8, FY);
    aWriter.WriteRaw(raw, 16);
}

// ---- T3DCoordinate ----

void T3DCoordinate::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Z", TypeInfos::Double).Read<&T3DCoordinate::GetZ>().Write<&T3DCoordinate::SetZ>();
}

LHP_IMPLEMENT_CLASS(T3DCoordinate, T2DCoordinate, "G_elems", &T3DCoordinate::DeclareProperties)

void T3DCoordinate::Load(TReader& aReader, TEntity* aIndex)
{
    inherited::Load(aReader, aIndex);
    // Z follows the 2D block and goes through the float reader, not the raw block that X and Y
    // use.
    FZ = static_cast<double>(aReader.ReadFloat());
}

void T3DCoordinate::Save(TWriter& aWriter)
{
    inherited::Save(aWriter);
    aWriter.WriteFloat(FZ);
}
