// Feeds arbitrary bytes to the readers of a user's data files (cores, wires,
// materials): each either refuses them with a problem, or gives rows that the
// figures can be computed from, with names a line, a list, a design file and
// a command can carry.
#include "files/user_text.h"
#include "fuzz_checks.h"
#include "magnetics/catalogue.h"
#include "magnetics/materials.h"
#include "magnetics/ring.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <variant>

namespace {

bool Carried(std::string_view text) {
    return files::CheckUserText(text) == files::UserTextFault::None;
}

bool FinitePositive(double value) { return std::isfinite(value) && value > 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto cores = magnetics::ParseCores(bytes);
    if (const auto* catalogue = std::get_if<magnetics::CoreCatalogue>(&cores)) {
        for (const magnetics::Shape& shape : catalogue->shapes) {
            FUZZ_CHECK(Carried(shape.id));
            for (const std::string& alias : shape.aliases) FUZZ_CHECK(Carried(alias));
            // An accepted ring has finite effective parameters.
            const magnetics::RingParameters p = magnetics::RingEffective(shape.ring);
            FUZZ_CHECK(FinitePositive(p.pathLength) && FinitePositive(p.area) &&
                       FinitePositive(p.volume) && FinitePositive(p.window));
        }
        for (const magnetics::Part& part : catalogue->parts) {
            FUZZ_CHECK(Carried(part.part) && Carried(part.maker) && Carried(part.shape));
            FUZZ_CHECK(Carried(part.material) && Carried(part.materialId));
        }
    }
    const auto wires = magnetics::ParseWires(bytes);
    if (const auto* catalogue = std::get_if<magnetics::WireCatalogue>(&wires)) {
        for (const magnetics::Wire& wire : catalogue->wires) {
            FUZZ_CHECK(Carried(wire.id) && Carried(wire.standard) && Carried(wire.grade));
            FUZZ_CHECK(wire.geometry.Valid());
            FUZZ_CHECK(FinitePositive(wire.geometry.CopperArea()));
        }
    }
    const auto materials = magnetics::ParseMaterials(bytes);
    if (const auto* rows = std::get_if<std::vector<magnetics::Material>>(&materials)) {
        for (const magnetics::Material& m : *rows) {
            FUZZ_CHECK(Carried(m.id) && Carried(m.name) && Carried(m.maker));
            FUZZ_CHECK(Carried(m.source) && Carried(m.note));
            FUZZ_CHECK(FinitePositive(m.initialPermeability) && FinitePositive(m.saturation));
        }
    }
    return 0;
}
