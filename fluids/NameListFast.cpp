// NameList: the messages JoinNames made last, given out again (fluids/NameList.h says what that
// saves).

#include "fluids/NameList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace borewise {

namespace {

// The last Kept messages made, found by the addresses of the literals they were made from.
class NameLists {
public:
    NameLists() { std::iota(order_.begin(), order_.end(), std::uint8_t(0)); }

    const QString& Of(const char* head, const Names& names)
    {
        auto at = std::find_if(order_.begin(), order_.end(),
                               [&](std::uint8_t i) { return made_[i].head == head && Same(made_[i].names, names); });
        if (at == order_.end())
            at = Remember(head, names);
        std::rotate(order_.begin(), at, at + 1);
        return made_[order_.front()].text;
    }

private:
    static constexpr std::size_t Kept = 16;
    using Order = std::array<std::uint8_t, Kept>;

    struct Made {
        const char* head = nullptr;
        Names names;
        QString text;
    };

    // Names compared as addresses, in a loop rather than one call of memcmp for these few.
    static bool Same(const Names& a, const Names& b)
    {
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

    // Makes the message in the entry used longest ago; returns that entry's place in the order.
    [[gnu::noinline]] Order::iterator Remember(const char* head, const Names& names)
    {
        const auto at = order_.end() - 1;
        Made& entry = made_[*at];
        entry.head = head;
        entry.names = names;
        entry.text = JoinNames(head, names);
        return at;
    }

    std::array<Made, Kept> made_;
    Order order_;  // the entries by their last use, the latest first
};

}  // namespace

QString NameList(const char* head, const Names& names)
{
    thread_local NameLists lists;
    return lists.Of(head, names);
}

}  // namespace borewise
