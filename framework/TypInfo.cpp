// Class references, property tables and object handles.
#include "framework/TypInfo.h"

#include "platform/Exception.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace {

bool SameAsciiText(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The handle table: live objects by handle. Handles are drawn upwards from
// just above 2^30, a range that the plan's own numbers never take, and are
// never reused, so a stale or ordinary number never reaches a live object.
// Handles index the table directly: it is cut into pages of consecutive
// handles, and a page whose objects have all gone is released once no new
// handle can fall into it, so the table keeps pace with the live objects
// rather than with every handle ever drawn.
constexpr uint32_t kPageBits = 9;
constexpr uint32_t kPageSize = 1u << kPageBits;
constexpr std::size_t kSparePages = 16;

struct HandlePage {
    TObject* objects[kPageSize] = {};
    uint32_t live = 0;
};

struct HandleTable {
    std::vector<std::unique_ptr<HandlePage>> pages;
    // Released pages (all empty) kept for the next pages, as pages come and
    // go all the time while trees are loaded and let go.
    std::vector<std::unique_ptr<HandlePage>> spare;
    uint32_t next = kFirstObjectHandle;

    TObject* Find(uint32_t handle) const
    {
        const uint32_t index = handle - kFirstObjectHandle;
        const std::size_t page = index >> kPageBits;
        if (page >= pages.size() || !pages[page])
            return nullptr;
        return pages[page]->objects[index & (kPageSize - 1)];
    }

    void Insert(uint32_t handle, TObject* obj)
    {
        const uint32_t index = handle - kFirstObjectHandle;
        const std::size_t page = index >> kPageBits;
        if (page >= pages.size())
            pages.resize(page + 1);
        if (!pages[page]) {
            if (spare.empty()) {
                pages[page] = std::make_unique<HandlePage>();
            } else {
                pages[page] = std::move(spare.back());
                spare.pop_back();
            }
        }
        pages[page]->objects[index & (kPageSize - 1)] = obj;
        ++pages[page]->live;
    }

    void Remove(uint32_t handle)
    {
        const uint32_t index = handle - kFirstObjectHandle;
        const std::size_t page = index >> kPageBits;
        if (page >= pages.size() || !pages[page])
            return;
        HandlePage& p = *pages[page];
        TObject*& slot = p.objects[index & (kPageSize - 1)];
        if (!slot)
            return;
        slot = nullptr;
        // The page that new handles are drawn from stays for them.
        if (--p.live == 0 && page != ((next - kFirstObjectHandle) >> kPageBits)) {
            if (spare.size() < kSparePages)
                spare.push_back(std::move(pages[page]));
            else
                pages[page].reset();
        }
    }
};

// The table lives to the end of the process (objects that other static
// objects free on the way out still drop their handles), and it is there
// before any code runs: a look-up, made for every weak reference followed,
// needs no check that the table was made.
struct KeptHandleTable {
    union {
        HandleTable table;
    };
    constexpr KeptHandleTable() : table() {}
    ~KeptHandleTable() {}
};
constinit KeptHandleTable keptHandles;

HandleTable& Handles()
{
    return keptHandles.table;
}

// The kept memory of freed objects: a list of blocks for each size, rounded
// up to a grain. Builds with AddressSanitizer keep nothing, so that a use of
// a freed object is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreedBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFreedBlocks = false;
#else
constexpr bool kKeepFreedBlocks = true;
#endif
#else
constexpr bool kKeepFreedBlocks = true;
#endif

constexpr std::size_t kBlockGrain = 16;
constexpr std::size_t kLargestKeptBlock = 2048;
constexpr std::size_t kMostKeptBytes = std::size_t(16) << 20;

struct FreeBlock {
    FreeBlock* next;
};

struct FreeBlocks {
    FreeBlock* lists[kLargestKeptBlock / kBlockGrain + 1] = {};
    std::size_t keptBytes = 0;
};
constinit FreeBlocks freeBlocks;

}  // namespace

QString TypeKindName(int kind)
{
    if (kind < 0 || kind >= TTypeKindCount)
        return QString();
    return QString::fromLatin1(TTypeKindNames[kind]);
}

QString TTypeInfo::EnumName(int32_t value) const
{
    if (!EnumNames || value < 0 || value >= EnumCount)
        return QString();
    return QString::fromLatin1(EnumNames[value]);
}

int32_t TTypeInfo::EnumValue(const QString& name) const
{
    for (int32_t i = 0; i < EnumCount; ++i)
        if (SameAsciiText(name, QString::fromLatin1(EnumNames[i])))
            return i;
    return -1;
}

// ---- TObject ----

const TClass* TObject::StaticClass()
{
    static const TClass cls("TObject", nullptr, "System", sizeof(TObject), nullptr, nullptr);
    return &cls;
}

const TClass* TObject::ClassType() const
{
    return StaticClass();
}

QString TObject::ClassName() const
{
    return ClassType()->ClassName();
}

bool TObject::InheritsFrom(const TClass* aClass) const
{
    return ClassType()->InheritsFrom(aClass);
}

void* TObject::operator new(std::size_t size)
{
    if (!kKeepFreedBlocks || size > kLargestKeptBlock)
        return ::operator new(size);
    const std::size_t grains = (size + kBlockGrain - 1) / kBlockGrain;
    if (FreeBlock* block = freeBlocks.lists[grains]) {
        freeBlocks.lists[grains] = block->next;
        freeBlocks.keptBytes -= grains * kBlockGrain;
        return block;
    }
    return ::operator new(grains * kBlockGrain);
}

void TObject::operator delete(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (!kKeepFreedBlocks || size > kLargestKeptBlock) {
        ::operator delete(block);
        return;
    }
    const std::size_t grains = (size + kBlockGrain - 1) / kBlockGrain;
    if (freeBlocks.keptBytes + grains * kBlockGrain > kMostKeptBytes) {
        ::operator delete(block);
        return;
    }
    auto* kept = static_cast<FreeBlock*>(block);
    kept->next = freeBlocks.lists[grains];
    freeBlocks.lists[grains] = kept;
    freeBlocks.keptBytes += grains * kBlockGrain;
}

void TObject::Free()
{
    if (destroying_)
        return;  // already on its way out (freed again from inside Destroy)
    destroying_ = true;
    Destroy();
    delete this;
}

TObject::~TObject()
{
    if (handle_ != 0)
        Handles().Remove(handle_);
}

uint32_t DrawObjectHandle(const TObject* obj)
{
    if (!obj)
        return 0;
    if (obj->handle_ == 0) {
        HandleTable& t = Handles();
        if (t.next > kLastObjectHandle)
            throw Exception(QStringLiteral("Došla čísla objektů"));
        obj->handle_ = t.next++;
        t.Insert(obj->handle_, const_cast<TObject*>(obj));
    }
    return obj->handle_;
}

bool IsObjectHandle(int64_t number)
{
    return number >= kFirstObjectHandle && number <= kLastObjectHandle;
}

TObject* ObjectFromHandle(int64_t handle)
{
    if (!IsObjectHandle(handle))
        return nullptr;
    return Handles().Find(static_cast<uint32_t>(handle));
}

// ---- TClass ----

namespace {

char16_t AsciiUpper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

struct AsciiUpperHash {
    std::size_t operator()(const QString& s) const noexcept
    {
        std::size_t h = 14695981039346656037ull;
        for (const QChar c : s)
            h = (h ^ AsciiUpper(c.unicode())) * 1099511628211ull;
        return h;
    }
};

struct AsciiUpperEqual {
    bool operator()(const QString& a, const QString& b) const noexcept
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (AsciiUpper(a[i].unicode()) != AsciiUpper(b[i].unicode()))
                return false;
        return true;
    }
};

}  // namespace

struct TClass::NameIndex {
    std::unordered_map<QString, int32_t, AsciiUpperHash, AsciiUpperEqual> positions;
};

TClass::TClass(const char* name, const TClass* parent, const char* unitName, std::size_t instanceSize,
               Factory create, DeclareFn declare)
    : name_(QString::fromLatin1(name)), parent_(parent), unitName_(QString::fromLatin1(unitName)),
      instanceSize_(instanceSize), create_(create), declare_(declare)
{
    if (parent_)
        ancestry_ = parent_->ancestry_;
    depth_ = ancestry_.size();
    ancestry_.push_back(this);
    typeInfo_.Kind = tkClass;
    typeInfo_.Name = name;
    typeInfo_.ClassType = this;
}

TClass::~TClass() = default;

TObject* TClass::Create() const
{
    return create_ ? create_() : nullptr;
}

const std::vector<const PropertyDescriptor*>& TClass::Properties() const
{
    if (!built_)
        Build();
    return table_;
}

void TClass::Build() const
{
    // Built aside and kept only when the whole declaration succeeds: a
    // declaration that raises leaves no half table behind, and the next use
    // raises again.
    if (building_)
        return;  // a declaration that asks for its own table sees none yet
    building_ = true;
    struct Building {
        bool& flag;
        ~Building() { flag = false; }
    } building{building_};
    std::vector<const PropertyDescriptor*> table;
    std::vector<std::unique_ptr<PropertyDescriptor>> own;
    if (parent_)
        table = parent_->Properties();
    if (declare_) {
        PropertyTableBuilder builder(this, table, own);
        declare_(builder);
    }
    auto byName = std::make_unique<NameIndex>();
    byName->positions.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i)
        byName->positions.emplace(table[i]->Name, static_cast<int32_t>(i));  // the first of a name stays
    table_ = std::move(table);
    own_ = std::move(own);
    byName_ = std::move(byName);
    built_ = true;
}

int32_t TClass::PropertyIndex(const QString& name) const
{
    const auto& table = Properties();
    if (!built_) {
        // Asked from its own declaration: the table is not there yet.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (AsciiUpperEqual{}(table[i]->Name, name))
                return static_cast<int32_t>(i);
        return -1;
    }
    const auto it = byName_->positions.find(name);
    return it == byName_->positions.end() ? -1 : it->second;
}

// ---- descriptors and the builder ----

bool PropertyDescriptor::IsStoredOn(const TObject* obj) const
{
    switch (StoredKind) {
    case Stored::True:
        return true;
    case Stored::False:
        return false;
    case Stored::Predicate:
        return obj && StoredProc && StoredProc(obj, Index);
    }
    return false;
}

PropertyDescriptor* PropertyTableBuilder::Place(const QString& name, bool copyAncestor)
{
    for (std::size_t i = 0; i < table_.size(); ++i) {
        if (!SameAsciiText(table_[i]->Name, name))
            continue;
        auto d = copyAncestor ? std::make_unique<PropertyDescriptor>(*table_[i])
                              : std::make_unique<PropertyDescriptor>();
        d->Name = name;
        table_[i] = d.get();
        own_.push_back(std::move(d));
        return own_.back().get();
    }
    if (copyAncestor)
        throw EPropertyDeclaration(owner_->ClassName() + QStringLiteral(": no inherited property ") + name);
    own_.push_back(std::make_unique<PropertyDescriptor>());
    own_.back()->Name = name;
    table_.push_back(own_.back().get());
    return own_.back().get();
}

PropertyTableBuilder::Prop PropertyTableBuilder::Add(const char* name, const TTypeInfo& type)
{
    PropertyDescriptor* d = Place(QString::fromLatin1(name), false);
    d->Type = &type;
    return Prop(d);
}

PropertyTableBuilder::Prop PropertyTableBuilder::Redeclare(const char* name)
{
    return Prop(Place(QString::fromLatin1(name), true));
}

void PropertyTableBuilder::Prop::ClearReader()
{
    d_->GetOrd = nullptr;
    d_->GetFloat = nullptr;
    d_->GetStr = nullptr;
    d_->GetObj = nullptr;
    d_->GetI64 = nullptr;
    d_->GetMeth = nullptr;
    d_->OpaqueReader = false;
}

void PropertyTableBuilder::Prop::ClearWriter()
{
    d_->SetOrd = nullptr;
    d_->SetFloat = nullptr;
    d_->SetStr = nullptr;
    d_->SetObj = nullptr;
    d_->SetI64 = nullptr;
    d_->SetMeth = nullptr;
    d_->OpaqueWriter = false;
}

void PropertyTableBuilder::Prop::Check(lhp::rtti::Category cat) const
{
    using lhp::rtti::Category;
    bool ok = false;
    switch (d_->Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkWChar:
        ok = cat == Category::Ord;
        break;
    case tkFloat:
        ok = cat == Category::Float;
        break;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        ok = cat == Category::Str;
        break;
    case tkClass:
        ok = cat == Category::Obj;
        break;
    case tkInt64:
        ok = cat == Category::I64;
        break;
    case tkMethod:
        ok = cat == Category::Meth;
        break;
    default:
        break;
    }
    if (!ok)
        throw EPropertyDeclaration(QStringLiteral("property ") + d_->Name
                                   + QStringLiteral(": accessor does not fit its type kind"));
}

TObject* lhp::rtti::CheckedObject(TObject* value, const TClass* target)
{
    if (value && !value->InheritsFrom(target))
        throw EConvertError(QStringLiteral("Objekt třídy ") + value->ClassName()
                            + QStringLiteral(" není ") + target->ClassName());
    return value;
}
