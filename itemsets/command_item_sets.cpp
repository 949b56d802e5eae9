// Registration of the request and reply item sets of every command, from the commands'
// own descriptions.
#include "core/attribute_calculation.h"
#include "core/catalogue.h"
#include "itemsets/command_descriptions.h"

void CAttributeCalculation::CreateCommandItemSets() {
    for (const auto& row : kCatalogue) {
        if (row.kind != DD_KIND_COMMAND) continue;
        const CommandDescription& command = kCommandDescriptions[row.id];
        auto* reference = new CDDTransactionRef(0, *DefinitionTable[row.id]);
        auto* requestSet = new CDDDefinitionSet();
        auto* replySet = new CDDDefinitionSet();
        // A write sends its data items in the request, a read receives them in the reply;
        // a constant data item names no variable.
        CDDDefinitionSet* target = command.operation == 3 ? requestSet : replySet;
        for (std::int32_t i = 0; i < command.itemCount; ++i)
            if (command.items[i].kind == 1) target->Insert(*DefinitionTable[command.items[i].variable]);
        host_->GetRepository()->SetRequestItems(reference, requestSet);
        host_->GetRepository()->SetReplyItems(reference, replySet);
        delete requestSet;
        delete replySet;
        delete reference;
    }
}
