// Out-of-line destructors: they anchor each class's virtual table in this library, so an
// object stays destructible after the module that created it has been unloaded.
// CStrPP is anchored by its C-string assignment instead: texts are made and destroyed more
// often than anything else (every text a builder puts is a temporary), so their destructor
// stays inline.
#include "objectmodel/objectmodel.h"

CStrPP& CStrPP::operator=(const char* text) {
    bytes_ = text ? text : "";
    return *this;
}
CDDCommonVariant::~CDDCommonVariant() = default;
CDDDefinition::~CDDDefinition() = default;
CDDDefinitionSet::~CDDDefinitionSet() = default;
CDDDefinitionList::~CDDDefinitionList() = default;
CDDTransactionRef::~CDDTransactionRef() = default;
OpLog::~OpLog() = default;
CDDLogged::~CDDLogged() = default;
CDDEnumerator::~CDDEnumerator() = default;
CDDBitEnumerator::~CDDBitEnumerator() = default;
CDDDedicatedValue::~CDDDedicatedValue() = default;
CDDMenuItem::~CDDMenuItem() = default;
CDDMember::~CDDMember() = default;
CDDElement::~CDDElement() = default;
CDDIndex::~CDDIndex() = default;
CDDSlot::~CDDSlot() = default;
CDDReference::~CDDReference() = default;
CDDDataItem::~CDDDataItem() = default;
CDDDataItemList::~CDDDataItemList() = default;
CDDTransaction::~CDDTransaction() = default;
CDDType::~CDDType() = default;
CDDObject::~CDDObject() = default;
CDDActionLists::~CDDActionLists() = default;
CVBCollection::~CVBCollection() = default;
CDDVariableDefinitionSet::~CDDVariableDefinitionSet() = default;
CDDClassFlags::~CDDClassFlags() = default;
CDDEnumeratorSet::~CDDEnumeratorSet() = default;
CDDBitEnumeratorSet::~CDDBitEnumeratorSet() = default;
CDDDedicatedValueSet::~CDDDedicatedValueSet() = default;
CDDMenuItemList::~CDDMenuItemList() = default;
CDDMemberSet::~CDDMemberSet() = default;
CDDElementSet::~CDDElementSet() = default;
CDDTransactionSet::~CDDTransactionSet() = default;
CDDVariable::~CDDVariable() = default;
CDDBlock::~CDDBlock() = default;
CDDCommand::~CDDCommand() = default;
CDDMenu::~CDDMenu() = default;
CDDMethod::~CDDMethod() = default;
CDDCollection::~CDDCollection() = default;
CDDItemArray::~CDDItemArray() = default;
CDDRefresh::~CDDRefresh() = default;
CDDUnit::~CDDUnit() = default;
CDDVariableClass::~CDDVariableClass() = default;
CDDMethodClass::~CDDMethodClass() = default;
CDDEditDisplay::~CDDEditDisplay() = default;
CDDWriteAsOne::~CDDWriteAsOne() = default;
CDDArray::~CDDArray() = default;
CDDConnection::~CDDConnection() = default;
CDDRecord::~CDDRecord() = default;
CDDVariableList::~CDDVariableList() = default;
CDDResponseCodes::~CDDResponseCodes() = default;
