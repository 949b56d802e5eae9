/*
 * Loads the module's calculation object through its GetAttributeCalculation export, attaches it to
 * the RecordingHost member, lets it create its definitions, and keeps the registered items as a
 * list sorted by id. Build copies a registered item and hands the copy to the module's attribute
 * entry for its kind. StartValues uses Build on every collection and variable: it gives the host
 * the built collections and fills the type-code and start-value maps. TypeCode, StartValue, Typed
 * and SetValue read those maps, so they answer from the builders' types only after StartValues has
 * run, and from the registered prototypes before it.
 */
#include "host/dtmhost/session.h"

#include <algorithm>
#include <charconv>

#include "host/dtmhost/errors.h"

namespace dtmhost {

namespace {

// The same type codes as in values.cpp, so Retyped agrees with TypedValue and ZeroValue about
// which codes mean text and floating point.
constexpr std::int32_t kTypeFloat = 0;
constexpr std::int32_t kTypeString = 7;

// A default value in the variable's type: a number as a double for floating point and as
// an int for the integer codes, a text as it is. A value of another sort stays as put.
CDDCommonVariant Retyped(const CDDCommonVariant& value, std::int32_t typeCode) {
    // A string variable keeps its default unchanged, even a number, and so does a default that is
    // no number. For a float variable a default int 5 becomes the double 5.0; for any other code a
    // number becomes whatever getInt answers for it.
    if (typeCode == kTypeString || !value.isNumber()) return value;
    if (typeCode == kTypeFloat) return CDDCommonVariant(value.getDouble());
    return CDDCommonVariant(value.getInt());
}

}  // namespace

const char* KindName(std::int32_t kind) {
    switch (kind) {
        case DD_KIND_VARIABLE: return "variable";
        case DD_KIND_COMMAND: return "command";
        case DD_KIND_MENU: return "menu";
        case DD_KIND_EDIT_DISPLAY: return "edit_display";
        case DD_KIND_METHOD: return "method";
        case DD_KIND_REFRESH: return "refresh";
        case DD_KIND_UNIT: return "unit";
        case DD_KIND_WRITE_AS_ONE: return "write_as_one";
        case DD_KIND_ARRAY: return "array";
        case DD_KIND_COLLECTION: return "collection";
        case DD_KIND_ITEM_ARRAY: return "item_array";
        case DD_KIND_CONNECTION: return "connection";
        case DD_KIND_BLOCK: return "block";
        case DD_KIND_RECORD: return "record";
        case DD_KIND_VARIABLE_LIST: return "variable_list";
        case DD_KIND_RESPONSE_CODES: return "response_codes";
        default: return "unknown";
    }
}

Session::Session(const ModuleLibrary& module) {
    using GetCalculation = IAttributeCalculation* (*)();
    // The module's factory export; the object it answers is owned by calculation_ from here on.
    auto getCalculation = module.require<GetCalculation>("GetAttributeCalculation");
    calculation_.reset(getCalculation());
    // When this throws, the destructor does not run, so Detach is never called on a null object.
    if (!calculation_) throw HostError("GetAttributeCalculation answered no object");
    calculation_->Initialize(&host_);
    // The reset falls between Initialize and CreateDefinitions, so the log holds exactly the calls
    // made by CreateDefinitions.
    host_.resetCalls();
    calculation_->CreateDefinitions();
    // Raw pointers into the repository owned by host_; they stay valid as long as the session
    // lives.
    for (const auto& item : host_.repository().items()) items_.push_back(item.get());
    // A stable sort keeps the repository's order among items that share an id.
    std::stable_sort(items_.begin(), items_.end(), [](const CDDObject* a, const CDDObject* b) {
        return a->definition().getID() < b->definition().getID();
    });
}

Session::~Session() {
    // Members are destroyed in reverse order of declaration, so the module's object is destroyed
    // after Detach and before host_, which it may still reach.
    if (calculation_) calculation_->Detach();
}

const CDDObject& Session::Item(std::string_view written) const {
    const CDDObject* found = nullptr;
    std::int32_t id = 0;
    // Written as a whole decimal number, the text is taken as an id ("42" is id 42, and from_chars
    // also takes "-3"). Otherwise it is an identifier: an empty text, "42x", or a number out of
    // int32 range.
    auto [end, ec] = std::from_chars(written.data(), written.data() + written.size(), id);
    if (!written.empty() && ec == std::errc() && end == written.data() + written.size())
        found = host_.repository().item(id);
    else
        found = host_.repository().item(written);
    if (!found) throw HostError("no item " + std::string(written) + " in the module");
    return *found;
}

const CDDObject& Session::Variable(std::string_view identifier) const {
    const CDDObject* found = host_.repository().item(identifier);
    if (!found) throw HostError("no variable " + std::string(identifier) + " in the module");
    if (found->classKind() != DD_KIND_VARIABLE)
        throw HostError(std::string(identifier) + " is a " + KindName(found->classKind()) + ", not a variable");
    return *found;
}

std::unique_ptr<CDDObject> Session::Build(const CDDObject& prototype, bool trace) {
    // The copy is owned by the caller; the registered prototype is never handed to the module.
    std::unique_ptr<CDDObject> object(prototype.Clone());
    // The log is cleared first, so it holds only the records made during this build.
    object->log().clear();
    object->log().enable(trace);
    IAttributeCalculation& calc = *calculation_;
    // The context is the address of contextTag_, so every calculation of one session gets the same
    // handle.
    CalculationContext c = context();
    CDDObject* o = object.get();
    switch (o->classKind()) {
        case DD_KIND_VARIABLE: calc.CalculateVariableAttributes(c, o); break;
        case DD_KIND_COMMAND: calc.CalculateCommandAttributes(c, o); break;
        case DD_KIND_MENU: calc.CalculateMenuAttributes(c, o); break;
        case DD_KIND_EDIT_DISPLAY: calc.CalculateEditDisplayAttributes(c, o); break;
        case DD_KIND_METHOD: calc.CalculateMethodAttributes(c, o); break;
        case DD_KIND_REFRESH: calc.CalculateRefreshAttributes(c, o); break;
        case DD_KIND_UNIT: calc.CalculateUnitAttributes(c, o); break;
        case DD_KIND_WRITE_AS_ONE: calc.CalculateWriteAsOneAttributes(c, o); break;
        case DD_KIND_ARRAY: calc.CalculateArrayAttributes(c, o); break;
        case DD_KIND_COLLECTION: calc.CalculateCollectionAttributes(c, o); break;
        case DD_KIND_ITEM_ARRAY: calc.CalculateItemArrayAttributes(c, o); break;
        case DD_KIND_CONNECTION: calc.CalculateConnectionAttributes(c, o); break;
        case DD_KIND_BLOCK: calc.CalculateBlockAttributes(c, o); break;
        case DD_KIND_RECORD: calc.CalculateRecordAttributes(c, o); break;
        case DD_KIND_VARIABLE_LIST: calc.CalculateVariableListAttributes(c, o); break;
        case DD_KIND_RESPONSE_CODES: calc.CalculateResponseCodesAttributes(c, o); break;
        // A kind outside the listed ones goes to the generic entry.
        default: calc.CalculateAttributes(c, o); break;
    }
    return object;
}

void Session::StartValues() {
    for (const CDDObject* item : items_) {
        // The host answers GetCollection with the collection as the module describes it.
        if (item->classKind() == DD_KIND_COLLECTION) {
            // A collection is built and stored for the host's GetCollection, then skipped by the
            // variable test below.
            std::unique_ptr<CDDObject> built = Build(*item);
            host_.repository().setCollection(item->definition().getID(), static_cast<const CDDCollection&>(*built));
        }
        if (item->classKind() != DD_KIND_VARIABLE) continue;
        const std::int32_t id = item->definition().getID();
        const auto* prototypeType = static_cast<const CDDVariable*>(item)->type();
        // The registered type is the fallback when the built variable has no type; with neither,
        // the code is 0.
        std::int32_t code = prototypeType ? prototypeType->getTypeCode() : 0;
        std::unique_ptr<CDDObject> built = Build(*item);
        const CDDType* type = static_cast<const CDDVariable*>(built.get())->type();
        if (type) code = type->getTypeCode();
        typeCodes_[id] = code;
        const bool hasDefault = type && type->getDefaultValue();
        // A variable of code 7 without a default starts at the empty text; one of code 0 with
        // default int 3 starts at 3.0.
        startValues_[id] = hasDefault ? Retyped(*type->getDefaultValue(), code) : ZeroValue(code);
    }
    // The values reach the host only after every builder has run, so no builder of this pass sees
    // another's start value from this pass.
    for (const auto& [id, value] : startValues_) host_.setValue(id, value);
}

// Answers 0 for an unknown id or an item of another kind; TypedValue then treats the value as
// floating point.
std::int32_t Session::TypeCode(std::int32_t id) const {
    auto it = typeCodes_.find(id);
    if (it != typeCodes_.end()) return it->second;
    const CDDObject* item = host_.repository().item(id);
    if (item && item->classKind() == DD_KIND_VARIABLE)
        if (const CDDType* type = static_cast<const CDDVariable*>(item)->type()) return type->getTypeCode();
    return 0;
}

const CDDCommonVariant* Session::StartValue(std::int32_t id) const {
    auto it = startValues_.find(id);
    // The pointer refers into the session's own map, not into the host's current values.
    return it == startValues_.end() ? nullptr : &it->second;
}

CDDCommonVariant Session::Typed(const CDDObject& variable, const Literal& literal) const {
    // The variable's definition name is used only in the error messages of TypedValue.
    return TypedValue(literal, TypeCode(variable.definition().getID()), variable.definition().name().view());
}

void Session::SetValue(const Assignment& assignment) {
    // Throws before anything is set when the item is unknown or no variable; TypedValue can also
    // throw, and then the host's value stays unchanged.
    const CDDObject& variable = Variable(assignment.variable);
    host_.setValue(variable.definition().getID(), Typed(variable, assignment.value));
}

}  // namespace dtmhost
