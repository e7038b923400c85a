#pragma once
// A runtime with a content folder of its own, a device language and a clean LanguageManager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/device.h"
#include "engine/core/runtime.h"
#include "engine/storage/resources.h"
#include "localization/language_manager.h"

// The three-language dictionary of the design's examples.
inline constexpr const char* kPtEsEn =
    "keys,pt,es,en\n"
    "play,Jogar,Jugar,Play\n"
    "hello,Olá,Hola,Hello\n";

class LocalizationTest : public ::testing::Test {
  protected:
    LocalizationTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("playpacks-loc-" + std::to_string(::getpid()) + "-" + info->test_suite_name() +
                "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        resources_ = std::make_unique<engine::Resources>(dir_);
        runtime.app().Lend<engine::Resources>(resources_.get());
        runtime.app().Lend<engine::Device>(&device);
    }
    ~LocalizationTest() override { std::filesystem::remove_all(dir_); }

    void WriteDictionary(const std::string& text) {
        std::ofstream(dir_ / "strings.csv", std::ios::binary) << text;
    }
    // Writes the dictionary and loads it for a device in the given language.
    void Load(const std::string& text, const std::string& deviceLanguage = "English") {
        WriteDictionary(text);
        device.language = deviceLanguage;
        LanguageManager::Of(runtime).Init();
    }

    engine::Runtime runtime{1};
    engine::Device device;

  private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Resources> resources_;
};
