#include "ui/CommandLine.h"

#include "NoDisplayText.h"
#include "core/Version.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace borewise::ui {

namespace {

const char* const Help = R"(Usage: borewise [FILE.csv [--row TAG]]
       borewise --help | --version

Opens the Tarvell Borewise calculator window: the flow rate, the differential pressure or the
beta ratio of a concentric orifice plate with flange taps, for liquids, steam and gases.

  FILE.csv    opens a case file (the input format of borewise-batch) once the window is up:
              its one row, or the row picked from the list of its rows
  --row TAG   opens the row of FILE.csv whose tag is TAG
  -h, --help  shows this text
  --version   shows the version

The toolkit's own options (-style NAME, -platform NAME, ...) are accepted as well. Without a
display (none of DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM set) the program says what to do
instead and ends with status 2.
)";

// Writes `text` to standard output: the exit status. A text longer than the stdio buffer fails
// in fputs itself, and the fflush after it then has nothing left to fail on.
int Print(const char* text)
{
    if (std::fputs(text, stdout) == EOF || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "borewise: cannot write the output: %s\n", std::strerror(errno));
        return 2;
    }
    return 0;
}

// A variable that is set but empty counts as not set, so DISPLAY="" does not pass for a display.
bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether the window system can be reached: a display in the environment, or a platform named
// in the environment or on the command line.
bool HasDisplay(int argc, char** argv)
{
    if (Set("DISPLAY") || Set("WAYLAND_DISPLAY") || Set("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

// The guidance with the paths of this program and of the batch tool beside it (in the build
// tree its own folder, once installed the same bin/).
QByteArray NoDisplayGuidance(const char* program)
{
    const QString self = QString::fromLocal8Bit(program);
    const QString folder = QFileInfo(self).path();
    QString batch = QStringLiteral("borewise-batch");
    const QStringList candidates{folder + QStringLiteral("/../batch/borewise-batch"),
                                 folder + QStringLiteral("/borewise-batch")};
    // A program name without a slash was found through PATH and says nothing about its folder:
    // path() would give "." and the search would run in the current directory. The plain tool name
    // stays in the text then.
    for (const QString& candidate : candidates)
        if (self.contains(QLatin1Char('/')) && QFileInfo(candidate).isExecutable()) {
            // Started as build/ui/borewise, the first candidate build/ui/../batch/borewise-batch
            // is shown as build/batch/borewise-batch.
            batch = QDir::cleanPath(candidate);
            break;
        }
    QString text = QString::fromUtf8(NoDisplayText);
    // The closing @ keeps the first replacement from matching the start of @BOREWISE_BATCH@.
    text.replace(QStringLiteral("@BOREWISE@"), self)
        .replace(QStringLiteral("@BOREWISE_BATCH@"), batch)
        .replace(QStringLiteral("@PLATES@"), QStringLiteral("plates.csv"));
    return text.toLocal8Bit();
}

}  // namespace

bool ReadCaseArguments(const QStringList& arguments, CaseArguments& open, QString& error)
{
    QCommandLineParser parser;
    // Makes -row read as --row; by default it would be taken as the three short options r, o and
    // w.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption row(QStringLiteral("row"), QString(), QStringLiteral("TAG"));
    parser.addOption(row);
    parser.addPositionalArgument(QStringLiteral("FILE.csv"), QString());
    // parse() skips the first argument as the program name, so the list must still begin with it.
    // Unlike process(), it returns on an error and leaves the exit to the caller.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        error = QStringLiteral("one case file at a time, not %1").arg(files.size());
        return false;
    }
    if (parser.isSet(row) && files.isEmpty()) {
        error = QStringLiteral("--row needs a case file");
        return false;
    }
    // Written only after every check has passed, so a failed call leaves `open` as it was. Without
    // a file, value(0) gives a null string.
    open.file = files.value(0);
    open.row = parser.isSet(row) ? parser.value(row) : QString();
    return true;
}

int ReadCommandLine(int argc, char** argv)
{
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Print(Help);
        if (std::strcmp(argv[i], "--version") == 0)
            return Print("borewise " BOREWISE_VERSION "\n");
        // The toolkit's parser would call "--version=3" an unknown option "version".
        for (const char* flag : {"--help=", "-h=", "--version="})
            if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) {
                std::fprintf(stderr, "borewise: %.*s takes no value\nTry 'borewise --help'.\n",
                             int(std::strlen(flag) - 1), flag);
                return 2;
            }
    }
    if (!HasDisplay(argc, argv)) {
        std::fputs(NoDisplayGuidance(argc > 0 ? argv[0] : "borewise").constData(), stderr);
        return 2;
    }
    return -1;
}

}  // namespace borewise::ui
