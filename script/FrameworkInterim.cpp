// Stand-ins for tools, technologies and typed values (see the header).
#include "script/FrameworkInterim.h"

#include "framework/KruvoUtils.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace script_interim {

LHP_IMPLEMENT_CLASS(TTool, TOwnerEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTools, TEnvelopeEntity, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTechnology, TTool, "Tools", nullptr)
LHP_IMPLEMENT_CLASS(TTypeElement, TOwnerElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TBooleanElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TCharElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TByteElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TFloatElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TStringElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TIntegerElement, TTypeElement, "TypedValues", nullptr)
LHP_IMPLEMENT_CLASS(TPointerElement, TTypeElement, "TypedValues", nullptr)

// ---- TTechnology ----

TTools* TTechnology::GetTools()
{
    if (!FTools) {
        FTools = new TTools();
        AddElement(FTools);
    }
    return FTools;
}

bool TTechnology::GetNoTools()
{
    return !FTools || FTools->GetCount() == 0;
}

TTool* TTechnology::AddTool(TTool* aTool)
{
    GetTools()->AddElement(aTool);
    return aTool;
}

void TTechnology::FreeTool(TTool* aTool)
{
    GetTools()->FreeElement(aTool);
}

// ---- typed values ----

QString TBooleanElement::GetAsString()
{
    return FValue ? QStringLiteral("true") : QStringLiteral("false");
}

int32_t TFloatElement::GetAsInteger()
{
    const double t = std::trunc(FValue);
    if (std::isnan(t) || std::fabs(t) >= 9223372036854775808.0)
        throw EInvalidOp(QStringLiteral("Invalid floating point operation"));
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(static_cast<int64_t>(t))));
}

QString TFloatElement::GetAsString()
{
    if (std::isnan(FValue))
        return QStringLiteral("NAN");
    if (std::isinf(FValue))
        return FValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", std::fabs(FValue));
    const char* e = std::strchr(buf, 'E');
    const int exponent = std::atoi(e + 1);
    const QString mantissa = QString::fromLatin1(buf, static_cast<qsizetype>(e - buf));
    return (FValue < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + mantissa
           + QString::asprintf("E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
}

bool TStringElement::GetAsBoolean()
{
    if (JeFloat(FValue))
        return TextNaFloat(FValue) != 0;
    QString upper = FValue;
    for (QChar& c : upper)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(static_cast<char16_t>(c.unicode() - 32));
    return upper == QLatin1String("TRUE") || upper == QLatin1String("ANO");
}

int32_t TStringElement::GetAsInteger()
{
    bool ok = false;
    const int32_t v = ScanWholeNumber(FValue, ok);
    return ok ? v : 0;
}

double TStringElement::GetAsFloat()
{
    return TextNaFloat(FValue);
}

TElement* TIntegerElement::GetAsElement()
{
    TObject* o = ObjectFromHandle(FValue);
    return o && o->InheritsFrom(TElement::StaticClass()) ? static_cast<TElement*>(o) : nullptr;
}

int32_t TPointerElement::GetAsInteger()
{
    return static_cast<int32_t>(ObjectHandle(FValue));
}

}  // namespace script_interim
