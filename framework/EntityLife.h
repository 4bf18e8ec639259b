// Which entities are alive, and the detaching of an element from its owners
// when it is destroyed. An owner entry may outlive its entity when a list was
// emptied without owner bookkeeping (Clear, Put), so owner entries are checked
// against the live entities before they are followed. Entities are known by
// their handles, which are never reused: an entry whose entity has gone never
// passes for a newer entity at the same address.
#pragma once

#include <cstdint>
#include <unordered_set>

class TElement;
class TEntity;
class TOwnerList;

namespace lhp {

// Whether `element`, known by `handle`, is an entity that is still alive
// (constructed and its destruction not yet past its own list). The pointer
// is followed only when the handle still names that very object.
bool IsEntityAlive(const TElement* element, uint32_t handle);
// How many entities are alive (tests check that each test frees what it made).
int LiveEntityCount();

// Removes `element` from every owner in `owners`, last owner first, through
// the owner's RemoveElement. With `report`, damaged entries are shown as the
// owner entity's destruction reports them.
void DetachFromOwners(TElement* element, TOwnerList* owners, bool report);

// The elements whose owners an owner search is walking now. Owner chains may
// loop (an entity added to itself or to one of its own members); a search
// that comes back to an element it is already walking goes no further there.
class OwnerWalk {
public:
    explicit OwnerWalk(const TElement* e) : e_(e), first_(Walking().insert(e).second) {}
    ~OwnerWalk()
    {
        if (first_)
            Walking().erase(e_);
    }
    OwnerWalk(const OwnerWalk&) = delete;
    OwnerWalk& operator=(const OwnerWalk&) = delete;
    bool Again() const { return !first_; }

private:
    static std::unordered_set<const TElement*>& Walking();
    const TElement* e_;
    bool first_;
};

}  // namespace lhp
