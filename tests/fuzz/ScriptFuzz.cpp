// libFuzzer's entry: every input is a program for the script engine (see ScriptFuzzInput.h).

#include "ScriptFuzzInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    quorinth::RunScriptFuzzInput(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
