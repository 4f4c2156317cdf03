// picture_embed OUT.cpp FILE...: writes a C++ source that carries each FILE in the
// form the program uses it in. A JPEG is kept as its file bytes, found by its file
// name through tintaro::embeddedFile(), since the plates are decoded only when a
// test shows them. A PNG is decoded here, at build time, and kept as its pixels,
// found through tintaro::embeddedImage(): the main menu shows those pictures
// straight away, and reading pixels in place costs nothing at start-up where
// decoding them costs a noticeable part of it. The bytes are written as string
// literals, which compilers read far faster than long lists of numbers.

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string literalLines(const unsigned char* bytes, std::size_t size) {
  std::string out;
  std::string line;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char byte = bytes[i];
    char escaped[8];
    // Three-digit octal escapes always end where they should, so the byte
    // after one can never be read as part of it.
    if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
      escaped[0] = static_cast<char>(byte);
      escaped[1] = 0;
    } else {
      std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
    }
    line += escaped;
    if (line.size() >= 120) {
      out += "    \"" + line + "\"\n";
      line.clear();
    }
  }
  out += "    \"" + line + "\"";
  return out;
}

bool endsWith(const std::string& text, const std::string& ending) {
  return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

struct Output {
  std::string data;   // the arrays
  std::string files;  // rows of the file table
  std::string images; // rows of the image table
};

bool addFile(const char* path, const std::string& name, const std::string& symbol, Output& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  out.data += "// " + name + "\nconst char " + symbol + "[] =\n" + literalLines(bytes.data(), bytes.size()) + ";\n\n";
  out.files += "    {\"" + name + "\", reinterpret_cast<const unsigned char*>(" + symbol + "), sizeof " + symbol +
               " - 1},\n";
  return true;
}

// The pixels exactly as Qt's reader gives them, in its format and row stride, so the
// program draws the same image it drew when it decoded the file itself.
bool addImage(const char* path, const std::string& name, const std::string& symbol, Output& out) {
  const QImage image(QString::fromLocal8Bit(path), "png");
  if (image.isNull()) return false;
  const auto size = std::size_t(image.sizeInBytes());
  // Qt reads 32-bit pixels in place only from 4-byte aligned memory.
  out.data += "// " + name + ", " + std::to_string(image.width()) + " x " + std::to_string(image.height()) +
              "\nalignas(16) const char " + symbol + "[] =\n" + literalLines(image.constBits(), size) + ";\n\n";
  out.images += "    {\"" + name + "\", reinterpret_cast<const unsigned char*>(" + symbol + "), " +
                std::to_string(image.width()) + ", " + std::to_string(image.height()) + ", " +
                std::to_string(image.bytesPerLine()) + ", " + std::to_string(int(image.format())) + "},\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_embed OUT.cpp FILE...\n");
    return 2;
  }
  Output out;
  for (int i = 2; i < argc; ++i) {
    const std::string name = std::filesystem::path(argv[i]).filename().string();
    const std::string symbol = "kFile" + std::to_string(i - 2);
    const bool added =
        endsWith(name, ".png") ? addImage(argv[i], name, symbol, out) : addFile(argv[i], name, symbol, out);
    if (!added) {
      std::fprintf(stderr, "picture_embed: cannot read %s\n", argv[i]);
      return 1;
    }
  }
  // An empty table still needs one row to be a valid array; the spans leave it out.
  const std::string source =
      "// Written by picture_embed at build time from the generated pictures.\n"
      "#include \"plates/store/embedded_pictures.h\"\n\n"
      "namespace tintaro {\n\nnamespace {\n\n" +
      out.data + "const EmbeddedFile kFiles[] = {\n" + out.files + "    {nullptr, nullptr, 0},\n};\n\n" +
      "const EmbeddedImage kImages[] = {\n" + out.images + "    {nullptr, nullptr, 0, 0, 0, 0},\n};\n\n" +
      "}  // namespace\n\n" +
      "std::span<const EmbeddedFile> embeddedFiles() { return {kFiles, std::size(kFiles) - 1}; }\n\n" +
      "std::span<const EmbeddedImage> embeddedImages() { return {kImages, std::size(kImages) - 1}; }\n\n" +
      "}  // namespace tintaro\n";

  std::ofstream file(argv[1], std::ios::binary);
  file << source;
  if (!file) {
    std::fprintf(stderr, "picture_embed: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
