#include "form/frmBorewise.h"

#include "calc/Calculations.h"
#include "core/Messages.h"
#include "core/Numbers.h"
#include "fluids/FluidProperties.h"
#include "fluids/SteamTable.h"
#include "form/Layout.h"
#include "units/PipeSchedule.h"
#include "units/UnitCatalogues.h"

#include <algorithm>

namespace borewise {

namespace {

enum StoredKind { OtherKind, TextKind, ComboKind, OptionKind };

constexpr float BetaLimit = 0.95f;
const QString UserEnteredMark = QStringLiteral("(User Entered)");

}  // namespace

frmBorewise::frmBorewise(Platform& platform) : platform_(platform)
{
    const auto put = [this](Control& c, int kind) {
        controls_[std::size_t(c.id)] = &c;
        kinds_[std::size_t(c.id)] = kind;
    };
    for (TextField* t : {&txtSGf, &txtSGb, &txtTf, &txtZf, &txtDensity, &txtPf, &txtGasSGb, &txtMaskNomSize,
                         &txtOptionsFrame, &txtFlow, &txtDeltaP, &txtBeta, &txtOriBoreDia, &txtFlowTypeFrame})
        put(*t, TextKind);
    for (ComboBox* c : {&cboZfDensityUnit, &cboDensityUnit, &cboPressUnit, &cboNomSize, &cboPipeIDUnit, &cboPipeID,
                        &cboFlowUnit, &cboTimeUnit, &cboDeltaPunit, &cboOriBoreUnit})
        put(*c, ComboKind);
    for (OptionButton* o : {&optSgUser, &optSgCalc, &optDegF, &optDegC, &optCompCorrNone, &optCompDensity, &optCompZf,
                            &optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &optPgauge, &optPabsolute,
                            &optCalcFR, &optCalcDP, &optCalcBeta, &optLiquid, &optSteam, &optGas})
        put(*o, OptionKind);
    for (Frame* f : {&fraSG, &fraTemp, &fraCompCorrection, &fraZfCompWarning, &fraDensity, &fraSteam1, &fraSteam2,
                     &fraPress, &fraGasSG, &fraOrifice, &fraPipe, &fraCalcOptions, &fraFlowrate, &fraDeltaP,
                     &fraPlateThicknessWarning, &fraBeta, &fraOriBoreDiameter, &fraFlowType})
        put(*f, OtherKind);
    for (Label* l : {&lblSGf1, &lblSGf2, &lblSGb1, &lblSGb2, &lblTf, &lblCompCorr, &lbl1ZfCompWarning,
                     &lbl2ZfCompWarning, &lblDensity, &lblSteamTbl, &lblPf, &Label1, &Label3, &Label5, &Label6, &Label2,
                     &lbl1PlateThicknessWarning, &lbl2PlateThicknessWarning, &lblMsg})
        put(*l, OtherKind);
    for (Button* b : {&cmdPrint, &cmdExit, &mnuFile, &mnuPrint, &mnuExit, &mnuAbout})
        put(*b, OtherKind);

    // Design-time state: captions, positions, limits and colours as laid out.
    for (const ControlDesign& d : DesignTable()) {
        parents_[std::size_t(d.id)] = d.parent;
        Control* c = controls_[std::size_t(d.id)];
        if (!c)
            continue;
        c->geometry = d.geometry;
        switch (kinds_[std::size_t(d.id)]) {
        case TextKind: {
            auto* t = static_cast<TextField*>(c);
            t->maxLength = d.maxLength;
            t->back = d.back;
            t->tabStop = d.tabIndex >= 0;
            break;
        }
        case OptionKind: {
            auto* o = static_cast<OptionButton*>(c);
            o->caption = d.caption;
            o->back = d.back;
            break;
        }
        default:
            if (d.kind == Kind::Frame) {
                static_cast<Frame*>(c)->caption = d.caption;
                static_cast<Frame*>(c)->back = d.back;
            } else if (d.kind == Kind::Label) {
                static_cast<Label*>(c)->caption = d.caption;
                static_cast<Label*>(c)->back = d.back;
                static_cast<Label*>(c)->transparent = d.transparent;
            } else if (d.kind == Kind::Button) {
                static_cast<Button*>(c)->caption = d.caption;
            }
            break;
        }
        if (d.kind == Kind::EditableCombo)
            static_cast<ComboBox*>(c)->editable = true;
    }
    lblMsg.transparent = false;
    lblMsg.back = Colour::LightGrey;
    fraPlateThicknessWarning.caption = QStringLiteral("Frame1");
    mnuFile.caption = QStringLiteral("&File");
    mnuPrint.caption = QStringLiteral("&Print");
    mnuExit.caption = QStringLiteral("E&xit");
    mnuAbout.caption = QStringLiteral("&About");
    optDegF.value = true;
    optPgauge.value = true;
}

// --- entry points

void frmBorewise::SetText(TextField& field, const QString& text) { borewise::SetText(*this, field, text); }

void frmBorewise::Select(ComboBox& combo, int row)
{
    if (row < 0 || row >= combo.rows.size())
        row = -1;
    combo.editText = QString();
    if (combo.index == row)
        return;
    combo.index = row;
    if (row >= 0)
        Clicked(combo);
}

void frmBorewise::Select(OptionButton& option)
{
    if (option.value)
        return;
    const ControlId group = parents_[std::size_t(option.id)];
    for (std::size_t i = 0; i < ControlCount; ++i) {
        if (kinds_[i] == OptionKind && parents_[i] == group)
            static_cast<OptionButton*>(controls_[i])->value = false;
    }
    option.value = true;
    Clicked(option);
}

void frmBorewise::SetFocus(ControlId id)
{
    if (id != ControlId::None && (!EffectivelyVisible(id) || !EffectivelyEnabled(id)))
        return;
    focus = id;
    if (IsNumericField(id))
        NumericField_GotFocus(*FindText(id));
}

void frmBorewise::Type(QStringView keys)
{
    TextField* field = FindText(focus);
    if (!field || field->locked)
        return;
    for (QChar ch : keys) {
        const int key = ch == u'\x7f' ? 127 : NumericField_KeyPress(*field, ch.unicode());
        if (key == 0)
            continue;
        QString text = field->text;
        int caret = field->selStart;
        if (key == 8 || key == 127) {
            if (field->selLength > 0)
                text.remove(field->selStart, field->selLength);
            else if (key == 8 && caret > 0)
                text.remove(--caret, 1);
            else if (key == 127)
                text.remove(caret, 1);
        } else {
            text.remove(field->selStart, field->selLength);
            if (field->maxLength > 0 && text.size() >= field->maxLength)
                continue;
            text.insert(caret, QChar(key));
            ++caret;
        }
        field->selStart = caret;
        field->selLength = 0;
        SetText(*field, text);
        // A handler that rewrote the field (the beta limit empties it) leaves the caret at the
        // end of the new text, as a text field does after its text is set.
        if (field->text != text) {
            field->selStart = int(field->text.size());
            field->selLength = 0;
        }
    }
}


Control* frmBorewise::Find(ControlId id)
{
    return std::size_t(id) < ControlCount ? controls_[std::size_t(id)] : nullptr;
}

TextField* frmBorewise::FindText(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == TextKind ? static_cast<TextField*>(Find(id))
                                                                                : nullptr;
}

ComboBox* frmBorewise::FindCombo(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == ComboKind ? static_cast<ComboBox*>(Find(id))
                                                                                 : nullptr;
}

OptionButton* frmBorewise::FindOption(ControlId id)
{
    return std::size_t(id) < ControlCount && kinds_[std::size_t(id)] == OptionKind
               ? static_cast<OptionButton*>(Find(id))
               : nullptr;
}

bool frmBorewise::EffectivelyVisible(ControlId id)
{
    for (Control* c = Find(id); c; c = Find(parents_[std::size_t(c->id)])) {
        if (!c->visible)
            return false;
    }
    return true;
}

bool frmBorewise::EffectivelyEnabled(ControlId id)
{
    for (Control* c = Find(id); c; c = Find(parents_[std::size_t(c->id)])) {
        if (!c->enabled)
            return false;
    }
    return true;
}

bool frmBorewise::IsNumericField(ControlId id) const
{
    switch (id) {
    case ControlId::txtFlow: case ControlId::txtDeltaP: case ControlId::txtBeta: case ControlId::txtOriBoreDia:
    case ControlId::txtSGf: case ControlId::txtSGb: case ControlId::txtDensity: case ControlId::txtZf:
    case ControlId::txtTf: case ControlId::txtPf: case ControlId::txtGasSGb:
        return true;
    default:
        return false;
    }
}

// --- event dispatch

void frmBorewise::TextChanged(TextField& field)
{
    switch (field.id) {
    case ControlId::txtFlow: txtFlow_Change(); break;
    case ControlId::txtDeltaP: txtDeltaP_Change(); break;
    case ControlId::txtBeta: txtBeta_Change(); break;
    case ControlId::txtOriBoreDia: txtOriBoreDia_Change(); break;
    case ControlId::txtSGf: txtSGf_Change(); break;
    case ControlId::txtSGb: txtSGb_Change(); break;
    case ControlId::txtDensity: txtDensity_Change(); break;
    case ControlId::txtTf: txtTf_Change(); break;
    case ControlId::txtPf: txtPf_Change(); break;
    case ControlId::txtGasSGb: txtGasSGb_Change(); break;
    case ControlId::txtZf: txtZf_Change(); break;
    default: break;
    }
}

void frmBorewise::Clicked(ComboBox& combo)
{
    switch (combo.id) {
    case ControlId::cboFlowUnit: cboFlowUnit_Click(); break;
    case ControlId::cboTimeUnit: cboTimeUnit_Click(); break;
    case ControlId::cboDeltaPunit: cboDeltaPunit_Click(); break;
    case ControlId::cboPressUnit: cboPressUnit_Click(); break;
    case ControlId::cboDensityUnit: cboDensityUnit_Click(); break;
    case ControlId::cboZfDensityUnit: cboZfDensityUnit_Click(); break;
    case ControlId::cboPipeIDUnit: cboPipeIDUnit_Click(); break;
    case ControlId::cboOriBoreUnit: cboOriBoreUnit_Click(); break;
    case ControlId::cboNomSize: cboNomSize_Click(); break;
    case ControlId::cboPipeID: cboPipeID_Click(); break;
    default: break;
    }
}

void frmBorewise::Clicked(OptionButton& option)
{
    switch (option.id) {
    case ControlId::optLiquid: optLiquid_Click(); break;
    case ControlId::optSteam: optSteam_Click(); break;
    case ControlId::optGas: optGas_Click(); break;
    case ControlId::optSgCalc: optSgCalc_Click(); break;
    case ControlId::optSgUser: optSgUser_Click(); break;
    case ControlId::optSaturated: optSaturated_Click(); break;
    case ControlId::optSuperheated: optSuperheated_Click(); break;
    case ControlId::optSteamTbl: optSteamTbl_Click(); break;
    case ControlId::optSteamUser: optSteamUser_Click(); break;
    case ControlId::optDegF: optDegF_Click(); break;
    case ControlId::optDegC: optDegC_Click(); break;
    case ControlId::optPgauge: optPgauge_Click(); break;
    case ControlId::optPabsolute: optPabsolute_Click(); break;
    case ControlId::optCompCorrNone: optCompCorrNone_Click(); break;
    case ControlId::optCompDensity: optCompDensity_Click(); break;
    case ControlId::optCompZf: optCompZf_Click(); break;
    case ControlId::optCalcFR: optCalcFR_Click(); break;
    case ControlId::optCalcDP: optCalcDP_Click(); break;
    case ControlId::optCalcBeta: optCalcBeta_Click(); break;
    default: break;
    }
}

void frmBorewise::Recalculate()
{
    ++recalculations;
    DoOrificeCalculations(*this, platform_);
}

void frmBorewise::RecalculateUnlessSuppressed()
{
    if (!SuppressCalc)
        Recalculate();
}

void frmBorewise::Fatal(const QString& message)
{
    Msg = message;
    FatalError(*this, platform_);
}

// --- start-up

void frmBorewise::Form_Load()
{
    const QSize screen = platform_.ScreenSize();
    // Layout units are 15 to the pixel.
    formLeft = (screen.width() * 15 - FormWidth) / 2;
    formTop = screen.height() > 500 ? (screen.height() * 15 - FormHeight) / 2 : 0;
    SuppressCalc = true;
    FlowType = QStringLiteral("G");
    LoadcboPipeIDUnit();
    LoadcboPressUnit();
    LoadcboDeltaPUnit();
    LoadcboDensityUnit();
    LoadcboNomSize();
    LoadcboPipeID();
    logoPath = AppPath + QStringLiteral("TarvellLogo.jpg");
    fraPlateThicknessWarning.back = Colour::Yellow;
    Select(optCompCorrNone);
    Select(optCalcBeta);
}

void frmBorewise::RestartFrom(const frmBorewise& fresh)
{
    CalculatorState::operator=(fresh);
    formLeft = fresh.formLeft;
    formTop = fresh.formTop;
    logoPath = fresh.logoPath;
    recalculations = fresh.recalculations;
    activated_ = fresh.activated_;
}

void frmBorewise::Form_Activate()
{
    // Only the first activation selects the gas flow type; returning from a dialog does not.
    if (SuppressCalc && !activated_) {
        activated_ = true;
        Select(optGas);
    }
}

// --- flow type and fluid panel

void frmBorewise::FlowTypeColours(OptionButton& selected)
{
    for (OptionButton* o : {&optLiquid, &optSteam, &optGas})
        o->back = o == &selected ? Colour::Green : Colour::Silver;
}

void frmBorewise::optLiquid_Click()
{
    SuppressCalc = true;
    FlowType = QStringLiteral("L");
    FlowTypeColours(optLiquid);
    fraSG.visible = true;
    fraTemp.visible = false;
    fraGasSG.visible = false;
    fraPress.visible = false;
    fraDensity.visible = true;
    fraCompCorrection.visible = false;
    fraDensity.geometry.top = 1320;
    fraDensity.enabled = false;
    lblSteamTbl.visible = false;
    DenOptEnableOff();
    DenEnableOff();
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    Select(optSgUser);
    SuppressCalc = false;
    Recalculate();
    SetFocus(ControlId::txtSGf);
}

void frmBorewise::optSteam_Click()
{
    SuppressCalc = true;
    FlowType = QStringLiteral("S");
    FlowTypeColours(optSteam);
    lblMsg.caption.clear();
    lblMsg.back = Colour::LightGrey;
    fraSG.visible = false;
    fraTemp.visible = false;
    fraGasSG.visible = false;
    fraPress.visible = true;
    fraDensity.visible = true;
    fraCompCorrection.visible = false;
    fraDensity.geometry.top = 360;
    fraPress.geometry.width = 9015;
    fraDensity.enabled = true;
    lblSteamTbl.visible = true;
    DenEnableOn();
    DenOptEnableOn();
    Select(optSaturated);
    Select(optSteamUser);
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    fraPress.enabled = true;
    fraPress.visible = true;
    cboPressUnit.enabled = true;
    SuppressCalc = false;
    Recalculate();
    SetFocus(ControlId::txtDensity);
}

void frmBorewise::optGas_Click()
{
    SuppressCalc = true;
    FlowType = QStringLiteral("G");
    FlowTypeColours(optGas);
    fraSG.visible = false;
    fraTemp.visible = true;
    fraGasSG.visible = true;
    fraPress.visible = true;
    fraDensity.visible = false;
    fraCompCorrection.visible = true;
    fraPress.geometry.width = 6555;
    fraTemp.enabled = true;
    TfEnableOn();
    ToptEnableOn();
    fraPress.enabled = true;
    fraPress.visible = true;
    cboPressUnit.enabled = true;
    ZfCompWarningCheck(*this);
    LoadcboFlowUnit();
    LoadcboTimeUnit();
    SuppressCalc = false;
    Recalculate();
}

void frmBorewise::DenEnableOn()
{
    lblDensity.enabled = true;
    txtDensity.back = Colour::Window;
    cboDensityUnit.enabled = true;
}

void frmBorewise::DenEnableOff()
{
    SetText(txtDensity, QString());
    lblDensity.enabled = false;
    txtDensity.back = Colour::LightGrey;
    cboDensityUnit.enabled = false;
}

void frmBorewise::DenOptEnableOn()
{
    for (Control* c : std::initializer_list<Control*>{&optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &lblSteamTbl})
        c->enabled = true;
}

void frmBorewise::DenOptEnableOff()
{
    for (Control* c : std::initializer_list<Control*>{&optSaturated, &optSuperheated, &optSteamUser, &optSteamTbl, &lblSteamTbl})
        c->enabled = false;
}

void frmBorewise::TfEnableOn()
{
    txtTf.enabled = true;
    txtTf.back = Colour::Window;
    lblTf.enabled = true;
}

void frmBorewise::ToptEnableOn()
{
    optDegF.enabled = true;
    optDegC.enabled = true;
}

void frmBorewise::optSgCalc_Click()
{
    txtSGf.enabled = false;
    txtSGf.back = Colour::LightGrey;
    fraDensity.enabled = true;
    txtDensity.enabled = true;
    DenEnableOn();
    SetText(txtSGf, QString());
    SetFocus(ControlId::txtDensity);
    RecalculateUnlessSuppressed();
}

void frmBorewise::optSgUser_Click()
{
    txtSGf.enabled = true;
    txtSGf.back = Colour::Window;
    fraDensity.enabled = false;
    DenEnableOff();
    SetText(txtSGf, QString());
    SetFocus(ControlId::txtSGf);
    RecalculateUnlessSuppressed();
}

void frmBorewise::optSaturated_Click()
{
    Select(optSteamUser);
    optSteamTbl.enabled = true;
    lblSteamTbl.enabled = true;
}

void frmBorewise::optSuperheated_Click()
{
    Select(optSteamUser);
    optSteamTbl.enabled = false;
    lblSteamTbl.enabled = false;
    SetFocus(ControlId::txtDensity);
}

void frmBorewise::optSteamTbl_Click()
{
    txtDensity.enabled = false;
    txtDensity.back = Colour::LightGrey;
    if (CalcSteamDensity(*this))
        RecalculateUnlessSuppressed();
    SetFocus(ControlId::txtPf);
}

void frmBorewise::optSteamUser_Click()
{
    txtDensity.enabled = true;
    txtDensity.back = Colour::Window;
    SetText(txtDensity, QString());
    SetFocus(ControlId::txtDensity);
    RecalculateUnlessSuppressed();
}

void frmBorewise::optDegF_Click() { RecalculateUnlessSuppressed(); }
void frmBorewise::optDegC_Click() { RecalculateUnlessSuppressed(); }
void frmBorewise::optPgauge_Click() { txtPf_Change(); }
void frmBorewise::optPabsolute_Click() { txtPf_Change(); }

void frmBorewise::txtPf_Change()
{
    if (FlowType == u"L") {
    } else if (FlowType == u"S") {
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return;
    } else if (FlowType == u"G") {
        ZfCompWarningCheck(*this);
    } else {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::txtDensity_Change()
{
    if (!txtDensity.enabled || SuppressCalc)
        return;
    Msg.clear();
    if (FlowType == u"L") {
        if (optSgCalc.value)
            CalcSGf(*this);
    } else if (FlowType == u"S") {
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return;
    } else if (FlowType != u"G") {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    Recalculate();
}

void frmBorewise::txtSGf_Change()
{
    if (txtSGf.enabled)
        RecalculateUnlessSuppressed();
}

void frmBorewise::txtSGb_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtTf_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtGasSGb_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::txtZf_Change() { RecalculateUnlessSuppressed(); }
void frmBorewise::cboZfDensityUnit_Click() { RecalculateUnlessSuppressed(); }

// --- compressibility correction

void frmBorewise::optCompCorrNone_Click()
{
    cboZfDensityUnit.visible = false;
    lblCompCorr.visible = false;
    txtZf.visible = false;
    ZfCompWarningCheck(*this);
    fraGasSG.visible = true;
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCompDensity_Click()
{
    cboZfDensityUnit.visible = true;
    lblCompCorr.geometry.width = 735;
    lblCompCorr.caption = QStringLiteral("Operating Density");
    lblCompCorr.visible = true;
    txtZf.visible = true;
    SetText(txtZf, QString());
    ZfCompWarningCheck(*this);
    fraGasSG.visible = ListText(FlowUnitList, cboFlowUnit, 1) != u"M";
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCompZf_Click()
{
    cboZfDensityUnit.visible = false;
    lblCompCorr.geometry.width = 1700;
    lblCompCorr.caption = QStringLiteral("Compressibility at Flowing Conditions (Zf)");
    lblCompCorr.visible = true;
    txtZf.visible = true;
    SetText(txtZf, QString());
    ZfCompWarningCheck(*this);
    fraGasSG.visible = true;
    RecalculateUnlessSuppressed();
}

// --- unit lists

void frmBorewise::FillAndSelect(ComboBox& combo, int row)
{
    // The list is already filled: select from "no row" so that the drop-down's selection
    // behaviour runs exactly once.
    combo.index = -1;
    Select(combo, row);
}

void frmBorewise::LoadcboFlowUnit()
{
    const Catalogue& rows = FlowUnitCatalogue(FlowType);
    if (rows.isEmpty())
        Fatal(QStringLiteral("Orifice flow type not specified."));
    FillAndSelect(cboFlowUnit, FillList(cboFlowUnit, FlowUnitList, rows, PreferredFlowUnit(FlowType)));
}

void frmBorewise::LoadcboTimeUnit()
{
    const QString preferred = PreferredTimeUnit(FlowType, cboTimeUnit.Text());
    FillAndSelect(cboTimeUnit, FillList(cboTimeUnit, TimeUnitList, TimeUnitCatalogue(), preferred));
}

void frmBorewise::LoadcboDeltaPUnit()
{
    const QString preferred = cboDeltaPunit.Text();
    FillAndSelect(cboDeltaPunit, FillList(cboDeltaPunit, DeltaPUnitList, DeltaPUnitCatalogue(), preferred));
}

void frmBorewise::LoadcboPressUnit()
{
    const QString preferred = cboPressUnit.Text();
    FillAndSelect(cboPressUnit, FillList(cboPressUnit, PressUnitList, PressUnitCatalogue(), preferred));
}

void frmBorewise::LoadcboDensityUnit()
{
    const QString preferred = cboDensityUnit.Text();
    const int row = FillList(cboDensityUnit, DensityUnitList, DensityUnitCatalogue(), preferred);
    FillList(cboZfDensityUnit, ZfDensityUnitList, DensityUnitCatalogue(), preferred);
    cboZfDensityUnit.index = -1;
    FillAndSelect(cboDensityUnit, row);
    Select(cboZfDensityUnit, row);
}

void frmBorewise::LoadcboPipeIDUnit()
{
    const QString preferred = cboPipeIDUnit.Text();
    const int row = FillList(cboPipeIDUnit, PipeIDUnitList, PipeIDUnitCatalogue(), preferred);
    FillList(cboOriBoreUnit, BoreUnitList, PipeIDUnitCatalogue(), preferred);
    cboOriBoreUnit.index = -1;
    FillAndSelect(cboPipeIDUnit, row);
    Select(cboOriBoreUnit, row);
}

void frmBorewise::LoadcboNomSize()
{
    const QString preferred = cboNomSize.rows.isEmpty() ? QStringLiteral("2") : ListText(NomSizeList, cboNomSize);
    const float factor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    FillAndSelect(cboNomSize, FillList(cboNomSize, NomSizeList, NomSizeRows(factor), preferred, 0));
}

void frmBorewise::LoadcboPipeID()
{
    const QString key = ListText(NomSizeList, cboNomSize);
    const float factor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    const QString unitName = ListText(PipeIDUnitList, cboPipeIDUnit, 1);
    const QString preferred = cboPipeID.rows.isEmpty() ? QString() : ListText(PipeIDList, cboPipeID);

    Catalogue rows;
    switch (PipeIDRows(key, factor, unitName, rows)) {
    case PipeRowsResult::UnknownSize: Fatal(QStringLiteral("No pipe schedule data for nominal pipe size."));
    case PipeRowsResult::UnknownUnit: Fatal(QStringLiteral("Unrecognized pipe ID unit for 'User Entered' pipe ID"));
    case PipeRowsResult::Ok: break;
    }
    // The row with the diameter selected before is selected again (the last one, where two
    // rows have the same diameter).
    FillAndSelect(cboPipeID, FillList(cboPipeID, PipeIDList, rows, preferred, 0));
}

void frmBorewise::cboFlowUnit_Click()
{
    const bool massUnit = ListText(FlowUnitList, cboFlowUnit, 1) == u"M";
    if (FlowType == u"L") {
        txtSGb.visible = !massUnit;
        lblSGb1.visible = !massUnit;
        lblSGb2.visible = !massUnit;
    } else if (FlowType == u"S") {
    } else if (FlowType == u"G") {
        fraGasSG.visible = optCompDensity.value ? !massUnit : true;
    } else {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboTimeUnit_Click() { RecalculateUnlessSuppressed(); }

void frmBorewise::cboDeltaPunit_Click()
{
    RecalculateUnlessSuppressed();
    PlateThicknessWarningCheck();
}

void frmBorewise::cboPressUnit_Click() { txtPf_Change(); }

void frmBorewise::cboDensityUnit_Click()
{
    if (FlowType == u"L") {
        if (optSgCalc.value)
            CalcSGf(*this);
    } else if (FlowType == u"S") {
        if (optSteamTbl.value && !CalcSteamDensity(*this))
            return;
    } else if (FlowType != u"G") {
        Fatal(QStringLiteral("Orifice type not specified"));
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboPipeIDUnit_Click()
{
    Select(cboOriBoreUnit, cboPipeIDUnit.index);
    LoadcboNomSize();
}

void frmBorewise::cboNomSize_Click()
{
    LoadcboPipeID();
    PlateThicknessWarningCheck();
}

void frmBorewise::cboPipeID_Click()
{
    const QString unitName = ListText(PipeIDUnitList, cboPipeIDUnit, 1);
    const float unitFactor = ToSingle(ListText(PipeIDUnitList, cboPipeIDUnit));
    // After a refused entry the selection goes to the schedule row with the index of the pipe
    // ID unit. The 42-inch size has two schedule rows only, so with Centimeters that index is
    // the user-entered row itself: the last schedule row is taken instead, because staying
    // would leave the pipe without a diameter.
    const int fallbackRow = std::min(cboPipeIDUnit.index, int(cboPipeID.rows.size()) - 2);
    const int selected = cboPipeID.index;

    if (cboPipeID.Text().contains(UserEnteredMark)) {
        txtMaskNomSize.visible = true;

        QString defaultAnswer;
        const QString stored = ListText(PipeIDList, cboPipeID);
        if (ToSingle(stored) > 0.5f) {
            const auto between = [&](const QString& unit) {
                const QString row = cboPipeID.Text();
                const qsizetype open = row.indexOf(u'('), close = row.indexOf(unit);
                return close < 0 || open < 0 || close < open ? QString() : row.mid(open + 1, close - open - 1);
            };
            if (unitName == u"Inches")
                defaultAnswer = stored;
            else if (unitName == u"Millimeters")
                defaultAnswer = between(QStringLiteral(" mm"));
            else if (unitName == u"Centimeters")
                defaultAnswer = between(QStringLiteral(" cm"));
            else
                Fatal(QStringLiteral("Unrecognized pipe ID unit for 'User Entered' pipe ID"));
        }

        const QString answer =
            platform_
                .InputBox(QStringLiteral("Enter a Pipe ID in ") + cboPipeIDUnit.Text() + u'.', QStringLiteral("Pipe ID"),
                          defaultAnswer)
                .trimmed();
        float value;
        if (!ReadSingle(answer, value)) {
            Select(cboPipeID, fallbackRow);
        } else {
            QString inchText, rowText;
            if (value > 0) {
                if (unitName == u"Inches") {
                    inchText = FormatFixed(value, 3);
                    rowText = inchText + QStringLiteral("\" (User Entered)");
                } else if (unitName == u"Millimeters" || unitName == u"Centimeters") {
                    const QString shown = FormatFixed(value, 2);
                    inchText = FormatFixed(Sng(double(ToSingle(shown)) * unitFactor), 3);
                    rowText = inchText + QStringLiteral("\"  (") + shown
                              + (unitName == u"Millimeters" ? QStringLiteral(" mm)  ") : QStringLiteral(" cm)  "))
                              + QStringLiteral(" (User Entered)");
                } else {
                    Fatal(QStringLiteral("Unrecognized pipe ID unit for 'User Entered' pipe ID"));
                }
            }
            // A diameter that reads 0.000 inches would leave the pipe without a diameter.
            if (value > 0 && ToSingle(inchText) > 0) {
                cboPipeID.rows[selected] = rowText;
                PipeIDList[selected][0] = inchText;
            } else {
                MsgTitle = QStringLiteral("User Entered Pipe ID");
                Msg = QStringLiteral("The pipe ID must be greater than 0.");
                MsgResponse = std::int16_t(platform_.MessageBox(Msg, MsgTitle, MsgIcon::Information, MsgButtons::Ok));
                Select(cboPipeID, fallbackRow);
            }
        }
    } else {
        txtMaskNomSize.visible = false;
    }

    float bore;
    if (!txtOriBoreDia.text.isEmpty() && ReadSingle(txtOriBoreDia.text, bore)) {
        SetText(txtOriBoreDia, FormatFixed(bore, 3));
        const float boreInches = Sng(double(ToSingle(txtOriBoreDia.text)) * ToSingle(ListText(BoreUnitList, cboOriBoreUnit)));
        const float pipe = ToSingle(ListText(PipeIDList, cboPipeID));
        // Without a pipe diameter there is no beta to derive.
        SetText(txtBeta, pipe > 0 ? FormatFixed(Sng(double(boreInches) / pipe), 5) : QString());
    } else {
        SetText(txtBeta, QString());
    }
    RecalculateUnlessSuppressed();
}

void frmBorewise::cboOriBoreUnit_Click()
{
    SetText(txtOriBoreDia, QString());
    float beta;
    if (ReadSingle(txtBeta.text, beta) && beta <= BetaLimit) {
        const float boreInches = Sng(double(beta) * ToSingle(ListText(PipeIDList, cboPipeID)));
        const float bore = Sng(double(boreInches) / ToSingle(ListText(BoreUnitList, cboOriBoreUnit)));
        SetText(txtOriBoreDia, FormatFixed(bore, 3));
    }
}

void frmBorewise::PlateThicknessWarningCheck()
{
    const float nominal = ToSingle(ListText(NomSizeList, cboNomSize));
    float dp = 0, value;
    if (nominal >= 8.0f && ReadSingle(txtDeltaP.text, value))
        dp = Sng(double(value) * ToSingle(ListText(DeltaPUnitList, cboDeltaPunit)));
    fraPlateThicknessWarning.visible = dp >= 150.0f;
}

// --- calculation mode and result fields

void frmBorewise::ModeClick(OptionButton& self)
{
    // The previous result becomes an input: rewrite it without digit grouping, so that it
    // reads back as the number it shows.
    float value;
    if (&self != &optCalcFR && optCalcFR.back == Colour::Green && ReadSingle(txtFlow.text, value))
        SetText(txtFlow, FmtNumberFineNoGroup(value));
    if (&self != &optCalcDP && optCalcDP.back == Colour::Green && ReadSingle(txtDeltaP.text, value))
        SetText(txtDeltaP, FmtNumberFineNoGroup(value));

    for (OptionButton* o : {&optCalcFR, &optCalcDP, &optCalcBeta})
        o->back = o == &self ? Colour::Green : Colour::Silver;

    const auto role = [](TextField& field, bool result) {
        field.back = result ? Colour::Green : Colour::Window;
        field.locked = result;
        field.tabStop = !result;
    };
    role(txtFlow, &self == &optCalcFR);
    role(txtDeltaP, &self == &optCalcDP);
    role(txtBeta, &self == &optCalcBeta);
    role(txtOriBoreDia, &self == &optCalcBeta);

    SetText(&self == &optCalcFR ? txtFlow : &self == &optCalcDP ? txtDeltaP : txtBeta, QString());
    RecalculateUnlessSuppressed();
}

void frmBorewise::optCalcFR_Click() { ModeClick(optCalcFR); }
void frmBorewise::optCalcDP_Click() { ModeClick(optCalcDP); }
void frmBorewise::optCalcBeta_Click() { ModeClick(optCalcBeta); }

void frmBorewise::txtFlow_Change()
{
    if (!optCalcFR.value)
        RecalculateUnlessSuppressed();
    if (txtFlow.text.isEmpty())
        SetPrintEnabled(*this, false);
}

void frmBorewise::txtDeltaP_Change()
{
    if (!optCalcDP.value)
        RecalculateUnlessSuppressed();
    PlateThicknessWarningCheck();
    if (txtDeltaP.text.isEmpty())
        SetPrintEnabled(*this, false);
}

QString frmBorewise::BetaLimitPipeText()
{
    QString figure;
    int decimals;
    if (!PipeFigureInUnit(*this, figure, decimals))
        Fatal(QStringLiteral("Unrecognized pipe ID unit for 'User Entered' pipe ID"));
    if (decimals == 3)
        return cboPipeID.index < 0 ? QString() : FormatFixed(ToSingle(figure), 3);
    return figure.isEmpty() ? QString() : FormatFixed(ToSingle(figure), 2);
}

void frmBorewise::txtBeta_Change()
{
    float beta;
    if (ReadSingle(txtBeta.text, beta) && beta >= BetaLimit) {
        MsgTitle = QStringLiteral("Beta Value");
        const QString lineEnd = QStringLiteral("\n\r");
        Msg = QStringLiteral("Orifice Diameter:\t") + txtOriBoreDia.text + u' ' + cboOriBoreUnit.Text() + lineEnd
              + QStringLiteral("Pipe Diameter:\t") + BetaLimitPipeText() + u' ' + cboPipeIDUnit.Text() + lineEnd
              + QStringLiteral("Beta Ratio:\t") + txtBeta.text + lineEnd + lineEnd
              + QStringLiteral("Beta is a dimensionless ratio of the") + lineEnd
              + QStringLiteral("Orifice Diameter divided by the Pipe Diameter.") + lineEnd + lineEnd
              + QStringLiteral("This ratio must be less than 0") + QStringLiteral(".95");
        MsgResponse = std::int16_t(platform_.MessageBox(Msg, MsgTitle, MsgIcon::Exclamation, MsgButtons::Ok));
        SetText(txtOriBoreDia, QString());
        SetText(txtBeta, QString());
    }

    // While the user works in the bore field or its unit, the bore text is left alone: it is
    // the source of the beta then, not its result.
    if (focus != ControlId::cboOriBoreUnit && focus != ControlId::txtOriBoreDia) {
        SetText(txtOriBoreDia, QString());
        if (ReadSingle(txtBeta.text, beta) && beta <= BetaLimit && cboPipeID.index >= 0 && cboOriBoreUnit.index >= 0) {
            const float pipe = ToSingle(ListText(PipeIDList, cboPipeID));
            const float boreInches = Sng(double(beta) * pipe);
            const float factor = ToSingle(ListText(BoreUnitList, cboOriBoreUnit));
            SetText(txtOriBoreDia, FormatFixed(Sng(double(boreInches) / factor), 3));
        }
    }

    if (!optCalcBeta.value)
        RecalculateUnlessSuppressed();
    if (txtBeta.text.isEmpty())
        SetPrintEnabled(*this, false);
}

void frmBorewise::txtOriBoreDia_Change()
{
    if (focus != ControlId::txtOriBoreDia)
        return;
    float bore;
    if (!txtOriBoreDia.text.isEmpty() && ReadSingle(txtOriBoreDia.text, bore) && cboOriBoreUnit.index >= 0
        && cboPipeID.index >= 0) {
        const float boreInches = Sng(double(bore) * ToSingle(ListText(BoreUnitList, cboOriBoreUnit)));
        const float pipe = ToSingle(ListText(PipeIDList, cboPipeID));
        // Without a pipe diameter there is no beta to derive.
        SetText(txtBeta, pipe > 0 ? FormatFixed(Sng(double(boreInches) / pipe), 5) : QString());
    } else {
        SetText(txtBeta, QString());
    }
}

void frmBorewise::NumericField_GotFocus(TextField& field)
{
    field.selStart = 0;
    field.selLength = int(field.text.size());
}

int frmBorewise::NumericField_KeyPress(TextField& field, int key)
{
    return NumericKeyFilter(key, field.text, field.selStart, field.selLength);
}

void frmBorewise::cmdExit_Click() { ProgramExit(*this, platform_); }
void frmBorewise::mnuExit_Click() { ProgramExit(*this, platform_); }

}  // namespace borewise
