// The module information object, the module-wide texts and paths, and the exports that
// hand out the information object and register the module.
#pragma once

#include <cstdint>

#include "module/export.h"
#include "objectmodel/strpp.h"

// The fixed facts of the module; every answer is a new string or a constant.
// Operations stand in the order of their positions (0 is the destructor).
class IModuleInformation {
public:
    virtual ~IModuleInformation() = default;                        // 0
    virtual int GetKindCode() = 0;                                  // 1
    virtual int GetManufacturerId() = 0;                            // 2
    virtual int GetImageId() = 0;                                   // 3
    virtual int GetLogoBitmapId() = 0;                              // 4
    virtual CStrPP GetManufacturerName() = 0;                       // 5
    virtual int GetIdentNumber() = 0;                               // 6
    virtual int GetIconId() = 0;                                    // 7
    virtual int GetDeviceBitmapId() = 0;                            // 8
    virtual CStrPP GetDeviceName() = 0;                             // 9
    virtual CStrPP GetDeviceCategory() = 0;                         // 10
    virtual int GetTypeCode() = 0;                                  // 11
    virtual CStrPP GetHelpFileName() = 0;                           // 12
    virtual CStrPP GetMenuName(int code) = 0;                       // 13
    virtual CStrPP GetKeyList() = 0;                                // 14
    virtual CStrPP GetKeyValue(const CStrPP& key) = 0;              // 15
    virtual CStrPP GetStandardItemName(int code) = 0;               // 16
    virtual CStrPP GetModulePathWithoutExtension() = 0;             // 17
    virtual CStrPP GetModulePath() = 0;                             // 18
    virtual CStrPP GetVersionLabel() = 0;                           // 19
    virtual CStrPP GetGeneratorVersion() = 0;                       // 20
    virtual CStrPP GetVersion() = 0;                                // 21
    virtual CStrPP GetTechnicalDescription() = 0;                   // 22
    virtual CStrPP GetGenerationDate() = 0;                         // 23
};

class CModuleInformation final : public IModuleInformation {
public:
    int GetKindCode() override;
    int GetManufacturerId() override;
    int GetImageId() override;
    int GetLogoBitmapId() override;
    CStrPP GetManufacturerName() override;
    int GetIdentNumber() override;
    int GetIconId() override;
    int GetDeviceBitmapId() override;
    CStrPP GetDeviceName() override;
    CStrPP GetDeviceCategory() override;
    int GetTypeCode() override;
    CStrPP GetHelpFileName() override;
    CStrPP GetMenuName(int code) override;
    CStrPP GetKeyList() override;
    CStrPP GetKeyValue(const CStrPP& key) override;
    CStrPP GetStandardItemName(int code) override;
    CStrPP GetModulePathWithoutExtension() override;
    CStrPP GetModulePath() override;
    CStrPP GetVersionLabel() override;
    CStrPP GetGeneratorVersion() override;
    CStrPP GetVersion() override;
    CStrPP GetTechnicalDescription() override;
    CStrPP GetGenerationDate() override;
};

// Module-wide constant texts, created when the library is loaded, in this order.
extern const CStrPP ManufacturerNameText;
extern const CStrPP DeviceNameText;          // also the name of the registry key
extern const CStrPP DeviceCategoryText;      // also the registry value Description
extern const CStrPP HelpFileNameText;
extern const CStrPP VersionLabelText;
extern const CStrPP GeneratorVersionText;
extern const CStrPP VersionText;
extern const CStrPP TechnicalDescriptionText;  // also the registry value TechnicalDescription
extern const CStrPP GenerationDateText;

// The module's full long path and the same without its extension, filled once by the
// start-up step while the library is loaded and unchanged afterwards.
extern const CStrPP& ModulePath;
extern const CStrPP& ModulePathWithoutExtension;

// A new information object, owned by the caller; null when no memory can be had.
DTM_EXPORT IModuleInformation* GetInformation();

// Write and delete the module's registry entry. They answer 0 on success and when there is
// nothing to unregister; a registry failure as the HRESULT of its system error code.
DTM_EXPORT std::int32_t DllRegisterServer();
DTM_EXPORT std::int32_t DllUnregisterServer();
