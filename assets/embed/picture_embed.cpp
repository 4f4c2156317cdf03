// picture_embed OUT.cpp FILE...: writes a C++ source that holds the bytes of
// each FILE, found by its file name through tintaro::embeddedFile(). The bytes
// are written as string literals, which compilers read far faster than long
// lists of numbers.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string literalLines(const std::vector<unsigned char>& bytes) {
  std::string out;
  std::string line;
  for (unsigned char byte : bytes) {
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

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_embed OUT.cpp FILE...\n");
    return 2;
  }
  std::string source =
      "// Written by picture_embed at build time from the generated pictures.\n"
      "#include \"embedded_pictures.h\"\n\n"
      "namespace tintaro {\n\nnamespace {\n\n";
  std::string table;
  for (int i = 2; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "picture_embed: cannot read %s\n", argv[i]);
      return 1;
    }
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const std::string name = std::filesystem::path(argv[i]).filename().string();
    const std::string symbol = "kFile" + std::to_string(i - 2);
    source += "// " + name + "\nconst char " + symbol + "[] =\n" + literalLines(bytes) + ";\n\n";
    table += "    {\"" + name + "\", reinterpret_cast<const unsigned char*>(" + symbol + "), sizeof " + symbol +
             " - 1},\n";
  }
  source += "const EmbeddedFile kFiles[] = {\n" + table + "};\n\n}  // namespace\n\n" +
            "std::span<const EmbeddedFile> embeddedFiles() { return kFiles; }\n\n}  // namespace tintaro\n";

  std::ofstream out(argv[1], std::ios::binary);
  out << source;
  if (!out) {
    std::fprintf(stderr, "picture_embed: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
