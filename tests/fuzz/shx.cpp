// Compiled shape files of the three kinds, with each shape of the file run through the pen.
#include "drawing/text/fonts/ShxFace.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    // The name tells a big font's encoding.
    static const char* const names[] = {"fuzz.shx", "chineset.shx", "bigfont.shx", "extfont.shx"};
    const QByteArray bytes = fuzzBytes(data + 1, size - 1);
    try {
        const ShxFace face(bytes, names[data[0] % 4]);
        for (int number = 0; number < 0x10000; ++number) {
            if (!face.program(number).isEmpty()) {
                face.loadShape(number, 2.5);
                face.nameOf(number);
            }
        }
        for (const char32_t character : {U'A', U'g', U'é', U'°', U'中', char32_t(0x1F600)})
            face.loadGlyph(character);
    } catch (const std::exception&) {
    }
    return 0;
}
