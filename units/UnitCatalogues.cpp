#include "units/UnitCatalogues.h"

#include "core/Numbers.h"

#include <QLocale>

#include <vector>

namespace borewise {

namespace {

float Literal(const char* text) { return ToSingle(Localized(QString::fromLatin1(text))); }

CatalogueRow Row(const char* text, const char* factor, const char* element1 = nullptr)
{
    UnitEntry entry{Localized(QString::fromLatin1(factor))};
    if (element1)
        entry << QString::fromLatin1(element1);
    return {QString::fromLatin1(text), entry};
}

CatalogueRow Computed(const char* text, float factor, const char* element1 = nullptr)
{
    UnitEntry entry{FormatFactor(factor)};
    if (element1)
        entry << QString::fromLatin1(element1);
    return {QString::fromLatin1(text), entry};
}

// A flow unit row: its entry holds the unit's kind in element 1.
CatalogueRow Row(const char* text, const char* factor, FlowUnitKind kind)
{
    return {QString::fromLatin1(text), UnitEntry{Localized(QString::fromLatin1(factor)), KindLetter(kind)}};
}

CatalogueRow Computed(const char* text, float factor, FlowUnitKind kind)
{
    return {QString::fromLatin1(text), UnitEntry{FormatFactor(factor), KindLetter(kind)}};
}

constexpr FlowUnitKind Volume = FlowUnitKind::Volume;
constexpr FlowUnitKind Mass = FlowUnitKind::Mass;

float Quotient(const char* numerator, const char* denominator)
{
    return Sng(double(Literal(numerator)) / double(Literal(denominator)));
}

struct Catalogues {
    QLocale locale;
    Catalogue liquid, steam, gas, time, deltaP, press, density, pipeID, none;
};

Catalogues Build()
{
    Catalogues c;
    c.locale = NumberLocale();
    c.liquid = {Row("Gallons", "1", Volume),         Row("Imperial Gallons", "1.20095", Volume),
                Row("Barrels", "42", Volume),        Row("Dekaliters", "2.64172", Volume),
                Row("Liters", "0.264172", Volume),   Row("Cubic Meters ", "264.172", Volume),
                Row("Grams", "0.000264717", Mass),   Row("Kilograms", "0.2647168", Mass),
                Row("Tons", "240.147", Mass),        Row("Pounds", "0.120074", Mass),
                Row("Metric Tons", "264.762", Mass), Row("Long Tons", "268.965", Mass),
                Row("Cubic Centimeters", "0.000264172", Volume)};
    c.steam = {Row("Pounds", "1", Mass), Row("Kilograms", "2.204614", Mass)};

    // Standard cubic feet of air (specific gravity 1) at 60 °F and 14.696 psia per pound.
    const float airPerPsia = Sng(double(Literal("2.698825")) * double(Literal("14.696")));
    const float baseRankine = Sng(double(Literal("459.67")) + 60.0);
    const float poundsPerScf = Sng(double(airPerPsia) / double(baseRankine));
    c.gas = {Row("Standard Cubic Feet", "1", Volume), Computed("Pounds", Sng(1.0 / double(poundsPerScf)), Mass),
             Computed("Kilograms", Quotient("13.1", "0.4535924"), Mass),
             Computed("Standard Cubic Meters", Quotient("1", "0.02831685"), Volume)};

    c.time = {Row("Minute", "1"), Row("Hour", "60"), Row("Day", "1440"), Row("Second", "0.0166667")};
    c.deltaP = {Row("Inches Water", "1"),      Row("Inches of Mercury", "13.5962"), Row("PSI", "27.7"),
                Row("mm of Water", "0.03937"), Row("mm of Mercury", "0.53528"),    Row("bar", "401.75"),
                Row("mbar", "0.40175"),        Row("kPa", "4.0175"),               Row("Pa", "0.0040175")};
    c.press = {Row("PSI", "1"),
               Computed("kg/cm2", Quotient("10000", "703.0696")),
               Computed("kPa", Quotient("1", "6.894757")),
               Row("bar", "14.5039"),
               Row("mm of Mercury", "0.019324"),
               Computed("Pa", Quotient("1", "6894.757")),
               Row("mbar", "0.0145038"),
               Row("inches of W.C", "0.0361011")};
    c.density = {Row("lb/cubic foot", "1"), Computed("kg/cubic meter", Quotient("1", "16.01846"))};
    c.pipeID = {Row("Inches", "1", "Inches"), Computed("Millimeters", Quotient("1", "25.4"), "Millimeters"),
                Computed("Centimeters", Quotient("1", "2.54"), "Centimeters")};
    return c;
}

// The texts depend on the locale, so they are built again whenever the locale has changed.
const Catalogues& Current()
{
    thread_local Catalogues cached = Build();
    if (!(NumberLocale() == cached.locale))
        cached = Build();
    return cached;
}

}  // namespace

const Catalogue& FlowUnitCatalogue(std::optional<Fluid> flowType)
{
    const Catalogues& c = Current();
    if (!flowType)
        return c.none;
    switch (*flowType) {
    case Fluid::Liquid: return c.liquid;
    case Fluid::Steam: return c.steam;
    case Fluid::Gas: return c.gas;
    }
    return c.none;
}

const Catalogue& TimeUnitCatalogue() { return Current().time; }
const Catalogue& DeltaPUnitCatalogue() { return Current().deltaP; }
const Catalogue& PressUnitCatalogue() { return Current().press; }
const Catalogue& DensityUnitCatalogue() { return Current().density; }
const Catalogue& PipeIDUnitCatalogue() { return Current().pipeID; }

QString PreferredFlowUnit(std::optional<Fluid> flowType)
{
    if (!flowType)
        return QString();
    switch (*flowType) {
    case Fluid::Liquid: return QStringLiteral("Gallons");
    case Fluid::Steam: return QStringLiteral("Pounds");
    case Fluid::Gas: return QStringLiteral("Standard Cubic Feet");
    }
    return QString();
}

QString PreferredTimeUnit(std::optional<Fluid> flowType, const QString& current)
{
    if (!flowType)
        return current;
    switch (*flowType) {
    case Fluid::Liquid: return QStringLiteral("Minute");
    case Fluid::Steam: return QStringLiteral("Hour");
    case Fluid::Gas: return QStringLiteral("Day");
    }
    return current;
}

namespace {

// A catalogue's texts and entries as a drop-down and its list hold them. Filling from the same
// catalogue again shares these lists instead of copying them row by row, and a window whose
// state is copied then copies shared lists too. Each thread keeps the catalogues it filled
// from last; holding a copy of each keeps its rows alive, so an address seen again is the same
// catalogue unchanged (a change in place would have detached it).
struct SharedLists {
    Catalogue rows;
    QStringList texts;
    UnitList entries;
};

const SharedLists& ListsOf(const Catalogue& rows)
{
    constexpr std::size_t Kept = 32;
    thread_local std::vector<SharedLists> kept;
    for (const SharedLists& lists : kept) {
        if (lists.rows.constData() == rows.constData() && lists.rows.size() == rows.size())
            return lists;
    }
    if (kept.size() == Kept)
        kept.erase(kept.begin());
    SharedLists& lists = kept.emplace_back(SharedLists{rows, {}, {}});
    lists.texts.reserve(rows.size());
    lists.entries.reserve(rows.size());
    // Texts of their own: the unit catalogues are shared by every thread, and copies of their
    // texts would make the threads count references on the same memory.
    const auto own = [](const QString& text) { return QString(text.constData(), text.size()); };
    for (const CatalogueRow& row : rows) {
        lists.texts << own(row.text);
        UnitEntry entry;
        for (const QString& element : row.entry)
            entry << own(element);
        lists.entries << entry;
    }
    return lists;
}

}  // namespace

int FillList(ComboBox& combo, UnitList& list, const Catalogue& rows, const QString& preferred, int matchElement)
{
    const SharedLists& lists = ListsOf(rows);
    combo.rows = lists.texts;
    list = lists.entries;
    int select = -1;
    // The keys are read in place: a copy of each (QList::value) took and gave back its reference.
    for (int i = 0; i < rows.size() && !preferred.isNull(); ++i) {
        const UnitEntry& entry = rows[i].entry;
        const QStringView key = matchElement < 0              ? QStringView(rows[i].text)
                                : matchElement < entry.size() ? QStringView(entry.at(matchElement))
                                                              : QStringView();
        if (key == preferred)
            select = i;
    }
    return select < 0 ? 0 : select;
}

}  // namespace borewise
