// borewise-batch: sizes the orifice plates of a CSV file, one case a row, with the calculation
// code of the window. Each row is the end state of a freshly started window on which the row's
// choices and values were entered.

#include "batch/FlowTableRows.h"
#include "batch/MethodSheetColumns.h"
#include "batch/RowPipeline.h"
#include "core/Version.h"
#include "form/FlowTable.h"

#include <QLocale>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

using namespace borewise::batch;

namespace {

// Printed verbatim by --help through PrintAndEnd. A raw string ends at the first closing
// parenthesis that is directly followed by a double quote, so that pair must not appear in the
// text. The options described here are parsed by hand in ReadArguments; a change to one needs the
// same change in the other.
const char* const Usage = R"(Usage: borewise-batch [INPUT.csv]
       borewise-batch [--threads N] [--plain-numbers] [--method-sheet | --flow-table STEP]
                      [--delimiter ';'] [--decimal-comma] [--] [INPUT.csv]
       borewise-batch --help | --version

Sizes one orifice plate per row of INPUT.csv (no file, or "-": standard input) and writes the
results as CSV to standard output.

Input: a header row, then one row per case; columns in any order, names without regard to case:
  tag, flow_type (liquid|steam|gas), calculate (flow|dp|beta), flow, flow_unit, time_unit, dp,
  dp_unit, beta, bore, bore_unit, nominal_size (1/2, 2, 1-1/2, ...), schedule (its designation,
  e.g. "Sch 40, STD, Sch 40S"), pipe_id (instead of schedule), pipe_id_unit, sg_source
  (user|density), sg_flowing, sg_base, density, density_unit, steam_state (saturated|superheated),
  density_source (user|table), temperature, temperature_scale (F|C), pressure, pressure_unit,
  pressure_ref (gauge|absolute), gas_sg, compressibility (none|density|zf), zf, zf_density_unit.
  customer and customer2 (the report's customer lines of a case the calculator saved) are read
  and ignored.
The file is UTF-8 text (a byte order mark in front is allowed); lines end in LF, CR LF or CR. A
row may have as many cells as the header, each of at most 65536 bytes; a row with more is an
error row. An empty cell leaves the field empty or the start-up choice in place. Numbers are
written with a decimal point and no digit grouping: a number with a comma is an input error of
its row. A file whose header line has ';' and no ',' between its names is read as a spreadsheet
of a decimal-comma locale saves it: ';' between cells, numbers with a decimal comma ("0,998"),
and then a number with a point is the input error. The nominal sizes 1/2, 3/4, 1-1/2 and 2-1/2
may also be written 0.5, 0.75, 1.5 and 2.5. Option words and unit texts are compared without
regard to case; a unit text may also leave out blanks at its ends.

Output columns: tag, result, beta, bore, message, message_colour, plate_deflection_warning,
compressibility_warning, notice, error.

--method-sheet appends 29 columns: how the result came about, and what ISO 5167-2:2003 (flange
tappings) gives for the same case, from the figures as typed converted with exact factors.
Numbers are plain (decimal point, no grouping, no exponent) with at least 10 significant digits;
a row without a result leaves all 29 empty.
  spec_flow_coefficient  K = 0.6 / sqrt(1 - beta^4), at the beta of the result
  spec_expansion_factor  Y of the calculation at its result (1 for a liquid)
  spec_density_lb_ft3    the operating density used, or implied by the gravity (liquid) or Z (gas)
  spec_iterations        steps of the differential pressure or beta iteration; 0 for a closed form
  iso_pipe_mm            D as typed (a schedule's inches x 25.4), at 20 C
  iso_bore_mm            d as typed, at 20 C (the standard's in beta mode)
  iso_dp_pa              differential pressure as typed (the standard's in dp mode)
  iso_p1_pa              upstream pressure, absolute: a gauge pressure plus 101.325 kPa (steam, gas)
  iso_density_kg_m3      the density the calculation used
  iso_viscosity_mpa_s    viscosity_cp, else steam by IAPWS R12-08 at its IF97 state, else liquid 1,
                         steam 0.015, gas 0.011
  iso_kappa              isentropic_exponent, else steam's rho w^2 / p at its IF97 state, else 1.3
                         (steam, gas)
  iso_reynolds           Re_D = 4 q_m / (pi mu D)
  iso_c                  discharge coefficient, Reader-Harris/Gallagher, flange tappings
  iso_epsilon            expansibility factor (1 for a liquid)
  iso_mass_flow_kg_s     q_m (the standard's in flow mode)
  iso_result             the standard's result in the row's own unit: flow, dp or beta
  iso_difference_pct     (calculated - standard) / standard * 100, from the unrounded result
  iso_c_uncertainty_pct  relative uncertainty of C at 95 %, as the standard gives it (empty
                         outside 0.1 <= beta <= 0.75)
  iso_epsilon_uncertainty_pct  relative uncertainty of epsilon, 3.5 dp / (kappa p1)
  iso_limits             the limits of use not met, separated by "; " (empty: all met), or
                         "no solution: " and why (also where C at the root is not between 0 and
                         1, or Re_D is beyond any number)
  iso_flow_difference_pct  (q_calculator - q_ISO) / q_ISO * 100: the calculator's flow (typed,
                         or found in flow mode) against the standard's through the bore and dp
                         the calculator used or found
  iso_flow_uncertainty_pct  combined uncertainty of q_ISO at 95 % (ISO 5167-1 clause 8), from
                         those of C and epsilon and the instruments' below (empty where C has none)
  iso_pressure_loss_pa   permanent pressure loss, ISO 5167-2 5.4
  iso_pipe_mm_at_temperature, iso_bore_mm_at_temperature  D and d at the metal temperature,
                         as the standard's figures use them: d20 (1 + lambda (t - 20 C))
  steam_temperature_c    steam: the temperature of its IAPWS-IF97 state, saturated at p1 or
                         superheated at (p1, the density used); empty where IF97 has none (a
                         density above the saturated vapour's: wet steam or not steam)
  steam_saturated_density_kg_m3  steam: IF97's saturated vapour density at p1
  iso_viscosity_source   typed (viscosity_cp), IAPWS (steam's IF97 state) or default
  iso_kappa_source       the same for isentropic_exponent (steam, gas)
Each row satisfies q_m = C / sqrt(1 - beta^4) * epsilon * pi/4 * d^2 * sqrt(2 dp rho) on its own
figures (d and D at the metal temperature). Exact conversions: 1 in = 25.4 mm, 1 lb =
0.45359237 kg, 1 psi = 6894.757293168 Pa, 1 inch of water (60 F) = 248.84 Pa, 1 inHg = 3386.389
Pa, 1 mmHg = 133.322387415 Pa, 1 mm of water = 9.80665 Pa, 1 US gal = 3.785411784 L; volumes
through the density of a base volume (gas: 14.7 psia, 60 F, Zb = 1).
Optional input columns: viscosity_cp (mPa s) and isentropic_exponent, numbers above 0;
dp_uncertainty_pct, density_uncertainty_pct, pipe_uncertainty_pct, bore_uncertainty_pct (the
instruments' at 95 %, 0 or more; empty: 0); plate_material, pipe_material (none, carbon steel,
304 stainless, 316 stainless, monel 400: 11.16, 16.65, 16.65, 14.31 x 10^-6 per C);
metal_temperature with metal_temperature_unit (F|C): the plate's and pipe's temperature (empty:
a gas's operating temperature, steam's of its IF97 state; liquids without one are not corrected).

--flow-table STEP, --flow-table=STEP  writes, instead of the columns above, the flow table of
each row's plate: one row per STEP % (5, 10, 20 or 25) of the row's differential pressure, from
0 to 100 %, each the calculator's own flow in flow rate mode at that differential pressure (the
expansion factor worked out again there), as the Flow Table window shows it. Columns:
  tag, percent_dp, dp, dp_unit (the row's), flow, flow_unit (the row's flow/time unit),
  percent_flow (of the 100 % row), ma_linear_dp (4 + 16 x dp fraction), ma_square_root
  (4 + 16 x flow fraction), iso_flow (ISO 5167-2:2003 at the same dp, in flow_unit), message
  (the calculator's, where it gives no flow at that dp), error.
A row without a result is one row of its tag, message and error. Not with --method-sheet.

--threads N, --threads=N  sizes N rows at a time (default, and at most: one per processor).
--plain-numbers  writes the result, beta and bore cells without digit grouping (1696550, not
                 1,696,550), for tools that read numbers in any locale.
--delimiter ';'  reads the input with ';' between cells and decimal commas, whatever its
                 header line shows; writes the output with ';' between cells (and decimal
                 points, unless --decimal-comma). --delimiter ',' reads and writes ',' only.
--decimal-comma  reads numbers with a decimal comma, and writes every number cell of the
                 output without digit grouping and with a decimal comma (0,5; 1696550): with
                 --delimiter ';' what a spreadsheet of a decimal-comma locale opens as numbers.
--               ends the options: the next argument is the file, even one that begins with -.

Exit status: 0 every row has a result; 1 at least one row has none: an input error (see its
error cell) or a calculator message (see its message cell); 2 the file could not be read or is
not CSV, the command line was not understood, or the output could not be written.
)";

// A thread more than the processors sizes nothing faster; far more would only cost memory.
unsigned MaxThreads() { return Processors(); }

// The initial values are the settings of an empty command line; ReadArguments overwrites only what
// an option names. `path` points into argv, which lives as long as the process, so nothing is
// copied or freed.
struct Options {
    const char* path = nullptr;  // null or "-": standard input
    unsigned threads = MaxThreads();
    NumberCells numbers = NumberCells::AsShown;
    bool methodSheet = false;  // --method-sheet: the columns of batch/MethodSheetColumns.h
    // 0 means no flow table, and the code tests the step as a condition; that works because a step
    // of 0 is never accepted as a value.
    int flowTable = 0;         // --flow-table STEP: the rows of batch/FlowTableRows.h
    // Empty is not the same as ',': without the option the reader may judge the input by its
    // header line, while ',' given explicitly settles it. The output falls back to ',' in main.
    std::optional<char> delimiter;  // --delimiter: of the input and the output
    bool decimalComma = false;      // --decimal-comma: of the input and the output
};

// Reads the --delimiter value: ',' or ';'. False, with a message, for anything else.
bool ReadDelimiter(std::string_view text, std::optional<char>& delimiter)
{
    // The whole text is compared, so an empty value or ";;" is refused as well, and front() below
    // has exactly one character to read.
    if (text != "," && text != ";") {
        // The length goes along with the pointer because a string_view need not end in a null
        // character.
        std::fprintf(stderr, "borewise-batch: --delimiter is ',' or ';', not '%.*s'\n", int(text.size()), text.data());
        return false;
    }
    delimiter = text.front();
    return true;
}

// Reads the --threads value: a whole number of 1 or more, at most MaxThreads() (a larger one
// is lowered with a note). False, with a message, for anything else.
bool ReadThreads(const char* text, unsigned& threads)
{
    // Stays 0 when from_chars reports a value out of range, which is why the test for zero below
    // also asks for a parse without error.
    unsigned long long n = 0;
    const char* const end = text + std::strlen(text);
    // from_chars skips no blanks, knows no locale and takes no sign for an unsigned type: " 4",
    // "+4" and "-4" all stop at the first character and are refused.
    const auto [stop, err] = std::from_chars(text, end, n);
    // Digits must fill the whole argument, so "8x" and "" are no numbers. A value too large for
    // the type still counts as one: it is lowered like any other that exceeds the processors, not
    // refused.
    const bool number = stop == end && stop != text && (err == std::errc() || err == std::errc::result_out_of_range);
    if (!number || (err == std::errc() && n == 0)) {
        std::fprintf(stderr, "borewise-batch: --threads needs a whole number of 1 or more, not '%s'\n", text);
        return false;
    }
    // The limit is set first and replaced only by a number that fits under it, so the cast cannot
    // cut anything off. With 8 processors "4" gives 4, while "12" and a number of thirty digits
    // both give 8 and the note.
    threads = MaxThreads();
    if (err == std::errc() && n <= threads)
        threads = unsigned(n);
    else
        std::fprintf(stderr, "borewise-batch: --threads %s is more than the %u processors; using %u\n", text,
                     threads, threads);
    return true;
}

// Reads the --flow-table step: 5, 10, 20 or 25 (% of the differential pressure). False, with a
// message, for anything else.
bool ReadFlowTableStep(const char* text, int& step)
{
    const char* const end = text + std::strlen(text);
    // Parses straight into the caller's option, so `step` may already hold a number when the
    // checks below refuse the text.
    const auto [stop, err] = std::from_chars(text, end, step);
    if (stop == end && err == std::errc() && borewise::IsFlowTableStep(step))
        return true;
    std::fprintf(stderr, "borewise-batch: --flow-table needs a step of 5, 10, 20 or 25 (%%), not '%s'\n", text);
    // Takes back what a refused text has stored: "10%" parses as 10 and then stops at the percent
    // sign, and without this line the 10 would stay behind as a chosen step.
    step = 0;
    return false;
}

// Writes `text` to standard output for --help and --version: the exit status. Every step is
// checked: a text longer than the stdio buffer fails in fputs itself, and the fflush after it
// then has nothing left to fail on.
int PrintAndEnd(const char* text)
{
    // The order matters: fputs may only fill the buffer, fflush then forces the bytes out, and
    // ferror catches an error flag the stream already carries. The || stops at the first failure,
    // before another call could change errno.
    if (std::fputs(text, stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "borewise-batch: cannot write the output: %s\n", std::strerror(errno));
        return ExitOutputFailed;
    }
    return 0;
}

// A command line that is not understood: what is wrong and where to read more, the exit status.
int Refuse(const std::string& what)
{
    // Goes to standard error, as every message of the tool does, so that standard output holds
    // nothing but the CSV. Handing back the status lets a caller refuse and return in one
    // statement.
    std::fprintf(stderr, "borewise-batch: %s\nTry 'borewise-batch --help'.\n", what.c_str());
    return ExitUnreadable;
}

// Reads the command line; returns -1 to go on, or the exit status to end with. Options may
// stand before and after the file; "--" ends them, and "-" alone is standard input.
int ReadArguments(int argc, char** argv, Options& options)
{
    // Once set it stays set, so after "--" even "--help" is taken as a file name. A lone "-" there
    // still means standard input, because main compares the path and not how it was given.
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        // Only a view of the argument, without a copy; argv outlives it.
        const std::string_view arg = argv[i];
        // The size test comes before arg[0], so an empty argument is not indexed. It also sends
        // "-" to the file branch; an empty argument lands there too and fails later, when it is
        // opened.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            // "-" counts as a file as well: "- cases.csv" is refused. Options, in contrast, may be
            // repeated, and the last one holds: "--threads 2 --threads 4" gives 4.
            if (options.path)
                return Refuse("more than one input file: '" + std::string(options.path) + "' and '"
                              + std::string(arg) + "'");
            options.path = argv[i];
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            // Ends the parse at once: arguments before it have been checked, those after it are
            // not looked at. PrintAndEnd returns 0 on success, which is why "go on" has to be a
            // negative value.
            return PrintAndEnd(Usage);
        } else if (arg == "--version") {
            return PrintAndEnd("borewise-batch " BOREWISE_VERSION "\n");
        } else if (arg == "--plain-numbers") {
            options.numbers = NumberCells::Plain;
        } else if (arg == "--method-sheet") {
            options.methodSheet = true;
        } else if (arg == "--decimal-comma") {
            options.decimalComma = true;
        } else if (arg == "--delimiter") {
            // Checked before ++i, since argv[argc] is a null pointer. The next argument is then
            // taken as the value whatever it looks like, so "--threads --help" complains about the
            // number and prints no help.
            if (i + 1 == argc)
                return Refuse("--delimiter needs ',' or ';'");
            if (!ReadDelimiter(argv[++i], options.delimiter))
                return ExitUnreadable;
        } else if (arg.starts_with("--delimiter=")) {
            if (!ReadDelimiter(arg.substr(std::strlen("--delimiter=")), options.delimiter))
                return ExitUnreadable;
        } else if (arg.starts_with("--help=") || arg.starts_with("--version=") || arg.starts_with("--plain-numbers=")
                   || arg.starts_with("--method-sheet=") || arg.starts_with("--decimal-comma=")) {
            // Names the option up to the '=', so that "--plain-numbers=yes" is told what is wrong
            // with it instead of being called unrecognized.
            return Refuse(std::string(arg.substr(0, arg.find('='))) + " takes no value");
        } else if (arg == "--threads") {
            if (i + 1 == argc) {
                std::fputs("borewise-batch: --threads needs a number\n", stderr);
                return ExitUnreadable;
            }
            if (!ReadThreads(argv[++i], options.threads))
                return ExitUnreadable;
        } else if (arg.starts_with("--threads=")) {
            // Points into argv instead of using arg.substr, because ReadThreads finds the end with
            // strlen and needs the terminating null. "--threads=" leaves an empty text, which it
            // refuses.
            if (!ReadThreads(argv[i] + std::strlen("--threads="), options.threads))
                return ExitUnreadable;
        } else if (arg == "--flow-table") {
            if (i + 1 == argc)
                return Refuse("--flow-table needs a step: 5, 10, 20 or 25");
            if (!ReadFlowTableStep(argv[++i], options.flowTable))
                return ExitUnreadable;
        } else if (arg.starts_with("--flow-table=")) {
            if (!ReadFlowTableStep(argv[i] + std::strlen("--flow-table="), options.flowTable))
                return ExitUnreadable;
        } else {
            return Refuse("unrecognized option '" + std::string(arg) + "'");
        }
    }
    // Tested after the loop, so the two options exclude each other in either order.
    if (options.flowTable && options.methodSheet)
        return Refuse("--flow-table and --method-sheet cannot be combined");
    return -1;
}

// Decides only about the message; for a closed pipe too the callers return ExitOutputFailed.
void ReportWriteError(int error)
{
    // A reader that closed the pipe wants no more: that ends the tool quietly.
    if (error != EPIPE)
        std::fprintf(stderr, "borewise-batch: cannot write the output: %s\n", std::strerror(error));
}

}  // namespace

// The steps build on each other: arguments, input, locale, header, output settings, then the rows.
// The input's header is read before anything is written, so an input that fails there leaves
// standard output empty. Later failures are ranked by the order of the checks at the end, because
// only one exit status can be returned.
int main(int argc, char** argv)
{
    Options options;
    // 0 ends the run too: it is the status after --help or --version.
    if (const int status = ReadArguments(argc, argv, options); status >= 0)
        return status;
    // Stays standard input when no file or "-" is given.
    std::FILE* in = stdin;
    if (options.path && std::strcmp(options.path, "-") != 0) {
        in = std::fopen(options.path, "rb");
        if (!in) {
            std::fprintf(stderr, "borewise-batch: %s: %s\n", options.path, std::strerror(errno));
            return ExitUnreadable;
        }
    }

    // Numbers are read and written as an English-speaking user's window does.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    CsvReader reader(in);
    Header header;
    // Both parts start as "not stated" unless an option sets them. --decimal-comma can only switch
    // decimal commas on; its absence is passed as no choice, not as a decimal point, so the header
    // line can still decide.
    borewise::cases::DialectChoice dialect{options.delimiter, std::nullopt};
    if (options.decimalComma)
        dialect.decimalComma = true;
    // Takes the header row off the reader, so SizeAll, which goes on with the same reader, starts
    // at the first case.
    if (QString error; !ReadHeader(reader, header, error, nullptr, dialect)) {
        std::fprintf(stderr, "borewise-batch: %s\n", qPrintable(error));
        return ExitUnreadable;
    }
    // This call and the next take no object and SizeAll is not given these choices, so they must
    // be made before it starts the workers that form the rows.
    SetMethodSheetColumns(options.methodSheet);
    SetFlowTableRows(options.flowTable, options.numbers == NumberCells::Plain);
    // Writes to the file descriptor, not through stdio. The runs that print through stdout, --help
    // and --version, have ended before this point, so the two cannot mix.
    Output output(STDOUT_FILENO);
    // The output follows the options alone: an input recognized as ';' separated by its header
    // line still gives ',' between the output cells unless --delimiter says otherwise. Set before
    // the first Write, so that header and rows fall under the same dialect.
    output.SetDialect({options.delimiter.value_or(','), options.decimalComma});
    // The flow table has its own header in place of the usual one, while the method sheet's
    // columns are added behind it.
    const std::string outputHeader = options.flowTable
                                         ? std::string(FlowTableHeader)
                                         : std::string(OutputHeader) + (options.methodSheet ? MethodSheetHeader : "");
    // Written before any case is read, so an input with a header row and no cases gives an output
    // of one line.
    if (!output.Write(outputHeader + '\n')) {
        ReportWriteError(output.error());
        return ExitOutputFailed;
    }
    const RunResult result = SizeAll(reader, header, options.threads, output, options.numbers);
    // Fewer workers than asked for is only a note: if 6 of 8 start, those 6 size all the rows and
    // the exit status is unaffected.
    if (result.threads < options.threads)
        std::fprintf(stderr, "borewise-batch: %u of %u threads could be started: %s\n", result.threads,
                     options.threads, std::strerror(result.threadError));
    // Without a worker no row was sized. The message above has been printed in this case, since at
    // least one thread is always asked for.
    if (result.threads == 0)
        return ExitUnreadable;
    // Comes before the read error: when the output is cut short, that is the failure reported.
    if (result.writeFailed) {
        ReportWriteError(output.error());
        return ExitOutputFailed;
    }
    // The rows in front of the faulty line are already written. This status outranks that of rows
    // without a result, so a caller learns that the output does not cover the whole input.
    if (!result.readError.isEmpty()) {
        std::fprintf(stderr, "borewise-batch: %s\n", qPrintable(result.readError));
        return ExitUnreadable;
    }
    // Reached only when the input was read to its end and everything was written; what remains to
    // tell is whether each row got a result.
    return result.rowsWithoutResult ? ExitSomeWithoutResult : ExitAllCalculated;
}
