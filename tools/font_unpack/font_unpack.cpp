// Writes the plain font (TrueType or CFF) that a WOFF2 file holds, as the font engine unpacks
// it when it opens the face. A font shipped that way is read directly at every start instead
// of being decompressed again each time a face is opened.
// Usage: font_unpack <font.woff2> <font.otf|font.ttf>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>

namespace {

// The tags a plain font file begins with: TrueType outlines, CFF outlines, old Apple TrueType.
bool isPlainFont(const unsigned char* data, unsigned long size) {
    static const unsigned char kTags[][4] = {
        {0, 1, 0, 0}, {'O', 'T', 'T', 'O'}, {'t', 'r', 'u', 'e'}};
    if (size < 12) {
        return false;
    }
    for (const auto& tag : kTags) {
        if (std::memcmp(data, tag, 4) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: font_unpack <font.woff2> <font file>\n", stderr);
        return 2;
    }
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::fprintf(stderr, "font_unpack: cannot open %s\n", argv[1]);
        return 1;
    }
    // A compressed font is opened from the plain font unpacked in memory.
    const FT_Stream stream = face->stream;
    if (stream->base == nullptr || !isPlainFont(stream->base, stream->size)) {
        std::fprintf(stderr, "font_unpack: %s is not a compressed font\n", argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    const bool written =
        out != nullptr && std::fwrite(stream->base, 1, stream->size, out) == stream->size;
    if (out == nullptr || std::fclose(out) != 0 || !written) {
        std::fprintf(stderr, "font_unpack: cannot write %s\n", argv[2]);
        std::remove(argv[2]);
        return 1;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return 0;
}
