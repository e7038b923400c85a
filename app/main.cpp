// playpacks: picture packs and four mini-games for young children.
#include "engine/platform/app_host.h"
#include "scenes/app_scenes.h"

int main(int argc, char** argv) {
    engine::AppConfig config;
    config.title = "playpacks";
    config.defaultContentDir = PLAYPACKS_CONTENT_DIR;
    config.options = AppOptionSpecs();
    config.start = StartApp;
    config.afterFrame = AfterAppFrame;
    return engine::RunApp(argc, argv, config);
}
