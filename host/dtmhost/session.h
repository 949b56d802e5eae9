// One session of a host with the module: a calculation object from the module's export,
// attached to the recording host, with its definitions created; the current values; and
// the item objects built by the module's builders.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "host/dtmhost/module_library.h"
#include "host/dtmhost/text.h"
#include "host/dtmhost/values.h"
#include "host/recording_host.h"
#include "platform/attribute_calculation_interface.h"

namespace dtmhost {

// The object kind as a word: "variable", "command", "menu", ...
const char* KindName(std::int32_t kind);

class Session {
public:
    // GetAttributeCalculation, Initialize and CreateDefinitions; the host's call log then
    // holds exactly the calls that CreateDefinitions made.
    explicit Session(const ModuleLibrary& module);
    // Detach, then the object's destruction through its virtual destructor.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    RecordingHost& host() { return host_; }
    IAttributeCalculation& calculation() { return *calculation_; }
    // The opaque handle passed with every calculation (never looked into by the module).
    CalculationContext context() { return reinterpret_cast<CalculationContext>(&contextTag_); }

    // The registered objects in ascending id.
    const std::vector<const CDDObject*>& items() const { return items_; }
    // An item by identifier or by id (decimal); throws HostError when none has it.
    const CDDObject& Item(std::string_view written) const;
    // A variable by identifier; throws HostError for an unknown item or one of another kind.
    const CDDObject& Variable(std::string_view identifier) const;

    // A copy of the registered object handed to the module's attribute entry of its kind;
    // with `trace` its operation log is on.
    std::unique_ptr<CDDObject> Build(const CDDObject& prototype, bool trace = false);

    // Runs the builder of every variable once and starts each variable at its default
    // value, typed by the variable's type (ZeroValue when the builder puts no default).
    void StartValues();
    // The type code of a variable: its builder's type, else its registered prototype's.
    std::int32_t TypeCode(std::int32_t id) const;
    // The value a variable started with (before any --set); null when it is no variable.
    const CDDCommonVariant* StartValue(std::int32_t id) const;
    // Sets the current value of a variable, typed by its type.
    void SetValue(const Assignment& assignment);
    // A value of the variable's type from a literal (for the device's values).
    CDDCommonVariant Typed(const CDDObject& variable, const Literal& literal) const;

private:
    RecordingHost host_;
    std::unique_ptr<IAttributeCalculation> calculation_;
    char contextTag_ = 0;
    std::vector<const CDDObject*> items_;
    std::map<std::int32_t, std::int32_t> typeCodes_;
    std::map<std::int32_t, CDDCommonVariant> startValues_;
};

}  // namespace dtmhost
