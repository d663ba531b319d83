// The program's resources, read back from the built file.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The launcher is expected in the same folder as the test program.
fs::path Launcher() {
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path() / L"korvane_launcher.exe";
}

class LauncherResources : public testing::Test {
protected:
    void SetUp() override {
        // Loading as a data file and image resource maps the file for its resources without
        // running any of its code.
        module_ = ::LoadLibraryExW(Launcher().c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module_, nullptr);
    }
    void TearDown() override {
        if (module_ != nullptr) {
            ::FreeLibrary(module_);
        }
    }

    // Returns the raw bytes of the resource with this type and numeric id, or an empty string when
    // there is none; the bytes are copied, so the result does not depend on the module staying
    // loaded.
    std::string Resource(const wchar_t* type, int id) const {
        const HRSRC found = ::FindResourceW(module_, MAKEINTRESOURCEW(id), type);
        if (found == nullptr) {
            return {};
        }
        const auto* bytes =
            static_cast<const char*>(::LockResource(::LoadResource(module_, found)));
        return std::string(bytes, ::SizeofResource(module_, found));
    }

    HMODULE module_ = nullptr;
};

TEST_F(LauncherResources, IconGroup101HoldsTenImagesUpTo256) {
    // A group icon resource is a 6-byte header whose third WORD holds the image count, followed by
    // one 14-byte entry per image with its width in the first byte.
    const std::string group = Resource(RT_GROUP_ICON, 101);
    ASSERT_GE(group.size(), 6u);
    const auto* header = reinterpret_cast<const WORD*>(group.data());
    ASSERT_EQ(header[2], 10);
    ASSERT_EQ(group.size(), 6u + 10 * 14);
    std::vector<int> sizes;
    for (int i = 0; i < 10; ++i) {
        const auto width = static_cast<unsigned char>(group[6 + i * 14]);
        // In this format a width byte of 0 stands for 256.
        sizes.push_back(width == 0 ? 256 : width);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 32, 40, 48, 64, 96, 128, 256}));
}

TEST_F(LauncherResources, ManifestAsksForInvokerLevelPerMonitorDpiAndWindows10) {
    // Each fragment is searched for as text, so the order of attributes in the manifest does not
    // matter.
    const std::string manifest = Resource(RT_MANIFEST, 1);
    for (const char* part : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

TEST(LauncherVersion, CarriesTheProductsNamesAndVersion) {
    const std::wstring path = Launcher().wstring();
    DWORD ignored = 0;
    // A size of 0, as for a file with no version resource, leaves the block empty and stops the
    // test.
    std::vector<char> block(::GetFileVersionInfoSizeW(path.c_str(), &ignored));
    ASSERT_FALSE(block.empty());
    ASSERT_TRUE(
        ::GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(::VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG puts its first argument in the low word, so MAKELONG(3, 0) is 3: a high word
    // (major) of 0 and a low word (minor) of 3.
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(3, 0));  // 0.3
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(3, 0));  // .0.3
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(3, 0));
    EXPECT_EQ(fixed->dwProductVersionLS, MAKELONG(3, 0));

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileVersion", L"0.3.0+3"},
        {L"ProductVersion", L"0.3.0+3"},
        {L"CompanyName", L"Korvane Games"},
        {L"FileDescription", L"Korvane Games Launcher"},
        {L"ProductName", L"Korvane Games Launcher"},
        {L"InternalName", L"korvane_launcher"},
        {L"OriginalFilename", L"korvane_launcher.exe"},
    };
    for (const auto& [name, expected] : strings) {
        // Each string is read from the string table found under this language and code page key of
        // the version block.
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
        wchar_t* value = nullptr;
        ASSERT_TRUE(
            ::VerQueryValueW(block.data(), key.c_str(), reinterpret_cast<void**>(&value), &length))
            << fs::path(name).string();
        // The wide name goes through fs::path so the failure message can print it.
        EXPECT_EQ(std::wstring(value), expected) << fs::path(name).string();
    }
}

}  // namespace
