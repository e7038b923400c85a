// playpacks: picture packs and four mini-games for young children.
#include "autoplay/command_line.h"
#include "build_version.h"
#include "engine/platform/app_host.h"
#include "scenes/app_scenes.h"
#include "scenes/splash_scene.h"

int main(int argc, char** argv) {
    engine::AppConfig config;
    config.title = "playpacks";
    config.version = PLAYPACKS_VERSION;
    // Installed: share/playpacks beside bin/. A build tree: beside the program, else the checkout.
    config.contentDirs = {PLAYPACKS_INSTALLED_CONTENT_DIR, "content", PLAYPACKS_CONTENT_DIR};
    config.options = AppOptionSpecs();
    config.firstFramePictures = SplashFirstFramePictures();
    config.validate = ValidateAppOptions;
    config.command = RunAppCommand;
    config.start = StartApp;
    config.afterFrame = AfterAppFrame;
    return engine::RunApp(argc, argv, config);
}
