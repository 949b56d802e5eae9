// A simulated device for method runs: one value per variable that commands carry. A read
// command copies the device's values into the variables of its reply data items; a write
// command copies the variables of its request data items to the device. A data item with
// mask 0 carries the whole value, any other mask only the masked bits of its byte.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "host/dtmhost/session.h"

namespace dtmhost {

class SimulatedDevice {
public:
    // The device starts with each variable's start value; hooks into the host's script.
    explicit SimulatedDevice(Session& session);
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    void Set(std::int32_t id, const CDDCommonVariant& value) { values_[id] = value; }
    // The variables that write commands set, in ascending id, with their device values.
    std::map<std::int32_t, CDDCommonVariant> Written() const;

private:
    struct Reference {
        std::int32_t id;
        std::int32_t mask;
    };
    struct Transfer {
        std::vector<Reference> request;
        std::vector<Reference> reply;
    };

    void Read(const CStrPP& command);
    void Write(const CStrPP& command);
    // The references of a command's data items, from its builder (once per command);
    // null for a name that is no command.
    const Transfer* TransferOf(const CStrPP& command);
    CDDCommonVariant DeviceValue(std::int32_t id) const;

    Session& session_;
    std::map<std::int32_t, CDDCommonVariant> values_;
    std::set<std::int32_t> written_;
    std::map<std::int32_t, Transfer> transfers_;
};

}  // namespace dtmhost
