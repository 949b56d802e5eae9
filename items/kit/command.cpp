/*
 * Fills a command object from its description. The command addresses either a block or a slot,
 * each with an index, and gets the operation and a transaction set holding one transaction 0. The
 * description's data items go into that transaction's reply list when the operation is 2 and into
 * its request list otherwise; the other list stays empty.
 */
#include "items/kit/command.h"

#include <utility>

#include "core/temp_object_list.h"

namespace {
void AddDataItem(const CAttributeCalculation& calc, CDDDataItemList* list, const DataItemDescription& d) {
    CDDDataItem item;
    // Kind 1 becomes a reference to a variable with a bit mask; any other kind becomes a constant
    // value.
    if (d.kind == 1) {
        item.putKind(1);
        item.getReference()->putDefinition(calc.Definition(d.variable));
        item.putMask(d.mask);
    } else {
        item.putKind(0);
        CDDCommonVariant constant(d.constant);
        item.putConstantValue(constant);
    }
    list->Add(std::move(item), -1, -1);
}
void AddDataItems(const CAttributeCalculation& calc, CDDDataItemList* list, const CommandDescription& d) {
    // The list is reserved for itemCount entries; an itemCount of zero or less adds no items.
    list->Reserve(d.itemCount);
    for (std::int32_t i = 0; i < d.itemCount; ++i) AddDataItem(calc, list, d.items[i]);
}
}  // namespace

CDDObject* BuildCommand(const CAttributeCalculation& calc, CalculationContext context, CDDObject* item,
                        const CommandDescription& d) {
    auto* command = static_cast<CDDCommand*>(item);
    CTempObjectList list;
    // A block id of 0 selects the slot form. The fetched block is held in `list`, which is
    // destroyed when this function returns.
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
    CDDTransaction transaction(0);
    transaction.setRequest(new CDDDataItemList());
    // Both lists are set before Insert, so the transaction always carries a request list and a
    // reply list, even when one of them is empty.
    if (d.operation == 2) {
        transaction.setReply(new CDDDataItemList());
        AddDataItems(calc, transaction.getReply(), d);
    } else {
        AddDataItems(calc, transaction.getRequest(), d);
        transaction.setReply(new CDDDataItemList());
    }
    command->getTransactionSet()->Insert(std::move(transaction));
    command->putAttributesAvailable(true);
    return command;
}
