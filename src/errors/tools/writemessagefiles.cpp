// Writes the built-in message tables as the seven message files, under the
// folder given (errmsg/common.err ...). Run by the build, so that the files
// an installation ships always hold the texts the program has built in.
//   write_message_files DIRECTORY
#include <cstdio>

#include "ovexception.h"
#include "ovmessagefilewriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_message_files DIRECTORY\n", stderr);
        return 2;
    }
    try {
        OvMessageFileWriter::WriteAll(argv[1]);
    } catch (const OvException& e) {
        std::fprintf(stderr, "write_message_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
