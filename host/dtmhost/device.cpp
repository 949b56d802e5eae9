/*
 * Simulates device memory for a method run by hooking the builtins script's read and write
 * callbacks. For each command name it builds the command once and collects the variables its
 * request and reply data items refer to. A write stores the host's current values of the request
 * references on the device; a read copies the device values of the reply references back to the
 * host. A device value falls back to the session's start value and then to an empty variant.
 */
#include "host/dtmhost/device.h"

namespace dtmhost {

namespace {

// The value as it passes a data item: whole with mask 0, else its masked bits.
CDDCommonVariant Masked(const CDDCommonVariant& value, std::int32_t mask) {
    if (mask == 0) return value;
    // Bits keep their place, e.g. 0x1234 with mask 0x0F0 passes as 0x030.
    return CDDCommonVariant(static_cast<int>(value.getLong() & mask));
}

}  // namespace

// The destructor clears both hooks, so no script call reaches this object after it is gone.
SimulatedDevice::SimulatedDevice(Session& session) : session_(session) {
    BuiltinsScript& script = session_.host().script();
    script.onReadCommand = [this](const CStrPP& command) { Read(command); };
    script.onWriteCommand = [this](const CStrPP& command) { Write(command); };
}

SimulatedDevice::~SimulatedDevice() {
    BuiltinsScript& script = session_.host().script();
    script.onReadCommand = nullptr;
    script.onWriteCommand = nullptr;
}

std::map<std::int32_t, CDDCommonVariant> SimulatedDevice::Written() const {
    std::map<std::int32_t, CDDCommonVariant> out;
    for (std::int32_t id : written_) out[id] = DeviceValue(id);
    return out;
}

CDDCommonVariant SimulatedDevice::DeviceValue(std::int32_t id) const {
    if (auto it = values_.find(id); it != values_.end()) return it->second;
    const CDDCommonVariant* start = session_.StartValue(id);
    return start ? *start : CDDCommonVariant();
}

// Transfers are cached by command id; a name that is not a command gives null and the caller does
// nothing.
const SimulatedDevice::Transfer* SimulatedDevice::TransferOf(const CStrPP& command) {
    const CDDObject* item = session_.host().repository().item(command.view());
    if (!item || item->classKind() != DD_KIND_COMMAND) return nullptr;
    const std::int32_t id = item->definition().getID();
    if (auto it = transfers_.find(id); it != transfers_.end()) return &it->second;
    std::unique_ptr<CDDObject> built = session_.Build(*item);
    Transfer transfer;
    if (const CDDTransactionSet* set = static_cast<const CDDCommand&>(*built).transactionSet()) {
        auto collect = [](const CDDDataItemList* list, std::vector<Reference>& out) {
            if (!list) return;
            for (const auto& di : list->items())
                if (di.getKind() == 1) out.push_back({di.reference().getDefinition().getID(), di.getMask().value_or(0)});
        };
        for (const auto& t : set->transactions()) {
            collect(t.request(), transfer.request);
            collect(t.reply(), transfer.reply);
        }
    }
    return &transfers_.emplace(id, std::move(transfer)).first->second;
}

void SimulatedDevice::Read(const CStrPP& command) {
    const Transfer* transfer = TransferOf(command);
    if (!transfer) return;
    for (const Reference& r : transfer->reply) session_.host().setValue(r.id, Masked(DeviceValue(r.id), r.mask));
}

void SimulatedDevice::Write(const CStrPP& command) {
    const Transfer* transfer = TransferOf(command);
    if (!transfer) return;
    for (const Reference& r : transfer->request) {
        // The masked host value is stored; several references to the same id overwrite one another
        // and the last one wins.
        values_[r.id] = Masked(session_.host().values().get(r.id), r.mask);
        written_.insert(r.id);
    }
}

}  // namespace dtmhost
