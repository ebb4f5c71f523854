/*
 * Joins the window's own controls and the tab page's rows into one design, built on first use and
 * then kept, and answers lookups on it by id. The order of building matters: WindowControls first,
 * then PageControls, then the accessible names, and only after that the index, which stores
 * pointers into the finished vector. The spans and pointers handed out refer to that one vector,
 * so its rows must not be added to, removed or reordered once frmBorewiseDesign has returned.
 */
#include "form/Layout.h"

#include <array>

namespace borewise {

using namespace Qt::StringLiterals;

std::vector<ControlDesign> PageControls();  // form/Layout.cpp

namespace {

// A control's id and its name, written once.
#define ID_NAME(c) ControlId::c, #c

// The window's own controls: the tab control, the logo and the menus.
std::vector<ControlDesign> WindowControls()
{
    const auto item = [](ControlId id, const char* name, Kind kind, const char* parent, Rect geometry,
                         const QString& caption, const QString& shortcut = QString()) {
        return ControlDesign{.id = id, .name = name, .kind = kind, .parent = parent, .geometry = geometry,
                             .caption = caption, .shortcut = shortcut};
    };
    // Menu items that begin a group of their menu: printing after the case files, then ending.
    const auto group = [](ControlDesign d) {
        d.groupStart = true;
        return d;
    };
    // A menu's place follows from its parent and this order; mnuAbout has the parent "" and so
    // stands on the menu bar itself. The row of tabOrifice is needed for lookups too, since the
    // page's outer frames name it as their parent. In a caption & marks the access key, and &&
    // shows a single &.
    return {
        item(ID_NAME(tabOrifice), Kind::Tab, "", {60, 90, 9255, 6015}, u"&Measurement Orifice"_s),
        // Holds the logo for the printed report; never shown on the window.
        item(ID_NAME(imgTarvellLogo), Kind::Image, "", {0, 120, 1575, 375}, QString()),
        item(ID_NAME(mnuFile), Kind::Menu, "", {}, u"&File"_s),
        item(ID_NAME(mnuOpenCase), Kind::Menu, "mnuFile", {}, u"&Open Case..."_s, u"Ctrl+O"_s),
        item(ID_NAME(mnuSaveCase), Kind::Menu, "mnuFile", {}, u"&Save Case"_s, u"Ctrl+S"_s),
        item(ID_NAME(mnuSaveCaseAs), Kind::Menu, "mnuFile", {}, u"Save Case &As..."_s, u"Ctrl+Shift+S"_s),
        item(ID_NAME(mnuRecentCases), Kind::Menu, "mnuFile", {}, u"Recent Cases"_s),
        group(item(ID_NAME(mnuPrint), Kind::Menu, "mnuFile", {}, u"&Print"_s, u"Ctrl+P"_s)),
        item(ID_NAME(mnuSavePdf), Kind::Menu, "mnuFile", {}, u"&Save as PDF..."_s),
        group(item(ID_NAME(mnuExit), Kind::Menu, "mnuFile", {}, u"E&xit"_s, u"Ctrl+Q"_s)),
        item(ID_NAME(mnuTools), Kind::Menu, "", {}, u"&Tools"_s),
        item(ID_NAME(mnuMethodSheet), Kind::Menu, "mnuTools", {}, u"&Method Sheet..."_s, u"F2"_s),
        item(ID_NAME(mnuSteamProperties), Kind::Menu, "mnuTools", {}, u"Steam && Water Properties..."_s, u"F3"_s),
        item(ID_NAME(mnuFlowTable), Kind::Menu, "mnuTools", {}, u"&Flow Table..."_s, u"F4"_s),
        item(ID_NAME(mnuHelp), Kind::Menu, "", {}, u"&Help"_s),
        item(ID_NAME(mnuUserGuide), Kind::Menu, "mnuHelp", {}, u"&User Guide"_s, u"F1"_s),
        item(ID_NAME(mnuAbout), Kind::Menu, "", {}, u"&About"_s),
    };
}

#undef ID_NAME

constexpr std::size_t IdCount = std::size_t(ControlId::End);

// Each control's design and container by id, looked up once.
struct ById {
    std::array<const ControlDesign*, IdCount> design{};
    std::array<ControlId, IdCount> parent{};
};

const ById& Index()
{
    static const ById index = [] {
        ById x;
        const std::vector<ControlDesign>& all = frmBorewiseDesign().controls;
        for (const ControlDesign& d : all)
            x.design[std::size_t(d.id)] = &d;
        // Compares the window's rows and the page's together, because a frame such as fraSG finds
        // its parent, tabOrifice, among the window's own. The parent "" of the tab control and the
        // top menus matches no name, so their entries keep the initial value; a misspelt parent
        // would do the same without an error.
        for (const ControlDesign& d : all) {
            for (const ControlDesign& p : all) {
                if (qstrcmp(d.parent, p.name) == 0)
                    x.parent[std::size_t(d.id)] = p.id;
            }
        }
        return x;
    }();
    return index;
}

}  // namespace

void NameForScreenReaders(std::vector<ControlDesign>& controls);

const FormDesign& frmBorewiseDesign()
{
    static const FormDesign design = [] {
        FormDesign d{"frmBorewise", FormCaption, FormWidth, FormHeight, std::nullopt, false, true, WindowControls()};
        const std::vector<ControlDesign> page = PageControls();
        d.controls.insert(d.controls.end(), page.begin(), page.end());
        NameForScreenReaders(d.controls);
        return d;
    }();
    return design;
}

std::span<const ControlDesign> WindowDesign()
{
    // Builds the window's rows a second time just to count them, once. The count marks the
    // boundary only because frmBorewiseDesign puts these same rows at the front.
    static const std::size_t count = WindowControls().size();
    return std::span(frmBorewiseDesign().controls).first(count);
}

std::span<const ControlDesign> DesignTable()
{
    return std::span(frmBorewiseDesign().controls).subspan(WindowDesign().size());
}

const ControlDesign* AnyDesign(ControlId id)
{
    // The bounds test turns away ControlId::End and anything above it; an id in range that has no
    // row gives nullptr from the array.
    return std::size_t(id) < IdCount ? Index().design[std::size_t(id)] : nullptr;
}

const ControlDesign* Design(ControlId id)
{
    const ControlDesign* d = AnyDesign(id);
    // Tells the two groups apart by address: all rows lie in one vector with the page's last, so a
    // pointer at or past the first page row belongs to the page. For tabOrifice, which lies before
    // it, the result is nullptr.
    return d && d >= DesignTable().data() ? d : nullptr;
}

ControlId ParentOf(ControlId id)
{
    return std::size_t(id) < IdCount ? Index().parent[std::size_t(id)] : ControlId::None;
}

}  // namespace borewise

namespace borewise {

// Each entry field and drop-down is named by the label beside it, or by its frame where the
// frame's caption is its only label; unit lists add " unit". The names go into the design rows.
void NameForScreenReaders(std::vector<ControlDesign>& controls)
{
    struct Naming {
        ControlId id;
        ControlId first, second;
        const char* suffix;
    };
    static constexpr Naming namings[] = {
        {ControlId::txtSGf, ControlId::lblSGf1, ControlId::lblSGf2, ""},
        {ControlId::txtSGb, ControlId::lblSGb1, ControlId::lblSGb2, ""},
        {ControlId::txtTf, ControlId::lblTf, ControlId::None, ""},
        {ControlId::txtZf, ControlId::lblCompCorr, ControlId::None, ""},
        {ControlId::cboZfDensityUnit, ControlId::lblCompCorr, ControlId::None, " unit"},
        {ControlId::txtDensity, ControlId::lblDensity, ControlId::None, ""},
        {ControlId::cboDensityUnit, ControlId::lblDensity, ControlId::None, " unit"},
        {ControlId::txtPf, ControlId::lblPf, ControlId::None, ""},
        {ControlId::cboPressUnit, ControlId::lblPf, ControlId::None, " unit"},
        {ControlId::txtGasSGb, ControlId::Label1, ControlId::Label3, ""},
        {ControlId::cboNomSize, ControlId::Label5, ControlId::None, ""},
        {ControlId::cboPipeIDUnit, ControlId::Label6, ControlId::None, " unit"},
        {ControlId::cboPipeID, ControlId::Label6, ControlId::None, ""},
        {ControlId::txtFlow, ControlId::fraFlowrate, ControlId::None, ""},
        {ControlId::cboFlowUnit, ControlId::fraFlowrate, ControlId::None, " unit"},
        {ControlId::cboTimeUnit, ControlId::fraFlowrate, ControlId::None, " time unit"},
        {ControlId::txtDeltaP, ControlId::fraDeltaP, ControlId::None, ""},
        {ControlId::cboDeltaPunit, ControlId::fraDeltaP, ControlId::None, " unit"},
        {ControlId::txtBeta, ControlId::fraBeta, ControlId::None, ""},
        {ControlId::txtOriBoreDia, ControlId::fraOriBoreDiameter, ControlId::None, ""},
        {ControlId::cboOriBoreUnit, ControlId::fraOriBoreDiameter, ControlId::None, " unit"},
        {ControlId::lblMsg, ControlId::None, ControlId::None, "Message"},
    };
    // Searches the vector passed in instead of calling AnyDesign, which would enter
    // frmBorewiseDesign again while its static is still being built. The callers use the result
    // without a test, so every id in namings needs a design row.
    const auto row = [&controls](ControlId c) -> ControlDesign* {
        for (ControlDesign& d : controls) {
            if (d.id == c)
                return &d;
        }
        return nullptr;
    };
    for (const Naming& n : namings) {
        QStringList parts;
        for (ControlId c : {n.first, n.second}) {
            if (c != ControlId::None)
                parts << row(c)->caption.simplified();
        }
        // Joins the label captions, whose padding simplified() has removed, and adds the suffix,
        // which brings its own leading space. "Base " and "Specific Gravity" give txtGasSGb the
        // name "Base Specific Gravity", and cboPressUnit becomes "Operating Pressure unit". lblMsg
        // has no label, so its suffix "Message" is the whole name.
        row(n.id)->accessibleName = parts.join(u' ') + QLatin1String(n.suffix);
    }
}

QString AccessibleName(ControlId id)
{
    const ControlDesign* d = AnyDesign(id);
    return d ? d->accessibleName : QString();
}

}  // namespace borewise
