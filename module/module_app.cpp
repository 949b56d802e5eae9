// The module-wide objects, in the order the library creates them (and destroys them in
// reverse): the constant texts, the two path strings, the application object.
#include <new>
#include <string>

#include "module/module_app.h"
#include "module/module_information.h"
#include "platform/module_file.h"

const CStrPP ManufacturerNameText("Veltrix+Onmark");
const CStrPP DeviceNameText("Echovane M / KLT4x / PA / V4.xx");
const CStrPP DeviceCategoryText("Level (Radar)");
const CStrPP HelpFileNameText("VNX11_152D_0401.html");
const CStrPP VersionLabelText("Version:");
const CStrPP GeneratorVersionText("1.5.155.350");
const CStrPP VersionText("1.0.1");
const CStrPP TechnicalDescriptionText("1:17;5420,2,1");
const CStrPP GenerationDateText("Tue Oct 11 16:58:14 2016");

namespace {
// Written only by the start-up step; the rest of the module reads them through the
// constant references below.
CStrPP modulePath;
CStrPP modulePathWithoutExtension;
}  // namespace

const CStrPP& ModulePath = modulePath;
const CStrPP& ModulePathWithoutExtension = modulePathWithoutExtension;

CModuleApp::CModuleApp() { InitInstance(); }

int CModuleApp::InitInstance() {
    try {
        // Any address inside the module names the module's file.
        const std::string fileName = platform::ModuleFileName(&modulePath);
        platform::FileSystemLookup lookup;
        modulePath = LongModulePath(fileName.c_str(), lookup);
        modulePathWithoutExtension = PathWithoutExtension(modulePath);
    } catch (const std::bad_alloc&) {
        // Loading goes on without the paths.
        modulePath = "";
        modulePathWithoutExtension = "";
    }
    return 1;
}

namespace {
const CModuleApp theApp;
}  // namespace
