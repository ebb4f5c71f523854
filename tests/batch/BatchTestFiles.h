// Files and records for the batch tests: an input file written into a test's folder, and the
// records of a CSV text as the batch tool's own reader reads them.
#pragma once

#include "cases/CsvReader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>


// The records of a CSV text, read by the tool's reader (which only tests that link the batch
// library call).
inline std::vector<std::vector<std::string>> CsvRecords(QByteArray bytes)
{
    std::FILE* in = fmemopen(bytes.data(), std::size_t(bytes.size()), "rb");
    borewise::cases::CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    while (reader.Next(record))
        records.push_back(record);
    std::fclose(in);
    return records;
}

// Writes the bytes into a file of the folder and returns its path; a test cannot go on
// without its input, so a failed write ends it.
inline QString WriteInputFile(const QTemporaryDir& dir, const QByteArray& bytes,
                              const QString& name = QStringLiteral("input.csv"))
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
