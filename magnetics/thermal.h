#pragma once

#include <functional>
#include <optional>

namespace magnetics {

// The powder-core makers' rule for a toroid: ΔT = (P[mW] / A_s[cm²])^0,833 (K).
double RiseByTheRule(double loss, double surface);  // W, mm²

// Above this core temperature (°C) there is no steady state to report.
inline constexpr double kRunawayTemperature = 200;
// Above the limit, a steady state up to here is still told apart from none:
// the choke settles too hot rather than running away.
inline constexpr double kHottestSteady = 400;

// The lowest steady temperature T (°C) with T = ambient + ΔT(loss(T)), the
// loss (W) taken at T (hot copper, a ferrite's temperature term), found in a
// bracket and narrowed to 0,01 K; nullopt where none lies below
// kRunawayTemperature or where the loss cannot be figured (not finite).
std::optional<double> SteadyTemperature(double ambient, double surface,
                                        const std::function<double(double)>& lossAt);

// Where SteadyTemperature found none: the lowest steady temperature from
// kRunawayTemperature up to kHottestSteady, sought in steps of 10 K and
// narrowed as there; nullopt where none lies below kHottestSteady.
std::optional<double> SteadyTemperatureAbove(double ambient, double surface,
                                             const std::function<double(double)>& lossAt);

}  // namespace magnetics
