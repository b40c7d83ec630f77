/*
 * Turns the process arguments into options and answers help and version requests without building
 * a world. Otherwise the frame loop gets the options and the scene builder, and its result becomes
 * the exit status.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/app/App.h"
#include "platform/app/AppInfo.h"
#include "platform/app/CommandLine.h"
#include "scene/SceneBuilder.h"

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "vexora";
    // With argc 0 both ends of the range are argv and the vector is empty; skipping a program name
    // that is not there would start the range past its end.
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    auto parsed = platform::CommandLine::Parse(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(),
                     platform::CommandLine::Usage(program).c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::printf("%s", platform::CommandLine::Usage(program).c_str());
        return 0;
    }
    if (parsed.options.version) {
        std::printf("%s %s\n", platform::AppInfo::kName, platform::AppInfo::version());
        return 0;
    }
    platform::App app(parsed.options, scene::BuildScene, scene::kLoadingScene);
    return app.Run();
}
