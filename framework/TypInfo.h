// The published-property type information that every framework class carries:
// the root `TObject`, class references (`TClass`) with their ancestry, virtual
// constructor and property table, the type kinds and type details of
// properties, the property descriptors and the builder with which each class
// declares its table next to itself, and the handles that stand for objects in
// the text form of class-typed values.
//
// Tables are built once, on first use of a class, from the class's declaration
// function; nothing runs in static initializers. Property tables list the root
// class's properties first and each descendant's new ones after its
// ancestors', in declaration order; a property that a descendant declares again
// keeps its ancestor's position. Indexes into these tables are written into
// object files, so the order is part of the file format.
#pragma once

#include "platform/Exception.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

class TClass;
class TObject;
struct PropertyDescriptor;
class PropertyTableBuilder;

// Type kinds with their fixed ordinals (written into object files).
enum TTypeKind : uint8_t {
    tkUnknown = 0,
    tkInteger = 1,
    tkChar = 2,
    tkEnumeration = 3,
    tkFloat = 4,
    tkString = 5,
    tkSet = 6,
    tkClass = 7,
    tkMethod = 8,
    tkWChar = 9,
    tkLString = 10,
    tkWString = 11,
    tkVariant = 12,
    tkArray = 13,
    tkRecord = 14,
    tkInterface = 15,
    tkInt64 = 16,
    tkDynArray = 17,
    tkUString = 18,
    tkClassRef = 19,
    tkPointer = 20,
    tkProcedure = 21,
};
constexpr int TTypeKindCount = 22;
inline constexpr const char* TTypeKindNames[TTypeKindCount] = {
    "tkUnknown", "tkInteger", "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
    "tkSet",     "tkClass",   "tkMethod",  "tkWChar",       "tkLString", "tkWString",
    "tkVariant", "tkArray",   "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
    "tkUString", "tkClassRef", "tkPointer", "tkProcedure",
};

// "tkInteger", "tkUString", ...; "" for a value outside the list.
QString TypeKindName(int kind);

enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// Type details of a property. Literal, so the predefined and the enumeration
// types are constants without start-up work.
struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    const char* Name = "";
    TOrdType OrdType = otSLong;                // integers, chars, enumerations
    TFloatType FloatType = ftDouble;           // floats
    const char* const* EnumNames = nullptr;    // enumerations: names in ordinal order
    int32_t EnumCount = 0;
    const TTypeInfo* CompType = nullptr;       // sets: the element enumeration
    const TClass* ClassType = nullptr;         // class-typed: the property's class

    QString TypeName() const { return QString::fromLatin1(Name); }
    // Name of ordinal `value` of an enumeration; "" outside the range.
    QString EnumName(int32_t value) const;
    // Ordinal of the value named `name` (ASCII letter case ignored), -1 when none.
    int32_t EnumValue(const QString& name) const;
};

// The predefined types (Integer, Boolean, String, ...) that published properties use.
namespace TypeInfos {
inline constexpr const char* BooleanNames[] = {"False", "True"};
inline constexpr TTypeInfo Integer{tkInteger, "Integer", otSLong};
inline constexpr TTypeInfo Cardinal{tkInteger, "Cardinal", otULong};
inline constexpr TTypeInfo SmallInt{tkInteger, "SmallInt", otSWord};
inline constexpr TTypeInfo Word{tkInteger, "Word", otUWord};
inline constexpr TTypeInfo ShortInt{tkInteger, "ShortInt", otSByte};
inline constexpr TTypeInfo Byte{tkInteger, "Byte", otUByte};
inline constexpr TTypeInfo Boolean{tkEnumeration, "Boolean", otUByte, ftDouble, BooleanNames, 2};
inline constexpr TTypeInfo AnsiChar{tkChar, "AnsiChar", otUByte};
inline constexpr TTypeInfo Char{tkWChar, "Char", otUWord};
inline constexpr TTypeInfo Single{tkFloat, "Single", otSLong, ftSingle};
inline constexpr TTypeInfo Double{tkFloat, "Double", otSLong, ftDouble};
inline constexpr TTypeInfo Extended{tkFloat, "Extended", otSLong, ftExtended};
inline constexpr TTypeInfo TDateTime{tkFloat, "TDateTime", otSLong, ftDouble};
inline constexpr TTypeInfo String{tkUString, "string"};
inline constexpr TTypeInfo AnsiString{tkLString, "AnsiString"};
inline constexpr TTypeInfo ShortString{tkString, "ShortString"};
inline constexpr TTypeInfo WideString{tkWString, "WideString"};
inline constexpr TTypeInfo Int64{tkInt64, "Int64"};
inline constexpr TTypeInfo Variant{tkVariant, "Variant"};
inline constexpr TTypeInfo TypeKind{tkEnumeration, "TTypeKind", otUByte, ftDouble, TTypeKindNames,
                                    TTypeKindCount};
}  // namespace TypeInfos

// An enumeration type: TTypeInfo built from its value names.
template <std::size_t N>
constexpr TTypeInfo EnumTypeInfo(const char* name, const char* const (&names)[N])
{
    return TTypeInfo{tkEnumeration, name, N <= 256 ? otUByte : otUWord, ftDouble, names,
                     static_cast<int32_t>(N)};
}
// A set type over an enumeration (held as a bit mask, bit n = ordinal n).
constexpr TTypeInfo SetTypeInfo(const char* name, const TTypeInfo& element)
{
    return TTypeInfo{tkSet, name, otUByte, ftDouble, nullptr, 0, &element};
}

// A method value: code and data handles.
struct TMethod {
    int32_t Code = 0;
    int32_t Data = 0;
    bool operator==(const TMethod&) const = default;
};

// The root of every class with published properties. Objects live on the heap
// and are released with Free(): the virtual Destroy() chain runs first, while
// the object is still whole, so virtual calls made during destruction reach the
// most derived overrides; only then is the memory released. Destructors are
// protected (see LHP_CLASS) so that nothing deletes an object around Destroy().
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) {}
    TObject& operator=(const TObject&) { return *this; }

    static const TClass* StaticClass();
    virtual const TClass* ClassType() const;
    QString ClassName() const;
    bool InheritsFrom(const TClass* aClass) const;

    // Runs Destroy() and releases the object. Null-safe through FreeObject.
    void Free();

    // Objects are made and freed by the thousand as trees are loaded and let
    // go: the memory of a freed object is kept, by size, for the next object
    // of that size (up to a bound on the memory kept).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // The destruction work; overrides call their ancestor's Destroy() last.
    virtual void Destroy() {}
    bool IsDestroying() const { return destroying_; }

protected:
    virtual ~TObject();

private:
    friend uint32_t ObjectHandle(const TObject* obj);
    friend uint32_t DrawObjectHandle(const TObject* obj);
    friend void AddHandleHolder(const TObject* obj);
    friend bool DropHandleHolder(const TObject* obj, bool wantFree);
    friend int32_t HandleHolderCount(const TObject* obj);
    friend bool HandleFreeWanted(const TObject* obj);
    mutable uint32_t handle_ = 0;
    mutable int32_t holders_ = 0;  // see AddHandleHolder
    bool destroying_ = false;
    mutable bool freeWanted_ = false;
};

inline void FreeObject(TObject* obj)
{
    if (obj)
        obj->Free();
}
template <class T>
void FreeAndNil(T*& obj)
{
    T* o = obj;
    obj = nullptr;
    FreeObject(o);
}

// The object as class T when its class is T or descends from it, none
// otherwise (or for none): the class reference answers in place of the
// language's run-time cast, which walks the whole type graph of a deep
// class. Each class reference's ancestor is a base class of it (see
// LHP_IMPLEMENT_CLASS), so the cast is safe.
template <class T, class From>
T* ObjectAs(From* obj)
{
    if (!obj || !obj->InheritsFrom(T::StaticClass()))
        return nullptr;
    return static_cast<T*>(obj);
}

// unique_ptr that releases through Free().
struct FreeDeleter {
    void operator()(TObject* obj) const { FreeObject(obj); }
};
template <class T>
using Owned = std::unique_ptr<T, FreeDeleter>;

// Handles: the numbers that stand for live objects in the text form of
// class-typed values. A handle is given on first request, drawn from
// kFirstObjectHandle upwards (above 2^30, where the plan's numbers never
// lie, and within the positive 32-bit integers, the width of the text form),
// never reused within a run and dropped when the object is freed; 0 stands
// for none. A number outside the range is never a handle, so an ordinary
// value cannot pass for a reference. ObjectHandle must only be given a live
// object; running out of handles raises Exception.
inline constexpr uint32_t kFirstObjectHandle = (1u << 30) + 1;
inline constexpr uint32_t kLastObjectHandle = 0x7FFFFFFFu;
// Gives a live object without a handle its handle (the slow path of
// ObjectHandle, which answers in place for an object that has one).
uint32_t DrawObjectHandle(const TObject* obj);
inline uint32_t ObjectHandle(const TObject* obj)
{
    if (!obj)
        return 0;
    return obj->handle_ != 0 ? obj->handle_ : DrawObjectHandle(obj);
}
// Whether a number lies in the range that handles are drawn from.
bool IsObjectHandle(int64_t number);
// The live object of a handle; none for 0 and for an unknown or dropped handle.
TObject* ObjectFromHandle(int64_t handle);

// The list places that hold an object, counted on the object next to its
// handle (the entity lists keep the count, see Elements.h); each of these
// gives the object its handle when it has none. The count goes with the
// object when it is freed. DropHandleHolder returns whether no place
// holds the object any more (never counting below none); `wantFree` notes
// that the place would have freed the object had no other place held it,
// which HandleFreeWanted reports until a new place takes the object.
// (Inline: each place of every list takes and drops its object here.)
inline void AddHandleHolder(const TObject* obj)
{
    if (!obj)
        return;
    ObjectHandle(obj);
    ++obj->holders_;
    obj->freeWanted_ = false;
}
inline bool DropHandleHolder(const TObject* obj, bool wantFree = false)
{
    if (!obj)
        return true;
    ObjectHandle(obj);
    if (obj->holders_ > 0)
        --obj->holders_;
    if (wantFree && obj->holders_ > 0)
        obj->freeWanted_ = true;
    return obj->holders_ == 0;
}
inline int32_t HandleHolderCount(const TObject* obj)
{
    if (!obj)
        return 0;
    ObjectHandle(obj);
    return obj->holders_;
}
inline bool HandleFreeWanted(const TObject* obj)
{
    if (!obj)
        return false;
    ObjectHandle(obj);
    return obj->freeWanted_;
}

// A reference to an object that is not the holder's to keep alive: the
// pointer with the object's handle. It reads as none once the object has gone,
// so a field that refers to an element freed elsewhere never dangles.
template <class T>
class TRef {
public:
    TRef() = default;
    TRef(T* object) { *this = object; }
    TRef& operator=(T* object)
    {
        object_ = object;
        handle_ = object ? ObjectHandle(object) : 0;
        return *this;
    }
    T* get() const { return object_ && ObjectFromHandle(handle_) == object_ ? object_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* object_ = nullptr;
    uint32_t handle_ = 0;
};

// A class reference: name, ancestor, source unit, instance size, virtual
// constructor and the published-property table.
class TClass {
public:
    using Factory = TObject* (*)();
    using DeclareFn = void (*)(PropertyTableBuilder&);

    TClass(const char* name, const TClass* parent, const char* unitName, std::size_t instanceSize,
           Factory create, DeclareFn declare);
    TClass(const TClass&) = delete;
    TClass& operator=(const TClass&) = delete;
    ~TClass();

    const QString& ClassName() const { return name_; }
    const TClass* ClassParent() const { return parent_; }
    const QString& UnitName() const { return unitName_; }
    std::size_t InstanceSize() const { return instanceSize_; }
    // Whether this class is `aClass` or descends from it: one look into the
    // ancestry kept from the root (class checks run for every element met).
    bool InheritsFrom(const TClass* aClass) const
    {
        return aClass && aClass->depth_ < ancestry_.size() && ancestry_[aClass->depth_] == aClass;
    }
    const TTypeInfo* TypeInfo() const { return &typeInfo_; }

    // The virtual constructor: a new object with its own initialisation;
    // none for a class that cannot be constructed (abstract).
    TObject* Create() const;
    bool CanCreate() const { return create_ != nullptr; }

    // The whole property table (own and inherited), in table order.
    const std::vector<const PropertyDescriptor*>& Properties() const;
    int32_t PropertyCount() const { return static_cast<int32_t>(Properties().size()); }
    // Position in the table of the first property whose name equals `name`
    // after upper-casing ASCII letters; -1 for none. Found through a table
    // of the names made with the property table (loaders set thousands of
    // properties by name).
    int32_t PropertyIndex(const QString& name) const;

private:
    struct NameIndex;
    void Build() const;

    QString name_;
    const TClass* parent_;
    // The classes from the root down to this one, and this one's place there.
    std::vector<const TClass*> ancestry_;
    std::size_t depth_ = 0;
    QString unitName_;
    std::size_t instanceSize_;
    Factory create_;
    DeclareFn declare_;
    TTypeInfo typeInfo_;
    mutable bool built_ = false;
    mutable bool building_ = false;
    mutable std::vector<std::unique_ptr<PropertyDescriptor>> own_;
    mutable std::vector<const PropertyDescriptor*> table_;
    mutable std::unique_ptr<NameIndex> byName_;
};

// A raw property value; which member is used follows the type kind:
// Ordinal for integer, char, enumeration, set and wide char; Float for floats;
// String for the string kinds; Object for class-typed; Int64; Method.
struct TPropertyValue {
    int32_t Ordinal = 0;
    long double Float = 0;
    QString String;
    TObject* Object = nullptr;
    int64_t Int64 = 0;
    TMethod Method;
};

// One published property.
struct PropertyDescriptor {
    enum class Stored : uint8_t { True, False, Predicate };

    QString Name;
    const TTypeInfo* Type = &TypeInfos::Integer;
    int32_t Index = 0;             // accessor index
    bool HasIndex = false;
    int32_t Default = 0;           // ordinal default
    bool HasDefault = false;
    Stored StoredKind = Stored::True;
    bool (*StoredProc)(const TObject*, int32_t index) = nullptr;

    // Accessors by value category; those of the category that the type kind
    // selects are set (one, both or neither).
    int32_t (*GetOrd)(const TObject*, int32_t index) = nullptr;
    void (*SetOrd)(TObject*, int32_t index, int32_t value) = nullptr;
    long double (*GetFloat)(const TObject*, int32_t index) = nullptr;
    void (*SetFloat)(TObject*, int32_t index, long double value) = nullptr;
    QString (*GetStr)(const TObject*, int32_t index) = nullptr;
    void (*SetStr)(TObject*, int32_t index, const QString& value) = nullptr;
    TObject* (*GetObj)(const TObject*, int32_t index) = nullptr;
    void (*SetObj)(TObject*, int32_t index, TObject* value) = nullptr;
    int64_t (*GetI64)(const TObject*, int32_t index) = nullptr;
    void (*SetI64)(TObject*, int32_t index, int64_t value) = nullptr;
    TMethod (*GetMeth)(const TObject*, int32_t index) = nullptr;
    void (*SetMeth)(TObject*, int32_t index, TMethod value) = nullptr;
    bool OpaqueReader = false;
    bool OpaqueWriter = false;

    TTypeKind Kind() const { return Type ? Type->Kind : tkUnknown; }
    bool HasReader() const
    {
        return GetOrd || GetFloat || GetStr || GetObj || GetI64 || GetMeth || OpaqueReader;
    }
    bool HasWriter() const
    {
        return SetOrd || SetFloat || SetStr || SetObj || SetI64 || SetMeth || OpaqueWriter;
    }
    // The property's class for class-typed properties, none otherwise.
    const TClass* PropertyClass() const { return Kind() == tkClass ? Type->ClassType : nullptr; }
    // The stored flag on an instance (constant or the predicate).
    bool IsStoredOn(const TObject* obj) const;
};

// Errors of property declarations (an accessor whose value category does not
// fit the type kind, a redeclaration without an ancestor): programming errors,
// raised when a class's table is built.
LHP_DECLARE_EXCEPTION(EPropertyDeclaration, Exception)

namespace lhp::rtti {

enum class Category { None, Ord, Float, Str, Obj, I64, Meth };

// The class a class-typed member refers to: T for T* and TRef<T>.
template <class V>
struct ObjectTarget {
    using type = std::remove_pointer_t<V>;
};
template <class T>
struct ObjectTarget<TRef<T>> {
    using type = T;
};
template <class V>
inline constexpr bool IsRef = false;
template <class T>
inline constexpr bool IsRef<TRef<T>> = true;

template <class T>
constexpr Category CategoryOf()
{
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, int64_t> || std::is_same_v<V, long long>
                  || std::is_same_v<V, uint64_t> || std::is_same_v<V, unsigned long long>)
        return Category::I64;
    else if constexpr (std::is_integral_v<V> || std::is_enum_v<V> || std::is_same_v<V, QChar>)
        return Category::Ord;
    else if constexpr (std::is_floating_point_v<V>)
        return Category::Float;
    else if constexpr (std::is_same_v<V, QString>)
        return Category::Str;
    else if constexpr (std::is_pointer_v<V> || IsRef<V>)
        return Category::Obj;
    else if constexpr (std::is_same_v<V, TMethod>)
        return Category::Meth;
    else
        return Category::None;
}

// Member kinds a reader or writer may be: a field, a getter (optionally
// indexed, const or not) or a setter (optionally indexed).
template <class... A>
struct LastOf {
    using type = void;
};
template <class A>
struct LastOf<A> {
    using type = A;
};
template <class I, class A>
struct LastOf<I, A> {
    using type = A;
};

template <class M>
struct Member;
template <class C, class V>
struct Member<V C::*> {
    using Class = C;
    using Value = V;
    static constexpr int kind = 0;  // field
};
template <class C, class R, class... A>
struct Member<R (C::*)(A...) const> {
    static_assert(sizeof...(A) <= 1, "a getter takes at most an index");
    using Class = C;
    using Value = R;
    static constexpr int kind = sizeof...(A) == 0 ? 1 : 2;  // getter, indexed getter
};
template <class C, class R, class... A>
struct Member<R (C::*)(A...)> {
    static_assert(sizeof...(A) <= 2, "an accessor takes at most an index and a value");
    static constexpr bool setter = std::is_void_v<R>;
    using Class = C;
    using Value = std::conditional_t<setter, typename LastOf<A...>::type, R>;
    static constexpr int kind = setter ? (sizeof...(A) == 1 ? 3 : 4)   // setter, indexed setter
                                       : (sizeof...(A) == 0 ? 1 : 2);  // non-const getters
};

template <auto M>
decltype(auto) ReadMember(const TObject* o, int32_t index)
{
    using Mb = Member<decltype(M)>;
    auto* c = const_cast<typename Mb::Class*>(static_cast<const typename Mb::Class*>(o));
    if constexpr (Mb::kind == 0)
        return static_cast<const typename Mb::Value&>(c->*M);
    else if constexpr (Mb::kind == 1)
        return (c->*M)();
    else
        return (c->*M)(index);
}

template <class V>
int32_t ToOrd(const V& v)
{
    if constexpr (std::is_same_v<V, QChar>)
        return v.unicode();
    else
        return static_cast<int32_t>(v);
}
template <class V>
V FromOrd(int32_t v)
{
    if constexpr (std::is_same_v<V, bool>)
        return v != 0;
    else if constexpr (std::is_same_v<V, QChar>)
        return QChar(static_cast<char16_t>(v));
    else
        return static_cast<V>(v);
}

// Checks a class-typed value against the field's class before it is stored.
TObject* CheckedObject(TObject* value, const TClass* target);

template <auto M>
int32_t GetOrd(const TObject* o, int32_t i) { return ToOrd(ReadMember<M>(o, i)); }
template <auto M>
long double GetFloat(const TObject* o, int32_t i) { return static_cast<long double>(ReadMember<M>(o, i)); }
template <auto M>
QString GetStr(const TObject* o, int32_t i) { return ReadMember<M>(o, i); }
template <auto M>
TObject* GetObj(const TObject* o, int32_t i)
{
    using V = std::remove_cvref_t<typename Member<decltype(M)>::Value>;
    return static_cast<typename ObjectTarget<V>::type*>(ReadMember<M>(o, i));
}
template <auto M>
int64_t GetI64(const TObject* o, int32_t i) { return static_cast<int64_t>(ReadMember<M>(o, i)); }
template <auto M>
TMethod GetMeth(const TObject* o, int32_t i) { return ReadMember<M>(o, i); }

template <auto M, class V>
void WriteMember(TObject* o, int32_t index, V value)
{
    using Mb = Member<decltype(M)>;
    auto* c = static_cast<typename Mb::Class*>(o);
    if constexpr (Mb::kind == 0)
        c->*M = value;
    else if constexpr (Mb::kind == 3)
        (c->*M)(value);
    else
        (c->*M)(index, value);
}

template <auto M>
void SetOrd(TObject* o, int32_t i, int32_t v)
{
    using V = std::remove_cvref_t<typename Member<decltype(M)>::Value>;
    WriteMember<M, V>(o, i, FromOrd<V>(v));
}
template <auto M>
void SetFloat(TObject* o, int32_t i, long double v)
{
    using V = std::remove_cvref_t<typename Member<decltype(M)>::Value>;
    WriteMember<M, V>(o, i, static_cast<V>(v));
}
template <auto M>
void SetStr(TObject* o, int32_t i, const QString& v)
{
    WriteMember<M, const QString&>(o, i, v);
}
template <auto M>
void SetObj(TObject* o, int32_t i, TObject* v)
{
    using V = std::remove_cvref_t<typename Member<decltype(M)>::Value>;
    using T = typename ObjectTarget<V>::type;
    WriteMember<M, T*>(o, i, static_cast<T*>(CheckedObject(v, T::StaticClass())));
}
template <auto M>
void SetI64(TObject* o, int32_t i, int64_t v)
{
    using V = std::remove_cvref_t<typename Member<decltype(M)>::Value>;
    WriteMember<M, V>(o, i, static_cast<V>(v));
}
template <auto M>
void SetMeth(TObject* o, int32_t i, TMethod v)
{
    WriteMember<M, TMethod>(o, i, v);
}

template <auto M>
bool StoredPred(const TObject* o, int32_t i)
{
    return static_cast<bool>(ReadMember<M>(o, i));
}

template <class T>
TObject* Factory()
{
    if constexpr (std::is_abstract_v<T> || !requires { new T(); })
        return nullptr;
    else
        return new T();
}

}  // namespace lhp::rtti

// Declares the properties of one class. Each Add starts a descriptor; its
// reader, writer, stored flag, default and index follow as calls on the result:
//
//   p.Add("Count", TypeInfos::Integer).Read<&TEntity::GetCount>().NotStored();
//   p.Add("Value", TypeInfos::String).Field<&TStringEntity::FValue>();
//
// Adding a name that an ancestor declared (ASCII letter case ignored) replaces
// the ancestor's descriptor at its position; Redeclare starts from a copy of
// the ancestor's descriptor.
class PropertyTableBuilder {
public:
    class Prop {
    public:
        explicit Prop(PropertyDescriptor* d) : d_(d) {}

        template <auto M>
        Prop& Read()
        {
            using V = typename lhp::rtti::Member<decltype(M)>::Value;
            constexpr auto cat = lhp::rtti::CategoryOf<V>();
            static_assert(cat != lhp::rtti::Category::None, "unsupported property value type");
            ClearReader();
            if constexpr (cat == lhp::rtti::Category::Ord)
                d_->GetOrd = &lhp::rtti::GetOrd<M>;
            else if constexpr (cat == lhp::rtti::Category::Float)
                d_->GetFloat = &lhp::rtti::GetFloat<M>;
            else if constexpr (cat == lhp::rtti::Category::Str)
                d_->GetStr = &lhp::rtti::GetStr<M>;
            else if constexpr (cat == lhp::rtti::Category::Obj)
                d_->GetObj = &lhp::rtti::GetObj<M>;
            else if constexpr (cat == lhp::rtti::Category::I64)
                d_->GetI64 = &lhp::rtti::GetI64<M>;
            else
                d_->GetMeth = &lhp::rtti::GetMeth<M>;
            Check(cat);
            return *this;
        }
        template <auto M>
        Prop& Write()
        {
            using V = typename lhp::rtti::Member<decltype(M)>::Value;
            constexpr auto cat = lhp::rtti::CategoryOf<V>();
            static_assert(cat != lhp::rtti::Category::None, "unsupported property value type");
            ClearWriter();
            if constexpr (cat == lhp::rtti::Category::Ord)
                d_->SetOrd = &lhp::rtti::SetOrd<M>;
            else if constexpr (cat == lhp::rtti::Category::Float)
                d_->SetFloat = &lhp::rtti::SetFloat<M>;
            else if constexpr (cat == lhp::rtti::Category::Str)
                d_->SetStr = &lhp::rtti::SetStr<M>;
            else if constexpr (cat == lhp::rtti::Category::Obj)
                d_->SetObj = &lhp::rtti::SetObj<M>;
            else if constexpr (cat == lhp::rtti::Category::I64)
                d_->SetI64 = &lhp::rtti::SetI64<M>;
            else
                d_->SetMeth = &lhp::rtti::SetMeth<M>;
            Check(cat);
            return *this;
        }
        // A field read and written directly.
        template <auto M>
        Prop& Field()
        {
            return Read<M>().template Write<M>();
        }
        // Properties of kinds whose values the text routines do not move
        // (records, class references): presence of a reader and a writer only.
        Prop& Opaque(bool reader, bool writer)
        {
            d_->OpaqueReader = reader;
            d_->OpaqueWriter = writer;
            return *this;
        }
        Prop& NoReader() { ClearReader(); return *this; }
        Prop& NoWriter() { ClearWriter(); return *this; }
        Prop& NotStored() { d_->StoredKind = PropertyDescriptor::Stored::False; return *this; }
        Prop& IsStored() { d_->StoredKind = PropertyDescriptor::Stored::True; return *this; }
        // Stored when a Boolean field or accessor of the instance holds.
        template <auto M>
        Prop& StoredWhen()
        {
            d_->StoredKind = PropertyDescriptor::Stored::Predicate;
            d_->StoredProc = &lhp::rtti::StoredPred<M>;
            return *this;
        }
        Prop& Default(int32_t value) { d_->Default = value; d_->HasDefault = true; return *this; }
        Prop& NoDefault() { d_->HasDefault = false; return *this; }
        Prop& Index(int32_t index) { d_->Index = index; d_->HasIndex = true; return *this; }

    private:
        void ClearReader();
        void ClearWriter();
        void Check(lhp::rtti::Category cat) const;
        PropertyDescriptor* d_;
    };

    Prop Add(const char* name, const TTypeInfo& type);
    // A class-typed property of class T.
    template <class T>
    Prop AddClass(const char* name)
    {
        return Add(name, *T::StaticClass()->TypeInfo());
    }
    Prop Redeclare(const char* name);

private:
    friend class TClass;
    PropertyTableBuilder(const TClass* owner, std::vector<const PropertyDescriptor*>& table,
                         std::vector<std::unique_ptr<PropertyDescriptor>>& own)
        : owner_(owner), table_(table), own_(own) {}
    PropertyDescriptor* Place(const QString& name, bool copyAncestor);
    const TClass* owner_;
    std::vector<const PropertyDescriptor*>& table_;
    std::vector<std::unique_ptr<PropertyDescriptor>>& own_;
};

// Class boilerplate, first thing in the class body: the class reference, its
// virtual access, the ancestor alias `inherited` and the protected destructor.
#define LHP_CLASS(Class, Base)                                       \
public:                                                              \
    using inherited = Base;                                          \
    static const TClass* StaticClass();                              \
    const TClass* ClassType() const override { return StaticClass(); } \
                                                                     \
protected:                                                           \
    ~Class() override = default;                                     \
                                                                     \
public:

// In the class's source file: the class reference with its unit name and the
// function that declares its own properties (nullptr when it adds none).
#define LHP_IMPLEMENT_CLASS(Class, Base, UnitName, Declare)                                      \
    static_assert(std::is_base_of_v<Base, Class> && std::is_same_v<Class::inherited, Base>,      \
                  "the class reference's ancestor must be the class's base");                    \
    const TClass* Class::StaticClass()                                                           \
    {                                                                                            \
        static const TClass cls(#Class, Base::StaticClass(), UnitName, sizeof(Class),            \
                                &::lhp::rtti::Factory<Class>, Declare);                          \
        return &cls;                                                                             \
    }
