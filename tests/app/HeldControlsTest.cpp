#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

#include "app/RealProgram.h"
#include "app/XServer.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace std::chrono_literals;

constexpr int kSettlingFrames = 20;
constexpr int kWatchedFrames = 30;
/// Only a failure waits this long; a machine running many tests at once can take that long for a
/// few frames.
constexpr auto kLongestWait = 180s;
constexpr auto kLongestLoad = 180s;

/// One frame of the watched game, as it prints it.
struct Seen {
    int frame = 0;
    int width = 0;
    int height = 0;
    float x = 0;
    float z = 0;
    float yaw = 0;
    float ahead = 0;
    int rounds = 0;
    bool offer = false;
    bool driving = false;
    float speed = 0;
    float throttle = 0;
    int fireX = -1;
    int fireY = -1;
    int stickX = -1;
    int stickY = -1;

    float MetresFrom(const Seen& other) const { return std::hypot(x - other.x, z - other.z); }
};

std::optional<Seen> Read(const std::string& line) {
    std::map<std::string, std::string, std::less<>> words;
    std::istringstream stream{line};
    for (std::string word; stream >> word;) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) words[word.substr(0, equals)] = word.substr(equals + 1);
    }
    if (!words.contains("frame")) return std::nullopt;
    Seen seen;
    const auto pair = [&](const char* name, auto& first, auto& second, char between) {
        std::istringstream value{words[name]};
        char separator = 0;
        value >> first >> separator >> second;
        return separator == between;
    };
    std::istringstream{words["frame"]} >> seen.frame;
    std::istringstream{words["x"]} >> seen.x;
    std::istringstream{words["z"]} >> seen.z;
    std::istringstream{words["yaw"]} >> seen.yaw;
    std::istringstream{words["ahead"]} >> seen.ahead;
    std::istringstream{words["rounds"]} >> seen.rounds;
    std::istringstream{words["offer"]} >> seen.offer;
    std::istringstream{words["driving"]} >> seen.driving;
    std::istringstream{words["speed"]} >> seen.speed;
    std::istringstream{words["throttle"]} >> seen.throttle;
    if (!pair("size", seen.width, seen.height, 'x') || !pair("fire", seen.fireX, seen.fireY, ',') ||
        !pair("stick", seen.stickX, seen.stickY, ',')) {
        return std::nullopt;
    }
    return seen;
}

/// Degrees from one heading to the other, the short way round.
float Turned(float from, float to) {
    return std::abs(std::remainder(to - from, 360.0f));
}

/// How a player takes the window from the game for a moment, and gives it back.
enum class Change { Resize, Minimise, Unfocus };

std::string NameOf(Change change) {
    switch (change) {
        case Change::Resize: return "a resize";
        case Change::Minimise: return "minimising";
        case Change::Unfocus: return "another window taking the focus";
    }
    return "";
}

/// One control, and how to tell from the frames whether it acts.
struct Control {
    std::string name;
    std::function<void()> hold;
    std::function<void()> letGo;
    /// Between the frames in which it was taken and now.
    std::function<bool(const Seen& taken, const Seen& now)> acts;
    std::function<bool(const Seen& before, const Seen& now)> isIdle;
    /// What the player's hand goes on doing while it holds the control.
    std::function<void()> keepOn = [] {};
};

/// The game in a real window, with a second window beside it to take the focus, and the player's
/// hands on its keys, mouse and window through xdotool.
class HeldControls : public testing::Test {
protected:
    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // Each step waits on frames drawn in software, which the sanitizers make several times
        // slower; they meet the code that lets go in the input and button tests instead.
        GTEST_SKIP() << "left to the release build";
#endif
    }

    void Launch(const char* start) {
        ASSERT_FALSE(x.Environment().empty());
        elsewhere.emplace(
            fmt::format("{} xmessage -geometry +0+740 -title Elsewhere elsewhere 2>/dev/null",
                        x.Environment()));
        game.emplace(fmt::format("{} {} '{}' {} >'{}' 2>'{}'", x.Environment(), kWatchedProgram,
                                 folder.Path().string(), start, Output().string(),
                                 LogFile().string()));
        window = x.XdotoolSays("search --sync --name '^Corvane$'");
        otherWindow = x.XdotoolSays("search --sync --name '^Elsewhere$'");
        ASSERT_FALSE(window.empty());
        ASSERT_FALSE(otherWindow.empty());
        ASSERT_TRUE(x.Xdotool(fmt::format("windowmove --sync {} 0 0", window)));
        ASSERT_TRUE(WaitUntil([](const Seen&) { return true; }, kLongestLoad))
            << "The city never came";
        Focus(window);
        Act("mousemove --window {} {} {}", window, last.width / 2, last.height / 2);
    }

    void TearDown() override {
        if (!game) return;
        EXPECT_TRUE(game->IsRunning()) << "The game ended early";
        game->End();
        std::ifstream log{LogFile()};
        for (std::string line; std::getline(log, line);)
            EXPECT_FALSE(line.starts_with("error:")) << line;
    }

    std::filesystem::path Output() const {
        return folder.Path() / "frames";
    }
    std::filesystem::path LogFile() const {
        return folder.Path() / "log";
    }

    template <class... Args>
    void Act(fmt::format_string<Args...> arguments, Args&&... args) {
        EXPECT_TRUE(x.Xdotool(fmt::format(arguments, std::forward<Args>(args)...)));
    }

    void Focus(const std::string& target) {
        Act("windowfocus --sync {}", target);
    }

    /// Reads frames until one makes `done` true. False if none did in time, or the game ended.
    bool WaitUntil(
        const std::function<bool(const Seen&)>& done, std::chrono::seconds limit = kLongestWait,
        const std::function<void()>& meanwhile = [] {}) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (!ReadNext()) {
                if (!game->IsRunning()) return false;
                std::this_thread::sleep_for(10ms);
                continue;
            }
            if (done(last)) return true;
            meanwhile();
        }
        return false;
    }

    /// The frame that comes so many frames after the last one read.
    Seen FramesLater(
        int frames, const std::function<void()>& meanwhile = [] {}) {
        const int wanted = last.frame + frames;
        EXPECT_TRUE(WaitUntil([&](const Seen& seen) { return seen.frame >= wanted; }, kLongestWait,
                              meanwhile))
            << "The frames stopped at " << last.frame;
        return last;
    }

    /// Holds the control, and waits until it shows.
    void HoldUntilItActs(const Control& control) {
        control.hold();
        const Seen taken = last;
        EXPECT_TRUE(WaitUntil([&](const Seen& now) { return control.acts(taken, now); },
                              kLongestWait, control.keepOn))
            << control.name << " does nothing";
    }

    /// Nothing that the control does happens over a while, after a short time to settle.
    void ExpectIdle(const Control& control, const std::function<void()>& meanwhile,
                    const std::string& when) {
        FramesLater(kSettlingFrames, meanwhile);
        const Seen before = last;
        const Seen now = FramesLater(kWatchedFrames, meanwhile);
        EXPECT_TRUE(control.isIdle(before, now))
            << control.name << " is still held " << when << ", from frame " << before.frame
            << " to " << now.frame;
    }

    void Leave(Change change) {
        switch (change) {
            case Change::Resize: {
                constexpr const char* kSizes[]{"700 640", "1100 560", "854 480", "1280 720"};
                Act("windowsize --sync {} {}", window, kSizes[resizes++ % std::size(kSizes)]);
                break;
            }
            case Change::Minimise:
                // Without a window manager, hiding the window is what minimising it comes to.
                Act("windowunmap --sync {}", window);
                std::this_thread::sleep_for(500ms);
                break;
            case Change::Unfocus: Focus(otherWindow); break;
        }
    }

    void Return(Change change) {
        if (change == Change::Minimise) Act("windowmap --sync {}", window);
        if (change != Change::Resize) Focus(window);
    }

    /// Holds the control while the window changes, lets go of it while the game cannot hear, and
    /// shows that it does nothing until it is taken again, and then acts as before.
    void ProveNothingStays(const Control& control) {
        for (const Change change : {Change::Resize, Change::Minimise, Change::Unfocus}) {
            SCOPED_TRACE(NameOf(change));
            HoldUntilItActs(control);
            Leave(change);
            // A minimised game stands still, so that shows only once it is back.
            if (change != Change::Minimise) ExpectIdle(control, control.keepOn, "after it");
            control.letGo();
            Return(change);
            ExpectIdle(
                control, [] {}, "once the window is back");
        }
        HoldUntilItActs(control);
        control.letGo();
    }

    Control Walking() {
        return {.name = "Walking",
                .hold = [this] { Act("keydown w"); },
                .letGo = [this] { Act("keyup w"); },
                .acts = Walks,
                .isIdle = StandsStill};
    }

    static bool Walks(const Seen& taken, const Seen& now) {
        return now.ahead > 0.5f && now.MetresFrom(taken) > 1;
    }

    static bool StandsStill(const Seen& before, const Seen& now) {
        return now.ahead == 0 && now.MetresFrom(before) < 0.2f;
    }

    TemporaryFolder folder;
    XServer x{folder.Path(), "1280x800"};
    std::optional<Process> elsewhere;
    std::optional<Process> game;
    std::string window;
    std::string otherWindow;
    Seen last;

private:
    bool ReadNext() {
        if (!frames.is_open()) frames.open(Output());
        std::string line;
        // The game may be writing the line just now.
        if (!std::getline(frames, line) || frames.eof()) {
            partLine += line;
            frames.clear();
            return false;
        }
        const std::optional<Seen> seen = Read(std::exchange(partLine, {}) + line);
        if (seen) last = *seen;
        return seen.has_value();
    }

    std::ifstream frames;
    std::string partLine;
    int resizes = 0;
};

TEST_F(HeldControls, OnFootNeitherWalkingNorFiringOutlastsTheWindowLeaving) {
    ASSERT_NO_FATAL_FAILURE(Launch("foot"));
    ProveNothingStays(Walking());
    ProveNothingStays(
        {.name = "Firing",
         .hold = [this] { Act("mousedown 1"); },
         .letGo = [this] { Act("mouseup 1"); },
         .acts = [](const Seen& taken, const Seen& now) { return now.rounds <= taken.rounds - 3; },
         .isIdle = [](const Seen& before,
                      const Seen& now) { return now.rounds == before.rounds; }});
}

TEST_F(HeldControls, TheCarsThrottleOutlastsNoWindowChange) {
    ASSERT_NO_FATAL_FAILURE(Launch("car"));
    ASSERT_TRUE(WaitUntil([](const Seen& seen) { return seen.offer; })) << "No car is offered";
    Act("key f");
    ASSERT_TRUE(WaitUntil([](const Seen& seen) { return seen.driving; })) << "He never drives";
    ProveNothingStays(
        {.name = "The throttle",
         .hold = [this] { Act("keydown w"); },
         .letGo = [this] { Act("keyup w"); },
         .acts = [](const Seen& taken, const Seen& now) { return now.speed > taken.speed + 3; },
         .isIdle =
             [](const Seen& before, const Seen& now) {
                 return now.throttle == 0 && now.speed <= before.speed + 0.2f;
             }});
}

TEST_F(HeldControls, TouchControlsLetGoAndStillHitWhereTheyAreDrawnAfterAResize) {
    ASSERT_NO_FATAL_FAILURE(Launch("touch"));

    // The trigger keeps its distance from the corner in the canvas's units.
    const Seen small = last;
    Act("windowsize --sync {} 1280 720", window);
    ASSERT_TRUE(WaitUntil([](const Seen& seen) { return seen.width == 1280; }));
    const Seen large = last;
    const float scale = 720.0f / small.height;
    EXPECT_NEAR(large.width - large.fireX, (small.width - small.fireX) * scale, 2);
    EXPECT_NEAR(large.height - large.fireY, (small.height - small.fireY) * scale, 2);
    Act("mousemove --window {} {} {} mousedown 1", window, large.fireX, large.fireY);
    EXPECT_TRUE(WaitUntil([&](const Seen& seen) { return seen.rounds < large.rounds; }))
        << "The trigger is not where it is drawn";
    Act("mouseup 1");

    // The stick is found where it is drawn now, after each change of size.
    Control stick = Walking();
    stick.name = "The stick";
    stick.hold = [this] {
        // As a thumb does, it comes down first and then slides.
        Act("mousemove --window {} {} {} mousedown 1 sleep 0.3 mousemove_relative -- 0 -35 "
            "sleep 0.1 mousemove_relative -- 0 -35",
            window, last.stickX, last.stickY);
    };
    stick.letGo = [this] { Act("mouseup 1"); };
    ProveNothingStays(stick);

    // The finger goes on sliding across the look pad, but the view no longer follows it.
    ProveNothingStays(
        {.name = "The look pad",
         .hold =
             [this] {
                 Act("mousemove --window {} {} {} mousedown 1", window, last.width * 2 / 5,
                     last.height / 3);
             },
         .letGo = [this] { Act("mouseup 1"); },
         .acts = [](const Seen& taken, const Seen& now) { return Turned(taken.yaw, now.yaw) > 10; },
         .isIdle = [](const Seen& before,
                      const Seen& now) { return Turned(before.yaw, now.yaw) < 0.5f; },
         .keepOn = [this] { Act("mousemove_relative -- 3 0"); }});
}

}  // namespace
