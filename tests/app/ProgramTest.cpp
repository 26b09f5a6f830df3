/*
 * Runs the built program through a shell without a display and checks its exit status and what it
 * prints. Run gives back both, and ExpectRefusal takes them where a start must fail with a single
 * line. The temporary folder serves as data and runtime directory, so a run stays off the user's
 * own profile.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "app/RealProgram.h"
#include "platform/store/ProfileFile.h"
#include "support/TemporaryFolder.h"

namespace {

using testing::HasSubstr;

/// The real program, run as from a terminal with no display.
class Program : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string output;

        int Lines() const { return static_cast<int>(std::ranges::count(output, '\n')); }
    };

    Outcome Run(std::string_view arguments, std::string_view environment = "") const {
        // The error stream joins the pipe, so Lines() counts what both streams print.
        const std::string command = fmt::format(
            "env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR='{0}' XDG_DATA_HOME='{0}' {1} {2} "
            "{3} 2>&1",
            folder.Path().string(), environment, kRealProgram, arguments);
        Outcome outcome;
        FILE* pipe = popen(command.c_str(), "r");
        // An int keeps EOF apart from a byte of 255.
        for (int letter; (letter = std::fgetc(pipe)) != EOF;)
            outcome.output += static_cast<char>(letter);
        // pclose returns a wait status, in which exit code 2 is 512, so it needs decoding. The -1
        // for an abnormal end matches no status expected here.
        const int ending = pclose(pipe);
        outcome.status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
        return outcome;
    }

    void ExpectRefusal(const Outcome& outcome, int status, std::string_view reason) const {
        EXPECT_EQ(outcome.status, status) << outcome.output;
        EXPECT_EQ(outcome.Lines(), 1) << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr(std::string{reason}));
    }

    TemporaryFolder folder;
};

TEST_F(Program, AnswersHelpAndVersion) {
    const Outcome help = Run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("--probe-url URL"));
    EXPECT_THAT(Run("--version").output, testing::MatchesRegex("Corvane [0-9.]+\n"));
}

TEST_F(Program, ABadOptionGetsOneLineAndStatusTwo) {
    for (const std::string_view arguments :
         {"--bogus", "--size 12", "--size 0x0", "--size 800x600x2", "--size", "--seed -1",
          "--seed 1e3", "--data-dir=", "--probe-url file:///etc/passwd"}) {
        // The line must name the option: "--size 12" is cut to "--size", and "--bogus" stays
        // whole.
        ExpectRefusal(Run(arguments), 2, arguments.substr(0, arguments.find_first_of(" =")));
    }
}

TEST_F(Program, SaysWhatToInstallAndEndsWithStatusOne) {
    ExpectRefusal(Run("--probe-url= --touch --size 854x480 --seed 4"), 1, "No display");
    ExpectRefusal(Run("", "SDL_VIDEODRIVER=offscreen SDL_VIDEO_EGL_DRIVER=none.so"), 1,
                  "libgl1-mesa-dri");

    // This configuration lists no font directories, so no installed font can be found.
    const std::filesystem::path noFonts = folder.Path() / "fonts.conf";
    std::ofstream{noFonts} << "<fontconfig><cachedir>" << folder.Path().string()
                           << "</cachedir></fontconfig>";
    ExpectRefusal(Run("", "SDL_VIDEODRIVER=offscreen FONTCONFIG_FILE=" + noFonts.string()), 1,
                  "fonts-wqy-microhei");
}

TEST_F(Program, ASecondCopyOnTheSameFolderSaysSo) {
    // Run makes the folder XDG_DATA_HOME, so this is the profile folder the program opens, held
    // until the test ends.
    const platform::ProfileFile first{folder.Path() / "corvane"};
    ExpectRefusal(Run(""), 1, "already running");
}

}  // namespace
