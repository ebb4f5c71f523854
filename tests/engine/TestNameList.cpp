// The kept messages of the fluid data checks give the text the join gives: for lists met again
// after others pushed them out of those kept, for the same names under another head, for a list
// that is a start of another, and for the empty list.

#include "fluids/NameList.h"

#include <QTest>

#include <array>

using namespace borewise;

class TestNameList : public QObject {
    Q_OBJECT
private slots:
    void keptMessagesAreTheJoinedOnes();
};

void TestNameList::keptMessagesAreTheJoinedOnes()
{
    static const char* const heads[] = {"Incomplete fluid data (", "Non-Numeric fluid data ("};
    static const std::array<const char*, 6> fields = {"Operating Temperature", "Operating Pressure",
                                                      "Gas Specific Gravity",  "Base Specific Gravity",
                                                      "Operating Density",     "Compressibility"};
    // Every list of the first n fields and of the fields from n on, under both heads: 28 lists
    // (more than are kept), visited three times in an order that keeps changing.
    QList<Names> lists;
    for (std::size_t n = 0; n <= fields.size(); ++n) {
        Names start, rest;
        for (std::size_t i = 0; i < fields.size(); ++i)
            (i < n ? start : rest).append(fields[i]);
        lists << start << rest;
    }
    for (int round = 0; round < 3; ++round) {
        for (qsizetype k = 0; k < lists.size(); ++k) {
            const Names& names = lists[(k * (round + 3)) % lists.size()];
            for (const char* head : heads) {
                const QString kept = NameList(head, names);
                QCOMPARE(kept, JoinNames(head, names));
                QCOMPARE(NameList(head, names), kept);  // found again at once
            }
        }
    }
    QCOMPARE(JoinNames(heads[0], Names{fields[0], fields[1]}),
             QStringLiteral("Incomplete fluid data (Operating Temperature, Operating Pressure)."));
}

QTEST_GUILESS_MAIN(TestNameList)
#include "TestNameList.moc"
