/*
 * Starts the services program through a shell and checks three exits and answers: it answers on
 * its address, a second run on the same address ends with status 2, and SIGTERM ends the first run
 * with status 0.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "services/local/local_services.h"
#include "tests/support/loopback_address.h"

namespace {

TEST(ServicesProgram, ServesUntilItIsEndedAndRefusesATakenAddress) {
    const std::string address = support::OwnLoopbackAddress();
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("movra-services");
    // A program of a cross build runs under the emulator that runs this test.
    std::string emulator;
#ifdef MOVRA_EMULATOR
    for (const std::string_view word : {MOVRA_EMULATOR}) emulator += fmt::format("'{}' ", word);
#endif
    const std::string command = fmt::format("exec {}'{}' --services {}", emulator, program.string(), address);

    // The shell prints its own pid, then `exec` puts the command in its place under that pid, so
    // SIGTERM later goes to the command and not to a shell around it.
    FILE* output = popen(("echo $$; " + command).c_str(), "r");
    int process = 0;
    char firstLine[256];
    ASSERT_EQ(std::fscanf(output, "%d %255[^\n]", &process, firstLine), 2);
    EXPECT_TRUE(services::LocalServices::AnswerAt(address));
    const int secondStatus = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(secondStatus), 2);

    kill(process, SIGTERM);
    EXPECT_EQ(pclose(output), 0);
    EXPECT_FALSE(services::LocalServices::AnswerAt(address));
}

}  // namespace
