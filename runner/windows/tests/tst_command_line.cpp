/*
 * Tests WideToUtf8 on a table of cases, each named in its test listing. They cover plain and
 * multi-byte text, a surrogate pair, unpaired surrogates that give empty text, lengths around the
 * 32767-unit cut, and a null input.
 */
#include <gtest/gtest.h>

#include <string>

#include "command_line.h"

namespace {

using korvane::runner::WideToUtf8;

struct Conversion {
    const char* name;
    std::wstring wide;
    std::string utf8;
};

// Names the case in test listings, instead of its bytes.
void PrintTo(const Conversion& c, std::ostream* out) {
    *out << c.name;
}

class WideToUtf8Conversion : public testing::TestWithParam<Conversion> {};

TEST_P(WideToUtf8Conversion, GivesTheUtf8OfAtMost32767Units) {
    // c_str ends each input in a null, so short cases stop at their own length within the
    // 32767-unit bound.
    EXPECT_EQ(WideToUtf8(GetParam().wide.c_str()), GetParam().utf8);
}

// In CutCountsUnits the cut keeps 32766 x's and one two-byte character, so the result is 32768
// bytes from 32767 units.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideToUtf8Conversion,
    testing::Values(Conversion{"Empty", L"", ""}, Conversion{"Ascii", L"one", "one"},
                    Conversion{"Cyrillic", L"\u0436", "\xd0\xb6"},
                    Conversion{"Persian", L"\u06a9\u0648", "\xda\xa9\xd9\x88"},
                    Conversion{"SurrogatePair", L"\U0001F600", "\xf0\x9f\x98\x80"},
                    Conversion{"UnpairedHighSurrogate", std::wstring(L"a") + wchar_t(0xD800) + L"b",
                               ""},
                    Conversion{"UnpairedLowSurrogate", std::wstring(1, wchar_t(0xDC00)) + L"b", ""},
                    Conversion{"LongestKept", std::wstring(32767, L'x'), std::string(32767, 'x')},
                    Conversion{"LongerIsCut", std::wstring(40000, L'x'), std::string(32767, 'x')},
                    // The cut counts UTF-16 units, not bytes.
                    Conversion{"CutCountsUnits", std::wstring(32766, L'x') + L"\u0436\u0436",
                               std::string(32766, 'x') + "\xd0\xb6"}),
    [](const testing::TestParamInfo<Conversion>& info) { return info.param.name; });

// The null check comes before any length is taken, so no text is read.
TEST(WideToUtf8Conversion, NoInputGivesAnEmptyText) {
    EXPECT_EQ(WideToUtf8(nullptr), "");
}

}  // namespace
