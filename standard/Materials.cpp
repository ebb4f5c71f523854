/*
 * Maps each metal to its name and back, and scales a length measured at 20 °C by the metal's
 * linear expansion.
 */
#include "standard/Materials.h"

#include <QString>

namespace borewise::standard {

const char* MaterialName(Material material)
{
    switch (material) {
    case Material::None: return "none";
    case Material::CarbonSteel: return "carbon steel";
    case Material::Stainless304: return "304 stainless";
    case Material::Stainless316: return "316 stainless";
    case Material::Monel400: return "monel 400";
    }
    return "none";
}

std::optional<Material> MaterialNamed(QStringView name)
{
    const QStringView word = name.trimmed();
    // Walks the enum values from 0, so a metal added without raising MaterialCount is never found;
    // "none" gives Material::None, not an empty result.
    for (int i = 0; i < MaterialCount; ++i) {
        const auto m = Material(i);
        if (word.compare(QLatin1StringView(MaterialName(m)), Qt::CaseInsensitive) == 0)
            return m;
    }
    return std::nullopt;
}

double ExpansionCoefficient(Material material)
{
    switch (material) {
    case Material::None: return 0;
    case Material::CarbonSteel: return 11.16e-6;
    case Material::Stainless304:
    case Material::Stainless316: return 16.65e-6;
    case Material::Monel400: return 14.31e-6;
    }
    return 0;
}

double AtTemperature(double length20, Material material, double celsius)
{
    // 100 mm of carbon steel at 120 °C gives 100 × (1 + 11.16e-6 × 100) = 100.1116 mm; below 20 °C
    // the difference is negative and the metal shrinks.
    return length20 * (1.0 + ExpansionCoefficient(material) * (celsius - ReferenceCelsius));
}

}  // namespace borewise::standard
