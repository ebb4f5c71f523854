#pragma once
// The metals of plate and pipe, and how much a diameter measured at 20 °C grows at the
// temperature of the metal.

#include <QStringView>

#include <cstdint>
#include <optional>

namespace borewise::standard {

// Plate and pipe materials for the thermal expansion of the bore and the pipe.
enum class Material : std::uint8_t { None, CarbonSteel, Stainless304, Stainless316, Monel400 };
constexpr int MaterialCount = 5;
// The material's name as the batch tool reads and writes it ("none", "carbon steel",
// "304 stainless", "316 stainless", "monel 400"), and as the sheet lists it.
const char* MaterialName(Material material);
// The material named (case and surrounding spaces aside), none for another word.
std::optional<Material> MaterialNamed(QStringView name);
// The linear expansion coefficient, per °C (0 for None).
double ExpansionCoefficient(Material material);
// A diameter measured at 20 °C, at the metal temperature t (°C): d20 (1 + λ (t − 20 °C)).
double AtTemperature(double length20, Material material, double celsius);
constexpr double ReferenceCelsius = 20.0;

}  // namespace borewise::standard
