// roriravedev.dll as a Windows host finds it: the exports by name and by
// ordinal (those of tests/image/expected_image.py), and the version resource
// through the version API.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expected_exports.h"
#include "library_under_test.h"
#include "roriravedev.h"

namespace roriravedev::test {
namespace {

TEST(HostView, ExportsByNameAndOrdinalAreTheSameFunction) {
  for (const ExpectedExport &e : ExpectedExports) {
    // Both lookups go through the export table of the loaded module; MAKEINTRESOURCEA carries the
    // ordinal in the pointer's low word, which GetProcAddress takes as a number and not as a name.
    FARPROC byName = GetProcAddress(LibraryModule(), e.name);
    FARPROC byOrdinal = GetProcAddress(LibraryModule(), MAKEINTRESOURCEA(e.ordinal));
    // Checked first, since two failed lookups would both be null and compare equal.
    ASSERT_NE(byName, nullptr) << e.name;
    EXPECT_EQ(byOrdinal, byName) << e.name << " @" << e.ordinal;
  }
}

// The DLL's version information, read as installers and file dialogs read it.
class VersionResource : public ::testing::Test {
 protected:
  // Loads the whole version block into info_ before each test. A fatal assertion here keeps the
  // test body from running, so Query is not reached with an unfilled buffer.
  void SetUp() override {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(LibraryModule(), path, MAX_PATH);
    ASSERT_GT(length, 0u);
    // A path that doesn't fit is cut and reported as MAX_PATH long, so only a smaller length
    // proves it whole.
    ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
    DWORD handle = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &handle);
    ASSERT_GT(size, 0u) << "no version resource (error " << GetLastError() << ")";
    info_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info_.data()));
  }

  // The value under the path, or null; its length in *length.
  const void *Query(const wchar_t *subBlock, UINT *length) {
    void *value = nullptr;
    *length = 0;
    // The value returned points into info_ and lives as long as the fixture. The length counts
    // bytes for binary values but characters for strings.
    if (!VerQueryValueW(info_.data(), subBlock, &value, length)) return nullptr;
    return value;
  }

  std::vector<unsigned char> info_;
};

// The header's version, as the resource writes it: major.minor.patch.0.
constexpr DWORD VersionMS = RORIRAVEDEV_VERSION_MAJOR << 16 | RORIRAVEDEV_VERSION_MINOR;
// The patch fills the high word and the fourth part, always 0, the low one: 1.2.3 gives MS
// 0x00010002 and LS 0x00030000.
constexpr DWORD VersionLS = RORIRAVEDEV_VERSION_PATCH << 16;
// Must stay defined above Strings, which keeps pointers into its buffer; within one file,
// initialization follows the order of definition.
const std::wstring VersionText = [] {
  const std::string version = RORIRAVEDEV_VERSION_STRING;
  return std::wstring(version.begin(), version.end()) + L".0";
}();

TEST_F(VersionResource, FixedInfoMarksA32BitWindowsDll) {
  UINT length = 0;
  const auto *fixed = static_cast<const VS_FIXEDFILEINFO *>(Query(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, VersionMS);
  EXPECT_EQ(fixed->dwFileVersionLS, VersionLS);
  EXPECT_EQ(fixed->dwProductVersionMS, VersionMS);
  EXPECT_EQ(fixed->dwProductVersionLS, VersionLS);
  EXPECT_EQ(fixed->dwFileFlagsMask, static_cast<DWORD>(VS_FFI_FILEFLAGSMASK));
  EXPECT_EQ(fixed->dwFileFlags, 0u);
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST_F(VersionResource, OneTranslationUsEnglishCodePage1252) {
  UINT length = 0;
  const auto *translation = static_cast<const WORD *>(Query(L"\\VarFileInfo\\Translation", &length));
  ASSERT_NE(translation, nullptr);
  // Two WORDs are one language and code page pair; a second translation would double the length.
  ASSERT_EQ(length, 2 * sizeof(WORD));
  EXPECT_EQ(translation[0], 0x0409);
  // 1252 is 0x04E4, so this pair spells the string table's key, 040904E4.
  EXPECT_EQ(translation[1], 1252);
}

// Each key of the string table; null where the text is ours to choose.
struct VersionString {
  const wchar_t *key;
  const wchar_t *text;
};

const VersionString Strings[] = {
    {L"Comments", L""},
    {L"CompanyName", nullptr},
    {L"FileDescription", nullptr},
    {L"FileVersion", VersionText.c_str()},
    {L"InternalName", L"roriravedev"},
    {L"LegalCopyright", L"Copyright (c) 2026 the roriravedev developers. MIT License."},
    {L"LegalTrademarks", nullptr},
    {L"OriginalFilename", L"roriravedev.dll"},
    {L"ProductName", nullptr},
    {L"ProductVersion", VersionText.c_str()},
};

TEST_F(VersionResource, StringTable040904E4) {
  for (const VersionString &s : Strings) {
    const std::wstring subBlock = std::wstring(L"\\StringFileInfo\\040904E4\\") + s.key;
    UINT length = 0;
    const auto *text = static_cast<const wchar_t *>(Query(subBlock.c_str(), &length));
    // Narrowed for the failure messages only; the keys are plain ASCII.
    std::string key(s.key, s.key + wcslen(s.key));
    ASSERT_NE(text, nullptr) << key << " is missing";
    // A key with a null text has only its presence checked, by the assertion above.
    if (s.text != nullptr) {
      EXPECT_EQ(std::wstring(text), std::wstring(s.text)) << key;
    }
  }
}

}  // namespace
}  // namespace roriravedev::test
