#pragma once

#include "Platform/Foundation/Bundle.h"
#include "Platform/Foundation/Screen.h"
#include "Platform/Foundation/Uuid.h"
#include "Platform/Hosting/OffscreenHost.h"
#include "TavloiOSSDK/Kit/Kit.h"
#include "Tests/Support/Spy.h"
#include "tavlocore/Core.h"
#include "tavlocore/CoreScript.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tavlo {

/// Gives a field of a shared object back its value when the test ends.
template <class T>
class Restored {
public:
    explicit Restored(T& field)
        : field_(field)
        , saved_(field) {}
    Restored(const Restored&) = delete;
    Restored& operator=(const Restored&) = delete;
    ~Restored() { field_ = saved_; }

private:
    T& field_;
    T saved_;
};

/// Each test starts with an empty core, an idle main queue and a host without resources. A test that changes the
/// shared styles or measures keeps them `Restored`.
class KitTest : public testing::Test {
protected:
    KitTest() {
        MainQueue::shared().clear();
        resetCore();
        Bundle::setMain(hostFolder_);
    }

    ~KitTest() override {
        for (const auto& cleanUp : std::exchange(spyCleanups, {})) cleanUp();
        MainQueue::shared().clear();
        resetCore();
        Screen::main() = {};
        std::filesystem::remove_all(hostFolder_);
        Bundle::setMain(hostFolder_);
    }

    /// Puts a file among the host's resources, such as "colors.txt", and gives its path.
    std::filesystem::path addHostFile(const std::string& name, std::string_view contents) {
        const auto path = hostFolder_ / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << contents;
        Bundle::setMain(hostFolder_);
        return path;
    }

    /// Puts a square of one colour, such as "#00FF00", among the host's pictures, and gives its address.
    Url addHostPicture(const std::string& name, const std::string& color) {
        const auto drawing = R"(<svg viewBox="0 0 20 20"><rect width="20" height="20" fill=")" + color + R"("/></svg>)";
        return Url::fromFile(addHostFile("Images/" + name + ".svg", drawing));
    }

    /// A callback of any arguments that notes its calls among the core's: "onShowRecipeDetails(soup)".
    auto noting(std::string name) {
        return [this, name = std::move(name)](const auto&... arguments) {
            std::ostringstream call;
            [[maybe_unused]] const char* separator = "(";
            ((call << std::exchange(separator, ", ") << arguments), ...);
            script.note(name + call.str() + (sizeof...(arguments) > 0 ? ")" : ""));
        };
    }

    CoreScript script;

private:
    const std::filesystem::path hostFolder_ = std::filesystem::path(testing::TempDir()) / ("tavlo-" + makeUuid());
};

} // namespace tavlo
