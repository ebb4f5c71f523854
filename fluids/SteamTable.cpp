/*
 * Turns the pressure entered in the form into the density of saturated steam, by interpolating in
 * a fixed table. CalcSteamDensity brings the entry to psig, refuses values outside the table, lets
 * NearestRow pick a row, and works between that row and its neighbour on the other side of the
 * pressure. Results and messages travel through the CalculatorState passed in; the table itself is
 * constant and shared by all calls. The range check has to come before NearestRow, which indexes
 * the table without checking.
 */
#include "fluids/SteamTable.h"

#include "core/Numbers.h"

#include <algorithm>

namespace borewise {

// The steps between rows vary: 1 psi up to 100, 5 up to 500, and wider, uneven ones after that, so
// code using the table must take the gap from the rows themselves. Two rows with the same pressure
// would make the interpolation divide by zero, and rows out of order would break the binary
// search. The table is built on the first call and the reference stays valid until the program
// ends.
const std::array<SteamRow, 230>& SteamDensityTable()
{
    // The density column dips at 68 psig (0.18264 after 0.18649); kept as tabled.
    static const std::array<SteamRow, 230> table = {{
    {0, "0.03738"}, {1, "0.03975"}, {2, "0.04211"}, {3, "0.04446"}, {4, "0.0468"}, {5, "0.04914"},
    {6, "0.05147"}, {7, "0.05379"}, {8, "0.0561"}, {9, "0.05841"}, {10, "0.06071"}, {11, "0.06301"},
    {12, "0.06531"}, {13, "0.06758"}, {14, "0.06986"}, {15, "0.07214"}, {16, "0.07441"}, {17, "0.07667"},
    {18, "0.07893"}, {19, "0.08119"}, {20, "0.08345"}, {21, "0.08569"}, {22, "0.08794"}, {23, "0.09019"},
    {24, "0.09242"}, {25, "0.09466"}, {26, "0.09689"}, {27, "0.09912"}, {28, "0.10134"}, {29, "0.10357"},
    {30, "0.10578"}, {31, "0.108"}, {32, "0.11021"}, {33, "0.11243"}, {34, "0.11464"}, {35, "0.11685"},
    {36, "0.11905"}, {37, "0.12125"}, {38, "0.12345"}, {39, "0.12565"}, {40, "0.12784"}, {41, "0.13003"},
    {42, "0.13223"}, {43, "0.13442"}, {44, "0.13661"}, {45, "0.13879"}, {46, "0.14098"}, {47, "0.14316"},
    {48, "0.14534"}, {49, "0.14752"}, {50, "0.14969"}, {51, "0.15186"}, {52, "0.15403"}, {53, "0.1562"},
    {54, "0.15838"}, {55, "0.16057"}, {56, "0.16272"}, {57, "0.16488"}, {58, "0.16704"}, {59, "0.16927"},
    {60, "0.17136"}, {61, "0.17356"}, {62, "0.1757"}, {63, "0.17787"}, {64, "0.18003"}, {65, "0.18218"},
    {66, "0.18434"}, {67, "0.18649"}, {68, "0.18264"}, {69, "0.19079"}, {70, "0.19293"}, {71, "0.19509"},
    {72, "0.19725"}, {73, "0.19939"}, {74, "0.20154"}, {75, "0.20368"}, {76, "0.20583"}, {77, "0.20795"},
    {78, "0.21009"}, {79, "0.21224"}, {80, "0.21439"}, {81, "0.21653"}, {82, "0.21868"}, {83, "0.22082"},
    {84, "0.22295"}, {85, "0.22506"}, {86, "0.22718"}, {87, "0.2293"}, {88, "0.23143"}, {89, "0.23356"},
    {90, "0.2357"}, {91, "0.23785"}, {92, "0.24"}, {93, "0.24213"}, {94, "0.24427"}, {95, "0.2464"},
    {96, "0.24852"}, {97, "0.25064"}, {98, "0.25276"}, {99, "0.25489"}, {100, "0.25704"}, {105, "0.26767"},
    {110, "0.27824"}, {115, "0.28887"}, {120, "0.29943"}, {125, "0.31"}, {130, "0.32058"}, {135, "0.33111"},
    {140, "0.34168"}, {145, "0.35229"}, {150, "0.36283"}, {155, "0.37328"}, {160, "0.38383"}, {165, "0.39438"},
    {170, "0.40489"}, {175, "0.41541"}, {180, "0.42599"}, {185, "0.43651"}, {190, "0.44697"}, {195, "0.45754"},
    {200, "0.46795"}, {205, "0.47857"}, {210, "0.48915"}, {215, "0.49965"}, {220, "0.51018"}, {225, "0.52072"},
    {230, "0.53124"}, {235, "0.5418"}, {240, "0.55233"}, {245, "0.56288"}, {250, "0.57343"}, {255, "0.58399"},
    {260, "0.59453"}, {265, "0.60511"}, {270, "0.61564"}, {275, "0.62625"}, {280, "0.63682"}, {285, "0.64741"},
    {290, "0.65801"}, {295, "0.66858"}, {300, "0.67921"}, {305, "0.6898"}, {310, "0.70038"}, {315, "0.71104"},
    {320, "0.72167"}, {325, "0.73227"}, {330, "0.74294"}, {335, "0.75358"}, {340, "0.76423"}, {345, "0.77495"},
    {350, "0.78562"}, {355, "0.79623"}, {360, "0.80691"}, {365, "0.8176"}, {370, "0.82835"}, {375, "0.83907"},
    {380, "0.84975"}, {385, "0.85052"}, {390, "0.87124"}, {395, "0.88208"}, {400, "0.89278"}, {405, "0.90351"},
    {410, "0.91424"}, {415, "0.92508"}, {420, "0.93588"}, {425, "0.94674"}, {430, "0.95758"}, {435, "0.96843"},
    {440, "0.97925"}, {445, "0.9901"}, {450, "1.00092"}, {455, "1.01175"}, {460, "1.02215"}, {465, "1.03368"},
    {470, "1.04484"}, {475, "1.05535"}, {480, "1.06626"}, {485, "1.07724"}, {490, "1.08806"}, {495, "1.09914"},
    {500, "1.11007"}, {510, "1.1321"}, {520, "1.15412"}, {525, "1.1651"}, {530, "1.17614"}, {540, "1.19815"},
    {550, "1.22036"}, {560, "1.24233"}, {570, "1.26473"}, {575, "1.276"}, {580, "1.28709"}, {590, "1.30965"},
    {600, "1.33218"}, {610, "1.35468"}, {620, "1.37734"}, {625, "1.38863"}, {630, "1.39996"}, {640, "1.42253"},
    {650, "1.44528"}, {660, "1.46797"}, {670, "1.4906"}, {675, "1.5021"}, {680, "1.51364"}, {690, "1.53661"},
    {700, "1.5595"}, {725, "1.61748"}, {750, "1.67251"}, {775, "1.7337"}, {800, "1.79292"}, {850, "1.91214"},
    {900, "2.03291"}, {950, "2.1562"}, {1000, "2.2801"}, {1050, "2.40715"}, {1100, "2.5367"}, {1150, "2.668"},
    {1200, "2.80194"}, {1250, "2.938"}, {1300, "3.07687"}, {1350, "3.21736"}, {1400, "3.36246"}, {1450, "3.51"},
    {1500, "3.65919"}, {1600, "3.96966"}, {1700, "4.29526"}, {1800, "4.638"}, {1900, "5.00014"}, {2000, "5.37915"},
    {2500, "7.73346"}, {3000, "11.86182"},
    }};
    return table;
}

namespace {

// The tabled text has a point, so it goes through Localized before ToSingle reads it as a number.
// It is parsed at each call, which costs little as a look-up needs two rows at most.
float RowDensity(const SteamRow& row) { return ToSingle(Localized(QString::fromLatin1(row.density))); }

// The row nearest to a pressure within the table's range: the least square of the distance in
// single precision, the first row of two at the same. Only the rows on either side of the
// pressure can be nearest: the rows are at most 500 psi apart, so the nearer of the two is within
// 250 psi, and any other row is at least 1 psi further off; a square below 250² and one at least
// 1 greater never round to the same single.
std::size_t NearestRow(const std::array<SteamRow, 230>& table, float pin)
{
    // Finds the first row at or above the pressure. For 103 psig that is the 105 row, at index
    // 101, with the 100 row just before it. A pressure above the last row would give the end of
    // the table, and the reads below would then run past it.
    const auto above = std::lower_bound(table.begin(), table.end(), pin,
                                        [](const SteamRow& row, float p) { return float(row.psig) < p; });
    const std::size_t upper = std::size_t(above - table.begin());
    // Only a pressure at or below the first row gets here, and there is no row before it to
    // compare with.
    if (upper == 0)
        return 0;
    const auto square = [&](std::size_t i) {
        const double diff = double(pin) - table[i].psig;
        return Sng(diff * diff);
    };
    // The strict comparison gives a tie to the lower row: at 102.5 psig both squares are 6.25, and
    // the 100 row is returned.
    return square(upper) < square(upper - 1) ? upper : upper - 1;
}

}  // namespace

// Msg carries the outcome: the steps below put text in it only when the pressure is out of range,
// and the end of the method derives the label's colour, the clearing of the result and the return
// value from whether it is empty.
bool CalcSteamDensity(CalculatorState& state)
{
    // A message left from an earlier calculation would make this one count as failed.
    state.Msg.clear();
    // Emptied before anything is read, so that no earlier density remains when the pressure is
    // unreadable or out of range.
    SetText(state, state.txtDensity, QString());

    float pressure;
    // Without a number the whole look-up is skipped; Msg stays empty, so the method ends as a
    // success with no density shown.
    if (ReadSingle(state.txtPf.text, pressure)) {
        const float factor = ToSingle(ListText(state.PressUnitList, state.cboPressUnit));
        const bool absolute = state.optPabsolute.value;
        const float atmosphere = ToSingle(Localized(QStringLiteral("14.7")));
        // The factor is the number of psi in one of the chosen unit. An absolute pressure then
        // loses one atmosphere, taken as 14.7 psi: with a factor of 1, 114.7 absolute becomes 100
        // psig.
        float pin = Sng(double(pressure) * factor);
        if (absolute)
            pin = Sng(double(pin) - atmosphere);

        const auto& table = SteamDensityTable();
        const int pmin = table.front().psig, pmax = table.back().psig;  // in increasing order

        // Takes a table limit back to the unit and reference the user typed in, undoing the
        // conversion above in reverse order: atmosphere added first, then divided by the factor.
        // With a factor of 1, the lower limit of 0 psig becomes 14.7 for an absolute entry.
        const auto limitMessage = [&](const char* lead, int limit) {
            const float shown = absolute ? Sng(double(limit) + atmosphere) : float(limit);
            state.Msg = QString::fromLatin1(lead) + FmtNumberFine(Sng(double(shown) / factor)) + u' '
                        + state.cboPressUnit.Text()
                        + (absolute ? QStringLiteral(" (absolute)") : QStringLiteral(" (gauge)"));
        };
        // Both limits belong to the range: exactly 0 and exactly 3000 psig are looked up.
        if (float(pmin) > pin) {
            limitMessage("The Op. Pressure is below the steam table mimimum: ", pmin);
        } else if (float(pmax) < pin) {
            limitMessage("The Op. Pressure exceeds the steam table maximum: ", pmax);
        } else {
            const std::size_t nearest = NearestRow(table, pin);
            const SteamRow& row = table[nearest];
            float density;
            // A pressure equal to a row's takes the tabled value as it stands. This also keeps the
            // other branch within the table: at 3000 psig the nearest row is the last, and there
            // is no row after it to interpolate towards.
            if (float(row.psig) == pin) {
                density = RowDensity(row);
            } else {
                // The nearest row may lie on either side, so the lower row of the pair is worked
                // out here. For 103 psig the nearest is 105, above the pressure, and lo becomes
                // the 100 row; for 101 the nearest is 100 itself. Since the pressure is now
                // strictly inside the table, lo and lo + 1 both exist.
                const std::size_t lo = float(row.psig) < pin ? nearest : nearest - 1;
                const SteamRow& a = table[lo];
                const SteamRow& b = table[lo + 1];
                const double dlo = RowDensity(a), dhi = RowDensity(b);
                // A straight line between the two rows, worked in double and rounded to single
                // once at the end. For 103 psig: 3 × (0.26767 − 0.25704) ÷ 5 + 0.25704 = 0.26342
                // lb/ft³ to five decimals.
                density = Sng((double(pin) - a.psig) * (dhi - dlo) / double(b.psig - a.psig) + dlo);
            }
            const double unitFactor = ToDouble(ListText(state.DensityUnitList, state.cboDensityUnit));
            SetText(state, state.txtDensity, FormatFixed(Sng(double(density) / unitFactor), 5));
        }
    }

    // Copied on success too, which wipes a message shown earlier.
    state.lblMsg.caption = state.Msg;
    if (state.Msg.isEmpty()) {
        state.lblMsg.back = Colour::LightGrey;
        return true;
    }
    // A result worked out from an earlier pressure must not stand beside the message, so the
    // mode's result field is emptied, where there is one.
    state.lblMsg.back = Colour::Yellow;
    if (TextField* result = ModeResultField(state))
        SetText(state, *result, QString());
    return false;
}

}  // namespace borewise
