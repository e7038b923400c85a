// The app context: managers made on first use and destroyed newest first, things lent by their
// owners, and lent behaviours found only while they live.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {
namespace {

// A platform service: owned elsewhere, only lent.
struct Service {
    int value = 0;
};

// Managers that note when they go and what they could still reach then.
struct Journal {
    std::vector<std::string> lines;
};
struct Older {
    explicit Older(Runtime& rt) : runtime(rt) {}
    ~Older();
    Runtime& runtime;
};
struct Newer {
    explicit Newer(Runtime& rt) : runtime(rt) { runtime.app().Get<Older>(); }
    ~Newer();
    Runtime& runtime;
};
// The journal is lent too, so it is there to the last.
Older::~Older() {
    const Service* service = runtime.app().Find<Service>();
    runtime.app().Find<Journal>()->lines.push_back("older goes; service " +
                                                   std::to_string(service ? service->value : -1));
}
Newer::~Newer() {
    const bool older = runtime.app().Find<Older>() != nullptr;
    runtime.app().Find<Journal>()->lines.push_back(std::string("newer goes; older ") +
                                                   (older ? "there" : "gone"));
}

class Controller : public Behaviour {};

TEST(AppContext, FindsWhatIsLentTheLastOneCountsAndNullTakesItBack) {
    Runtime rt;
    AppContext& app = rt.app();
    EXPECT_EQ(app.Find<Service>(), nullptr);
    Service a{1}, b{2};
    app.Lend(&a);
    EXPECT_EQ(app.Find<Service>(), &a);
    EXPECT_EQ(&app.Get<Service>(), &a) << "a lent one is not made again";
    app.Lend(&b);
    EXPECT_EQ(app.Find<Service>(), &b);
    app.Lend<Service>(nullptr);
    EXPECT_EQ(app.Find<Service>(), nullptr);
    EXPECT_EQ(a.value + b.value, 3) << "lending neither copies nor destroys";
}

TEST(AppContext, ALentBehaviourIsFoundOnlyWhileItLives) {
    Runtime rt;
    SceneObject& o = rt.scenes().activeScene().CreateRoot("controller");
    auto& controller = o.AddBehaviour<Controller>();
    rt.app().Lend(&controller);
    EXPECT_EQ(rt.app().Find<Controller>(), &controller);
    DestroyNow(o);
    EXPECT_EQ(rt.app().Find<Controller>(), nullptr);
}

TEST(AppContext, ManagersGoNewestFirstWhileTheOlderOnesAndWhatIsLentRemain) {
    Journal lines;
    Service service{7};
    {
        Runtime rt;
        rt.app().Lend(&lines);
        rt.app().Lend(&service);
        rt.app().Get<Newer>();  // makes Older first
        EXPECT_NE(rt.app().Find<Older>(), nullptr);
    }
    EXPECT_EQ(lines.lines,
              (std::vector<std::string>{"newer goes; older there", "older goes; service 7"}));
}

}  // namespace
}  // namespace engine
