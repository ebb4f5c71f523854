/*
 * Holds the state of the About box: one label for each entry of a fixed list of text lines, and
 * whether the box is loaded. The same list supplies names and positions to AboutBoxDesign and
 * captions to Form_Load, so a line is changed in one place. Labels and entries are matched by
 * index throughout.
 */
#include "form/AboutBox.h"

#include "form/DialogLayout.h"

namespace borewise {

using namespace Qt::StringLiterals;

// The order is that of the screen, not of the numbers in the names: Label18 stands between Label9
// and Label10. Names must be unique, since Caption returns the first match. A new line also needs
// room in Frame1, whose height AboutBoxDesign fixes.
const std::vector<AboutLine>& AboutLines()
{
    // The maker, its web site and its representatives are fictional; the address is in a domain
    // kept for examples.
    static const std::vector<AboutLine> lines = {
        {"Label1", 240, u"The Borewise is made available from Tarvell Flow Instruments."_s},
        {"Label2", 480, u"to assist in the calculation of orifice diameters.  For a given set of input variables, the"_s},
        {"Label3", 720, u"Borewise will display the respective beta value (ratio of orifice diameter to"_s},
        {"Label4", 960, u"pipe diameter), pressure differential or flow rate."_s},
        {"Label5", 1320, u"Values for the beta ratio are approximate, typically within 2% - 5% for gases and steam,"_s},
        {"Label6", 1560, u"and 1% for liquids.  The ASME MFC-3M 1989 equation is used in this program along with"_s},
        {"Label7", 1800, u"several assumed factors, which are noted on the printout.  This program does not take"_s},
        {"Label8", 2040, u"into consideration two calculation variables - the Reynolds Number correction and the"_s},
        {"Label9", 2280, u"expansion factor.  For gas calculations with high operating pressures, greater"_s},
        {"Label18", 2520, u"inaccuracies will occur if no compressibility correction factor is entered"_s},
        {"Label10", 2880, u"The Borewise is provided for estimation purposes only.  If it is necessary to"_s},
        {"Label11", 3120, u"have a closely specified pressure differential, flow rate, or bore diameter, please consult"_s},
        {"Label12", 3360, u"your Tarvell representative for assistance."_s},
        {"Label13", 3720, u"Final selection decisions may be influenced by information not evaluated by the"_s},
        {"Label14", 3960, u"Borewise and final selection responsibility is that of the individual user."_s},
        {"Label15", 4320, u"For further information on Tarvell products and services, please visit our web site:"_s},
        {"Label16", 4560, u"www.example.com"_s},
    };
    return lines;
}

// The labels are created at their full number at once, so label i belongs to entry i from the
// start. The click handler holds this box's address and must not be used after the box is gone.
AboutBox::AboutBox()
    : lines_(AboutLines().size(), Label(ControlId::None)), handlers_{
                                                               {"cmdExit", Event::Click, [this] { cmdExit_Click(); }}}
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        Own(AboutLines()[i].label, lines_[i]);
    StartFromDesign();
}

const FormDesign& AboutBox::Form() const { return AboutBoxDesign(); }

// Answers from the labels, not from the list, so the texts appear only after Form_Load. Label17,
// the version line, is not in the list and gives "" although its design has a caption.
QString AboutBox::Caption(const QString& name) const
{
    const std::vector<AboutLine>& lines = AboutLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (name == QLatin1StringView(lines[i].label))
            return lines_[i].caption;
    }
    return {};
}

// May run again after the box was closed; it writes the same captions and marks the box as loaded
// once more.
void AboutBox::Form_Load()
{
    const std::vector<AboutLine>& lines = AboutLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines_[i].caption = lines[i].caption;
    loaded_ = true;
}

// Only the flag changes: the labels keep their captions, and Caption still returns them.
void AboutBox::cmdExit_Click()
{
    loaded_ = false;
}

}  // namespace borewise
