/*
 * Throws exceptions of several kinds and checks which of them AfxReportCurrentException turns into
 * a message box and which it declines, leaving no box.
 */
#include "platform/framework/Exception.h"
#include "platform/framework/FileException.h"

#include "support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

TEST(ExceptionReport, ReportsFrameworkExceptionsAndRunningOutOfMemory)
{
    MessageBoxRecorder boxes;
    try {
        // Framework exceptions are thrown as pointers, standard ones as values; catch (...) takes
        // both, and the report, given no argument, has to be called inside the handler.
        throw new CFileException(CFileException::fileNotFound, 2, "/data/a.tsv");
    } catch (...) {
        EXPECT_TRUE(AfxReportCurrentException());
    }
    try {
        throw std::bad_alloc();
    } catch (...) {
        EXPECT_TRUE(AfxReportCurrentException());
    }
    EXPECT_EQ(boxes.texts(), (std::vector<std::string>{"/data/a.tsv was not found.", "Out of memory."}));
    EXPECT_EQ(boxes.shown().at(1).type, MB_OK | MB_ICONEXCLAMATION);
}

TEST(ExceptionReport, LeavesOtherExceptionsToTheirCatcher)
{
    MessageBoxRecorder boxes;
    try {
        throw std::runtime_error("other");
    } catch (...) {
        EXPECT_FALSE(AfxReportCurrentException());
    }
    EXPECT_TRUE(boxes.shown().empty());
}
