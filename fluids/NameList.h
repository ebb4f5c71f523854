#pragma once
// The messages of the fluid data checks that name the fields a stage finds wanting:
// "<head>(<name>, <name>, ...).", with head and names the checks' own string literals.
//
// JoinNames is the rule (NameList.cpp). NameList gives the same text from the messages made
// last, kept with the literals they were made from (NameListFast.cpp): the checks run after every
// entry and fail again and again with the same few lists while a case is being entered, and
// borewise-batch enters every row field by field. Measured with callgrind, borewise-batch
// --threads 1 on 20,000 rows of bench/batch_rows.py: 851 M instructions with the kept messages,
// 1,182 M joining each one afresh (929 M even with the join made in one allocation).
// TestNameList holds the two equal.

#include <QString>
#include <QVarLengthArray>

namespace borewise {

// The names of the fields, as string literals.
using Names = QVarLengthArray<const char*, 8>;

// The message, joined afresh.
QString JoinNames(const char* head, const Names& names);
// The same message, kept for each thread from the last ones made: a literal's address always
// holds the same words, so the head's and names' addresses find it.
QString NameList(const char* head, const Names& names);

}  // namespace borewise
