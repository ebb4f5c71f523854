#include "cases/Columns.h"

#include "cases/Quote.h"

namespace borewise::cases {

namespace {

// clang-format off
constexpr const char* ColumnNames[] = {
    "tag", "flow_type", "calculate", "flow", "flow_unit", "time_unit", "dp", "dp_unit", "beta", "bore", "bore_unit",
    "nominal_size", "schedule", "pipe_id", "pipe_id_unit", "sg_source", "sg_flowing", "sg_base", "density",
    "density_unit", "steam_state", "density_source", "temperature", "temperature_scale", "pressure", "pressure_unit",
    "pressure_ref", "gas_sg", "compressibility", "zf", "zf_density_unit", "customer", "customer2", "viscosity_cp",
    "isentropic_exponent", "dp_uncertainty_pct", "density_uncertainty_pct", "pipe_uncertainty_pct",
    "bore_uncertainty_pct", "plate_material", "pipe_material", "metal_temperature", "metal_temperature_unit"};
// clang-format on
static_assert(std::size(ColumnNames) == std::size_t(Column::Count));
// The columns an unknown name is told about: those that enter something into the window.
constexpr std::size_t InputColumns = std::size_t(Column::customer);

}  // namespace

const char* ColumnName(Column column) { return ColumnNames[std::size_t(column)]; }

int ColumnNamed(QStringView name)
{
    for (std::size_t c = 0; c < std::size(ColumnNames); ++c) {
        if (name.compare(QLatin1StringView(ColumnNames[c]), Qt::CaseInsensitive) == 0)
            return int(c);
    }
    return -1;
}

bool Header::Parse(const std::vector<std::string>& record, QString& error)
{
    positions_.fill(-1);
    columns_.clear();
    for (std::size_t i = 0; i < record.size(); ++i) {
        QString name = QString::fromUtf8(record[i]).trimmed();
        // Spreadsheets often save CSV with a byte order mark in front of the first name.
        if (i == 0 && name.startsWith(QChar(0xfeff)))
            name = name.mid(1).trimmed();
        const int found = ColumnNamed(name);
        if (found < 0) {
            QStringList known;
            for (std::size_t c = 0; c < InputColumns; ++c)
                known << QString::fromLatin1(ColumnNames[c]);
            error = QStringLiteral("unknown column ") + Quoted(name) + QStringLiteral(" (known columns: ")
                    + known.join(QStringLiteral(", ")) + u')';
            return false;
        }
        if (positions_[std::size_t(found)] >= 0) {
            error = QStringLiteral("column ") + Quoted(name) + QStringLiteral(" is given twice");
            return false;
        }
        positions_[std::size_t(found)] = int(i);
        columns_.push_back(Column(found));
    }
    return true;
}

bool ReadHeader(CsvReader& reader, Header& header, QString& error, CsvRecord* read, const DialectChoice& choice)
{
    const CsvReader::FirstLine first = reader.LookAtFirstLine();
    const char delimiter = choice.delimiter.value_or(first.semicolons > 0 && first.commas == 0 ? ';' : ',');
    reader.SetDelimiter(delimiter);
    header.dialect = {delimiter, choice.decimalComma.value_or(delimiter == ';')};
    // A header that cannot be read with the delimiter in use, while the other one stands
    // between its names, is told so.
    const int others = delimiter == ',' ? first.semicolons : delimiter == ';' ? first.commas : 0;
    const auto hint = [&](long line, const QString& why) {
        if (others == 0)
            return why;
        const char other = delimiter == ',' ? ';' : ',';
        return QStringLiteral("line %1: the header uses '%2' between columns, and is read with '%3' between them "
                              "(%4): save the file with one of them between all columns, or give borewise-batch "
                              "--delimiter '%2'")
            .arg(line)
            .arg(QLatin1Char(other))
            .arg(QLatin1Char(delimiter))
            .arg(why.mid(why.indexOf(u':') + 2));
    };
    // A header with more cells than there are columns names one of them twice or an unknown one
    // among its first Column::Count + 1 cells: the rest need not be kept.
    reader.SetMaxCells(std::size_t(Column::Count) + 1);
    CsvRecord own;
    CsvRecord& record = read ? *read : own;
    if (!reader.Next(record)) {
        error = reader.failed() ? hint(1, reader.error()) : QStringLiteral("line 1: no header row");
        return false;
    }
    if (!header.Parse(record.cells, error)) {
        error = hint(record.line, QStringLiteral("line %1: ").arg(record.line) + error);
        return false;
    }
    // A row with one cell more than the header is refused without keeping it.
    reader.SetMaxCells(header.size());
    return true;
}

QString RecordError(const Header& header, const CsvRecord& record)
{
    if (record.count > header.size())
        return QStringLiteral("the row has %1 cells, the header %2").arg(record.count).arg(header.size());
    if (record.longCell >= 0)
        return QString::fromLatin1(ColumnName(header.ColumnAt(std::size_t(record.longCell))))
               + QStringLiteral(": the cell has more than %1 bytes").arg(CsvReader::MaxCellBytes);
    return QString();
}

}  // namespace borewise::cases
