// dtmhost info: the information object's answers and the data-category table.
#include <memory>

#include "host/dtmhost/commands.h"
#include "host/dtmhost/errors.h"
#include "host/dtmhost/module_library.h"
#include "host/dtmhost/text.h"
#include "host/dtmhost/values.h"
#include "module/module_information.h"

namespace dtmhost {

namespace {

// The codes a host asks GetMenuName for (its root menus) and GetStandardItemName for.
constexpr int kMenuCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                              10001, 10002, 10003, 10004, 10005, 10006, 10007};
// The same codes are asked of every module, and each answer is keyed by its code in decimal, e.g.
// "10001" or "2".
constexpr int kStandardItemCodes[] = {0, 1, 2};

}  // namespace

// Both exports are looked up before either is called, so a module that lacks one fails with
// HostError and nothing is written to out.
void Info(const std::string& module, std::ostream& out) {
    TextConverter converter;
    ModuleLibrary library(module);
    using GetInformation = IModuleInformation* (*)();
    using GetCategories = void (*)(const std::uint16_t**, std::int32_t*);
    auto getInformation = library.require<GetInformation>("GetInformation");
    auto getCategories = library.require<GetCategories>("GetAttributeCalcDataCategory");

    Json json;
    {
        // The unique_ptr deletes the information object when this block ends, before the category
        // table is requested; a null answer is a HostError.
        std::unique_ptr<IModuleInformation> information(getInformation());
        if (!information) throw HostError("GetInformation answered no object");
        IModuleInformation& i = *information;
        auto text = [&](const CStrPP& s) { return converter.utf8(s.view()); };
        json["GetKindCode"] = i.GetKindCode();
        json["GetManufacturerId"] = i.GetManufacturerId();
        json["GetImageId"] = i.GetImageId();
        json["GetLogoBitmapId"] = i.GetLogoBitmapId();
        json["GetManufacturerName"] = text(i.GetManufacturerName());
        json["GetIdentNumber"] = i.GetIdentNumber();
        json["GetIconId"] = i.GetIconId();
        json["GetDeviceBitmapId"] = i.GetDeviceBitmapId();
        json["GetDeviceName"] = text(i.GetDeviceName());
        json["GetDeviceCategory"] = text(i.GetDeviceCategory());
        json["GetTypeCode"] = i.GetTypeCode();
        json["GetHelpFileName"] = text(i.GetHelpFileName());
        Json menus = Json::object();
        for (int code : kMenuCodes) menus[std::to_string(code)] = text(i.GetMenuName(code));
        json["GetMenuName"] = std::move(menus);
        const std::string keyList = text(i.GetKeyList());
        json["GetKeyList"] = keyList;
        // GetKeyValue for every key that GetKeyList names.
        Json values = Json::object();
        // Splits the key list at commas: "A,B" gives keys "A" and "B", and a trailing comma adds
        // nothing. An empty list asks for no key, ",," asks for "" once, and a repeated key keeps
        // its last answer.
        for (std::size_t start = 0; start < keyList.size();) {
            std::size_t end = keyList.find(',', start);
            if (end == std::string::npos) end = keyList.size();
            const std::string key = keyList.substr(start, end - start);
            // The key comes back to UTF-8 by text(), so it is converted to cp1252 again before the
            // module is asked for its value.
            values[key] = text(i.GetKeyValue(CStrPP(std::string_view(converter.cp1252(key)))));
            start = end + 1;
        }
        json["GetKeyValue"] = std::move(values);
        Json standard = Json::object();
        for (int code : kStandardItemCodes) standard[std::to_string(code)] = text(i.GetStandardItemName(code));
        json["GetStandardItemName"] = std::move(standard);
        json["GetModulePathWithoutExtension"] = text(i.GetModulePathWithoutExtension());
        json["GetModulePath"] = text(i.GetModulePath());
        json["GetVersionLabel"] = text(i.GetVersionLabel());
        json["GetGeneratorVersion"] = text(i.GetGeneratorVersion());
        json["GetVersion"] = text(i.GetVersion());
        json["GetTechnicalDescription"] = text(i.GetTechnicalDescription());
        json["GetGenerationDate"] = text(i.GetGenerationDate());
    }

    // These start empty, so a call that sets neither leaves the loop idle and reports length 0.
    const std::uint16_t* table = nullptr;
    std::int32_t length = 0;
    getCategories(&table, &length);
    Json nonZero = Json::object();
    // Only nonzero entries are listed, keyed by index: the table {0,5,0,7} with length 4 gives
    // {"1":5,"3":7}. A null table lists nothing, whatever length says.
    for (std::int32_t id = 0; table && id < length; ++id)
        if (table[id] != 0) nonZero[std::to_string(id)] = table[id];
    json["data_categories"] = {{"length", length}, {"non_zero", std::move(nonZero)}};
    out << PrettyJson(json) << '\n';
}

}  // namespace dtmhost
