#pragma once
// Numbers written plain for the --method-sheet columns: a decimal point, no grouping and no
// exponent, to 12 significant digits correctly rounded, without trailing zeros in the decimals;
// the same in any locale. Nothing is written for an infinite or not-a-number value.
//
// The rule is std::to_chars's 12 significant digits, laid out without an exponent
// (PlainNumber.cpp). WritePlainNumber reaches the same characters faster for the numbers a row
// holds (PlainNumberFast.cpp, which says what it saves); fuzz_plain_number and
// TestMethodSheetColumns hold the two equal.

#include <QString>

#include <cstddef>
#include <string>

namespace borewise::batch {

// The longest plain number: a sign, "0.", 323 zeros and 12 digits, for the smallest double.
constexpr std::size_t MaxPlainNumber = 338;

// Writes value plain at `at` (room for MaxPlainNumber characters, which it may also use past the
// end of what it writes); returns the end of what it wrote. The fast path: the characters of
// WritePlainNumberByRule.
char* WritePlainNumber(char* at, double value);
// The same by the rule itself.
char* WritePlainNumberByRule(char* at, double value);

QString PlainNumber(double value);
void AppendPlainNumber(std::string& out, double value);

namespace detail {
// Lays out a number of 12 significant digits d.ddddddddddd × 10^exponent plain at `at`.
char* LayOutPlainNumber(char* at, bool negative, const char* digits, int exponent);
}  // namespace detail

}  // namespace borewise::batch
