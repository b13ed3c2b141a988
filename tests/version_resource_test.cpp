// What Windows shows of the built executable: the version resource with the project's version and
// names, and the manifest Windows reads when it starts the program.

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform.h"
#include "version.h"

namespace {

std::wstring& toolPath() {
  static std::wstring path;
  return path;
}

std::wstring widened(const char* text) {
  std::wstring wide;
  EXPECT_TRUE(utf8ToUtf16(text, wide)) << text;
  return wide;
}

TEST(VersionResource, CarriesTheProjectsVersionAndNames) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(toolPath().c_str(), &ignored);
  ASSERT_NE(size, 0U) << "no version resource; Windows error " << GetLastError();
  std::vector<unsigned char> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(toolPath().c_str(), 0, size, data.data()));

  void* value = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", &value, &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDU);
  for (const DWORD mostSignificant : {fixed->dwFileVersionMS, fixed->dwProductVersionMS}) {
    EXPECT_EQ(HIWORD(mostSignificant), VELLORIN_VERSION_MAJOR);
    EXPECT_EQ(LOWORD(mostSignificant), VELLORIN_VERSION_MINOR);
  }

  struct Entry {
    const wchar_t* name;
    std::wstring expected;
  };
  const std::vector<Entry> entries{
      {L"ProductName", L"VellorinExport"},
      {L"ProductVersion", widened(VELLORIN_VERSION)},
      {L"FileVersion", widened(VELLORIN_VERSION)},
      {L"OriginalFilename", L"vellorin-export.exe"},
  };
  for (const Entry& entry : entries) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(entry.name)));
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + entry.name;
    ASSERT_TRUE(VerQueryValueW(data.data(), query.c_str(), &value, &length));
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), entry.expected);
  }
  for (const wchar_t* name : {L"FileDescription", L"LegalCopyright", L"CompanyName"}) {
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
    ASSERT_TRUE(VerQueryValueW(data.data(), query.c_str(), &value, &length));
    EXPECT_GT(length, 1U) << testing::PrintToString(std::wstring(name)) << " is empty";
  }
}

TEST(Manifest, AsksForNoElevationAndForLongPaths) {
  const HMODULE image = LoadLibraryExW(toolPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(image, nullptr) << "Windows error " << GetLastError();
  // CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST
  const HRSRC found = FindResourceW(image, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_NE(found, nullptr) << "no manifest; Windows error " << GetLastError();
  const HGLOBAL loaded = LoadResource(image, found);
  ASSERT_NE(loaded, nullptr);
  const auto* bytes = static_cast<const char*>(LockResource(loaded));
  const std::string manifest(bytes, SizeofResource(image, found));
  FreeLibrary(image);

  const std::string version = std::to_string(VELLORIN_VERSION_MAJOR) + "." +
                              std::to_string(VELLORIN_VERSION_MINOR) + ".0.0";
  for (const std::string& part : {
           std::string("<requestedExecutionLevel level=\"asInvoker\""),
           std::string(">true</longPathAware>"),
           std::string("<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>"),  // 10, 11
           "version=\"" + version + "\"",
       }) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part << " is not in:\n" << manifest;
  }
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2 || !utf8ToUtf16(argv[1], toolPath())) {
    (void)std::fprintf(stderr, "usage: %s TOOL.exe\n", argv[0]);
    return 2;
  }
  return RUN_ALL_TESTS();
}
