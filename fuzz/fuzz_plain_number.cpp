// Differential fuzzing of the --method-sheet number writer: WritePlainNumber's fast path must
// write what the rule (std::to_chars's 12 significant digits, laid out plain) writes, for every
// double. The input's first eight bytes are the double's bits.

#include "batch/PlainNumber.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(std::uint64_t))
        return 0;
    std::uint64_t bits;
    std::memcpy(&bits, data, sizeof bits);
    const double value = std::bit_cast<double>(bits);
    std::array<char, borewise::batch::MaxPlainNumber> fast, rule;
    const std::string_view fastText(fast.data(),
                                    std::size_t(borewise::batch::WritePlainNumber(fast.data(), value) - fast.data()));
    const std::string_view ruleText(
        rule.data(), std::size_t(borewise::batch::WritePlainNumberByRule(rule.data(), value) - rule.data()));
    if (fastText != ruleText) {
        std::fprintf(stderr, "fuzz_plain_number: %.17g\n  fast \"%.*s\"\n  rule \"%.*s\"\n", value,
                     int(fastText.size()), fastText.data(), int(ruleText.size()), ruleText.data());
        std::abort();
    }
    return 0;
}
