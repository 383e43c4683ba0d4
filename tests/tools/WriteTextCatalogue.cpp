// Writes the catalogue of the core's texts into a folder, one file per
// family: text_catalogue <folder>. Packed as tests/fixtures/text-catalogue.tar.xz
// it is what test_textcatalogue compares against.
#include "TextCatalogue.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <folder>\n";
        return 2;
    }
    for (const TextFamily& family : TextFamilies()) {
        const std::string path = std::string(argv[1]) + "/" + family.name + ".txt";
        std::ofstream out(path, std::ios::binary);
        family.write(out);
        if (!out.flush()) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    }
    return 0;
}
