#include "datafileparser.h"
#include "mibstore.h"
#include "simagent.h"
#include "simoptions.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

// An installed switch finds its data where the installation put it, beside
// the program's bin/; a switch run from the build tree uses the sources'.
std::string DefaultDataDir() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path installed = program.parent_path().parent_path() / SIM_INSTALLED_DATA_DIR;
    if (!error && std::filesystem::is_directory(installed, error)) return installed.string();
    return SIM_DEFAULT_DATA_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptions options;
    try {
        options = SimOptions::Parse(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    try {
        MibStore store;
        DataFileParser parser(store);
        if (options.dataPaths.empty()) options.dataPaths.push_back(DefaultDataDir());
        for (const std::string& path : options.dataPaths) parser.Load(path);
        SimAgent agent(options, store);
        return agent.Run();
    } catch (const std::exception& e) {
        std::cerr << "tq2400g-sim: " << e.what() << "\n";
        return 1;
    }
}
