/*
 * Builds one menu entry for a named collection member and appends it to the menu's existing entry
 * list. The definition comes from the member object the host resolves by name. Description and
 * help come from a second fetch of the same collection, whose member set is searched by that name.
 */
#include "items/kit/collection_member_entry.h"

#include <cassert>
#include <utility>

void AddCollectionMemberEntry(const CAttributeCalculation& calc, CalculationContext context, CDDMenu* menu,
                              CTempObjectList& list, std::int32_t collection, const char* member,
                              enumDDMenuItemQualificationType qualifier) {
    assert(menu->getMenuItems() && "the entry list is set before a member entry");
    CDDMenuItem entry;

    // The collection and the member object are held in the caller's list, so they stay alive until
    // the caller's list is destroyed.
    CDDCollection* named = list.Add(calc.host()->GetRepository()->GetCollection(context, calc.DefinitionEntry(collection)));
    CDDObject* item = list.Add(calc.host()->GetRepository()->GetCollectionMember(context, named, CStrPP(member)));
    // A host that names no item leaves the entry without a definition.
    if (item) entry.putDefinition(*item->getDefinition());

    CDDCollection* texts = calc.host()->GetRepository()->GetCollection(context, calc.DefinitionEntry(collection));
    CDDMemberSet* members = texts ? texts->getMemberSet() : nullptr;
    if (CDDMember* found = members ? members->getItem(CStrPP(member)) : nullptr) {
        entry.putDescription(found->getDescription());
        entry.putHelp(found->getHelp());
    }
    // This second copy is owned here and deleted once description and help have been taken from
    // it; when the fetch returned null, this deletes nothing.
    delete texts;

    if (qualifier != kNoQualifier) entry.putQualification(qualifier, true);
    menu->getMenuItems()->Add(std::move(entry), -1, -1);
}
