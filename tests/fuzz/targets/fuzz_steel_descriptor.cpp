#include "atlas_files.h"
#include "fuzz_support.h"
#include "text_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SteelDescriptor d;
    const AtlasReadResult r = read_steel_descriptor_text(fuzz_text(data, size), fuzz_input_name, d);
    if (r.ok) {
        MicrographLine m;
        parse_micrograph_line(d.micrograph_line, m);
        // The limits count letters: a decoded line holds up to three bytes a letter.
        if (character_count(d.grade_line) > 250 || character_count(d.composition_line) > 249) __builtin_trap();
    }
    return 0;
}
