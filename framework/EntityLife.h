// Which entities are alive, and the detaching of an element from its owners
// when it is destroyed. Owner lists hold plain references; an entry may
// outlive its entity when a list was emptied without owner bookkeeping
// (Clear, Put), so owner entries are checked against the live entities before
// they are followed.
#pragma once

class TElement;
class TEntity;
class TSuperList;

namespace lhp {

void MarkEntityAlive(const TEntity* entity);
void MarkEntityGone(const TEntity* entity);
bool IsEntityAlive(const TElement* element);
// How many entities are alive (tests check that each test frees what it made).
int LiveEntityCount();

// Removes `element` from every owner in `owners`, last owner first, through
// the owner's RemoveElement. With `report`, damaged entries are shown as the
// owner entity's destruction reports them.
void DetachFromOwners(TElement* element, TSuperList* owners, bool report);

}  // namespace lhp
