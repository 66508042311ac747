// Build-time tool: writes a C++ source that holds files as byte arrays, so the server serves
// its page resources from memory and never opens a file for a request.
//
//   pomble_embed <output.cpp> <name>=<file> ...

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: pomble_embed <output.cpp> <name>=<file> ...\n");
        return 2;
    }
    std::string out = "// Made by pomble_embed at build time.\n#include \"EmbeddedFiles.h\"\n\n"
                      "namespace pomble::server {\nnamespace {\n";
    std::vector<std::string> names;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto eq = arg.find('=');
        if (eq == std::string::npos) {
            std::fprintf(stderr, "pomble_embed: no name in %s\n", arg.c_str());
            return 2;
        }
        std::ifstream in(arg.substr(eq + 1), std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "pomble_embed: cannot read %s\n", arg.c_str() + eq + 1);
            return 1;
        }
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        out += "const unsigned char file" + std::to_string(names.size()) + "[] = {";
        for (std::size_t k = 0; k < bytes.size(); ++k) {
            if (k % 24 == 0)
                out += "\n";
            out += std::to_string(static_cast<unsigned char>(bytes[k])) + ",";
        }
        out += "0};\n";
        names.push_back(arg.substr(0, eq) + "\", file" + std::to_string(names.size()) + ", " +
                        std::to_string(bytes.size()));
    }
    out += "} // namespace\n\nconst std::vector<EmbeddedFile> &embeddedFiles()\n{\n"
           "    static const std::vector<EmbeddedFile> files = {\n";
    for (const auto &n : names)
        out += "        {\"" + n + "},\n";
    out += "    };\n    return files;\n}\n\n} // namespace pomble::server\n";

    const std::string path = argv[1];
    std::ofstream file(path + ".tmp", std::ios::binary);
    file << out;
    file.close();
    if (!file || std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "pomble_embed: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
