#include "items/kit/command.h"

#include "core/temp_object_list.h"

namespace {
void AddDataItem(const CAttributeCalculation& calc, CDDDataItemList* list, const DataItemDescription& d) {
    auto* item = new CDDDataItem();
    if (d.kind == 1) {
        item->putKind(1);
        item->getReference()->putDefinition(calc.Definition(d.variable));
        item->putMask(d.mask);
    } else {
        item->putKind(0);
        CDDCommonVariant constant(d.constant);
        item->putConstantValue(constant);
    }
    list->Add(*item, -1, -1);
    delete item;
}
}  // namespace

CDDObject* BuildCommand(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                        const CommandDescription& d) {
    auto* command = static_cast<CDDCommand*>(item);
    CTempObjectList list;
    if (d.block != 0) {
        CDDBlock* block = list.Add(calc.host()->GetRepository()->GetBlock(context, calc.DefinitionEntry(d.block)));
        command->putBlock(*block);
        command->setIndex(new CDDIndex(d.index));
    } else {
        command->setSlot(new CDDSlot(d.slot));
        command->setIndex(new CDDIndex(d.index));
    }
    command->putOperation(d.operation);
    command->setTransactionSet(new CDDTransactionSet());
    auto* transaction = new CDDTransaction(0);
    transaction->setRequest(new CDDDataItemList());
    if (d.operation == 2) {
        transaction->setReply(new CDDDataItemList());
        for (std::int32_t i = 0; i < d.itemCount; ++i) AddDataItem(calc, transaction->getReply(), d.items[i]);
    } else {
        for (std::int32_t i = 0; i < d.itemCount; ++i) AddDataItem(calc, transaction->getRequest(), d.items[i]);
        transaction->setReply(new CDDDataItemList());
    }
    command->getTransactionSet()->Insert(*transaction);
    delete transaction;
    command->putAttributesAvailable(true);
    return command;
}
