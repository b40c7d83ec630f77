/*
 * Runs the built game as a child process and checks its exit status, its output and the files it
 * leaves, next to direct checks of CommandLine::Parse. RunVexora puts the command together and
 * returns status and text in a RunResult. Runs that play frames are pointed at temporary folders
 * for their progress. In these tests status 2 goes with refused flags and the usage text, 1 with a
 * run that couldn't do its work, and 0 with success.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

#include "common/TempFolder.h"
#include "platform/app/CommandLine.h"
#include "platform/input/InputScript.h"

using platform::CommandLine;

namespace {

struct RunResult {
    // Stays at -1 when the command couldn't be started or didn't end by a normal exit, so it
    // matches none of the statuses the tests expect.
    int status = -1;
    std::string output;  // standard output and standard error
};

// Runs the game; `environment` is a prefix of NAME='value' assignments for the shell.
RunResult RunVexora(const std::string& args, const std::string& environment = "") {
    // The assignments stand before the binary, so the shell sets them for this command alone.
    // `args` goes in as it is: callers must quote paths themselves.
    std::string cmd = environment + " '" + VEXORA_BINARY + "' " + args + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    // The pipe has been read to its end by now, so the game can't be stuck on a full pipe while
    // pclose waits for it. The result is a wait status, not an exit code: on Linux an exit with 2
    // arrives as 512, and WEXITSTATUS takes the 2 out.
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

// Width and height from a PNG's header, or zeros.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    // A PNG starts with an 8-byte signature and a 4-byte chunk length, then the name IHDR at byte
    // 12, the width at 16 and the height at 20. A missing or shorter file fails the read and gives
    // zeros.
    if (!f.read(reinterpret_cast<char*>(h.data()), h.size()) || h[1] != 'P' || h[12] != 'I') return {0, 0};
    // PNG stores numbers with the high byte first: 1080 is 00 00 04 38 in hex, which gives 4 * 256
    // + 56.
    auto be32 = [&](size_t i) { return uint32_t{h[i]} << 24 | uint32_t{h[i + 1]} << 16 | uint32_t{h[i + 2]} << 8 | h[i + 3]; };
    return {be32(16), be32(20)};
}

}  // namespace

TEST(CommandLine, ParsesFlagsAndRefusesUnknownOnes) {
    auto r = CommandLine::Parse({"--headless", "--frames", "30", "--seed", "7", "--input", "x"});
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.seed.value_or(0), 7u);
    EXPECT_EQ(r.options.inputFile, "x");

    // The lists cover a flag without its value, a negative count, text that isn't a number,
    // characters left over after one, and sizes with a zero, missing or extra part.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--bogus"}, {"--frames"}, {"--frames", "-1"}, {"--seed", "abc"}, {"--frames", "3x"},
             {"--screen"}, {"--screen", "1080"}, {"--screen", "0x1920"}, {"--screen", "1080x"}, {"--screen", "ax2400"},
             {"--screen", "1080x2400x3"}}) {
        EXPECT_FALSE(CommandLine::Parse(bad).ok) << bad[0];
    }
}

TEST(Executable, UnknownFlagPrintsUsageAndExitsWithTwo) {
    RunResult r = RunVexora("--no-such-flag");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("usage:"), std::string::npos);
    EXPECT_EQ(RunVexora("--help").status, 0);
    RunResult v = RunVexora("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_NE(v.output.find("Vexora"), std::string::npos);
}

TEST(Executable, HeadlessRunsWithTheSameSeedAndScriptPrintTheSameLog) {
    std::string script = testing::TempDir() + "vexora_same_seed.script";
    {
        // The inner scope closes the stream, so the whole script is on disk before the game opens
        // it.
        std::ofstream f(script);
        f << "0.2 touch 540 300\n0.5 move 700 500\n1.0 release\n1.2 key Escape\n";
    }
    // Each run starts from its own empty save: the first run of a save plays differently.
    testing_support::TempFolder save, save2;
    const std::string saveDir = " --save-dir '" + save.path().string() + "'";
    const std::string saveDir2 = " --save-dir '" + save2.path().string() + "'";
    std::string args = "--headless --frames 120 --seed 99 --input '" + script + "'";
    // The own-server link stays off: when its answers come depends on the network, not on the seed.
    const std::string offline = "VEXORA_SERVER_BASE_URL= VEXORA_REMOTE_CONFIG_BASE_URL=";
    RunResult a = RunVexora(args + saveDir, offline);
    RunResult b = RunVexora(args + saveDir2, offline);
    EXPECT_EQ(a.status, 0) << a.output;
    // The two runs differ in their save folder, so this also requires that the output doesn't
    // contain that path.
    EXPECT_EQ(a.output, b.output);
    RunResult missing = RunVexora("--headless --frames 2 --input /no/such/script" + saveDir);
    // A script that doesn't exist ends with 1, unlike the flag values further down that are
    // refused with 2 and the usage text.
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find("/no/such/script"), std::string::npos);
}

TEST(Executable, ADataFolderThatCannotServeStopsTheGameNamingIt) {
    testing_support::TempFolder empty;
    testing_support::TempFolder save;
    // One path doesn't exist and the other is a real folder with nothing in it; both have to be
    // reported by name.
    for (const std::string& dir : {empty.File("missing"), empty.path().string()}) {
        RunResult r =
            RunVexora("--headless --frames 2 --data-dir '" + dir + "' --save-dir '" + save.path().string() + "'");
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find("the data folder " + dir), std::string::npos) << r.output;
    }
    // The run must stop before it creates any progress in the save folder it was given.
    EXPECT_FALSE(std::filesystem::exists(save.File("progress.db")));
}

TEST(Executable, ProgressIsKeptInTheSaveFolder) {
    testing_support::TempFolder save;
    RunResult r = RunVexora("--headless --frames 3 --save-dir '" + save.path().string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(save.File("progress.db")));

    // Without --save-dir the user's data folder holds them.
    testing_support::TempFolder home;
    r = RunVexora("--headless --frames 3", "XDG_DATA_HOME='" + home.path().string() + "'");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(std::filesystem::exists(home.File("vexora/progress.db")));
}

TEST(CommandLine, ScreenTakesAWidthAndAHeight) {
    auto r = CommandLine::Parse({"--screen", "1080x2400"});
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.options.screenWidth, 1080);
    EXPECT_EQ(r.options.screenHeight, 2400);
    auto none = CommandLine::Parse({});
    // Without the flag the width stays 0; the screenshot test below shows that such a run draws at
    // 1080 by 1920.
    EXPECT_EQ(none.options.screenWidth, 0);
}

TEST(Executable, TheScreenFlagSizesTheRunWithOrWithoutAWindow) {
    testing_support::TempFolder folder;
    const std::string save = " --save-dir '" + folder.path().string() + "'";
    std::string windowed = folder.File("tall_window.png");
    // SDL's offscreen and dummy drivers let the windowed path run on a machine with no display or
    // sound device.
    RunResult a = RunVexora("--screen 1080x2400 --screenshot '" + windowed + "' --frames 5" + save,
                            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(a.status, 0) << a.output;
    EXPECT_EQ(PngSize(windowed), std::make_pair(1080u, 2400u));
    std::string headless = folder.File("tall_headless.png");
    // This size differs from the default 1080 by 1920, so a headless run that ignored the flag
    // would be noticed.
    RunResult b = RunVexora("--headless --screen 720x1280 --screenshot '" + headless + "' --frames 5" + save);
    EXPECT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(PngSize(headless), std::make_pair(720u, 1280u));
}

TEST(Executable, ScreenshotIsAPngOfTheLogicalScreenWithOrWithoutAWindow) {
    // SDL's offscreen video driver leaks inside its own loader, so leak checks are off for
    // the windowed run; the headless run below draws the same way with them on.
    testing_support::TempFolder folder;
    const std::string save = " --save-dir '" + folder.path().string() + "'";
    std::string windowed = folder.File("window_shot.png");
    RunResult a = RunVexora("--screenshot '" + windowed + "' --frames 5" + save,
                            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(a.status, 0) << a.output;
    EXPECT_EQ(PngSize(windowed), std::make_pair(1080u, 1920u));

    std::string headless = folder.File("headless_shot.png");
    RunResult b = RunVexora("--headless --screenshot '" + headless + "' --frames 5" + save);
    EXPECT_EQ(b.status, 0) << b.output;
    EXPECT_EQ(PngSize(headless), std::make_pair(1080u, 1920u));

    RunResult bad = RunVexora("--headless --screenshot /no/such/dir/shot.png --frames 1" + save);
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("/no/such/dir/shot.png"), std::string::npos);
}

TEST(Executable, HostileFlagValuesAreRefusedWithTheUsage) {
    testing_support::TempFolder folder;
    const std::string fifo = folder.File("script.fifo");
    // Opening a FIFO for reading normally waits for a writer. None ever comes here, so the game
    // has to refuse the path without such an open or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string huge = folder.File("huge.script");
    { std::ofstream touch(huge); }
    // Growing the file sets its length to one byte over the limit without writing the content out.
    std::filesystem::resize_file(huge, platform::InputScript::kMaxFileBytes + 1);
    const std::string save = " --save-dir '" + folder.path().string() + "'";
    struct Case {
        std::string args, message;
    };
    // /dev/zero never reaches an end, so reading it whole would not finish; it has to be turned
    // down for what it is, not for its length.
    const Case cases[] = {
        {"--input /dev/zero", "/dev/zero is not one"},
        {"--input '" + fifo + "'", fifo + " is not one"},
        {"--input '" + huge + "'", "is larger than"},
        {"--data-dir ''", "--data-dir needs a folder"},
        {"--save-dir ''", "--save-dir needs a folder"},
        {"--screenshot ''", "--screenshot needs a file"},
    };
    for (const Case& c : cases) {
        // The --save-dir case goes without the usual save folder, so the empty value is the only
        // one the game sees for that flag.
        RunResult r = RunVexora("--headless --frames 2 " + c.args + (c.args.starts_with("--save-dir") ? "" : save));
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage:"), std::string::npos) << c.args;
    }
}

TEST(Executable, AScreenshotOntoAFullDiskFailsTheRun) {
    testing_support::TempFolder folder;
    // On Linux /dev/full opens normally and fails on writing with "no space left", so the fault
    // only appears once the image data goes out.
    RunResult r = RunVexora("--headless --frames 2 --screenshot /dev/full --save-dir '" + folder.path().string() + "'");
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("Screenshot /dev/full not written"), std::string::npos) << r.output;
    // The success line must be absent as well: a run may not announce the file and then fail.
    EXPECT_EQ(r.output.find("Screenshot written"), std::string::npos) << r.output;
}
