/*
 * ItemJson turns one item object into JSON. It writes the id, name, kind and attribute flag, then
 * dispatches on classKind to the ItemWriter member for that kind, which adds its keys to the same
 * object. ItemWriter only borrows the converter; all text and values pass through it. A missing
 * pointer, list or optional value mostly becomes an explicit null rather than a missing key, so
 * every item of a kind has the same keys. TraceJson maps an operation log to records in log order.
 */
#include "host/dtmhost/item_json.h"

#include "host/dtmhost/session.h"

namespace dtmhost {

namespace {

// Holds only a reference to the converter, so it must not outlive the converter; ItemJson keeps it
// local to one call.
class ItemWriter {
public:
    explicit ItemWriter(const TextConverter& converter) : converter_(converter) {}

    Json Text(const CStrPP& text) const { return converter_.utf8(text.view()); }
    // An absent text becomes null, not an empty string, so "none" stays distinct from "".
    Json Text(const std::optional<CStrPP>& text) const { return text ? Text(*text) : Json(nullptr); }
    Json Value(const CDDCommonVariant& value) const { return ValueJson(value, converter_); }
    Json Value(const std::optional<CDDCommonVariant>& value) const { return value ? Value(*value) : Json(nullptr); }
    template <typename Number>
    static Json Optional(const std::optional<Number>& value) {
        return value ? Json(*value) : Json(nullptr);
    }
    Json Name(const CDDDefinition& definition) const { return Text(definition.name()); }

    // A null set gives null and an empty set gives []; each entry is reduced to its definition's
    // name.
    Json Names(const CDDDefinitionSet* set) const {
        if (!set) return nullptr;
        Json out = Json::array();
        for (const auto& d : set->items()) out.push_back(Name(d));
        return out;
    }

    // A key is added only for a list that exists, so an item without actions gives {}, while an
    // existing but empty list gives [].
    Json Actions(const CDDActionLists& actions) const {
        Json out = Json::object();
        auto add = [&](const char* key, const std::unique_ptr<CDDDefinitionList>& list) {
            if (!list) return;
            Json names = Json::array();
            for (const auto& entry : list->entries()) names.push_back(Name(entry.definition));
            out[key] = std::move(names);
        };
        add("pre_edit", actions.preEdit);
        add("post_edit", actions.postEdit);
        add("pre_read", actions.preRead);
        add("post_read", actions.postRead);
        add("pre_write", actions.preWrite);
        add("post_write", actions.postWrite);
        return out;
    }

    // Ranges by range index: {"0": V, ...}; null when no range value was put.
    Json Ranges(const std::map<int, CDDCommonVariant>& ranges) const {
        // The map is keyed by range index: {0: V0, 2: V2} gives {"0": V0, "2": V2}.
        if (ranges.empty()) return nullptr;
        Json out = Json::object();
        for (const auto& [range, value] : ranges) out[std::to_string(range)] = Value(value);
        return out;
    }

    // A variable without a type gets "type": null. The three lists below are always arrays, and an
    // entry's description or help is null only when it has none.
    Json Type(const CDDType* type) const {
        if (!type) return nullptr;
        Json out;
        out["code"] = type->getTypeCode();
        out["size"] = Optional(type->getSize());
        out["scaling"] = Optional(type->getScalingFactor());
        out["display_format"] = Text(type->getDisplayFormat());
        out["edit_format"] = Text(type->getEditFormat());
        out["max_range_no"] = Optional(type->getMaxRangeNo());
        out["min"] = Ranges(type->getMinValues());
        out["max"] = Ranges(type->getMaxValues());
        out["default"] = Value(type->getDefaultValue());
        out["initial"] = Value(type->getInitialValue());
        out["max_enum_index"] = Optional(type->getMaxEnumIndex());
        Json enumerators = Json::array();
        for (const auto& e : type->enumerators().entries())
            enumerators.push_back({{"value", e.getValue()},
                                   {"description", e.hasDescription() ? Text(e.getDescription()) : Json(nullptr)},
                                   {"help", e.hasHelp() ? Text(e.getHelp()) : Json(nullptr)}});
        out["enumerators"] = std::move(enumerators);
        out["max_bit_enum_index"] = Optional(type->getMaxBitEnumIndex());
        Json bits = Json::array();
        for (const auto& e : type->bitEnumerators().entries())
            bits.push_back({{"mask", e.getMask()},
                            {"description", e.hasDescription() ? Text(e.getDescription()) : Json(nullptr)},
                            {"help", e.hasHelp() ? Text(e.getHelp()) : Json(nullptr)}});
        out["bit_enumerators"] = std::move(bits);
        Json dedicated = Json::array();
        for (const auto& e : type->dedicatedValues().entries())
            dedicated.push_back({{"value", Value(e.getValue())},
                                 {"description", e.hasDescription() ? Text(e.getDescription()) : Json(nullptr)},
                                 {"help", e.hasHelp() ? Text(e.getHelp()) : Json(nullptr)}});
        out["dedicated"] = std::move(dedicated);
        return out;
    }

    // Gives the flag indices that setIndices reports, as that function answers them.
    static Json Classes(const CDDClassFlags& flags) { return flags.setIndices(); }

    void Variable(const CDDVariable& v, Json& out) const {
        out["label"] = Text(v.getLabel());
        out["help"] = Text(v.getHelp());
        out["classes"] = Classes(v.variableClass());
        Json handling = Json::array();
        // Handling index 0 is reported as "write" and 1 as "read"; both can appear, and neither
        // gives [].
        if (v.getHandling(0)) handling.push_back("write");
        if (v.getHandling(1)) handling.push_back("read");
        out["handling"] = std::move(handling);
        out["unit"] = Text(v.getConstantUnit());
        out["type"] = Type(v.type());
        out["actions"] = Actions(v.actions());
    }

    // A null list gives null. An item of kind 0 carries a constant "value". Any other kind, and
    // also an absent kind (nullopt never equals 0), carries "ref" and "mask" instead.
    Json DataItems(const CDDDataItemList* list) const {
        if (!list) return nullptr;
        Json out = Json::array();
        for (const auto& item : list->items()) {
            Json di;
            di["kind"] = Optional(item.getKind());
            if (item.getKind() == 0) {
                di["value"] = Value(item.getConstantValue());
            } else {
                di["ref"] = Name(item.reference().getDefinition());
                di["mask"] = Optional(item.getMask());
            }
            out.push_back(std::move(di));
        }
        return out;
    }

    void Command(const CDDCommand& c, Json& out) const {
        // Block, slot and index are each null when the command has none.
        out["block"] = c.block() ? Name(c.block()->definition()) : Json(nullptr);
        out["slot"] = c.slot() ? Json(c.slot()->getSlot()) : Json(nullptr);
        out["index"] = c.index() ? Json(c.index()->getIndex()) : Json(nullptr);
        out["operation"] = Optional(c.getOperation());
        // A missing transaction set gives null and returns early; an empty set gives [].
        if (!c.transactionSet()) {
            out["transactions"] = nullptr;
            return;
        }
        Json transactions = Json::array();
        for (const auto& t : c.transactionSet()->transactions())
            transactions.push_back(
                {{"number", t.getNumber()}, {"request", DataItems(t.request())}, {"reply", DataItems(t.reply())}});
        out["transactions"] = std::move(transactions);
    }

    void Menu(const CDDMenu& m, Json& out) const {
        out["access"] = Optional(m.getAccess());
        out["label"] = Text(m.getLabel());
        out["help"] = Text(m.getHelp());
        // Null without a menu-item list, otherwise one entry per item, with its qualifiers passed
        // as they are.
        if (m.menuItems()) {
            Json items = Json::array();
            for (const auto& item : m.menuItems()->items())
                items.push_back({{"ref", Name(item.getDefinition())},
                                 {"qualifiers", item.getQualifications()},
                                 {"description", Text(item.getDescription())},
                                 {"help", Text(item.getHelp())}});
            out["items"] = std::move(items);
        } else {
            out["items"] = nullptr;
        }
        out["actions"] = Actions(m.actions());
    }

    // Methods carry no actions, unlike variables and menus.
    void Method(const CDDMethod& m, Json& out) const {
        out["access"] = Optional(m.getAccess());
        out["classes"] = Classes(m.methodClass());
        out["label"] = Text(m.getLabel());
        out["help"] = Text(m.getHelp());
        out["validity"] = Optional(m.getValidity());
    }

    void Collection(const CDDCollection& c, Json& out) const {
        out["label"] = Text(c.getLabel());
        out["help"] = Text(c.getHelp());
        if (!c.memberSet()) {
            out["members"] = nullptr;
            return;
        }
        Json members = Json::array();
        for (const auto& m : c.memberSet()->members())
            members.push_back({{"name", Text(m.getName())},
                               {"ref", Name(m.getDefinition())},
                               {"description", m.hasDescription() ? Text(m.getDescription()) : Json(nullptr)},
                               {"help", m.hasHelp() ? Text(m.getHelp()) : Json(nullptr)}});
        out["members"] = std::move(members);
    }

    void ItemArray(const CDDItemArray& a, Json& out) const {
        out["label"] = Text(a.getLabel());
        out["help"] = Text(a.getHelp());
        if (!a.elementSet()) {
            out["elements"] = nullptr;
            return;
        }
        Json elements = Json::array();
        for (const auto& e : a.elementSet()->entries())
            elements.push_back({{"index", e.index},
                                {"ref", Name(e.element.getDefinition())},
                                {"description", e.element.hasDescription() ? Text(e.element.getDescription()) : Json(nullptr)},
                                {"help", e.element.hasHelp() ? Text(e.element.getHelp()) : Json(nullptr)}});
        out["elements"] = std::move(elements);
    }

    void Refresh(const CDDRefresh& r, Json& out) const {
        out["changed"] = Names(r.changed());
        out["reread"] = Names(r.reread());
    }

    void Unit(const CDDUnit& u, Json& out) const {
        // The unit reference is a pointer; when absent the key is null.
        out["unit"] = u.getUnit() ? Name(*u.getUnit()) : Json(nullptr);
        out["reread"] = Names(u.reread());
    }

    // Static because blocks carry no text or values, so the converter is not needed.
    static void Block(const CDDBlock& b, Json& out) {
        out["block_type"] = Optional(b.getType());
        out["block_number"] = Optional(b.getNumber());
        out["block_kind"] = b.getBlockKind();
    }

private:
    const TextConverter& converter_;
};

}  // namespace

// The four common keys are always written. A kind with no case below falls to default and gets
// only those keys.
Json ItemJson(const CDDObject& item, const TextConverter& converter) {
    ItemWriter w(converter);
    Json out;
    const CDDDefinition& d = item.definition();
    out["id"] = d.getID();
    out["name"] = w.Text(d.name());
    out["kind"] = KindName(item.classKind());
    out["attributes_available"] = item.getAttributesAvailable();
    switch (item.classKind()) {
        // Each static_cast relies on classKind naming the object's actual class.
        case DD_KIND_VARIABLE: w.Variable(static_cast<const CDDVariable&>(item), out); break;
        case DD_KIND_COMMAND: w.Command(static_cast<const CDDCommand&>(item), out); break;
        case DD_KIND_MENU: w.Menu(static_cast<const CDDMenu&>(item), out); break;
        case DD_KIND_METHOD: w.Method(static_cast<const CDDMethod&>(item), out); break;
        case DD_KIND_COLLECTION: w.Collection(static_cast<const CDDCollection&>(item), out); break;
        case DD_KIND_ITEM_ARRAY: w.ItemArray(static_cast<const CDDItemArray&>(item), out); break;
        case DD_KIND_REFRESH: w.Refresh(static_cast<const CDDRefresh&>(item), out); break;
        case DD_KIND_UNIT: w.Unit(static_cast<const CDDUnit&>(item), out); break;
        case DD_KIND_BLOCK: ItemWriter::Block(static_cast<const CDDBlock&>(item), out); break;
        default: break;
    }
    return out;
}

// Each record's args are converted in order by ValueJson; an empty log gives [].
Json TraceJson(const OpLog& log, const TextConverter& converter) {
    Json out = Json::array();
    for (const auto& record : log.records()) {
        Json args = Json::array();
        for (const auto& arg : record.args) args.push_back(ValueJson(arg, converter));
        out.push_back({{"op", record.op}, {"args", std::move(args)}});
    }
    return out;
}

}  // namespace dtmhost
