/*
 * Turns the window's state into the ordered draw steps of the one-page report. A builder carries
 * the state, the current font and the growing page through the section functions, which add
 * heading, customer, values, warnings and notes in that order. A section continues where the
 * previous one stopped, except the notes, which start at a fixed height. A selection that cannot
 * be named ends the build through Fatal. Apart from that, the code folds text steps back into
 * printed lines, places the text area on the paper and makes the PDF file name.
 */
#include "report/ReportPage.h"

#include "core/Messages.h"
#include "core/Numbers.h"

#include <QLocale>

#include <algorithm>

namespace borewise {

namespace {

// Values end in this column of the value lines.
constexpr int ValueColumn = 40;

// Blanks inside the lines align the figures, which works only in a fixed-pitch font. The empty
// strings print as empty lines.
const QStringList NoteLines = {
    QStringLiteral("Note: Values for the beta ratio are approximate, typically within"),
    QStringLiteral("            2% - 5% for gases and steam"),
    QStringLiteral("            1% for liquids"),
    QStringLiteral("      The ASME MFC-3M 1989 equation is used in this program.  However,"),
    QStringLiteral("      several equation factors are assumed and can directly affect the"),
    QStringLiteral("      calculation results"),
    QStringLiteral("            Coefficient of Thermal Expansion:    1.0"),
    QStringLiteral("            Discharge Coefficient:               0.6"),
    QStringLiteral("            Base Temperature:                    60 Deg F  (15.56 Deg C)"),
    QStringLiteral("            Base Pressure:                       14.7 PSIA (101.3 kPa-A)"),
    QStringLiteral("            Pressure Tap Location:               Flange Tap"),
    QString(),
    QStringLiteral("      Also, this program does not take into consideration two calculation"),
    QStringLiteral("      variables - the Reynolds Number correction and the expansion factor."),
    QString(),
    QStringLiteral("      If it is necessary to have a closely specified beta ratio, differential"),
    QStringLiteral("      pressure, or flow rate, please consult your Tarvell representative for"),
    QStringLiteral("      assistance"),
    QString(),
};

// The maker is fictional: telephone numbers from the range kept for fiction, and a web address
// in a domain reserved for examples.
const QString ContactOffices = QStringLiteral("Tarvell Flow Instruments - Sales and Engineering Offices");
const QString ContactFirstOffice = QStringLiteral("Harbour Point Works:  ");
const QString ContactPhones = QStringLiteral("Tel. (555) 010-4400   (555) 010-4401");
const QString ContactMorePhones =
    QStringLiteral("Northfield Office:  Tel. (555) 010-7720   Fax (555) 010-7729   Harbour Point Fax (555) 010-4409");
const QString ContactLastFax = QStringLiteral("Technical Support Fax (555) 010-4480");
const QString WebSentence = QStringLiteral("Tarvell Borewise on the web: www.example.com        Printed ");

// Keeps references to the state and the platform, so it must not outlive either. Every step gets a
// copy of the current font, which lets Lines report a line's font without following the font
// changes.
class PageBuilder {
public:
    PageBuilder(CalculatorState& state, Platform& platform) : s(state), platform_(platform) {}

    // Has to be called before the texts it is meant for. The painter changes font only on a Font
    // step and ignores the copy in a text step, so setting font_ alone would not change the print.
    void Font(int size, bool bold, bool italic)
    {
        font_ = {ReportFontName, size, bold, italic};
        page.steps.append({DrawStep::Kind::Font, font_, {}, {}, true});
    }
    void Step(DrawStep::Kind kind, QPointF at = {}, const QString& text = {})
    {
        page.steps.append({kind, font_, at, text, true});
    }
    // With endLine false the next text continues on the same line, even after a font change.
    void Print(const QString& text, bool endLine = true)
    {
        page.steps.append({DrawStep::Kind::Text, font_, {}, text, endLine});
    }
    void Empty() { Print(QString()); }

    // label, gap, value: exactly ValueColumn characters (at least one blank between label and
    // value when they are longer), then the suffix.
    void ValueLine(const QString& label, const QString& value, const QString& suffix = {})
    {
        // "Flow Rate" (9 characters) with "125.00" (6) gets 40 - 9 - 6 = 25 blanks. The sizes are
        // signed, so a label and value that are too long give a negative gap, which becomes 1 and
        // pushes the value past the column.
        const qsizetype gap = std::max<qsizetype>(ValueColumn - label.size() - value.size(), 1);
        Print(label + QString(gap, u' ') + value + suffix);
    }
    // A field's number with the given decimals, as the user's settings write it.
    static QString Value(const TextField& field, int decimals) { return Number(field.text, decimals); }
    static QString Number(QStringView text, int decimals)
    {
        float value;
        // Printing is only offered for a valid result, so the printed fields hold numbers;
        // a field that does not is printed without a value rather than as a false zero.
        if (!ReadSingle(text, value))
            return QString();
        // The parentheses stand in for the minus sign: -12.5 is formatted as 12.5 and then
        // enclosed. The closing one takes the last column, so the digits of a negative value end
        // one column further left.
        return value < 0 ? u'(' + FormatFixed(-double(value), decimals) + u')' : FormatFixed(value, decimals);
    }

    // Callers rely on this not returning: PipeDiameter goes on to use figures that are filled in
    // only on success, and HeadingLines a title that would still be empty.
    [[noreturn]] void Fatal(const QString& message)
    {
        s.Msg = message;
        FatalError(s, platform_);
    }

    CalculatorState& s;
    Platform& platform_;
    ReportPage page;
    // Has no name until the first Font call, so the heading sets a font before adding any other
    // step.
    ReportFont font_;
};

// Starts with a blank because ValueLine joins the suffix directly to the value. Anything not
// marked as gauge is printed as absolute.
QString PressureSuffix(const CalculatorState& s)
{
    return u' ' + s.cboPressUnit.Text() + u' '
           + (s.optPgauge.value ? QStringLiteral("(gauge)") : QStringLiteral("(absolute)"));
}

// The pipe diameter in the pipe ID unit, from the selected schedule row.
QString PipeDiameter(PageBuilder& b)
{
    QString figure;
    int decimals;
    if (!PipeFigureInUnit(b.s, figure, decimals))
        b.Fatal(UnknownPipeUnitText);
    return b.Number(figure, decimals);
}

// The switch has no default, here or in HeadingLines, so a fluid added to the enumeration needs a
// case in both.
void FluidLines(PageBuilder& b)
{
    CalculatorState& s = b.s;
    switch (KnownFlowType(s, b.platform_)) {
    case Fluid::Liquid:
        if (s.txtSGb.visible)
            b.ValueLine(QStringLiteral("Base Specific Gravity"), b.Value(s.txtSGb, 2));
        // The gravity is printed in either mode. When it was calculated, the suffix says so and
        // the density it came from follows on the next line.
        b.ValueLine(QStringLiteral("Flowing Specific Gravity"), b.Value(s.txtSGf, 2),
                    s.optSgCalc.value ? QStringLiteral(" (Calculated from Density)") : QString());
        if (s.optSgCalc.value)
            b.ValueLine(QStringLiteral("Operating Density"), b.Value(s.txtDensity, 3), u' ' + s.cboDensityUnit.Text());
        break;
    case Fluid::Steam: {
        b.ValueLine(QStringLiteral("Operating Density"), b.Value(s.txtDensity, 3), u' ' + s.cboDensityUnit.Text());
        // The table is named only for saturated steam; for superheated steam optSteamTbl is not
        // looked at.
        const QString state =
            s.optSaturated.value
                ? QStringLiteral("(Saturated") + (s.optSteamTbl.value ? QStringLiteral(" - from ASME table") : QString())
                      + u')'
                : QStringLiteral("(Superheated)");
        // 41 blanks are ValueColumn plus the blank that opens a suffix, so the state stands under
        // the density unit. A change of ValueColumn has to be made here too.
        b.Print(QString(41, u' ') + state);
        b.ValueLine(QStringLiteral("Operating Pressure"), b.Value(s.txtPf, 2), PressureSuffix(s));
        break;
    }
    case Fluid::Gas:
        b.ValueLine(QStringLiteral("Operating Temperature"), b.Value(s.txtTf, 2),
                    QStringLiteral(" Deg ") + (s.optDegC.value ? u'C' : u'F'));
        b.ValueLine(QStringLiteral("Operating Pressure"), b.Value(s.txtPf, 2), PressureSuffix(s));
        // Printed only while the field is on screen: a mass flow unit with the operating density
        // hides its frame, and the base gravity then takes no part in the result.
        if (s.txtGasSGb.visible && s.fraGasSG.visible)
            b.ValueLine(QStringLiteral("Base Specific Gravity"), b.Value(s.txtGasSGb, 2));
        b.Print(QStringLiteral("Compressibility Factor:"));
        // Without a correction the factor is a constant 1, and whatever txtZf holds is not read.
        if (s.optCompCorrNone.value)
            b.ValueLine(QStringLiteral("     Zf"), FormatFixed(1.0, 5), QStringLiteral(" (assumed)"));
        if (s.optCompZf.value)
            b.ValueLine(QStringLiteral("     Zf"), b.Value(s.txtZf, 5));
        // In this mode txtZf holds a density instead of the factor, hence 3 decimals and a unit in
        // place of 5 decimals and none.
        if (s.optCompDensity.value)
            b.ValueLine(QStringLiteral("     Operating Density"), b.Value(s.txtZf, 3),
                        u' ' + s.cboZfDensityUnit.Text());
        break;
    }
}

// The logo and the title: what is calculated, for which fluid.
void HeadingLines(PageBuilder& b, const QString& logoPath)
{
    CalculatorState& s = b.s;
    // Must come before the picture and the empty lines: the painter fits the logo to
    // ReportLogoLines lines of the font in force, and the empty lines take their height from the
    // same font. A font change between them would make the logo and its gap differ.
    b.Font(12, true, false);
    b.Step(DrawStep::Kind::MoveOrigin);
    b.Step(DrawStep::Kind::MoveTo, {0, 0});
    b.Step(DrawStep::Kind::Picture, {0, 0}, logoPath);
    // Drawing the picture leaves the current position where it was, so these lines are what brings
    // the title below the logo.
    for (int i = 0; i < ReportLogoLines; ++i)
        b.Empty();

    QString title;
    if (s.optCalcFR.value)
        title = QStringLiteral("Orifice calculation for Flow Rate - Flange Taps");
    else if (s.optCalcDP.value)
        title = QStringLiteral("Orifice calculation for Pressure Differential - Flange Taps");
    else if (s.optCalcBeta.value)
        title = QStringLiteral("Orifice calculation for Bore size - Flange Taps");
    else
        b.Fatal(QStringLiteral("Calculation type not selected"));
    switch (KnownFlowType(s, b.platform_)) {
    case Fluid::Liquid: title += QStringLiteral(" - Liquid"); break;
    case Fluid::Steam: title += QStringLiteral(" - Steam"); break;
    case Fluid::Gas: title += QStringLiteral(" - Gas"); break;
    }
    b.Print(title);
    b.Empty();
}

// No font is set here or in the value and warning sections, so all of them print in the heading's
// 12-point bold. A font change in one would carry on into the next.
void CustomerLines(PageBuilder& b)
{
    CalculatorState& s = b.s;
    b.Print(QStringLiteral("Customer: ") + s.Cust1);
    // Ten blanks, the width of "Customer: ", put the second line under the first. A line of blanks
    // counts as empty and leaves no gap.
    if (!s.Cust2.trimmed().isEmpty())
        b.Print(QString(10, u' ') + s.Cust2);
    b.Print(QStringLiteral("     Tag: ") + s.CustTag);
    b.Empty();
}

// Flow, differential pressure, the fluid, the pipe, the bore and the beta.
void ValueLines(PageBuilder& b)
{
    CalculatorState& s = b.s;
    b.ValueLine(QStringLiteral("Flow Rate"), b.Value(s.txtFlow, 2),
                u' ' + s.cboFlowUnit.Text() + u'/' + s.cboTimeUnit.Text());
    b.ValueLine(QStringLiteral("Differential Pressure"), b.Value(s.txtDeltaP, 2), u' ' + s.cboDeltaPunit.Text());
    FluidLines(b);
    b.Empty();

    // The mark is part of the label, so it shortens the gap and the value still ends in
    // ValueColumn.
    b.ValueLine(QStringLiteral("Pipe Diameter")
                    + (HoldsUserEnteredMark(s.cboPipeID.TextView()) ? u' ' + UserEnteredMark : QString()),
                PipeDiameter(b), u' ' + ListText(s.PipeIDUnitList, s.cboPipeIDUnit, 1));
    b.ValueLine(QStringLiteral("Bore Diameter (approximate)"), b.Value(s.txtOriBoreDia, 3),
                u' ' + s.cboOriBoreUnit.Text());
    b.ValueLine(QStringLiteral("Beta (approximate)"), b.Value(s.txtBeta, 5));
}

// The message of the window, the plate thickness warning and the compressibility warning.
void WarningLines(PageBuilder& b)
{
    CalculatorState& s = b.s;
    const QString message = s.lblMsg.caption;
    if (!message.isEmpty()) {
        b.Empty();
        b.Print(message);
    }
    // One empty line sets off the message and this warning together: it is added here only when no
    // message has already brought one.
    if (s.fraPlateThicknessWarning.visible) {
        if (message.isEmpty())
            b.Empty();
        b.Print(QStringLiteral("Warning: ") + s.lbl1PlateThicknessWarning.caption + u' '
                + s.lbl2PlateThicknessWarning.caption);
    }
    // The flow type is tested as well, so a frame left visible prints nothing for liquid or steam.
    if (s.FlowType == Fluid::Gas && s.fraZfCompWarning.visible) {
        b.Empty();
        b.Print(QStringLiteral("  **************************************************************"));
        b.Print(QStringLiteral("  * WARNING: A compressibility correction factor has not been  *"));
        b.Print(QStringLiteral("  *          entered.  At this pressure, no compressibility    *"));
        // The frame's colour carries the severity: yellow gives "may", any other colour "will".
        // Both texts have the same length, which keeps the right edge of the box straight.
        b.Print(s.fraZfCompWarning.back == Colour::Yellow
                    ? QStringLiteral("  *          correction may result in erroneous computations.  *")
                    : QStringLiteral("  *          correction will result in erroneous computations. *"));
        b.Print(QStringLiteral("  **************************************************************"));
    }
}

// The notes at their fixed place, the contact lines and the date.
void NotesAndContact(PageBuilder& b, const QDate& date)
{
    // This position does not depend on how many lines came before. Lines added to the sections
    // above have to end before this height, as nothing moves the notes down.
    b.Step(DrawStep::Kind::MoveTo, {0, double(ReportNotesTop)});
    b.Font(10, false, true);
    for (const QString& line : NoteLines)
        b.Print(line);

    b.Font(8, true, false);
    b.Empty();
    b.Print(ContactOffices);
    // The line stays open, so the telephone numbers follow the bold office name in regular type;
    // the blanks at the end of the name are the gap between them.
    b.Print(ContactFirstOffice, false);
    b.Font(8, false, false);
    b.Print(ContactPhones);
    b.Print(ContactMorePhones);
    b.Print(ContactLastFax);
    b.Empty();
    b.Empty();

    b.Font(10, true, false);
    b.Print(WebSentence + QLocale().toString(date, QStringLiteral("dd MMM yyyy")));
}

}  // namespace

// Joins texts until one ends the line. The office name, added with endLine false, and the
// telephone numbers after it become one line, which keeps the bold font of the name.
QList<ReportLine> ReportPage::Lines() const
{
    QList<ReportLine> lines;
    // True while the last line in the list still waits for more text.
    bool open = false;
    for (const DrawStep& step : steps) {
        // Skipped steps leave `open` alone, so a font change in the middle of a line does not
        // split it.
        if (step.kind != DrawStep::Kind::Text)
            continue;
        if (!open)
            lines.append({QString(), step.font});
        lines.last().text += step.text;
        open = !step.endLine;
    }
    return lines;
}

QStringList ReportPage::Texts() const
{
    QStringList texts;
    for (const ReportLine& line : Lines())
        texts.append(line.text);
    return texts;
}

QPointF ReportOrigin(int pageWidth, int pageHeight)
{
    // Kept in single precision, as the printer's scale is.
    const float left = Sng(double(pageWidth) * 0.06);
    const float top = Sng(double(pageHeight) * 0.045);
    return {double(left), double(top)};
}

ReportPage BuildReportPage(CalculatorState& state, Platform& platform, const QString& logoPath, const QDate& date)
{
    PageBuilder b(state, platform);
    // Has to run first, since it sets the font and moves the origin for everything after it.
    HeadingLines(b, logoPath);
    CustomerLines(b);
    ValueLines(b);
    WarningLines(b);
    NotesAndContact(b, date);
    // The page is a member of the builder, so a plain return would copy it; the builder is not
    // used afterwards.
    return std::move(b.page);
}

QString ReportPdfName(const CalculatorState& state, const QDate& date, ReportKind kind)
{
    // Only characters that every file system takes: the tag may hold anything.
    QString tag;
    // Trimming first keeps blanks or line ends around the tag from turning into underscores.
    // Letters and digits of any script stay: " FT/101  A " becomes "FT_101  A" here.
    for (const QChar c : state.CustTag.trimmed())
        tag += c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u' ' ? c : u'_';
    // Runs of blanks shrink to one, giving "FT_101 A".
    tag = tag.simplified();
    const QString what = kind == ReportKind::WithSheet       ? QStringLiteral("Borewise report and method sheet ")
                         : kind == ReportKind::WithFlowTable ? QStringLiteral("Borewise report and flow table ")
                                                             : QStringLiteral("Borewise report ");
    // The blank after the tag is added only with a tag, so an empty one does not leave two blanks
    // before the date.
    return what + (tag.isEmpty() ? QString() : tag + u' ')
           + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
}

}  // namespace borewise
