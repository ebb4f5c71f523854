#include "form/Layout.h"

namespace borewise {

using namespace Qt::StringLiterals;

std::vector<ControlDesign> WithFaceDetails(std::vector<ControlDesign> table)
{
    for (ControlDesign& d : table) {
        switch (d.id) {
        // Frames without a border: the orifice panel, the two steam option groups and the two
        // yellow warnings.
        case ControlId::fraOrifice:
        case ControlId::fraSteam1:
        case ControlId::fraSteam2:
        case ControlId::fraZfCompWarning:
        case ControlId::fraPlateThicknessWarning:
            d.border = Border::None;
            break;
        // The silver panels behind the two option groups.
        case ControlId::txtOptionsFrame:
        case ControlId::txtFlowTypeFrame:
            d.decoration = true;
            break;
        // The blank cover over the nominal size text: borderless, so that it looks like the
        // empty text part of the drop-down beneath.
        case ControlId::txtMaskNomSize:
            d.decoration = true;
            d.border = Border::None;
            break;
        case ControlId::Label5:
        case ControlId::Label6:
            d.align = Align::Right;
            break;
        default:
            break;
        }
    }
    return table;
}

const std::vector<ControlDesign>& WindowDesign()
{
    const auto item = [](ControlId id, const char* name, Kind kind, ControlId parent, Rect geometry,
                         const QString& caption, const QString& shortcut = QString()) {
        ControlDesign d{id, name, kind, parent, geometry, -1, caption, 0, false, false, Colour::Face, QString()};
        d.shortcut = shortcut;
        return d;
    };
    static const std::vector<ControlDesign> table = {
        item(ControlId::tabOrifice, "tabOrifice", Kind::Tab, ControlId::None, {60, 90, 9255, 6015},
             u"&Measurement Orifice"_s),
        // Holds the logo for the printed report; never shown on the window.
        item(ControlId::imgTarvellLogo, "imgTarvellLogo", Kind::Image, ControlId::None, {0, 120, 1575, 375}, QString()),
        item(ControlId::mnuFile, "mnuFile", Kind::Menu, ControlId::None, {}, u"&File"_s),
        item(ControlId::mnuOpenCase, "mnuOpenCase", Kind::Menu, ControlId::mnuFile, {}, u"&Open Case..."_s,
             u"Ctrl+O"_s),
        item(ControlId::mnuSaveCase, "mnuSaveCase", Kind::Menu, ControlId::mnuFile, {}, u"&Save Case"_s, u"Ctrl+S"_s),
        item(ControlId::mnuSaveCaseAs, "mnuSaveCaseAs", Kind::Menu, ControlId::mnuFile, {}, u"Save Case &As..."_s,
             u"Ctrl+Shift+S"_s),
        item(ControlId::mnuRecentCases, "mnuRecentCases", Kind::Menu, ControlId::mnuFile, {}, u"Recent Cases"_s),
        item(ControlId::mnuPrint, "mnuPrint", Kind::Menu, ControlId::mnuFile, {}, u"&Print"_s, u"Ctrl+P"_s),
        item(ControlId::mnuSavePdf, "mnuSavePdf", Kind::Menu, ControlId::mnuFile, {}, u"&Save as PDF..."_s),
        item(ControlId::mnuExit, "mnuExit", Kind::Menu, ControlId::mnuFile, {}, u"E&xit"_s),
        item(ControlId::mnuAbout, "mnuAbout", Kind::Menu, ControlId::None, {}, u"&About"_s),
    };
    return table;
}

const ControlDesign* AnyDesign(ControlId id)
{
    if (const ControlDesign* d = Design(id))
        return d;
    for (const ControlDesign& d : WindowDesign()) {
        if (d.id == id)
            return &d;
    }
    return nullptr;
}

}  // namespace borewise

namespace borewise {

QString AccessibleName(ControlId id)
{
    // Each entry field and drop-down is named by the label beside it, or by its frame where
    // the frame's caption is its only label; unit lists add " unit".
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
    const auto caption = [](ControlId c) {
        const ControlDesign* d = Design(c);
        return d ? d->caption.simplified() : QString();
    };
    for (const Naming& n : namings) {
        if (n.id != id)
            continue;
        QStringList parts;
        for (ControlId c : {n.first, n.second}) {
            if (c != ControlId::None)
                parts << caption(c);
        }
        return parts.join(u' ') + QLatin1String(n.suffix);
    }
    return QString();
}

}  // namespace borewise
