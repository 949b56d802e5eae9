// The module's resources as a host on Windows reads them: exactly the pictures whose numbers
// the information object hands out, the maker's name in the string table and the version
// block, all in German (Germany), and nothing for the number 101.
#include <gtest/gtest.h>

#include <windows.h>
#include <winver.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "module/module_information.h"
#include "tests/support/shared_library.h"

namespace {

using test_support::BuiltFile;
using test_support::SharedLibrary;

constexpr LANGID kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);  // 1031

// One resource of a module: type, number, language.
using Resource = std::tuple<int, int, int>;

// Resource numbers as numbers, names given as text as -1.
int Number(const char* id) { return IS_INTRESOURCE(id) ? static_cast<int>(reinterpret_cast<ULONG_PTR>(id)) : -1; }

BOOL CALLBACK AddLanguage(HMODULE, const char* type, const char* name, WORD language, LONG_PTR list) {
    reinterpret_cast<std::vector<Resource>*>(list)->emplace_back(Number(type), Number(name), language);
    return TRUE;
}

BOOL CALLBACK AddNames(HMODULE module, const char* type, char* name, LONG_PTR list) {
    EnumResourceLanguagesA(module, type, name, AddLanguage, list);
    return TRUE;
}

BOOL CALLBACK AddTypes(HMODULE module, char* type, LONG_PTR list) {
    EnumResourceNamesA(module, type, AddNames, list);
    return TRUE;
}

// Every resource of the module, in the order Windows enumerates them.
std::vector<Resource> Resources(HMODULE module) {
    std::vector<Resource> list;
    EnumResourceTypesA(module, AddTypes, reinterpret_cast<LONG_PTR>(&list));
    return list;
}

// The bytes of one resource in German; empty when there is none.
std::string_view ResourceBytes(HMODULE module, const char* type, int number) {
    HRSRC found = FindResourceExA(module, type, MAKEINTRESOURCEA(number), kGerman);
    const void* data = found ? LockResource(LoadResource(module, found)) : nullptr;
    if (!data) return {};
    return {static_cast<const char*>(data), SizeofResource(module, found)};
}

template <typename T>
T Read(std::string_view bytes, std::size_t offset = 0) {
    T value{};
    if (offset + sizeof value <= bytes.size()) std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// An entry of an icon group's directory, as the resource holds it (14 bytes, no padding).
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width, height, colourCount, reserved;
    WORD planes, bitCount;
    DWORD bytesInResource;
    WORD number;
};
#pragma pack(pop)
static_assert(sizeof(GroupIconEntry) == 14);
constexpr std::size_t kGroupIconHeader = 6;

class ModuleResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(library.loaded()) << library.error();
        auto* getInformation = library.Export<IModuleInformation*()>("GetInformation");
        ASSERT_NE(getInformation, nullptr);
        information.reset(getInformation());
    }

    HMODULE module() const { return static_cast<HMODULE>(const_cast<void*>(library.base())); }

    // The number of the icon image that icon group 102 names.
    int IconImageNumber() const {
        return Read<GroupIconEntry>(ResourceBytes(module(), RT_GROUP_ICON, information->GetIconId()), kGroupIconHeader)
            .number;
    }

    const std::string file = BuiltFile(MODULE_FILE);
    SharedLibrary library{file};
    std::unique_ptr<IModuleInformation> information;
};

TEST_F(ModuleResourcesTest, HoldsExactlyTheNumberedResourcesAllInGerman) {
    std::vector<Resource> expected = {
        {2, information->GetLogoBitmapId(), kGerman},    // RT_BITMAP 103
        {2, information->GetDeviceBitmapId(), kGerman},  // RT_BITMAP 104
        {3, IconImageNumber(), kGerman},                  // RT_ICON, the group's one image
        {6, 1000 / 16 + 1, kGerman},                      // RT_STRING, the block of string 1000
        {14, information->GetIconId(), kGerman},          // RT_GROUP_ICON 102
        {16, 1, kGerman},                                 // RT_VERSION
    };
    std::vector<Resource> actual = Resources(module());
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    EXPECT_EQ(actual, expected);

    // The image number the information object hands out (101) finds nothing of any kind.
    const int image = information->GetImageId();
    for (const char* type : {RT_BITMAP, RT_GROUP_ICON, RT_ICON, RT_STRING}) {
        EXPECT_EQ(FindResourceA(module(), MAKEINTRESOURCEA(image), type), nullptr);
    }
    char text[16];
    EXPECT_EQ(LoadStringA(module(), image, text, sizeof text), 0);
}

TEST_F(ModuleResourcesTest, BitmapsLoadWithTheirSizesAnd256Colours) {
    struct Case {
        int number, width, height;
    };
    for (const Case& picture : {Case{information->GetLogoBitmapId(), 128, 147},
                                Case{information->GetDeviceBitmapId(), 128, 189}}) {
        SCOPED_TRACE(picture.number);
        // The resource: a header, a palette of 256 colours and the rows of 8-bit pixels.
        const std::string_view bytes = ResourceBytes(module(), RT_BITMAP, picture.number);
        const auto header = Read<BITMAPINFOHEADER>(bytes);
        EXPECT_EQ(header.biBitCount, 8);
        EXPECT_EQ(header.biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_EQ(header.biClrUsed == 0 ? 256u : header.biClrUsed, 256u);
        EXPECT_GE(bytes.size(), sizeof header + 256 * sizeof(RGBQUAD) + (picture.width + 3) / 4 * 4 * picture.height);

        // What a host gets from Windows.
        HANDLE image = LoadImageA(module(), MAKEINTRESOURCEA(picture.number), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
        ASSERT_NE(image, nullptr);
        DIBSECTION section{};
        EXPECT_EQ(GetObjectA(image, sizeof section, &section), static_cast<int>(sizeof section));
        EXPECT_EQ(section.dsBm.bmWidth, picture.width);
        EXPECT_EQ(section.dsBm.bmHeight, picture.height);
        EXPECT_EQ(section.dsBm.bmBitsPixel, 8);
        DeleteObject(image);
    }
}

TEST_F(ModuleResourcesTest, IconGroupHoldsOne16By16ImageWith256Colours) {
    const std::string_view group = ResourceBytes(module(), RT_GROUP_ICON, information->GetIconId());
    EXPECT_EQ(Read<WORD>(group, 2), 1) << "an icon group";
    ASSERT_EQ(Read<WORD>(group, 4), 1) << "images";
    ASSERT_EQ(group.size(), kGroupIconHeader + sizeof(GroupIconEntry));
    const auto entry = Read<GroupIconEntry>(group, kGroupIconHeader);
    EXPECT_EQ(entry.width, 16);
    EXPECT_EQ(entry.height, 16);
    EXPECT_EQ(entry.bitCount, 8);

    // The image itself: a 16 x 16 bitmap of 8-bit pixels with its mask (twice the height).
    const std::string_view image = ResourceBytes(module(), RT_ICON, entry.number);
    EXPECT_EQ(image.size(), entry.bytesInResource);
    const auto header = Read<BITMAPINFOHEADER>(image);
    EXPECT_EQ(header.biWidth, 16);
    EXPECT_EQ(header.biHeight, 32);
    EXPECT_EQ(header.biBitCount, 8);

    HANDLE icon = LoadImageA(module(), MAKEINTRESOURCEA(information->GetIconId()), IMAGE_ICON, 16, 16, 0);
    EXPECT_NE(icon, nullptr);
    if (icon) DestroyIcon(static_cast<HICON>(icon));
}

TEST_F(ModuleResourcesTest, StringTableHoldsTheMakersName) {
    char text[64];
    EXPECT_EQ(LoadStringA(module(), 1000, text, sizeof text), 14);
    EXPECT_STREQ(text, "VELTRIX+ONMARK");
}

// The version block as the version API reads it from the file.
class VersionBlockTest : public ModuleResourcesTest {
protected:
    void SetUp() override {
        ModuleResourcesTest::SetUp();
        const DWORD size = GetFileVersionInfoSizeA(file.c_str(), nullptr);
        ASSERT_GT(size, 0u);
        block.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(file.c_str(), 0, size, block.data()));
    }

    // The value at `path`, with its length; null when there is none.
    std::pair<const void*, UINT> Value(const std::string& path) {
        void* value = nullptr;
        UINT length = 0;
        if (!VerQueryValueA(block.data(), path.c_str(), &value, &length)) return {nullptr, 0};
        return {value, length};
    }

    std::vector<char> block;
};

TEST_F(VersionBlockTest, FixedVersionsAndGermanUnicodeTranslation) {
    const auto [fixed, fixedLength] = Value("\\");
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(fixedLength, sizeof(VS_FIXEDFILEINFO));
    const auto& info = *static_cast<const VS_FIXEDFILEINFO*>(fixed);
    EXPECT_EQ(info.dwSignature, 0xFEEF04BDu);
    // 1.5.155.350
    EXPECT_EQ(info.dwFileVersionMS, 0x00010005u);
    EXPECT_EQ(info.dwFileVersionLS, 0x009B015Eu);
    EXPECT_EQ(info.dwProductVersionMS, 0x00010005u);
    EXPECT_EQ(info.dwProductVersionLS, 0x009B015Eu);

    const auto [translation, translationLength] = Value("\\VarFileInfo\\Translation");
    ASSERT_NE(translation, nullptr);
    ASSERT_EQ(translationLength, 4u);
    const auto* languageAndCodePage = static_cast<const WORD*>(translation);
    EXPECT_EQ(languageAndCodePage[0], 0x0407);
    EXPECT_EQ(languageAndCodePage[1], 1200);
}

TEST_F(VersionBlockTest, TextsOfTheGermanUnicodeTable) {
    const std::pair<const char*, const char*> texts[] = {
        {"Comments", ""},
        {"CompanyName", "VELTRIX+ONMARK"},
        {"FileDescription", "VNXPBAttrCalc"},
        {"FileVersion", "1,5,155,350"},
        {"InternalName", "VNX11_152D_0401"},
        {"LegalTrademarks", ""},
        {"OLESelfRegister", ""},  // present, so a host lets the module register itself
        {"OriginalFilename", "VNX11_152D_0401.dll"},
        {"PrivateBuild", ""},
        {"ProductName", "Varnexon generated DTM"},
        {"ProductVersion", "1,5,155,350"},
        {"SpecialBuild", ""},
    };
    for (const auto& [name, text] : texts) {
        const void* value = Value(std::string("\\StringFileInfo\\040704b0\\") + name).first;
        ASSERT_NE(value, nullptr) << name;
        EXPECT_STREQ(static_cast<const char*>(value), text) << name;
    }
    EXPECT_EQ(Value("\\StringFileInfo\\040704b0\\LegalCopyright").first, nullptr);
}

}  // namespace
