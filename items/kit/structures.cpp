/*
 * Builders that fill structural objects from literal arguments and then mark each object's
 * attributes available. Items named by id are turned into definitions through calc.Definition.
 * Each set is created new, reserved to the argument count and filled in argument order. Each
 * builder casts the given object to its concrete type, so the caller must pass an object of that
 * type.
 */
#include "items/kit/structures.h"

#include <utility>

#include "core/temp_object_list.h"

CDDObject* BuildBlock(CDDObject* item, enumDDBlockType type, int number, enumDDBlockKind kind) {
    auto* block = static_cast<CDDBlock*>(item);
    CTempObjectList list;
    block->putType(type);
    block->putNumber(number);
    block->putBlockKind(kind);
    block->putAttributesAvailable(true);
    return block;
}

CDDObject* BuildItemArray(const CAttributeCalculation& calc, CDDObject* item, const char* label,
                          std::initializer_list<ArrayElement> elements) {
    auto* array = static_cast<CDDItemArray*>(item);
    CTempObjectList list;
    array->putLabel(CStrPP(label));
    // The element set is always created, so an empty element list still leaves the array with an
    // empty set.
    array->setElementSet(new CDDElementSet());
    array->getElementSet()->Reserve(static_cast<int>(elements.size()));
    for (const auto& e : elements) {
        CDDElement element;
        element.putValue(e.index);
        element.putDefinition(calc.Definition(e.variable));
        element.putDescription(CStrPP(e.description));
        element.putHelp(CStrPP(e.help));
        // Each element is keyed by its index, which is also stored as the element's value.
        array->getElementSet()->Add(e.index, std::move(element));
    }
    array->putAttributesAvailable(true);
    return array;
}

CDDObject* BuildCollection(const CAttributeCalculation& calc, CDDObject* item, const char* label,
                           std::initializer_list<CollectionMember> members) {
    auto* collection = static_cast<CDDCollection*>(item);
    CTempObjectList list;
    // As in MenuBuilder::Label, the empty string comes first; a null label leaves only the empty
    // string.
    collection->putLabel(CStrPP(""));
    if (label) collection->putLabel(CStrPP(label));
    collection->setMemberSet(new CDDMemberSet());
    collection->getMemberSet()->Reserve(static_cast<int>(members.size()));
    for (const auto& m : members) {
        // Each member is constructed with its name, then takes the definition of m.item, its
        // description and its help.
        CDDMember member{CStrPP(m.name)};
        member.putDefinition(calc.Definition(m.item));
        member.putDescription(CStrPP(m.description));
        member.putHelp(CStrPP(m.help));
        collection->getMemberSet()->Add(std::move(member));
    }
    collection->putAttributesAvailable(true);
    return collection;
}

namespace {
void Fill(const CAttributeCalculation& calc, CDDVariableDefinitionSet* set, std::initializer_list<std::int32_t> ids) {
    set->Reserve(static_cast<int>(ids.size()));
    // Definitions are inserted in the order the ids are listed; an empty list leaves the set
    // present but empty.
    for (auto id : ids) set->Insert(calc.Definition(id));
}
}  // namespace

CDDObject* BuildRefresh(const CAttributeCalculation& calc, CDDObject* item, std::initializer_list<std::int32_t> reread,
                        std::initializer_list<std::int32_t> changed) {
    auto* refresh = static_cast<CDDRefresh*>(item);
    CTempObjectList list;
    // Both sets are always created, so a refresh with no changed ids still has an empty changed
    // set.
    refresh->setReread(new CDDVariableDefinitionSet());
    Fill(calc, refresh->getReread(), reread);
    refresh->setChanged(new CDDVariableDefinitionSet());
    Fill(calc, refresh->getChanged(), changed);
    refresh->putAttributesAvailable(true);
    return refresh;
}

CDDObject* BuildUnitRelation(const CAttributeCalculation& calc, CDDObject* item, std::int32_t unit,
                             std::initializer_list<std::int32_t> reread) {
    auto* relation = static_cast<CDDUnit*>(item);
    CTempObjectList list;
    // The unit's definition is put before the reread set, which is filled the same way as in
    // BuildRefresh.
    relation->putUnit(calc.Definition(unit));
    relation->setReread(new CDDVariableDefinitionSet());
    Fill(calc, relation->getReread(), reread);
    relation->putAttributesAvailable(true);
    return relation;
}
