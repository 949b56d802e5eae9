#include "module/module_information.h"

#include <new>

#include "core/device_constants.h"
#include "core/shared_helpers.h"
#include "module/resource_ids.h"

namespace {

// The key and value lists of GetKeyList and GetKeyValue: parallel, each ended by an empty
// string. This module has no keys.
constexpr const char* kKeys[] = {""};
constexpr const char* kValues[] = {""};

}  // namespace

int CModuleInformation::GetKindCode() { return 1; }
int CModuleInformation::GetManufacturerId() { return kOwnManufacturerCode; }
// There is no resource 101; the host gets the number all the same.
int CModuleInformation::GetImageId() { return DTM_IMAGE_ID; }
int CModuleInformation::GetLogoBitmapId() { return DTM_LOGO_BITMAP_ID; }
CStrPP CModuleInformation::GetManufacturerName() { return ManufacturerNameText; }
int CModuleInformation::GetIdentNumber() { return 5420; }
int CModuleInformation::GetIconId() { return DTM_ICON_ID; }
int CModuleInformation::GetDeviceBitmapId() { return DTM_DEVICE_BITMAP_ID; }
CStrPP CModuleInformation::GetDeviceName() { return DeviceNameText; }
CStrPP CModuleInformation::GetDeviceCategory() { return DeviceCategoryText; }
int CModuleInformation::GetTypeCode() { return 21; }
CStrPP CModuleInformation::GetHelpFileName() { return HelpFileNameText; }

// The root menus by the host's code; the codes without a menu here, and every unknown
// code, give the empty string.
CStrPP CModuleInformation::GetMenuName(int code) {
    switch (code) {
    case 0:
        return CStrPP("ReadFromDevice");
    case 1:
        return CStrPP("WriteToDevice");
    case 2:
        return CStrPP("DTM_online_root_menu");
    case 4:
        return CStrPP("DTM_offline_root_menu");
    case 6:
        return CStrPP("DTM_observe_menu");
    case 8:
        return CStrPP("DTM_Simulation_menu");
    case 9:
        return CStrPP("DTM_diagnosis_menu");
    case 14:
        return CStrPP("DTM_trend_menu");
    case 15:
        return CStrPP("__VNX__CommunicationMenu");
    case 10003:
        return CStrPP("DTM_reset");
    case 10004:
        return CStrPP("DTM_write_locking");
    case 10007:
        return CStrPP("DTM_trend_menu");
    default:
        return CStrPP();
    }
}

// The keys that have a non-empty value, joined by ",".
CStrPP CModuleInformation::GetKeyList() {
    CStrPP result;
    for (int i = 0; kKeys[i][0] != '\0'; ++i) {
        if (kValues[i][0] == '\0') continue;
        if (result.Length() != 0) result = result + ",";
        result = result + kKeys[i];
    }
    return result;
}

// The value of the first key equal to `key`.
CStrPP CModuleInformation::GetKeyValue(const CStrPP& key) {
    CStrPP result;
    for (int i = 0; kKeys[i][0] != '\0'; ++i) {
        if (CStrPP(kKeys[i]).strCompare(key.ptr()) == 0) {
            result = kValues[i];
            break;
        }
    }
    return result;
}

CStrPP CModuleInformation::GetStandardItemName(int code) {
    switch (code) {
    case 0:
        return CStrPP("__VNX__CommunicationMenu");
    case 1:
        return CStrPP("__VNX__BusAddress");
    case 2:
        return CStrPP("phys_tag_desc");
    default:
        return CStrPP();
    }
}

CStrPP CModuleInformation::GetModulePathWithoutExtension() { return ModulePathWithoutExtension; }
CStrPP CModuleInformation::GetModulePath() { return ModulePath; }
CStrPP CModuleInformation::GetVersionLabel() { return VersionLabelText; }
CStrPP CModuleInformation::GetGeneratorVersion() { return GeneratorVersionText; }
CStrPP CModuleInformation::GetVersion() { return VersionText; }
CStrPP CModuleInformation::GetTechnicalDescription() { return TechnicalDescriptionText; }
CStrPP CModuleInformation::GetGenerationDate() { return GenerationDateText; }

IModuleInformation* GetInformation() { return new (std::nothrow) CModuleInformation(); }
