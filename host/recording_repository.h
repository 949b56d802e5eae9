// RecordingRepository: the host's repository. It keeps its own copies of everything the
// module registers (items, command item sets, dependency sets), in the order received, and
// answers blocks, collections, members and current values with new objects that belong to
// the caller. Every call goes to the host's call log.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/call_log.h"
#include "host/value_store.h"
#include "platform/host_interfaces.h"

struct ItemSetRecord {
    CDDTransactionRef reference;
    CDDDefinitionSet set;
};

struct DependencyRecord {
    CDDDefinition variable;
    CDDDefinitionSet set;
};

// A new object of the class of the definition's kind, without attributes (a block with
// block kind 0). A kind without an item class gives a variable.
CDDObject* NewBareItemObject(const CDDDefinition& definition);

class RecordingRepository : public IHostRepository {
public:
    RecordingRepository(HostCallLog& log, const HostValueStore& values);
    ~RecordingRepository() override;
    RecordingRepository(const RecordingRepository&) = delete;
    RecordingRepository& operator=(const RecordingRepository&) = delete;

    // ---- IHostRepository ----
    bool AddItem(CDDObject* item) override;
    bool SetRequestItems(CDDTransactionRef* reference, CDDDefinitionSet* set) override;
    bool SetReplyItems(CDDTransactionRef* reference, CDDDefinitionSet* set) override;
    bool SetVariableDependencies(const CDDDefinition* variable, CDDDefinitionSet* set) override;
    CDDBlock* GetBlock(CalculationContext context, const CDDDefinition* block) override;
    CDDCollection* GetCollection(CalculationContext context, const CDDDefinition* collection) override;
    CDDObject* GetCollectionMember(CalculationContext context, CDDCollection* collection,
                                   CStrPP memberName) override;
    CDDCommonVariant* GetVariableValue(CalculationContext context, const CDDDefinition* variable) override;

    // ---- what the repository keeps ----
    // The item copies in the order of AddItem.
    const std::vector<std::unique_ptr<CDDObject>>& items() const { return items_; }
    // The copy last registered under the id or identifier, or null.
    CDDObject* item(std::int32_t id);
    const CDDObject* item(std::int32_t id) const;
    CDDObject* item(std::string_view identifier);
    const CDDObject* item(std::string_view identifier) const;
    // The definition registered under the identifier, or null.
    const CDDDefinition* definition(std::string_view identifier) const;
    const std::vector<ItemSetRecord>& requestItems() const { return requestItems_; }
    const std::vector<ItemSetRecord>& replyItems() const { return replyItems_; }
    const std::vector<DependencyRecord>& dependencies() const { return dependencies_; }

    // ---- what GetCollection and GetCollectionMember answer (copies are kept) ----
    void setCollection(std::int32_t id, const CDDCollection& collection);
    void setItemObject(std::int32_t id, const CDDObject& object);

private:
    static std::string_view Text(const CDDDefinition* definition);

    HostCallLog& log_;
    const HostValueStore& values_;
    std::vector<std::unique_ptr<CDDObject>> items_;
    std::map<std::int32_t, std::size_t> byId_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::vector<ItemSetRecord> requestItems_;
    std::vector<ItemSetRecord> replyItems_;
    std::vector<DependencyRecord> dependencies_;
    std::map<std::int32_t, std::unique_ptr<CDDCollection>> collections_;
    std::map<std::int32_t, std::unique_ptr<CDDObject>> itemObjects_;
};
