#include "cases/RowChoices.h"

#include "core/Numbers.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

#include <QHash>

#include <cmath>

namespace borewise::cases {

using namespace Qt::StringLiterals;

namespace {

// The row of a drop-down text: exact, or else the one row equal to it without regard to case
// and surrounding blanks ("Cubic Meters" finds "Cubic Meters "). `text` is a QStringView or, for
// an ASCII cell, a QLatin1StringView; `textOf` gives a row's text.
template <typename Rows, typename Text, typename TextOf>
int FindRowIn(const Rows& rows, Text text, TextOf textOf)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (textOf(rows[i]) == text)
            return int(i);
    }
    const Text wanted = text.trimmed();
    int found = -1;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (QStringView(textOf(rows[i])).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
            if (found >= 0)
                return -1;
            found = int(i);
        }
    }
    return found;
}

template <typename Text>
int FindRow(const QStringList& rows, Text text)
{
    return FindRowIn(rows, text, [](const QString& row) -> const QString& { return row; });
}

template <typename Text>
int FindRow(const Catalogue& rows, Text text)
{
    return FindRowIn(rows, text, [](const CatalogueRow& row) -> const QString& { return row.text; });
}

QStringList RowTexts(const Catalogue& catalogue)
{
    QStringList rows;
    for (const CatalogueRow& r : catalogue)
        rows << r.text;
    return rows;
}

// An option word of a column: the index of `words` it names, `fallback` when the cell is empty.
int Word(const Cells& cells, Column c, const QStringList& words, int fallback, QStringList& errors)
{
    if (!cells.Has(c))
        return fallback;
    // The words are ASCII: an ASCII cell is compared letter by letter, folding A-Z only, which
    // is what a comparison without regard to case does with such texts.
    const auto sameAscii = [](QLatin1StringView cell, const QString& word) {
        const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
        if (cell.size() != word.size())
            return false;
        for (qsizetype i = 0; i < cell.size(); ++i) {
            if (lower(char16_t(uchar(cell[i].toLatin1()))) != lower(word[i].unicode()))
                return false;
        }
        return true;
    };
    const std::optional<QLatin1StringView> ascii = cells.Ascii(c);
    const QStringView text = ascii ? QStringView() : QStringView(*cells[c]).trimmed();
    for (int i = 0; i < words.size(); ++i) {
        if (ascii ? sameAscii(ascii->trimmed(), words[i]) : text.compare(words[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    errors << QString::fromLatin1(ColumnName(c)) + QStringLiteral(": ") + cells.Quote(c)
                  + QStringLiteral(" is not one of ") + words.join(QStringLiteral(", "));
    return fallback;
}

// A unit text of a column: its row in `catalogue`, -1 when the cell is empty.
int Unit(const Cells& cells, Column c, const Catalogue& catalogue, const QString& what, QStringList& errors)
{
    if (!cells.Has(c))
        return -1;
    const std::optional<QLatin1StringView> ascii = cells.Ascii(c);
    const int row = ascii ? FindRow(catalogue, *ascii) : FindRow(catalogue, QStringView(*cells[c]));
    if (row < 0)
        errors << QString::fromLatin1(ColumnName(c)) + QStringLiteral(": ") + cells.Quote(c)
                      + QStringLiteral(" is not ") + what + QStringLiteral(" (") + QuotedList(RowTexts(catalogue))
                      + u')';
    return row;
}

void ReadWords(const Cells& cells, Choices& row, QStringList& errors)
{
    static const QStringList flowTypes{u"liquid"_s, u"steam"_s, u"gas"_s}, modes{u"flow"_s, u"dp"_s, u"beta"_s},
        sgSources{u"user"_s, u"density"_s}, steamStates{u"saturated"_s, u"superheated"_s},
        densitySources{u"user"_s, u"table"_s}, scales{u"F"_s, u"C"_s}, references{u"gauge"_s, u"absolute"_s},
        corrections{u"none"_s, u"density"_s, u"zf"_s};
    row.flowType = Word(cells, Column::flow_type, flowTypes, Gas, errors);
    row.mode = Word(cells, Column::calculate, modes, BetaMode, errors);
    row.sgSource = Word(cells, Column::sg_source, sgSources, 0, errors);
    row.steamState = Word(cells, Column::steam_state, steamStates, 0, errors);
    row.densitySource = Word(cells, Column::density_source, densitySources, 0, errors);
    row.temperatureScale = Word(cells, Column::temperature_scale, scales, 0, errors);
    row.pressureRef = Word(cells, Column::pressure_ref, references, 0, errors);
    row.compressibility = Word(cells, Column::compressibility, corrections, 0, errors);
}

void ReadUnits(const Cells& cells, Choices& row, QStringList& errors)
{
    const Fluid fluid = row.flowType == Liquid ? Fluid::Liquid : row.flowType == Steam ? Fluid::Steam : Fluid::Gas;
    const QString flowTypeName = row.flowType == Liquid ? u"liquid"_s : row.flowType == Steam ? u"steam"_s : u"gas"_s;
    row.flowUnit = Unit(cells, Column::flow_unit, FlowUnitCatalogue(fluid),
                        QStringLiteral("a flow unit of ") + flowTypeName, errors);
    row.timeUnit = Unit(cells, Column::time_unit, TimeUnitCatalogue(), u"a time unit"_s, errors);
    row.dpUnit = Unit(cells, Column::dp_unit, DeltaPUnitCatalogue(), u"a differential pressure unit"_s, errors);
    row.pressureUnit = Unit(cells, Column::pressure_unit, PressUnitCatalogue(), u"a pressure unit"_s, errors);
    row.densityUnit = Unit(cells, Column::density_unit, DensityUnitCatalogue(), u"a density unit"_s, errors);
    row.zfDensityUnit = Unit(cells, Column::zf_density_unit, DensityUnitCatalogue(), u"a density unit"_s, errors);
    row.pipeIDUnit = Unit(cells, Column::pipe_id_unit, PipeIDUnitCatalogue(), u"a pipe ID unit"_s, errors);
    row.boreUnit = Unit(cells, Column::bore_unit, PipeIDUnitCatalogue(), u"a bore unit"_s, errors);
}

// A nominal size as the table names it: the fractional sizes may also be written as decimals,
// as spreadsheets keep them ("1/2" and "3/4" they would turn into dates).
QString NominalSize(const QString& cell)
{
    static const std::pair<QStringView, QStringView> decimals[] = {{u"0.5", u"1/2"},    {u"0.75", u"3/4"},
                                                                   {u"1.25", u"1-1/4"}, {u"1.5", u"1-1/2"},
                                                                   {u"2.5", u"2-1/2"},  {u"3.5", u"3-1/2"}};
    for (const auto& [decimal, fraction] : decimals)
        if (cell == decimal)
            return fraction.toString();
    return cell;
}

// The nominal size and either a schedule or a pipe_id.
void ReadPipe(const Cells& cells, Choices& row, QStringList& errors)
{
    const QString size = NominalSize(cells[Column::nominal_size].value_or(u"2"_s).trimmed());
    row.sizeRow = NomSizeIndex(size);
    const std::optional<QString>& schedule = cells[Column::schedule];
    const bool pipeID = cells.Has(Column::pipe_id);
    row.userPipe = pipeID;
    if (row.sizeRow < 0) {
        QStringList sizes;
        for (const CatalogueRow& r : NomSizeRows(1.0f))
            sizes << r.text;
        errors << QStringLiteral("nominal_size: ") + cells.Quote(Column::nominal_size)
                      + QStringLiteral(" is not a nominal size (") + QuotedList(sizes) + u')';
    } else if (schedule) {
        // The designations depend on the size alone: each thread keeps those it has listed.
        thread_local QHash<QString, QStringList> listed;
        auto found = listed.constFind(size);
        if (found == listed.cend())
            found = listed.insert(size, ScheduleDesignations(size));
        const QStringList& designations = *found;
        static const QStringList userEntered{UserEnteredRow};
        if (FindRow(userEntered, QStringView(*schedule)) == 0) {
            row.userPipe = true;
            if (!pipeID)
                errors << QStringLiteral("pipe_id: required with schedule ") + Quoted(UserEnteredRow);
        } else {
            row.scheduleRow = FindRow(designations, QStringView(*schedule));
            if (row.scheduleRow < 0)
                errors << QStringLiteral("schedule: ") + Quoted(*schedule) + QStringLiteral(" is not a schedule of ")
                              + size + QStringLiteral(" (") + QuotedList(designations + QStringList{UserEnteredRow})
                              + u')';
            else if (pipeID)
                errors << QStringLiteral("schedule and pipe_id: give one of them, not both");
        }
    }
}

// Numbers have a decimal point and no digit grouping: a comma is refused, since the English
// reading of "1,000" as a thousand is a factor of 1000 for a user who writes 1,000 for 1. A
// pipe_id must be a number above 0, as the window asks.
void ReadNumbers(const Cells& cells, QStringList& errors)
{
    static const Column numeric[] = {Column::flow,        Column::dp,         Column::beta,    Column::bore,
                                     Column::pipe_id,     Column::sg_flowing, Column::sg_base, Column::density,
                                     Column::temperature, Column::pressure,   Column::gas_sg,  Column::zf};
    for (const Column c : numeric) {
        if (!cells.Has(c))
            continue;
        const auto error = [&](const QString& why) {
            errors << QString::fromLatin1(ColumnName(c)) + QStringLiteral(": ") + cells.Quote(c) + why;
        };
        float value;
        if (cells.HasComma(c))
            error(cells.WrongSeparator());
        else if (c != Column::pipe_id)
            continue;
        else if (!ReadSingle(FieldText(cells[c]->trimmed()), value))
            error(QStringLiteral(" is not a number"));
        else if (!(value > 0))
            error(QStringLiteral(" must be greater than 0"));
    }
}

// The number of an option column of the method sheet, written as the other numbers are; none
// for an empty cell or, with the reason in `errors`, one that is not a number. `ok` says
// whether the figure is one the column takes, `range` what it must be.
template <class Ok>
std::optional<double> OptionNumber(const Cells& cells, Column c, QStringList& errors, Ok ok, const char* range)
{
    const std::optional<QString>& cell = cells[c];
    if (!cell || cell->trimmed().isEmpty())
        return std::nullopt;
    const auto error = [&](const QString& why) {
        errors << QString::fromLatin1(ColumnName(c)) + QStringLiteral(": ") + cells.Quote(c) + why;
        return std::nullopt;
    };
    double value;
    if (cell->contains(u','))
        return error(cells.WrongSeparator());
    if (!ReadDouble(FieldText(cell->trimmed()), value))
        return error(QStringLiteral(" is not a number"));
    if (!ok(value))
        return error(QString::fromLatin1(range));
    return value;
}

// The viscosity (mPa·s, the same figure as centipoise) and isentropic exponent the method sheet
// columns use instead of their defaults (numbers above 0), the instruments' uncertainties in %
// (0 or more), the metals and their temperature.
void ReadComparisonOptions(const Cells& cells, ComparisonOptions& options, QStringList& errors)
{
    const auto positive = [](double v) { return v > 0 && std::isfinite(v); };
    const auto notNegative = [](double v) { return v >= 0 && std::isfinite(v); };
    constexpr const char* AboveZero = " must be greater than 0";
    options.viscosity = OptionNumber(cells, Column::viscosity_cp, errors, positive, AboveZero);
    options.kappa = OptionNumber(cells, Column::isentropic_exponent, errors, positive, AboveZero);
    const std::pair<Column, double*> uncertainties[] = {
        {Column::dp_uncertainty_pct, &options.uncertainties.deltaP},
        {Column::density_uncertainty_pct, &options.uncertainties.density},
        {Column::pipe_uncertainty_pct, &options.uncertainties.pipe},
        {Column::bore_uncertainty_pct, &options.uncertainties.bore}};
    for (const auto& [c, to] : uncertainties)
        *to = OptionNumber(cells, c, errors, notNegative, " must be 0 or more").value_or(0);
    for (const Column c : {Column::plate_material, Column::pipe_material}) {
        const std::optional<QString>& cell = cells[c];
        if (!cell || cell->trimmed().isEmpty())
            continue;
        if (const std::optional<standard::Material> m = standard::MaterialNamed(*cell))
            (c == Column::plate_material ? options.plateMaterial : options.pipeMaterial) = *m;
        else
            errors << QString::fromLatin1(ColumnName(c)) + QStringLiteral(": ") + Quoted(*cell)
                          + QStringLiteral(" is none of: none, carbon steel, 304 stainless, 316 stainless, monel 400");
    }
    const std::optional<QString>& unit = cells[Column::metal_temperature_unit];
    const QString scale = unit ? unit->trimmed() : QString();
    if (!scale.isEmpty() && scale != u"F" && scale != u"C")
        errors << QStringLiteral("metal_temperature_unit: ") + Quoted(*unit) + QStringLiteral(" is neither F nor C");
    const double absoluteZero = standard::AbsoluteZero(scale == u"C");
    const std::optional<double> t = OptionNumber(
        cells, Column::metal_temperature, errors, [&](double v) { return std::isfinite(v) && v >= absoluteZero; },
        " is below absolute zero");
    if (t && scale.isEmpty())
        errors << QStringLiteral("metal_temperature_unit: F or C is needed with metal_temperature");
    else if (t)
        options.metalTemperature = scale == u"C" ? *t : standard::CelsiusOfFahrenheit(*t);
}

}  // namespace

QString FieldText(const QString& cell)
{
    if (!UsesDecimalComma() || !cell.contains(u'.'))
        return cell;
    QString text = cell;
    return text.replace(u'.', u',');
}

QStringList ReadChoices(const Cells& cells, Choices& row, ComparisonOptions& options)
{
    QStringList errors;
    ReadWords(cells, row, errors);
    ReadUnits(cells, row, errors);
    ReadPipe(cells, row, errors);
    ReadNumbers(cells, errors);
    ReadComparisonOptions(cells, options, errors);
    if (cells.Has(Column::beta) && cells.Has(Column::bore))
        errors << QStringLiteral("beta and bore: give one of them, not both");
    if (row.flowType == Steam && row.densitySource == 1 && row.steamState == 1)
        errors << QStringLiteral("density_source: 'table' is for saturated steam only");
    return errors;
}

}  // namespace borewise::cases
