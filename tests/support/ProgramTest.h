#pragma once

#include "app/Program.h"
#include "platform/ui/SingleInstance.h"
#include "support/BackendTest.h"
#include "support/RecordingSeams.h"

#include <QTemporaryDir>

// The whole program on a fresh database of each backend, found through a parameter file
// (DAM_PARAMETERS), with recording seams; the windows and objects are released afterwards.
class ProgramTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        qputenv("DAM_PARAMETERS", writeParameterFile(dir.path(), db->connectionString()).toUtf8());
        platform::Instances::reset();
    }

    void TearDown() override {
        program::release();
        qunsetenv("DAM_PARAMETERS");
    }

    QTemporaryDir dir;
    RecordingSeams seams;
};
