/*
 * Turns a fixed table of pipe sizes and inside diameters into drop-down rows, and answers lookups
 * by a size's inch text. The table keeps its numbers as text with a decimal point; the row
 * builders put them in the user's number format and convert them for display in the chosen unit.
 * NomSizeRows and PipeIDRows first look in a per-thread cache, which is emptied when the number
 * locale changes, and build rows only on a miss. ScheduleDesignations and NomSizeIndex read the
 * table directly. Table order is list order throughout, so moving an entry moves its index.
 */
#include "units/PipeSchedule.h"

#include "core/Numbers.h"

#include <QLocale>

#include <bit>
#include <initializer_list>
#include <vector>

namespace borewise {

namespace {

// One line of a size's schedule list. Schedules that share a diameter share a row, their names
// joined by commas, so a designation is display text and not a single schedule name.
struct ScheduleRow {
    const char* designation;
    const char* diameter;  // inside diameter, inches
};

// A size is known by two texts: `size` is matched by the inch-text lookups, while `key` is
// localized and matched by the pipe row builder. For one and a half inches these are "1-1/2" and
// "1.5".
struct PipeSize {
    const char* size;  // the row text in inches
    const char* key;   // nominal size in inches, written with a point
    std::vector<ScheduleRow> rows;
};

// Built once, on first use, and constant afterwards, so threads can share it and pointers to its
// elements stay valid.
const std::vector<PipeSize>& Table()
{
    static const std::vector<PipeSize> table = {
    {"1/2", "0.5", {{"Sch 40, STD, Sch 40S", "0.622"}, {"XS, Sch 80, Sch 80S", "0.546"}, {"Sch 10, Sch 10S", "0.674"}, {"Sch 5, Sch 5S", "0.710"}, {"Sch 160", "0.464"}, {"XXS", "0.252"}}},
    {"3/4", "0.75", {{"Sch 40, STD, Sch 40S", "0.824"}, {"XS, Sch 80, Sch 80S", "0.742"}, {"Sch 10, Sch 10S", "0.884"}, {"Sch 5, Sch 5S", "0.920"}, {"Sch 160", "0.612"}, {"XXS", "0.434"}}},
    {"1", "1", {{"Sch 40, STD, Sch 40S", "1.049"}, {"XS, Sch 80, Sch 80S", "0.957"}, {"Sch 10, Sch 10S", "1.097"}, {"Sch 5, Sch 5S", "1.185"}, {"Sch 160", "0.815"}, {"XXS", "0.599"}}},
    {"1-1/2", "1.5", {{"Sch 40, STD, Sch 40S", "1.610"}, {"XS, Sch 80, Sch 80S", "1.500"}, {"Sch 10, Sch 10S", "1.682"}, {"Sch 5, Sch 5S", "1.770"}, {"Sch 160", "1.338"}, {"XXS", "1.100"}}},
    {"2", "2", {{"Sch 40, STD, Sch 40S", "2.067"}, {"XS, Sch 80, Sch 80S", "1.939"}, {"Sch 10, Sch 10S", "2.157"}, {"Sch 5, Sch 5S", "2.245"}, {"Sch 160", "1.687"}, {"XXS", "1.503"}}},
    {"2-1/2", "2.5", {{"Sch 40, STD, Sch 40S", "2.469"}, {"XS, Sch 80, Sch 80S", "2.323"}, {"Sch 10, Sch 10S", "2.635"}, {"Sch 5, Sch 5S", "2.709"}, {"Sch 160", "2.125"}, {"XXS", "1.771"}}},
    {"3", "3", {{"Sch 40, STD, Sch 40S", "3.068"}, {"XS, Sch 80, Sch 80S", "2.900"}, {"Sch 10, Sch 10S", "3.260"}, {"Sch 5, Sch 5S", "3.334"}, {"Sch 160", "2.624"}, {"XXS", "2.300"}}},
    {"4", "4", {{"Sch 40, STD, Sch 40S", "4.026"}, {"XS, Sch 80, Sch 80S", "3.826"}, {"Sch 10, Sch 10S", "4.260"}, {"Sch 5, Sch 5S", "4.334"}, {"Sch 120", "3.624"}, {"Sch 160", "3.438"}, {"XXS", "3.152"}}},
    {"5", "5", {{"Sch 40, STD, Sch 40S", "5.047"}, {"XS, Sch 80, Sch 80S", "4.813"}, {"Sch 10, Sch 10S", "5.295"}, {"Sch 5, Sch 5S", "5.345"}, {"Sch 120", "4.563"}, {"Sch 160", "4.313"}, {"XXS", "4.063"}}},
    {"6", "6", {{"Sch 40, STD, Sch 40S", "6.065"}, {"XS, Sch 80, Sch 80S", "5.761"}, {"Sch 10, Sch 10S", "6.357"}, {"Sch 5, Sch 5S", "6.407"}, {"Sch 120", "5.501"}, {"Sch 160 5.187", "5.189"}, {"XXS", "4.897"}}},
    {"8", "8", {{"Sch 40, STD, Sch 40S", "7.981"}, {"XS, Sch 80, Sch 80S", "7.625"}, {"Sch 10, Sch 10S", "8.329"}, {"Sch 5, Sch 5S", "8.407"}, {"Sch 20", "8.125"}, {"Sch 30", "8.071"}, {"Sch 60", "7.813"}, {"Sch 100", "7.437"}, {"Sch 120", "7.187"}, {"Sch 140", "7.001"}, {"Sch 160", "6.813"}, {"XXS", "6.875"}}},
    {"10", "10", {{"Sch 40, STD, Sch 40S", "10.020"}, {"Sch 80", "9.562"}, {"XS, Sch 80S", "9.750"}, {"Sch 10, Sch 10S", "10.420"}, {"Sch 5, Sch 5S", "10.482"}, {"Sch 20", "10.250"}, {"Sch 30", "10.136"}, {"Sch 60", "9.750"}, {"Sch 100", "9.312"}, {"Sch 120", "9.062"}, {"Sch 140", "8.750"}, {"Sch 160", "8.500"}, {"XXS", "8.750"}}},
    {"12", "12", {{"Sch 40", "11.938"}, {"STD, Sch 40S", "12.000"}, {"Sch 80", "11.374"}, {"XS, Sch 80S", "11.750"}, {"Sch 10, Sch 10S", "12.390"}, {"Sch 5, Sch 5S", "12.438"}, {"Sch 20", "12.250"}, {"Sch 30", "12.090"}, {"Sch 60", "11.626"}, {"Sch 100", "11.062"}, {"Sch 120", "10.750"}, {"Sch 140", "10.500"}, {"Sch 160", "10.126"}, {"XXS", "10.750"}}},
    {"14", "14", {{"Sch 40", "13.124"}, {"STD", "13.250"}, {"Sch 80", "12.500"}, {"XS", "13.000"}, {"Sch 10", "13.500"}, {"Sch 10S", "13.624"}, {"Sch 5S", "13.688"}, {"Sch 20", "13.376"}, {"Sch 30", "13.250"}, {"Sch 60", "12.812"}, {"Sch 100", "12.124"}, {"Sch 120", "11.814"}, {"Sch 140", "11.500"}, {"Sch 160", "11.188"}}},
    {"16", "16", {{"Sch 40", "15.000"}, {"STD", "15.250"}, {"Sch 80", "14.312"}, {"XS", "15.000"}, {"Sch 10", "15.500"}, {"Sch 10S", "15.624"}, {"Sch 5S", "15.670"}, {"Sch 20", "15.376"}, {"Sch 30", "15.250"}, {"Sch 60", "14.688"}, {"Sch 100", "13.938"}, {"Sch 120", "13.564"}, {"Sch 140", "13.124"}, {"Sch 160", "12.812"}}},
    {"18", "18", {{"Sch 40", "16.876"}, {"STD", "17.250"}, {"Sch 80", "16.124"}, {"XS", "17.000"}, {"Sch 10", "17.500"}, {"Sch 10S", "17.624"}, {"Sch 5S", "17.670"}, {"Sch 20", "17.376"}, {"Sch 30", "17.124"}, {"Sch 60", "16.500"}, {"Sch 100", "15.688"}, {"Sch 120", "15.250"}, {"Sch 140", "14.876"}, {"Sch 160", "14.438"}}},
    {"20", "20", {{"Sch 40", "18.812"}, {"STD", "19.250"}, {"Sch 80", "17.938"}, {"XS", "19.000"}, {"Sch 10", "19.500"}, {"Sch 10S", "19.564"}, {"Sch 5S", "19.624"}, {"Sch 20", "19.250"}, {"Sch 30", "19.000"}, {"Sch 60", "18.376"}, {"Sch 100", "17.438"}, {"Sch 120", "17.000"}, {"Sch 140", "16.500"}, {"Sch 160", "16.062"}}},
    {"22", "22", {{"STD, Sch 20", "21.250"}, {"Sch 80", "19.750"}, {"XS, Sch 30", "21.000"}, {"Sch 10", "21.500"}, {"Sch 60", "20.250"}, {"Sch 100", "19.250"}, {"Sch 120", "18.750"}, {"Sch 140", "18.250"}, {"Sch 160", "17.750"}}},
    {"24", "24", {{"Sch 40", "22.624"}, {"STD", "23.250"}, {"Sch 80", "21.562"}, {"XS", "23.000"}, {"Sch 10, Sch 10S", "23.500"}, {"Sch 5S", "23.564"}, {"Sch 20", "23.250"}, {"Sch 30", "22.876"}, {"Sch 60", "22.062"}, {"Sch 100", "20.938"}, {"Sch 120", "20.376"}, {"Sch 140", "19.876"}, {"Sch 160", "19.312"}}},
    {"26", "26", {{"XS, Sch 20", "25.000"}, {"STD", "25.250"}, {"Sch 10", "25.376"}}},
    // Held in the schedule data but not offered in the nominal size list.
    {"28", "28", {{"XS, Sch 20", "27.000"}, {"STD", "27.250"}, {"Sch 10", "27.376"}, {"Sch 30", "26.750"}}},
    {"30", "30", {{"XS, Sch 20", "29.000"}, {"STD", "29.250"}, {"Sch 10", "29.376"}, {"Sch 30", "28.750"}}},
    {"34", "34", {{"XS, Sch 20", "33.000"}, {"STD", "33.250"}, {"Sch 10", "33.376"}, {"Sch 30", "32.750"}}},
    {"36", "36", {{"XS, Sch 20", "35.000"}, {"STD", "35.250"}, {"Sch 10", "35.376"}, {"Sch 30", "34.750"}, {"Sch 40", "34.500"}}},
    {"42", "42", {{"XS", "41.000"}, {"STD", "41.250"}}},
    };
    return table;
}

// The listing functions must all apply this same filter, or the index from NomSizeIndex would no
// longer point at the matching row of NomSizeRows. BuildPipeIDRows does not apply it, so key "28"
// still yields schedule rows there.
bool Offered(const PipeSize& size) { return QLatin1StringView(size.key) != QLatin1StringView("28"); }

}  // namespace

namespace {

Catalogue BuildNomSizeRows(float factor)
{
    Catalogue rows;
    // The table has 25 sizes, one of which is not offered.
    rows.reserve(24);
    for (const PipeSize& size : Table()) {
        if (!Offered(size))
            continue;
        const QString key = Localized(QString::fromLatin1(size.key));
        // The factor is inches per unit, hence the division: with 1/25.4 for millimeters, size 2
        // reads 50.8. Only a factor of exactly 1 keeps the fraction texts such as "2-1/2".
        const QString text = factor == 1.0f ? QString::fromLatin1(size.size)
                                            : FormatFixed(Sng(double(ToSingle(key)) / double(factor)), 1);
        // The entry keeps the size in inches whatever the unit, so the row can be looked up again
        // by key after a unit change.
        rows.append({text, UnitEntry{key}});
    }
    return rows;
}

// The pipe lists are rebuilt on every unit and size change; their rows depend only on the
// locale, the unit and the size, so each thread keeps the ones it has built.
struct RowCache {
    QLocale locale;
    QList<std::pair<float, Catalogue>> nomSizes;
    struct PipeRows {
        QString unitName;
        quint32 factor;  // the bits of the unit factor
        QString key;
        Catalogue rows;
    };
    QList<PipeRows> pipeRows;
};

// Call this on each use instead of keeping the reference across calls: the locale check happens
// here, and cached rows hold localized texts that would be stale after a change.
RowCache& Cache()
{
    thread_local RowCache cache;
    if (!(cache.locale == NumberLocale())) {
        cache.locale = NumberLocale();
        cache.nomSizes.clear();
        cache.pipeRows.clear();
    }
    return cache;
}

}  // namespace

// Rows are returned by value, but a QList copy shares its data until one side is changed, so a hit
// costs little and a caller's edits do not reach the cache.
Catalogue NomSizeRows(float factor)
{
    RowCache& cache = Cache();
    for (const auto& [f, rows] : cache.nomSizes) {
        if (f == factor)
            return rows;
    }
    cache.nomSizes.append({factor, BuildNomSizeRows(factor)});
    return cache.nomSizes.last().second;
}

namespace {

// Clears `rows` before any check, so a failure leaves it empty. The size is checked before the
// unit: if both are unknown, the result is UnknownSize.
PipeRowsResult BuildPipeIDRows(QStringView key, float factor, QStringView unitName, Catalogue& rows)
{
    rows.clear();
    const PipeSize* found = nullptr;
    for (const PipeSize& size : Table()) {
        // The key arrives in the user's number format, so the table's text is localized before
        // comparing; "2.5" would not match where the locale writes "2,5".
        if (Localized(QString::fromLatin1(size.key)) == key) {
            found = &size;
            break;
        }
    }
    if (!found)
        return PipeRowsResult::UnknownSize;

    const PipeUnit unit = PipeUnitNamed(unitName);
    if (unit == PipeUnit::Unknown)
        return PipeRowsResult::UnknownUnit;
    const bool inches = unit == PipeUnit::Inches;
    const QString suffix = MetricUnitText(unit) + QStringLiteral(")  ");

    rows.reserve(qsizetype(found->rows.size()) + 1);
    for (const ScheduleRow& row : found->rows) {
        const QString diameter = Localized(QString::fromLatin1(row.diameter));
        QString text = diameter + QStringLiteral("\"  ");
        // The inch diameter always leads the text; other units add the converted value in
        // brackets. For 2.067 inches in millimeters that value is 52.50.
        if (!inches)
            text += u'(' + FormatFixed(Sng(double(ToSingle(diameter)) / double(factor)), 2) + suffix;
        text += QString::fromLatin1(row.designation);
        rows.append({text, UnitEntry{diameter}});
    }
    // Added after the table rows, so the user-entered row is the last one for every size.
    rows.append({UserEnteredRow, UnitEntry{QStringLiteral("0")}});
    return PipeRowsResult::Ok;
}

}  // namespace

PipeRowsResult PipeIDRows(QStringView key, float factor, QStringView unitName, Catalogue& rows)
{
    RowCache& cache = Cache();
    // Comparing bits makes the match exact: factors that differ in the last bit get separate
    // entries, even if their rounded texts agree.
    const quint32 bits = std::bit_cast<quint32>(factor);
    for (const RowCache::PipeRows& cached : cache.pipeRows) {
        if (cached.factor == bits && cached.key == key && cached.unitName == unitName) {
            rows = cached.rows;
            return PipeRowsResult::Ok;
        }
    }
    const PipeRowsResult result = BuildPipeIDRows(key, factor, unitName, rows);
    // Only successful builds are stored, so a hit can report Ok without keeping a result. The
    // views are copied into strings because the cache outlives the caller's text.
    if (result == PipeRowsResult::Ok)
        cache.pipeRows.append({unitName.toString(), bits, key.toString(), rows});
    return result;
}

// Expects the inch text, not the key: "1-1/2" finds rows, "1.5" gives an empty list.
QStringList ScheduleDesignations(QStringView size)
{
    QStringList names;
    for (const PipeSize& pipe : Table()) {
        if (Offered(pipe) && QLatin1StringView(pipe.size) == size) {
            for (const ScheduleRow& row : pipe.rows)
                names << QString::fromLatin1(row.designation);
        }
    }
    return names;
}

// Counts offered sizes only, so entries after a skipped one move up: "26" is 19 and "30" is 20,
// although 28 stands between them in the table.
int NomSizeIndex(QStringView size)
{
    int index = 0;
    for (const PipeSize& pipe : Table()) {
        if (!Offered(pipe))
            continue;
        if (QLatin1StringView(pipe.size) == size)
            return index;
        ++index;
    }
    return -1;
}

}  // namespace borewise
