#pragma once
// The columns of a batch or case file: their names, the header that says which cell of a record
// belongs to which column, and what is wrong with a record before its cells are looked at.

#include "cases/CsvReader.h"

#include <QString>

#include <array>
#include <string>
#include <vector>

namespace borewise::cases {

// The input columns, in the order their values are applied within each step.
// clang-format off
enum class Column {
    tag, flow_type, calculate, flow, flow_unit, time_unit, dp, dp_unit, beta, bore, bore_unit, nominal_size,
    schedule, pipe_id, pipe_id_unit, sg_source, sg_flowing, sg_base, density, density_unit, steam_state,
    density_source, temperature, temperature_scale, pressure, pressure_unit, pressure_ref, gas_sg,
    compressibility, zf, zf_density_unit,
    // The report's customer lines, which a saved case carries: read, never entered.
    customer, customer2,
    // The viscosity and isentropic exponent of --method-sheet: read, never entered, not saved.
    viscosity_cp, isentropic_exponent,
    // The instruments' uncertainties, the metals and their temperature of --method-sheet: read,
    // never entered.
    dp_uncertainty_pct, density_uncertainty_pct, pipe_uncertainty_pct, bore_uncertainty_pct, plate_material,
    pipe_material, metal_temperature, metal_temperature_unit, Count
};
// clang-format on

// The name of a column as the header writes it.
const char* ColumnName(Column column);
// The column of a name as the header writes it (without regard to case), or -1.
int ColumnNamed(QStringView name);

// Which input column each cell of a record belongs to.
class Header {
public:
    // The dialect the file is read in.
    CsvDialect dialect;

    // Reads the header record; on failure returns false with the reason in `error`.
    bool Parse(const std::vector<std::string>& record, QString& error);
    std::size_t size() const { return columns_.size(); }
    // The column of the cell at `position` (below size()).
    Column ColumnAt(std::size_t position) const { return columns_[position]; }
    // The position of a column in the records, or -1 when the file has no such column.
    int Position(Column c) const { return positions_[std::size_t(c)]; }

private:
    std::vector<Column> columns_;
    std::array<int, std::size_t(Column::Count)> positions_{};
};

// Reads the header record and sets the reader's cell limit for the rows after it. The dialect
// is the one of `choice`, where it says; else ';' between cells, with decimal commas, when the
// header line has ';' and no ',' between its names, and the program's own otherwise. The
// reader is set to its delimiter. False when there is none or it is not a header, with
// "line N: what is wrong" in `error`. `record`, when given, gets the header record as read.
bool ReadHeader(CsvReader& reader, Header& header, QString& error, CsvRecord* record = nullptr,
                const DialectChoice& choice = {});

// What is wrong with a record as read before its cells are looked at: more cells than the
// header, or a cell cut at the reader's length limit; "" when neither.
QString RecordError(const Header& header, const CsvRecord& record);

}  // namespace borewise::cases
