// Replays the fuzz target's corpus, so that an input that once failed stays fixed, and the BASIC
// window's sample programs, which seed the fuzz target too.

#include "ScriptFuzzInput.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace quorinth {
namespace {

TEST(ScriptFuzzCorpus, EveryInputRunsToItsEnd) {
    const QFileInfoList inputs = QDir(QUORINTH_FUZZ_CORPUS).entryInfoList(QDir::Files) +
                                 QDir(QUORINTH_SAMPLE_PROGRAMS).entryInfoList(QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QFileInfo& input : inputs) {
        SCOPED_TRACE(input.fileName().toStdString());
        QFile file(input.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        RunScriptFuzzInput(file.readAll());
    }
}

} // namespace
} // namespace quorinth
