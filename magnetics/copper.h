#pragma once

namespace magnetics {

// Annealed copper by IEC 60028: resistivity at 20 °C (Ω·mm²/m, 1/58) and its
// temperature coefficient (1/K, at 20 °C).
inline constexpr double kCopperResistivity20 = 0.017241;
inline constexpr double kCopperCoefficient = 0.00393;
inline constexpr double kCopperReference = 20;  // °C

// The resistivity (Ω·mm²/m) at a temperature (°C), linear in the temperature.
constexpr double CopperResistivity(double celsius) {
    return kCopperResistivity20 * (1 + kCopperCoefficient * (celsius - kCopperReference));
}

}  // namespace magnetics
